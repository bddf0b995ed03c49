/*
 * Tests the window that registers events: its list and card, the status and S-1010 buttons, the
 * update of the company on closing and the rules for a typed code. The fixture supplies a
 * temporary company, an ordinary user and a 1366 by 768 frame. Abre places a new window in that
 * frame, and ClicaNoEvento moves the list, which takes the main events table and the card along.
 * Answers to questions are queued in Dialogos before the click that asks them, and messages are
 * read from it afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "ESocialFalso.h"
#include "EmpresaTemporaria.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/TabelasDeCodigos.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "registers/StatusDosEventos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/Tela.h"
#include "registers/forms/NovoCadEventos.h"

namespace {

class CadastroDeEventosNaJanela : public ::testing::Test {
 protected:
  CadastroDeEventosNaJanela() : telaAntes(TamanhoDaTela()) {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    // CHEFE is the privileged user, so FULANO, set above, is not. The test of typed codes depends
    // on this difference.
    Instalacao().DefineValor("Seguranca/UsuariosPrivilegiados", "CHEFE");
    DefineTamanhoDaTela({1366, 768});
    CopiaTabelasDeCodigos(empresa.Pasta());
    moldura.resize(1366, 768);
  }
  // The window is closed and its deletion run here, before the members go, because moldura is its
  // parent and empresa holds the data it uses. The QPointer is null if the window has already
  // gone.
  ~CadastroDeEventosNaJanela() override {
    if (janela) janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DefineTamanhoDaTela(telaAntes);
  }
  TNovoCadEventos* Abre() {
    janela = new TNovoCadEventos;
    // Made a child of the frame, so it is not a top-level window and appears only because moldura
    // is shown as well.
    janela->setParent(&moldura);
    janela->setGeometry(0, 0, 1366, 768);
    moldura.show();
    janela->show();
    QCoreApplication::processEvents();
    return janela;
  }
  // Puts the list (and so the card) on the event of `codigo`.
  void ClicaNoEvento(int codigo) {
    // Searches through the filter, so only rows the list currently offers can be clicked. A code
    // that is not found fails the test without stopping it.
    auto* filtro = qobject_cast<TFiltroDaGrade*>(janela->cxGridEventos->model());
    const int coluna = filtro->ColunaDoCampo("CODIGO");
    for (int r = 0; r < filtro->rowCount(); ++r)
      if (filtro->index(r, coluna).data(Qt::EditRole).toInt() == codigo) {
        const QModelIndex i = filtro->index(r, coluna);
        // Has to come before visualRect: a row out of view has no place in the viewport to click.
        janela->cxGridEventos->scrollTo(i);
        QTest::mouseClick(janela->cxGridEventos->viewport(), Qt::LeftButton, {},
                          janela->cxGridEventos->visualRect(i).center());
        return;
      }
    ADD_FAILURE() << "evento ausente: " << codigo;
  }

  // Declared before moldura, so the company outlives the frame and a window still inside it.
  TEmpresaTemporaria empresa;
  QSize telaAntes;
  QWidget moldura;
  QPointer<TNovoCadEventos> janela;
};

TEST_F(CadastroDeEventosNaJanela, ListaCartaoEmGruposEBotoesDoCabecalho) {
  Abre();
  ASSERT_TRUE(janela);
  auto* filtro = qobject_cast<TFiltroDaGrade*>(janela->cxGridEventos->model());
  ASSERT_TRUE(filtro);
  EXPECT_GT(filtro->rowCount(), 10);
  EXPECT_EQ(janela->mBotaoCriaS1010->text(), "&Cria eSocial S-1010");
  EXPECT_EQ(janela->mBotaoCriaS1010->toolTip(), "Cria S-1010 Rubricas - no módulo de envio do eSocial");
  EXPECT_EQ(janela->mBotaoMudaStatus->text(), "Muda Status");
  // The group labels are found by object name: "Grupo" followed by the title.
  for (const char* grupo : {"eSocial", "Incidências", "Cálculo"})
    EXPECT_TRUE(janela->findChild<QLabel*>(QString("Grupo") + grupo)) << grupo;
  TCartaoDaLinhaAtual* cartao = janela->mMaisNovoMeuBrowse->mCartaoAtual;
  EXPECT_TRUE(cartao->Editor("CLASSERESC"));
  EXPECT_FALSE(cartao->Editor("ESOCIALRECIBO"));  // the hidden "Status" group
  // It opens showing the event the list stands on, ready to be typed over.
  auto* codigo = qobject_cast<QLineEdit*>(cartao->Editor("CODIGO"));
  ASSERT_TRUE(codigo);
  EXPECT_EQ(codigo->text(), DMPrincipal().TabelaCadEventos().Valor("CODIGO").toString());
  EXPECT_TRUE(codigo->isEnabled());

  // The list moves the card.
  ClicaNoEvento(810);
  EXPECT_EQ(DMPrincipal().TabelaCadEventos().Valor("CODIGO").toInt(), 810);

  // The wheel over the card scrolls nothing.
  cartao->verticalScrollBar()->setValue(0);
  // -480 is four wheel notches of 120 downwards. The bar was set to 0 first, so a scroll in that
  // direction would show.
  QWheelEvent roda(QPointF(50, 50), cartao->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -480), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(cartao->viewport(), &roda);
  EXPECT_EQ(cartao->verticalScrollBar()->value(), 0);
}

TEST_F(CadastroDeEventosNaJanela, MudaStatusAlcancaInclusiveOsEventosDoPrograma) {
  Abre();
  ASSERT_TRUE(janela);
  // Queued before the click, because the question is asked and answered inside it. Status 5 is
  // refused, and 2 is accepted further down.
  empresa.Dialogos.RespondeEntrada("5");
  janela->mBotaoMudaStatus->click();
  EXPECT_EQ(empresa.Dialogos.Entradas.value(0), kPerguntaStatusDosEventos);
  EXPECT_EQ(empresa.Dialogos.Mensagens, QStringList{"Erro: Status invalido!"});
  empresa.Dialogos.Limpa();
  empresa.Dialogos.RespondeEntrada("2");
  janela->mBotaoMudaStatus->click();
  EXPECT_TRUE(empresa.Dialogos.Mensagens.isEmpty()) << empresa.Dialogos.Mensagens.join(" / ").toStdString();
  // IS DISTINCT FROM also counts rows whose status is NULL, which a plain inequality would leave
  // out, so 0 means that all events have status 2.
  EXPECT_EQ(empresa.Consulta("SELECT COUNT(*) FROM EVENTOS WHERE ESOCIALSTATUS IS DISTINCT FROM '2'"),
            QStringList{"0"});
  // The reserved events stay guarded afterwards.
  ClicaNoEvento(810);
  TTabela& eventos = DMPrincipal().TabelaCadEventos();
  eventos.Edita();
  // The button may change the status of event 810, but editing its description directly still
  // throws. Cancela then takes the shared table out of editing.
  EXPECT_ANY_THROW(eventos.DefineValor("DESCRICAO", "OUTRA"));
  eventos.Cancela();
}

TEST_F(CadastroDeEventosNaJanela, S1010DoEventoEmQueAListaEsta) {
  // Has to exist before the click, since it records the calls made to the eSocial module.
  TESocialFalso esocial;
  Abre();
  ASSERT_TRUE(janela);
  ClicaNoEvento(810);
  // Two answers are queued, S first and then N. The one recorded call names 810, the event clicked
  // in the list.
  empresa.Dialogos.Responde("S");
  empresa.Dialogos.Responde("N");
  janela->mBotaoCriaS1010->click();
  EXPECT_EQ(esocial.Chamadas, QStringList{"S-1010 N-810|"});
}

TEST_F(CadastroDeEventosNaJanela, FecharSemMudarAtualizaOsEventosDaEmpresa) {
  // Written into the catalogue by another window, not yet in the company.
  empresa.Consulta("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90001, 77, 'DE OUTRA ESTACAO', 'P')");
  // The row went in by SQL, so the open table sees it only after rereading.
  DMPrincipal().TabelaCadEventos().Reler();
  // Proves the company lacks the event, so finding it after close() shows that closing brought it
  // over.
  ASSERT_TRUE(empresa.ConsultaEmpresa("SELECT CODIGO FROM EVENTOS WHERE IDEVENTO = 90001").isEmpty());
  Abre();
  ASSERT_TRUE(janela);
  janela->close();
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT DESCRICAO FROM EVENTOS WHERE IDEVENTO = 90001"),
            QStringList{"DE OUTRA ESTACAO"});
}

TEST_F(CadastroDeEventosNaJanela, CodigoDigitadoNoCartao) {
  // The card writes through the panel's grid, as typing in it does.
  const auto digita = [this](const QVariant& codigo) {
    TFiltroDaGrade* filtro = janela->mMaisNovoMeuBrowse->Filtro();
    const QModelIndex atual = janela->mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1->currentIndex();
    // The view's index belongs to the grouping layer. sibling moves it to the CODIGO column of the
    // same row, and mapToSource turns it into an index of the filter, which is what setData needs.
    const QModelIndex celula = janela->mMaisNovoMeuBrowse->Agrupamento()->mapToSource(
        atual.sibling(atual.row(), filtro->ColunaDoCampo("CODIGO")));
    return filtro->setData(celula, codigo, Qt::EditRole);
  };
  Abre();
  ASSERT_TRUE(janela);
  janela->mMaisNovoMeuBrowse->Novo();
  // The table belongs to the data module, not to the window, so this reference is still used after
  // the first window closes and another opens.
  TTabela& eventos = DMPrincipal().TabelaCadEventos();
  ASSERT_TRUE(eventos.EmInsercao());
  EXPECT_FALSE(digita("abc"));
  // 801: a reserved code the program ships no event under.
  EXPECT_FALSE(digita(801));
  // 799 lies below the reserved codes and is accepted without a message. The two messages expected
  // next belong to "abc" and 801, in that order.
  EXPECT_TRUE(digita(799));
  EXPECT_EQ(empresa.Dialogos.Mensagens,
            (QStringList{"Codigo do evento Invalido!",
                         "Não crie eventos com codigo maior que 800. Os codigos acima de 800 sao reservados para o "
                         "programa!"}));
  // Drops the new row, so that closing the window finds no row being typed.
  eventos.Cancela();
  janela->close();

  empresa.Dialogos.Limpa();
  // Set before the window opens. The name is padded to ten characters here and still matches the
  // unpadded CHEFE in the settings. For this user 801 is accepted with a notice, where it was
  // refused before.
  UsuarioAtual = "CHEFE     ";
  Abre();
  ASSERT_TRUE(janela);
  janela->mMaisNovoMeuBrowse->Novo();
  ASSERT_TRUE(eventos.EmInsercao());
  EXPECT_TRUE(digita(801));
  EXPECT_EQ(eventos.Valor("CODIGO").toInt(), 801);
  EXPECT_EQ(empresa.Dialogos.Mensagens, QStringList{"Os codigos acima de 800 sao reservados para o programa!"});
  eventos.Cancela();
}

TEST_F(CadastroDeEventosNaJanela, ArquivosDeCodigosFaltando) {
  for (const QString& arquivo : {QString("RubricasRescisao2011.TXT"), QString("Tabela 03 - Rubricas 2024.TXT")}) {
    SCOPED_TRACE(arquivo.toStdString());
    // Puts back the file removed in the previous round, so just one is missing each time.
    CopiaTabelasDeCodigos(empresa.Pasta());
    QFile::remove(empresa.Pasta() + arquivo);
    empresa.Dialogos.Limpa();
    Abre();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(janela && janela->isVisible());
    // value(0) gives an empty string when nothing was recorded, so a missing message fails the
    // comparison without reading past the end of the list.
    EXPECT_EQ(empresa.Dialogos.Mensagens.value(0), "Erro: Arquivo " + arquivo + " Não Existe!");
  }
}

// Needs no window or company, as the widths come from the screen width alone. The list gets 580 at
// 1920 and 480 at 1366, but 0 at 1280.
TEST(CadastroDeEventosLarguras, ListaSegueATela) {
  EXPECT_EQ(TNovoCadEventos::LargurasDaLista(1920).Lista, 580);
  EXPECT_EQ(TNovoCadEventos::LargurasDaLista(1920).Status, 162);
  EXPECT_EQ(TNovoCadEventos::LargurasDaLista(1366).Lista, 480);
  EXPECT_EQ(TNovoCadEventos::LargurasDaLista(1366).Descricao, 305);
  EXPECT_EQ(TNovoCadEventos::LargurasDaLista(1280).Lista, 0);
}

}  // namespace
