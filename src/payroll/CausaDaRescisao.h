#pragma once

#include <QString>
#include <QStringList>

// What the termination cause (CODCAUSDESLIGHOMOLOGNET) and the notice type
// (TIPOAVISO) decide about the entries of a termination.

// "SJ1": the worker resigned; the notice he owes is discounted (950).
bool PedidoDeDemissao(const QString& causa);
// "JC2": dismissed for just cause; no proportional 13th salary, no
// proportional vacation and no indemnified notice are due (CLT art. 146
// sole paragraph, Lei 4.090 art. 3).
bool DespedidaPorJustaCausa(const QString& causa);
// The 13th salary and vacation in proportion to the months worked are due.
bool ProporcionaisDevidos(const QString& causa);
// Notice "2" (indemnified) of a worker who neither resigned nor was dismissed
// for just cause: the notice days, and the 13th and vacation avos they
// project, are paid.
bool AvisoIndenizadoDevido(const QString& tipoAviso, const QString& causa);
// The line the termination explains the cause with; "" for most causes.
QString ObservacaoDaCausa(const QString& causa);
