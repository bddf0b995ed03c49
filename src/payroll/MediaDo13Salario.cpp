#include "payroll/MediaDo13Salario.h"

#include <algorithm>

#include "foundation/Datas.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/ConsultasDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadFuncionarios.h"

TParcelaDo13 ParcelaDaCompetencia(const QDate& competencia) {
  return competencia.month() == 12 ? TParcelaDo13::Final : TParcelaDo13::Adiantamento;
}

TPeriodoDaMedia PeriodoDaMediaDo13(TParcelaDo13 parcela, const QDate& competencia, const QDate& admissao) {
  const QDate primeiro = PrimeiroDiaDoMes(competencia);
  TPeriodoDaMedia p;
  p.Fim = primeiro.addDays(-1);
  if (parcela == TParcelaDo13::Adiantamento) {
    p.Inicio = PrimeiroDiaDoMes(p.Fim);
    p.Meses = 1;
    return p;
  }
  p.Inicio = QDate(primeiro.year(), 1, 1);
  // The admission's month counts when it makes an avo; its pay stays out
  // with it otherwise, as the months before the admission do.
  if (DataPreenchida(admissao) && admissao > p.Inicio) {
    const int diasNoMes = admissao.daysInMonth() - admissao.day() + 1;
    p.Inicio = PrimeiroDiaDoMes(admissao).addMonths(diasNoMes >= 15 ? 0 : 1);
  }
  // A competence of January has no month of its year before it.
  const int meses = (p.Fim.year() - p.Inicio.year()) * 12 + p.Fim.month() - p.Inicio.month() + 1;
  p.Meses = std::max(meses, 0);
  return p;
}

TPedidoDaMedia PedidoDaMediaDo13(TClssMovtoFuncionarioCtrl& ctrl, TParcelaDo13 parcela) {
  const TClssCompetencia& competencia = ctrl.Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TPeriodoDaMedia periodo = PeriodoDaMediaDo13(parcela, competencia.DataInicial, ctrl.Modelo->Funcionario.Admissao);
  TPedidoDaMedia pedido;
  pedido.IdFuncionario = ctrl.IdFuncionario();
  pedido.TipoMovto = TTipoMovimento::DecimoTerceiro;
  pedido.Inicio = periodo.Inicio;
  pedido.Fim = periodo.Fim;
  pedido.Meses = periodo.Meses;
  pedido.Horas = dados.CARGAHORA;
  pedido.Dias = dados.CARGADIA;
  pedido.SalarioBase = dados.SALARIO;
  // The advance halves the salary received in the month before; a worker
  // without that month (admitted since) has the month's own.
  if (parcela == TParcelaDo13::Adiantamento && ctrl.Movimento != nullptr) {
    const std::optional<Moeda> recebido = TConsultasDaFolha(ctrl.Movimento->Conexao())
                                              .SalarioDoMes(pedido.IdFuncionario, periodo.Fim.toString(QStringLiteral("yyyyMM")));
    if (recebido && !recebido->EhZero()) pedido.SalarioBase = *recebido;
  }
  pedido.ValorDaQuantidade = ValorPeloMes(ctrl);
  pedido.MesesDaLei = true;
  return pedido;
}

TMediaCalculada MediaDo13Salario(TClssMovtoFuncionarioCtrl& ctrl, TParcelaDo13 parcela) {
  return CalculaMediaSalarial(TConsultasDaFolha(MovimentoDe(ctrl).Conexao()), PedidoDaMediaDo13(ctrl, parcela));
}
