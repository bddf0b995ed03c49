#include "reports/forms/Contabiliza.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "datamodules/ArqMenus.h"
#include "database/VisaoDoCadastro.h"
#include "foundation/Datas.h"
#include "foundation/RespostaDoUsuario.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "foundation/forms/EditorDeData.h"
#include "reports/EtapasDaContabilizacao.h"
#include "reports/uDMContabilizacao.h"

namespace {

QString Quantia(const Moeda& valor) { return TextoEmMoeda(QVariant(valor.Texto(2, QLatin1Char('.')))); }
QString Quantia(const std::optional<Moeda>& valor) { return valor ? Quantia(*valor) : QString(); }

// How the totals' grid names a movement type.
QString NomeDoTipoMovto(const QString& tipo) {
  static const std::map<QString, QString> kNomes{
      {QStringLiteral("N"), QStringLiteral("Normal")},        {QStringLiteral("F"), QStringLiteral("Férias")},
      {QStringLiteral("G"), QStringLiteral("Pgto das Férias")}, {QStringLiteral("D"), QStringLiteral("13º Salário")},
      {QStringLiteral("R"), QStringLiteral("Rescisão")},      {QStringLiteral("P"), QStringLiteral("Pro Labore")},
      {QStringLiteral("A"), QStringLiteral("Afastamento")},   {QStringLiteral("T"), QStringLiteral("Prestadores de Serviço")},
      {QStringLiteral("M"), QStringLiteral("Adiantamento")}};
  const auto nome = kNomes.find(tipo.trimmed());
  return nome == kNomes.end() ? QStringLiteral("(Vazio)") : nome->second;
}

QTreeWidget* Grade(const QString& nome, const QStringList& titulos, QWidget* pai) {
  auto* grade = new QTreeWidget(pai);
  grade->setObjectName(nome);
  grade->setHeaderLabels(titulos);
  grade->setRootIsDecorated(true);
  grade->setAlternatingRowColors(true);
  grade->setUniformRowHeights(true);
  grade->header()->setStretchLastSection(false);
  return grade;
}

// A row of a grid; the columns in `direita` hold amounts.
QTreeWidgetItem* Linha(QTreeWidgetItem* grupo, const QStringList& textos, std::initializer_list<int> direita) {
  auto* item = new QTreeWidgetItem(grupo, textos);
  for (const int c : direita) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QTreeWidgetItem* Grupo(QTreeWidget* grade, const QString& texto) {
  auto* grupo = new QTreeWidgetItem(grade, {texto});
  QFont fonte = grupo->font(0);
  fonte.setBold(true);
  for (int c = 0; c < grade->columnCount(); ++c) grupo->setFont(c, fonte);
  grupo->setFirstColumnSpanned(false);
  return grupo;
}

void Soma(QTreeWidgetItem* item, int coluna, const Moeda& valor) {
  item->setText(coluna, Quantia(valor));
  item->setTextAlignment(coluna, Qt::AlignRight | Qt::AlignVCenter);
}

void Ajusta(QTreeWidget* grade) {
  grade->expandAll();
  for (int c = 0; c < grade->columnCount(); ++c) grade->resizeColumnToContents(c);
}

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
  auto* botao = new QPushButton(texto, pai);
  botao->setObjectName(nome);
  return botao;
}

QLabel* Rotulo(const QString& nome, const QString& texto, QWidget* pai, bool negrito = false) {
  auto* rotulo = new QLabel(texto, pai);
  rotulo->setObjectName(nome);
  if (negrito) {
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
  }
  return rotulo;
}

}  // namespace

TContabilizacao::TContabilizacao(QWidget* parent)
    : TFormBasico(parent), m_etapas(std::make_unique<TEtapasDaContabilizacao>()) {
  setObjectName(QStringLiteral("Contabilizacao"));
  setProperty(kPintaOPainelDeMenus, true);
  setWindowTitle(QStringLiteral("Lança Folha para Contabilidade Fenara"));
  const TCabecalhoDaJanela topo = CriaCabecalhoDaJanela(this, QStringLiteral("Contabilização"), [this] { close(); });
  mBarraVerdeSup = topo.Barra;
  mBotaoFechar = topo.Fechar;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(mBarraVerdeSup);
  mTitulo = Rotulo(QStringLiteral("mTitulo"), QStringLiteral("Contabiliza os Lançamentos"), this, true);
  mObservacao = Rotulo(QStringLiteral("mObservacao"), QStringLiteral("Lança na Contabilidade Fenara o movimento do Tovan."), this);
  auto* textos = new QVBoxLayout;
  textos->setContentsMargins(12, 4, 12, 0);
  textos->addWidget(mTitulo);
  textos->addWidget(mObservacao);
  layout->addLayout(textos);
  cxPageControl1 = new QTabWidget(this);
  cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
  layout->addWidget(cxPageControl1, 1);

  // Page 0: the options.
  auto* opcoes = new QWidget(cxPageControl1);
  auto* grade = new QGridLayout(opcoes);
  mDataInicial = new TEditorDeData(opcoes);
  mDataInicial->setObjectName(QStringLiteral("mDataInicial"));
  mDataFinal = new TEditorDeData(opcoes);
  mDataFinal->setObjectName(QStringLiteral("mDataFinal"));
  mPastaKOR = new QLineEdit(opcoes);
  mPastaKOR->setObjectName(QStringLiteral("mPastaKOR"));
  mPastaKOR->setToolTip(QStringLiteral("Pasta onde está instalado o programa de contabilidade KOR da Brisca"));
  mImportaCodigoEventos = new QCheckBox(QStringLiteral("Importa Eventos Para Grupos Contábeis"), opcoes);
  mImportaCodigoEventos->setObjectName(QStringLiteral("mImportaCodigoEventos"));
  mImportaCodigoEventos->setToolTip(QStringLiteral("Importa Códigos de Eventos Que Ainda Não Existam nos Grupos Contábeis"));
  mImportaCodigoEventos->setChecked(true);
  mBotaoOk = Botao(QStringLiteral("mBotaoOk"), QStringLiteral("&Ok"), opcoes);
  mBotaoOk->setToolTip(QStringLiteral("Faz a Contabilização"));
  mBotaoCancela = Botao(QStringLiteral("mBotaoCancela"), QStringLiteral("&Cancela"), opcoes);
  mBotaoGruposContabeis = Botao(QStringLiteral("mBotaoGruposContabeis"), QStringLiteral("Editar os Grupos Contabeis"), opcoes);
  auto* periodo = new QHBoxLayout;
  periodo->addWidget(mDataInicial);
  periodo->addWidget(Rotulo(QStringLiteral("LabelA"), QStringLiteral("a"), opcoes));
  periodo->addWidget(mDataFinal);
  periodo->addStretch(1);
  auto* rotuloPeriodo = Rotulo(QStringLiteral("LabelPeriodo"), QStringLiteral("&Período"), opcoes);
  rotuloPeriodo->setBuddy(mDataInicial);
  auto* rotuloPasta = Rotulo(QStringLiteral("LabelPastaKOR"), QStringLiteral("Pasta onde está o KOR"), opcoes);
  rotuloPasta->setBuddy(mPastaKOR);
  grade->addWidget(rotuloPeriodo, 0, 0);
  grade->addLayout(periodo, 0, 1);
  grade->addWidget(rotuloPasta, 1, 0);
  grade->addWidget(mPastaKOR, 1, 1);
  grade->addWidget(mImportaCodigoEventos, 2, 1);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(mBotaoOk);
  botoes->addWidget(mBotaoCancela);
  botoes->addStretch(1);
  botoes->addWidget(mBotaoGruposContabeis);
  grade->addLayout(botoes, 3, 0, 1, 2);
  grade->setRowStretch(4, 1);
  grade->setColumnStretch(1, 1);
  cxPageControl1->addTab(opcoes, QStringLiteral("Opções      "));

  // Pages 1 to 3: a step each, its grid and the button of the next one.
  const auto pagina = [this](const QString& rotulo, QTreeWidget* grid, const QList<QPushButton*>& proximos,
                             const QString& aba) {
    auto* p = new QWidget(cxPageControl1);
    auto* v = new QVBoxLayout(p);
    v->addWidget(Rotulo(QString(), rotulo, p, true));
    grid->setParent(p);
    v->addWidget(grid, 1);
    auto* linha = new QHBoxLayout;
    for (QPushButton* b : proximos) {
      b->setParent(p);
      linha->addWidget(b);
    }
    linha->addStretch(1);
    v->addLayout(linha);
    cxPageControl1->addTab(p, aba);
  };
  cxGridTotais = Grade(QStringLiteral("cxGridTotais"),
                       {QStringLiteral("Tipo Movto"), QStringLiteral("Evento"), QStringLiteral("Tipo Evento"),
                        QStringLiteral("Descricao"), QStringLiteral("Valor"), QStringLiteral("Base de Cálculo")},
                       this);
  Button2 = Botao(QStringLiteral("Button2"), QStringLiteral("Próxima Etapa: Cria Lançamentos a Contabilizar"), this);
  pagina(QStringLiteral("Etapa 1. Totalização da Folha para Conferência"), cxGridTotais, {Button2},
         QStringLiteral("Totais da Folha por Tipo de Movto   "));
  cxGridResumo = Grade(QStringLiteral("cxGridResumo"),
                       {QStringLiteral("Conta Debito"), QStringLiteral("Descricao Deb"), QStringLiteral("Conta Credito"),
                        QStringLiteral("Descricao Cred"), QStringLiteral("Historico"), QStringLiteral("Valor")},
                       this);
  cxGridResumo->setRootIsDecorated(false);
  Button1 = Botao(QStringLiteral("Button1"), QStringLiteral("Próxima Etapa: Gera os Lançamentos para o Diário"), this);
  mBotaoGruposContabeis2 =
      Botao(QStringLiteral("mBotaoGruposContabeis2"), QStringLiteral("Editar os Grupos Contabeis"), this);
  pagina(QStringLiteral("Etapa 2. Contabilização Calculada"), cxGridResumo, {Button1, mBotaoGruposContabeis2},
         QStringLiteral("Resumo para Contabilização   "));
  cxGridLancamentos = Grade(QStringLiteral("cxGridLancamentos"),
                            {QStringLiteral("Conta"), QStringLiteral("Data"), QStringLiteral("Historico"),
                             QStringLiteral("Debitos"), QStringLiteral("Creditos"), QStringLiteral("Sequencia"),
                             QStringLiteral("Grupo Contabil")},
                            this);
  Button3 = Botao(QStringLiteral("Button3"), QStringLiteral("Etapa Final: Gera o Arquivo a Contabilizar"), this);
  pagina(QStringLiteral("Etapa 3: Lançamentos Contábeis"), cxGridLancamentos, {Button3},
         QStringLiteral("Lançamentos no Diário   "));

  connect(mBotaoOk, &QPushButton::clicked, this, &TContabilizacao::mBotaoOkClick);
  connect(mBotaoCancela, &QPushButton::clicked, this, &QWidget::close);
  connect(mBotaoGruposContabeis, &QPushButton::clicked, this, &TContabilizacao::mBotaoGruposContabeisClick);
  connect(mBotaoGruposContabeis2, &QPushButton::clicked, this, &TContabilizacao::mBotaoGruposContabeisClick);
  connect(Button2, &QPushButton::clicked, this, &TContabilizacao::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &TContabilizacao::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TContabilizacao::Button3Click);
  connect(mPastaKOR, &QLineEdit::editingFinished, this, &TContabilizacao::mPastaKORExit);
  connect(mDataInicial, &QDateEdit::dateChanged, this, &TContabilizacao::PeriodoMudou);
  connect(mDataFinal, &QDateEdit::dateChanged, this, &TContabilizacao::PeriodoMudou);
  mPastaKOR->setText(TEtapasDaContabilizacao::kPastaPadrao);
  HabilitaEtapas();
}

TContabilizacao::~TContabilizacao() = default;

void TContabilizacao::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  if (m_mostrado) return;
  m_mostrado = true;
  // Closed after the show has finished, as a refused opening must not leave a
  // half-shown window behind.
  if (!FormShow()) QTimer::singleShot(0, this, &QWidget::close);
}

bool TContabilizacao::FormShow() {
  mPastaKOR->setText(TEtapasDaContabilizacao::kPastaPadrao);
  mPastaKORExit();
  if (!m_etapas->Abre()) return false;
  {
    // Both days at once: the first alone would make a period ending before it.
    const QSignalBlocker inicial(mDataInicial);
    const QSignalBlocker final(mDataFinal);
    mDataInicial->DefineData(m_etapas->DataInicial());
    mDataFinal->DefineData(m_etapas->DataFinal());
  }
  cxPageControl1->setCurrentIndex(0);
  mDataInicial->setFocus();
  HabilitaEtapas();
  return true;
}

void TContabilizacao::mPastaKORExit() { mPastaKOR->setText(TEtapasDaContabilizacao::PastaComBarra(mPastaKOR->text())); }

void TContabilizacao::PeriodoMudou() {
  if (!mDataInicial->Data().isValid() || !mDataFinal->Data().isValid()) return;
  m_etapas->DefinePeriodo(mDataInicial->Data(), mDataFinal->Data());
  MostraTotais();
  MostraResumo();
  MostraLancamentos();
  HabilitaEtapas();
}

void TContabilizacao::mBotaoOkClick() {
  mPastaKORExit();
  m_etapas->DefinePeriodo(mDataInicial->Data(), mDataFinal->Data());
  m_etapas->ImportaCodigoEventos = mImportaCodigoEventos->isChecked();
  mBotaoOk->setEnabled(false);
  const bool feito = m_etapas->Conecta(mPastaKOR->text());
  mBotaoOk->setEnabled(true);
  MostraTotais();
  MostraResumo();
  MostraLancamentos();
  HabilitaEtapas();
  if (!feito) return;
  cxPageControl1->setCurrentIndex(1);
  Button2->setFocus();
}

void TContabilizacao::Button2Click() {
  const auto resultado = m_etapas->CriaLancamentosAContabilizar();
  MostraResumo();
  MostraLancamentos();
  HabilitaEtapas();
  if (resultado == TEtapasDaContabilizacao::TResultadoDoResumo::EventosNovos) {
    MostraTotais();
    HabilitaEtapas();
    cxPageControl1->setCurrentIndex(0);
    AbreGruposContabeis(1);
    return;
  }
  if (resultado != TEtapasDaContabilizacao::TResultadoDoResumo::Feito) return;
  cxPageControl1->setCurrentIndex(2);
  Button1->setFocus();
}

void TContabilizacao::Button1Click() {
  if (!m_etapas->GeraLancamentosDoDiario()) return;
  MostraLancamentos();
  HabilitaEtapas();
  cxPageControl1->setCurrentIndex(3);
  Button3->setFocus();
}

void TContabilizacao::Button3Click() { m_etapas->GeraArquivo(RespostaDoUsuario(QStringLiteral("N"))); }

void TContabilizacao::mBotaoGruposContabeisClick() { AbreGruposContabeis(1); }

void TContabilizacao::HabilitaEtapas() {
  using E = TEtapasDaContabilizacao::TEtapa;
  Button2->setEnabled(m_etapas->Etapa() >= E::Totais);
  Button1->setEnabled(m_etapas->Etapa() >= E::Resumo);
  Button3->setEnabled(m_etapas->Etapa() >= E::Lancamentos);
}

void TContabilizacao::MostraTotais() {
  cxGridTotais->clear();
  Moeda total;
  QTreeWidgetItem* grupo = nullptr;
  QString tipo;
  Moeda somaDoGrupo;
  for (const TTotalDaFolha& t : m_etapas->Totais()) {
    if (!grupo || t.TipoMovto != tipo) {
      if (grupo) Soma(grupo, 4, somaDoGrupo);
      tipo = t.TipoMovto;
      grupo = Grupo(cxGridTotais, QStringLiteral("Tipo Movto: ") + NomeDoTipoMovto(tipo));
      somaDoGrupo = Moeda();
    }
    Linha(grupo,
          {QString(), t.Evento ? QString::number(*t.Evento) : QString(), t.Tipo, t.Descricao, Quantia(t.Valor),
           Quantia(t.BaseCalc)},
          {1, 4, 5});
    somaDoGrupo += t.Valor;
    total += t.Valor;
  }
  if (grupo) {
    Soma(grupo, 4, somaDoGrupo);
    Soma(Grupo(cxGridTotais, QStringLiteral("Total")), 4, total);
  }
  Ajusta(cxGridTotais);
}

void TContabilizacao::MostraResumo() {
  cxGridResumo->clear();
  const TDMContabilizacao& dm = DMContabilizacao();
  Moeda total;
  for (const TLinhaDoResumoContabil& r : dm.CDSTabelaContabilizaAux2) {
    auto* item = new QTreeWidgetItem(cxGridResumo,
                                     {r.ContaDebito.trimmed(), dm.DescricaoDaConta(r.ContaDebito), r.ContaCredito.trimmed(),
                                      dm.DescricaoDaConta(r.ContaCredito), r.Observacao.trimmed(), Quantia(r.Valor)});
    item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
    total += r.Valor;
  }
  if (!dm.CDSTabelaContabilizaAux2.empty()) Soma(Grupo(cxGridResumo, QStringLiteral("Total")), 5, total);
  Ajusta(cxGridResumo);
}

void TContabilizacao::MostraLancamentos() {
  cxGridLancamentos->clear();
  const TDMContabilizacao& dm = DMContabilizacao();
  // Grouped by account, in the order the accounts first appear.
  std::map<QString, QTreeWidgetItem*> grupos;
  std::map<QString, std::pair<Moeda, Moeda>> somas;
  Moeda debitos, creditos;
  for (const TLancamentoContabil& l : dm.CDSTempContabAux) {
    QTreeWidgetItem*& grupo = grupos[l.Conta];
    if (!grupo) grupo = Grupo(cxGridLancamentos, QStringLiteral("Conta: ") + l.Conta);
    Linha(grupo,
          {QString(), DataDDMMAAAA(l.Data), l.Historico, Quantia(l.Debitos), Quantia(l.Creditos), l.Sequencia,
           l.GrupoContabil},
          {3, 4});
    somas[l.Conta].first += l.Debitos.value_or(Moeda());
    somas[l.Conta].second += l.Creditos.value_or(Moeda());
    debitos += l.Debitos.value_or(Moeda());
    creditos += l.Creditos.value_or(Moeda());
  }
  for (const auto& [conta, grupo] : grupos) {
    Soma(grupo, 3, somas[conta].first);
    Soma(grupo, 4, somas[conta].second);
  }
  if (!grupos.empty()) {
    QTreeWidgetItem* rodape = Grupo(cxGridLancamentos, QStringLiteral("Total"));
    Soma(rodape, 3, debitos);
    Soma(rodape, 4, creditos);
  }
  Ajusta(cxGridLancamentos);
}

void TContabilizacao::keyPressEvent(QKeyEvent* evento) {
  // Enter walks the fields as Tab does; on a button it presses it.
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) &&
      !qobject_cast<QPushButton*>(focusWidget())) {
    focusNextChild();
    return;
  }
  TFormBasico::keyPressEvent(evento);
}
