#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

class TConexao;
class TClssMovtoFuncionarioCtrl;

// A worker whose termination lies in a month and is calculated there (his
// dismissal date in the month, entries of type R in its competence) has that
// month once, in his termination: no generation gives him a normal month,
// and where an older base holds both, what is made from the month (payments,
// GPS, SEFIP, income statement, S-1200, S-1210) takes the termination and
// says which normal month it left out.
struct TRescisaoDoMes {
  qint32 IdFuncionario = -1;
  QString Codigo;  // trimmed
  QDate Desligamento;
  bool ComMesNormal = false;  // the competence holds normal entries (type N) of his too
};

// The workers of `competencia` ("AAAAMM") whose calculated termination lies in it, by code.
std::vector<TRescisaoDoMes> RescisoesCalculadasDoMes(TConexao& conexaoDaEmpresa, const QString& competencia);

// The same of the month a controller read whole: his termination, when it lies in that month and is calculated.
std::optional<TRescisaoDoMes> RescisaoCalculadaNoMes(TClssMovtoFuncionarioCtrl& ctrl);

// Why the generation leaves such a worker out: "desligado em 31/07/2025 (rescisão calculada)".
QString MotivoDaRescisaoCalculada(const QDate& desligamento);

// What a reader says of a normal month it left out: "Funcionario 2-7: folha
// normal de 07/2025 deixada de fora: desligado em 31/07/2025 (rescisão
// calculada)".
QString MesNormalDeixadoDeFora(const TRescisaoDoMes& rescisao, const QString& competencia);

// The lines of MesNormalDeixadoDeFora for each worker of the competence that
// has both months; none for a month without them.
QStringList MesesNormaisDeixadosDeFora(TConexao& conexaoDaEmpresa, const QString& competencia);

// The condition, for the readers that work in SQL, that the worker of the
// column `idFuncionario` has his calculated termination in the competence
// ("AAAAMM") the expression `competencia` gives. Both are fixed texts of the
// caller's query (aliases and columns), never input. The condition's
// parameters go to the end of `parametros`, where it is pasted.
QString ComRescisaoCalculadaNoMes(const QString& idFuncionario, const QString& competencia, QVariantList& parametros);
// A condition over a MOVTO1 row of the alias `movto1` (a fixed name of the
// caller's query, never input): false for the normal entries of such a
// worker, true for every other row. The readers that sum the month in SQL add
// it to their WHERE.
QString ForaDoMesNormalDoDesligado(const QString& movto1, QVariantList& parametros);
// The same over a payment row of MOVTO4 (alias `movto4`): false for the
// normal payment (identifier "N") of the month of such a worker's termination.
QString ForaDoPagamentoNormalDoDesligado(const QString& movto4, QVariantList& parametros);
