#pragma once

// What the S-1210 creation gathers from the payroll before any event is made:
// its options (the period) and, per beneficiary, the worker, the payments and
// the health plans. They are filled by the report data module, which reads
// the payments; so they live in its layer, below the eSocial generation that
// owns them (TClssESocialDAOCriarS1210).
#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "esocial/events/EvtPgtos.h"
#include "foundation/Moeda.h"

// A MOVTO4 row as the gathering reads it.
struct TLinhaDePagamentoS1210 {
  qint32 Id = 0;
  qint32 IdFuncionario = 0;  // 0 when the row has none
  QDate DtPgto;
  QString TpPgto;
  QString PerRef;
  QString IdeDmDev;
  Moeda VrLiq;
};

// One payment: consecutive MOVTO4 rows of one worker, date and statement,
// their amounts summed.
class TeSocialS1210InfoPgtoItem {
 public:
  QDate DtPgto;
  QString TpPgto;  // the code of tpPgto
  QString PerRef;
  QString IdeDmDev;
  Moeda VrLiq;
  // The MOVTO4 rows the payment was made of: marked "2" with its event row.
  QList<qint32> Movimentos;
};

// One beneficiary: the worker, the payments of the period and the health
// plans of the competence (in infoIRComplem's plan list only).
class TeSocialS1210BenefPgto {
 public:
  // The worker's CPF as his register holds it, blanks on the right taken
  // off (empty without the worker): all the event takes of him.
  QString CpfTrab;
  std::vector<std::unique_ptr<TeSocialS1210InfoPgtoItem>> Pagamentos;
  esS1210::TinfoIRComplem infoIRComplem;
};

class TClssOpcoesCriarS1210ESocial {
 public:
  TClssOpcoesCriarS1210ESocial() { Limpa(); }
  QString Competencia;  // "YYYYMM"
  QDate DataInicial;
  QDate DataFinal;
  // Only this worker's payments when above 0 (the shell's --codigo); set by
  // the caller, kept by Limpa.
  qint32 IdFuncionario = 0;
  std::vector<std::unique_ptr<TeSocialS1210BenefPgto>> Beneficiarios;
  // The working date's month, no beneficiary.
  void Limpa();
};
