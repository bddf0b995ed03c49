#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "foundation/Moeda.h"

class TDMMovimento;

// One payment of the payroll (a row of MOVTO4), the source of the eSocial
// payment event.
class TClssPagamento {
 public:
  TClssPagamento() { Limpa(); }
  // The status "1" and its time now: a cleared payment is one to send.
  void Limpa();

  // A new payment row of `movimento`, whose key the record takes; then its
  // fields, status and time, written at once.
  bool Insere(TDMMovimento& movimento);
  bool Grava(TDMMovimento& movimento);

  qint32 IDMOVTO4 = -1;
  qint32 IDMOVTO2 = -1;
  qint32 IDFUNCIONARIO = -1;
  QString CPFBENEF;
  QDate INFOPGTO_DTPGTO;
  QString INFOPGTO_TPPGTO;
  QString DETPGTOFL_PERREF;
  QString DETPGTOFL_IDEDMDEV;
  Moeda DETPGTOFL_VRLIQ;
  QString ESOCIALSTATUS;
  QDateTime ESOCIALDATASTATUS;
};
