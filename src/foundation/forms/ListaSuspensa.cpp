#include "foundation/forms/ListaSuspensa.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>

TListaSuspensa::TListaSuspensa(QLineEdit& campo, QStringList titulos, TLinhas linhas, int colunaDoValor,
                               int linhasVisiveis)
    : QObject(&campo),
      m_campo(campo),
      m_titulos(std::move(titulos)),
      m_linhas(std::move(linhas)),
      m_colunaDoValor(colunaDoValor),
      m_linhasVisiveis(linhasVisiveis),
      m_tabela(new QTableWidget(&campo)) {
  m_tabela->setObjectName(campo.objectName() + QStringLiteral("Lista"));
  m_tabela->setWindowFlags(Qt::Popup);
  m_tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_tabela->setSelectionMode(QAbstractItemView::SingleSelection);
  m_tabela->verticalHeader()->hide();
  m_tabela->horizontalHeader()->setStretchLastSection(true);
  m_tabela->setColumnCount(static_cast<int>(m_titulos.size()));
  m_tabela->setHorizontalHeaderLabels(m_titulos);
  m_tabela->installEventFilter(this);
  connect(m_tabela, &QTableWidget::cellClicked, this, [this] { Escolhe(); });
  campo.installEventFilter(this);
}

TListaSuspensa::~TListaSuspensa() = default;

bool TListaSuspensa::Aberta() const { return m_tabela->isVisible(); }

void TListaSuspensa::Abre() {
  if (AntesDeAbrir) AntesDeAbrir();
  const QList<QStringList> linhas = m_linhas ? m_linhas() : QList<QStringList>();
  // Nothing to choose: an empty pop-up would only hold Tab and Shift+Tab.
  if (linhas.isEmpty()) return;
  m_tabela->clearContents();
  m_tabela->setRowCount(static_cast<int>(linhas.size()));
  int atual = 0;
  for (int l = 0; l < linhas.size(); ++l) {
    for (int c = 0; c < m_titulos.size(); ++c)
      m_tabela->setItem(l, c, new QTableWidgetItem(linhas.at(l).value(c)));
    // The list opens on the row of what the field holds.
    if (m_colunaDoValor >= 0 && linhas.at(l).value(m_colunaDoValor).trimmed() == m_campo.text().trimmed()) atual = l;
  }
  m_tabela->resizeColumnsToContents();
  const int altura = m_tabela->horizontalHeader()->height() +
                     std::min<int>(std::max<int>(static_cast<int>(linhas.size()), 1), m_linhasVisiveis) *
                         m_tabela->verticalHeader()->defaultSectionSize() +
                     4;
  int largura = 4;
  for (int c = 0; c < m_tabela->columnCount(); ++c) largura += m_tabela->columnWidth(c);
  largura = std::max(largura + 20, m_campo.width());
  QPoint onde = m_campo.mapToGlobal(QPoint(0, m_campo.height()));
  if (const QScreen* tela = m_campo.screen()) {
    const QRect area = tela->availableGeometry();
    largura = std::min(largura, area.width());
    if (onde.x() + largura > area.right()) onde.setX(std::max(area.left(), area.right() - largura));
  }
  m_tabela->setGeometry(QRect(onde, QSize(largura, altura)));
  if (!linhas.isEmpty()) m_tabela->setCurrentCell(atual, 0);
  m_tabela->show();
  m_tabela->setFocus();
}

void TListaSuspensa::Fecha() {
  if (!Aberta() || m_fechando) return;
  m_fechando = true;
  m_tabela->hide();
  m_campo.setFocus(Qt::PopupFocusReason);
  m_fechando = false;
  emit Fechada(false);
}

void TListaSuspensa::Escolhe() {
  if (!Aberta() || m_fechando) return;
  const int linha = m_tabela->currentRow();
  if (m_colunaDoValor >= 0 && linha >= 0) {
    if (const QTableWidgetItem* item = m_tabela->item(linha, m_colunaDoValor)) m_campo.setText(item->text().trimmed());
  }
  m_fechando = true;
  m_tabela->hide();
  m_campo.setFocus(Qt::PopupFocusReason);
  m_fechando = false;
  emit Fechada(linha >= 0);
}

bool TListaSuspensa::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) {
    // A click outside closes the pop-up by itself: the owner still hears of it.
    if (objeto == m_tabela && evento->type() == QEvent::Hide && !m_fechando) {
      m_fechando = true;
      m_campo.setFocus(Qt::PopupFocusReason);
      m_fechando = false;
      emit Fechada(false);
    }
    return QObject::eventFilter(objeto, evento);
  }
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (objeto == &m_campo) {
    const bool abre = tecla->key() == Qt::Key_F4 ||
                      (tecla->key() == Qt::Key_Down && (tecla->modifiers() & Qt::AltModifier));
    if (abre) {
      Abre();
      return true;
    }
    return false;
  }
  if (objeto == m_tabela) {
    switch (tecla->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Tab:
        Escolhe();
        return true;
      case Qt::Key_Escape:
      case Qt::Key_F4:
        Fecha();
        return true;
      default:
        break;
    }
  }
  return QObject::eventFilter(objeto, evento);
}
