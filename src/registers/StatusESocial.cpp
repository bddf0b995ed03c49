/*
 * Holds the codes and labels in one list, which the label lookup walks too, so the two cannot
 * disagree.
 */
#include "registers/StatusESocial.h"

QList<QPair<QString, QString>> StatusESocial() {
  return {{kStatusNaoTransmite, QStringLiteral("0.Não Transmite; ")},
          {kStatusEsperandoTransmitir, QStringLiteral("1.Esperando Transmitir;")},
          {kStatusCriadoParaTransmitir, QStringLiteral("2.Criado o registro Para Transmitir;")},
          {kStatusXMLGerado, QStringLiteral("3.Gerado o XML;")},
          {kStatusEsperandoRecibo, QStringLiteral("4.Transmitido esperando recibo;")},
          {kStatusTransmissaoOk, QStringLiteral("5.Transmissao Ok;")},
          {kStatusTransmitidoComErro, QStringLiteral("6.Transmitido com erro;")},
          {kStatusRetransmitir, QStringLiteral("7.Retransmitir;")}};
}

QString RotuloDoStatusESocial(const QString& codigo) {
  // The list is built anew at each call: "5" gives "5.Transmissao Ok;", while "8" runs through all
  // eight pairs to the empty text.
  for (const auto& [c, rotulo] : StatusESocial())
    if (c == codigo) return rotulo;
  return QString();
}
