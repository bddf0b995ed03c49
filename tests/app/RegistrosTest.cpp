/*
 * Drives a register through insert, change, delete and locate, on the states table, on a
 * company-style table and in the window that shows refused data. A write passes through the
 * handlers attached to the table, which may stamp the row or refuse it. A refusal comes back as
 * false with its text left in the dialogs, and the tests then query the database apart from the
 * register to see what was really stored. UsuarioAtual and NivelDoUsuario are globals shared by
 * all this: the first is what the stamps record, the second decides who may write, so both must be
 * set before a write.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "BaseTemporaria.h"
#include "datamodules/ErroNosDados.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/ReleituraUnica.h"
#include "shell/FormErroNosDados.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/Globais.h"

namespace {

// Compared as whole strings, so any change of wording or accent in the program must be made here
// too.
const QString kSemPermissao = "Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!";
const QString kErroNaValidacao = "Erro na Validação dos Dados. Pressione ESC para cancelar!";

// The states register of the main data module as the module prepares it.
class RegistroPrincipal : public ::testing::Test {
 protected:
  RegistroPrincipal()
      : uf(DMPrincipal().ConnectionPrincipal(), "TabelaCadUF", "SELECT ESTADOS.* FROM ESTADOS ORDER BY UF",
           "ESTADOS", "IDESTADO"),
        pesquisa(uf, "TabelaPesquisaCadUF") {
    // With neither rows nor a counter left, the first generated key is 1, which the first test
    // relies on.
    Banco().Executa("DELETE FROM ESTADOS");
    Banco().Executa("DELETE FROM GERAID WHERE TABELA = 'ESTADOS'");
    DMPrincipal().PreparaRegistro(
        uf, [](TTabela& t) { DMPrincipal().TabelaGeralAfterInsert(t, "ESTADOS", "IDESTADO"); }, true);
    AbreRegistro(uf, pesquisa);
    // Padded to ten characters, as the DIGITADOR checks expect it back: six letters and four
    // blanks.
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
  }

  static TConexao& Banco() { return DMPrincipal().ConnectionPrincipal(); }
  // Asks the database and not uf, so it shows what was saved and not what is in memory. Each row
  // comes back as one string, which is why callers join columns with '|'. In SQL a null makes the
  // whole concatenation null, hence the COALESCE and IIF around columns that may be empty.
  QStringList NoBanco(const QString& expressao) {
    return base.Consulta("SELECT " + expressao + " FROM ESTADOS ORDER BY IDESTADO");
  }
  // Returns the key the register gave at the insert, before the row is saved. A refused save is
  // reported here but does not stop the test.
  QVariant Insere(const QString& sigla, const QString& nome) {
    const QVariant id = DMPrincipal().InsereNoRegistro(uf);
    uf.DefineValor("UF", sigla);
    uf.DefineValor("NOME", nome);
    EXPECT_TRUE(DMPrincipal().GravaNoRegistro(uf));
    return id;
  }
  // Goes through the loaded rows by index and leaves the current row alone, so it can show that a
  // refused change was also undone in memory.
  QStringList NaMemoria() {
    QStringList linhas;
    for (int i = 0; i < uf.Quantidade(); ++i) {
      const QVariantList& v = uf.Dados()->Valores(i);
      linhas << v.at(uf.Dados()->ExigeColuna("UF")).toString() + "|" + v.at(uf.Dados()->ExigeColuna("NOME")).toString();
    }
    return linhas;
  }
  // Drops the first line of each list, the "Mensagem de Erro:" heading, and joins the rest to the
  // title. A title T with the lines heading, "a", "b" gives "T: a / b".
  QStringList TitulosDasListas() const {
    QStringList titulos;
    for (const auto& lista : base.Dialogos.Listas) titulos << lista.first + ": " + lista.second.mid(1).join(" / ");
    return titulos;
  }

  // The order of these three matters. Members are built as declared, so the temporary database is
  // there before uf takes its connection, and uf before pesquisa, which is built from it.
  // Destruction runs the other way.
  TBaseTemporaria base;
  TTabela uf;
  TTabelaDePesquisa pesquisa;
};

TEST_F(RegistroPrincipal, PrimeiraInsercaoGanhaAChaveUmCriaOContadorECarimba) {
  // One second of margin, so a stamp stored with less precision than this clock still passes the
  // >= checks.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
  EXPECT_EQ(Insere("SP", "São Paulo"), QVariant(1));
  EXPECT_EQ(base.Consulta("SELECT TABELA || '|' || CAMPO || '|' || ID FROM GERAID WHERE TABELA = 'ESTADOS'"),
            QStringList{"ESTADOS|IDESTADO|1"});
  EXPECT_EQ(NoBanco("IDESTADO || '|' || UF || '|' || NOME || '|' || DIGITADOR || '|' || "
                    "COALESCE(ALTERACAO, 'vazio')"),
            QStringList{"1|SP|São Paulo|FULANO    |vazio"});
  const QDateTime digitacao = uf.Valor("DIGITACAO").toDateTime();
  EXPECT_GE(digitacao, antes);

  // A later change through the record writer stamps ALTERACAO and keeps DIGITACAO.
  UsuarioAtual = "CICLANO   ";
  ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "sp"));
  uf.Edita();
  uf.DefineValor("NOME", "Sao Paulo");
  ASSERT_TRUE(DMPrincipal().GravaNoRegistro(uf));
  EXPECT_EQ(uf.Valor("DIGITACAO").toDateTime(), digitacao);
  EXPECT_GE(uf.Valor("ALTERACAO").toDateTime(), antes);
  // In this module a change also replaces DIGITADOR, FULANO by CICLANO. The company register
  // further down keeps the name of whoever inserted the row.
  EXPECT_EQ(NoBanco("NOME || '|' || DIGITADOR"), QStringList{"Sao Paulo|CICLANO   "});
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  EXPECT_TRUE(base.Dialogos.Listas.isEmpty());
}

// Insere and Grava are called on the table itself, so only its handlers act. They fill DIGITADOR
// and DIGITACAO at the insert, while ALTERACAO stays null after the edit because GravaNoRegistro
// is what stamps it.
TEST_F(RegistroPrincipal, GravacaoSoPelosManipuladoresCarimbaAInclusaoENaoAAlteracao) {
  uf.Insere();
  uf.DefineValor("UF", "RJ");
  uf.DefineValor("NOME", "Rio");
  ASSERT_TRUE(uf.Grava());
  uf.Edita();
  uf.DefineValor("NOME", "Rio de Janeiro");
  ASSERT_TRUE(uf.Grava());
  EXPECT_EQ(NoBanco("NOME || '|' || DIGITADOR || '|' || IIF(DIGITACAO IS NULL, 'sem', 'com') || '|' || "
                    "IIF(ALTERACAO IS NULL, 'sem', 'com')"),
            QStringList{"Rio de Janeiro|FULANO    |com|sem"});
}

TEST_F(RegistroPrincipal, EliminacaoRespondidaNaoMantemALinha) {
  Insere("SP", "São Paulo");
  base.Dialogos.Responde("N", "Deseja eliminar o registro?");
  EXPECT_FALSE(uf.Elimina());
  EXPECT_EQ(base.Dialogos.Perguntas, QStringList{"Deseja eliminar o registro?"});
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Registro não Eliminado"});
  EXPECT_EQ(NoBanco("UF"), QStringList{"SP"});
  EXPECT_EQ(uf.Quantidade(), 1);
  // Saying no is not a data error: it gives a plain message and leaves the error list empty.
  EXPECT_TRUE(base.Dialogos.Listas.isEmpty());

  // Forgets the refusal's message, or the last check for no messages would fail.
  base.Dialogos.Limpa();
  base.Dialogos.Responde("S");
  EXPECT_TRUE(uf.Elimina());
  EXPECT_TRUE(NoBanco("UF").isEmpty());
  // The search dataset follows the delete without a locate in between.
  EXPECT_TRUE(pesquisa.Vazia());
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

// Closing the question by its close box gives its default answer.
class TFechaAPergunta final : public IDialogos {
 public:
  // Takes the place of the installed dialogs and remembers them; the destructor puts them back. An
  // object must therefore end before the dialogs it replaced, which holds for a local in a test
  // body, since the fixture outlives it.
  TFechaAPergunta() : m_anterior(InstalaDialogos(this)) {}
  ~TFechaAPergunta() override { InstalaDialogos(m_anterior); }
  void Aviso(const QString& texto) override { Mensagens << texto; }
  void MostraMensagem(const QString& texto) override { Mensagens << texto; }
  void MensagemLista(const QString&, const QStringList&) override {}
  QString Pergunta(const QString&, const QString& padrao) override { return padrao; }
  void CursorOcupado(bool) override {}
  QStringList Mensagens;

 private:
  IDialogos* m_anterior;
};

TEST_F(RegistroPrincipal, EliminacaoFechadaPelaCaixaNaoElimina) {
  Insere("SP", "São Paulo");
  // From here on messages go to this object and not to base.Dialogos, so the check below reads its
  // own list.
  TFechaAPergunta fecha;
  EXPECT_FALSE(uf.Elimina());
  EXPECT_EQ(fecha.Mensagens, QStringList{"Registro não Eliminado"});
  EXPECT_EQ(NoBanco("UF"), QStringList{"SP"});
}

TEST_F(RegistroPrincipal, CampoObrigatorioEmBrancoVoltaAosValoresAntigos) {
  Insere("SP", "São Paulo");
  uf.Edita();
  // Blanks alone count as empty. The refused save also puts the old name back in the current row.
  uf.DefineValor("NOME", "   ");
  EXPECT_FALSE(uf.Grava());
  EXPECT_EQ(TitulosDasListas(), QStringList{"Erro Nos Dados - TabelaCadUF: Erro: o campo Nome não pode estar vazio!"});
  EXPECT_EQ(base.Dialogos.Listas.first().second.first(), "Mensagem de Erro:");
  EXPECT_EQ(uf.Valor("NOME").toString(), "São Paulo");
  EXPECT_EQ(NoBanco("NOME"), QStringList{"São Paulo"});

  base.Dialogos.Limpa();
  // A refused insert has no old values to return to, so the new row is dropped and the count stays
  // at 1.
  uf.Insere();
  uf.DefineValor("NOME", "Rio");
  EXPECT_FALSE(uf.Grava());
  EXPECT_EQ(TitulosDasListas(), QStringList{"Erro Nos Dados - TabelaCadUF: Erro: o campo UF não pode estar vazio!"});
  EXPECT_EQ(uf.Quantidade(), 1);
  EXPECT_EQ(NoBanco("UF"), QStringList{"SP"});
}

TEST_F(RegistroPrincipal, UsuarioSemNivelNaoInsereAlteraNemElimina) {
  Insere("SP", "São Paulo");
  // Each action returns what the write returned. They all run on the same single row, so a refusal
  // that let something through would also show in the next round.
  const std::vector<std::pair<const char*, std::function<bool()>>> acoes = {
      {"insere",
       [this] {
         uf.Insere();
         uf.DefineValor("UF", "RJ");
         uf.DefineValor("NOME", "Rio");
         return uf.Grava();
       }},
      {"altera",
       [this] {
         uf.Edita();
         uf.DefineValor("NOME", "Outro");
         return uf.Grava();
       }},
      {"elimina",
       [this] {
         // The yes is ready beforehand, so a false can only come from the level and not from the
         // answer.
         base.Dialogos.Responde("S");
         return uf.Elimina();
       }},
  };
  for (const auto& [nome, acao] : acoes) {
    SCOPED_TRACE(nome);
    base.Dialogos.Limpa();
    NivelDoUsuario = 4;
    EXPECT_FALSE(acao());
    // The refusal shows twice: the permission text as a message, the validation text in the
    // data-error list.
    EXPECT_EQ(base.Dialogos.Mensagens, QStringList{kSemPermissao});
    EXPECT_EQ(TitulosDasListas(), QStringList{"Erro Nos Dados - TabelaCadUF: " + kErroNaValidacao});
    EXPECT_EQ(NoBanco("UF || '|' || NOME"), QStringList{"SP|São Paulo"});
    EXPECT_EQ(NaMemoria(), QStringList{"SP|São Paulo"});
  }
  // Level 3 may write where 4 may not. Entry 1 is the change, run again unaltered, so the level
  // alone makes the difference.
  NivelDoUsuario = 3;
  base.Dialogos.Limpa();
  EXPECT_TRUE(acoes[1].second());
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

TEST_F(RegistroPrincipal, LocalizaUmOuDoisCamposSemDiferencaDeCaixa) {
  Insere("SP", "São Paulo");
  // The comma inside the name is deliberate: it tests how a two-field search value is split.
  Insere("MG", "Minas, Gerais");
  Insere("RJ", "Rio de Janeiro");
  // Leaves RJ, the row just inserted, so that the locate has to move to it.
  uf.Primeiro();
  ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "rj"));
  EXPECT_EQ(uf.Valor("NOME").toString(), "Rio de Janeiro");
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "Rio de Janeiro");

  // Only the first comma separates the two values.
  ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF;NOME", "mg,MINAS, GERAIS"));
  EXPECT_EQ(uf.Valor("UF").toString(), "MG");

  // Values are matched whole: "Minas" does not find "Minas, Gerais". After a miss pesquisa stands
  // at its end, while uf stays on the row it had.
  EXPECT_FALSE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF;NOME", "mg,Minas"));
  EXPECT_TRUE(pesquisa.Fim());
  EXPECT_EQ(uf.Valor("UF").toString(), "MG");

  // The search dataset is read again first: a row another program wrote is found.
  TConexao outra("outra-estacao");
  outra.DefineBanco(base.ArquivoPrincipal());
  outra.Conecta();
  outra.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (99, 'BA', 'Bahia')");
  ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "NOME", "BAHIA"));
  // uf itself stands on key 99, so the new reading reaches the edit dataset and not just the
  // search one.
  EXPECT_EQ(uf.Valor("IDESTADO"), QVariant(99));
}

// Inside a calculation's scope the register is read again at its first
// locate only; nested scopes keep that one reading until the outermost ends.
TEST_F(RegistroPrincipal, DentroDeUmaReleituraUnicaOsLocalizaLeemUmaVez) {
  Insere("SP", "São Paulo");
  TConexao outra("outra-estacao");
  outra.DefineBanco(base.ArquivoPrincipal());
  outra.Conecta();
  outra.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (98, 'BA', 'Bahia')");
  {
    TReleituraUnica calculo;
    ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "BA"));
    // BA was written before the first locate and is found. PE comes after it and is missed twice,
    // inside the inner scope and after it, until calculo ends and the next locate reads again.
    outra.Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (99, 'PE', 'Pernambuco')");
    {
      TReleituraUnica parte;
      EXPECT_FALSE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "PE"));
    }
    EXPECT_FALSE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "PE"));
    // A miss caused by the single reading does not disturb the rows already read: SP is still
    // found.
    ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "SP"));
  }
  ASSERT_TRUE(DMPrincipal().LocalizaNoRegistro(uf, pesquisa, "UF", "PE"));
  EXPECT_EQ(uf.Valor("IDESTADO"), QVariant(99));
}

TEST_F(RegistroPrincipal, ExisteOutroRegistroComparaValoresComoDigitados) {
  // The quote, semicolon and dashes have a meaning in SQL, so a match shows the value was compared
  // as data and not pasted into the statement.
  Insere("SP", "D'Oeste; --");
  const QVariant id = uf.Valor("IDESTADO");
  // 999 is not this row's key, so the row counts as another one. With its own key, on the next
  // line, it is left out of the search.
  EXPECT_TRUE(DMPrincipal().ExisteOutroRegistro("ESTADOS", "NOME", "D'Oeste; --", "IDESTADO", 999));
  EXPECT_FALSE(DMPrincipal().ExisteOutroRegistro("ESTADOS", "NOME", "D'Oeste; --", "IDESTADO", id));
  EXPECT_FALSE(DMPrincipal().ExisteOutroRegistro("ESTADOS", "NOME", "Outro", "IDESTADO", 999));
  // A row still without a key collides with every row holding the value.
  EXPECT_TRUE(DMPrincipal().ExisteOutroRegistro("ESTADOS", "nome", "D'Oeste; --", "IDESTADO", QVariant()));
  // Names cannot be passed as SQL parameters. These throw, so that a caller cannot take a wrong
  // name for the answer that no other record exists.
  EXPECT_THROW(DMPrincipal().ExisteOutroRegistro("ESTADOS", "NOME = NOME OR 1", "x", "IDESTADO", 1), EErroDeBanco);
  EXPECT_THROW(DMPrincipal().ExisteOutroRegistro("CADUSUARIO", "NMEUSR", "x", "IDESTADO", 1), EErroDeBanco);
  EXPECT_THROW(DMPrincipal().ExisteOutroRegistro("ESTADOS E", "NOME", "x", "IDESTADO", 1), EErroDeBanco);
}

TEST(ExigeCampo, RecusaSoOQueFicaEmBranco) {
  // Four forms of empty: no value, a null string, an empty string and blanks alone.
  for (const QVariant& vazio : {QVariant(), QVariant(QMetaType(QMetaType::QString)), QVariant(""), QVariant("   ")}) {
    try {
      Registros::ExigeCampo("NOME", "Razao Social", vazio);
      ADD_FAILURE() << "aceitou " << vazio.toString().toStdString();
    } catch (const EErroDeBanco& erro) {
      // The message carries the label given as second argument, not the column name.
      EXPECT_EQ(erro.Texto(), "Erro: o campo Razao Social não pode estar vazio!");
    }
  }
  // Zero is a filled value: what counts is having content, not being different from zero.
  for (const QVariant& cheio : {QVariant("x"), QVariant(0), QVariant(QDate(2024, 1, 1))})
    EXPECT_NO_THROW(Registros::ExigeCampo("NOME", "Razao Social", cheio));
}

// A company-style register: keys from Incrementa, its own delete question,
// and writers that leave DIGITADOR as the insert stamped it.
TEST(RegistroDaEmpresa, ChavesCarimbosEPerguntaDoModuloDaEmpresa) {
  TBaseTemporaria base;
  TConexao& c = DMPrincipal().ConnectionPrincipal();
  c.Executa("CREATE TABLE CARGOS (IDCARGO INTEGER NOT NULL PRIMARY KEY, CODIGO VARCHAR(10), "
            "DIGITADOR VARCHAR(10), DIGITACAO TIMESTAMP, ALTERACAO TIMESTAMP)");
  c.Executa("INSERT INTO CARGOS (IDCARGO, CODIGO) VALUES (7, 'A')");
  c.Executa("INSERT INTO GERAID (IDGERAID, TABELA, CAMPO, ID) VALUES (90, 'CARGOS', 'IDCARGO', '0')");
  TTabela cargos(c, "TabelaCadCargos", "SELECT * FROM CARGOS ORDER BY CODIGO", "CARGOS", "IDCARGO");
  TTabelaDePesquisa pesquisa(cargos, "TabelaPesquisaCadCargos");
  // Kept in a variable because the test later calls it by hand, after filling the key itself.
  const auto aposInserir = [&c](TTabela& t) {
    Registros::TabelaGeralAfterInsert(Registros::TModulo::Empresa, c, t, "CARGOS", "IDCARGO");
  };
  cargos.AfterInsert = aposInserir;
  cargos.AfterPost = cargos.AfterDelete = Registros::TabelaGeralAfterPost;
  cargos.BeforeDelete = [](TTabela&) { return Registros::TabelaGeralBeforeDelete(Registros::TModulo::Empresa); };
  AbreRegistro(cargos, pesquisa);
  UsuarioAtual = "FULANO    ";

  // Counter at 0 with highest key 7.
  EXPECT_EQ(Registros::InsereNoRegistro(cargos), QVariant(8));
  cargos.DefineValor("CODIGO", "B");
  ASSERT_TRUE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, cargos));

  // A key already filled stays, yet a counter value is spent.
  cargos.AfterInsert = nullptr;
  cargos.Insere();
  cargos.DefineValor("IDCARGO", 50);
  aposInserir(cargos);
  EXPECT_EQ(cargos.Valor("IDCARGO"), QVariant(50));
  cargos.DefineValor("CODIGO", "C");
  ASSERT_TRUE(cargos.Grava());
  // Row B took 8; the call that kept 50 still moved the counter on to 9.
  EXPECT_EQ(base.Consulta("SELECT ID FROM GERAID WHERE TABELA = 'CARGOS'"), QStringList{"9"});

  UsuarioAtual = "CICLANO   ";
  ASSERT_TRUE(cargos.Localiza({"CODIGO"}, {"B"}));
  cargos.Edita();
  cargos.DefineValor("CODIGO", "BB");
  ASSERT_TRUE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, cargos));
  // Row 7 came by plain SQL and has no stamps. Row 8 was changed by CICLANO but keeps FULANO and
  // gains ALTERACAO. Row 50 was saved with Grava alone, so ALTERACAO stays null.
  EXPECT_EQ(base.Consulta("SELECT IDCARGO || '|' || CODIGO || '|' || COALESCE(DIGITADOR, '-') || '|' || "
                          "IIF(ALTERACAO IS NULL, 'sem', 'com') FROM CARGOS ORDER BY IDCARGO"),
            (QStringList{"7|A|-|sem", "8|BB|FULANO    |com", "50|C|FULANO    |sem"}));

  base.Dialogos.Responde("N");
  EXPECT_FALSE(cargos.Elimina());
  // The company module's question has a blank before the question mark, unlike the main module's.
  EXPECT_EQ(base.Dialogos.Perguntas, QStringList{"Deseja eliminar o registro ?"});
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Registro não Eliminado"});
}

TEST(FormErroNosDados, MostraOTextoSoParaLeituraComOk) {
  TFormErroNosDados janela("Erro Nos Dados - TabelaCadUF", "primeira linha\nsegunda linha");
  EXPECT_EQ(janela.windowTitle(), "Erro Nos Dados - TabelaCadUF");
  // Parts are looked up by object name, so renaming a widget in the form breaks these tests.
  auto* rotulo = janela.findChild<QLabel*>("LabelMensagem");
  ASSERT_NE(rotulo, nullptr);
  EXPECT_EQ(rotulo->text(), "Mensagem de Erro:");
  auto* mensagem = janela.findChild<QPlainTextEdit*>("mMensagem");
  ASSERT_NE(mensagem, nullptr);
  EXPECT_TRUE(mensagem->isReadOnly());
  EXPECT_EQ(mensagem->toPlainText(), "primeira linha\nsegunda linha");
  EXPECT_NE(janela.findChild<QPushButton*>("BtnOk"), nullptr);
}

TEST(FormErroNosDados, RegistrosRecusadosAbremAJanelaInstalada) {
  InstalaFormErroNosDados();
  QString titulo, texto;
  // MostraErroNosDados returns only after the window closes, so the window has to be read and
  // dismissed from its own event loop. The timer is set before the call and fires inside it.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* janela = qobject_cast<TFormErroNosDados*>(w); janela && janela->isVisible()) {
        titulo = janela->windowTitle();
        texto = janela->findChild<QPlainTextEdit*>("mMensagem")->toPlainText();
        janela->findChild<QPushButton*>("BtnOk")->click();
      }
    }
  });
  MostraErroNosDados("TabelaCadUF", "Erro: o campo UF não pode estar vazio!", "contexto");
  // Takes the window out again; left installed, a refusal in a later test would open it with
  // nobody to press OK.
  InstalaJanelaDeErroNosDados(nullptr);
  EXPECT_EQ(titulo, "Erro Nos Dados - TabelaCadUF");
  // The context goes below the error, on a line of its own.
  EXPECT_EQ(texto, "Erro: o campo UF não pode estar vazio!\ncontexto");
}

}  // namespace
