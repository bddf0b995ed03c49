#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// Small routines the payroll, the report scripts, the legal files, the
// register forms and the company upgrade share. None of them touches a
// database; the lookups are in ConsultasDaEmpresa.h.

// How a year of service is complete.
enum class TRegraDeAnosCompletos {
  // The register's age rule: the year is complete on the day before the
  // anniversary, a start on 29/02 completes on 28/02, and a reference on 31/12
  // of the start's own year counts one year.
  Cadastro,
  // Notice days and vacation acquisition periods: a year is complete once the
  // day after the reference reaches the anniversary, with a 29/02 anniversary
  // falling on 01/03 in common years; no calendar-year shortcut, so
  // 15/06/2020 to 31/12/2020 is no year and 01/01/2020 to 31/12/2020 is one.
  VesperaDoAniversario,
};

// Whole years from `inicio` to `referencia` by the rule; an empty reference
// (null or the zero date) is the working date DataAtual and a reference before
// the start counts as the start.
int AnosCompletos(const QDate& inicio, const QDate& referencia,
                  TRegraDeAnosCompletos regra = TRegraDeAnosCompletos::Cadastro);

// A dependant's age in whole years on `referencia` (null or the zero date:
// the working date DataAtual): the years between, less one while the month
// and day of the reference come before those of the birth. Unlike the
// register's rule, the birthday itself completes the year and a 29/02 birth
// is a year older only on 01/03 of a common year.
int IdadeEmAnos(const QDate& referencia, const QDate& nascimento);

// "1234" -> "  123-4": a "-" before the check digit, left-padded to 7.
QString FormataCodigoComDigito(const QString& codigo);

// Months between two dates. "13SALARIO" and "TESTAQUINZENA" count "avos": the
// whole months between, plus a partial first or last month of 15 days or
// more; an end before the start gives 0. Any other mode is NumeroDeMeses.
// A mode prefixed with "MSG" counts the same and shows how it counted.
int ContaMesesAvos(const QString& modo, const QDate& inicio, const QDate& fim);

// Sundays among the consecutive days from `primeiro`, as many days as the day
// of the month of `ultimo` (a month's first and last days: its Sundays).
int ContaDomingos(const QDate& primeiro, const QDate& ultimo);

// The same day one year later; 29/02 goes to 28/02.
QDate CalcProxAquisitivoFerias(const QDate& data);

// The payment date for "ANTECIPA" or "PRORROGA": the payroll moves no payment
// date today, so the date comes back as given.
QDate AjustaDiaDePagamento(const QString& modo, const QDate& data);

// Descriptions of the eSocial ("ESOCIAL") and RAIS ("RAIS") code tables; a
// code or table not listed gives "".
QString DescrGrauInstrucao(const QString& codigo, const QString& tabela);
QString DescrRacaCor(const QString& codigo, const QString& tabela);
QString DescrEstCivil(const QString& codigo, const QString& tabela);
QString DescrTipoSalario(const QString& codigo, const QString& tabela);

// The value at the position of the first key equal to `chave`, among as many
// keys as there are values; "" when none.
QString TraduzCodigo(const QString& chave, const QStringList& chaves, const QStringList& valores);

// The street type of an old address: the text before its first ".", blank,
// ",", "/" or "-" ("AV. PAULISTA" -> "AV"). A text without any loses its last
// character ("CENTRO" -> "CENTR"), as old addresses were converted.
QString PrimeiraParteDoTexto(const QString& texto);

// Digits of a CNPJ (14) or CPF (any other length) in their mask, trimmed;
// an invalid number is told ("Erro: CNPJ Inválido!", "Erro: CPF Inválido!")
// and still comes back masked.
QString ValidaMascaraCpfCnpj(const QString& texto);

// The worker's history on the employment record report: the report data
// module filters its history datasets by kind of event. It registers how
// when it is created; `conjunto` is 2 for its second history dataset, 1 for
// the first.
using TFiltroDoHistorico = std::function<void(int conjunto, const QString& filtro)>;
void RegistraFiltroDoHistorico(TFiltroDoHistorico filtro);
// Filters by OCORRENCIA = `ocorrencia` and answers it.
int FiltraHistFuncionario(int ocorrencia);
