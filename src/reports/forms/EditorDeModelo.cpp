#include "reports/forms/EditorDeModelo.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "foundation/FacesDoPrograma.h"
#include "foundation/Mensagens.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/myfunctions.h"

TEditorDeModelo::TEditorDeModelo(TRelatorio& relatorio, QString arquivo, QWidget* parent)
    : QDialog(parent), m_relatorio(relatorio), m_arquivo(std::move(arquivo)) {
  setObjectName(QStringLiteral("TEditorDeModelo"));
  setWindowTitle(QStringLiteral("Modelo: ") + QFileInfo(m_arquivo).fileName());
  resize(1100, 720);
  auto* coluna = new QVBoxLayout(this);
  auto* divisor = new QSplitter(Qt::Horizontal, this);
  m_texto = new QPlainTextEdit(divisor);
  m_texto->setObjectName(QStringLiteral("mTexto"));
  m_texto->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixa = FaceDoPrograma(kFonteMonoespacada, false, false);
  fixa.setPointSize(10);
  m_texto->setFont(fixa);
  QFile arquivoDoModelo(m_arquivo);
  if (arquivoDoModelo.open(QIODevice::ReadOnly)) m_texto->setPlainText(QString::fromUtf8(arquivoDoModelo.readAll()));

  auto* lado = new QWidget(divisor);
  auto* colunaDoLado = new QVBoxLayout(lado);
  colunaDoLado->setContentsMargins(0, 0, 0, 0);
  colunaDoLado->addWidget(new QLabel(QStringLiteral("Funções"), lado));
  m_funcoes = new QTreeWidget(lado);
  m_funcoes->setObjectName(QStringLiteral("mFuncoes"));
  m_funcoes->setColumnCount(2);
  m_funcoes->setHeaderLabels({QStringLiteral("Função"), QStringLiteral("Descrição")});
  // By category, each function with its declaration and description.
  std::map<QString, QTreeWidgetItem*> categorias;
  for (const TFuncaoDoScript& f : FuncoesDosModulosDeScript()) {
    QTreeWidgetItem*& categoria = categorias[f.Categoria];
    if (!categoria) {
      categoria = new QTreeWidgetItem(m_funcoes, {f.Categoria});
      categoria->setExpanded(true);
    }
    auto* item = new QTreeWidgetItem(categoria, {f.Nome, f.Descricao.trimmed()});
    item->setToolTip(0, f.Declaracao);
    item->setToolTip(1, f.Declaracao);
  }
  m_funcoes->expandAll();
  m_funcoes->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  colunaDoLado->addWidget(m_funcoes, 1);
  colunaDoLado->addWidget(new QLabel(QStringLiteral("Erros"), lado));
  m_erros = new QListWidget(lado);
  m_erros->setObjectName(QStringLiteral("mErros"));
  colunaDoLado->addWidget(m_erros);
  divisor->addWidget(m_texto);
  divisor->addWidget(lado);
  divisor->setStretchFactor(0, 3);
  divisor->setStretchFactor(1, 2);
  coluna->addWidget(divisor, 1);

  auto* linha = new QHBoxLayout();
  auto* verificar = new QPushButton(QStringLiteral("&Verificar"), this);
  verificar->setObjectName(QStringLiteral("mBotaoVerificar"));
  auto* visualizar = new QPushButton(QStringLiteral("Vi&sualizar"), this);
  visualizar->setObjectName(QStringLiteral("mBotaoVisualizar"));
  auto* salvar = new QPushButton(QStringLiteral("S&alvar"), this);
  salvar->setObjectName(QStringLiteral("mBotaoSalvar"));
  auto* fechar = new QPushButton(QStringLiteral("| &Fechar"), this);
  fechar->setObjectName(QStringLiteral("mBotaoFechar"));
  linha->addWidget(verificar);
  linha->addWidget(visualizar);
  linha->addStretch(1);
  linha->addWidget(salvar);
  linha->addWidget(fechar);
  coluna->addLayout(linha);
  connect(verificar, &QPushButton::clicked, this, [this] { Verifica(); });
  connect(visualizar, &QPushButton::clicked, this, &TEditorDeModelo::Visualiza);
  connect(salvar, &QPushButton::clicked, this, &TEditorDeModelo::Salva);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  // A double click on an error goes to its line.
  connect(m_erros, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int linhaDoErro = item->data(Qt::UserRole).toInt();
    if (linhaDoErro <= 0) return;
    QTextCursor cursor(m_texto->document()->findBlockByNumber(linhaDoErro - 1));
    m_texto->setTextCursor(cursor);
    m_texto->setFocus();
  });
  m_texto->setFocus();
}

QStringList TEditorDeModelo::Verifica() {
  m_relatorio.CarregaTexto(m_texto->toPlainText().toUtf8(), QFileInfo(m_arquivo).completeBaseName());
  const QStringList erros = m_relatorio.VerificaModelo();
  m_erros->clear();
  for (const QString& erro : erros) {
    auto* item = new QListWidgetItem(erro, m_erros);
    if (erro.startsWith(QLatin1String("linha "))) item->setData(Qt::UserRole, erro.mid(6).section(QLatin1Char(':'), 0, 0).toInt());
  }
  if (erros.isEmpty()) m_erros->addItem(QStringLiteral("Nenhum erro encontrado."));
  return erros;
}

void TEditorDeModelo::Visualiza() {
  m_relatorio.CarregaTexto(m_texto->toPlainText().toUtf8(), QFileInfo(m_arquivo).completeBaseName());
  m_relatorio.ShowReport();
}

bool TEditorDeModelo::Salva() {
  // Only the file the editor opened, written whole or not at all.
  QSaveFile saida(m_arquivo);
  if (!saida.open(QIODevice::WriteOnly) || saida.write(m_texto->toPlainText().toUtf8()) < 0 || !saida.commit()) {
    Mensagem(QStringLiteral("Erro: não consegui gravar %1: %2").arg(m_arquivo, saida.errorString()));
    return false;
  }
  m_salvo = true;
  m_relatorio.LoadFromFile(m_arquivo);
  return true;
}

bool TEditorDeModelo::Edita(TRelatorio& relatorio, const QString& arquivo) {
  TEditorDeModelo editor(relatorio, arquivo);
  editor.exec();
  return editor.Salvo();
}
