#pragma once

#include <QDate>

// The vacation of a worker's month (the vacation row of MOVTO3). Empty dates
// are the zero date.
class TClssFeriasItem {
 public:
  TClssFeriasItem() { Limpa(); }
  void Limpa();

  // The end of the enjoyment.
  QDate LeAfastamentoFim() const { return AFASTAMENTO_FIM; }
  void DefineAfastamentoFim(const QDate& data) { AFASTAMENTO_FIM = data; }

  QDate AQUISITIVO_INI;
  QDate AQUISITIVO_FIM;
  int FALTAS = 0;
  int DIASABONOPECUN = 0;  // days sold for cash
  int DIASDIREITO = 0;
  int DiasGozo = 0;        // enjoyment end - start + 1, as read
  QDate AFASTAMENTO_INI;   // enjoyment start
  QDate AFASTAMENTO_FIM;   // enjoyment end
  QDate RETORNO;
  QDate FERIASDATAPGTO;
  QDate DataReferencia;    // due vacation periods are counted up to it
};
