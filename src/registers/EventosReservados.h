#pragma once

#include <QStringList>
#include <QVariant>
#include <memory>

class TTabela;

// Event codes above 799 belong to the events the program creates and uses
// itself (advances, vacation provisions, informative events): only a
// privileged user may create or change them, and even he is warned.
constexpr int kMaiorCodigoDeEventoLivre = 799;

// The check of a code typed in the event register, on the row where
// TabelaCadEventos stands: a privileged user is told a reserved code is
// reserved and may keep it; anybody else has it refused. A code of 0 or less,
// no number or one another event holds is refused for everybody, with the
// data module's text. Refusals throw EErroDeBanco.
void ValidaCodigoDoEventoNoCadastro(const QVariant& valor, bool privilegiado);

// Before any value of the event whose code is `codigoAtual` changes: a
// reserved event is announced to a privileged user and refused (EErroDeBanco)
// for anybody else.
void VerificaAlteracaoDeEventoReservado(const QVariant& codigoAtual, bool privilegiado);

// Both checks on the event register while its window is open: CODIGO gets
// the code check, the other columns the change check. They act only while
// the protection is on, so work the window runs for every event at once
// ("Muda Status") and other windows over the same register pass.
class TProtecaoDeEventosReservados {
 public:
  TProtecaoDeEventosReservados(TTabela& eventos, const QStringList& colunas, bool privilegiado);
  ~TProtecaoDeEventosReservados();
  TProtecaoDeEventosReservados(const TProtecaoDeEventosReservados&) = delete;
  TProtecaoDeEventosReservados& operator=(const TProtecaoDeEventosReservados&) = delete;

  bool Ligada() const { return *m_ligada; }
  void Liga(bool ligada) { *m_ligada = ligada; }

 private:
  std::shared_ptr<bool> m_ligada;
};
