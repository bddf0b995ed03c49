#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "database/Conexao.h"
#include "database/Tabela.h"

struct TArquivosDaEmpresa;

// What the company's opening needs of the eSocial data module: its tables
// closed before the files change and opened with the company registers, and
// the new company's code. Until that module is registered the company data
// module keeps the eSocial connection itself and has no eSocial tables.
class IESocialDaEmpresa {
 public:
  virtual ~IESocialDaEmpresa() = default;
  virtual TConexao& ConnectionESocial() = 0;
  virtual void FechaTabelas() = 0;
  virtual bool AbreTabelas() = 0;
  virtual void DefineEmpresa() = 0;
};

// The fixed one-off selects of the company registers' routines: nothing else
// reaches the company connection through CDSPesquisa.
enum class TPesquisaDaEmpresa {
  LancamentosDoParticipante,  // IDPARTICIPANTE of MOVTO1 rows of participant ?
};

// The data module of the open company: the connection to its database
// (connection "ZEVXXX") and to its eSocial database, the registers of the
// company database, and what opens, upgrades and closes the two files.
// The routines that take a record class or a database descriptor live with
// the records, in the registers layer (RotinasDaEmpresa.h).
class TDMDaEmpresa {
 public:
  TDMDaEmpresa();
  ~TDMDaEmpresa();
  TDMDaEmpresa(const TDMDaEmpresa&) = delete;
  TDMDaEmpresa& operator=(const TDMDaEmpresa&) = delete;

  TConexao& ConnectionDaEmpresa() { return m_conexao; }
  TConexao& ConnectionESocial();
  // `esocial` (not owned) takes over the eSocial connection and tables;
  // nullptr gives them back to this module. A connected file is connected
  // again through the new owner.
  void DefineESocial(IESocialDaEmpresa* esocial);
  IESocialDaEmpresa* ESocial() const { return m_esocial; }

  // Points both connections at the two files (server prefix included) and
  // connects them, the company first. Throws EErroDeBanco.
  void ConectaArquivos(const QString& banco, const QString& bancoESocial);
  // Closes every dataset of this module and of the eSocial module and
  // disconnects both connections. False, with "não foi possível fechar a
  // conexão com o Banco de Dados! <texto>", when that failed.
  bool DesconectaEmpresa();
  bool Conectada() const;
  // Closes every active dataset of this module and of the eSocial module.
  void FechaTabelas();
  // The dated steps of both files, with their log; both connections open.
  void AtualizaBancoDeDados(const TArquivosDaEmpresa& arquivos);

  // (Re)opens the configuration row on its first row; shows the failure and
  // answers false.
  bool AbreConfigEmpresa();
  // Opens the registers not yet open, in their order, then the eSocial
  // module's tables; registers already open are left as they stand. Shows
  // the failure and answers false.
  bool AbreTabelas();
  // Only the registers named (an empty list: every one), opened as
  // AbreTabelas opens them, and no eSocial table: for a run that reads a
  // register or two of a company whose workers it never looks at.
  bool AbreRegistros(std::initializer_list<const TTabela*> so);
  // A run over every worker that reads each one by his key (the month's
  // generation and its S-1200 from the shell) holds his row alone, not the
  // whole worker register with its 252 columns a row: the register is read by
  // search from then on (closed first if open). Before AbreTabelas.
  void LeFuncionariosPorBusca();
  // What a register attaches to its edit dataset's fields whenever
  // AbreTabelas opens it (the checks that run while the user types).
  void DefineValidacaoAoAbrir(TTabela& tabela, std::function<void(TTabela&)> anexa);

  // Appends every row from the source's current one to its end into the
  // target, copying the values by position, each row posted.
  void CopiaRegistros(TCursorDeDados& origem, TTabela& destino);
  // The main database's event catalogue into the company's EVENTOS, matched
  // by IDEVENTO: the rows missing or different there are written, in one
  // transaction (all or none) retried on lock conflicts.
  void CopiaEventosDoPrincipal();
  // The configuration row into edit state unless it is being edited or inserted.
  void EditaConfigEmpresa();

  // The company registers.
  TTabela& TabelaConfigEmpresa() { return *m_configEmpresa; }
  TTabelaDePesquisa& TabelaPesquisaConfigEmpresa() { return *m_pesquisaConfigEmpresa; }
  TTabela& TabelaCadFuncionarios() { return *m_cadFuncionarios; }
  TTabelaDePesquisa& TabelaPesquisaCadFuncionarios() { return *m_pesquisaCadFuncionarios; }
  TTabela& TabelaCadFuncionarios2() { return *m_cadFuncionarios2; }
  TTabelaDePesquisa& TabelaPesquisaCadFuncionarios2() { return *m_pesquisaCadFuncionarios2; }
  TTabela& TabelaCadFilhos() { return *m_cadFilhos; }
  TTabelaDePesquisa& TabelaPesquisaCadFilhos() { return *m_pesquisaCadFilhos; }
  TTabela& TabelaCadParticipantes() { return *m_cadParticipantes; }
  TTabelaDePesquisa& TabelaPesquisaCadParticipantes() { return *m_pesquisaCadParticipantes; }
  TTabela& TabelaCadGruposContabeis() { return *m_cadGruposContabeis; }
  TTabelaDePesquisa& TabelaPesquisaCadGruposContabeis() { return *m_pesquisaCadGruposContabeis; }
  TTabela& TabelaCadDepartamentos() { return *m_cadDepartamentos; }
  TTabelaDePesquisa& TabelaPesquisaCadDepartamentos() { return *m_pesquisaCadDepartamentos; }
  TTabela& TabelaCadCargos() { return *m_cadCargos; }
  TTabelaDePesquisa& TabelaPesquisaCadCargos() { return *m_pesquisaCadCargos; }
  TTabela& TabelaCadHorarios() { return *m_cadHorarios; }
  TTabelaDePesquisa& TabelaPesquisaCadHorarios() { return *m_pesquisaCadHorarios; }
  TTabela& TabelaCadLotacaoTribut() { return *m_cadLotacaoTribut; }
  TTabelaDePesquisa& TabelaPesquisaCadLotacaoTribut() { return *m_pesquisaCadLotacaoTribut; }
  TTabela& TabelaCadContas() { return *m_cadContas; }
  TTabelaDePesquisa& TabelaPesquisaCadContas() { return *m_pesquisaCadContas; }
  TTabela& TabelaGeraID() { return *m_geraID; }

  // The version keys (VERSAOBD + "yyyymmdd") of the two files.
  QString LeVersaoBD();
  QString LeVersaoBDESocial();

  // One of the fixed selects on the company connection.
  TConsulta CDSPesquisa(TPesquisaDaEmpresa pesquisa, const QVariantList& parametros);

  // Write-time checks of the company registers.
  bool ExisteOutroRegistro(const QString& tabela, const QString& coluna, const QVariant& valor,
                           const QString& chave, const QVariant& id);
  QVariant ValorDoCampo(const TAlteracao& alteracao, const QString& coluna) const;
  void ExigeCampo(const QString& coluna, const QString& rotulo, const QVariant& valor) const;

  // The handlers every company register carries: keys from the company's
  // GERAID, audit stamps, writing at once, the delete question (unless
  // `perguntaAoEliminar` is false) and the update-error box.
  void PreparaRegistro(TTabela& tabela, bool perguntaAoEliminar = true);

 private:
  void CriaRegistros();

  TConexao m_conexao;
  TConexao m_conexaoESocial;
  IESocialDaEmpresa* m_esocial = nullptr;
  std::map<const TTabela*, std::function<void(TTabela&)>> m_validacoes;
  std::unique_ptr<TTabela> m_configEmpresa, m_cadFuncionarios, m_cadFuncionarios2, m_cadFilhos, m_cadParticipantes,
      m_cadGruposContabeis, m_cadDepartamentos, m_cadCargos, m_cadHorarios, m_cadLotacaoTribut, m_cadContas, m_geraID;
  std::unique_ptr<TTabelaDePesquisa> m_pesquisaConfigEmpresa, m_pesquisaCadFuncionarios, m_pesquisaCadFuncionarios2,
      m_pesquisaCadFilhos, m_pesquisaCadParticipantes, m_pesquisaCadGruposContabeis, m_pesquisaCadDepartamentos,
      m_pesquisaCadCargos, m_pesquisaCadHorarios, m_pesquisaCadLotacaoTribut, m_pesquisaCadContas;
};

// The company data module of the running program.
TDMDaEmpresa& DMDaEmpresa();
bool ExisteDMDaEmpresa();
void CriaDMDaEmpresa();
void DestroiDMDaEmpresa();
