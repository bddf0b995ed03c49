#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "foundation/Moeda.h"

class TConexao;

// A request the payroll queries refuse before touching the database.
class EConsultaDaFolhaRecusada : public std::runtime_error {
 public:
  explicit EConsultaDaFolhaRecusada(const QString& texto)
      : std::runtime_error(texto.toStdString()), m_texto(texto) {}
  QString Texto() const { return m_texto; }

 private:
  QString m_texto;
};

// Questions the payroll asks of the stored entries of a company, on its
// connection. The report data module forwards to these; the payroll never
// calls the report layer.
class TConsultasDaFolha {
 public:
  static const QString kMesesDaMediaInvalidos;

  explicit TConsultasDaFolha(TConexao& conexaoDaEmpresa) : m_conexao(conexaoDaEmpresa) {}

  // The averages of the events that count towards the vacation pay (or, for
  // type "D", the 13th salary), over the normal entries of the worker from
  // `dataInicial` to `dataFinal`: one line per event, "Media <descrição>"
  // and its average in 15 columns, then "Total Da Media:" and the total in
  // 16. An event's mode says how it averages: "1" its amounts over the months,
  // "2" its quantities over the months at today's unit value (hours or days
  // of the salary, times its rate), "3" its highest amount. No months is
  // refused before anything is read; errors of the query reach the caller.
  QStringList ListaMedias(qint32 idFuncionario, const QString& tipoMovto, const Moeda& salario, int diasNoMes,
                          int horasNoMes, int numeroDeMeses, const QDate& dataFinal, const QDate& dataInicial) const;

 private:
  TConexao& m_conexao;
};
