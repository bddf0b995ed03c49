#pragma once

// The sending program's windows of the employer and table events: each one
// its table's columns and code lists on the event windows' frame.

#include "esocial-sender/forms/FormEventoDoEnvio.h"

class QTabWidget;

// "S1000 Empregador": "Lista" (the table view) and "Ficha" (the card of the
// current row in a second panel), opening on "Ficha".
class TeSocialS1000 : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS1000(QWidget* parent = nullptr);
  ~TeSocialS1000() override;

  QTabWidget* PageControl1;
  TmMaisNovoMeuBrowse* mMeuBrowse2;

 protected:
  void AposAbrir() override;
  void FormClose() override;
};

class TeSocialS1005 : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS1005(QWidget* parent = nullptr);
};

// "S1010 Rubricas", with "Muda Status" for every rubric at once.
class TeSocialS1010 : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS1010(QWidget* parent = nullptr);

  // "Muda Status": one status typed for every row, each with the moment of
  // its change, all rows in one transaction; the current row stays current.
  void MudaStatus();

  QPushButton* BotaoMudaStatus;
};

class TeSocialS1020 : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS1020(QWidget* parent = nullptr);
};

class TeSocialS1030 : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS1030(QWidget* parent = nullptr);
};

class TeSocialS1050 : public TFormEventoDoEnvio {
  Q_OBJECT

 public:
  explicit TeSocialS1050(QWidget* parent = nullptr);
};
