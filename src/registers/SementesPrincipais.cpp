#include "registers/SementesPrincipais.h"

#include <iterator>

#include "database/EventosDoSistema.h"
#include "datamodules/RegistrosPrincipais.h"
#include "database/ErroDeBanco.h"
#include "database/VersaoDoBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "registers/CadEventos.h"
#include "registers/CadUF.h"
#include "registers/RotinasPrincipais.h"

namespace {

const QDate kDataDosEstados(2012, 7, 30);
const QString kVersaoDosEstados = QStringLiteral("700A");

struct TEstado {
  const char* uf;
  const char* nome;
};

constexpr TEstado kEstados[] = {
    {"AC", "ACRE"},           {"AL", "ALAGOAS"},           {"AM", "AMAZONAS"},
    {"AP", "AMAPA"},          {"BA", "BAHIA"},             {"CE", "CEARA"},
    {"DF", "DISTRITO FEDERAL"}, {"ES", "ESPIRITO SANTO"},  {"GO", "GOIAS"},
    {"MA", "MARANHAO"},       {"MG", "MINAS GERAIS"},      {"MS", "MATO GROSSO DO SUL"},
    {"MT", "MATO GROSSO"},    {"PA", "PARA"},              {"PB", "PARAIBA"},
    {"PE", "PERNAMBUCO"},     {"PI", "PIAUI"},             {"PR", "PARANA"},
    {"RJ", "RIO DE JANEIRO"}, {"RN", "RIO GRANDE DO NORTE"}, {"RO", "RONDONIA"},
    {"RR", "RORAIMA"},        {"RS", "RIO GRANDE DO SUL"}, {"SC", "SANTA CATARINA"},
    {"SE", "SERGIPE"},        {"SP", "SAO PAULO"},         {"TO", "TOCANTINS"},
};

// One system event: the columns that differ from the defaults.
struct TEventoPadrao {
  int codigo;
  const char* descricao;
  const char* tipo;
  const char* tipoDeRubrica;
  const char* classeESocial;
  const char* classeResc;
  const char* incidPrev;
  const char* incidIRRF;
  const char* incidFGTS;
  // INSS / IRRF / FGTS / SALFAMILIA / RAIS
  const char* flags;
  const char* formula = "";
  const char* coeficiente = nullptr;
  double taxa = 0;
};

const TEventoPadrao kGrupo1[] = {
    {EventoDoSistema::kINSSProvisaoDeFerias, "-Previdencia Social/INSS Ferias Provisao de Contribuicao", "D", "2", "9205", "", "00", "09", "00", "NNNNN"},
    {EventoDoSistema::kAdiantamento, "Adiantamento de salario", "P", "1", "5501", "", "00", "00", "00", "NNNNN",
     "_sal_mensal/30*_diastrabalhados", "T", 40},
};

const TEventoPadrao kGrupo2[] = {
    {813, "Salario Maternidade", "S", "1", "4050", "", "21", "11", "11", "SSSNN"},
    {EventoDoSistema::kINSSPrestadores, "-Previdencia Social/INSS Prestadores Servicos", "D", "2", "9201", "112.1", "31", "41", "00", "SSNNN"},
    {EventoDoSistema::kFeriasNoMes, "Ferias no mes - Informativo B.Calc.INSS", "P", "3", "1020", "", "11", "09", "11", "SNSSN"},
    {EventoDoSistema::kTercoDeFeriasNoMes, "Ferias Terço Adicional no Mes - Informativo B.Calc.INSS", "P", "3", "1020", "", "11", "09", "11", "SNSNN",
     "({965})/3"},
    {EventoDoSistema::kDescontoDeFeriasNoMes, "-Ferias - Informativo Desconto B.Calc.INSS de Ferias", "D", "3", "9221", "", "00", "09", "00", "NNNNN"},
    {EventoDoSistema::kCompensacaoINSSDasFerias, "Ferias - Informativo Compensacao INSS pago nas Ferias", "P", "1", "9205", "", "00", "09", "00", "NNNNN"},
    {EventoDoSistema::kPagamentoDeFerias, "Pgto de Ferias - Informativo", "P", "1", "9989", "", "00", "13", "00", "NSNNN"},
    {EventoDoSistema::kPagamentoDoTercoDeFerias, "Pgto de 1/3 de Ferias- Informativo", "P", "1", "9989", "", "00", "13", "00", "NSNNN"},
    {EventoDoSistema::kDescontoDoPagamentoDeFerias, "-Desconto - Informativo Pgto de Ferias", "D", "2", "9989", "", "00", "09", "00", "NNNNN",
     "{965}+{966}+{969}+{972}-{971}"},
    {EventoDoSistema::kINSSDasFeriasParaOIRRF, "-Provisao Contrib.Prev. INSS s/ Ferias p/Cálculo IRRF", "D", "2", "9205", "", "00", "43", "00", "NSNNN"},
    {EventoDoSistema::kINSSFerias, "-Previdencia Social/INSS Ferias", "D", "2", "9201", "", "31", "09", "00", "NNNNN"},
    {EventoDoSistema::kIRRFProvisaoDeFerias, "-Imposto de Renda/IRRF Provisao Desconto s/ Ferias", "D", "3", "9205", "", "00", "09", "00", "NNNNN"},
    {EventoDoSistema::kIRRFFerias, "-Imposto de Renda/IRRF Desconto s/ Ferias", "D", "2", "9203", "114.1", "00", "33", "00", "NNNNN"},
};

const TEventoPadrao kGrupo3[] = {
    {EventoDoSistema::kPagamentoDoAbono, "Pgto Abono de Ferias - Informativo", "P", "1", "9989", "", "00", "75", "00", "NNNNN"},
    {EventoDoSistema::kPagamentoDoTercoDoAbono, "Pgto de 1/3 Abono de Ferias- Informativo", "P", "1", "9989", "", "00", "13", "00", "NSNNN"},
    {EventoDoSistema::kDescontoDoPagamentoDoAbono, "-Desconto - Informativo Pgto Abono de Ferias", "D", "2", "9989", "", "00", "09", "00", "NNNNN",
     "{974}+{975}"},
    {EventoDoSistema::kAbonoNoMes, "Abono de Ferias - Informativo", "P", "3", "1020", "", "00", "09", "00", "NNNNN"},
    {EventoDoSistema::kTercoDoAbonoNoMes, "Adicional 1/3 Abono de Ferias no Mes - Informativo", "P", "3", "1020", "", "00", "09", "00", "NNNNN",
     "({977})/3"},
    {EventoDoSistema::kDescontoDoAbonoNoMes, "-Ferias - Informativo Desconto Abono de Ferias", "D", "3", "9221", "", "00", "09", "00", "NNNNN"},
};

QString T(const char* texto) { return QString::fromUtf8(texto); }

void PreparaEventoDoGrupo(TClssCadEventos& e, const TEventoPadrao& p) {
  PreparaEventoSemeado(e, p.codigo,
                       {p.descricao, p.tipo, p.tipoDeRubrica, p.classeESocial, p.classeResc, p.incidPrev, p.incidIRRF,
                        p.incidFGTS, p.flags});
  e.ESocialStatus = QStringLiteral("1");
  e.Formula = T(p.formula);
  if (p.coeficiente) {
    e.Coeficiente = T(p.coeficiente);
    e.Taxa = p.taxa;
  }
}

// Writes a group in its order; the first event refused stops it.
template <size_t N>
bool InsereGrupo(TClssCadEventos& e, TRegistrosPrincipais& registros, const TEventoPadrao (&grupo)[N]) {
  for (const TEventoPadrao& p : grupo) {
    PreparaEventoDoGrupo(e, p);
    if (!GravaEventoPorCodigo(e, &registros)) return false;
  }
  return true;
}

}  // namespace

bool InsereUF(TRegistrosPrincipais& registros, const QString& uf, const QString& nome) {
  TClssCadUF estado(&registros);
  if (estado.Localiza(QStringLiteral("UF"), uf)) {
    estado.LeRegistro();
    estado.EditaRegistro();
  } else {
    estado.InsereRegistro();
  }
  estado.UF = uf;
  estado.Nome = nome;
  return estado.GravaRegistro();
}

bool AtualizaTabelaUF(TRegistrosPrincipais& registros, const QString& nomeDoRegistro,
                      const TGravaVersaoDosEstados& gravaVersao) {
  const QString chave = LeChaveDeVersao(registros.Conexao());
  if (ChaveIlegivel(chave)) {
    AvisoAoUsuario(QStringLiteral("Erro: Versão do banco de dados não pode ser identificada!"));
    return false;
  }
  if (nomeDoRegistro != QLatin1String("TabelaCadUF")) return true;
  if (!ChaveMenor(chave, ChaveDeVersao(kVersaoDosEstados, kDataDosEstados))) return true;
  AvisoAoUsuario(QStringLiteral("Atualização ") + kDataDosEstados.toString(QStringLiteral("dd/MM/yyyy")) +
                 QLatin1Char('!'));
  registros.AbreUF();
  // The first refusal (shown by the register) stops the run: the states
  // written stay, and a step recorded without the others would leave them
  // missing for good, so the next opening tries again.
  for (const TEstado& e : kEstados)
    if (!InsereUF(registros, QString::fromLatin1(e.uf), QString::fromLatin1(e.nome))) return false;
  if (!gravaVersao(kVersaoDosEstados, kDataDosEstados)) return false;
  AvisoAoUsuario(QStringLiteral("Arquivo Atualizado!"));
  return true;
}

void PreparaEventoPadrao(TClssCadEventos& e) {
  e.Limpa();
  e.ESocialStatus = QStringLiteral("1");
  e.TabelaDeRubricas = QStringLiteral("100000");
  e.ClasseResc.clear();
  e.ClasseESocial = QStringLiteral("9939");
  e.Tipo = QStringLiteral("P");
  e.TipoDeRubrica = QStringLiteral("1");
  e.Coeficiente = QStringLiteral("V");
  e.CodIncidPrev = QStringLiteral("00");
  e.CodIncidIRRF = QStringLiteral("09");
  e.CodIncidFGTS = QStringLiteral("00");
  e.CodIncidContribSindLaboral = QStringLiteral("00");
  for (QString* flag : {&e.IRRF, &e.INSS, &e.FGTS, &e.RAIS, &e.CodFPAS, &e.Ferias, &e.SalFamilia, &e.E13NaResci})
    *flag = QStringLiteral("N");
  e.MediaFerias = QStringLiteral("0");
  e.Media13Sal = QStringLiteral("0");
  e.IniValidade = QDate(2018, 7, 1);
  e.FimValidade = QDate(2099, 12, 31);
}

void PreparaEventoSemeado(TClssCadEventos& e, int codigo, const TClassificacaoSemeada& c) {
  PreparaEventoPadrao(e);
  e.DefineCodigoSemProcurar(codigo);
  e.Descricao = T(c.Descricao);
  e.Tipo = T(c.Tipo);
  e.TipoDeRubrica = T(c.TipoDeRubrica);
  e.ClasseESocial = T(c.Natureza);
  e.ClasseResc = T(c.ClasseResc);
  e.CodIncidPrev = T(c.IncidPrev);
  e.CodIncidIRRF = T(c.IncidIRRF);
  e.CodIncidFGTS = T(c.IncidFGTS);
  const QString marcas = T(c.Marcas);
  e.INSS = marcas.mid(0, 1);
  e.IRRF = marcas.mid(1, 1);
  e.FGTS = marcas.mid(2, 1);
  e.SalFamilia = marcas.mid(3, 1);
  e.RAIS = marcas.mid(4, 1);
  if (marcas.size() > 5) e.E13NaResci = marcas.mid(5, 1);
}

std::vector<TClssCadEventos> EventosPadraoSemeados() {
  std::vector<TClssCadEventos> eventos;
  const auto junta = [&eventos](const TEventoPadrao* inicio, const TEventoPadrao* fim) {
    for (const TEventoPadrao* p = inicio; p != fim; ++p) {
      eventos.emplace_back();
      PreparaEventoDoGrupo(eventos.back(), *p);
    }
  };
  junta(std::begin(kGrupo1), std::end(kGrupo1));
  junta(std::begin(kGrupo2), std::end(kGrupo2));
  junta(std::begin(kGrupo3), std::end(kGrupo3));
  return eventos;
}

bool InsereEventosPadrao1(TClssCadEventos& evento, TRegistrosPrincipais& registros) {
  return InsereGrupo(evento, registros, kGrupo1);
}

bool InsereEventosPadrao2(TClssCadEventos& evento, TRegistrosPrincipais& registros) {
  return InsereGrupo(evento, registros, kGrupo2);
}

bool InsereEventosPadrao3(TClssCadEventos& evento, TRegistrosPrincipais& registros) {
  return InsereGrupo(evento, registros, kGrupo3);
}

bool AtualizaEventosPadrao(TRegistrosPrincipais& registros, const QDate& data) {
  try {
    TClssCadEventos evento(&registros);
    registros.AbreEventos();
    bool resultado = true;
    if (data == QDate(2020, 5, 13) || data == QDate(2021, 6, 17))
      resultado = InsereEventosPadrao1(evento, registros);
    if (resultado && data == QDate(2022, 3, 18)) resultado = InsereEventosPadrao2(evento, registros);
    if (resultado && data == QDate(2023, 6, 7)) resultado = InsereEventosPadrao3(evento, registros);
    registros.TabelaPesquisaCadEventos().Fecha();
    return resultado;
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(erro.Texto());
    return false;
  }
}

bool AtualizaEventosPadrao(TConexao& conexao, const QDate& data) {
  // The step's own connection: on a new database it is the builder's.
  TRegistrosPrincipais registros(conexao);
  return AtualizaEventosPadrao(registros, data);
}
