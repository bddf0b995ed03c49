// zevfolha competencia AAAAMM [ÍNDICE]: the period a payroll month gets, as
// the controller defines it (no holidays, no database).
#include "zevfolha/Competencia.h"

#include <cstdio>

#include "foundation/DataZero.h"
#include "foundation/MesDoTexto.h"
#include "foundation/Datas.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Globais.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/uDMMovimento.h"

namespace {

int Erro(const QString& texto) {
  std::fprintf(stderr, "zevfolha: %s\n", texto.toUtf8().constData());
  return 1;
}

}  // namespace

int ComandoCompetencia(const QString& anoMes, const QString& indice) {
  bool numero = true;
  const int indiceTipo = indice.isEmpty() ? 0 : indice.toInt(&numero);
  if (!numero) return Erro(QStringLiteral("índice de tipo de movimento inválido: ") + indice);
  // The zero date's month and those before it are no payroll month.
  if (const QDate mes = MesDoTexto(anoMes); mes.isValid() && !DataAceitaComoEntrada(mes))
    return Erro(QStringLiteral("\"%1\" é anterior a 01/1900").arg(anoMes));
  try {
    TClssMovtoFuncionarioCtrl ctrl;
    if (ExisteDMMovimento()) LigaAoMovimento(ctrl, DMMovimento());
    ctrl.DefineCompetencia(anoMes, indiceTipo, 0);
    const TClssCompetencia& competencia = ctrl.Competencia();
    const QStringList campos{competencia.TextoAnoMes,
                             DataDDMMAAAA(competencia.DataInicial),
                             DataDDMMAAAA(competencia.DataFinal),
                             QString::number(competencia.Domingos),
                             TextoDoTipo(ctrl.Competencia().TipoAtual()),
                             ctrl.TipoMovtoAtual()->SubTipo,
                             SalarioMinimoAtual.Texto(2, QLatin1Char('.'))};
    std::printf("%s\n", campos.join(QLatin1Char(';')).toUtf8().constData());
    return 0;
  } catch (const EErroDeConversao& erro) {
    return Erro(erro.Texto());
  } catch (const std::exception& erro) {
    return Erro(QString::fromUtf8(erro.what()));
  }
}
