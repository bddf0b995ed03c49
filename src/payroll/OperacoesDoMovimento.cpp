// The operations of the movement data module over its datasets: the entries
// browse and single entries, the payments, the browses of a period and the
// dependants. The worker's month itself is read and written in GravacaoDoMes.cpp.
#include <QDateTime>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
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
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("IDFuncionario"), idFuncionario);
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  m_tabelas.TabelaMovBrowse().DefineParametro(QStringLiteral("IndicadorOperacao"), tipoMovto);
  return ReabreBrowse(m_tabelas.TabelaMovBrowse(), nullptr, true);
}

std::vector<TLancamentoDoMovimento> TDMMovimento::LeLancamentos() {
  std::vector<TLancamentoDoMovimento> lancamentos;
  if (!m_tabelas.TabelaMovBrowse().Ativa()) return lancamentos;
  const int registro = m_tabelas.TabelaMovBrowse().Linha();
  const int colunaId = m_tabelas.TabelaMovBrowse().Dados()->ExigeColuna(QStringLiteral("IDMOVTO1"));
  for (int i = 0; i < m_tabelas.TabelaMovBrowse().Quantidade(); ++i) {
    ReabreNoId(m_tabelas.TabelaMovto1(), &m_tabelas.TabelaPesquisaMovto1(), m_tabelas.TabelaMovBrowse().Dados()->Valores(i).at(colunaId));
    TLancamentoDoMovimento lancamento;
    LeLancamento(lancamento);
    lancamentos.push_back(std::move(lancamento));
  }
  if (registro >= 0 && registro < m_tabelas.TabelaMovBrowse().Quantidade()) m_tabelas.TabelaMovBrowse().MoveParaLinha(registro);
  return lancamentos;
}

void TDMMovimento::LeLancamento(TLancamentoDoMovimento& l) {
  const TTabelaDePesquisa& p = m_tabelas.TabelaPesquisaMovto1();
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

bool TDMMovimento::AbreMovto1(qint32 id) { return ReabreNoId(m_tabelas.TabelaMovto1(), &m_tabelas.TabelaPesquisaMovto1(), id); }

bool TDMMovimento::EliminaMovto1() {
  if (!m_tabelas.TabelaMovto1().Ativa() || m_tabelas.TabelaMovto1().Vazia()) return false;
  return m_tabelas.TabelaMovto1().Elimina();
}

bool TDMMovimento::EliminaLancamento(qint32 id) {
  if (!m_tabelas.TabelaMovBrowse().Ativa() || !m_tabelas.TabelaMovBrowse().Localiza({QStringLiteral("IDMOVTO1")}, {id})) return false;
  if (!PodeGravarMes(UltimoDiaDaCompetencia(m_tabelas.TabelaMovBrowse().Valor(QStringLiteral("COMPETENCIA"))))) return false;
  const bool eliminado = NaGravacao([&] { return !AbreMovto1(id) || EliminaMovto1(); });
  // The row leaves the browse with its numbering: it is read again.
  if (eliminado) ReabreBrowse(m_tabelas.TabelaMovBrowse(), nullptr, true);
  return eliminado;
}

qint32 TDMMovimento::ListaIdsLancamentos(qint32 idFuncionario, const QString& competencia, const QString& tipoMovto) {
  m_tabelas.CDSTemp1().DefineConsulta(QStringLiteral(
      "SELECT IDMOVTO1 FROM MOVTO1 WHERE IDFUNCIONARIO = :mIDFuncionario AND COMPETENCIA = :mCompetencia "
      "AND TIPOMOVTO = :mTipoMovto ORDER BY IDMOVTO1"));
  m_tabelas.CDSTemp1().DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_tabelas.CDSTemp1().DefineParametro(QStringLiteral("mCompetencia"), competencia);
  m_tabelas.CDSTemp1().DefineParametro(QStringLiteral("mTipoMovto"), tipoMovto);
  m_tabelas.CDSTemp1().Abre();
  return m_tabelas.CDSTemp1().Vazia() ? -1 : m_tabelas.CDSTemp1().Valor(QStringLiteral("IDMOVTO1")).toInt();
}

bool TDMMovimento::GravaLancamento(const TMesDoMovimento& mes, const TLancamentoDoMovimento& l) {
  TTabela& t = m_tabelas.TabelaMovto1();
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
  m_tabelas.TabelaInformacoesMensaisBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  return ReabreBrowse(m_tabelas.TabelaInformacoesMensaisBrowse(), &m_tabelas.TabelaPesquisaInformacoesMensaisBrowse(), true);
}

// ---------------------------------------------------------------------------
// Health plans and vouchers

bool TDMMovimento::AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia) {
  m_tabelas.TabelaMovto5PlanSaudeBrowse().DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_tabelas.TabelaMovto5PlanSaudeBrowse().DefineParametro(QStringLiteral("mCompetencia"), competencia);
  return ReabreBrowse(m_tabelas.TabelaMovto5PlanSaudeBrowse(), &m_tabelas.TabelaPesquisaMovto5PlanSaudeBrowse(), true);
}

bool TDMMovimento::AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo) {
  m_tabelas.TabelaValeTransporteBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  m_tabelas.TabelaValeTransporteBrowse().DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_tabelas.TabelaValeTransporteBrowse().DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  return ReabreBrowse(m_tabelas.TabelaValeTransporteBrowse(), &m_tabelas.TabelaPesquisaValeTransporteBrowse(), false);
}

QPair<QString, QString> FaixaDoBrowseDeFuncionarios() {
  if (!ExisteDMMovimento()) return {};
  TDMMovimento& movimento = DMMovimento();
  TTabela& browse = movimento.Tabelas().TabelaFuncionariosBrowse();
  if (!browse.Ativa() || browse.Vazia()) return {};
  movimento.Funcionarios().OrdenaFuncionariosBrowse(QStringLiteral("CODIGO"));
  browse.Primeiro();
  const QString primeiro = browse.Valor(QStringLiteral("CODIGO")).toString();
  browse.Ultimo();
  const QString ultimo = browse.Valor(QStringLiteral("CODIGO")).toString();
  browse.Primeiro();
  return {primeiro, ultimo};
}
