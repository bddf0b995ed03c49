#pragma once

// What the payroll's batch windows (the generation, the first-instalment
// discount, the repetition of tables and of the payroll) share: the header
// bar, a title and its text, a column of fields, "&Ok" and "&Cancela", and
// the opening of the registers and the month they work on.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/forms/CabecalhoDaJanela.h"

class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TFormBasico;
class TListaDeFuncionarios;

struct TJanelaDeLote {
  TCabecalhoDaJanela Cabecalho;
  QLabel* Titulo = nullptr;
  QLabel* Texto = nullptr;
  QFormLayout* Campos = nullptr;
  QVBoxLayout* Corpo = nullptr;  // below the fields, above the buttons
  QPushButton* mBotaoOk = nullptr;
  QPushButton* mBotaoCancela = nullptr;
};

// `barra`: the header bar's caption; `aoFechar`: its "| &Fechar".
TJanelaDeLote MontaJanelaDeLote(TFormBasico* janela, const QString& barra, const QString& titulo, const QString& texto,
                                std::function<void()> aoFechar);
// The history box: "Histórico do Processamento" until a run fills it.
QPlainTextEdit* CriaHistorico(QWidget* dono);
// A line added to the history box and shown at once, in red when it tells a
// failure (a worker's "erro: " or "não gerado: ").
void AcrescentaAoHistorico(QPlainTextEdit& historico, const QString& linha);
// The box holding exactly these lines, the failures in red.
void MostraHistorico(QPlainTextEdit& historico, const QStringList& linhas);

// "Funcionário Inicial:" and "Funcionário Final:" over the movement browse of
// employees, as two rows of `campos`.
struct TFaixaDeFuncionarios {
  TListaDeFuncionarios* Inicial = nullptr;
  TListaDeFuncionarios* Final = nullptr;
  // The browse's first and last codes now.
  void Carrega() const;
  // An empty final code, or one that sorts before the initial code, becomes
  // the initial code.
  QString FinalEscolhido() const;
};
TFaixaDeFuncionarios CriaFaixaDeFuncionarios(QWidget* dono, QFormLayout* campos);

// The main registers, the movement tables, the movement browses of the month
// of `dia` and the company's registers, with the hourglass meanwhile; false
// after "Nao Consegui Abrir os Arquivos" when any of them fails.
bool AbreTabelasDoLote(const QDate& dia);
// A month window's opening: the same tables for the working month and the
// company list on the open company; when they fail, `janela` closes itself
// after the message and the result is false.
bool AbreTabelasDaJanelaDoMes(QWidget& janela);
// Only the main registers, the same way.
bool AbreTabelasPrincipais();
// The employees of the month of `dia` in the movement browse.
void AbreFuncionariosDoMes(const QDate& dia);
