#pragma once

// The layout's own validation rules that the schema cannot express: an
// element the schema leaves optional that the layout requires (or forbids)
// from data in the same document or in the employer's register. They are
// checked on the document before it is signed, so an event the government
// would refuse never leaves with a signature.
#include <QDate>
#include <QString>
#include <QStringList>

#include <libxml/tree.h>

#include "esocial/framework/TiposEventoeSocial.h"

// What the document itself does not hold and some rules need.
struct TDadosDasRegras {
  // The employer's tax classification (S-1000 classTrib); empty: unknown,
  // and the rules that need it are not checked.
  QString classTrib;
  // The day the limits "data atual acrescida de N dias" count from; invalid:
  // today by the platform's clock.
  QDate hoje;
};

// Employees (1XX), unpaid workers (2XX), public servants (3XX) and the
// cooperative members (731, 734, 738) state
// their exposure to harmful agents in every pay item of the period ("1":
// none); no other category may.
inline bool CategoriaExigeAgenteNocivo(int codCateg) {
  return (codCateg >= 100 && codCateg < 400) || codCateg == 731 || codCateg == 734 || codCateg == 738;
}

// One broken rule: its text and the element it concerns, as a path from the
// root ("/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/...").
struct TViolacaoDoLeiaute {
  QString regra;
  QString caminho;

  QString Texto() const { return regra + QStringLiteral(" (") + caminho + QLatin1Char(')'); }
};

// Every rule the document breaks, in document order; empty when it keeps
// them all or when it cannot be read (the schema check reports that).
QList<TViolacaoDoLeiaute> VerificaRegrasDoLeiaute(const QByteArray& xml, TVersaoeSocial versao,
                                                  const TDadosDasRegras& dados = {});
// The same of a document already read (LeXmlSeguro); empty without a root.
QList<TViolacaoDoLeiaute> VerificaRegrasDoLeiaute(const xmlDoc* documento, TVersaoeSocial versao,
                                                  const TDadosDasRegras& dados = {});

// EeSocialException listing every broken rule, one per line, after
// "Evento <Id> fora das regras do leiaute:"; nothing when all hold.
void ExigeRegrasDoLeiaute(const QByteArray& xml, TVersaoeSocial versao, const QString& id,
                          const TDadosDasRegras& dados = {});
