#include "payroll/CausaDaRescisao.h"

bool PedidoDeDemissao(const QString& causa) { return causa.trimmed() == QLatin1String("SJ1"); }

bool DespedidaPorJustaCausa(const QString& causa) { return causa.trimmed() == QLatin1String("JC2"); }

bool ProporcionaisDevidos(const QString& causa) { return !DespedidaPorJustaCausa(causa); }

bool AvisoIndenizadoDevido(const QString& tipoAviso, const QString& causa) {
  return tipoAviso.trimmed() == QLatin1String("2") && !PedidoDeDemissao(causa) && !DespedidaPorJustaCausa(causa);
}

QString ObservacaoDaCausa(const QString& causa) {
  if (DespedidaPorJustaCausa(causa))
    return QStringLiteral("Despedida por justa causa: 13º e férias proporcionais não são devidos");
  // Reciprocal fault halves them (CLT art. 484); the halving is the
  // events' own, so the user is told to check it.
  if (causa.trimmed() == QLatin1String("CR0"))
    return QStringLiteral("Culpa recíproca: conferir metade do aviso prévio, do 13º e das férias proporcionais");
  return QString();
}
