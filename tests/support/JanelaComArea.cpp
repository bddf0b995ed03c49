#include "JanelaComArea.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QVBoxLayout>

#include "foundation/forms/FormBase.h"

TJanelaComArea::TJanelaComArea(QSize tamanho, const QStringList& menus) {
  auto* coluna = new QVBoxLayout(&janela);
  if (!menus.isEmpty()) {
    barra = new QMenuBar(&janela);
    for (const QString& menu : menus) barra->addMenu(menu);
    coluna->setMenuBar(barra);
  }
  lembretes = new QLineEdit(&janela);
  lembretes->setObjectName(QStringLiteral("mLembretes01"));
  area = new QMdiArea(&janela);
  coluna->addWidget(lembretes);
  coluna->addWidget(area);
  janela.resize(tamanho);
  janela.show();
  QApplication::setActiveWindow(&janela);
  lembretes->setFocus();
  DefineAreaDosFormularios(area);
}

TJanelaComArea::~TJanelaComArea() {
  area->closeAllSubWindows();
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  DefineAreaDosFormularios(nullptr);
}
