#include "registers/forms/NovoCadEventos.h"

#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/TabelasDeCodigos.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Dialogos.h"
#include "foundation/Mensagens.h"
#include "foundation/Tela.h"
#include "registers/EventosReservados.h"
#include "registers/S1010DosEventos.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/StatusDosEventos.h"
#include "registers/UsuarioPrivilegiado.h"
#include "registers/forms/VisoesDosEventos.h"

TNovoCadEventos::TNovoCadEventos(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("NovoCadEventos"));
  DefineTitulo(QStringLiteral("Eventos e Rubricas"));
  VisaoDoCadastro() = VisaoDoCartaoDeEventos();
  // The code as typed, before the register converts it: a text that is no
  // number is refused with the register's own words.
  if (TColunaDaVisao* codigo = ColunaDaVisao(QStringLiteral("CODIGO")))
    codigo->Validador = [](const QVariant& digitado) {
      ValidaCodigoDoEventoNoCadastro(digitado, UsuarioAtualPrivilegiado());
    };
  m_visaoDaLista = VisaoDaListaDeEventos();
  mBotaoCriaS1010 = AcrescentaBotao(QStringLiteral("mBotaoCriaS1010"), QStringLiteral("&Cria eSocial S-1010"),
                                    [this] { mBotaoCriaS1010Click(); });
  mBotaoCriaS1010->setToolTip(QStringLiteral("Cria S-1010 Rubricas - no módulo de envio do eSocial"));
  mBotaoMudaStatus = AcrescentaBotao(QStringLiteral("mBotaoMudaStatus"), QStringLiteral("Muda Status"),
                                     [this] { mBotaoMudaStatusClick(); });
  // The caption stays as the users know it: a shortcut, not a mnemonic.
  mBotaoMudaStatus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));

  layout()->removeWidget(mMaisNovoMeuBrowse);
  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  layout()->addWidget(Splitter1);
  static_cast<QVBoxLayout*>(layout())->setStretchFactor(Splitter1, 1);
  cxGridEventos = new QTableView(Splitter1);
  cxGridEventos->setObjectName(QStringLiteral("cxGridEventos"));
  cxGridEventos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGridEventos->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGridEventos->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGridEventos->verticalHeader()->hide();
  cxGridEventos->setStyleSheet(QStringLiteral("QTableView::item:focus { background: palette(highlight); }"));
  connect(cxGridEventos, &QTableView::clicked, this, &TNovoCadEventos::ListaClicada);
  Splitter1->addWidget(mMaisNovoMeuBrowse);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({420, 900});
}

TNovoCadEventos::~TNovoCadEventos() { cxGridEventos->setModel(nullptr); }

QStringList TNovoCadEventos::ArquivosDeCodigos() const { return {kTabelaRubricasRescisao, kTabelaRubricas}; }

bool TNovoCadEventos::AbreTabelasDoModulo() {
  // The catalogue lives in the main database; the company's tables are where
  // it is copied on close.
  return DMDaEmpresa().AbreTabelas() && DMPrincipal().AbreTabelas();
}

TTabela* TNovoCadEventos::TabelaDoCadastro() { return &DMPrincipal().TabelaCadEventos(); }

TCursorDeDados* TNovoCadEventos::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadEventos(); }

QString TNovoCadEventos::MensagemDeTabelaFechada() const { return QStringLiteral("Não consegui abrir a tabela!"); }

void TNovoCadEventos::PreencheEscolhas() {
  if (TColunaDaVisao* c = ColunaDaVisao(QStringLiteral("CLASSERESC")))
    c->Escolhas = EscolhasDasLinhas(LinhasDoArquivo(kTabelaRubricasRescisao));
  if (TColunaDaVisao* c = ColunaDaVisao(QStringLiteral("CLASSESOCIAL")))
    c->Escolhas = EscolhasDasLinhas(LinhasDoArquivo(kTabelaRubricas));
}

TNovoCadEventos::TLarguras TNovoCadEventos::LargurasDaLista(int largura) {
  if (largura > 1366) return {580, 360, 162};
  if (largura == 1366) return {480, 305, 0};
  return {};
}

void TNovoCadEventos::AposAbrir() {
  TTabela& eventos = *TabelaDoCadastro();
  m_modelo = std::make_unique<TModeloDaTabela>(eventos);
  m_filtroDaLista = std::make_unique<TFiltroDaGrade>(*m_modelo);
  m_filtroDaLista->DefineVisao(&m_visaoDaLista);
  cxGridEventos->setModel(m_filtroDaLista.get());
  QHeaderView* titulos = cxGridEventos->horizontalHeader();
  for (int c = 0; c < m_filtroDaLista->columnCount(); ++c) titulos->setSectionHidden(c, true);
  int posicao = 0;
  const TLarguras larguras = LargurasDaLista(TamanhoDaTela().width());
  for (const TColunaDaVisao& coluna : m_visaoDaLista.Colunas) {
    const int c = m_filtroDaLista->ColunaDoCampo(coluna.Campo);
    if (c < 0) continue;
    titulos->moveSection(titulos->visualIndex(c), posicao++);
    titulos->setSectionHidden(c, coluna.Oculta);
    int largura = coluna.Largura;
    if (coluna.Campo == QLatin1String("DESCRICAO") && larguras.Descricao) largura = larguras.Descricao;
    if (coluna.Campo == QLatin1String("ESOCIALSTATUS") && larguras.Status) largura = larguras.Status;
    titulos->resizeSection(c, largura);
  }
  if (larguras.Lista) Splitter1->setSizes({larguras.Lista, std::max(1, width() - larguras.Lista)});

  QStringList colunas;
  for (const TColunaDaVisao& coluna : VisaoDoCadastro().Colunas)
    if (coluna.Campo != QLatin1String("CODIGO")) colunas << coluna.Campo;
  m_protecao = std::make_unique<TProtecaoDeEventosReservados>(eventos, colunas, UsuarioAtualPrivilegiado());

  MostraGrupos();
  // The cards do not scroll with the wheel.
  mMaisNovoMeuBrowse->mCartaoAtual->viewport()->installEventFilter(this);
  mMaisNovoMeuBrowse->mCartaoAtual->installEventFilter(this);
  connect(mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { MostraEventoAtual(); });
  MostraEventoAtual();
}

void TNovoCadEventos::MostraGrupos() {
  TCartaoDaLinhaAtual* cartao = mMaisNovoMeuBrowse->mCartaoAtual;
  auto* campos = cartao->widget() ? qobject_cast<QFormLayout*>(cartao->widget()->layout()) : nullptr;
  if (!campos) return;
  for (const TGrupoDoCartao& grupo : GruposDoCartaoDeEventos()) {
    QWidget* primeiro = cartao->Editor(grupo.PrimeiroCampo);
    int linha = -1;
    QFormLayout::ItemRole papel;
    if (primeiro) campos->getWidgetPosition(primeiro, &linha, &papel);
    if (linha < 0) continue;
    auto* titulo = new QLabel(grupo.Titulo);
    titulo->setObjectName(QStringLiteral("Grupo") + grupo.Titulo);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    titulo->setStyleSheet(QStringLiteral("border-bottom: 1px solid #7a9cc6; padding-top: 8px;"));
    campos->insertRow(linha, titulo);
  }
}

void TNovoCadEventos::MostraEventoAtual() {
  if (!m_modelo) return;
  const TTabela& eventos = *TabelaDoCadastro();
  m_modelo->Sincroniza();
  const int linha = m_modelo->LinhaEmEdicao() >= 0 ? m_modelo->LinhaEmEdicao()
                    : eventos.Linha() >= 0       ? m_modelo->LinhaDaGrade(eventos.Linha())
                                                 : -1;
  const QModelIndex naLista = linha >= 0 ? m_filtroDaLista->mapFromSource(m_modelo->index(linha, 0)) : QModelIndex();
  if (!naLista.isValid()) return;
  const int coluna = std::max(m_filtroDaLista->ColunaDoCampo(QStringLiteral("CODIGO")), 0);
  if (cxGridEventos->currentIndex().row() != naLista.row())
    cxGridEventos->setCurrentIndex(naLista.sibling(naLista.row(), coluna));
  // The card shows the row the panel's grid stands on: at opening it stands
  // nowhere, and the card would show an empty, disabled event.
  TModeloDaTabela* daGrade = mMaisNovoMeuBrowse->Modelo();
  if (!daGrade || eventos.Linha() < 0 || eventos.EmInsercao()) return;
  const QModelIndex naGrade = mMaisNovoMeuBrowse->IndiceDaGrade(daGrade->LinhaDaGrade(eventos.Linha()));
  QTableView* grade = mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1;
  if (naGrade.isValid() && grade->currentIndex().row() != naGrade.row())
    grade->setCurrentIndex(naGrade.sibling(naGrade.row(), std::max(grade->currentIndex().column(), 0)));
}

void TNovoCadEventos::ListaClicada(const QModelIndex& indice) {
  if (!indice.isValid() || !m_modelo) return;
  const int dados = m_modelo->LinhaDosDados(m_filtroDaLista->mapToSource(indice).row());
  TModeloDaTabela* daGrade = mMaisNovoMeuBrowse->Modelo();
  if (dados < 0 || !daGrade) return;
  // The panel moves the register to the row its grid stands on, and its card follows.
  const QModelIndex naGrade = mMaisNovoMeuBrowse->IndiceDaGrade(daGrade->LinhaDaGrade(dados));
  if (naGrade.isValid()) mMaisNovoMeuBrowse->mMeuBrowse1DBTableView1->setCurrentIndex(naGrade);
}

void TNovoCadEventos::mBotaoMudaStatusClick() {
  if (!TabelasAbertas()) return;
  // The status goes to every event, the program's own included: it is no
  // change of the events themselves.
  const QString status = Dialogos().CaixaDeEntrada(kTituloStatusDosEventos, kPerguntaStatusDosEventos, QString());
  if (m_protecao) m_protecao->Liga(false);
  MudaStatusDosEventos(*TabelaDoCadastro(), status);
  if (m_protecao) m_protecao->Liga(true);
  MostraEventoAtual();
}

void TNovoCadEventos::mBotaoCriaS1010Click() {
  CriaS1010DoCadastroDeEventos(TabelaDoCadastro()->Valor(QStringLiteral("CODIGO")),
                               RespostaDoUsuario(QStringLiteral("N")));
}

bool TNovoCadEventos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Wheel &&
      (objeto == mMaisNovoMeuBrowse->mCartaoAtual || objeto == mMaisNovoMeuBrowse->mCartaoAtual->viewport()))
    return true;
  return TFormCadastro::eventFilter(objeto, evento);
}

void TNovoCadEventos::FormClose() {
  cxGridEventos->setModel(nullptr);
  m_filtroDaLista.reset();
  m_modelo.reset();
  m_protecao.reset();
  // Every close, changed or not: the payroll reads the company's copy.
  if (!ExisteDMDaEmpresa() || !DMDaEmpresa().Conectada()) return;
  try {
    DMDaEmpresa().CopiaEventosDoPrincipal();
  } catch (const std::exception& erro) {
    Mensagem(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
  }
}
