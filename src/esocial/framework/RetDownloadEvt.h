#pragma once

#include <QString>

#include "esocial/framework/GruposDoRetorno.h"
#include "esocial/framework/Leitor.h"
#include "esocial/framework/LeituraPorTabela.h"
#include "esocial/framework/ListaeSocial.h"

// One event sent back by a download.
class TArquivoCollectionItem {
 public:
  TStatus status;
  QString Id;
  QString nrRecibo;
  // The event's document, exactly as the answer carries it.
  QString XML;
  // The receipt's document, kept apart so XML stays the event's.
  QString XMLRecibo;
};

class TArquivoCollection : public TListaeSocial<TArquivoCollectionItem> {};

// The answer to a download request.
class TRetDownloadEvt {
 public:
  TLeitor Leitor;
  TStatus status;
  TArquivoCollection arquivo;

  // False without the root download or when a value does not convert; what
  // was read stays.
  bool LeXML();
  void Lista(TListagem& listagem) const;
};
