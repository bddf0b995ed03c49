#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "registers/TipoMovimento.h"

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

// One event's row of the averages: what its mode sums over the period and
// the average that gives. The mode is the event's MEDIAFERIA or MEDIA13SAL.
struct TLinhaDeMedia {
  QString Evento;
  QString Descricao;
  QString Modo;  // "1" by amount, "2" by quantity, "3" highest amount: the one of the average asked for
  QString ModoFerias;     // the event's MEDIAFERIA
  QString Modo13Salario;  // the event's MEDIA13SAL
  TNumeroDecimal QuantidadeTotal;
  Moeda ValorTotal;
  Moeda MValor;       // the amounts summed, mode "1"
  Moeda UltimoValor;  // the highest amount, mode "3"
  TNumeroDecimal Quantidade;  // the quantities summed, mode "2"
  Moeda Media;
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
  QStringList ListaMedias(qint32 idFuncionario, TTipoMovimento tipoMovto, const Moeda& salario, int diasNoMes,
                          int horasNoMes, int numeroDeMeses, const QDate& dataFinal, const QDate& dataInicial) const;
  // The same averages as rows, one per event, in the order of the lines.
  std::vector<TLinhaDeMedia> TabelaDeMedias(qint32 idFuncionario, TTipoMovimento tipoMovto, const Moeda& salario,
                                            int diasNoMes, int horasNoMes, int numeroDeMeses, const QDate& dataFinal,
                                            const QDate& dataInicial) const;
  // The lines ListaMedias gives for those rows.
  static QStringList MemoriaDasMedias(const std::vector<TLinhaDeMedia>& tabela);
  // The salary the worker's month header holds for the competence "AAAAMM";
  // none without a header.
  std::optional<Moeda> SalarioDoMes(qint32 idFuncionario, const QString& competencia) const;

 private:
  TConexao& m_conexao;
};
