/*
 * Takes a company's registration data from the revenue service's page, opened in the browser, into
 * a holder object. Text travels one way: page source becomes plain text in the data memo, the memo
 * is split into lines, the lines fill the hidden boxes, and the boxes fill the holder. The boxes,
 * kept by label in m_caixas, are the state those steps share. The holder pointer is dropped once a
 * close is accepted, so the result has to be handed over before closing.
 */
#include "registers/forms/ConsultaCNPJHTML.h"

#include "foundation/forms/CabecalhoDaJanela.h"
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "registers/ClssAux.h"
#include "registers/EnderecoDaConsultaCNPJ.h"
#include "registers/PaginaDaConsultaCNPJ.h"

namespace {

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = QString()) {
  auto* botao = new QPushButton(texto, pai);
  botao->setObjectName(QLatin1String(nome));
  if (!dica.isEmpty()) botao->setToolTip(dica);
  return botao;
}

QPlainTextEdit* Memo(QWidget* pai, const char* nome) {
  auto* memo = new QPlainTextEdit(pai);
  memo->setObjectName(QLatin1String(nome));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Pasted pages come as text only: nothing of them is ever run or shown as HTML.
  return memo;
}

// Object names of the hidden boxes, in the order of the labels.
const char* const kNomesDasCaixas[] = {"EditNome",        "EditInscricao", "EditLogradouro", "EditNumero",
                                       "EditComplemento", "EditCep",       "EditBairro",     "EditMunicipio",
                                       "EditUF",          "EditAtividade", "EditNatureza"};

}  // namespace

// `aux` is only borrowed. It may be null: the window then still reads pages into its boxes but
// hands nothing over.
TConsultaCNPJHTML::TConsultaCNPJHTML(QWidget* dono, TClssAux* aux) : TFormBasico(dono), m_aux(aux) {
  setObjectName(QStringLiteral("ConsultaCNPJHTML"));
  setWindowTitle(QStringLiteral("Consulta a CNPJ"));
  auto* barra =
      CriaCabecalhoDaJanela(this, QStringLiteral("Consulta CNPJ"), [this] { mBotaoFecharClick(); }).Barra;

  auto* rotuloCNPJ = new QLabel(QStringLiteral("&CNPJ:"), this);
  rotuloCNPJ->setObjectName(QStringLiteral("Label1"));
  EditCNPJ = new QLineEdit(this);
  EditCNPJ->setObjectName(QStringLiteral("EditCNPJ"));
  EditCNPJ->setMinimumWidth(170);
  EditCNPJ->setMaximumWidth(200);
  rotuloCNPJ->setBuddy(EditCNPJ);
  EditEndereco = new QLineEdit(this);
  EditEndereco->setObjectName(QStringLiteral("EditEndereco"));
  EditEndereco->setReadOnly(true);
  // Focus comes by mouse only, so Tab skips the address while it can still be selected and copied.
  EditEndereco->setFocusPolicy(Qt::ClickFocus);
  mBotaoConsultar = Botao(this, "mBotaoConsultar", QStringLiteral("C&onsultar"),
                          QStringLiteral("Abre a consulta da Receita Federal no navegador"));
  mBotaoDados = Botao(this, "mBotaoDados", QStringLiteral("&Dados"),
                      QStringLiteral("Lê os dados da página colada"));
  // Stays off until MemoDados holds something besides blanks; the textChanged handler further down
  // turns it on and off.
  mBotaoDados->setEnabled(false);
  mBotaoCodigoFonte = Botao(this, "mBotaoCodigoFonte", QStringLiteral("Codigo Fonte"));
  mBotaoCodigoFonte->hide();
  connect(mBotaoConsultar, &QPushButton::clicked, this, &TConsultaCNPJHTML::mBotaoConsultarClick);
  connect(mBotaoDados, &QPushButton::clicked, this, &TConsultaCNPJHTML::mBotaoDadosClick);
  connect(mBotaoCodigoFonte, &QPushButton::clicked, this, &TConsultaCNPJHTML::mBotaoCodigoFonteClick);
  auto* topo = new QHBoxLayout;
  topo->setContentsMargins(8, 6, 8, 6);
  topo->addWidget(rotuloCNPJ);
  topo->addWidget(EditCNPJ);
  topo->addWidget(EditEndereco, 1);
  topo->addWidget(mBotaoConsultar);
  topo->addWidget(mBotaoDados);
  topo->addWidget(mBotaoCodigoFonte);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabReceita = new QWidget(PageControl1);
  TabReceita->setObjectName(QStringLiteral("TabReceita"));
  LabelInstrucoes = new QLabel(
      QStringLiteral("\"Consultar\" abre a página de consulta do CNPJ da Receita Federal no navegador e copia o "
                     "CNPJ (só os números) para a área de transferência.\n\n"
                     "Na página do comprovante, copie todo o texto (Ctrl+A, Ctrl+C) e cole-o na aba \"Dados\", "
                     "ou cole o código fonte da página na aba \"Código Fonte\"; depois pressione \"Dados\"."),
      TabReceita);
  LabelInstrucoes->setObjectName(QStringLiteral("LabelInstrucoes"));
  LabelInstrucoes->setWordWrap(true);
  LabelInstrucoes->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* receita = new QVBoxLayout(TabReceita);
  receita->setContentsMargins(20, 20, 20, 20);
  receita->addWidget(LabelInstrucoes);
  receita->addStretch();
  TabCodigoFonte = new QWidget(PageControl1);
  TabCodigoFonte->setObjectName(QStringLiteral("TabCodigoFonte"));
  MemoCodigoFonte = Memo(TabCodigoFonte, "MemoCodigoFonte");
  (new QVBoxLayout(TabCodigoFonte))->addWidget(MemoCodigoFonte);
  TabDados = new QWidget(PageControl1);
  TabDados->setObjectName(QStringLiteral("TabDados"));
  MemoDados = Memo(TabDados, "MemoDados");
  (new QVBoxLayout(TabDados))->addWidget(MemoDados);
  PageControl1->addTab(TabReceita, QStringLiteral("Receita Federal"));
  PageControl1->addTab(TabCodigoFonte, QStringLiteral("Código Fonte"));
  PageControl1->addTab(TabDados, QStringLiteral("Dados"));
  // textChanged also fires for text set by code, so these two connections chain: source pasted
  // into this memo rewrites MemoDados, and that change in turn enables mBotaoDados.
  connect(MemoCodigoFonte, &QPlainTextEdit::textChanged, this, &TConsultaCNPJHTML::mBotaoCodigoFonteClick);
  connect(MemoDados, &QPlainTextEdit::textChanged, this,
          [this] { mBotaoDados->setEnabled(!MemoDados->toPlainText().trimmed().isEmpty()); });

  PanelCampos = new QWidget(this);
  PanelCampos->setObjectName(QStringLiteral("PanelCampos"));
  auto* campos = new QFormLayout(PanelCampos);
  const QStringList& rotulos = RotulosDaConsultaCNPJ::Todos();
  for (int i = 0; i < rotulos.size(); ++i) {
    auto* caixa = new QLineEdit(PanelCampos);
    caixa->setObjectName(QLatin1String(kNomesDasCaixas[i]));
    caixa->setReadOnly(true);
    caixa->setToolTip(rotulos.at(i));
    // The label is the key for every later step, so labels must differ: two equal ones would leave
    // just the later box in the hash.
    m_caixas.insert(rotulos.at(i), caixa);
    campos->addRow(rotulos.at(i), caixa);
  }
  PanelCampos->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(barra);
  layout->addLayout(topo);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(PanelCampos);
  setTabOrder(EditCNPJ, mBotaoConsultar);
  setTabOrder(mBotaoConsultar, mBotaoDados);
  setTabOrder(mBotaoDados, PageControl1);
  EditCNPJ->setFocus();
}

// Defaulted here, where ClssAux.h is included: the header only forward-declares TClssAux, and
// unique_ptr needs the complete type to delete it.
TConsultaCNPJHTML::~TConsultaCNPJHTML() = default;

// Replaces the holder given to the constructor by one the window owns. The move frees a holder
// taken earlier, so m_aux has to be pointed at the new one right after it.
void TConsultaCNPJHTML::AssumePortador(std::unique_ptr<TClssAux> aux) {
  m_auxProprio = std::move(aux);
  m_aux = m_auxProprio.get();
}

QLineEdit* TConsultaCNPJHTML::Caixa(const QString& rotulo) const { return m_caixas.value(rotulo); }

// The address is checked first, so a bad setting leaves the clipboard, the address edit and the
// current tab as they were.
void TConsultaCNPJHTML::mBotaoConsultarClick() {
  const QUrl endereco = EnderecoDaConsultaCNPJ();
  if (endereco.isEmpty()) {
    Mensagem(QStringLiteral("Erro: endereço da consulta ao CNPJ inválido nas configurações da instalação!"));
    return;
  }
  EditEndereco->setText(endereco.toString());
  if (QClipboard* area = QGuiApplication::clipboard()) area->setText(DigitosDoCNPJ(EditCNPJ->text()));
  QDesktopServices::openUrl(endereco);
  // Leaves the cursor in the data memo, so the page's text can be pasted as soon as the user
  // returns from the browser.
  PageControl1->setCurrentWidget(TabDados);
  MemoDados->setFocus();
}

// A blank source is ignored, so clearing that tab does not wipe what MemoDados already holds.
void TConsultaCNPJHTML::mBotaoCodigoFonteClick() {
  const QString fonte = MemoCodigoFonte->toPlainText();
  if (fonte.trimmed().isEmpty()) return;
  MemoDados->setPlainText(TextoDoCodigoFonte(fonte));
}

// Does nothing without a CNPJ in the edit, whatever has been pasted.
void TConsultaCNPJHTML::mBotaoDadosClick() {
  if (EditCNPJ->text().trimmed().isEmpty()) return;
  const QStringList linhas = LinhasDaPagina(MemoDados->toPlainText());
  QHash<QString, QString> valores;
  // The values start as the boxes' present texts, so a label that LeDadosDaPagina leaves alone
  // keeps what an earlier page gave it.
  for (auto c = m_caixas.cbegin(); c != m_caixas.cend(); ++c) valores.insert(c.key(), c.value()->text());
  LeDadosDaPagina(linhas, RotulosDaConsultaCNPJ::Todos(), valores);
  for (auto c = m_caixas.cbegin(); c != m_caixas.cend(); ++c) c.value()->setText(valores.value(c.key()));
  // Without a registration number the page is taken as not read: the window stays open for another
  // paste and the holder is untouched.
  if (Caixa(RotulosDaConsultaCNPJ::Inscricao)->text().trimmed().isEmpty()) return;
  if (m_aux) RepassaParaClasse(*m_aux);
  close();
}

// Collects the boxes by label for the free function of the same name. The leading :: is needed
// there, since inside the class the plain name finds this member.
void TConsultaCNPJHTML::RepassaParaClasse(TClssAux& aux) const {
  QHash<QString, QString> valores;
  for (auto c = m_caixas.cbegin(); c != m_caixas.cend(); ++c) valores.insert(c.key(), c.value()->text());
  ::RepassaParaClasse(valores, aux);
}

void TConsultaCNPJHTML::mBotaoFecharClick() { close(); }

// The base class goes first because it may refuse the close; a window that stays open must keep
// its holder.
void TConsultaCNPJHTML::closeEvent(QCloseEvent* evento) {
  TFormBasico::closeEvent(evento);
  // The caller reads its holder once the window is gone; nothing is written after.
  if (evento->isAccepted()) m_aux = nullptr;
}

// Since the window writes straight into `aux`, the wait is what keeps the caller's reference valid
// for as long as the window uses it.
void ConsultaCNPJ(TClssAux& aux, const QString& cnpj) {
  auto* janela = new TConsultaCNPJHTML(nullptr, &aux);
  janela->EditCNPJ->setText(cnpj);
  AguardaFechamento(janela);
}
