/*
 * Tests the record base class, through a small subclass over the unions register, and the
 * functions that read a row's values by column name. A record works on two cursors: the main
 * table, which inserts, edits and writes, and the search dataset, from which LeRegistro takes its
 * fields. Localiza moves them as far as the class's rule allows, so several tests compare both
 * positions as well as the values read. The fixture opens the register and inserts three unions
 * whose codes and names the tests count on.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/LinhasAvulsas.h"
#include "foundation/Globais.h"
#include "registers/Registro.h"
#include "registers/ValoresDaLinha.h"
#include "database/ErroDeBanco.h"

namespace {

// A record class over the unions register, with the rule and stamps a test asks for.
class TClssSindicatoDeTeste : public TClssRegistroESocial {
 public:
  TClssSindicatoDeTeste(TTabela& tabela, TTabelaDePesquisa& pesquisa, TRegraDeLocalizacao regra = {},
                        TCarimboDeAuditoria carimbo = TCarimboDeAuditoria::Principal)
      : m_tabela(tabela), m_pesquisa(pesquisa), m_regra(regra), m_carimbo(carimbo) {
    // Inside this constructor the virtual call reaches the override below. Made from the base
    // constructor, it would not.
    Limpa();
  }

  QString Codigo;
  QString Nome;
  QString Contato;  // written alone, as a status column is

  void Limpa() override {
    TClssRegistro::Limpa();
    Codigo.clear();
    Nome.clear();
    Contato.clear();
  }

 protected:
  TTabela& Tabela() const override { return m_tabela; }
  TTabelaDePesquisa& TabelaPesquisa() const override { return m_pesquisa; }
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return m_regra; }
  TCarimboDeAuditoria Carimbo() const override { return m_carimbo; }
  void LeCampos(const TCursorDeDados& linha) override {
    Codigo = linha.Valor("CODIGO").toString();
    Nome = linha.Valor("NOME").toString();
    Contato = linha.Valor("CONTATO").toString();
  }
  // CONTATO is left out on purpose of the full write: it goes to the table through
  // GravaColunasDeStatus alone.
  void GravaCampos(TTabela& tabela) const override {
    tabela.DefineValor("CODIGO", Codigo);
    tabela.DefineValor("NOME", Nome);
  }
  void GravaColunasDeStatus(TTabela& tabela) const override { tabela.DefineValor("CONTATO", Contato); }

 private:
  // The record owns neither dataset, so both must outlive it.
  TTabela& m_tabela;
  TTabelaDePesquisa& m_pesquisa;
  TRegraDeLocalizacao m_regra;
  TCarimboDeAuditoria m_carimbo;
};

class RegistroDeSindicato : public ::testing::Test {
 protected:
  RegistroDeSindicato()
      : tabela(DMPrincipal().ConnectionPrincipal(), "TabelaCadSindicatos", "SELECT * FROM SINDICATOS ORDER BY CODIGO",
               "SINDICATOS", "IDSINDICATO"),
        pesquisa(tabela, "TabelaPesquisaCadSindicatos") {
    // The handler must be attached before the loop below inserts its rows, because an insertion
    // gets its entry stamps from it.
    DMPrincipal().PreparaRegistro(
        tabela, [](TTabela& t) { DMPrincipal().TabelaGeralAfterInsert(t, "SINDICATOS", "IDSINDICATO"); }, true);
    AbreRegistro(tabela, pesquisa);
    // Set before the three rows go in, as their DIGITADOR is compared later. The name is padded
    // with blanks to ten characters.
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    for (const auto& [codigo, nome] : {std::pair{"001", "Foo, Ltda"}, {"002", "Bar"}, {"003", "Foo"}}) {
      TClssSindicatoDeTeste s(tabela, pesquisa);
      s.InsereRegistro();
      s.Codigo = codigo;
      s.Nome = nome;
      EXPECT_TRUE(s.GravaRegistro());
    }
  }

  QStringList NoBanco(const QString& expressao) {
    return base.Consulta("SELECT " + expressao + " FROM SINDICATOS ORDER BY CODIGO");
  }
  // Where both cursors stand.
  QString Posicoes() {
    // A failed search leaves the search cursor past its last row, shown as "fim", while the main
    // table stays where it was, as in "002/fim".
    return tabela.Valor("CODIGO").toString() + "/" + (pesquisa.Fim() ? QString("fim") : pesquisa.Valor("CODIGO").toString());
  }

  // Order matters: the temporary database must be there before the datasets are built on its
  // connection and must outlast them, and pesquisa is built from tabela.
  TBaseTemporaria base;
  TTabela tabela;
  TTabelaDePesquisa pesquisa;
};

TEST_F(RegistroDeSindicato, InsereGravaEReleOQueOBancoGuardou) {
  EXPECT_EQ(NoBanco("IDSINDICATO || '|' || CODIGO || '|' || NOME"),
            (QStringList{"1|001|Foo, Ltda", "2|002|Bar", "3|003|Foo"}));
  TClssSindicatoDeTeste s(tabela, pesquisa);
  s.InsereRegistro();
  // The key is known as soon as the insertion starts, before anything is written: 4, after the
  // fixture's 1 to 3.
  EXPECT_EQ(s.Id, 4);
  EXPECT_TRUE(s.EmInsercao());
  s.Codigo = "004";
  s.Nome = "Novo";
  ASSERT_TRUE(s.GravaRegistro());
  EXPECT_FALSE(s.EmInsercao());

  // A second record starts out empty, so what it holds after the read came from the datasets and
  // not from s.
  TClssSindicatoDeTeste lido(tabela, pesquisa);
  ASSERT_TRUE(lido.Localiza("CODIGO", "004"));
  lido.LeRegistro();
  EXPECT_EQ(lido.Id, 4);
  EXPECT_EQ(lido.Nome, "Novo");
}

TEST_F(RegistroDeSindicato, GravaRegistroCarimbaConformeOModulo) {
  struct Caso {
    const char* nome;
    TCarimboDeAuditoria carimbo;
    const char* digitadorDaInclusao;
    const char* digitadorDaAlteracao;
    bool alteracao;
  };
  // On a change, Principal puts the new user in DIGITADOR and fills ALTERACAO, Empresa fills
  // ALTERACAO but keeps the first user, and Nenhum touches neither.
  const Caso casos[] = {
      {"principal", TCarimboDeAuditoria::Principal, "FULANO    ", "CICLANO   ", true},
      {"empresa", TCarimboDeAuditoria::Empresa, "FULANO    ", "FULANO    ", true},
      {"nenhum", TCarimboDeAuditoria::Nenhum, "FULANO    ", "FULANO    ", false},
  };
  // The codes become 11, 12 and 13, clear of the fixture's 001 to 003.
  int n = 10;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString codigo = QString::number(++n);
    // One second is taken off to leave room for a stored time less precise than the clock.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    UsuarioAtual = "FULANO    ";
    TClssSindicatoDeTeste s(tabela, pesquisa, {}, c.carimbo);
    s.InsereRegistro();
    s.Codigo = codigo;
    s.Nome = "Inserido";
    ASSERT_TRUE(s.GravaRegistro());
    const QString consulta = "SELECT DIGITADOR || '|' || IIF(DIGITACAO IS NULL, 'sem', 'com') || '|' || "
                             "IIF(ALTERACAO IS NULL, 'sem', 'com') FROM SINDICATOS WHERE CODIGO = ?";
    // The insert's own handler stamps DIGITACAO and DIGITADOR whatever the class does.
    EXPECT_EQ(base.Consulta(consulta, {codigo}), QStringList{QString(c.digitadorDaInclusao) + "|com|sem"});
    // Kept as text to show later that a change leaves the entry time as it was.
    const QString digitacao =
        base.Consulta("SELECT CAST(DIGITACAO AS VARCHAR(30)) FROM SINDICATOS WHERE CODIGO = ?", {codigo}).value(0);

    UsuarioAtual = "CICLANO   ";
    ASSERT_TRUE(s.Localiza("CODIGO", codigo));
    s.EditaRegistro();
    EXPECT_TRUE(s.EmEdicao());
    s.Nome = "Alterado";
    ASSERT_TRUE(s.GravaRegistro());
    EXPECT_EQ(base.Consulta(consulta, {codigo}),
              QStringList{QString(c.digitadorDaAlteracao) + "|com|" + (c.alteracao ? "com" : "sem")});
    EXPECT_EQ(base.Consulta("SELECT CAST(DIGITACAO AS VARCHAR(30)) FROM SINDICATOS WHERE CODIGO = ?", {codigo}),
              QStringList{digitacao});
    if (c.alteracao) {
      EXPECT_GE(tabela.Valor("ALTERACAO").toDateTime(), antes);
    }
  }
}

TEST_F(RegistroDeSindicato, LocalizaComValorVazioNaoMoveNada) {
  TClssSindicatoDeTeste s(tabela, pesquisa);
  ASSERT_TRUE(s.Localiza("CODIGO", "002"));
  EXPECT_TRUE(s.Encontrado);
  // Empty or blank text, a numeric zero and a null all count as no value: no search is made, both
  // cursors stay on 002, and Encontrado still turns false.
  for (const QVariant& vazio : {QVariant(""), QVariant("   "), QVariant(0), QVariant(0.0), QVariant()}) {
    SCOPED_TRACE(vazio.toString().toStdString());
    EXPECT_FALSE(s.Localiza("CODIGO", vazio));
    EXPECT_FALSE(s.Encontrado);
    EXPECT_EQ(Posicoes(), "002/002");
  }
  // A read after it takes whatever row the search dataset stands on.
  s.LeRegistro();
  EXPECT_EQ(s.Nome, "Bar");
  // The text "0" is a value.
  EXPECT_FALSE(s.Localiza("CODIGO", "0"));
  // Here the search did run and failed, so the search cursor moved to its end.
  EXPECT_EQ(Posicoes(), "002/fim");
}

TEST_F(RegistroDeSindicato, DoisCamposSeparadosSoNaPrimeiraVirgula) {
  TClssSindicatoDeTeste s(tabela, pesquisa);
  // Starting from the last row shows that the search also finds rows behind the current one.
  tabela.Ultimo();
  // Split at the first comma, the value gives "001" and "FOO, LTDA", which matches "Foo, Ltda"
  // without regard to case.
  ASSERT_TRUE(s.Localiza("CODIGO;NOME", "001,FOO, LTDA"));
  EXPECT_EQ(Posicoes(), "001/001");
  s.LeRegistro();
  EXPECT_EQ(s.Codigo, "001");
  EXPECT_EQ(s.Nome, "Foo, Ltda");
  EXPECT_EQ(s.Id, 1);

  // The name of 001 is "Foo, Ltda", and a full search does not accept just its beginning.
  EXPECT_FALSE(s.Localiza("CODIGO;NOME", "001,Foo"));
  EXPECT_TRUE(s.Localiza("CODIGO;NOME", "003,Foo"));
  EXPECT_TRUE(s.LocalizaParcial("NOME", "ba"));
  EXPECT_EQ(Posicoes(), "002/002");
}

TEST_F(RegistroDeSindicato, LocalizacaoSemAchadoLeUmRegistroLimpo) {
  TClssSindicatoDeTeste s(tabela, pesquisa);
  ASSERT_TRUE(s.Localiza("CODIGO", "003"));
  s.LeRegistro();
  ASSERT_EQ(s.Id, 3);
  EXPECT_FALSE(s.Localiza("CODIGO", "999"));
  EXPECT_FALSE(s.Encontrado);
  EXPECT_TRUE(pesquisa.Fim());
  s.LeRegistro();
  // After a failed search the read gives a record with Id -1 and empty fields, not the values of
  // 003 read before.
  EXPECT_EQ(s.Id, -1);
  EXPECT_EQ(s.Codigo, "");
  EXPECT_EQ(s.Nome, "");
}

TEST_F(RegistroDeSindicato, RegrasDeLocalizacaoDeCadaClasse) {
  // A row written by the other program after the register was read.
  TConexao outra("outro-programa");
  outra.DefineBanco(base.ArquivoPrincipal());
  outra.Conecta();
  outra.Executa("INSERT INTO SINDICATOS (IDSINDICATO, CODIGO, NOME) VALUES (50, '050', 'Outro')");

  tabela.Primeiro();
  // With the first flag off the register is not read again, so the new row stays unseen. This case
  // must run first, because the next one reloads the data.
  TClssSindicatoDeTeste semReler(tabela, pesquisa, {false, true, true});
  EXPECT_FALSE(semReler.Localiza("CODIGO", "050"));

  // The reread finds row 050. With the other two flags off, Localiza returns true but Encontrado
  // stays false and the main table remains on 001, so the read takes its fields from the search
  // dataset.
  TClssSindicatoDeTeste soAPesquisa(tabela, pesquisa, {true, false, false});
  ASSERT_TRUE(soAPesquisa.Localiza("CODIGO", "050"));
  EXPECT_FALSE(soAPesquisa.Encontrado);
  EXPECT_EQ(Posicoes(), "001/050");
  soAPesquisa.LeRegistro();
  EXPECT_EQ(soAPesquisa.Id, 50);
}

TEST_F(RegistroDeSindicato, GravaStatusEscreveSoOStatusSemCarimbos) {
  TClssSindicatoDeTeste s(tabela, pesquisa);
  ASSERT_TRUE(s.Localiza("CODIGO", "002"));
  s.LeRegistro();
  s.Nome = "Nao gravado";
  s.Contato = "ENVIADO";
  UsuarioAtual = "CICLANO   ";
  // Nome was changed in memory and another user is active, yet the row keeps "Bar", FULANO and an
  // empty ALTERACAO.
  ASSERT_TRUE(s.GravaStatus());
  EXPECT_EQ(base.Consulta("SELECT NOME || '|' || CONTATO || '|' || DIGITADOR || '|' || "
                          "IIF(ALTERACAO IS NULL, 'sem', 'com') FROM SINDICATOS WHERE CODIGO = '002'"),
            QStringList{"Bar|ENVIADO|FULANO    |sem"});
}

}  // namespace

// A column's place is remembered per name only while it still holds that
// column: a register read again with its columns in another order, or
// without one, is read by name; a register being edited gives what is typed.
TEST_F(RegistroDeSindicato, ValoresDaLinhaSeguemAsColunasDeCadaLeitura) {
  // The same two pointers serve for all the reads below, because a column's place is remembered by
  // its name's literal.
  static const char* const kNome = "NOME";
  static const char* const kCodigo = "CODIGO";
  pesquisa.Primeiro();
  EXPECT_EQ(TextoDaLinha(pesquisa, kNome), "Foo, Ltda");
  EXPECT_EQ(InteiroDaLinha(pesquisa, kCodigo), 1);

  // The aliases swap the two names and the order is reversed, so the first row is 003 and its NOME
  // column holds the code. A place kept from the first reading would give the wrong text.
  tabela.DefineConsulta("SELECT CODIGO AS NOME, NOME AS CODIGO, IDSINDICATO FROM SINDICATOS ORDER BY IDSINDICATO DESC");
  pesquisa.Fecha();
  AbreRegistro(tabela, pesquisa);
  pesquisa.Primeiro();
  EXPECT_EQ(TextoDaLinha(pesquisa, kNome), "003");
  EXPECT_EQ(TextoDaLinha(pesquisa, kCodigo), "Foo");

  tabela.DefineConsulta("SELECT IDSINDICATO, CODIGO FROM SINDICATOS ORDER BY CODIGO");
  pesquisa.Fecha();
  AbreRegistro(tabela, pesquisa);
  pesquisa.Primeiro();
  // With NOME gone from the query, the read must fail rather than return whatever now stands in
  // its old place.
  EXPECT_THROW(TextoDaLinha(pesquisa, kNome), EErroDeBanco);
  EXPECT_EQ(TextoDaLinha(pesquisa, kCodigo), "001");

  tabela.Primeiro();
  tabela.Edita();
  tabela.DefineValor("CODIGO", "009");
  // The typed 009 shows through the table being edited, while the search dataset keeps giving the
  // stored 001.
  EXPECT_EQ(TextoDaLinha(tabela, kCodigo), "009");
  EXPECT_EQ(TextoDaLinha(pesquisa, kCodigo), "001");
  tabela.Cancela();
}

// A column's place is remembered by its name's literal for the columns it was
// found among: rows read apart, one after the other with the same name in
// other places (a worker's row and his dependants'), each find their own.
TEST(ValoresDaLinha, LinhasDeColunasDiferentesAchamCadaUmaASua) {
  static const char* const kNome = "NOME";
  static const char* const kCodigo = "CODIGO";
  TLinhasAvulsas a({"CODIGO", "NOME"}, {{QString("1"), QString("Ana")}});
  TLinhasAvulsas b({"NOME", "CODIGO", "EXTRA"}, {{QString("Bia"), QString("2"), QString("x")}});
  // The first round lets the places be remembered and the second reads with them. NOME is second
  // in a and first in b, so a place taken from the other row would return a code.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(TextoDaLinha(a, kNome), "Ana");
    EXPECT_EQ(TextoDaLinha(b, kNome), "Bia");
    EXPECT_EQ(InteiroDaLinha(b, kCodigo), 2);
    EXPECT_EQ(InteiroDaLinha(a, kCodigo), 1);
  }
  TLinhasAvulsas c({"CODIGO"}, {{QString("3")}});
  EXPECT_THROW(TextoDaLinha(c, kNome), EErroDeBanco);
  // The failed lookup in c must not spoil what is known about the columns of a.
  EXPECT_EQ(TextoDaLinha(a, kNome), "Ana");
}
