#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The status of a row on its way to eSocial (ESOCIALSTATUS of the registers,
// the staging rows and the message log), with the label every screen shows
// for it. Nothing in the program chooses a status but the steps of the
// eSocial road; the generation takes the rows in "1" or "2".
inline const QString kStatusNaoTransmite = QStringLiteral("0");
inline const QString kStatusEsperandoTransmitir = QStringLiteral("1");
inline const QString kStatusCriadoParaTransmitir = QStringLiteral("2");
inline const QString kStatusXMLGerado = QStringLiteral("3");
inline const QString kStatusEsperandoRecibo = QStringLiteral("4");
inline const QString kStatusTransmissaoOk = QStringLiteral("5");
inline const QString kStatusTransmitidoComErro = QStringLiteral("6");
inline const QString kStatusRetransmitir = QStringLiteral("7");

// The eight codes "0" to "7" with their labels, in code order.
QList<QPair<QString, QString>> StatusESocial();
// The label of a code; empty for anything else.
QString RotuloDoStatusESocial(const QString& codigo);
