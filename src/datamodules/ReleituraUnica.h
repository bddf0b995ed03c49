#pragma once

class TTabela;

// While one lives, a register that is read again before each locate (the
// main module's registers, which other stations change) is read again once:
// its first locate reads it, the later ones search the same rows. A payroll
// calculation looks up its events and tax bands dozens of times in a few
// milliseconds; it now sees them as one reading gave them, instead of asking
// the database again for each lookup. Rows this program writes meanwhile are
// read back by their save, as always. Scopes nest; the outermost one ends the
// single reading.
class TReleituraUnica {
 public:
  TReleituraUnica();
  ~TReleituraUnica();
  TReleituraUnica(const TReleituraUnica&) = delete;
  TReleituraUnica& operator=(const TReleituraUnica&) = delete;

  // Whether a locate in `tabela` must read it again first: always without a
  // scope, the first time within one.
  static bool DeveReler(const TTabela& tabela);
};
