#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/Moeda.h"
#include "reports/RegistrosDosArquivosLegais.h"

// What the FGTS relation form hands the SEFIP writer: the collection's
// identification as typed and the amounts of the edits.
struct TDadosDaSefip {
  QString Competencia;  // "YYYYMM" ("YYYY13" for the 13th salary)
  QString Periodo;      // "MM/YYYY"
  QDate DataInicial, DataFinal;
  QString Modalidade;          // the list's text, "" when none
  QString CodRecolhimento;     // "115 FGTS (No prazo / Em atraso)"
  QString IndicadorFGTS;       // "1 No Prazo"
  QString CodPagamentoGPS;     // of the guide read by "&Ok"
  QString IndicadorGPS;
  QDate DataRecolhimentoFGTS, DataRecolhimentoGPS;  // invalid: on time
  Moeda ValorDevidoAPrevidencia, ValorDescontadoSegurados, TotalSalarioFamilia;
  QStringList Departamentos;  // one empty entry: the whole company
  bool Tomador = false;       // departments as service takers
  Moeda ValorDasFaturas;      // taken, never written
  bool Sefip13 = false;
};

// The six record tables of the SEFIP file, in record order.
TTabelaDoRegistro RegistroSefip00();
TTabelaDoRegistro RegistroSefip10();
TTabelaDoRegistro RegistroSefip20();
TTabelaDoRegistro RegistroSefip21();
TTabelaDoRegistro RegistroSefip30();  // with the order "PIS"
TTabelaDoRegistro RegistroSefip32();
TTabelaDoRegistro RegistroSefip90();

// A leave of the register (its MOVTO3 row of type "A") and the movements
// the SEFIP declares for it: the leave dated the day before it takes effect,
// in its own competence, again in the competence of its return and, while
// the FGTS is deposited on it, in every month it lasts; the return dated
// the leave's last day, in that day's competence.
struct TAfastamentoDaSefip {
  QString Codigo;  // SEFIP_CODMOTAFAST
  QDate Inicio, Fim, Retorno;
};
struct TMovimentoDaSefip {
  QString Codigo;
  QDate Data;
};
// The return code ("Z1" to "Z6") of a leave code; empty when the code is no
// temporary leave's.
QString CodigoDoRetornoNaSefip(const QString& afastamento);
// The movements of a leave to declare in the competence from `inicio` to
// `fim`, by date.
QList<TMovimentoDaSefip> MovimentosDoAfastamento(const TAfastamentoDaSefip& afastamento, const QDate& inicio,
                                                 const QDate& fim);

class TConferenciaDeIdentificadores;
class TConjuntoDoRelatorio;
// What the SEFIP and the GRRF both carry of a worker, checked alike and told
// in the same words: PIS, category, CBO, the admission and the FGTS option
// date of the categories that have them, the work card. `f` is a worker row
// of either file (CODIGO, NOME, NISTRAB, CATNOFGTS, CBO, ADMISSAO,
// CELETISTDTOPCFGTS, DOCUMENTOS_CTPS_NRCTPS, DOCUMENTOS_CTPS_SERIECTPS).
void ConfereTrabalhadorDoFGTS(TConferenciaDeIdentificadores& conferencia, const QString& quem,
                              const TConjuntoDoRelatorio& f);

// Where the file goes, under the base folder.
extern const QString kPastaSefipEGRRF;  // "Dados/SEFIPeGRRF"
