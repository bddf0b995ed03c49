#pragma once

// The S-1210 creation from the payroll's payments, as the month closing and
// the payments screens start it through GeraS1210: a controller with an
// eSocial component of its own (its event lists apart from the eSocial
// form's) and the model that runs the creation on it.
#include <QDate>
#include <cstddef>
#include <memory>

#include "esocial-company/ESocialDAOCriarS1210.h"
#include "esocial-company/uClassesDAOeSocial_S1210.h"

class TComponenteeSocial;

class TClssESocialS1210Model {
 public:
  TClssESocialS1210Model() { Limpa(); }
  TClssESocialDAOS1210_1 S1210;  // the header record every event is written through
  TClssESocialDAOCriarS1210 Criador;

  void Limpa();
  // One S-1210 per beneficiary with payments waiting in the period, each
  // stored with its rows; "Processamento concluído!" or "Não há registros
  // para executar!". A failure is shown and ends the creation: what was
  // stored before it stays, nothing of the event it met. False after a
  // failure or an event not stored.
  bool CriaS1210(TComponenteeSocial& componente, const QDate& primeiroDia, const QDate& ultimoDia);
  // Beneficiaries read whole and held at once by CriaS1210.
  static constexpr std::size_t kBeneficiariosPorJanela = 256;
  // A run without screens (the shell's): each worker and each waiting header
  // read by his key, and the headers written let go window by window, so the
  // run holds one window of them whatever the workforce. Off, the registers
  // the screens keep open whole for the user stay as they stand.
  bool LeituraPorBusca = false;
};

class TClssESocialS1210Ctrl {
 public:
  TClssESocialS1210Ctrl();
  ~TClssESocialS1210Ctrl();
  TClssESocialS1210Ctrl(const TClssESocialS1210Ctrl&) = delete;
  TClssESocialS1210Ctrl& operator=(const TClssESocialS1210Ctrl&) = delete;

  void Limpa();
  bool CriaS1210(const QDate& primeiroDia, const QDate& ultimoDia);
  TClssESocialS1210Model& Model() { return *m_model; }
  TComponenteeSocial& Componente() { return *m_componente; }

 private:
  // Declared first: freed after the model.
  std::unique_ptr<TComponenteeSocial> m_componente;
  std::unique_ptr<TClssESocialS1210Model> m_model;
};

// GeraS1210 of the payroll screens runs this creation from now on.
void RegistraGeraS1210();
