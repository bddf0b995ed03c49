#include "payroll/MovimentCamadaDeServicos.h"

#include <QSet>
#include <algorithm>
#include <memory>

#include "foundation/Datas.h"
#include "foundation/Mensagens.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Valores.h"
#include "payroll/DadosDoMovimento.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadFuncionarios.h"

namespace {

const QString kTrabalhadorNaoEncontrado = QStringLiteral("Erro: Codigo do trabalhador não encontrado!");
constexpr int kIndiceNormal = 0, kIndicePagamento = 2;

QString AnoMesDe(const QDate& data) { return DataAAAAMMDD(data).left(6); }

// Removes the entries of those events (of that sub-type) from the type: what
// an earlier transfer wrote there gives way to this one's.
void EliminaEventos(TClssTipoMovto& tipo, const QSet<int>& codigos, const QString& subTipo) {
  for (int i = tipo.Quantidade() - 1; i >= 0; --i) {
    const TClssLancamento& l = tipo.Lancamento(i);
    if (codigos.contains(l.Evento.Codigo()) && l.SUBTIPOMOVTO == subTipo) tipo.EliminaLancamento(i);
  }
}

// A new entry of the event with its register's data; none when the event is not registered.
std::unique_ptr<TClssLancamento> LancamentoDoEvento(TClssMovtoFuncionarioCtrl& ctrl, int codigo, const QString& subTipo) {
  auto lancamento = std::make_unique<TClssLancamento>();
  lancamento->Evento.SetCodigo(codigo);
  if (!ctrl.CarregaEvento(*lancamento)) return nullptr;
  lancamento->SUBTIPOMOVTO = subTipo;
  return lancamento;
}

}  // namespace

TTransporteDeFerias::TTransporteDeFerias(TClssMovtoFuncionarioCtrl& ctrl) : m_ctrl(ctrl) {}

TMesesDoTransporte TTransporteDeFerias::Meses(TClssMovtoFuncionarioCtrl& ctrl) {
  TMesesDoTransporte meses;
  TClssCompetencia& competencia = ctrl.Competencia();
  const TClssFeriasItem& f = competencia.DadosDoMes.Ferias;
  meses.Competencia = competencia.TextoAnoMes;
  if (DataPreenchida(f.AFASTAMENTO_INI) && DataPreenchida(f.AFASTAMENTO_FIM))
    for (QDate mes = PrimeiroDiaDoMes(f.AFASTAMENTO_INI); mes <= f.AFASTAMENTO_FIM; mes = mes.addMonths(1))
      meses.MesesDoGozo << AnoMesDe(mes);
  // Without a payment date the payment goes to the competence itself.
  meses.MesDoPagamento = DataPreenchida(f.FERIASDATAPGTO) ? AnoMesDe(f.FERIASDATAPGTO) : meses.Competencia;
  return meses;
}

Moeda TTransporteDeFerias::SomaDoEvento(int codigo) const {
  Moeda soma;
  for (const auto& l : m_ctrl.Competencia().MovtoF.Lancamentos)
    if (l->Evento.Codigo() == codigo) soma += l->VALOR;
  return soma;
}

Moeda TTransporteDeFerias::SomaDaBaseINSS() const {
  static const QSet<int> kFora{905, 921, 922, 923, 924, 927};
  Moeda soma;
  for (const auto& l : m_ctrl.Competencia().MovtoF.Lancamentos)
    if (EhSim(l->INSS) && !kFora.contains(l->Evento.Codigo())) soma += l->VALOR;
  return soma;
}

Moeda TTransporteDeFerias::ParteDoMes(const Moeda& total, int dias, int diasDeGozo, Moeda& jaTransportado) {
  if (total <= Moeda() || dias <= 0 || diasDeGozo <= 0) return total;
  // days × (total ÷ days of enjoyment), to the cent, computed exactly.
  Moeda parte = Moeda::DeDecimalMetadeLongeDoZero(
      total.ProdutoExato(TNumeroDecimal::DeInteiro(dias)).DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(diasDeGozo), 2),
      2);
  const Moeda resto = (total - jaTransportado - parte).ArredondadoMetadeLongeDoZero(2);
  if (resto > Moeda() && resto < Moeda::DeCentavos(2)) parte = total - jaTransportado;
  jaTransportado += parte;
  return parte;
}

QDate TTransporteDeFerias::DataDoPagamento() const {
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  const QDate pagamento = competencia.DadosDoMes.Ferias.FERIASDATAPGTO;
  if (!DataPreenchida(pagamento)) return competencia.DataFinal;
  return std::min(competencia.DataFinal, pagamento);
}

bool TTransporteDeFerias::LeTrabalhador(TClssMovtoFuncionarioCtrl& outro) const {
  TClssCadFuncionarios& funcionario = outro.Modelo->Funcionario;
  funcionario.Codigo = m_ctrl.Modelo->Funcionario.Codigo;
  if (!funcionario.Localiza(QStringLiteral("CODIGO"), funcionario.Codigo)) {
    funcionario.Limpa();
    Mensagem(kTrabalhadorNaoEncontrado);
    return false;
  }
  funcionario.LeRegistro();
  return true;
}

TResultadoDoTransporte TTransporteDeFerias::TransportaFeriasAoRecibo() {
  TClssCompetencia& competencia = m_ctrl.Competencia();
  m_ctrl.CodigoTipoAtual = QStringLiteral("F");
  competencia.MovtoF.SubTipo = QStringLiteral("F");
  if (!m_ctrl.LeMovimentoDoMes()) return TResultadoDoTransporte::Recusado;
  const TClssFeriasItem& ferias = competencia.DadosDoMes.Ferias;
  if (ferias.DiasGozo <= 0 || !DataPreenchida(ferias.AFASTAMENTO_INI)) return TResultadoDoTransporte::NadaATransportar;

  // Every month it will write must be open: a vacation half spread is a
  // wrong social security in the months it missed.
  const TMesesDoTransporte meses = Meses(m_ctrl);
  QStringList todos = meses.MesesDoGozo;
  todos << meses.Competencia << meses.MesDoPagamento;
  for (const QString& mes : todos) {
    const QDate ultimo = UltimoDiaDoMes(QDate(mes.left(4).toInt(), mes.mid(4, 2).toInt(), 1));
    if (!DMMovimento().PeriodoAberto(ultimo)) {
      Mensagem(TDMMovimento::kFolhaFechada);
      return TResultadoDoTransporte::Recusado;
    }
    const QString semFaixas = RecusaPorFaltaDeFaixas(ultimo);
    if (!semFaixas.isEmpty()) {
      Mensagem(semFaixas);
      return TResultadoDoTransporte::Recusado;
    }
  }

  const auto desfaz = [this] {
    // What the controller holds goes back to what is stored.
    m_ctrl.LeMovimentoDoMes();
    return TResultadoDoTransporte::Recusado;
  };
  TGravacaoDoMes gravacao(DMMovimento(), m_ctrl.MesDoMovimento());
  competencia.FimEfetivo = ferias.AFASTAMENTO_INI;
  const Moeda a = SomaDaBaseINSS(), b = SomaDoEvento(905), c = SomaDoEvento(940), d = SomaDoEvento(941);
  m_ferias = {a, {}};
  m_terco = {b, {}};
  m_desconto = {a + b, {}};
  m_abono = {c, {}};
  m_tercoDoAbono = {d, {}};
  m_descontoDoAbono = {c + d, {}};
  EliminaEventos(competencia.MovtoF, {923}, QStringLiteral("F"));
  for (const QString& mes : meses.MesesDoGozo)
    if (!TransportaMes(mes)) return desfaz();

  m_ctrl.LeLancamentosDoTipo(competencia.MovtoN);
  m_ctrl.CodigoTipoAtual = QStringLiteral("F");
  competencia.MovtoF.SubTipo = QStringLiteral("F");
  if (!m_ctrl.PreparaCabecalhoDoMes()) return desfaz();
  if (!m_ctrl.CalculosAutomaticos(QStringLiteral("SODOTIPO"))) {
    Mensagem(m_ctrl.RecusaDoCalculo());
    return desfaz();
  }
  if (!m_ctrl.GravaLancamentos()) return desfaz();
  if (!AdicionaAoPagamento()) return desfaz();
  if (gravacao.Falhou() || !gravacao.Confirma()) return desfaz();
  return TResultadoDoTransporte::Transportado;
}

bool TTransporteDeFerias::TransportaMes(const QString& anoMes) {
  TClssMovtoFuncionarioCtrl mes;
  if (!LeTrabalhador(mes)) return false;
  mes.DefineCompetencia(anoMes, kIndiceNormal, 1);
  // The month's header first: the automatic events keep their FGTS in it.
  if (!mes.LeMovimentoDoMes() || !mes.PreparaCabecalhoDoMes()) return false;
  TClssCompetencia& competencia = mes.Competencia();
  mes.CodigoTipoAtual = QStringLiteral("N");
  competencia.MovtoN.SubTipo = QStringLiteral("F");
  // 926 is the vacation's social security the transfer has the month work out.
  EliminaEventos(competencia.MovtoN, {965, 966, 967, 977, 978, 979, 926}, QStringLiteral("F"));

  const TClssFeriasItem& ferias = m_ctrl.Competencia().DadosDoMes.Ferias;
  const bool daCompetencia = anoMes == m_ctrl.Competencia().TextoAnoMes;
  competencia.FimEfetivo = DataNoMes(QStringLiteral("SE_MAIOR_USA_FIM_DO_MES"),
                                     daCompetencia ? ferias.AFASTAMENTO_INI : ferias.AFASTAMENTO_FIM,
                                     competencia.DataInicial);

  AdicionaParteDoMes(mes, 965, m_ferias);
  AdicionaParteDoMes(mes, 966, m_terco);
  AdicionaParteDoMes(mes, 967, m_desconto);
  AdicionaParteDoMes(mes, 977, m_abono);
  AdicionaParteDoMes(mes, 978, m_tercoDoAbono);
  if (!mes.CalculosAutomaticos(QStringLiteral("SODOSUBTIPO"))) {
    Mensagem(mes.RecusaDoCalculo());
    return false;
  }
  AdicionaParteDoMes(mes, 979, m_descontoDoAbono);

  competencia.FimEfetivo = competencia.DataFinal;
  if (!mes.CalculosAutomaticos(QString())) {
    Mensagem(mes.RecusaDoCalculo());
    return false;
  }
  if (!mes.GravaLancamentos()) return false;
  TransportaINSSFerias(mes);
  return true;
}

void TTransporteDeFerias::AdicionaParteDoMes(TClssMovtoFuncionarioCtrl& mes, int codigo, TValorTransportado& valor) {
  auto lancamento = LancamentoDoEvento(mes, codigo, QStringLiteral("F"));
  if (!lancamento) return;
  TClssCompetencia& competencia = mes.Competencia();
  const TClssFeriasItem& ferias = m_ctrl.Competencia().DadosDoMes.Ferias;
  lancamento->DATA = competencia.FimEfetivo;
  const QDate de = std::max(competencia.DataInicial, ferias.AFASTAMENTO_INI);
  const QDate ate = std::min(competencia.DataFinal, ferias.AFASTAMENTO_FIM);
  const int dias = ate.day() - de.day() + 1;
  lancamento->QUANTIDADE = TNumeroDecimal::DeInteiro(dias);
  competencia.DadosDoMes.DiasFerias = dias;
  lancamento->VALOR = ParteDoMes(valor.Total, dias, ferias.DiasGozo, valor.JaTransportado);
  if (lancamento->VALOR.ArredondadoMetadeLongeDoZero(2).EhZero()) return;
  competencia.MovtoN.AdicionaLancamento(std::move(lancamento));
}

void TTransporteDeFerias::TransportaINSSFerias(TClssMovtoFuncionarioCtrl& mes) {
  TClssTipoMovto& ferias = m_ctrl.Competencia().MovtoF;
  for (const auto& inss : mes.Competencia().MovtoN.Lancamentos) {
    if (inss->Evento.Codigo() != 926) continue;
    auto provisao = LancamentoDoEvento(m_ctrl, 923, QStringLiteral("F"));
    if (!provisao) return;
    // The month's amount under the vacation's own event, dated and explained as it was there.
    provisao->DESCRICAO += QLatin1Char(' ') + mes.Competencia().DataFinal.toString(QStringLiteral("MM/yyyy"));
    provisao->DATA = inss->DATA;
    provisao->QUANTIDADE = inss->QUANTIDADE;
    provisao->TAXA = inss->TAXA;
    provisao->VALOR = inss->VALOR;
    provisao->BASECALC = inss->BASECALC;
    provisao->FAIXA = inss->FAIXA;
    provisao->COMOCALCULOU = inss->COMOCALCULOU;
    ferias.AdicionaLancamento(std::move(provisao));
  }
}

bool TTransporteDeFerias::AdicionaAoPagamento() {
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  const TClssFeriasItem& ferias = competencia.DadosDoMes.Ferias;
  TClssMovtoFuncionarioCtrl pagamento;
  if (!LeTrabalhador(pagamento)) return false;
  const QDate dataDoPagamento = DataPreenchida(ferias.FERIASDATAPGTO) ? ferias.FERIASDATAPGTO : competencia.DataFinal;
  pagamento.DefineCompetencia(AnoMesDe(dataDoPagamento), kIndicePagamento, 1);
  if (!pagamento.LeMovimentoDoMes() || !pagamento.PreparaCabecalhoDoMes()) return false;
  TClssCompetencia& mes = pagamento.Competencia();
  mes.FimEfetivo = DataNoMes(QStringLiteral("SE_MAIOR_USA_FIM_DO_MES"), dataDoPagamento, mes.DataInicial);
  EliminaEventos(mes.MovtoG, {969, 972, 974, 975, 971}, QStringLiteral("G"));

  const QString periodo = QStringLiteral(" Aquis.") + DataDDMMAAAA(ferias.AQUISITIVO_INI) + QStringLiteral(" a ") +
                          DataDDMMAAAA(ferias.AQUISITIVO_FIM) + QStringLiteral(" Gozadas ") +
                          DataDDMMAAAA(ferias.AFASTAMENTO_INI);
  // The amounts as the vacation gave them before the transfer; 971 the social
  // security the months worked out.
  const std::pair<int, Moeda> pagamentos[] = {{969, m_ferias.Total}, {972, m_terco.Total},
                                               {974, m_abono.Total}, {975, m_tercoDoAbono.Total},
                                               {971, SomaDoEvento(923)}};
  for (const auto& [codigo, valor] : pagamentos) {
    auto lancamento = LancamentoDoEvento(pagamento, codigo, QStringLiteral("G"));
    if (!lancamento) continue;
    if (codigo != 971) lancamento->DESCRICAO += periodo;
    lancamento->VALOR = valor;
    lancamento->DATA = DataDoPagamento();
    lancamento->QUANTIDADE = TNumeroDecimal::DeInteiro(ferias.DiasGozo);
    if (lancamento->VALOR.ArredondadoMetadeLongeDoZero(2).EhZero()) continue;
    mes.MovtoG.AdicionaLancamento(std::move(lancamento));
    if (codigo == 971 && !pagamento.CalculosAutomaticos(QString())) return false;
  }
  return pagamento.GravaLancamentos();
}

TResultadoDoTransporte TransportaFeriasAoRecibo(TClssMovtoFuncionarioCtrl& ctrl) {
  return TTransporteDeFerias(ctrl).TransportaFeriasAoRecibo();
}
