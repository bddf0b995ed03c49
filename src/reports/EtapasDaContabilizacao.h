#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "foundation/Moeda.h"

class TDMContabilizacao;

// A row of step 1: the period's entries of one movement type, event, kind
// and description, summed (discounts negative).
struct TTotalDaFolha {
  QString TipoMovto;
  std::optional<int> Evento;  // none for an entry whose event left the catalogue
  QString Tipo;               // "S" salary, "P" provent, "D" discount
  QString Descricao;
  Moeda Valor;
  Moeda BaseCalc;
};

// The accounting export of a period, step by step, as its form and
// `zevfolha contabiliza` run it: the payroll's totals by movement type and
// event (step 1), each accounting group's formula turned into an amount with
// its accounts (step 2), the journal's debit and credit pairs (step 3) and
// the file the accounting product imports. Messages and the question go
// through the dialogs; nothing here opens a window.
//
// A step works only on what the step before it made for the same period: a
// new period or a new step 1 empties the later steps, and a step asked for
// before its turn does nothing. Step 1's rows are queried into the report
// module's first pipeline, as printouts read them, and kept here as values:
// a printout that empties the pipelines meanwhile changes nothing.
class TEtapasDaContabilizacao {
 public:
  // The steps done, in order.
  enum class TEtapa { Nenhuma, Totais, Resumo, Lancamentos };
  enum class TResultadoDoResumo { Feito, EventosNovos, Falhou };
  enum class TResultadoDoArquivo { Gravado, NaoConfirmado, Vazio, Falhou };

  // Where the accounting product is installed unless the user says otherwise.
  static const QString kPastaPadrao;  // "/Tarvel/KOR/"
  // The movement types step 2 goes through, in its order: the letters, then
  // "1" (FGTS) and "2" (social security).
  static const std::array<QString, 7> kTiposDoResumo;

  TEtapasDaContabilizacao();

  // The opening of the export: the company must be integrated with the
  // accounting product and have a code of three characters, and the
  // registers must open. False, after saying why, when the export cannot go
  // on. The period becomes the working month.
  bool Abre();

  // The period; a different one empties every step.
  void DefinePeriodo(const QDate& dataInicial, const QDate& dataFinal);
  QDate DataInicial() const { return m_dataInicial; }
  QDate DataFinal() const { return m_dataFinal; }
  // The year of the last day and the month of the first ("YYYYMM").
  QString Competencia() const;
  // Step 1 offers its events to the groups (IncluiEventoNoGrupo).
  bool ImportaCodigoEventos = true;

  // The folder trimmed and ending with "/".
  static QString PastaComBarra(const QString& pasta);

  // "&Ok": the accounting database under the folder connected and its tables
  // opened, then step 1. False after saying why.
  bool Conecta(const QString& pastaKOR);
  // Step 1: the period's totals, the FGTS and the guides of the competence.
  bool FazCalculos();
  // Step 2: the summary of the groups. New groups made by step 1 stop it:
  // they must be configured first, and the export starts again.
  TResultadoDoResumo CriaLancamentosAContabilizar();
  // Step 3: a debit and a credit line per summary row.
  bool GeraLancamentosDoDiario();
  // The file, once `confirma` answers "Confirma a Contabilização ?" with
  // true; an empty journal only says "Não há registros para executar!".
  TResultadoDoArquivo GeraArquivo(const std::function<bool(const QString& pergunta)>& confirma);
  QString ArquivoGerado() const { return m_arquivo; }

  TEtapa Etapa() const { return m_etapa; }
  bool EventosNovos() const { return m_eventosNovos; }

  const std::vector<TTotalDaFolha>& Totais() const { return m_linhas; }
  // The five FGTS sums of the competence: normal, vacation, 13th salary
  // (with the 13th of an indemnified notice), termination, indemnified.
  const std::array<Moeda, 5>& FGTS() const { return m_fgts; }
  // What "_GUIAINSS_NORMAL" reads: VLRLIQUIDO of the competence's first
  // stored guide, 0 without one.
  Moeda GuiaINSS() const;

  // The parts of the steps, by the names the office's support knows.
  // A group for an event no group names; false, told naming the event,
  // when the register refused it.
  bool IncluiEventoNoGrupo(int codigo, const QString& tipoMovto, const QString& descricao);
  // Every new group of the period's events, all written together or none.
  bool IncluiEventosNosGrupos();
  void FazCalculos2(const QString& tipo);
  // The group's formula as a number; the evaluator's and the conversion's
  // errors reach the caller.
  double ProcessaFormulaLancamento(const QString& formula);
  // The first "{code}" of the text replaced by the sum of that event's
  // step-1 rows of the current type, as a positive number.
  QString ProcessCodEvento(const QString& texto);

  // Totals of a movement type's step-1 rows by kind, each row as a positive number.
  struct TTotais {
    Moeda Salario, Proventos, Descontos;
  };
  TTotais TotaisDoTipo(const QString& tipo) const;

 private:
  void LimpaDepoisDe(TEtapa etapa);

  TDMContabilizacao& m_dm;
  QDate m_dataInicial;
  QDate m_dataFinal;
  TEtapa m_etapa = TEtapa::Nenhuma;
  bool m_eventosNovos = false;
  std::vector<TTotalDaFolha> m_linhas;
  std::array<Moeda, 5> m_fgts{};
  std::vector<Moeda> m_guias;
  std::map<QString, TTotais> m_totais;  // N, F, D, R and P
  TTotais m_atuais;                     // of the type step 2 processes
  QString m_tipoAtual;
  QString m_arquivo;
};
