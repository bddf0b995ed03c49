#include "reports/forms/FormularioDeRelatorio.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/EditorDeData.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "registers/CadEmpresa.h"
#include "registers/UsuarioPrivilegiado.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/uDMRelatorios.h"

TFormularioDeRelatorio::TFormularioDeRelatorio(const QString& classe, QWidget* parent) : TFormBasico(parent) {
  setObjectName(classe);
  setWindowTitle(QStringLiteral("Relatórios"));
  setProperty(kPintaOPainelDeMenus, true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const TCabecalhoDaJanela cabecalho = CriaCabecalhoDaJanela(this, QStringLiteral("Relatórios"), [this] { close(); });
  layout->addWidget(cabecalho.Barra);

  auto* area = new QWidget(this);
  auto* conteudo = new QVBoxLayout(area);
  conteudo->setContentsMargins(16, 8, 16, 12);
  Label5 = new QLabel(area);
  Label5->setObjectName(QStringLiteral("Label5"));
  QFont titulo = Label5->font();
  titulo.setBold(true);
  titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
  Label5->setFont(titulo);
  Label6 = new QLabel(area);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->setWordWrap(true);
  conteudo->addWidget(Label5);
  conteudo->addWidget(Label6);
  m_corpo = new QVBoxLayout;
  conteudo->addLayout(m_corpo);

  m_rotuloDoModelo = new QLabel(QStringLiteral("&Modelo do Relatório"), area);
  TipoRelatorio = new QListWidget(area);
  TipoRelatorio->setObjectName(QStringLiteral("TipoRelatorio"));
  m_rotuloDoModelo->setBuddy(TipoRelatorio);
  conteudo->addWidget(m_rotuloDoModelo);
  conteudo->addWidget(TipoRelatorio, 1);

  auto* botoes = new QHBoxLayout;
  mBotaoOk = new QPushButton(QStringLiteral("&Ok"), area);
  mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  mBotaoOk->setDefault(true);
  mBotaoCancela = new QPushButton(QStringLiteral("&Cancela"), area);
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  mBotaoDesenha = new QPushButton(QStringLiteral("&Desenha"), area);
  mBotaoDesenha->setObjectName(QStringLiteral("mBotaoDesenha"));
  mBotaoDesenha->setVisible(UsuarioAtualPrivilegiado());
  botoes->addStretch();
  botoes->addWidget(mBotaoOk);
  botoes->addWidget(mBotaoCancela);
  botoes->addWidget(mBotaoDesenha);
  conteudo->addLayout(botoes);
  layout->addWidget(area, 1);

  connect(mBotaoOk, &QPushButton::clicked, this, [this] { mBotaoOkClick(false); });
  connect(mBotaoDesenha, &QPushButton::clicked, this, [this] { mBotaoOkClick(true); });
  connect(mBotaoCancela, &QPushButton::clicked, this, &QWidget::close);
  connect(TipoRelatorio, &QListWidget::itemActivated, this, [this] { mBotaoOkClick(false); });
}

void TFormularioDeRelatorio::PreparaFormulario(const QString& mascara, const QString& padrao) {
  TipoRelatorio->clear();
  const QStringList modelos = DMRelatorios().ListaModelosRelatorio(mascara, padrao);
  TipoRelatorio->addItems(modelos);
  const int indice = TDMRelatorios::IndiceDoModeloPadrao(modelos, padrao);
  if (indice >= 0) TipoRelatorio->setCurrentRow(indice);
}

QString TFormularioDeRelatorio::ModeloEscolhido() const {
  const QListWidgetItem* item = TipoRelatorio->currentItem();
  return item ? item->text() : QString();
}

bool TFormularioDeRelatorio::SelecionaModelo(const QString& nome) {
  const QList<QListWidgetItem*> achados = TipoRelatorio->findItems(nome, Qt::MatchFixedString);
  if (achados.isEmpty()) return false;
  TipoRelatorio->setCurrentItem(achados.first());
  return true;
}

void TFormularioDeRelatorio::EscondeModelos() {
  m_rotuloDoModelo->hide();
  TipoRelatorio->hide();
  mBotaoDesenha->hide();
  m_corpo->addStretch(1);
}

void TFormularioDeRelatorio::ImprimePeloPainel(QPushButton* imprime) {
  m_imprime = imprime;
  disconnect(mBotaoOk, &QPushButton::clicked, this, nullptr);
  disconnect(mBotaoDesenha, &QPushButton::clicked, this, nullptr);
  disconnect(TipoRelatorio, &QListWidget::itemActivated, this, nullptr);
  connect(mBotaoDesenha, &QPushButton::clicked, this, [this] { ImprimeDoPainel(true); });
  connect(imprime, &QPushButton::clicked, this, [this] { ImprimeDoPainel(false); });
}

void TFormularioDeRelatorio::ImprimeDoPainel(bool desenha) {
  if (m_imprime) m_imprime->setEnabled(false);
  mBotaoOkClick(desenha);
  if (m_imprime) m_imprime->setEnabled(true);
}

bool TFormularioDeRelatorio::FormShow() {
  if (m_abriu) return true;
  m_abriu = true;
  bool abriu = false;
  try {
    abriu = AbreATabela();
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
  }
  if (!abriu) {
    Mensagem(QStringLiteral("Nao Consegui Abrir os Arquivos"));
    QTimer::singleShot(0, this, &QWidget::close);
    return false;
  }
  if (!AposAbrirTabelas()) return false;
  m_tabelasAbertas = true;
  if (!TipoRelatorio->isHidden()) TipoRelatorio->setFocus();
  return true;
}

void TFormularioDeRelatorio::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  FormShow();
}

void TFormularioDeRelatorio::mBotaoOkClick(bool desenha) {
  if (!mBotaoOk->isEnabled() && !desenha) return;
  mBotaoOk->setEnabled(false);
  // A builder's database error is told and the button comes back: the user
  // may correct the choices and try again without reopening the form.
  try {
    if (TRelatorio* relatorio = Prepara(desenha)) {
      if (desenha)
        DMRelatorios().DesenhaRelatorio(ModeloEscolhido() + QStringLiteral(".REL"));
      else
        relatorio->ShowReport();
      Termina();
    }
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
  }
  mBotaoOk->setEnabled(true);
}

void PreencheDepartamentos(QComboBox& lista) {
  lista.addItem(QString(), QString());
  TConsulta q = DMDaEmpresa().ConnectionDaEmpresa().Executa(
      QStringLiteral("SELECT CODIGO, NOME FROM DEPARTAMENTOS ORDER BY CODIGO"));
  while (q.next())
    lista.addItem(q.value(0).toString().trimmed() + QStringLiteral(" - ") + q.value(1).toString().trimmed(),
                  q.value(0).toString().trimmed());
}

QString DepartamentoEscolhido(const QComboBox& lista) { return CodigoEscolhido(lista); }

QComboBox* CriaDepartamento(QWidget* pai, QLabel*& rotulo) {
  rotulo = new QLabel(QStringLiteral("De&partamento"), pai);
  auto* lista = new QComboBox(pai);
  lista->setObjectName(QStringLiteral("mDepartamento"));
  lista->setEditable(true);
  rotulo->setBuddy(lista);
  return lista;
}

void MostraDepartamentos(QLabel& rotulo, QComboBox& lista) {
  const bool usa = EmpresaAtual().UsaDepartamentos;
  rotulo.setVisible(usa);
  lista.setVisible(usa);
  if (usa && lista.count() == 0) PreencheDepartamentos(lista);
}

QString DepartamentoDoFormulario(const QComboBox& lista) {
  return lista.isVisible() || EmpresaAtual().UsaDepartamentos ? DepartamentoEscolhido(lista) : QString();
}

QString CodigoEscolhido(const QComboBox& lista) {
  const int i = lista.findText(lista.currentText());
  return i >= 0 ? lista.itemData(i).toString() : lista.currentText().section(QLatin1Char(' '), 0, 0).trimmed();
}

void PreencheEventos(const QList<QComboBox*>& listas) {
  TConsulta q = DMPrincipal().ConnectionPrincipal().Executa(
      QStringLiteral("SELECT CODIGO, DESCRICAO, TIPO FROM EVENTOS ORDER BY CODIGO"));
  QList<QPair<QString, QString>> itens{{QString(), QString()}};
  while (q.next())
    itens.append({q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString().trimmed() + QStringLiteral(" (") +
                      q.value(2).toString().trimmed() + QLatin1Char(')'),
                  q.value(0).toString()});
  for (QComboBox* lista : listas) {
    lista->clear();
    for (const auto& [texto, codigo] : itens) lista->addItem(texto, codigo);
  }
}

QLineEdit* CampoComRotulo(QWidget* pai, QBoxLayout& linha, const QString& rotulo, const QString& nome, int largura,
                          int tamanho, const QString& mascara) {
  auto* legenda = new QLabel(rotulo, pai);
  auto* campo = new QLineEdit(pai);
  campo->setObjectName(nome);
  if (!mascara.isEmpty()) campo->setInputMask(mascara);
  if (tamanho > 0) campo->setMaxLength(tamanho);
  campo->setMaximumWidth(largura);
  legenda->setBuddy(campo);
  linha.addWidget(legenda);
  linha.addWidget(campo);
  return campo;
}

void CriaDatasDoPeriodo(QWidget* pai, TEditorDeData*& inicial, TEditorDeData*& final) {
  inicial = new TEditorDeData(pai);
  inicial->setObjectName(QStringLiteral("mDataInicial"));
  final = new TEditorDeData(pai);
  final->setObjectName(QStringLiteral("mDataFinal"));
}

QHBoxLayout* LinhaDoPeriodo(QWidget* pai, TEditorDeData*& inicial, TEditorDeData*& final, QPushButton*& calcular) {
  auto* linha = new QHBoxLayout;
  auto* rotulo = new QLabel(QStringLiteral("&Período"), pai);
  CriaDatasDoPeriodo(pai, inicial, final);
  rotulo->setBuddy(inicial);
  calcular = new QPushButton(QStringLiteral("Ca&lcular"), pai);
  calcular->setObjectName(QStringLiteral("mBotaoCalcular"));
  linha->addWidget(rotulo);
  linha->addWidget(inicial);
  linha->addWidget(new QLabel(QStringLiteral("a"), pai));
  linha->addWidget(final);
  linha->addStretch();
  linha->addWidget(calcular);
  return linha;
}
