#pragma once

// The payments of a month's payroll: for each worker with a header in the
// month (and, first, in the next month for the vacations paid ahead), one
// MOVTO4 row per movement type that has something to pay, with its date,
// payment type, reference period, the letter of the movement and the net
// value, read from the month as the entry screen loads it. The eSocial
// payment event S-1210 is made from these rows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "foundation/Moeda.h"
#include "payroll/RescisoesDoMes.h"
#include "registers/TipoMovimento.h"

class TDMMovimento;

// What one payment pays.
struct TGerarPgtosFolhaIdentifDoPgto {
  QString PeriodoReferencia;           // "AAAA-MM", or "AAAA" for December's 13th salary
  QString IdentificadorDemonstrativo;  // the movement's letter ("G" for the vacation)
  Moeda ValorLiquido;
};

// One payment: exactly one identification.
struct TGerarPgtosFolhaInfoPgtoItem {
  QDate DataPagamento;
  QString TipoPagamento;  // "1", "2" (termination) or "4" (type A)
  std::vector<TGerarPgtosFolhaIdentifDoPgto> Identificacoes;
};

// One worker of one pass, with the payments of his movement types.
struct TGerarPgtosFolhaBenefPgto {
  qint32 IdFuncionario = -1;
  QString Codigo;  // trimmed
  std::vector<TGerarPgtosFolhaInfoPgtoItem> Pagamentos;
};

struct TClssOpcoesGerarPgtosFolha {
  std::vector<TGerarPgtosFolhaBenefPgto> Beneficiarios;
};

// The payment date of a type by the company's rule (MESPGTODAFOLHA "1" or "2":
// the month's last day; any other: DIAPGTODAFOLHA days after it, at least 1),
// the vacation's payment date (or the enjoyment's start less two days), and
// the 13th salary's (the month's last day; 20 December in December).
struct TDatasDoPagamento {
  QString MesPgtoDaFolha;
  int DiaPgtoDaFolha = 30;
  QDate Inicio, Fim;             // the competence's first and last day
  QDate FeriasDataPgto;          // the month's vacation
  QDate FeriasInicio;
  QDate Desligamento;            // none when its year is 1900 or before
  QDate Data(TTipoMovimento tipo) const;
  QString Periodo(TTipoMovimento tipo) const;
};

class TClssGerarPgtosFolha {
 public:
  static const QString kApenasFerias;  // "APENAS FERIAS"
  static const QString kNormal;        // "NORMAL"

  TClssOpcoesGerarPgtosFolha Opcoes;
  QStringList Historico;
  // The workers whose calculated termination lies in the month: paid by the
  // termination alone (one month per worker).
  std::vector<TRescisaoDoMes> Rescisoes;
  // What was said of each normal month left out for a termination.
  QStringList MesesDeixadosDeFora;
  // The types whose run of the month was started over the whole list and did
  // not end (the advance's M, the 13th salary's D): their rows wait for it.
  std::vector<TTipoMovimento> TiposDeixadosDeFora;

  void Limpa();
  // One worker (by code) in one competence "AAAAMM": his month read, his
  // checks, and his beneficiary added when he takes part. "APENAS FERIAS"
  // tries the type F alone; anything else N, F, P, A, T, M, R and D, the
  // normal month left out when his calculated termination lies in the month.
  // Always true.
  bool GeraPagamentos(TDMMovimento& modulo, const QString& codigo, const QString& competencia, const QString& modo);
};

// A row the run wrote, or found sent and left as it was.
struct TPagamentoDaFolha {
  enum class TSituacao { Novo, Atualizado, Mantido };
  QString Codigo;
  QString CPF;
  QString IdeDmDev;
  QString TpPgto;
  QDate DtPgto;
  QString PerRef;
  Moeda VrLiq;
  QString Status;  // ESOCIALSTATUS
  TSituacao Situacao = TSituacao::Novo;
};

// A month's payments generated and written: the guard of the month taken, a
// closed month refused before the first worker, both passes read, then every
// row written in one transaction (a refusal writes none). A stored row of the
// same worker, reference period and identifier is updated in place (the
// lowest IDMOVTO4) unless it already went to the eSocial (status above "2"),
// which keeps it. A worker without CPF gets no rows.
class TGeracaoDosPagamentos {
 public:
  // False when refused (the message given to AoAvisar). `Conclusao` holds
  // the closing message when true (AoAvisar had it too).
  bool Gera(TDMMovimento& movimento, const QString& competencia);

  // What the run says as it goes (a refusal, its start, the months left out,
  // each payment removed, the log that could not be written, the closing):
  // the screen shows it, the tool prints it.
  std::function<void(const QString&)> AoAvisar;

  std::vector<TPagamentoDaFolha> Pagamentos;
  QStringList Historico;
  QString Conclusao;
  // The first day of the month the normal payments fall in when the company
  // pays them in the next month (the form moves there); invalid otherwise.
  QDate MesSeguinte;
};

// "Preenche a Mesma Data de Pgto": every row of the payments browse whose
// identifier is "N" gets `data` as its payment date, all in one transaction;
// false when a row was refused (a closed month, the user's level: told), and
// then no row changed.
bool PreencheAMesmaDataDePagamento(TDMMovimento& movimento, const QDate& data);
