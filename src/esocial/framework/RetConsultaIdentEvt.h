#pragma once

#include <QDateTime>
#include <QString>

#include "esocial/framework/GruposDoRetorno.h"
#include "esocial/framework/Leitor.h"
#include "esocial/framework/LeituraPorTabela.h"
#include "esocial/framework/ListaeSocial.h"

class TRetIdentEvtsCollectionItem {
 public:
  // The event's Id and its receipt.
  QString id;
  QString nrRec;
};

// The events found, with how many the query matched in all and the moment of
// the last one returned, from which a query continues.
class TRetIdentEvtsCollection : public TListaeSocial<TRetIdentEvtsCollectionItem> {
 public:
  qint64 qtdeTotEvtsConsulta = 0;
  QDateTime dhUltimoEvtRetornado;
};

// The answer to an identifier query.
class TRetConsultaIdentEvt {
 public:
  TLeitor Leitor;
  TStatus status;
  TRetIdentEvtsCollection RetIdentEvts;

  // False without the root retornoConsultaIdentificadoresEvts or when a value
  // does not convert; what was read stays.
  bool LeXML();
  void Lista(TListagem& listagem) const;
};
