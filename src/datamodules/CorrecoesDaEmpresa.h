#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class TConexao;
class TTabela;
class TConsulta;

// The data fixes the company upgrade runs where SQL alone could not carry old
// data over: the workers' cities into the main database, the old worker rows
// into the eSocial columns of TRABALHADOR, and the eSocial tables into the
// company eSocial database. They are routines of the company data module,
// called by the upgrade steps through the registration below.
//
// A fix that fails as a whole throws EErroDeBanco with its message ("Não foi
// possível realizar ... Motivo " + the reason) and writes nothing: the upgrade
// shows it and stops before recording the step, so the next opening tries
// again. Each fix writes in one transaction.

// Registers the three fixes at the points of the company steps; they work on
// the main data module's connection and the run's company connections and code.
void RegistraCorrecoesDaEmpresa();

// Adds to CIDADES of the main database the cities of FUNCIONARIOS.<coluna
// da cidade> not registered by that exact name, with the state of the first
// pair met and a code "X" + the key in five digits. Empty names are skipped.
// The columns are CIDADE/ESTADO or NASCLOCAL/NASCESTADO.
void AtualizaCidadesDosFuncionarios(TConexao& empresa, TConexao& principal, const QString& colunaDaCidade,
                                    const QString& colunaDoEstado);

// Copies the rows of one eSocial table (MSGESOCIAL from the main database,
// S1000 ... S1050 from the company database) into the same table of the
// company eSocial database, column by column by position. Keys already there
// are skipped, so a run that is repeated adds nothing.
void CopiaTabelaParaESocial(TConexao& origem, TConexao& esocial, const QString& tabela);

// One old worker row as read, by upper-case column name.
class TFuncionarioAntigo {
 public:
  explicit TFuncionarioAntigo(const TConsulta& linha);
  QVariant Valor(const QString& coluna) const { return m_valores.value(coluna.toUpper()); }
  QString Texto(const QString& coluna) const;  // trimmed

 private:
  QHash<QString, QVariant> m_valores;
};

// What the worker copy needs besides the two rows.
struct TCopiaDoTrabalhador {
  TConexao* Principal = nullptr;  // city codes
  QString CodigoDaEmpresa;        // the worker number's prefix
  bool Sabado = false;            // the company works on Saturdays
};

// `coluna` "" fills every mapped column of each TRABALHADOR row from its
// FUNCIONARIOS row (asking first whether the company works on Saturdays);
// "NISTRAB" fills only NISTRAB. A row whose copy fails is told ("… - Etapa
// II. Motivo ") and keeps the columns set before; the others go on.
void AtualizaCamposNovosFuncionarios(TConexao& empresa, TConexao& principal, const QString& codigoDaEmpresa,
                                     const QString& coluna);
// Fills the row being edited in `trabalhador`, column by column in the
// mapping's order; an error stops at its column and is told as above.
void CopiaFuncionarioParaTrabalhador(const TFuncionarioAntigo& antigo, TTabela& trabalhador,
                                     const TCopiaDoTrabalhador& copia);
// One column of the mapping (name in any case); an unknown name changes nothing.
// Errors reach the caller.
void CopiaCampoParaTrabalhador(const TFuncionarioAntigo& antigo, TTabela& trabalhador, const QString& coluna,
                               const TCopiaDoTrabalhador& copia);
