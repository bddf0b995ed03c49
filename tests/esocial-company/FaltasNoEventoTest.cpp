#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

#include "esocial-company/FaltasNoEvento.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtRemun.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"

// The check names every fault of an event the clerk must mend, in the order
// the document holds them, schema's first and then the layout's rules. The
// events come from INI text edited line by line, so each case shows the one
// thing it breaks.
namespace {

// A February 2024 pay under S-1.2 that keeps the schema and the rules: every
// rubric states its income tax and the pay item its exposure.
const char* const kRemuneracao =
    "[evtRemun]\nId=ID1123456780000002024030112000000001\n"
    "[ideEvento]\nindRetif=1\nindApuracao=1\nperApur=2024-02\nverProc=Brisca 8.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678\n"
    "[ideTrabalhador]\ncpfTrab=12345678909\n"
    "[dmDev001]\nideDmDev=FOLHA202402\ncodCateg=101\n"
    "[ideEstabLot001001]\ntpInsc=1\nnrInsc=12345678000195\ncodLotacao=LOT01\n"
    "[remunPerApur0010011]\nmatricula=001.00012-3\n"
    "[itensRemun0010011001]\ncodRubr=1000\nideTabRubr=RUBR\nqtdRubr=30\nvrRubr=2500,00\nindApurIR=0\n"
    "[itensRemun0010011002]\ncodRubr=9201\nideTabRubr=RUBR\nvrRubr=275,00\nindApurIR=0\n"
    "[infoAgNocivo0010011]\ngrauExp=1\n";

// An S-1.2 admission with one dependant, as the creation of the workers makes it.
const char* const kAdmissao =
    "[evtAdmissao]\nId=ID1123456780000002024030112000000002\n"
    "[ideEvento]\nindRetif=1\nprocEmi=1\nverProc=Brisca 8.0\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678\n"
    "[trabalhador]\ncpfTrab=12345678909\nnmTrab=MARIA DA SILVA\nsexo=F\nracaCor=1\nestCiv=2\ngrauInstr=07\n"
    "[nascimento]\ndtNascto=10/05/1990\npaisNascto=105\npaisNac=105\n"
    "[enderecoBrasil]\ntpLograd=R\ndscLograd=RUA DAS FLORES\nnrLograd=100\nbairro=CENTRO\ncep=01001000\n"
    "codMunic=3550308\nuf=SP\n"
    "[dependente01]\ntpDep=01\nnmDep=JOAO DA SILVA\ndtNascto=01/02/2015\ncpfDep=11144477735\ndepIRRF=S\n"
    "depSF=S\nincTrab=N\n"
    "[dependente02]\ntpDep=03\nnmDep=ANA DA SILVA\ndtNascto=03/04/2018\ndepIRRF=S\ndepSF=S\nincTrab=N\n"
    "[vinculo]\nmatricula=001.00012-3\ntpRegTrab=1\ntpRegPrev=1\ncadIni=N\n"
    "[infoCeletista]\ndtAdm=01/02/2024\ntpAdmissao=1\nindAdmissao=1\ntpRegJor=1\nnatAtividade=1\n"
    "dtBase=05\ncnpjSindCategProf=11222333000181\n"
    "[FGTS]\ndtOpcFGTS=01/02/2024\n"
    "[infoContrato]\nnmCargo=AUXILIAR ADMINISTRATIVO\nCBOCargo=411010\ncodCateg=101\n"
    "[remuneracao]\nvrSalFx=2.500,00\nundSalFixo=5\n"
    "[duracao]\ntpContr=1\n"
    "[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000195\n"
    "[horContratual]\nqtdHrsSem=44\ntpJornada=2\ntmpParc=0\nhorNoturno=N\ndscJorn=SEGUNDA A SEXTA 8H AS 17H\n";

enum class TEvento { S1200, S2200 };

struct TCaso {
  const char* nome;
  TEvento evento;
  // Each line of the INI replaced by the other (an empty one takes it out).
  std::vector<std::pair<QString, QString>> trocas;
  // The employer's tax class the rules see.
  const char* classTrib;
  QStringList faltas;
  // A layout whose schemas do not ship: the rules alone.
  bool semEsquemas = false;
};

class FaltasNoEventoTest : public ::testing::TestWithParam<TCaso> {
 protected:
  void SetUp() override {
    m_componente = std::make_unique<TComponenteeSocial>();
    m_componente->Configuracoes().Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
    m_componente->Eventos().AssinaAoCarregar = false;
  }

  static QString Ini(const TCaso& caso) {
    QString ini = QString::fromUtf8(caso.evento == TEvento::S1200 ? kRemuneracao : kAdmissao);
    for (const auto& [antes, depois] : caso.trocas) {
      const QString linha = antes + QLatin1Char('\n');
      EXPECT_TRUE(ini.contains(linha)) << qPrintable(antes);
      ini.replace(linha, depois.isEmpty() ? QString() : depois + QLatin1Char('\n'));
    }
    return ini;
  }

  QStringList Faltas(const TCaso& caso) {
    m_componente->Configuracoes().Geral().ClassTrib = QString::fromLatin1(caso.classTrib);
    m_componente->Configuracoes().Arquivos().PathSchemas = caso.semEsquemas ? m_semEsquemas.path() : QString();
    std::unique_ptr<TeSocialEvento> evento;
    if (caso.evento == TEvento::S1200) {
      auto remuneracao = std::make_unique<TEvtRemun>(m_componente.get());
      remuneracao->LeINI(Ini(caso));
      evento = std::move(remuneracao);
    } else {
      auto admissao = std::make_unique<TEvtAdmissao>(m_componente.get());
      admissao->LeINI(Ini(caso));
      evento = std::move(admissao);
    }
    const QString id = evento->Id;
    const QStringList faltas = FaltasNoEvento(*evento, QStringLiteral("Trabalhador 7-1"));
    // The check builds the event for itself only.
    EXPECT_EQ(evento->Id, id);
    EXPECT_TRUE(evento->XML().isEmpty());
    return faltas;
  }

  std::unique_ptr<TComponenteeSocial> m_componente;
  QTemporaryDir m_semEsquemas;
};

TEST_P(FaltasNoEventoTest, NomeiaCadaFaltaNaOrdemDoDocumento) {
  const TCaso& caso = GetParam();
  EXPECT_EQ(Faltas(caso), caso.faltas);
  // A second check of the same event in the same process (the schema
  // already compiled, the document's names already seen) finds the same.
  EXPECT_EQ(Faltas(caso), caso.faltas);
}

const QString T = QStringLiteral("Trabalhador 7-1: ");
const QString kSemAgente =
    T + "infoAgNocivo é obrigatório para a categoria 101 (categorias 1XX, 2XX, 3XX, 731, 734 e 738) "
        "(/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo)";
const std::pair<QString, QString> kTiraAgente{"[infoAgNocivo0010011]\ngrauExp=1", ""};

const TCaso kCasos[] = {
    // The unsigned event always lacks its signature, which is never a fault.
    {"RemuneracaoInteira", TEvento::S1200, {}, "99", {}},
    {"AdmissaoInteira", TEvento::S2200, {}, "99", {}},
    // The schema's faults: a value refused, an element written empty, a
    // group missing, a rubric's value named by its rubric (the second of the
    // list), several in document order.
    {"CpfInvalido", TEvento::S1200, {{"cpfTrab=12345678909", "cpfTrab=123"}}, "99", {T + "CPF (Documentos) inválido: 123"}},
    {"LotacaoVazia", TEvento::S1200, {{"codLotacao=LOT01", "codLotacao="}}, "99",
     {T + "Lotação Tributária (Infor.Contrato) vazio"}},
    {"SemDemonstrativo", TEvento::S1200, {{"[dmDev001]\nideDmDev=FOLHA202402\ncodCateg=101", ""}}, "99",
     {T + "dmDev (evtRemun) vazio"}},
    {"RubricaComValorRuim", TEvento::S1200, {{"vrRubr=275,00", "vrRubr=-275,00"}}, "99",
     {T + "Valor da rubrica 9201 inválido: -275.00"}},
    {"AdmissaoComFaltas", TEvento::S2200,
     {{"nmTrab=MARIA DA SILVA", "nmTrab="}, {"cpfDep=11144477735", "cpfDep=111"}, {"cep=01001000", "cep=0100"}}, "99",
     {T + "Nome (Identificação) vazio", T + "CEP (Endereço) inválido: 0100", T + "CPF do Dependente (Filhos) inválido: 111"}},
    {"AdmissaoSemSexoEComDependenteSemNome", TEvento::S2200, {{"sexo=F", ""}, {"nmDep=ANA DA SILVA", ""}}, "99",
     {T + "Sexo (Identificação) vazio"}},
    // The layout's rules, after the schema's faults, each with its path.
    {"RegrasDoLeiaute", TEvento::S1200, {{"matricula=001.00012-3", "matricula=001.00012-3\nindSimples=1"}, kTiraAgente},
     "99",
     {T + "indSimples só pode ser informado pelo empregador com classTrib 03 (classTrib 99) "
          "(/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/indSimples)",
      kSemAgente}},
    {"SimplesSemIndicativo", TEvento::S1200, {}, "03",
     {T + "indSimples é obrigatório para o empregador com classTrib 03 "
          "(/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/indSimples)"}},
    {"EsquemaERegras", TEvento::S1200, {{"cpfTrab=12345678909", "cpfTrab=1234567890X"}, kTiraAgente}, "99",
     {T + "CPF (Documentos) inválido: 1234567890X", kSemAgente}},
    {"SemEsquemasSoAsRegras", TEvento::S1200, {{"cpfTrab=12345678909", "cpfTrab=123"}, kTiraAgente}, "99", {kSemAgente},
     true},
    // Characters XML forbids or escapes: the writer takes them out or
    // escapes them, and the event passes.
    {"CaracteresRuins", TEvento::S1200,
     {{"ideDmDev=FOLHA202402", "ideDmDev=FOLHA<&>\"2024\x01"}, {"matricula=001.00012-3", "matricula=  001  \t 12 "}},
     "99", {}},
    {"AdmissaoComCaracteresRuins", TEvento::S2200,
     {{"nmTrab=MARIA DA SILVA", "nmTrab=JOSÉ & MARIA <SILVA>"}, {"dscLograd=RUA DAS FLORES", "dscLograd=RUA \x02 ÇÃO"}},
     "99", {}},
    // An Id no writer escapes breaks the document itself: one fault, with
    // no field to name, and no rule can be judged.
    {"IdQueQuebraODocumento", TEvento::S1200,
     {{"Id=ID1123456780000002024030112000000001", "Id=ID1123456780000002024030112000000&01"}, kTiraAgente}, "99",
     {T + " vazio"}},
};

INSTANTIATE_TEST_SUITE_P(Eventos, FaltasNoEventoTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& caso) { return std::string(caso.param.nome); });

}  // namespace
