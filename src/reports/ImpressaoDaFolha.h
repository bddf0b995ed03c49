#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class TDMRelatorios;
class TRelatorio;

// The receipts' messages to the workers are a line or two of their footer: a
// longer text is a mistake the screen and zevrel refuse.
inline constexpr int kMaximoDaMensagemDoRecibo = 1000;

// What the payroll printouts form (receipts, payroll sheets, the termination
// form and its letters) hands its printing road: the choices on its screen.
struct TEscolhasDaFolha {
  QString Titulo;     // selects the builder
  QString TipoMovto;  // the movement-type letter; empty: every type
  QDate DataInicial, DataFinal;
  QString FuncionarioInicial, FuncionarioFinal;
  QString Departamento;
  QString EventoSelecionado;
  QStringList Eventos;  // the codes of the events box
  QString Mensagem1, Mensagem2;  // at most kMaximoDaMensagemDoRecibo characters each
  QString Modelo;  // the template chosen, without ".REL"
  int PaginaInicial = 1;  // the number the first page prints
  // The "Filtrar" grid's filter: only the rows of the first pipeline whose
  // column begins with the text (case ignored) print. No column: no filter.
  QString CampoDoFiltro, TextoDoFiltro;
  // Nothing but the template (and the filter) reads the rows: they keep only
  // the columns the template names (TDMRelatorios::LeSoAsColunasDoModelo).
  bool SoColunasDoModelo = false;
};

// The titles whose events box is taken as typed when nothing was added.
bool TituloDeEventosSelecionados(const QString& titulo);

// An employee code as the forms take it when typed: one holding "-" (the
// code with its check digit) trimmed and right-aligned to 7 characters.
QString CodigoDoFuncionarioDigitado(const QString& codigo);

// The header line of a sheet or listing: "<título> - De <início> A <fim>",
// with a department "<título> Depto <código> <nome> - De ...".
QString CabecalhoDoPeriodo(const QString& titulo, const QDate& dataInicial, const QDate& dataFinal,
                           const QString& departamento, const QString& nomeDoDepartamento);

// The printing road of the payroll printouts without a window: the form and
// `zevrel imprime CÓDIGO` take the same steps, in the same order.
class TImpressaoDaFolha {
 public:
  explicit TImpressaoDaFolha(TDMRelatorios& dm) : m_dm(dm) {}

  // The choices as the road reads them: the department cut to its first 10
  // characters and trimmed, an empty last code taking the first, and, for
  // the selected-event printouts, the event typed joining an empty list.
  static void AjustaEscolhas(TEscolhasDaFolha& escolhas);

  // The rows, the filter, the termination rubrics, the empty check, the
  // template, the header line, the print mode and the variables. The report
  // object that holds the template, ready to prepare; nullptr after telling
  // the user that nothing prints (the datasets then reset). A database
  // error reaches the caller as EErroDeBanco.
  TRelatorio* Prepara(const TEscolhasDaFolha& escolhas);
  // After the preview or the designer closed: the datasets reset.
  void Termina();

  // The termination form's rubrics turned into their datasets and totals
  // (at OK, before the empty check). Without it the printed totals are zero.
  std::function<void()> MontaProventosDescontos;

  // Every printout of the form, not only the termination form, needs the
  // termination rubric file in the base folder; false after saying it is
  // missing.
  static bool ConfereArquivoDeRubricas();

  // The header line "mMsgCabecalho" of a printout.
  static QString MensagemDoCabecalho(const TEscolhasDaFolha& escolhas, const QString& nomeDoDepartamento);

 private:
  void ConstroiOsDados(const TEscolhasDaFolha& escolhas);
  bool AplicaFiltro(const TEscolhasDaFolha& escolhas);
  void DefineVariaveis(const TEscolhasDaFolha& escolhas, const QVariant& nomeDoDepartamento, const QString& cabecalho);

  TDMRelatorios& m_dm;
};
