/*
 * Lets the clerk pick the company to work on, opens its database and tells the main window about
 * it. Two lookup edits, by code and by name, share one search table whose current row is the
 * company shown; edits move that row, and the row is written back into the edits with m_ajustando
 * raised so the handlers do not answer their own changes. Ok and Cancela both go through
 * DefineAEmpresa and then MostraTelaPrincipal, in that order, because the second shows what the
 * first left in EmpresaAtual(). Two registered commands create the form, one waiting for the clerk
 * and one confirming by itself.
 */
#include "registers/forms/Escemp.h"

#include "foundation/forms/CabecalhoDaJanela.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "datamodules/ArqMenus.h"
#include "datamodules/JanelaPrincipal.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Programa.h"
#include "foundation/Textos.h"
#include "foundation/ValoresLembrados.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "registers/CadEmpresa.h"
#include "registers/forms/FormPrincipal.h"

namespace {

const QString kSecaoDoUltimoCodigo = QStringLiteral("QDL/Edit1");

// Being local to the function, the hooks are built on first use, whatever the order of static
// initialization. They are empty until DefineTelaPrincipalDaEmpresa sets them, so callers test
// each one before calling it.
TTelaPrincipalDaEmpresa& TelaPrincipal() {
  static TTelaPrincipalDaEmpresa tela;
  return tela;
}

// The table belongs to the main data module and outlives the form: its row and order are shared
// state, not the form's own.
TTabelaDePesquisa& Pesquisa() { return DMPrincipal().TabelaPesquisaCadEmpresas(); }

// A blank code and kSemEmpresa both mean that no company is open; spaces around the code do not
// count.
bool EmpresaAberta(const QString& codigo) {
  const QString c = codigo.trimmed();
  return !c.isEmpty() && c != TClssCadEmpresa::kSemEmpresa;
}

// The list of a lookup edit: both columns, wider than the edit.
QComboBox* CriaPesquisa(QWidget* pai, const char* nome, const QString& dica) {
  auto* combo = new QComboBox(pai);
  combo->setObjectName(QLatin1String(nome));
  combo->setEditable(true);
  // Typed text must not become a new row: the lists hold only companies read from the table.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setToolTip(dica);
  // The combo's usual list shows a single column; a tree view shows code and name side by side.
  auto* lista = new QTreeView(combo);
  lista->setRootIsDecorated(false);
  lista->setHeaderHidden(true);
  lista->setMinimumWidth(650);
  combo->setView(lista);
  return combo;
}

}  // namespace

void DefineTelaPrincipalDaEmpresa(TTelaPrincipalDaEmpresa tela) { TelaPrincipal() = std::move(tela); }

TEscolheEmpresa::TEscolheEmpresa(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("EscolheEmpresa"));
  // A close that is accepted also schedules the form's deletion, so whoever keeps a pointer past
  // Mostra() needs a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  auto* barra =
      CriaCabecalhoDaJanela(this, QStringLiteral("Empresa de Trabalho"), [this] { mBotaoFecharClick(); }).Barra;

  auto* titulo = new QLabel(QStringLiteral("Seleção da Empresa de Trabalho"), this);
  titulo->setObjectName(QStringLiteral("Label1"));
  QFont fonteTitulo = titulo->font();
  fonteTitulo.setBold(true);
  fonteTitulo.setPointSize(fonteTitulo.pointSize() + 4);
  titulo->setFont(fonteTitulo);
  auto* explica = new QLabel(Edicao().ExplicacaoDaEscolha, this);
  explica->setObjectName(QStringLiteral("Label2"));
  explica->setWordWrap(true);

  // The same companies twice with the columns swapped, because a combo edits and completes on
  // column 0: code first in one, name first in the other.
  m_modeloCodigo = new QStandardItemModel(this);
  m_modeloNome = new QStandardItemModel(this);
  wwDBLookUpCodigo = CriaPesquisa(this, "wwDBLookUpCodigo", QStringLiteral("Código da empresa sem espaços"));
  wwDBLookUpCodigo->setModel(m_modeloCodigo);
  wwDBLookUpNome = CriaPesquisa(this, "wwDBLookUpNome", QStringLiteral("Nome da empresa"));
  wwDBLookUpNome->setModel(m_modeloNome);
  wwDBLookUpCodigo->setMaximumWidth(120);

  mBotaoOk = new QPushButton(QStringLiteral("&Ok"), this);
  mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  mBotaoOk->setToolTip(QStringLiteral("Confirma a Empresa"));
  mBotaoCancela = new QPushButton(QStringLiteral("&Cancela"), this);
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  mBotaoCancela->setToolTip(QStringLiteral("Sai Sem Escolher a Empresa"));
  mTxtDadosDaEmpresa = new QLabel(QStringLiteral("(Nenhuma empresa ainda selecionada)"), this);
  mTxtDadosDaEmpresa->setObjectName(QStringLiteral("mTxtDadosDaEmpresa"));
  mTxtDadosDaEmpresa->hide();
  // Hidden holder of the code to propose when no company is open: "001" until a remembered code
  // replaces it.
  Edit1 = new QLineEdit(QStringLiteral("001"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->hide();
  // The last chosen code, kept between runs as the registry section "QDL".
  const QVariant ultimo = ValoresLembrados(kArquivoDoRegistro)->value(kSecaoDoUltimoCodigo);
  if (ultimo.isValid()) Edit1->setText(ultimo.toString());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(barra);
  auto* corpo = new QVBoxLayout;
  corpo->setContentsMargins(40, 20, 40, 20);
  corpo->addWidget(titulo);
  corpo->addWidget(explica);
  auto* rotuloCodigo = new QLabel(QStringLiteral("Código"), this);
  corpo->addWidget(rotuloCodigo);
  corpo->addWidget(wwDBLookUpCodigo);
  corpo->addWidget(new QLabel(QStringLiteral("Nome"), this));
  corpo->addWidget(wwDBLookUpNome);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(mBotaoOk);
  botoes->addWidget(mBotaoCancela);
  botoes->addStretch();
  corpo->addLayout(botoes);
  corpo->addWidget(mTxtDadosDaEmpresa);
  corpo->addStretch();
  layout->addLayout(corpo);

  connect(mBotaoOk, &QPushButton::clicked, this, &TEscolheEmpresa::mBotaoOkClick);
  connect(mBotaoCancela, &QPushButton::clicked, this, &TEscolheEmpresa::mBotaoCancelaClick);
  // Without the flag, text set by MostraLinhaAtual or PreencheListas would come back here as if
  // the clerk had typed it and move the table again.
  connect(wwDBLookUpCodigo, &QComboBox::editTextChanged, this, [this] {
    if (!m_ajustando) wwDBLookUpCodigoChange();
  });
  connect(wwDBLookUpNome, &QComboBox::editTextChanged, this, [this] {
    if (!m_ajustando) wwDBLookUpNomeChange();
  });
  // A row picked in a list positions the company list on it.
  connect(wwDBLookUpNome, qOverload<int>(&QComboBox::activated), this, [this](int linha) {
    if (linha < 0) return;
    // Column 1 of the name list is the code. Locating by code rather than by name tells apart two
    // companies of the same name.
    const QString codigo = m_modeloNome->item(linha, 1)->text();
    Pesquisa().Localiza({QStringLiteral("CODIGO")}, {codigo});
    MostraLinhaAtual(true);
  });
  // Focus and keys may reach either the combo or the line edit inside it, so both are watched, and
  // the handlers compare against both.
  for (QWidget* campo : {static_cast<QWidget*>(wwDBLookUpCodigo), static_cast<QWidget*>(wwDBLookUpNome)}) {
    campo->installEventFilter(this);
    if (auto* comboBox = qobject_cast<QComboBox*>(campo)) comboBox->lineEdit()->installEventFilter(this);
  }
  mBotaoOk->installEventFilter(this);
  mBotaoCancela->installEventFilter(this);

  // Creation: with nobody logged in there is nothing to choose for.
  if (UsuarioAtual == kNinguemLogado) QCoreApplication::quit();
}

TEscolheEmpresa::~TEscolheEmpresa() = default;

// On success the table is left on the row of EmpresaAtual(), if it has one. On failure the message
// is already shown and the table is not touched.
bool TEscolheEmpresa::AbreATabela() {
  CursorDeEspera espera;
  if (!DMPrincipal().AbreTabelas()) {
    Mensagem(Edicao().FalhaAoAbrirArquivosDaEscolha);
    return false;
  }
  DMPrincipal().CriaIndicesEmpresas();
  Pesquisa().Localiza({QStringLiteral("CODIGO")}, {EmpresaAtual().Codigo});
  return true;
}

// Rebuilds both lists from the table. The caller must hold m_ajustando up, since clearing and
// filling the models changes the combos' texts.
void TEscolheEmpresa::PreencheListas() {
  m_modeloCodigo->clear();
  m_modeloNome->clear();
  TTabelaDePesquisa& pesquisa = Pesquisa();
  if (!pesquisa.Ativa()) return;
  // The walk below moves the shared row to the end, so the position is kept here and restored
  // afterwards; a negative one is not restored.
  const int onde = pesquisa.Linha();
  for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) {
    const QString codigo = pesquisa.Valor(QStringLiteral("CODIGO")).toString().trimmed();
    const QString nome = pesquisa.Valor(QStringLiteral("NOME")).toString().trimmed();
    m_modeloCodigo->appendRow({new QStandardItem(codigo), new QStandardItem(nome)});
    m_modeloNome->appendRow({new QStandardItem(nome), new QStandardItem(codigo)});
  }
  if (onde >= 0) pesquisa.MoveParaLinha(onde);
  // Items compare as text, so codes of unequal length sort by character: "10" comes before "9",
  // while "009" comes before "010".
  m_modeloCodigo->sort(0);
  m_modeloNome->sort(0);
}

// Runs once, from the first showEvent. It proposes the open company or, with none open, the
// remembered code, and ends with the focus on the code.
void TEscolheEmpresa::FormShow() {
  QFont fonte = font();
  fonte.setPointSize(fonte.pointSize() + 1);
  wwDBLookUpCodigo->setFont(fonte);
  wwDBLookUpNome->setFont(fonte);
  if (UsuarioAtual == kNinguemLogado) {
    QCoreApplication::quit();
    return;
  }
  const bool abriu = AbreATabela();
  if (!abriu) {
    Mensagem(QStringLiteral("Nao consegui abrir a tabela de Empresas!"));
    // Closed once the show in progress has finished.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  } else {
    // Read by the self-confirming command to tell whether there is a list to confirm from.
    TabelaAberta = true;
    m_ajustando = true;
    PreencheListas();
    m_ajustando = false;
    const TClssCadEmpresa& empresa = EmpresaAtual();
    if (EmpresaAberta(empresa.Codigo)) {
      Pesquisa().Localiza({QStringLiteral("CODIGO")}, {empresa.Codigo});
      m_ajustando = true;
      Edit1->setText(empresa.Codigo.trimmed());
      wwDBLookUpCodigo->setEditText(empresa.Codigo.trimmed());
      wwDBLookUpNome->setEditText(empresa.Nome.trimmed());
      m_ajustando = false;
    } else {
      // If the remembered code is no longer in the table, the row stays where it was and that
      // company is proposed instead; an empty table proposes nothing.
      Pesquisa().Localiza({QStringLiteral("CODIGO")}, {Edit1->text()});
      if (!Pesquisa().Valor(QStringLiteral("CODIGO")).toString().trimmed().isEmpty()) MostraLinhaAtual(true);
    }
    // The clerk types the code at once, over the one proposed.
    wwDBLookUpCodigo->setFocus(Qt::OtherFocusReason);
    wwDBLookUpCodigo->lineEdit()->selectAll();
  }
  // Reached whether or not the table opened, but not when nobody is logged in.
  if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->EscondeMenusDaEmpresa();
}

// Writes the table's current row into the edits. `incluiCodigo` is false while the code is being
// typed: with the row on 001, a typed "00" would otherwise turn into "001" under the clerk's
// hands.
void TEscolheEmpresa::MostraLinhaAtual(bool incluiCodigo) {
  m_ajustando = true;
  const QString nome = Pesquisa().Valor(QStringLiteral("NOME")).toString().trimmed();
  if (incluiCodigo) wwDBLookUpCodigo->setEditText(Pesquisa().Valor(QStringLiteral("CODIGO")).toString().trimmed());
  wwDBLookUpNome->setEditText(nome);
  mTxtDadosDaEmpresa->setText(NomeProprio(nome + QStringLiteral("||")));
  m_ajustando = false;
}

// Follows the typing: each change of the code tries to move the table, and the name edit shows
// where it ended up.
void TEscolheEmpresa::wwDBLookUpCodigoChange() {
  const QString codigo = wwDBLookUpCodigo->currentText().trimmed();
  if (codigo.isEmpty() || !Pesquisa().Ativa()) return;
  // A code not in the list leaves the list where it stood: that row is shown.
  Pesquisa().Localiza({QStringLiteral("CODIGO")}, {codigo});
  MostraLinhaAtual(false);
}

// Acts only while the code is blank: it takes the code of the table's current row and sends the
// focus there. Once a code is shown, typing in the name moves nothing.
void TEscolheEmpresa::wwDBLookUpNomeChange() {
  if (!wwDBLookUpCodigo->currentText().trimmed().isEmpty() || !Pesquisa().Ativa()) return;
  m_ajustando = true;
  wwDBLookUpCodigo->setEditText(Pesquisa().Valor(QStringLiteral("CODIGO")).toString().trimmed());
  m_ajustando = false;
  wwDBLookUpCodigo->setFocus();
}

// The table's order follows the edit in use, by code here and by name in wwDBLookUpNomeEnter.
void TEscolheEmpresa::wwDBLookUpCodigoEnter() {
  if (Pesquisa().Ativa()) Pesquisa().Ordena(QStringLiteral("CODIGO"));
}

void TEscolheEmpresa::wwDBLookUpNomeEnter() {
  if (Pesquisa().Ativa()) Pesquisa().Ordena(QStringLiteral("NOME"));
}

// Opens the chosen company. If none is open afterwards, the steps run again as a cancel, so the
// main window ends up showing the state that really holds.
void TEscolheEmpresa::mBotaoOkClick() {
  AtualizaListaDeDiretorios();
  DefineAEmpresa(QStringLiteral("Ok"));
  MostraTelaPrincipal();
  if (!EmpresaAberta(EmpresaAtual().Codigo)) {
    DefineAEmpresa(QStringLiteral("Cancela"));
    MostraTelaPrincipal();
  }
  if (isVisible()) close();
  // Still valid after close(): WA_DeleteOnClose deletes the form later, from the event loop, not
  // inside the call.
  AtualizaResumo();
}

// Cancelling with a code still in the edit does not close the open company: DefineAEmpresa
// connects it again. Only a blank code closes it.
void TEscolheEmpresa::mBotaoCancelaClick() {
  DefineAEmpresa(QStringLiteral("Cancela"));
  MostraTelaPrincipal();
  close();
}

void TEscolheEmpresa::mBotaoFecharClick() { close(); }

// "Ok" reads the chosen record into EmpresaAtual(). Any other mode closes the company if the code
// is blank and otherwise keeps the one in memory. Whatever company is left is then opened, and
// emptied again if its database or its configuration table does not open.
void TEscolheEmpresa::DefineAEmpresa(const QString& modo) {
  TClssCadEmpresa& empresa = EmpresaAtual();
  if (modo == QLatin1String("Ok")) {
    // Taken before LeRegistro overwrites it; it is the only way to know below whether the company
    // changed.
    const QString anterior = empresa.Codigo.trimmed();
    empresa.LeRegistro();
    // The configuration in the record is the company's it was read for: a
    // different company's first opening would write it into its own row.
    if (!MantemConfiguracao && empresa.Codigo.trimmed() != anterior) empresa.LimpaConfiguracao();
  } else if (wwDBLookUpCodigo->currentText().trimmed().isEmpty()) {
    // No company: the one open until now is closed too, so no screen goes on
    // editing a company the program calls closed.
    if (ExisteDMDaEmpresa() && empresa.BDDaEmpresa.Conectado) empresa.BDDaEmpresa.Desconecta();
    empresa.Limpa();
  }
  if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->DefineTitulo(Programa().Titulo);
  if (!EmpresaAberta(empresa.Codigo)) return;
  // The order matters: the file names are set before the databases are created, and these before
  // connecting; AbreEmpresa runs only on a live connection.
  empresa.DefineArquivosBD();
  empresa.BDDaEmpresa.CriaBancos();
  empresa.BDDaEmpresa.Conecta();
  if (empresa.BDDaEmpresa.Conectado) empresa.AbreEmpresa();
  if (!empresa.BDDaEmpresa.Conectado || !DMDaEmpresa().TabelaConfigEmpresa().Ativa()) {
    // Emptied so that no half-opened company stays current; mBotaoOkClick tests the code
    // afterwards and falls back to the cancel path.
    empresa.Limpa();
  } else {
    // Cleared before reading, so a setting the company lacks does not keep an earlier value. This
    // happens even with MantemConfiguracao, which only skips the earlier clearing.
    empresa.LimpaConfiguracao();
    empresa.LeConfiguracao();
  }
  // The sending program works the employer's inscription out and checks nothing.
  if (EmpresaAberta(empresa.Codigo) && Edicao().ConfereDadosComplementares) {
    // Both checks only warn and the company stays open. The accepted sets differ: "2" passes as
    // employer type (1 or 2) but not as establishment type (1, 3 or 4).
    const QString tipoEmpregador = empresa.TpInscEmpregador.trimmed();
    if (tipoEmpregador != QLatin1String("1") && tipoEmpregador != QLatin1String("2"))
      Mensagem(QStringLiteral("Erro: tipo de identificação do empregador em Dados Complementares inválido!"));
    const QString identifica = empresa.Identifica.trimmed();
    if (identifica != QLatin1String("1") && identifica != QLatin1String("3") && identifica != QLatin1String("4"))
      Mensagem(QStringLiteral("Erro: tipo de identificação do estabelecimento em Dados Complementares inválido!"));
  }
  if (ExisteDMDaEmpresa())
    if (IESocialDaEmpresa* esocial = DMDaEmpresa().ESocial()) esocial->DefineEmpresa();
}

// Remembers the text of the code edit, not the company that opened, so a code whose opening failed
// is proposed again next time. Leaving by the header's close button does not pass here and keeps
// the older code.
void TEscolheEmpresa::MostraTelaPrincipal() {
  Edit1->setText(wwDBLookUpCodigo->currentText().trimmed());
  ValoresLembrados(kArquivoDoRegistro)->setValue(kSecaoDoUltimoCodigo, Edit1->text());
  if (TelaPrincipal().Mostra) TelaPrincipal().Mostra();
  if (IJanelaPrincipal* janela = JanelaPrincipal()) {
    const TClssCadEmpresa& empresa = EmpresaAtual();
    janela->MostraEmpresa(NomeProprio(empresa.Nome.trimmed()));
  }
}

void TEscolheEmpresa::AtualizaResumo() {
  if (Edicao().ResumoDoMovimento && TelaPrincipal().AtualizaResumo) TelaPrincipal().AtualizaResumo();
}

// Show events can come more than once, for instance when a minimized window is restored; filling
// again would throw away what the clerk had typed. The flag goes up before FormShow, so a show
// event nested in it is ignored too.
void TEscolheEmpresa::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  if (m_mostrado) return;
  m_mostrado = true;
  FormShow();
}

// The order set while the edits had the focus would otherwise stay on the shared table after the
// form is gone.
void TEscolheEmpresa::closeEvent(QCloseEvent* evento) {
  if (Pesquisa().Ativa()) Pesquisa().Ordena(QString());
  TFormBasico::closeEvent(evento);
}

// Code leads to name and name to Ok; from any other widget the focus does not move.
void TEscolheEmpresa::FocaProximo(QWidget* atual) {
  if (atual == wwDBLookUpCodigo || atual == wwDBLookUpCodigo->lineEdit())
    wwDBLookUpNome->setFocus();
  else if (atual == wwDBLookUpNome || atual == wwDBLookUpNome->lineEdit())
    mBotaoOk->setFocus();
}

// Turns focus changes into the Enter handlers, and the plain Enter key into the move to the next
// field. The two buttons are left out of the Enter handling, so they get the key themselves.
bool TEscolheEmpresa::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QWidget*>(objeto);
  if (evento->type() == QEvent::FocusIn) {
    if (campo == wwDBLookUpCodigo || campo == wwDBLookUpCodigo->lineEdit()) wwDBLookUpCodigoEnter();
    if (campo == wwDBLookUpNome || campo == wwDBLookUpNome->lineEdit()) wwDBLookUpNomeEnter();
  } else if (evento->type() == QEvent::FocusOut) {
    // Leaving the code locates it once more, so the table stands on the code shown even if its row
    // had moved meanwhile.
    if (campo == wwDBLookUpCodigo->lineEdit() && !wwDBLookUpCodigo->currentText().trimmed().isEmpty())
      wwDBLookUpCodigoChange();
  } else if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier &&
        campo != mBotaoOk && campo != mBotaoCancela) {
      // Enter on the name, with a company shown, is the choice made: the
      // clerk types the code, Enter, sees the name, Enter.
      const bool noNome = campo == wwDBLookUpNome || campo == wwDBLookUpNome->lineEdit();
      if (noNome && !wwDBLookUpCodigo->currentText().trimmed().isEmpty() && mBotaoOk->isEnabled()) {
        // Returning true keeps the key from going on to the line edit or the combo, which would
        // handle the same Enter a second time.
        mBotaoOk->click();
        return true;
      }
      FocaProximo(campo);
      return true;
    }
  }
  return TFormBasico::eventFilter(objeto, evento);
}

// Registers both ways of AbreEmpresas: 1 shows the form and leaves the choice to the clerk; 5
// shows it and confirms at once the company FormShow proposed.
void RegistraEscolhaDaEmpresa() {
  RegistraTelaPrincipal();
  RegistraComando(TDespachante::AbreEmpresas, 1, [](const TComando&) {
    auto* escolha = new TEscolheEmpresa;
    escolha->Mostra();
  });
  RegistraComando(TDespachante::AbreEmpresas, 5, [](const TComando&) {
    // A QPointer because the form deletes itself once closed; the test after Mostra() sees null
    // instead of a dangling pointer.
    QPointer<TEscolheEmpresa> escolha = new TEscolheEmpresa;
    escolha->MantemConfiguracao = true;
    escolha->Mostra();
    // The list did not open: the form has closed itself.
    if (!escolha || !escolha->TabelaAberta) return;
    // Puts the table on the proposed code, as typing it would, before Ok reads the record.
    escolha->wwDBLookUpCodigoChange();
    escolha->mBotaoOkClick();
  });
}
