#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TClssLancamento;
class TClssMovtoFuncionarioCtrl;

// The entries the vacation and termination calculations generate: each is
// made from its event with a quantity of their own, priced by the event's
// formulas, and its memo goes to the caller's list of lines.

// A new entry of the event `codigo`, of the part `subTipo`, dated `data`, with
// the event's definition; none when the event is not registered (the entry
// is then silently left out).
std::unique_ptr<TClssLancamento> PreparaLancamento(TClssMovtoFuncionarioCtrl& ctrl, int codigo,
                                                   const QString& subTipo, const QDate& data);

// Calculated and added to the current type with the termination's
// explanation lines before its memo; the lines are emptied.
void CalculaEAdicionaComExplicacao(TClssMovtoFuncionarioCtrl& ctrl, TClssLancamento& lancamento);

// The entry's memo, then a line holding a single blank.
void RegistraCalculo(const TClssLancamento& lancamento, QStringList& linhas);
// Only when its formulas gave a base (BASECALC to the cent is not 0).
void RegistraSeTemBase(const TClssLancamento& lancamento, QStringList& linhas);
