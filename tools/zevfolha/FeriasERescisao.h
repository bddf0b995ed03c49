#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class TClssMovtoFuncionarioCtrl;
struct TOpcoesDoCalculo;

// What `zevfolha calcula --tipo R` and `--tipo F` are told beyond the month.
struct TOpcoesDeFeriasERescisao {
  std::optional<QString> TipoAviso;  // --aviso-tipo 1..4
  std::optional<QDate> Aviso;        // --aviso
  std::optional<QString> Causa;      // --causa (CODCAUSDESLIGHOMOLOGNET)
  std::optional<QDate> Aquisitivo;   // --aquisitivo (AQUISITIVOFERIAS)
  std::optional<QDate> GozoInicio;   // --gozo INÍCIO-FIM
  std::optional<QDate> GozoFim;
  int Abono = 0;                     // --abono: days sold
};

// Whether `nome` is one of these roads' options.
bool EhOpcaoDeFeriasERescisao(const QString& nome);
// Reads one option of these roads into `o`; false when `nome` is none of
// them. A bad value throws std::runtime_error with the text for the user.
bool LeOpcaoDeFeriasERescisao(TOpcoesDeFeriasERescisao& o, const QString& nome, const QString& valor);

// The entries a termination generates, as the entry screen makes them when
// the notice data change and "Calcula Rescisão" is pressed; the termination
// data are written back to the worker. The AVISO and AVOS lines go to
// `iniciais`, the calculation lines (LINHA;) to `finais`. False, with the
// reason in `erro`, when the worker has no acquisition start.
bool PreparaRescisao(TClssMovtoFuncionarioCtrl& ctrl, const TOpcoesDoCalculo& opcoes, QStringList& iniciais,
                     QStringList& finais, QString& erro);

// The month's vacation row as the vacation panel fills it, then the entries
// of the vacation; the calculation lines (LINHA;) go to `finais`.
bool PreparaFerias(TClssMovtoFuncionarioCtrl& ctrl, const TOpcoesDoCalculo& opcoes, QStringList& finais,
                   QString& erro);
