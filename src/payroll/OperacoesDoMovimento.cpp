// The operations of the movement data module over its datasets: the entries
// browse and single entries, the payments, the browses of a period and the
// dependants. The worker's month itself is read and written in GravacaoDoMes.cpp.
#include <QDateTime>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"
#include "payroll/TrabalhadoresDaCompetencia.h"
#include "payroll/ValoresDoMovimento.h"
#include "payroll/uDMMovimento.h"

namespace {

using namespace ValoresDoMovimento;


}  // namespace

// ---------------------------------------------------------------------------
// Entries

bool TDMMovimento::AbreLancamentosBrowse(qint32 idFuncionario, const QString& competencia,
                                         const QString& tipoMovto) {
  m_movBrowse->DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_movBrowse->DefineParametro(QStringLiteral("Competencia"), competencia);
  m_movBrowse->DefineParametro(QStringLiteral("IndicadorOperacao"), tipoMovto);
  return ReabreBrowse(*m_movBrowse, nullptr, true);
}

std::vector<TLancamentoDoMovimento> TDMMovimento::LeLancamentos() {
  std::vector<TLancamentoDoMovimento> lancamentos;
  if (!m_movBrowse->Ativa()) return lancamentos;
  const int registro = m_movBrowse->Linha();
  const int colunaId = m_movBrowse->Dados()->ExigeColuna(QStringLiteral("IDMOVTO1"));
  for (int i = 0; i < m_movBrowse->Quantidade(); ++i) {
    ReabreNoId(*m_movto1, m_pesquisaMovto1.get(), m_movBrowse->Dados()->Valores(i).at(colunaId));
    TLancamentoDoMovimento lancamento;
    LeLancamento(lancamento);
    lancamentos.push_back(std::move(lancamento));
  }
  if (registro >= 0 && registro < m_movBrowse->Quantidade()) m_movBrowse->MoveParaLinha(registro);
  return lancamentos;
}

void TDMMovimento::LeLancamento(TLancamentoDoMovimento& l) {
  const TTabelaDePesquisa& p = *m_pesquisaMovto1;
  if (!p.Ativa() || p.Vazia()) return;
  LancamentoDaLinha([&p](const QString& coluna) { return p.Valor(coluna); }, l);
}

void TDMMovimento::LancamentoDaLinha(const std::function<QVariant(const QString&)>& valor,
                                     TLancamentoDoMovimento& l) {
  auto texto = [&valor](const char* coluna) { return valor(QString::fromLatin1(coluna)).toString(); };
  l.IDMOVTO1 = valor(QStringLiteral("IDMOVTO1")).toInt();
  l.DATA = DataDe(valor(QStringLiteral("DATA")));
  l.SUBTIPOMOVTO = texto("SUBTIPOMOVTO");
  l.IDEVENTO = valor(QStringLiteral("IDEVENTO")).isNull() ? -1 : valor(QStringLiteral("IDEVENTO")).toInt();
  l.DESCRICAO = texto("DESCRICAO");
  l.TIPO = texto("TIPO");
  l.COEFICIENTE = texto("COEFICIENTE");
  l.VALORCOEFICIENTE = ValorEmMoeda(valor(QStringLiteral("VALORCOEFICIENTE")));
  l.QUANTIDADE = DecimalDe(valor(QStringLiteral("QUANTIDADE")));
  l.TAXA = DecimalDe(valor(QStringLiteral("TAXA")));
  l.VALOR = ValorEmMoeda(valor(QStringLiteral("VALOR")));
  l.BASECALC = ValorEmMoeda(valor(QStringLiteral("BASECALC")));
  l.FAIXA = texto("FAIXA").trimmed().isEmpty() ? QStringLiteral("1") : texto("FAIXA").trimmed();
  l.IRRF = texto("IRRF");
  l.INSS = texto("INSS");
  l.FGTS = texto("FGTS");
  l.SALFAMILIA = texto("SALFAMILIA");
  l.RAIS = texto("RAIS");
  l.CODFPAS = texto("CODFPAS");
  l.FERIASTERC = texto("FERIASTERC");
  l.E13NARESCI = texto("E13NARESCI");
  l.COMOCALCULOU = texto("COMOCALCULOU");
}

bool TDMMovimento::AbreMovto1(qint32 id) { return ReabreNoId(*m_movto1, m_pesquisaMovto1.get(), id); }

bool TDMMovimento::EliminaMovto1() {
  if (!m_movto1->Ativa() || m_movto1->Vazia()) return false;
  return m_movto1->Elimina();
}

bool TDMMovimento::EliminaLancamento(qint32 id) {
  if (!m_movBrowse->Ativa() || !m_movBrowse->Localiza({QStringLiteral("IDMOVTO1")}, {id})) return false;
  if (!PodeGravarMes(UltimoDiaDaCompetencia(m_movBrowse->Valor(QStringLiteral("COMPETENCIA"))))) return false;
  const bool eliminado = NaGravacao([&] { return !AbreMovto1(id) || EliminaMovto1(); });
  // The row leaves the browse with its numbering: it is read again.
  if (eliminado) ReabreBrowse(*m_movBrowse, nullptr, true);
  return eliminado;
}

qint32 TDMMovimento::ListaIdsLancamentos(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto) {
  m_temp1->DefineConsulta(QStringLiteral(
      "SELECT IDMOVTO1 FROM MOVTO1 WHERE IDFUNCIONARIO = :mIDFuncionario AND COMPETENCIA = :mCompetencia "
      "AND TIPOMOVTO = :mTipoMovto ORDER BY IDMOVTO1"));
  m_temp1->DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_temp1->DefineParametro(QStringLiteral("mCompetencia"), competencia);
  m_temp1->DefineParametro(QStringLiteral("mTipoMovto"), tipoMovto);
  m_temp1->Abre();
  return m_temp1->Vazia() ? -1 : m_temp1->Valor(QStringLiteral("IDMOVTO1")).toInt();
}

bool TDMMovimento::GravaLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& l) {
  TTabela& t = *m_movto1;
  if (!t.Ativa()) return false;
  PoeEmEdicao(t);
  const bool insercao = t.EmInsercao();
  const QVariantList valores = ValoresDoLancamento(mes, l, QDateTime::currentDateTime());
  int i = 0;
  for (const char* coluna : kColunasDoLancamento) t.DefineValor(QString::fromLatin1(coluna), valores.at(i++));
  if (insercao) t.DefineValor(QStringLiteral("DIGITACAO"), QDateTime(QDate::currentDate(), QTime(0, 0)));
  return t.Grava();
}

// ---------------------------------------------------------------------------
// Monthly header

bool TDMMovimento::AbreInformacoesMensaisBrowse(const QString& competencia) {
  m_informacoesMensaisBrowse->DefineParametro(QStringLiteral("Competencia"), competencia);
  return ReabreBrowse(*m_informacoesMensaisBrowse, m_pesquisaInformacoesMensaisBrowse.get(), true);
}

// ---------------------------------------------------------------------------
// Payments

bool TDMMovimento::NovoPagamento(TPagamentoDoMovimento& pagamento) {
  try {
    if (!m_movto4->Ativa()) ReabreNoId(*m_movto4, m_pesquisaMovto4.get(), -1);
    m_movto4->Insere();
    pagamento.IDMOVTO4 = m_movto4->Valor(QStringLiteral("IDMOVTO4")).toInt();
    return true;
  } catch (const EErroDeBanco& e) {
    Mensagem(e.Texto());
    return false;
  }
}

bool TDMMovimento::AbrePagamento(qint32 idMovto4) {
  return ReabreNoId(*m_movto4, m_pesquisaMovto4.get(), idMovto4) && !m_movto4->Vazia();
}

bool TDMMovimento::GravaPagamento(const TPagamentoDoMovimento& p) {
  return NaGravacao([&] {
    TTabela& t = *m_movto4;
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("IDMOVTO4"), p.IDMOVTO4);
    t.DefineValor(QStringLiteral("IDMOVTO2"), p.IDMOVTO2 > 0 ? QVariant(p.IDMOVTO2) : QVariant());
    t.DefineValor(QStringLiteral("IDFUNCIONARIO"), p.IDFUNCIONARIO > 0 ? QVariant(p.IDFUNCIONARIO) : QVariant());
    t.DefineValor(QStringLiteral("CPFBENEF"), p.CPFBENEF);
    t.DefineValor(QStringLiteral("INFOPGTO_DTPGTO"), DataOuNulo(p.INFOPGTO_DTPGTO));
    t.DefineValor(QStringLiteral("INFOPGTO_TPPGTO"), p.INFOPGTO_TPPGTO);
    t.DefineValor(QStringLiteral("DETPGTOFL_PERREF"), p.DETPGTOFL_PERREF);
    t.DefineValor(QStringLiteral("DETPGTOFL_IDEDMDEV"), p.DETPGTOFL_IDEDMDEV);
    t.DefineValor(QStringLiteral("DETPGTOFL_VRLIQ"), Dinheiro(p.DETPGTOFL_VRLIQ));
    return GravaStatusPagamento(p);
  });
}

bool TDMMovimento::GravaStatusPagamento(const TPagamentoDoMovimento& p) {
  return NaGravacao([&] {
    TTabela& t = *m_movto4;
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("ESOCIALSTATUS"), p.ESOCIALSTATUS);
    t.DefineValor(QStringLiteral("ESOCIALDATASTATUS"),
                  p.ESOCIALDATASTATUS.isValid() ? QVariant(p.ESOCIALDATASTATUS.date()) : QVariant());
    t.DefineValor(t.EmInsercao() ? QStringLiteral("DIGITACAO") : QStringLiteral("ALTERACAO"),
                  QDateTime::currentDateTime());
    return t.Grava();
  });
}

bool TDMMovimento::AbrePagamentosBrowse(const TPeriodo& periodo) {
  m_movto4Browse->DefineParametro(QStringLiteral("mDataInicial"), periodo.DataInicial);
  m_movto4Browse->DefineParametro(QStringLiteral("mDataFinal"), periodo.DataFinal);
  return ReabreBrowse(*m_movto4Browse, m_pesquisaMovto4Browse.get(), true);
}

// ---------------------------------------------------------------------------
// Health plans and vouchers

bool TDMMovimento::AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia) {
  m_movto5PlanSaudeBrowse->DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_movto5PlanSaudeBrowse->DefineParametro(QStringLiteral("mCompetencia"), competencia);
  return ReabreBrowse(*m_movto5PlanSaudeBrowse, m_pesquisaMovto5PlanSaudeBrowse.get(), true);
}

bool TDMMovimento::AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo) {
  m_valeTransporteBrowse->DefineParametro(QStringLiteral("Competencia"), competencia);
  m_valeTransporteBrowse->DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_valeTransporteBrowse->DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  return ReabreBrowse(*m_valeTransporteBrowse, m_pesquisaValeTransporteBrowse.get(), false);
}

// ---------------------------------------------------------------------------
// Employees and dependants

bool TDMMovimento::AbreFuncionariosBrowse(const QString& modo, const TPeriodo& periodo, bool soDaGeracao) {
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
  m_funcionariosBrowse->Ordena(QString());
  m_funcionariosBrowse->DefineConsulta(QStringLiteral("SELECT ") + (soDaGeracao ? kColunasDaGeracao : kColunas) +
                                       QStringLiteral(" FROM TRABALHADOR T LEFT JOIN CARGOS C ON C.CODIGO = "
                                                      "T.ICONTRCODCARGO WHERE ") +
                                       filtro + QStringLiteral(" ORDER BY T.NOME, T.ADMISSAO"));
  m_funcionariosBrowse->DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_funcionariosBrowse->DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  m_funcionariosBrowse->Abre();
  IndexaFuncionariosBrowse();
  return !m_funcionariosBrowse->Vazia();
}

void TDMMovimento::IndexaFuncionariosBrowse() { OrdenaFuncionariosBrowse(QStringLiteral("CODIGO")); }

void TDMMovimento::OrdenaFuncionariosBrowse(const QString& indice) {
  if (!m_funcionariosBrowse->Ativa()) return;
  const QString nome = indice.trimmed().toUpper();
  if (nome.isEmpty() || nome == QLatin1String("CODIGO") || nome == QLatin1String("NOME"))
    m_funcionariosBrowse->Ordena(nome);
}

void TDMMovimento::ListaCodigosFuncionarios(const QString& primeiro, const QString& ultimo, QStringList& lista) {
  lista.clear();
  TTabela& b = *m_funcionariosBrowse;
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

int TDMMovimento::ContaFilhosSalarioFamilia(TCursorDeDados& filhos, const TPeriodo& competencia) const {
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

int TDMMovimento::ContaDependentesIRRF(TCursorDeDados& filhos, const QDate& data) const {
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

int TDMMovimento::ContaFilhosSalarioFamilia(const TPeriodo& competencia) const {
  return ContaFilhosSalarioFamilia(DMDaEmpresa().TabelaPesquisaCadFilhos(), competencia);
}

int TDMMovimento::ContaDependentesIRRF(const QDate& data) const {
  return ContaDependentesIRRF(DMDaEmpresa().TabelaPesquisaCadFilhos(), data);
}

QPair<QString, QString> FaixaDoBrowseDeFuncionarios() {
  if (!ExisteDMMovimento()) return {};
  TDMMovimento& movimento = DMMovimento();
  TTabela& browse = movimento.TabelaFuncionariosBrowse();
  if (!browse.Ativa() || browse.Vazia()) return {};
  movimento.OrdenaFuncionariosBrowse(QStringLiteral("CODIGO"));
  browse.Primeiro();
  const QString primeiro = browse.Valor(QStringLiteral("CODIGO")).toString();
  browse.Ultimo();
  const QString ultimo = browse.Valor(QStringLiteral("CODIGO")).toString();
  browse.Primeiro();
  return {primeiro, ultimo};
}
