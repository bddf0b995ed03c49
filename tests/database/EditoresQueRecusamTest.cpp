#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUuid>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/forms/EditorDeData.h"

namespace {

// A register typed in the card of its current row, as the worker register
// is: a date, a CPF, a money value and a kind chosen from a list (columns of
// the event catalogue standing in for them).
class EditoresQueRecusam : public ::testing::Test {
 protected:
  EditoresQueRecusam()
      : base(false),
        c("editores-" + QUuid::createUuid().toString()),
        tabela(c, "TabelaEventos", "SELECT * FROM EVENTOS ORDER BY CODIGO", "EVENTOS", "IDEVENTO"),
        pesquisa(tabela, "TabelaPesquisaEventos") {
    c.DefineBanco(base.ArquivoPrincipal());
    c.Conecta();
    c.Executa("DELETE FROM EVENTOS");
    c.Executa("INSERT INTO EVENTOS (IDEVENTO, CODIGO, INIVALIDADE, OBSERVACAO, VALORCOEFI, TIPO) "
              "VALUES (1, 1, '1980-05-17', '52998224725', 1500, 'M')");
    tabela.AfterPost = [](TTabela& t) {
      if (t.TemAlteracoesPendentes()) t.AplicaAlteracoes();
    };
    AbreRegistro(tabela, pesquisa);
    dono = std::make_unique<QWidget>();
    dono->resize(800, 500);
    painel = new TmMaisNovoMeuBrowse(dono.get());
    TVisaoDoCadastro visao;
    visao.Tipo = TTipoDaVisao::Cartoes;
    visao.Cartoes = TCartoesDaVisao::LinhaAtual;
    visao.Acrescenta("INIVALIDADE", "Nascimento", TEditorDaColuna::Data);
    visao.Acrescenta("OBSERVACAO", "OBSERVACAO").Documento = TNumeroDeDocumento::CPF;
    visao.Acrescenta("VALORCOEFI", "Salário", TEditorDaColuna::Moeda);
    visao.Acrescenta("TIPO", "Tipo", TEditorDaColuna::Escolhas).Escolhas = {{"M", "Mensalista"}, {"H", "Horista"}};
    painel->SourcePrincipal1->DefineDataSet(&tabela);
    painel->SourcePesquisa1->DefineDataSet(&pesquisa);
    painel->DefineVisao(visao);
    painel->Prepara();
    dono->show();
    dono->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dono.get()));
    painel->FocaCelula(0, "OBSERVACAO");
  }

  QWidget* Editor(const QString& campo) const { return painel->mCartaoAtual->Editor(campo); }
  void Foca(const QString& campo) {
    Editor(campo)->setFocus(Qt::TabFocusReason);
    if (auto* linha = Editor(campo)->findChild<QLineEdit*>()) linha->selectAll();
    if (auto* linha = qobject_cast<QLineEdit*>(Editor(campo))) linha->selectAll();
  }
  static void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tecla, mods);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void Digita(const QString& texto) {
    for (QChar ch : texto) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
  }
  bool FocoEm(const QString& campo) const {
    QWidget* foco = QApplication::focusWidget();
    return foco && (foco == Editor(campo) || Editor(campo)->isAncestorOf(foco));
  }

  TBaseTemporaria base;
  TConexao c;
  TTabela tabela;
  TTabelaDePesquisa pesquisa;
  std::unique_ptr<QWidget> dono;
  TmMaisNovoMeuBrowse* painel = nullptr;
};

// A CPF that cannot be anyone's is told, not taken, and stays typed with the
// focus on it; a good one goes into the row.
TEST_F(EditoresQueRecusam, CPFRecusadoFicaDigitadoComOFoco) {
  struct TCaso {
    const char* digitado;
    bool aceito;
  };
  const TCaso casos[] = {
      {"111.111.111-11", false},  // one digit repeated: its arithmetic checks
      {"00000000000", false},
      {"529.982.247-24", false},  // wrong check digit
      {"111.444.777-35", true},
  };
  for (const TCaso& caso : casos) {
    base.Dialogos.Limpa();
    Foca("OBSERVACAO");
    Digita(QString::fromLatin1(caso.digitado));
    Tecla(Qt::Key_Tab);
    auto* cpf = qobject_cast<QLineEdit*>(Editor("OBSERVACAO"));
    if (caso.aceito) {
      EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << caso.digitado;
      EXPECT_EQ(tabela.Valor("OBSERVACAO").toString(), QString::fromLatin1(caso.digitado));
      EXPECT_FALSE(FocoEm("OBSERVACAO"));
    } else {
      EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Erro: CPF Inválido!"}) << caso.digitado;
      EXPECT_EQ(tabela.Valor("OBSERVACAO").toString(), "52998224725") << caso.digitado;
      EXPECT_TRUE(FocoEm("OBSERVACAO")) << caso.digitado;
      EXPECT_EQ(cpf->text(), QString::fromLatin1(caso.digitado));
      EXPECT_EQ(cpf->selectedText(), cpf->text());
    }
  }
}

// A day the calendar lacks, or one before 1900, never reaches the row.
TEST_F(EditoresQueRecusam, DataImpossivelNaoEntraNaLinha) {
  struct TCaso {
    const char* digitado;
    const char* texto;
    const char* mensagem;
  };
  const TCaso casos[] = {
      {"31021990", "31/02/1990", "Data inválida: 31/02/1990"},
      {"01011800", "01/01/1800", "Data inválida: 01/01/1800 (anterior a 01/01/1900)"},
      {"30121899", "30/12/1899", "Data inválida: 30/12/1899 (anterior a 01/01/1900)"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.digitado);
    base.Dialogos.Limpa();
    const QDate antes = tabela.Valor("INIVALIDADE").toDate();
    Foca("INIVALIDADE");
    Digita(QString::fromLatin1(caso.digitado));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(base.Dialogos.Mensagens, QStringList{QString::fromUtf8(caso.mensagem)});
    EXPECT_EQ(tabela.Valor("INIVALIDADE").toDate(), antes);
    EXPECT_TRUE(FocoEm("INIVALIDADE"));
    auto* data = qobject_cast<TEditorDeData*>(Editor("INIVALIDADE"));
    EXPECT_EQ(data->findChild<QLineEdit*>()->text(), QString::fromLatin1(caso.texto));
    // Mended in place, it goes in.
    Digita("28021990");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(tabela.Valor("INIVALIDADE").toDate(), QDate(1990, 2, 28));
    EXPECT_EQ(base.Dialogos.Mensagens.size(), 1);
  }
}

TEST_F(EditoresQueRecusam, LetrasNaoEntramNoValor) {
  Foca("VALORCOEFI");
  Digita("2a.5b00,7x5");
  auto* salario = qobject_cast<QLineEdit*>(Editor("VALORCOEFI"));
  EXPECT_EQ(salario->text(), "2.500,75");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(tabela.Valor("VALORCOEFI").toString(), "2500.75");
}

// Del empties a list whose column may be empty; the row keeps no kind.
TEST_F(EditoresQueRecusam, ListaEsvaziadaPeloDel) {
  auto* tipo = qobject_cast<QComboBox*>(Editor("TIPO"));
  ASSERT_NE(tipo, nullptr);
  EXPECT_EQ(tipo->currentText(), "Mensalista");
  tipo->setFocus(Qt::TabFocusReason);
  Tecla(Qt::Key_Delete);
  EXPECT_EQ(tipo->currentIndex(), -1);
  Tecla(Qt::Key_Tab);
  painel->mBotaoGravar->click();
  EXPECT_TRUE(tabela.Valor("TIPO").isNull());
  EXPECT_EQ(base.Consulta("SELECT COALESCE(TIPO, 'nulo') FROM EVENTOS"), QStringList{"nulo"});
}

}  // namespace
