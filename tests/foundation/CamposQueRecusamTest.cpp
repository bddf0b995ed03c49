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
// an empty field: 30/12/1899 is the zero date itself), is refused the same way,
// the text typed kept whole: never bent into another day or century.
TEST(EditorDeData, DiaQueOMesNaoTemOuAnteriorA1900ERecusadoComOTextoMantido) {
  struct TCaso {
    const char* digitado;
    const char* mensagem;  // empty: taken
    const char* fica = nullptr;  // the text left, when not the one typed
  };
  const TCaso casos[] = {
      {"31021990", "Data inválida: 31/02/1990"},
      {"29021990", "Data inválida: 29/02/1990"},
      {"31042024", "Data inválida: 31/04/2024"},
      {"31121899", "Data inválida: 31/12/1899 (anterior a 01/01/1900)"},
      {"30121899", "Data inválida: 30/12/1899 (anterior a 01/01/1900)"},
      {"01011800", "Data inválida: 01/01/1800 (anterior a 01/01/1900)"},
      {"15070850", "Data inválida: 15/07/0850 (anterior a 01/01/1900)"},
      {"01010001", "Data inválida: 01/01/0001 (anterior a 01/01/1900)"},
      {"29021800", "Data inválida: 29/02/1800"},
      {"01011900", ""},
      {"29022000", ""},
      {"15031990", ""},
      // A two-digit year falls in the century around today, 0 included.
      {"150726", "", "15/07/2026"},
      {"150708", "", "15/07/2008"},
      {"010100", "", "01/01/2000"},
  };
  for (const TCaso& caso : casos) {
    TDialogosRoteirizados dialogos;
    TJanelaComData t;
    QTest::keyClicks(t.data, QString::fromLatin1(caso.digitado));
    QTest::keyClick(t.data, Qt::Key_Tab);
    ProcessaEventos();
    const QString digitado = QString::fromLatin1(caso.digitado);
    const QString comBarras = caso.fica ? QString::fromLatin1(caso.fica)
                                        : digitado.left(2) + "/" + digitado.mid(2, 2) + "/" + digitado.mid(4);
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
