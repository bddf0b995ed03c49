#pragma once

// The eSocial data module of the main program: the company's eSocial file
// Dados/ZEV<code>ES.FDB (connection "ZEVXXXeSocial"), its staging tables,
// the message log MSGESOCIAL and the key counters, and the operations through
// which the staging and message records (uClasseseSocial) move one row at a
// time. It starts the generation layer: it takes the records, the open
// company and the company data module, all of which lie below it.

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QSet>
#include <QVariant>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/InsercaoPreparada.h"
#include "database/Tabela.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "esocial-company/ColunasDoTrabalhador.h"
#include "esocial-company/TabelasDoESocial.h"

class TClssESocialEvento;
class TClssCadMsgeSocial;
class TLinhaNaInsercao;

// Every header row of the program stores this environment; the environment of
// the XML that is sent is a setting of the eSocial road.
inline const QString kTpAmbDasLinhas = QStringLiteral("1");

class TDMeSocial final : public IESocialDaEmpresa {
 public:
  TDMeSocial();
  ~TDMeSocial() override;
  TDMeSocial(const TDMeSocial&) = delete;
  TDMeSocial& operator=(const TDMeSocial&) = delete;

  TConexao& ConnectionESocial() override { return m_conexao; }
  // Closes every dataset (a search dataset goes with its table).
  void FechaTabelas() override;
  // Opens (or reads again) the open company's messages and every staging
  // table with its search dataset, in the order of TabelasDoESocial(); the
  // detail levels are read only for the current row above them. A failure is
  // shown and gives false; the tables after it are left closed.
  bool AbreTabelas() override;
  // Only these staging tables (and their search datasets), opened or read
  // again as AbreTabelas does: a run that writes one table event reads its
  // table alone, not the workers' rows of the others. The others stay as
  // they stand. A failure is shown and gives false.
  bool AbreTabelasDe(std::initializer_list<TTabelaDoESocial> tabelas);
  // The message log holds only the open company's rows (read again when open).
  void DefineEmpresa() override;

  TTabela& Tabela(TTabelaDoESocial tabela) const;
  TTabelaDePesquisa& TabelaPesquisa(TTabelaDoESocial tabela) const;
#define BRISCA_TABELA_DO_ESOCIAL(componente)                                                     \
  TTabela& Tabela##componente() const { return Tabela(TTabelaDoESocial::componente); }           \
  TTabelaDePesquisa& TabelaPesquisa##componente() const {                                        \
    return TabelaPesquisa(TTabelaDoESocial::componente);                                         \
  }
  BRISCA_TABELA_DO_ESOCIAL(CadMsgeSocial)
  BRISCA_TABELA_DO_ESOCIAL(S1000)
  BRISCA_TABELA_DO_ESOCIAL(S1005)
  BRISCA_TABELA_DO_ESOCIAL(S1010)
  BRISCA_TABELA_DO_ESOCIAL(S1020)
  BRISCA_TABELA_DO_ESOCIAL(S1030)
  BRISCA_TABELA_DO_ESOCIAL(S1050)
  BRISCA_TABELA_DO_ESOCIAL(S2200)
  BRISCA_TABELA_DO_ESOCIAL(S2300)
  BRISCA_TABELA_DO_ESOCIAL(S1200_1)
  BRISCA_TABELA_DO_ESOCIAL(S1200_2)
  BRISCA_TABELA_DO_ESOCIAL(S1200_3)
  BRISCA_TABELA_DO_ESOCIAL(S1200_3B)
  BRISCA_TABELA_DO_ESOCIAL(S1200_4)
  BRISCA_TABELA_DO_ESOCIAL(S2299_1)
  BRISCA_TABELA_DO_ESOCIAL(S2299_2)
  BRISCA_TABELA_DO_ESOCIAL(S2299_3)
  BRISCA_TABELA_DO_ESOCIAL(S2299_4)
  BRISCA_TABELA_DO_ESOCIAL(S1210_1)
  BRISCA_TABELA_DO_ESOCIAL(S1210_2)
  BRISCA_TABELA_DO_ESOCIAL(S1210_3PLANSAUDE)
  BRISCA_TABELA_DO_ESOCIAL(S1210_4INFOPAGTOEXT)
#undef BRISCA_TABELA_DO_ESOCIAL

  // A detail level holds the rows of one row above it: each level directly
  // below `pai` is read again for the current row of `pai`, and so on down.
  // Moving a table to another row does it for the levels below it. A row
  // inserted into a level takes the key of the row it is read for.
  void LeDetalhesDe(TTabelaDoESocial pai);
  // The key of the row above that `detalhe` is read for; Null when none.
  QVariant ChaveDoPai(TTabelaDoESocial detalhe) const;

  // The key counters of the file (GERAID), as every insert takes them:
  // advanced in one statement of their own, never handed out twice.
  qint64 Incrementa(const QString& tabela, const QString& campo);
  // A batch that writes many rows (a month's trees for every worker) turns
  // this on: new rows then take their keys from blocks reserved ahead in one
  // step of the counter each, instead of one committed step per row. Turned
  // off (or with the module's end) the keys not used are given back while
  // nobody took any after them. Keys stay unique across programs either way.
  // `primeiroBloco`: the first block of each counter, for a batch that knows
  // how many rows it will write at least (one per worker); each next block
  // doubles, up to 4096 keys or the first, whichever is larger.
  void ChavesEmBloco(bool ligadas, qint64 primeiroBloco = 16);
  bool ChavesEmBlocoLigadas() const { return m_blocosDeChaves.has_value(); }
  // The key a new row of `tabela` takes, as its insert handler takes it:
  // from the batch's block while blocks are on, else a step of the counter.
  qint64 NovaChave(TTabelaDoESocial tabela);

  // The rows of a detail level written by one prepared insert for the whole
  // run, outside its dataset (the month's trees of every worker): its key,
  // its parent's key, then `colunas`, and the typing stamps its insert
  // handler puts (DIGITACAO, with DIGITADOR) when the table has them. Made
  // on first use, with the level's table open; the same columns are asked
  // every time. Forgotten when the tables close.
  struct TInsercaoDoDetalhe {
    TInsercaoPreparada Insercao;
    int Chave = 0;
    int Pai = 1;
    int Digitacao = -1;  // -1: the table keeps no stamp
    int Digitador = -1;
    int PrimeiraColuna = 2;  // `colunas` follow in their order
  };
  TInsercaoDoDetalhe& InsercaoDoDetalhe(TTabelaDoESocial detalhe, const QStringList& colunas);
  // Sets the counter (the table's highest key below 1) and returns it as
  // stored; a counter never moves back.
  qint64 GravaIDTabela(const QString& tabela, const QString& campo, qint64 valor);
  void CriaGeraID(const QString& tabela, const QString& campo);
  qint64 MaiorID(const QString& tabela, const QString& campo);

  // The event mode of an OPERACAO letter ("A" alteration, "E" exclusion,
  // anything else inclusion, without regard to case) and back.
  static tpModoLancamento ClssESocialS1000TipoOperacao(const QString& operacao);
  static QString OperacaoDoModo(tpModoLancamento modo);

  // The staging rows' writers and readers, which know each table's columns.
  // The writers work on the row being inserted or edited and do not post.
  void GravaRegistro(TTabelaDoESocial tabela, TTabela& linha, const TClssESocialEvento& registro) const;
  void GravaStatus(TTabelaDoESocial tabela, TTabela& linha, const TClssESocialEvento& registro) const;
  void LeRegistro(TTabelaDoESocial tabela, const TCursorDeDados& linha, TClssESocialEvento& registro) const;
  // The same, by the names the table events' callers use: the writer on the
  // table's current row, the reader on its search dataset's.
#define BRISCA_REGISTRO_DO_ESOCIAL(t)                                                    \
  void ClssESocial##t##GravaRegistro(const TClssESocialEvento& registro) {               \
    GravaRegistro(TTabelaDoESocial::t, Tabela##t(), registro);                           \
  }                                                                                      \
  void ClssESocial##t##LeRegistro(TClssESocialEvento& registro) const {                  \
    LeRegistro(TTabelaDoESocial::t, TabelaPesquisa##t(), registro);                      \
  }
  BRISCA_REGISTRO_DO_ESOCIAL(S1000)
  BRISCA_REGISTRO_DO_ESOCIAL(S1005)
  BRISCA_REGISTRO_DO_ESOCIAL(S1010)
  BRISCA_REGISTRO_DO_ESOCIAL(S1020)
  BRISCA_REGISTRO_DO_ESOCIAL(S1030)
  BRISCA_REGISTRO_DO_ESOCIAL(S1050)
#undef BRISCA_REGISTRO_DO_ESOCIAL

  // The worker rows are read from the current row of the table itself (the
  // one the screens and the dependants follow), into the record's event (an
  // admission or a bond-less start) with its dependants; nothing at the end.
  void ClssESocialS2200LeRegistro(TClssESocialEvento& registro) const {
    LeRegistroDoTrabalhador(TTabelaDoESocial::S2200, registro);
  }
  void ClssESocialS2300LeRegistro(TClssESocialEvento& registro) const {
    LeRegistroDoTrabalhador(TTabelaDoESocial::S2300, registro);
  }

  // The message log: the columns `modo` names ("" every column, "APENAS
  // RECIBO" the status, receipt and hash, any other text the status) with
  // DIGITADOR and DIGITACAO or ALTERACAO, then the post. False when the row
  // was refused (the refusal was shown).
  bool ClssCadMsgeSocialGravaRegistro(const TClssCadMsgeSocial& registro, const QString& modo);
  void ClssCadMsgeSocialLeRegistro(const TCursorDeDados& linha, TClssCadMsgeSocial& registro) const;

  // The dependants of the current row of TabelaS2200 / TabelaS2300: an
  // in-memory dataset (ORDEM, its key, then the seven columns of the row's
  // DEPENDENTES text), read again whenever that row changes and refilled by
  // the writers. A post or a deletion in it stores the whole list back into
  // the worker row, with what was typed there, in one transaction; a refused
  // write leaves the row and its dependants as they were.
  TTabela& TabelaS2200Dependentes() const { return *m_tabelasDeDependentes[0]; }
  TTabela& TabelaS2300Dependentes() const { return *m_tabelasDeDependentes[1]; }
  // What the dependants dataset of S2200 or S2300 holds, in its order.
  TDependentesDaLinha DependentesDe(TTabelaDoESocial tabela) const;
  // A text that cannot be read is told once per row and leaves no dependants;
  // the row itself stays readable.
  void ClssESocialS2200LeDependentes();
  void ClssESocialS2300LeDependentes();
  void TabelaS2200DependentesAfterPost() { GravaDependentes(TTabelaDoESocial::S2200); }
  void TabelaS2300DependentesAfterPost() { GravaDependentes(TTabelaDoESocial::S2300); }

  // A worker has at most one row waiting to be sent ("1" or "2"; the file's
  // unique index keeps it so). The key of the waiting row of the worker the
  // row being inserted names (S2200: CPFTRAB and MATRICULA; S2300: CPFTRAB,
  // TSVCODCATEG and TSVDTINICIO), read in the open transaction (a batch's
  // direct one while it writes there); none: nullopt.
  std::optional<int> LinhaEsperandoDoTrabalhador(TTabelaDoESocial tabela, const TTabela& linha);
  // That row into edit state for a rewrite: every column the events write
  // emptied (key, DIGITADOR and DIGITACAO kept) and ALTERACAO stamped. The
  // table is read again when another station added the row.
  void ReescreveLinhaDoTrabalhador(TTabelaDoESocial tabela, int chave);

  // Whether a worker's new row (S2200, S2300) goes by
  // InsereLinhaNovaDoTrabalhador: while a batch writes through the direct
  // connection into a table opened for it alone (read by search), where the
  // register's dataset would only keep the row until the worker's tree is
  // done and then let it go.
  bool LinhaNovaPelaInsercao(TTabelaDoESocial tabela) const;
  // The row InsereRegistro and GravaRegistro of the worker's record write
  // (a new key, the typing stamps, the key again, the environment, the
  // event's columns and dependants, the status, each value converted and
  // refused alike), through one insert prepared for the run, kept in no
  // dataset (nor its dependants shown); the record's Id is its key. When the
  // worker has a row waiting nothing is written: that row is put into edit
  // state for its rewrite (ReescreveLinhaDoTrabalhador), Id its key, and
  // nullopt tells the caller to write the record there as the register
  // does. False: the engine refused the row, told as the dataset's refusal
  // is (OnReconcileError).
  std::optional<bool> InsereLinhaNovaDoTrabalhador(TTabelaDoESocial tabela, TClssESocialEvento& registro);
  // Whether a new remuneration header (S1200_1) goes by InsereCabecalhoNovo:
  // while a batch writes through the direct connection, where the register
  // would keep each header, its pending change and its statement's text
  // until the commit for nobody to look at.
  bool CabecalhoNovoPelaInsercao(TTabelaDoESocial tabela) const;
  // The header row InsereRegistro and GravaRegistro of its record write (a
  // new key, the typing stamps, the environment, the event's columns, the
  // status, each value converted and refused alike), through one insert
  // prepared for the run, kept in no dataset; the record's Id is its key.
  // False: the engine refused the row, told as the dataset's refusal is
  // (OnReconcileError).
  bool InsereCabecalhoNovo(TTabelaDoESocial tabela, TClssESocialEvento& registro);
  // A header the batch wrote by InsereCabecalhoNovo is not in the table
  // until the batch commits: its rewrite in the same batch updates the row
  // of key `chave` with what the record's writer puts into a row being
  // edited (the environment, the event's columns, the status), the columns
  // it does not fill kept. False: refused, told as the dataset's refusal is.
  bool ReescreveCabecalhoDoLote(TTabelaDoESocial tabela, qint32 chave, TClssESocialEvento& registro);
  // What a run of InsereLinhaNovaDoTrabalhador knows of the values the
  // table's rows hold in the column a waiting row is sought by (S2200:
  // MATRICULA; S2300: CPFTRAB), read once for the run: a value no row holds
  // has no row waiting, and is not sought (a select of the file for every
  // worker) unless the file refuses the insert: another station may have
  // written it since. Told of each value the insert wrote or the file
  // refused, so that a worker tried again after a refusal is sought.
  class IValoresDasLinhas {
   public:
    virtual ~IValoresDasLinhas() = default;
    virtual bool PodeTer(TTabelaDoESocial tabela, const QString& valor) const = 0;
    virtual void Anota(TTabelaDoESocial tabela, const QString& valor) = 0;
  };
  // None (the default): every worker's waiting row is sought.
  void DefineValoresDasLinhas(IValoresDasLinhas* valores) { m_valoresDasLinhas = valores; }

  // Rows saved together: see TGravacaoESocial.
  bool FalhouNaTransacao() const { return m_falhouNaTransacao; }

 private:
  friend class TGravacaoESocial;
  friend class TLoteDeArvoresESocial;
  void CriaTabelas();
  void PreparaTabela(const TDescricaoDaTabela& descricao, TTabela& tabela);
  void AbreTabela(TTabelaDoESocial tabela);
  // After a rolled-back save: what the datasets show is read again.
  void RelerAposDesfazer();

  TConexao m_conexao;
  // The blocks of keys of ChavesEmBloco, by counter ("TABELA.CAMPO").
  struct TBlocoDeChaves {
    qint64 Proxima = 1;
    qint64 Ultima = 0;
    qint64 Tamanho = 16;
  };
  std::optional<std::map<QString, TBlocoDeChaves>> m_blocosDeChaves;
  qint64 m_primeiroBloco = 16;
  qint64 ChaveDoBloco(const QString& tabela, const QString& campo);
  TBlocoDeChaves& BlocoDe(const QString& tabela, const QString& campo);
  // The block's next key, a new block reserved first when it ran out.
  qint64 TomaDoBloco(TBlocoDeChaves& bloco, const QString& tabela, const QString& campo);
  // Each table's block in m_blocosDeChaves, once NovaChave found it.
  std::array<TBlocoDeChaves*, 22> m_blocosDasTabelas{};
  std::array<std::unique_ptr<TTabela>, 22> m_tabelas;
  std::array<std::unique_ptr<TTabelaDePesquisa>, 22> m_pesquisas;
  std::array<std::unique_ptr<TInsercaoDoDetalhe>, 22> m_insercoes;
  // The new rows' prepared inserts (S2200, S2300, S1200_1), by table, made
  // on first use.
  std::array<std::unique_ptr<TLinhaNaInsercao>, 22> m_linhasNovas;
  TLinhaNaInsercao& LinhaNova(TTabelaDoESocial tabela);
  // What the insert handler puts into a new row (PreparaTabela's
  // AfterInsert): the key, into the record's Id, then the typing stamps.
  void PoeChaveNova(TTabelaDoESocial tabela, TLinhaNaInsercao& linha, TClssESocialEvento& registro);
  IValoresDasLinhas* m_valoresDasLinhas = nullptr;
  bool m_falhouNaTransacao = false;
  void LeDependentes(TTabelaDoESocial tabela);
  void GravaDependentes(TTabelaDoESocial tabela);
  TTabela& DependentesDaTabela(TTabelaDoESocial tabela) const;
  void LeRegistroDoTrabalhador(TTabelaDoESocial tabela, TClssESocialEvento& registro) const;
  // The columns that name a worker's waiting row.
  static QStringList ColunasDaLinhaEsperando(TTabelaDoESocial tabela);
  // LinhaEsperandoDoTrabalhador on the values `valorDe` gives by column.
  std::optional<int> LinhaEsperando(TTabelaDoESocial tabela, const std::function<QVariant(const QString&)>& valorDe);
  // The writer (const: it only fills the row) refills them too.
  std::array<std::unique_ptr<TTabela>, 2> m_tabelasDeDependentes;
  QSet<QString> m_dependentesIlegiveis;
};

// A run's new rows take their keys from blocks (ChavesEmBloco) while the
// scope lives; the keys not used go back at its end. Blocks already on (a
// form that serves a whole batch) stay on.
class TChavesEmBlocoDaExecucao {
 public:
  explicit TChavesEmBlocoDaExecucao(TDMeSocial& modulo);
  ~TChavesEmBlocoDaExecucao();
  TChavesEmBlocoDaExecucao(const TChavesEmBlocoDaExecucao&) = delete;
  TChavesEmBlocoDaExecucao& operator=(const TChavesEmBlocoDaExecucao&) = delete;

 private:
  TDMeSocial& m_modulo;
  bool m_ligou;
};

// Rows saved together (an event's tree, the rows of one import, a row and
// its message) are one transaction of the eSocial file: every write made
// while the scope lives joins it. Confirma commits when nothing failed;
// otherwise, and when the scope ends unconfirmed (an exception on its way
// out included), nothing stays and the tables are read again. A scope opened
// inside another joins it: its failure makes the outer one fail.
class TGravacaoESocial {
 public:
  explicit TGravacaoESocial(TDMeSocial& modulo);
  ~TGravacaoESocial();
  TGravacaoESocial(const TGravacaoESocial&) = delete;
  TGravacaoESocial& operator=(const TGravacaoESocial&) = delete;
  bool Falhou() const { return m_modulo.m_falhouNaTransacao; }
  // True when committed (or, joined, when nothing failed so far).
  bool Confirma();

 private:
  TDMeSocial& m_modulo;
  std::optional<TTransacao> m_transacao;
  bool m_propria;
  bool m_terminada = false;
};

// Many workers' trees written by one run (the month's S-1200 of every
// worker): each tree under a savepoint of its own, kept or undone whole, and
// the trees kept committed together at least twice a second and at the end,
// instead of one commit per tree. A stop loses whole trees only: those since
// the last commit. The trees' own scopes (TGravacaoESocial) join it.
// The rows go through the file's direct connection (TConexao::ConexaoDireta),
// whose statements are prepared once for the whole run: the lot holds its
// transaction and the savepoints, and the tables' writes join it. What the
// lot writes is read back through that connection alone until its commit.
class TLoteDeArvoresESocial {
 public:
  explicit TLoteDeArvoresESocial(TDMeSocial& modulo);
  // The same, with another file whose rows belong to each tree (a worker's
  // status in the company's file, beside his row here). Its writes go through
  // its own direct connection, which must hold no transaction of a caller,
  // under a savepoint of the tree there too, undone with the tree; each
  // commit commits it right after this file, so a row there never stays
  // without its tree here. When that second commit fails the trees stay and
  // what they wrote there is lost, the error shown.
  TLoteDeArvoresESocial(TDMeSocial& modulo, TConexao& outroArquivo);
  // What was not committed is undone.
  ~TLoteDeArvoresESocial();
  TLoteDeArvoresESocial(const TLoteDeArvoresESocial&) = delete;
  TLoteDeArvoresESocial& operator=(const TLoteDeArvoresESocial&) = delete;
  void IniciaArvore();
  // The tree kept when nothing of it failed, else undone (the tables read
  // again); then a commit when one is due. True when it was kept.
  bool ConcluiArvore();
  // The tree undone, whatever happened to it.
  void DesfazArvore();
  // Commits the trees kept; false (the error shown) when the commit failed.
  bool Confirma();
  // After a commit, the transactions begun again at once rather than at the
  // next tree: what the run reads before that tree (the next beneficiaries
  // with their dependants) is read inside them, not each read in one of its
  // own.
  void Continua();
  // Called after each commit that kept trees.
  std::function<void()> AoConfirmar;
  // Called when a commit failed: the trees since the last one are lost.
  std::function<void()> AoPerder;
  // On: no commit before Confirma, so the trees are kept all or none (a
  // file of trees that is one transaction); each is still undone whole.
  bool ConfirmaSoNoFim = false;
  // Called, before AoConfirmar, when the trees stayed here but the other
  // file's commit failed: what they wrote there is lost.
  std::function<void()> AoPerderNoOutro;

 private:
  void Abre();
  TDMeSocial& m_modulo;
  std::optional<TTransacao> m_transacao;
  TConexao* m_outro = nullptr;
  std::optional<TTransacao> m_transacaoDoOutro;
  QElapsedTimer m_desdeAConfirmacao;
  // Read once for the run, not at each tree.
  qint64 m_intervaloDasConfirmacoes;
  bool m_naArvore = false;
  // A tree undone re-reads the tables through the other connection, which
  // cannot see the trees kept since the last commit: the next commit reads
  // them all again.
  bool m_releuSemAsArvores = false;
};

// The eSocial data module of the running program.
TDMeSocial& DMeSocial();
bool ExisteDMeSocial();
// Creates it and hands it the company data module's eSocial file (an open
// company's file and messages included); the company data module must exist.
void CriaDMeSocial();
// Gives the file back to the company data module and destroys the module.
void DestroiDMeSocial();
// The generation layer plugged into the program: the eSocial data module is
// created with the other data modules, after the company's.
void RegistraGeracaoESocial();
