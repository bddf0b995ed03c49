#pragma once

#include "esocial/framework/GruposDoRetorno.h"
#include "esocial/framework/Leitor.h"
#include "esocial/framework/LeituraPorTabela.h"

// The answer to a batch post: whether the batch was taken and, when it was,
// the protocol by which it is consulted later. The sending service makes a
// fresh one per call, puts the answer into Leitor.Arquivo and calls LeXML.
class TRetEnvioLote {
 public:
  TLeitor Leitor;
  TIdeEmpregador ideEmpregador;
  TIdeTransmissor ideTransmissor;
  TStatus status;
  TDadosRecepcaoLote dadosRecepcaoLote;

  // False without the root retornoEnvioLoteEventos or when a value does not
  // convert; what was read stays.
  bool LeXML();
  // Every field as "caminho=valor", with the batch's situacao.
  void Lista(TListagem& listagem) const;
};
