#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "database/Tabela.h"

class TConexao;

// The registers every company of an installation shares, over one connection
// to a main database: the main data module keeps one set over its own
// connection, and the seeds of a new database open another over the
// builder's connection, so both write through the same checks and handlers.
class TRegistrosPrincipais {
 public:
  explicit TRegistrosPrincipais(TConexao& conexao);
  ~TRegistrosPrincipais();
  TRegistrosPrincipais(const TRegistrosPrincipais&) = delete;
  TRegistrosPrincipais& operator=(const TRegistrosPrincipais&) = delete;

  TConexao& Conexao() const { return m_conexao; }

  TTabela& TabelaCadEmpresas() { return *m_cadEmpresas; }
  TTabelaDePesquisa& TabelaPesquisaCadEmpresas() { return *m_pesquisaCadEmpresas; }
  TTabela& TabelaCadPerfisEmpresa() { return *m_cadPerfisEmpresa; }
  TTabelaDePesquisa& TabelaPesquisaCadPerfisEmpresa() { return *m_pesquisaCadPerfisEmpresa; }
  TTabela& TabelaCadSoftHouse() { return *m_cadSoftHouse; }
  TTabelaDePesquisa& TabelaPesquisaCadSoftHouse() { return *m_pesquisaCadSoftHouse; }
  TTabela& TabelaCadSindicatos() { return *m_cadSindicatos; }
  TTabelaDePesquisa& TabelaPesquisaCadSindicatos() { return *m_pesquisaCadSindicatos; }
  TTabela& TabelaCadPerfil1Funcionario() { return *m_cadPerfil1Funcionario; }
  TTabelaDePesquisa& TabelaPesquisaCadPerfil1Funcionario() { return *m_pesquisaCadPerfil1Funcionario; }
  TTabela& TabelaCadTabela1() { return *m_cadTabela1; }
  TTabelaDePesquisa& TabelaPesquisaCadTabela1() { return *m_pesquisaCadTabela1; }
  TTabela& TabelaCadUF() { return *m_cadUF; }
  TTabelaDePesquisa& TabelaPesquisaCadUF() { return *m_pesquisaCadUF; }
  TTabela& TabelaCadCidades() { return *m_cadCidades; }
  TTabelaDePesquisa& TabelaPesquisaCadCidades() { return *m_pesquisaCadCidades; }
  TTabela& TabelaCadEventos() { return *m_cadEventos; }
  TTabelaDePesquisa& TabelaPesquisaCadEventos() { return *m_pesquisaCadEventos; }
  TTabela& TabelaCadItinerarios() { return *m_cadItinerarios; }
  TTabelaDePesquisa& TabelaPesquisaCadItinerarios() { return *m_pesquisaCadItinerarios; }

  // Code checks: true, or EErroDeBanco with the refusal. The duplicate test
  // compares with the current row of the edit dataset, so a row keeps its own code.
  bool ValidaCodigoEmpresa(const QVariant& valor);
  bool ValidaCodigoSoftHouse(const QVariant& valor);
  bool ValidaCodigoEvento(const QVariant& valor);

  // Orders of the search datasets, by an index name: "CODIGO" or "NOME" for
  // the company list, "CODIGO" or "DESCRICAO" for the events; both without
  // regard to case. The edit dataset keeps the select's order.
  void CriaIndicesEmpresas();
  void OrdenaPesquisaEmpresas(const QString& indice);
  void CriaIndicesEventos();
  void OrdenaPesquisaEventos(const QString& indice);

  // Each register on its own: the edit dataset opened when closed (with its
  // validators) or re-read, the search dataset cloned when closed.
  void AbreEventos();
  void AbreUF();

  // The eleven openings in their order; `atualizaUF` runs the states seed
  // right after the states are open. Errors reach the caller.
  void AbreTodas(const std::function<void()>& atualizaUF);
  void FechaTodas();

  // Called by the company list's delete once the user said "S" and before
  // the row goes: throws EErroDeBanco to keep the row and its files. Once the
  // delete is written the files of the code go through `eliminaArquivos`.
  std::function<void(const QString& codigo)> AntesDeEliminarEmpresa;
  std::function<void(const QString& codigo)> EliminaArquivosDaEmpresa;

 private:
  struct TRegistro;
  void Prepara(TTabela& tabela);

  TConexao& m_conexao;
  std::unique_ptr<TTabela> m_cadEmpresas, m_cadPerfisEmpresa, m_cadSoftHouse, m_cadSindicatos,
      m_cadPerfil1Funcionario, m_cadTabela1, m_cadUF, m_cadCidades, m_cadEventos, m_cadItinerarios;
  std::unique_ptr<TTabelaDePesquisa> m_pesquisaCadEmpresas, m_pesquisaCadPerfisEmpresa, m_pesquisaCadSoftHouse,
      m_pesquisaCadSindicatos, m_pesquisaCadPerfil1Funcionario, m_pesquisaCadTabela1, m_pesquisaCadUF,
      m_pesquisaCadCidades, m_pesquisaCadEventos, m_pesquisaCadItinerarios;
  QString m_empresaEmEliminacao;
  QString m_ordemEmpresas, m_ordemEventos;
  bool m_indicesEmpresas = false, m_indicesEventos = false;
};
