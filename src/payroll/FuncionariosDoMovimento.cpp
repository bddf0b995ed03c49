// The workers of a period as the movement lists them, and the counts of
// their dependants.
#include "payroll/FuncionariosDoMovimento.h"

#include "database/Tabela.h"
#include "foundation/Datas.h"
#include "foundation/Valores.h"
#include "payroll/TrabalhadoresDaCompetencia.h"
#include "payroll/ValoresDoMovimento.h"

using namespace ValoresDoMovimento;

TFuncionariosDoMovimento::TFuncionariosDoMovimento(TTabela& browse) : m_browse(browse) {}


bool TFuncionariosDoMovimento::AbreFuncionariosBrowse(const QString& modo, const TPeriodo& periodo, bool soDaGeracao) {
  const QString modoUsado = modo.trimmed().isEmpty() ? QStringLiteral("(Vazio)") : modo.trimmed();
  static const QString kColunas = QStringLiteral(
      "T.IDFUNCIONARIO, T.CODIGO, T.NOME, T.FOTO, T.SEXO, T.RACACOR, T.CPFTRAB, T.DOCUMENTOS_CTPS_NRCTPS, "
      "T.DOCUMENTOS_CTPS_SERIECTPS, T.DOCUMENTOS_CTPS_UFCTPS, T.NASCIMENTO_DTNASCTO, T.NASCIMENTO_NMPAI, "
      "T.NASCIMENTO_NMMAE, T.CATNOFGTS, T.ICONTRCODCATEG, T.ICONTRCODCARGO, T.AQUISITIVOFERIAS, T.ADMISSAO, "
      "T.RAIS_VINCULO, T.ICONTRREMUNERACAOVRSALFX, T.EVENTOSMENSAIS, T.CARGADIA, T.CARGAHORA, "
      "T.ICONTRHORCONTRATUALQTDHRSSEM, T.BANCO, T.CONTA, T.AVISPREVIO, T.TIPOAVISO, T.SEFIP_CODMOTAFAST, "
      "T.CODCAUSDESLIGHOMOLOGNET, T.RAIS_CODCAUSDESLIG, T.DESLIGAMENTODTDESLIG, T.DEMITIDO, T.PENSAALIM, "
      "T.VALORPENSAALIM, T.FGTSSALDO, T.FGTSNPAGO, T.FGTSINDATR, T.FGTSINDMUL, T.FGTSINDANT, T.JAMDOMES, "
      "T.AFASTAMENTODTINIAFAST, T.TXTCAUSDESLIG, T.AFASTAMENTO_MOTIVO, T.AFASTAMENTO_RETORNO, C.CBO, "
      "CAST('' AS VARCHAR(40)) AS CIDADE");
  // A generation without a screen walks the list for its codes and names
  // alone: it holds those of every worker of the month, not his 50 columns.
  static const QString kColunasDaGeracao = QStringLiteral("T.IDFUNCIONARIO, T.CODIGO, T.NOME, T.ADMISSAO");
  const QString filtro =
      modoUsado == QLatin1String("DEMITIDOS")
          ? QStringLiteral("T.ADMISSAO <= :DataFinal AND T.DESLIGAMENTODTDESLIG BETWEEN :DataInicial AND :DataFinal")
          : CondicaoDosTrabalhadoresDoMes(QStringLiteral(":DataInicial"), QStringLiteral(":DataFinal"));
  m_browse.Ordena(QString());
  m_browse.DefineConsulta(QStringLiteral("SELECT ") + (soDaGeracao ? kColunasDaGeracao : kColunas) +
                                       QStringLiteral(" FROM TRABALHADOR T LEFT JOIN CARGOS C ON C.CODIGO = "
                                                      "T.ICONTRCODCARGO WHERE ") +
                                       filtro + QStringLiteral(" ORDER BY T.NOME, T.ADMISSAO"));
  m_browse.DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_browse.DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  m_browse.Abre();
  IndexaFuncionariosBrowse();
  return !m_browse.Vazia();
}

void TFuncionariosDoMovimento::IndexaFuncionariosBrowse() { OrdenaFuncionariosBrowse(QStringLiteral("CODIGO")); }

void TFuncionariosDoMovimento::OrdenaFuncionariosBrowse(const QString& indice) {
  if (!m_browse.Ativa()) return;
  const QString nome = indice.trimmed().toUpper();
  if (nome.isEmpty() || nome == QLatin1String("CODIGO") || nome == QLatin1String("NOME"))
    m_browse.Ordena(nome);
}

void TFuncionariosDoMovimento::ListaCodigosFuncionarios(const QString& primeiro, const QString& ultimo, QStringList& lista) {
  lista.clear();
  TTabela& b = m_browse;
  if (!b.Ativa() || b.Vazia()) return;
  b.Localiza({QStringLiteral("CODIGO")}, {primeiro});
  while (true) {
    const QString codigo = b.Valor(QStringLiteral("CODIGO")).toString();
    lista << codigo;
    if (codigo == ultimo) break;
    b.Proximo();
    if (b.Fim()) break;
  }
}

QPair<QString, QString> TFuncionariosDoMovimento::FaixaDoBrowse() {
  if (!m_browse.Ativa() || m_browse.Vazia()) return {};
  OrdenaFuncionariosBrowse(QStringLiteral("CODIGO"));
  m_browse.Primeiro();
  const QString primeiro = m_browse.Valor(QStringLiteral("CODIGO")).toString();
  m_browse.Ultimo();
  const QString ultimo = m_browse.Valor(QStringLiteral("CODIGO")).toString();
  m_browse.Primeiro();
  return {primeiro, ultimo};
}

int TFuncionariosDoMovimento::ContaFilhosSalarioFamilia(TCursorDeDados& filhos, const TPeriodo& competencia) const {
  if (!filhos.Ativa()) return 0;
  const auto& dados = *filhos.Dados();
  const int depsf = dados.ExigeColuna(QStringLiteral("DEPSF"));
  const int nascimento = dados.ExigeColuna(QStringLiteral("DTNASCTO"));
  int contados = 0;
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QDate nascido = DataDe(dados.Valores(i).at(nascimento));
    if (!EhSim(dados.Valores(i).at(depsf)) || !nascido.isValid() || nascido > competencia.DataFinal) continue;
    // The quota is paid up to the month of the 14th birthday, that month included.
    if (nascido.addYears(14) >= competencia.DataInicial) ++contados;
  }
  return contados;
}

int TFuncionariosDoMovimento::ContaDependentesIRRF(TCursorDeDados& filhos, const QDate& data) const {
  if (!filhos.Ativa()) return 0;
  const auto& dados = *filhos.Dados();
  const int depirrf = dados.ExigeColuna(QStringLiteral("DEPIRRF"));
  const int nascimento = dados.ExigeColuna(QStringLiteral("DTNASCTO"));
  int contados = 0;
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QDate nascido = DataDe(dados.Valores(i).at(nascimento));
    if (EhSim(dados.Valores(i).at(depirrf)) && nascido.isValid() && nascido <= data) ++contados;
  }
  return contados;
}

