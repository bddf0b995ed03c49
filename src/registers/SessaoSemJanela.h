#pragma once

#include <QString>

// The program's start-up as far as the registers of the main database, for
// the tools and the bench that work on a base folder without windows, and its
// end, whatever happens between. It lives here because the company record it
// leaves empty at the end belongs to the registers.
class TSessaoSemJanela {
 public:
  // `servidor`, when given, is the programs' "/SERVIDOR=host/porta".
  explicit TSessaoSemJanela(const QString& pastaBase, const QString& servidor = QString());
  ~TSessaoSemJanela();
  TSessaoSemJanela(const TSessaoSemJanela&) = delete;
  TSessaoSemJanela& operator=(const TSessaoSemJanela&) = delete;
};
