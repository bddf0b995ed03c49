/*
 * Exercises the common register window through a small subclass over the cities table, then the
 * real cities window through its menu command. The subclass notes its opening steps in Passos, so
 * the tests can check that tables, choices and the final step come in that order and where a
 * failure stops them. The windows free themselves on closing: tests hold them in a QPointer and
 * run the deferred deletions to see them go. The last test follows a typed row from the grid to
 * the database, including a refusal in between.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "BaseTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMPrincipal.h"
#include "database/TabelasDeCodigos.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "registers/forms/CadastroCidades.h"
#include "registers/forms/FormCadastro.h"
#include "registers/forms/RegistroDosCadastros.h"

namespace {

// Gives the first visible top-level window of type T, or null. Hidden ones are skipped, since a
// closed window may still await deletion.
template <typename T>
T* Aberta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// A register window that records what its opening did, over the cities.
class TCadastroDeEnsaio : public TFormCadastro {
 public:
  // arquivos names the code files the window asks for before it opens its tables; abre = false
  // makes the opening of the tables fail on purpose.
  TCadastroDeEnsaio(QStringList arquivos, bool abre) : m_arquivos(std::move(arquivos)), m_abre(abre) {
    DefineTitulo("Ensaio");
    VisaoDoCadastro().Acrescenta("NOME", "Nome");
    VisaoDoCadastro().Acrescenta("UF", "UF", TEditorDaColuna::Escolhas);
  }
  // Names of the steps in the order they ran; a step that was not reached has no entry.
  QStringList Passos;

 protected:
  QStringList ArquivosDeCodigos() const override { return m_arquivos; }
  bool AbreTabelasDoModulo() override {
    // Noted before the result is known, so a failed opening still leaves "abre". With m_abre false
    // the main tables are not even tried.
    Passos << "abre";
    return m_abre && DMPrincipal().AbreTabelas();
  }
  TTabela* TabelaDoCadastro() override { return &DMPrincipal().TabelaCadCidades(); }
  TCursorDeDados* PesquisaDoCadastro() override { return &DMPrincipal().TabelaPesquisaCadCidades(); }
  void PreencheEscolhas() override {
    Passos << "escolhas";
    // Only the first file feeds the UF column. The check is needed because first() must not be
    // called on an empty list, which one of the tests passes.
    if (!m_arquivos.isEmpty()) ColunaDaVisao("UF")->Escolhas = EscolhasDasLinhas(LinhasDoArquivo(m_arquivos.first()));
  }
  void AposAbrir() override { Passos << "aberta"; }

 private:
  QStringList m_arquivos;
  bool m_abre;
};

class FormCadastro : public ::testing::Test {
 protected:
  // The code files are put in place for each test, so a test that needs one missing removes it
  // itself.
  FormCadastro() { CopiaTabelasDeCodigos(base.Pasta()); }
  TBaseTemporaria base;
};

TEST_F(FormCadastro, AbreNaOrdemEMostraOTitulo) {
  // Never deleted by the test: the window frees itself on closing, and the QPointer then turns
  // null.
  QPointer<TCadastroDeEnsaio> janela = new TCadastroDeEnsaio({kTabelaTiposDeLotacao}, true);
  janela->Mostra();
  ASSERT_TRUE(janela);
  EXPECT_EQ(janela->Passos, (QStringList{"abre", "escolhas", "aberta"}));
  EXPECT_TRUE(janela->TabelasAbertas());
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Ensaio");
  // Compared by address: the panel must edit the data module's own table and search through its
  // separate cursor, not through copies.
  EXPECT_EQ(janela->mMaisNovoMeuBrowse->Tabela(), &DMPrincipal().TabelaCadCidades());
  EXPECT_EQ(janela->mMaisNovoMeuBrowse->SourcePesquisa1->DataSet(), &DMPrincipal().TabelaPesquisaCadCidades());
  // The choices came from the file, in its order, into the view the panel shows.
  const TColunaDaVisao* uf = janela->mMaisNovoMeuBrowse->Visao().Coluna("UF");
  ASSERT_NE(uf, nullptr);
  ASSERT_FALSE(uf->Escolhas.isEmpty());
  EXPECT_EQ(uf->Escolhas.first().first, "01");
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  // The close button frees the window; the register stays open for others.
  janela->mBotaoFechar->findChild<QAbstractButton*>()->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(janela);
  EXPECT_TRUE(DMPrincipal().TabelaCadCidades().Ativa());
}

TEST_F(FormCadastro, ArquivoQueFaltaFechaAntesDeAbrirTabelas) {
  // Two of the three files are missing but a single message is expected: the check goes in list
  // order and stops at the first gap.
  QFile::remove(base.Pasta() + kTabelaNaturezaJuridica);
  QFile::remove(base.Pasta() + kTabelaClassificacaoTributaria);
  QPointer<TCadastroDeEnsaio> janela =
      new TCadastroDeEnsaio({kTabelaTiposDeLotacao, kTabelaNaturezaJuridica, kTabelaClassificacaoTributaria}, true);
  janela->Mostra();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(base.Dialogos.Mensagens,
            QStringList{"Erro: Arquivo Tabela 21 - Natureza Juridica.TXT Não Existe!"});
  EXPECT_FALSE(janela);
}

// The steps after the opening still run, then the window closes.
TEST_F(FormCadastro, TabelaQueNaoAbreFechaAJanela) {
  QPointer<TCadastroDeEnsaio> janela = new TCadastroDeEnsaio({}, false);
  janela->Mostra();
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Nao consegui abrir a tabela!"});
  // The window may be gone already. If it is still there, the missing "aberta" shows that the
  // final step was not reached.
  if (janela) {
    EXPECT_EQ(janela->Passos, (QStringList{"abre", "escolhas"}));
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(janela);
}

TEST_F(FormCadastro, CidadesPeloDespachante) {
  // The commands have to be registered before AbreCidades can reach the window.
  RegistraCadastros();
  AbreCidades(1);
  QPointer<TCadastroCidades> janela = Aberta<TCadastroCidades>();
  ASSERT_TRUE(janela);
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Cidades");
  EXPECT_TRUE(janela->mMaisNovoMeuBrowse->isVisible());
  const TVisaoDoCadastro& visao = janela->mMaisNovoMeuBrowse->Visao();
  // Asserted, not just expected, because the lines below index the columns 0 to 2.
  ASSERT_EQ(visao.Colunas.size(), 3u);
  EXPECT_EQ(visao.Colunas[0].Titulo, "Codigo Municipio");
  EXPECT_EQ(visao.Colunas[1].Titulo, "Nome em Maiúsculas do Municipio");
  // The state column shows the state's name from the states register.
  EXPECT_TRUE(visao.Colunas[2].Texto("PE").startsWith("PE - ")) << visao.Colunas[2].Texto("PE").toStdString();
  janela->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closing saves the row being typed, as leaving the row would, with the
// field typed last. A row the register refuses is reported and stays typed
// on the screen with its window, for the user to correct and close again.
TEST_F(FormCadastro, FecharGravaALinhaDigitadaOuAMantemParaCorrecao) {
  RegistraCadastros();
  AbreCidades(1);
  QPointer<TCadastroCidades> janela = Aberta<TCadastroCidades>();
  ASSERT_TRUE(janela);
  TmMaisNovoMeuBrowse& painel = *janela->mMaisNovoMeuBrowse;
  painel.mBotaoNovo->click();
  TModeloDaTabela* modelo = painel.Modelo();
  const auto digita = [&](const char* campo, const char* valor) {
    // The field is found by name in the table, then its cell in the row being typed is mapped
    // through the filter, since the edit goes in through the filter as it does from the grid. The
    // row is asked for at each call.
    const int coluna = modelo->Tabela().Dados()->IndiceDaColuna(campo);
    painel.Filtro()->setData(painel.Filtro()->mapFromSource(modelo->index(modelo->LinhaEmEdicao(), coluna)),
                             QString::fromUtf8(valor), Qt::EditRole);
  };
  // Code and state are typed but not the name, so the first closing meets an incomplete row.
  digita("CODCIDADE", "2611606");
  digita("UF", "PE");
  const auto fecha = [&] {
    janela->mBotaoFechar->findChild<QAbstractButton*>()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  fecha();  // no name: the register refuses the row
  ASSERT_TRUE(janela) << "the window stays over the refused row";
  EXPECT_FALSE(base.Dialogos.Listas.isEmpty()) << "the refusal is shown";
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM CIDADES WHERE CODCIDADE = 2611606"), QStringList{"0"});
  TTabela& cidades = modelo->Tabela();
  // The refused row must still be an insertion in progress, holding the values typed so far.
  ASSERT_TRUE(cidades.EmInsercao());
  EXPECT_EQ(cidades.Valor("CODCIDADE").toString(), "2611606");
  EXPECT_EQ(cidades.Valor("UF").toString(), "PE");
  EXPECT_EQ(painel.LinhaDoModelo(painel.mMeuBrowse1DBTableView1->currentIndex()), modelo->LinhaEmEdicao())
      << "the grid stands on the row to correct";

  base.Dialogos.Limpa();
  // Only the missing name is typed now. The saved row can read RECIFE|PE only if the code and the
  // state survived the refusal.
  digita("NOME", "RECIFE");
  fecha();
  EXPECT_FALSE(janela);
  EXPECT_TRUE(base.Dialogos.Listas.isEmpty());
  EXPECT_EQ(base.Consulta("SELECT NOME || '|' || UF FROM CIDADES WHERE CODCIDADE = 2611606"),
            QStringList{"RECIFE|PE"});
}

}  // namespace
