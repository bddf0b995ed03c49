#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "DialogosRoteirizados.h"
#include "foundation/forms/EditorDeData.h"

namespace {

void ProcessaEventos() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A window with a date field and a field after it, the date focused.
struct TJanelaComData {
  TJanelaComData() {
    auto* layout = new QVBoxLayout(&janela);
    data = new TEditorDeData(&janela);
    depois = new QLineEdit(&janela);
    layout->addWidget(data);
    layout->addWidget(depois);
    janela.show();
    janela.activateWindow();
    data->setFocus(Qt::TabFocusReason);
    ProcessaEventos();
  }
  QString Texto() const { return data->findChild<QLineEdit*>()->text().trimmed(); }
  QWidget janela;
  TEditorDeData* data;
  QLineEdit* depois;
};

// A day the month lacks, or one before 1900 (the zero date's ground, shown as
// an empty field), is refused the same way.
TEST(EditorDeData, DiaQueOMesNaoTemERecusadoComOTextoMantido) {
  struct TCaso {
    const char* digitado;
    const char* mensagem;  // empty: taken
  };
  const TCaso casos[] = {
      {"31021990", "Data inválida: 31/02/1990"},
      {"29021990", "Data inválida: 29/02/1990"},
      {"31042024", "Data inválida: 31/04/2024"},
      {"31121899", "Data inválida: 31/12/1899"},
      {"01011900", ""},
      {"29022000", ""},
      {"15031990", ""},
  };
  for (const TCaso& caso : casos) {
    TDialogosRoteirizados dialogos;
    TJanelaComData t;
    QTest::keyClicks(t.data, QString::fromLatin1(caso.digitado));
    QTest::keyClick(t.data, Qt::Key_Tab);
    ProcessaEventos();
    const QString digitado = QString::fromLatin1(caso.digitado);
    const QString comBarras = digitado.left(2) + "/" + digitado.mid(2, 2) + "/" + digitado.mid(4);
    EXPECT_EQ(t.Texto(), comBarras) << caso.digitado;
    if (QString::fromUtf8(caso.mensagem).isEmpty()) {
      EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << caso.digitado;
      EXPECT_EQ(t.data->Data(), QDate::fromString(comBarras, "dd/MM/yyyy"));
      EXPECT_TRUE(t.depois->hasFocus()) << caso.digitado;
    } else {
      EXPECT_EQ(dialogos.Mensagens, QStringList{QString::fromUtf8(caso.mensagem)});
      EXPECT_TRUE(t.data->hasFocus()) << "the focus stays on the refused date " << caso.digitado;
      EXPECT_EQ(t.data->findChild<QLineEdit*>()->selectedText().trimmed(), comBarras);
    }
  }
}

TEST(EditorDeData, DataImpossivelDeixadaPorOutroCaminhoERecusadaDepoisDaTroca) {
  TDialogosRoteirizados dialogos;
  TJanelaComData t;
  QTest::keyClicks(t.data, "31021990");
  t.depois->setFocus(Qt::MouseFocusReason);
  ProcessaEventos();
  EXPECT_EQ(dialogos.Mensagens, QStringList{"Data inválida: 31/02/1990"});
  EXPECT_EQ(t.Texto(), "31/02/1990");
  EXPECT_TRUE(t.data->hasFocus());
}

TEST(EditorDeData, DigitosSobreUmaDataSelecionadaInteiraASubstituem) {
  TDialogosRoteirizados dialogos;
  TJanelaComData t;
  t.data->DefineData(QDate(2020, 5, 17));
  t.data->setFocus(Qt::TabFocusReason);
  QTest::keyClick(t.data, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t.data, "03041985");
  QTest::keyClick(t.data, Qt::Key_Tab);
  ProcessaEventos();
  EXPECT_EQ(t.data->Data(), QDate(1985, 4, 3));
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

}  // namespace
