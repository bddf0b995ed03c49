/*
 * Holds the company database: its connections, an edit dataset for each register and, for nearly
 * all of them, a search dataset cloned from it. The constructor only builds the datasets and
 * attaches their handlers; ConectaArquivos then connects, AbreRegistros or AbreTabelas opens and
 * clones, and FechaTabelas has to come before the connections are dropped. When DefineESocial has
 * set an eSocial part, its connection takes the place of the module's own. One instance serves the
 * program through DMDaEmpresa().
 */
#include "datamodules/uDMEmpresa.h"

#include <algorithm>

#include "datamodules/CadastrosDaEmpresa.h"
#include "datamodules/CodigoDoFuncionario.h"
#include "datamodules/HistoricoDoSalario.h"
#include "datamodules/VerificacoesDeParticipantes.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/uDMPrincipal.h"
#include "database/AnexoDoBanco.h"
#include "database/AtualizacaoDaEmpresa.h"
#include "database/EsperaPorConflito.h"
#include "database/PassosDaEmpresa.h"
#include "database/VersaoDoBanco.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

using Registros::TModulo;

namespace {

// A reference taken from DMDaEmpresa() dies with this instance, so none may be kept across
// CriaDMDaEmpresa or DestroiDMDaEmpresa.
std::unique_ptr<TDMDaEmpresa> g_dmDaEmpresa;

std::unique_ptr<TTabela> Nova(TConexao& conexao, const char* nome, const QString& consulta, const char* tabela,
                              const char* chave) {
  return std::make_unique<TTabela>(conexao, QString::fromLatin1(nome), consulta, QString::fromLatin1(tabela),
                                   QString::fromLatin1(chave));
}

// The name follows from the edit dataset's: "TabelaCadCargos" gives "TabelaPesquisaCadCargos".
std::unique_ptr<TTabelaDePesquisa> Pesquisa(TTabela& tabela) {
  QString nome = tabela.Nome();
  nome.replace(QStringLiteral("Tabela"), QStringLiteral("TabelaPesquisa"));
  return std::make_unique<TTabelaDePesquisa>(tabela, nome);
}

// A CPF or CNPJ column as 14 digits: punctuation out, zeros on the left; the
// database computes it, so it is never written back.
QString SoNumeros(const QString& coluna) {
  // For example "123.456.789-09" loses its punctuation and becomes "00012345678909". COALESCE
  // turns a null into an empty text, which comes out as fourteen zeros instead of null.
  return QStringLiteral("LPAD(REPLACE(REPLACE(REPLACE(COALESCE(%1, ''), '.', ''), '/', ''), '-', ''), 14, '0') "
                        "AS CPFCNPJSoNumeros")
      .arg(coluna);
}

// EErroDeBanco gives its message as a QString; for other exceptions the bytes of what() are read
// as UTF-8, which keeps the accents.
QString TextoDoErro(const std::exception& erro) {
  if (const auto* banco = dynamic_cast<const EErroDeBanco*>(&erro)) return banco->Texto();
  return QString::fromUtf8(erro.what());
}

}  // namespace

TDMDaEmpresa::TDMDaEmpresa()
    : m_conexao(QStringLiteral("ZEVXXX")), m_conexaoESocial(QStringLiteral("ZEVXXXES")) {
  CriaRegistros();
}

// The datasets close before their connections are dropped. An eSocial part set by DefineESocial is
// called here too, so it must outlive this module or be taken out with a null pointer first.
TDMDaEmpresa::~TDMDaEmpresa() {
  FechaTabelas();
  m_conexao.Desconecta();
  m_conexaoESocial.Desconecta();
}

// Ask here each time instead of keeping the reference: DefineESocial can change which connection
// answers.
TConexao& TDMDaEmpresa::ConnectionESocial() { return m_esocial ? m_esocial->ConnectionESocial() : m_conexaoESocial; }

void TDMDaEmpresa::DefineESocial(IESocialDaEmpresa* esocial) {
  // Taken before m_esocial changes, as the same call may answer another connection afterwards.
  TConexao& anterior = ConnectionESocial();
  if (m_esocial) m_esocial->FechaTabelas();
  m_esocial = esocial;
  TConexao& nova = ConnectionESocial();
  // A file already open stays open, now through the connection that owns it
  // (connected before the other lets go: the attachment stays the same).
  if (&nova == &anterior || !anterior.Conectado()) return;
  nova.DefineBanco(anterior.Banco());
  nova.Conecta();
  anterior.Desconecta();
}

void TDMDaEmpresa::CriaRegistros() {
  TConexao& c = m_conexao;
  m_configEmpresa = Nova(c, "TabelaConfigEmpresa", QStringLiteral("SELECT * FROM CADEMP ORDER BY CODIGO"), "CADEMP",
                         "IDEMPRESA");
  m_cadFuncionarios =
      Nova(c, "TabelaCadFuncionarios",
           QStringLiteral("SELECT TRABALHADOR.*, %1 FROM TRABALHADOR ORDER BY CODIGO").arg(SoNumeros("CPFTRAB")),
           "TRABALHADOR", "IDFUNCIONARIO");
  m_cadFuncionarios2 = Nova(c, "TabelaCadFuncionarios2",
                            QStringLiteral("SELECT * FROM FUNCIONARIOS2 WHERE IDFUNCIONARIO = ? "
                                           "ORDER BY IDFUNCIONARIO, DATA"),
                            "FUNCIONARIOS2", "IDFUNCIONARIOS2");
  // No worker is chosen yet: -1 matches no positive key, so the dataset opens empty until a real
  // key is given.
  m_cadFuncionarios2->DefineParametros({-1});
  m_cadFilhos = Nova(c, "TabelaCadFilhos",
                     QStringLiteral("SELECT FILHOS.*, TRABALHADOR.CODIGO AS FUNCIONARIO FROM FILHOS "
                                    "LEFT JOIN TRABALHADOR ON TRABALHADOR.IDFUNCIONARIO = FILHOS.IDFUNCIONARIO "
                                    "WHERE FILHOS.IDFUNCIONARIO = ?"),
                     "FILHOS", "IDFILHO");
  m_cadFilhos->DefineParametros({-1});
  m_cadParticipantes = Nova(
      c, "TabelaCadParticipantes",
      QStringLiteral("SELECT PARTICIPANTES.*, %1 FROM PARTICIPANTES ORDER BY NOME").arg(SoNumeros("CPF_CNPJ")),
      "PARTICIPANTES", "IDPARTICIPANTE");
  m_cadGruposContabeis = Nova(c, "TabelaCadGruposContabeis",
                              QStringLiteral("SELECT * FROM GRUPOCONTAB1 ORDER BY TIPOMOVTO, FORMULA"),
                              "GRUPOCONTAB1", "IDGRUPOCONTAB1");
  m_cadDepartamentos = Nova(c, "TabelaCadDepartamentos",
                            QStringLiteral("SELECT * FROM DEPARTAMENTOS ORDER BY IDDEPARTAMENTO"), "DEPARTAMENTOS",
                            "IDDEPARTAMENTO");
  m_cadCargos = Nova(c, "TabelaCadCargos", QStringLiteral("SELECT * FROM CARGOS ORDER BY CODIGO"), "CARGOS",
                     "IDCARGO");
  m_cadHorarios = Nova(c, "TabelaCadHorarios", QStringLiteral("SELECT * FROM HORARIOS ORDER BY CODIGO"),
                       "HORARIOS", "IDHORARIO");
  m_cadLotacaoTribut = Nova(c, "TabelaCadLotacaoTribut",
                            QStringLiteral("SELECT * FROM LOTACAOTRIBUT ORDER BY CODIGO"), "LOTACAOTRIBUT",
                            "IDLOTACAO");
  m_cadContas =
      Nova(c, "TabelaCadContas", QStringLiteral("SELECT * FROM CONTAS ORDER BY IDCONTA"), "CONTAS", "IDCONTA");
  // GERAID gets no search dataset and none of the common handlers below; AbreRegistros does not
  // open it, though FechaTabelas closes it if active.
  m_geraID = Nova(c, "TabelaGeraID", QStringLiteral("SELECT * FROM GERAID ORDER BY TABELA, CAMPO"), "GERAID",
                  "IDGERAID");

  m_pesquisaConfigEmpresa = Pesquisa(*m_configEmpresa);
  m_pesquisaCadFuncionarios = Pesquisa(*m_cadFuncionarios);
  m_pesquisaCadFuncionarios2 = Pesquisa(*m_cadFuncionarios2);
  m_pesquisaCadFilhos = Pesquisa(*m_cadFilhos);
  m_pesquisaCadParticipantes = Pesquisa(*m_cadParticipantes);
  m_pesquisaCadGruposContabeis = Pesquisa(*m_cadGruposContabeis);
  m_pesquisaCadDepartamentos = Pesquisa(*m_cadDepartamentos);
  m_pesquisaCadCargos = Pesquisa(*m_cadCargos);
  m_pesquisaCadHorarios = Pesquisa(*m_cadHorarios);
  m_pesquisaCadLotacaoTribut = Pesquisa(*m_cadLotacaoTribut);
  m_pesquisaCadContas = Pesquisa(*m_cadContas);

  // The configuration row is never deleted from a screen: no question.
  PreparaRegistro(*m_configEmpresa, false);
  // The common handlers go in first, because PreparaRegistro assigns them anew: run after the
  // specific routines below, it would undo what they set, such as the participants' own
  // BeforeDelete.
  for (TTabela* t : {m_cadFuncionarios.get(), m_cadFuncionarios2.get(), m_cadFilhos.get(), m_cadParticipantes.get(),
                     m_cadGruposContabeis.get(), m_cadDepartamentos.get(), m_cadCargos.get(), m_cadHorarios.get(),
                     m_cadLotacaoTribut.get(), m_cadContas.get()})
    PreparaRegistro(*t);
  PreparaCadastrosDaEmpresa(*this);
  // What is particular to the workers and the participants.
  PreparaRegistroDeFuncionarios(c, *m_cadFuncionarios);
  PreparaHistoricoDoSalario(*m_cadFuncionarios);
  PreparaRegistroDeParticipantes(*m_cadParticipantes);
  DefineValidacaoAoAbrir(*m_cadParticipantes, AnexaValidacoesDeParticipantes);
}

// The connection is captured by reference, being a member of the module that owns the tables,
// while the table and key names are copied because these locals end with the call. A delete is
// followed by the same routine as a post. Without `perguntaAoEliminar` the BeforeDelete handler is
// cleared, so no question is asked.
void TDMDaEmpresa::PreparaRegistro(TTabela& tabela, bool perguntaAoEliminar) {
  TConexao& conexao = m_conexao;
  const QString nome = tabela.NomeDaTabela();
  const QString chave = tabela.NomeDaChave();
  tabela.AfterInsert = [&conexao, nome, chave](TTabela& t) {
    Registros::TabelaGeralAfterInsert(TModulo::Empresa, conexao, t, nome, chave);
  };
  tabela.AfterPost = [](TTabela& t) { Registros::TabelaGeralAfterPost(t); };
  tabela.AfterDelete = [](TTabela& t) { Registros::TabelaGeralAfterPost(t); };
  if (perguntaAoEliminar)
    tabela.BeforeDelete = [](TTabela&) { return Registros::TabelaGeralBeforeDelete(TModulo::Empresa); };
  else
    tabela.BeforeDelete = {};
  tabela.OnReconcileError = [](TTabela& t, const QString& erro, TTipoDeAlteracao) {
    Registros::TabelaGeralReconcileError(t, erro);
  };
}

void TDMDaEmpresa::ConectaArquivos(const QString& banco, const QString& bancoESocial) {
  // Both files take the server prefix of the main database, so they are reached through the same
  // server.
  const QString prefixo = BDPrincipal().PrefixoServidor;
  m_conexao.DefineBanco(prefixo + banco);
  ConnectionESocial().DefineBanco(prefixo + bancoESocial);
  m_conexao.Conecta();
  ConnectionESocial().Conecta();
}

bool TDMDaEmpresa::Conectada() const {
  return m_conexao.Conectado() && const_cast<TDMDaEmpresa*>(this)->ConnectionESocial().Conectado();
}

void TDMDaEmpresa::FechaTabelas() {
  if (m_esocial) m_esocial->FechaTabelas();
  // Closing an edit dataset lets its search dataset go with it.
  for (TTabela* t : {m_configEmpresa.get(), m_cadFuncionarios.get(), m_cadFuncionarios2.get(), m_cadFilhos.get(),
                     m_cadParticipantes.get(), m_cadGruposContabeis.get(), m_cadDepartamentos.get(),
                     m_cadCargos.get(), m_cadHorarios.get(), m_cadLotacaoTribut.get(), m_cadContas.get(),
                     m_geraID.get()})
    if (t->Ativa()) t->Fecha();
}

// On an error the message is shown and false returned, with whatever was already closed staying
// closed.
bool TDMDaEmpresa::DesconectaEmpresa() {
  try {
    FechaTabelas();
    m_conexao.Desconecta();
    ConnectionESocial().Desconecta();
    return true;
  } catch (const std::exception& erro) {
    Mensagem(QStringLiteral("não foi possível fechar a conexão com o Banco de Dados! ") + TextoDoErro(erro));
    return false;
  }
}

void TDMDaEmpresa::AtualizaBancoDeDados(const TArquivosDaEmpresa& arquivos) {
  TAtualizacaoDaEmpresa atualizacao(m_conexao, ConnectionESocial(), arquivos);
  atualizacao.AtualizaBancoDeDados(PassosDaEmpresa());
}

bool TDMDaEmpresa::AbreConfigEmpresa() {
  CursorDeEspera ampulheta;
  try {
    // Closing first makes the row be read again from the database, unlike AbreRegistros, which
    // leaves an open register alone.
    if (m_configEmpresa->Ativa()) m_configEmpresa->Fecha();
    m_configEmpresa->Abre();
    m_configEmpresa->Primeiro();
    m_pesquisaConfigEmpresa->Clona();
    return true;
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
    return false;
  }
}

bool TDMDaEmpresa::AbreTabelas() {
  const TLeiturasNumaTransacao leituras;
  if (!AbreRegistros({})) return false;
  if (m_esocial) m_esocial->AbreTabelas();
  return true;
}

// Opens the registers whose edit dataset is in `so`, or the whole list below when `so` is empty. A
// register gets its validators just after opening, then its search dataset. On a database error
// the message is shown and false returned; the registers opened before it remain open, and a new
// call goes on from there.
bool TDMDaEmpresa::AbreRegistros(std::initializer_list<const TTabela*> so) {
  CursorDeEspera ampulheta;
  const TLeiturasNumaTransacao leituras;
  const std::pair<TTabela*, TTabelaDePesquisa*> registros[] = {
      {m_cadFilhos.get(), m_pesquisaCadFilhos.get()},
      {m_cadFuncionarios.get(), m_pesquisaCadFuncionarios.get()},
      {m_cadFuncionarios2.get(), m_pesquisaCadFuncionarios2.get()},
      {m_cadParticipantes.get(), m_pesquisaCadParticipantes.get()},
      {m_cadGruposContabeis.get(), m_pesquisaCadGruposContabeis.get()},
      {m_cadDepartamentos.get(), m_pesquisaCadDepartamentos.get()},
      {m_cadCargos.get(), m_pesquisaCadCargos.get()},
      {m_cadHorarios.get(), m_pesquisaCadHorarios.get()},
      {m_cadLotacaoTribut.get(), m_pesquisaCadLotacaoTribut.get()},
      {m_cadContas.get(), m_pesquisaCadContas.get()},
  };
  try {
    // What is open stays as it is, cursor and order included.
    for (const auto& [tabela, pesquisa] : registros) {
      if (so.size() > 0 && std::find(so.begin(), so.end(), tabela) == so.end()) continue;
      if (!tabela->Ativa()) {
        tabela->Abre();
        if (const auto v = m_validacoes.find(tabela); v != m_validacoes.end() && v->second) v->second(*tabela);
      }
      // Tested apart from the edit dataset: LeFuncionariosPorBusca closes the workers' search
      // dataset and leaves the edit one as it was.
      if (!pesquisa->Ativa()) pesquisa->Clona();
    }
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
    return false;
  }
  return true;
}

void TDMDaEmpresa::LeFuncionariosPorBusca() {
  m_cadFuncionarios->DefineLeituraPorBusca(true);
  m_pesquisaCadFuncionarios->Fecha();
}

// Keyed by the table's address; a second call for the same table replaces the first. AbreRegistros
// runs `anexa` only when it opens the table itself, so a table already open is not touched until
// it is closed and opened again.
void TDMDaEmpresa::DefineValidacaoAoAbrir(TTabela& tabela, std::function<void(TTabela&)> anexa) {
  m_validacoes[&tabela] = std::move(anexa);
}

// Copies from the current row of `origem` to its end, by column position and not by name, so the
// column order of both sides has to agree. With 10 columns on one side and 8 on the other only the
// first 8 go.
void TDMDaEmpresa::CopiaRegistros(TCursorDeDados& origem, TTabela& destino) {
  const int colunas = static_cast<int>(destino.Colunas().size());
  while (!origem.Fim() && origem.Linha() >= 0) {
    destino.Insere();
    const int n = std::min(colunas, static_cast<int>(origem.Colunas().size()));
    for (int i = 0; i < n; ++i) destino.DefineValor(destino.Colunas()[static_cast<size_t>(i)].Nome, origem.Valor(i));
    destino.Grava();
    origem.Proximo();
  }
}

// Brings the company's EVENTOS in line with the main catalogue: builds one statement, compares the
// rows and writes only those missing or different. An event the company has and the main catalogue
// lacks is left as it is.
void TDMDaEmpresa::CopiaEventosDoPrincipal() {
  CursorDeEspera ampulheta;
  TTabela& eventos = DMPrincipal().TabelaCadEventos();
  TTabelaDePesquisa& pesquisa = DMPrincipal().TabelaPesquisaCadEventos();
  if (!eventos.Ativa() || !pesquisa.Ativa()) DMPrincipal().Registros().AbreEventos();

  static const char* const kTextos[] = {"CODIGO",     "DESCRICAO",  "TIPO",       "COEFICIENTE", "FORMULA",
                                        "IRRF",       "INSS",       "FGTS",       "RAIS",        "SALFAMILIA",
                                        "CODFPAS",    "FERIAS"};
  static const char* const kMarcas[] = {"PEDEQUANTI", "FERIASTERC", "E13NARESCI", "MEDIAFERIA", "MEDIA13SAL",
                                        "CLASSERESC"};
  // IDEVENTO has to stay first: the comparison takes position 0 of a row as its key. This list
  // also sets the order of the placeholders and of the parameters, which are bound by position.
  QStringList colunas{QStringLiteral("IDEVENTO")};
  for (const char* c : kTextos) colunas << QString::fromLatin1(c);
  colunas << QStringLiteral("QUANTIDADE") << QStringLiteral("VALORCOEFI");
  for (const char* c : kMarcas) colunas << QString::fromLatin1(c);

  // Quantities and coefficients go as their exact decimal text, converted by
  // the database: a double on the way would change the last digits.
  QStringList valores;
  for (const QString& c : colunas) {
    if (c == QLatin1String("QUANTIDADE"))
      valores << QStringLiteral("CAST(CAST(? AS VARCHAR(40)) AS NUMERIC(9,4))");
    else if (c == QLatin1String("VALORCOEFI"))
      valores << QStringLiteral("CAST(CAST(? AS VARCHAR(40)) AS NUMERIC(18,2))");
    else
      valores << QStringLiteral("?");
  }
  const QString sql = QStringLiteral("UPDATE OR INSERT INTO EVENTOS (%1, DIGITADOR, DIGITACAO) VALUES (%2, "
                                     "'IMPORTADO', CURRENT_TIMESTAMP) MATCHING (IDEVENTO);")
                          .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));

  // The rows are read where they lie, so the user's place in the catalogue stays.
  const std::shared_ptr<TDadosDaTabela> dados = pesquisa.Dados();
  std::vector<int> indices;
  for (const QString& c : colunas) indices.push_back(dados->ExigeColuna(c));
  // Rows of the main catalogue the company lacks or holds otherwise. Most
  // openings find none and write nothing: stations opening one company
  // together do not stand in each other's way.
  const QString leitura = QStringLiteral("SELECT %1 FROM EVENTOS").arg(colunas.join(QStringLiteral(", ")));
  // Loads the company's rows by IDEVENTO and returns the full parameter list of each main row
  // without an equal there. With events 1, 2 and 3 in the main catalogue and, in the company, an
  // equal 1 and a 2 with another FORMULA, it returns 2 and 3.
  const auto diferentes = [&] {
    QHash<qint64, QVariantList> daEmpresa;
    TConsulta q = m_conexao.Executa(leitura);
    while (q.next()) {
      QVariantList v;
      for (int i = 0; i < colunas.size(); ++i) v << q.value(i);
      daEmpresa.insert(v.at(0).toLongLong(), v);
    }
    std::vector<QVariantList> linhas;
    for (int linha = 0; linha < dados->Quantidade(); ++linha) {
      const QVariantList& v = dados->Valores(linha);
      QVariantList parametros;
      for (int i : indices) parametros << v.at(i);
      const auto atual = daEmpresa.constFind(parametros.at(0).toLongLong());
      bool igual = atual != daEmpresa.constEnd();
      for (int i = 0; igual && i < parametros.size(); ++i) igual = ValoresIguais(atual->at(i), parametros.at(i));
      if (!igual) linhas.push_back(std::move(parametros));
    }
    return linhas;
  };
  if (diferentes().empty()) return;
  // All or nothing: a company never keeps half a catalogue. One station
  // copies at a time (the version row is the company's lock); the others,
  // started again, find the rows already there.
  NumaTransacaoRepetidaEmConflito(m_conexao, [&] {
    m_conexao.Valor(QStringLiteral("SELECT VERSAOBD FROM VERSAODOBANCODADOS WITH LOCK"));
    // Compared again behind the lock: the first list may be out of date once another station has
    // committed its copy.
    for (const QVariantList& parametros : diferentes()) m_conexao.Executa(sql, parametros);
  });
}

void TDMDaEmpresa::EditaConfigEmpresa() {
  // An edit or insert already in progress goes on as it is.
  if (!m_configEmpresa->EmEdicao() && !m_configEmpresa->EmInsercao()) m_configEmpresa->Edita();
}

QString TDMDaEmpresa::LeVersaoBD() { return LeChaveDeVersao(m_conexao); }

QString TDMDaEmpresa::LeVersaoBDESocial() { return LeChaveDeVersao(ConnectionESocial()); }

// Callers use next() on the result to learn whether there is a row. A new value of
// TPesquisaDaEmpresa needs its case here, or an empty statement is executed.
TConsulta TDMDaEmpresa::CDSPesquisa(TPesquisaDaEmpresa pesquisa, const QVariantList& parametros) {
  QString sql;
  switch (pesquisa) {
    case TPesquisaDaEmpresa::LancamentosDoParticipante:
      sql = QStringLiteral("SELECT IDPARTICIPANTE FROM MOVTO1 WHERE IDPARTICIPANTE = ?");
      break;
  }
  return m_conexao.Executa(sql, parametros);
}

bool TDMDaEmpresa::ExisteOutroRegistro(const QString& tabela, const QString& coluna, const QVariant& valor,
                                       const QString& chave, const QVariant& id) {
  return Registros::ExisteOutroRegistro(m_conexao, tabela, coluna, valor, chave, id);
}

QVariant TDMDaEmpresa::ValorDoCampo(const TAlteracao& alteracao, const QString& coluna) const {
  return Registros::ValorDoCampo(alteracao, coluna);
}

void TDMDaEmpresa::ExigeCampo(const QString& coluna, const QString& rotulo, const QVariant& valor) const {
  Registros::ExigeCampo(coluna, rotulo, valor);
}

TDMDaEmpresa& DMDaEmpresa() {
  if (!g_dmDaEmpresa) g_dmDaEmpresa = std::make_unique<TDMDaEmpresa>();
  return *g_dmDaEmpresa;
}

// Asks without creating, unlike DMDaEmpresa(), which builds the module on its first call.
bool ExisteDMDaEmpresa() { return g_dmDaEmpresa != nullptr; }

void CriaDMDaEmpresa() {
  // The old module goes first, closing its tables and connections before the new one is built;
  // assigning directly would have both alive for a moment.
  g_dmDaEmpresa.reset();
  g_dmDaEmpresa = std::make_unique<TDMDaEmpresa>();
}

// reset() empties the pointer before the destructor runs, so a call to DMDaEmpresa() made while
// the tables close would build a new module.
void DestroiDMDaEmpresa() { g_dmDaEmpresa.reset(); }
