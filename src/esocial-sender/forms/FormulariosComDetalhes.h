#pragma once

// The sending program's windows of pay (S-1200), payments (S-1210) and
// terminations (S-2299): each its header's chooser and its levels' columns on
// the frame of the events with detail levels.

#include "esocial-sender/forms/FormEventoComDetalhes.h"

// The movement types a statement's identifier starts with ("N" normal payroll,
// "F" vacations...), as the pay and payment windows list them.
QList<QPair<QString, QString>> ListaDeDemonstrativos();

// "S1200 Remuneração": statements, their allocations, the registrations of an
// allocation and the registration's items, with the items' net amount.
class TeSocialS1200 : public TFormEventoComDetalhes {
  Q_OBJECT

 public:
  explicit TeSocialS1200(QWidget* parent = nullptr);
};

// "S1210 Pagamentos": the payments and the beneficiary's health plans.
class TeSocialS1210 : public TFormEventoComDetalhes {
  Q_OBJECT

 public:
  explicit TeSocialS1210(QWidget* parent = nullptr);
};

// "S2299 Rescisão": the termination's statements, allocations and items,
// with the items' net amount.
class TeSocialS2299 : public TFormEventoComDetalhes {
  Q_OBJECT

 public:
  explicit TeSocialS2299(QWidget* parent = nullptr);
};
