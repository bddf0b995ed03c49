#include <QRegularExpression>

#include "EventosDeTeste.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/framework/Eventos.h"

namespace {

// A court case with a 20-digit number: a recognised contract with pay, its end
// and two periods; what the INI does not give (infoTerm, sucessaoVinc,
// baseMudCateg, dependants) must not go out.
QByteArray CausaINI(const QByteArray& id) {
  return "[evtProcTrab]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[infoProcesso]\norigem=1\nnrProcTrab=00012345620245020001\n"
         "[infoProcJud]\ndtSent=10/05/2024\nufVara=SP\ncodMunic=3550308\nidVara=12\n"
         "[ideTrab]\ncpfTrab=12345678909\nnmTrab=MARIA DA SILVA\ndtNascto=20/08/1990\n"
         "[infoContr01]\nindContr=N\ntpContr=1\nindCateg=N\nindNatAtiv=N\nindMotDeslig=N\ncodCateg=101\n"
         "dtInicio=01/02/2022\n"
         "[infoCompl01]\ncodCBO=411010\nnatAtividade=1\n"
         "[remuneracao0101]\ndtRemun=01/02/2022\nvrSalFx=2.500,00\nundSalFixo=5\n"
         "[infovinc01]\ntpRegTrab=1\ntpRegPrev=1\ndtAdm=01/02/2022\ntmpParc=0\n"
         "[duracao01]\nTpContr=1\n"
         "[infoDeslig01]\ndtDeslig=31/01/2024\nmtvDeslig=02\n"
         "[ideEstab01]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoVlr01]\ncompIni=2022-02\ncompFim=2024-01\nindReperc=1\nindenSD=S\nindenAbono=S\n"
         "[abono0101]\nanoBase=2023\n"
         "[idePeriodo01001]\nperRef=2023-01\n"
         "[baseCalculo01001]\nvrBcCpMensal=3500,00\n"
         "[infoAgNocivo01001]\ngrauExp=1\n"
         "[infoFGTS01001]\nvrBcFGTSProcTrab=3500.00\n"
         "[idePeriodo01002]\nperRef=2023-02\n"
         "[baseCalculo01002]\nvrBcCpMensal=3500\nvrBcCp13=3500\n";
}

// A conciliation (15 digits) over a contract already known to eSocial.
QByteArray ConciliacaoINI(const QByteArray& id) {
  return "[evtProcTrab]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\nnrInsc=12345678\n"
         "[infoProcesso]\norigem=2\nnrProcTrab=123456789012345\n"
         "[infoCCP]\ndtCCP=15/04/2024\ntpCCP=1\ncnpjCCP=12345678000195\n"
         "[ideTrab]\ncpfTrab=12345678909\n"
         "[infoContr01]\nindContr=S\ntpContr=1\nindCateg=N\nindNatAtiv=N\nindMotDeslig=N\nmatricula=0001\n"
         "[ideEstab01]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[infoVlr01]\ncompIni=2023-01\ncompFim=2023-12\nindReperc=2\n";
}

// The names of the children of the first `grupo` element, in order.
QStringList Filhos(const QByteArray& documento, const QByteArray& grupo, int qual = 0) {
  qsizetype inicio = -1;
  for (int i = 0; i <= qual; ++i) inicio = documento.indexOf("<" + grupo + ">", inicio + 1);
  if (inicio < 0) return {};
  QStringList nomes;
  int nivel = 0;
  for (qsizetype p = inicio + grupo.size() + 2; p < documento.size(); ++p) {
    if (documento[p] != '<') continue;
    if (documento[p + 1] == '/') {
      if (nivel == 0) break;
      --nivel;
      continue;
    }
    const qsizetype fim = documento.indexOf('>', p);
    const QByteArray nome = documento.mid(p + 1, fim - p - 1).split(' ').value(0);
    if (nivel == 0) nomes << QString::fromLatin1(nome.endsWith('/') ? nome.chopped(1) : nome);
    if (documento[fim - 1] != '/') ++nivel;
  }
  return nomes;
}

class EsocialctlProcessoTrabalhista : public ComponenteDeTeste {};

}  // namespace

TEST_F(EsocialctlProcessoTrabalhista, CausaEConciliacao) {
  const TSaidaDoComando s = Esocialctl(
      {"carrega", Grava("causa.ini", CausaINI(IdDeTeste(1))), Grava("ccp.ini", ConciliacaoINI(IdDeTeste(2)))});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 2) << s.saida.toStdString();
  const QString arquivoCausa = linhas[0].section('\t', 2, 2);
  const QString arquivoCcp = linhas[1].section('\t', 2, 2);
  EXPECT_TRUE(arquivoCausa.endsWith("-S-2500-0.xml"));
  EXPECT_TRUE(arquivoCcp.endsWith("-S-2500-1.xml"));
  ValidoEAssinado(arquivoCausa, "evtProcTrab");
  ValidoEAssinado(arquivoCcp, "evtProcTrab");
  EXPECT_FALSE(QString::fromUtf8(s.saida + s.erros).contains(QRegularExpression("ALERTA:[^\\n]*nrProcTrab")));

  const QByteArray causa = LeArquivoDeTeste(arquivoCausa);
  EXPECT_TRUE(causa.contains("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
  EXPECT_EQ(Filhos(causa, "dadosCompl"), QStringList({"infoProcJud"}));
  EXPECT_TRUE(causa.contains("<idVara>0012</idVara>"));
  EXPECT_EQ(Filhos(causa, "infoCompl"), QStringList({"codCBO", "natAtividade", "remuneracao", "infoVinc"}));
  EXPECT_TRUE(causa.contains("<vrSalFx>2500.00</vrSalFx>"));
  EXPECT_EQ(Filhos(causa, "infoVinc"),
            QStringList({"tpRegTrab", "tpRegPrev", "dtAdm", "tmpParc", "duracao", "infoDeslig"}));
  EXPECT_EQ(Filhos(causa, "infoVlr"), QStringList({"compIni", "compFim", "indReperc", "indenSD", "indenAbono",
                                                   "abono", "idePeriodo", "idePeriodo"}));
  EXPECT_EQ(Filhos(causa, "idePeriodo"), QStringList({"perRef", "baseCalculo", "infoFGTS"}));
  EXPECT_TRUE(causa.contains("<vrBcCpMensal>3500.00</vrBcCpMensal>"));
  EXPECT_TRUE(causa.contains("<vrBcFGTSProcTrab>3500.00</vrBcFGTSProcTrab>"));
  EXPECT_TRUE(causa.contains("<grauExp>1</grauExp>"));
  EXPECT_EQ(Filhos(causa, "baseCalculo", 1), QStringList({"vrBcCpMensal", "vrBcCp13"}));
  for (const char* ausente : {"<dependente>", "<infoTerm>", "<sucessaoVinc>", "<baseMudCateg>", "<ideResp>",
                              "<vrRemun>", "<repercProc>"})
    EXPECT_FALSE(causa.contains(ausente)) << ausente;

  const QByteArray ccp = LeArquivoDeTeste(arquivoCcp);
  EXPECT_EQ(Filhos(ccp, "dadosCompl"), QStringList({"infoCCP"}));
  EXPECT_EQ(Filhos(ccp, "ideTrab"), QStringList({"cpfTrab", "infoContr"}));
  EXPECT_FALSE(ccp.contains("<infoCompl>"));
  EXPECT_EQ(Filhos(ccp, "infoVlr"), QStringList({"compIni", "compFim", "indReperc"}));
  EXPECT_TRUE(ccp.contains("<indReperc>2</indReperc>"));

  // Loaded again and rebuilt, the court case is the same document.
  const TSaidaDoComando r = Esocialctl({"carrega", "--refazer", Grava("causa.xml", causa)});
  ASSERT_EQ(r.status, 0) << r.erros.toStdString();
  const QString refeito = Linhas(r.saida).value(0).section('\t', 2, 2);
  EXPECT_EQ(LeArquivoDeTeste(refeito), causa);
  ValidoEAssinado(refeito, "evtProcTrab");
}

TEST_F(EsocialctlProcessoTrabalhista, EntradasRecusadas) {
  const QByteArray causa = CausaINI(IdDeTeste(3));
  struct Caso {
    QByteArray de;
    QByteArray para;
    const char* erro;
  };
  const Caso casos[] = {
      {"vrSalFx=2.500,00", "vrSalFx=12x", "INI: valor inválido em [remuneracao0101] vrSalFx=12x"},
      {"vrSalFx=2.500,00\n", "", "INI: valor inválido em [remuneracao0101] vrSalFx="},
      {"dtSent=10/05/2024", "dtSent=31/02/2024", "INI: data inválida em [infoProcJud] dtSent=31/02/2024"},
      {"mtvDeslig=02\n", "mtvDeslig=02\npercAliment=abc\n", "INI: valor inválido em [infoDeslig01] percAliment=abc"},
      {"vrBcFGTSProcTrab=3500.00", "vrBcFGTSProcTrab=3500.00\nvrBcFGTSSefip=mil",
       "INI: valor inválido em [infoFGTS01001] vrBcFGTSSefip=mil"},
  };
  for (const Caso& caso : casos) {
    QByteArray ini = causa;
    ini.replace(caso.de, caso.para);
    const TSaidaDoComando s = Esocialctl({"carrega", Grava("ruim.ini", ini)});
    EXPECT_EQ(s.status, 1) << caso.erro;
    EXPECT_EQ(QString::fromUtf8(s.erros), QStringLiteral("esocialctl: ") + QString::fromUtf8(caso.erro) + "\n");
    EXPECT_TRUE(Salvos().isEmpty()) << caso.erro;
  }
}

namespace {

using V = TVersaoeSocial;

// Built only: the writer's rules by layout, without signing.
class ProcessoTrabalhista : public ComponenteDeTeste {
 protected:
  TNaoPeriodicos& Container() { return static_cast<TNaoPeriodicos&>(m_componente->Eventos().NaoPeriodicos()); }
  QString Gera(TEvtProcTrab& e, V versao) {
    m_componente->Configuracoes().Geral().VersaoDF = versao;
    EXPECT_TRUE(e.GeraXML());
    return e.XML();
  }
  static qsizetype Alertas(const TEvtProcTrab& e, const QString& tag, const QString& maximo) {
    return e.Gerador.ListaDeAlertas.filter("/" + tag + "(").filter("Máximo " + maximo).size();
  }
};

}  // namespace

TEST_F(ProcessoTrabalhista, GruposPorLeiaute) {
  TEvtProcTrab& e = Container().S2500().Novo().evtProcTrab();
  e.ideEmpregador.nrInsc = "12345678";
  e.ideEmpregador.ideResp();  // made, but without an inscription
  e.ideTrab.cpfTrab = "12345678909";
  e.ideTrab.dependente().Novo().cpfDep = "11122233396";
  s2500::TInfoContrCollectionItem& c = e.ideTrab.infoContr().Novo();
  c.infoCompl().infoVinc().dtAdm = QDate(2022, 2, 1);  // says nothing else
  c.infoCompl().infoVinc().sucessaoVinc();
  s2500::TInfoVlr& vlr = c.ideEstab.infoVlr;
  for (int i = 0; i < 10; ++i) vlr.abono().Novo().anoBase = "2023";
  s2500::TIdePeriodoCollectionItem& p = vlr.idePeriodo().Novo();
  p.perRef = "2023-01";

  const QString s11 = Gera(e, V::veS01_01_00);
  EXPECT_TRUE(s11.contains("<dependente>"));
  EXPECT_FALSE(s11.contains("<abono>"));
  EXPECT_TRUE(s11.contains("<baseCalculo><vrBcCpMensal>0.00</vrBcCpMensal><vrBcCp13>0.00</vrBcCp13>"
                           "<vrBcFgts>0.00</vrBcFgts><vrBcFgts13>0.00</vrBcFgts13></baseCalculo>"));
  EXPECT_TRUE(s11.contains("<dadosCompl></dadosCompl>"));
  // A succession without inscription is left out; its infoVinc, made, still goes.
  EXPECT_TRUE(s11.contains("<infoCompl><infoVinc><dtAdm>2022-02-01</dtAdm></infoVinc></infoCompl>"))
      << s11.toStdString();
  for (const char* fora : {"<ideResp>", "<sucessaoVinc>"}) EXPECT_FALSE(s11.contains(fora)) << fora;

  const QString s12 = Gera(e, V::veS01_02_00);
  EXPECT_FALSE(s12.contains("<dependente>"));
  EXPECT_EQ(s12.count("<abono>"), 10);
  EXPECT_EQ(Alertas(e, "abono", "9"), 1);
  EXPECT_FALSE(s12.contains("<baseCalculo>"));
  // Only the 13th salary as base: the group stays.
  p.baseCalculo.vrBcCp13 = *TNumeroDecimal::DeTexto(QStringLiteral("3500"));
  EXPECT_TRUE(Gera(e, V::veS01_02_00).contains("<baseCalculo><vrBcCpMensal>0.00</vrBcCpMensal><vrBcCp13>3500.00"));
  // An infoVinc with only the admission date is left out, its infoCompl written.
  s2500::TInfoContrCollectionItem& so = e.ideTrab.infoContr().Novo();
  so.infoCompl().infoVinc().dtAdm = QDate(2022, 2, 1);
  EXPECT_TRUE(Gera(e, V::veS01_02_00).contains("<infoCompl></infoCompl>"));

  for (int i = 0; i < 98; ++i) e.ideTrab.infoContr().Novo();
  const QString cem = Gera(e, V::veS01_02_00);
  EXPECT_EQ(cem.count("<infoContr>"), 100);
  EXPECT_EQ(Alertas(e, "infoContr", "99"), 1);
}

TEST_F(ProcessoTrabalhista, ListasDoINI) {
  m_componente->Eventos().AssinaAoCarregar = false;
  TEvtProcTrab& e = Container().S2500().Novo().evtProcTrab();
  ASSERT_TRUE(e.LeINI(QString::fromLatin1(
      "[evtProcTrab]\nId=" + IdDeTeste(9) +
      "\n[ideEvento]\nverProc=Brisca\n[ideEmpregador]\nnrInsc=12345678\n[infoProcesso]\norigem=1\n"
      "[ideTrab]\ncpfTrab=12345678909\n"
      "[infoContr01]\nindContr=S\n[infoContr03]\nindContr=S\n"
      "[observacoes0101]\nobservacao=fim\n[observacoes0102]\nobservacao=FIM\n[observacoes0103]\nobservacao=X\n"
      "[unicContr0101]\ncodCateg=101\nmatUnic=A\n[unicContr0102]\nmatUnic=B\n"
      "[idePeriodo01001]\nperRef=2023-01\n[baseCalculo01001]\nvrBcCpMensal=1.234,56\n")));
  ASSERT_EQ(e.ideTrab.infoContr().Count(), 1);
  s2500::TInfoContrCollectionItem& c = e.ideTrab.infoContr().Item(0);
  // "fim" in lower case is an observation; "FIM" ends the list.
  ASSERT_EQ(c.infoCompl().infoVinc().observacoes().Count(), 1);
  EXPECT_EQ(c.infoCompl().infoVinc().observacoes().Item(0).observacao, "fim");
  EXPECT_EQ(c.unicContr().Count(), 1);
  EXPECT_EQ(c.ideEstab.infoVlr.idePeriodo().Item(0).baseCalculo.vrBcCpMensal,
            *TNumeroDecimal::DeTexto(QStringLiteral("1234.56")));
  // Nothing the input did not give.
  EXPECT_FALSE(e.infoProcesso.dadosCompl.TemInfoProcJud());
  EXPECT_FALSE(e.ideEmpregador.TemIdeResp());
  EXPECT_FALSE(c.infoCompl().infoVinc().TemInfoDeslig());
  EXPECT_FALSE(c.ideEstab.infoVlr.idePeriodo().Item(0).TemInfoFGTS());
}
