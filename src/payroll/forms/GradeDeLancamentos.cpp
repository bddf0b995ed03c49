// The page "Eventos e Rubricas" of the entry screen: the entries of the
// worker's type in a read-only grid, their totals, the entry dialog for new
// and changed entries, deletion, the recalculation of the automatic events
// and the calculation memo of an entry.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Dialogos.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/GerarFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/RegistroDaGeracao.h"
#include "payroll/forms/ControlesDaTela.h"
#include "payroll/forms/FormatosDaTela.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/uAdicionaLancamento.h"
#include "payroll/uDMMovimento.h"

namespace {

const QString kSemPermissao = QStringLiteral("Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!");
const QString kSemFuncionario = QStringLiteral("Erro: Codigo do Funcionario Nao Pode Estar Vazio!");
const QString kSemFGTS = QStringLiteral("SEM FGTS");
const QString kFolhaNaoGerada = QStringLiteral("(Folha Não Gerada)");

// A normal month with days to pay that holds none of the monthly events its
// generation gives the worker (his salary) is only the part typed so far:
// its difference of provents and discounts is no net of his.
bool MesAindaNaoGerado(TClssMovtoFuncionarioCtrl& ctrl, const TClssTipoMovto& tipo) {
  if (tipo.Codigo != TTipoMovimento::Normal || ctrl.Competencia().DadosDoMes.DIASTRABALHADOS <= 0) return false;
  const TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
  QSet<int> mensais;
  for (const QString& item : EventosMensaisAGerar(funcionario.Perfil.EventosMensais, funcionario.EventosMensais))
    mensais.insert(item.trimmed().toInt());
  if (mensais.isEmpty()) return false;
  return std::none_of(tipo.Lancamentos.begin(), tipo.Lancamentos.end(),
                      [&mensais](const auto& l) { return mensais.contains(l->Evento.Codigo()); });
}

TVisaoDoCadastro VisaoDosLancamentos() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("cxGrid1DBTableView1");
  v.Acrescenta(QStringLiteral("DATA"), QStringLiteral("Data"), TEditorDaColuna::Data, 90).Centralizada = true;
  v.Acrescenta(QStringLiteral("EVENTO"), QStringLiteral("Evento"), TEditorDaColuna::Texto, 60);
  v.Acrescenta(QStringLiteral("DESCRICAO"), QStringLiteral("Descricao"), TEditorDaColuna::Texto, 300);
  TColunaDaVisao& subTipo =
      v.Acrescenta(QStringLiteral("SUBTIPOMOVTO"), QStringLiteral("Tipo Movimento"), TEditorDaColuna::Escolhas, 130);
  subTipo.Escolhas = {{QStringLiteral(""), QStringLiteral("(Vazio)")},
                      {QStringLiteral("N"), QStringLiteral("Normal")},
                      {QStringLiteral("F"), QStringLiteral("Férias")},
                      {QStringLiteral("G"), QStringLiteral("Pgto das Férias")},
                      {QStringLiteral("D"), QStringLiteral("13º Salário")},
                      {QStringLiteral("R"), QStringLiteral("Rescisão")},
                      {QStringLiteral("P"), QStringLiteral("Pro Labore")},
                      {QStringLiteral("A"), QStringLiteral("Afastamento")},
                      {QStringLiteral("T"), QStringLiteral("Prestadores de Serviço")},
                      {QStringLiteral("M"), QStringLiteral("Adiantamento")}};
  v.Acrescenta(QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), TEditorDaColuna::Taxa, 90);
  v.Acrescenta(QStringLiteral("TAXA"), QStringLiteral("Taxa"), TEditorDaColuna::Taxa, 70);
  TColunaDaVisao& proventos = v.Acrescenta(QStringLiteral("PROVENTOS"), QStringLiteral("Proventos "));
  proventos.Largura = 110;
  proventos.Formato = QStringLiteral(" ,0.00; ,0.00; ");
  proventos.Soma = true;
  TColunaDaVisao& descontos = v.Acrescenta(QStringLiteral("DESCONTOS"), QStringLiteral("Descontos "));
  descontos.Largura = 110;
  descontos.Formato = QStringLiteral(",0.00;,0.00; ");
  descontos.Soma = true;
  for (const char* oculta : {"IDMOVTO1", "DIGITACAO", "DIGITADOR", "ALTERACAO", "NUMORDEM"})
    v.Acrescenta(QString::fromLatin1(oculta), QString::fromLatin1(oculta)).Oculta = true;
  for (TColunaDaVisao& c : v.Colunas) c.SomenteLeitura = true;
  return v;
}

}  // namespace

void TMovtoLctoView::CriaGrade() {
  auto* pagina = new QVBoxLayout(cxTabSheet2);
  pagina->setContentsMargins(0, 0, 0, 0);
  pagina->setSpacing(2);
  cxGrid1 = new TmMaisNovoMeuBrowse(cxTabSheet2);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  pagina->addWidget(cxGrid1, 1);
  cxGrid1->DefineVisao(VisaoDosLancamentos());
  cxGrid1->SourcePrincipal1->DefineDataSet(&DMMovimento().Tabelas().TabelaMovBrowse());
  cxGrid1->DefineTextoSemLinhas(QStringLiteral("<Vazio>"));
  QTableView* grade = cxGrid1->mMeuBrowse1DBTableView1;
  grade->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The memo, not the display styles, on the right button and the menu key.
  disconnect(grade, &QWidget::customContextMenuRequested, nullptr, nullptr);
  connect(grade, &QWidget::customContextMenuRequested, this, [this] { MostraMemoriaDeCalculo(); });
  connect(grade, &QTableView::doubleClicked, this, [this] { AlteraLancamento(); });

  // The bar's own buttons are this page's "Novo" and "Eliminar".
  mBotaoNovoLancamento = cxGrid1->mBotaoNovo;
  mBotaoNovoLancamento->setObjectName(QStringLiteral("mBotaoNovoLancamento"));
  mBotaoNovoLancamento->setToolTip(QStringLiteral("Novo Lançamento"));
  mBotaoElimina = cxGrid1->mBotaoElimina;
  for (QPushButton* b : {mBotaoNovoLancamento, mBotaoElimina}) disconnect(b, &QPushButton::clicked, cxGrid1, nullptr);
  connect(mBotaoNovoLancamento, &QPushButton::clicked, this, &TMovtoLctoView::NovoLancamento);
  connect(mBotaoElimina, &QPushButton::clicked, this, &TMovtoLctoView::EliminaLancamento);
  cxGrid1->mBotaoGravar->hide();
  cxGrid1->PanelPesquisa->hide();
  cxGrid1->mBotaoExportarHTML->hide();
  mBotaoCalcAutomaticos = cxGrid1->AcrescentaBotao(
      QStringLiteral("mBotaoCalcAutomaticos"), QStringLiteral("&Calculos Automáticos"),
      QStringLiteral("Efetua cálculos de Inss, Irrf, FGTS, S.Família, para este funcionário."));
  mBotaoTranspAoRecibo = cxGrid1->AcrescentaBotao(QStringLiteral("mBotaoTranspAoRecibo"),
                                                  QStringLiteral("&Transporta ao Recibo"),
                                                  QStringLiteral("Transporta as férias ao recibo dos meses"));
  connect(mBotaoCalcAutomaticos, &QPushButton::clicked, this, &TMovtoLctoView::RecalculaAutomaticos);
  connect(mBotaoTranspAoRecibo, &QPushButton::clicked, this, &TMovtoLctoView::TransportaAoRecibo);

  auto* totais = new QHBoxLayout;
  totais->setContentsMargins(8, 2, 8, 4);
  mLabelTotalCR = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelTotalCR"));
  mLabelTotalDB = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelTotalDB"));
  mLabelTotalCR->hide();
  mLabelTotalDB->hide();
  mLabelDemissao = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelDemissao"));
  mLabelDataDaDemissao = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelDataDaDemissao"));
  mLabelLiquido = Rotulo(cxTabSheet2, QStringLiteral("Líquido: "), QStringLiteral("mLabelLiquido"));
  mLabelDiferenca = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelDiferenca"));
  mLabelBaseFGTS = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelBaseFGTS"));
  mLabelValorFGTS = Rotulo(cxTabSheet2, QString(), QStringLiteral("mLabelValorFGTS"));
  QFont negrito = mLabelDiferenca->font();
  negrito.setBold(true);
  for (QLabel* rotulo : {mLabelLiquido, mLabelDiferenca, mLabelDemissao, mLabelDataDaDemissao}) rotulo->setFont(negrito);
  mLabelDemissao->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
  mLabelDataDaDemissao->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
  totais->addWidget(mLabelTotalCR);
  totais->addWidget(mLabelTotalDB);
  totais->addWidget(mLabelDemissao);
  totais->addWidget(mLabelDataDaDemissao);
  totais->addStretch();
  totais->addWidget(mLabelLiquido);
  totais->addWidget(mLabelDiferenca);
  totais->addSpacing(24);
  totais->addWidget(mLabelBaseFGTS);
  totais->addSpacing(12);
  totais->addWidget(mLabelValorFGTS);
  pagina->addLayout(totais);
  EscondeBotoesLancamento();
}

void TMovtoLctoView::AgrupaGrade(bool porSubTipo) {
  TVisaoDoCadastro visao = cxGrid1->Visao();
  const QStringList grupos = porSubTipo ? QStringList{QStringLiteral("SUBTIPOMOVTO")} : QStringList();
  if (visao.Agrupamento == grupos) return;
  visao.Agrupamento = grupos;
  cxGrid1->DefineVisao(visao);
}

// ---------------------------------------------------------------------------
// The grid and the totals

int TMovtoLctoView::LinhaAtualDaGrade() const { return cxGrid1->mMeuBrowse1DBTableView1->currentIndex().row(); }

int TMovtoLctoView::NumOrdemDaLinhaAtual() const {
  const int linha = cxGrid1->LinhaDoModelo(cxGrid1->mMeuBrowse1DBTableView1->currentIndex());
  const TTabela& browse = DMMovimento().Tabelas().TabelaMovBrowse();
  if (linha < 0 || !browse.Ativa() || linha >= browse.Quantidade()) return 0;
  return browse.Dados()->Valores(linha).at(browse.Dados()->IndiceDaColuna(QStringLiteral("NUMORDEM"))).toInt();
}

void TMovtoLctoView::AtualizaLancamentos() {
  if (!m_aberta) return;
  CursorDeEspera espera;
  const int lembrada = LinhaAtualDaGrade();
  const TClssMovtoFuncionarioCtrl& ctrl = *m_controlador;
  DMMovimento().Lancamentos().AbreLancamentosBrowse(ctrl.IdFuncionario(), ctrl.Modelo->Competencia.TextoAnoMes,
                                      TextoDoTipo(ctrl.Modelo->Competencia.TipoAtual()));
  // Back on the row it was on; otherwise on the last one, as a browse opens.
  const int linhas = cxGrid1->Agrupamento() ? cxGrid1->Agrupamento()->rowCount() : 0;
  if (linhas == 0) return;
  cxGrid1->FocaCelula(lembrada >= 0 && lembrada < linhas ? lembrada : linhas - 1, QString());
}

void TMovtoLctoView::MostraTotais(const QString& modo) {
  TClssMovtoFuncionarioCtrl& ctrl = *m_controlador;
  TClssTipoMovto* tipo = ctrl.TipoMovtoAtual();
  Moeda proventos, descontos, baseFGTS, valorFGTS;
  if (tipo) {
    ctrl.TotalizaTipo(*tipo);
    const TClssCalculo& normal = tipo->CalculoNormal;
    proventos = normal.TotalSalario + normal.TotalProventos;
    descontos = normal.TotalDescontos;
    baseFGTS = normal.TabFGTS.BaseCalculo;
    valorFGTS = normal.TabFGTS.ValorCalculado;
  }
  mLabelTotalCR->setText(QStringLiteral("Proventos: ") + TextoComMilhares(proventos));
  mLabelTotalDB->setText(QStringLiteral("Descontos: ") + TextoComMilhares(descontos));
  if (tipo && MesAindaNaoGerado(ctrl, *tipo)) {
    mLabelDiferenca->setText(kFolhaNaoGerada);
    mLabelBaseFGTS->setText(modo == kSemFGTS ? QStringLiteral("(Sem Cálc.Automático)") : QString());
    mLabelValorFGTS->clear();
  } else if (modo == kSemFGTS) {
    mLabelDiferenca->clear();
    mLabelBaseFGTS->setText(QStringLiteral("(Sem Cálc.Automático)"));
    mLabelValorFGTS->clear();
  } else {
    mLabelDiferenca->setText(TextoComMilhares(proventos - descontos));
    mLabelBaseFGTS->setText(QStringLiteral("Base FGTS: ") + TextoComMilhares(baseFGTS));
    mLabelValorFGTS->setText(QStringLiteral("   FGTS: ") + TextoComMilhares(valorFGTS));
  }
  mLabelDemissao->clear();
  mLabelDataDaDemissao->clear();
  const QDate desligamento = ctrl.Modelo->Funcionario.Rescisao.DataDesligamento;
  if (DataPreenchida(desligamento)) {
    mLabelDemissao->setText(QStringLiteral("Demissão"));
    mLabelDataDaDemissao->setText(TextoDaData(desligamento));
  }
}

void TMovtoLctoView::MostraBotoesLancamento() {
  if (mCodFuncionario->text().trimmed().isEmpty()) return;
  for (QPushButton* b : {mBotaoNovoLancamento, mBotaoElimina, mBotaoCalcAutomaticos}) b->show();
  mBotaoTranspAoRecibo->setVisible(m_controlador->Competencia().TipoAtual() == TTipoMovimento::Ferias);
  cxGrid1->ArrumaBotoes();
}

void TMovtoLctoView::EscondeBotoesLancamento() {
  for (QPushButton* b : {mBotaoNovoLancamento, mBotaoElimina, mBotaoCalcAutomaticos, mBotaoTranspAoRecibo}) b->hide();
  cxGrid1->ArrumaBotoes();
}

void TMovtoLctoView::RecarregaTipo() {
  if (TClssTipoMovto* tipo = m_controlador->TipoMovtoAtual()) {
    TArmazemDoMes(*m_controlador).LeLancamentosDoTipo(*tipo);
    m_controlador->TotalizaTipo(*tipo);
  }
}

// ---------------------------------------------------------------------------
// New, changed and deleted entries

void TMovtoLctoView::AbreDialogoDoLancamento(const QString& titulo) {
  TAdicionarLancamento dialogo(this, *m_controlador, [this](const QString& modo) {
    AtualizaLancamentos();
    MostraTotais(modo);
  });
  dialogo.Prepara(titulo);
  dialogo.Executa();
  // The screen takes the keyboard back from the dialog.
  activateWindow();
  FocaControle(cxGrid1->mMeuBrowse1DBTableView1);
}

void TMovtoLctoView::NovoLancamento() {
  if (mCodFuncionario->text().trimmed().isEmpty()) {
    Mensagem(kSemFuncionario);
    FocaControle(mCodFuncionario);
    return;
  }
  AbreDialogoDoLancamento(QStringLiteral("Novo Lançamento"));
}

void TMovtoLctoView::AlteraLancamento() {
  if (!TemPermissao(4, kSemPermissao)) return;
  TClssTipoMovto* tipo = m_controlador->TipoMovtoAtual();
  if (!tipo) return;
  if (DMMovimento().Tabelas().TabelaMovBrowse().Quantidade() > 0)
    tipo->Indice = std::clamp(NumOrdemDaLinhaAtual() - 1, 0, std::max(tipo->Quantidade() - 1, 0));
  TArmazemDoMes(*m_controlador).LeLancamentosDoTipo(*tipo);
  if (tipo->Quantidade() == 0) return;
  AbreDialogoDoLancamento(QStringLiteral("Alteração de Lançamento"));
}

void TMovtoLctoView::EliminaLancamento() {
  QTableView* grade = cxGrid1->mMeuBrowse1DBTableView1;
  TClssTipoMovto* tipo = m_controlador->TipoMovtoAtual();
  if (!tipo || tipo->Quantidade() == 0 || !TemPermissao(4, kSemPermissao)) {
    FocaControle(grade);
    return;
  }
  if (mCodFuncionario->text().trimmed().isEmpty()) {
    Mensagem(kSemFuncionario);
    FocaControle(mCodFuncionario);
    return;
  }
  if (Pergunta(QStringLiteral("Elimina o Lançamento?"), QStringLiteral("N")) != QLatin1String("S")) {
    FocaControle(grade);
    return;
  }
  tipo->Indice = std::clamp(NumOrdemDaLinhaAtual() - 1, 0, std::max(tipo->Quantidade() - 1, 0));
  const TTabela& browse = DMMovimento().Tabelas().TabelaMovBrowse();
  const int linha = cxGrid1->LinhaDoModelo(grade->currentIndex());
  const qint32 id = linha >= 0 && linha < browse.Quantidade()
                        ? browse.Dados()->Valores(linha).at(browse.Dados()->IndiceDaColuna(QStringLiteral("IDMOVTO1"))).toInt()
                        : -1;
  TArmazemDoMes(*m_controlador).LeLancamentosDoTipo(*tipo);
  if (tipo->Quantidade() > 0) {
    tipo->EliminaLancamento(tipo->Indice);
    tipo->Indice = std::clamp(tipo->Indice, 0, std::max(tipo->Quantidade() - 1, 0));
    // A refused delete leaves the row: the type follows the table again.
    if (id < 0 || !DMMovimento().Lancamentos().EliminaLancamento(id)) RecarregaTipo();
  } else {
    Mensagem(QStringLiteral("Atenção: não há lançamento para eliminar!"));
  }
  AtualizaLancamentos();
  MostraTotais(kSemFGTS);
  FocaControle(grade);
}

bool TMovtoLctoView::RecalculaAutomaticos() {
  TClssMovtoFuncionarioCtrl& ctrl = *m_controlador;
  if (ctrl.Modelo->Funcionario.Codigo.trimmed().isEmpty()) return false;
  TClssTipoMovto* tipo = ctrl.TipoMovtoAtual();
  const int indice = tipo ? tipo->Indice : 0;
  // A month without its tax tables is refused before anything is saved.
  const QString semFaixas = ctrl.FaltaDeFaixas();
  if (!semFaixas.isEmpty()) {
    Mensagem(semFaixas);
    return false;
  }
  // Asked before the save begins: the header goes with the month.
  ConfereFilhosEDependentes();
  bool gravado = false;
  {
    // The header, the month's rows and the recalculated entries: all or nothing.
    TArmazemDoMes armazem(ctrl);
    gravado = GravaOMes(DMMovimento(), armazem.MesDoMovimento(), [&] {
      const bool dados = GravaDados();
      if (ctrl.Competencia().TipoAtual() == TTipoMovimento::Ferias)
        Mensagem(QStringLiteral("Atenção: o cálculo de INSS de Férias só é efetuado ao transportar os valores para o recibo."));
      if (!dados) return false;
      const bool calculado = ctrl.CalculaOMes();
      if (!calculado) Mensagem(ctrl.RecusaDoCalculo());
      if (!calculado || !armazem.PreparaCabecalhoDoMes() || !armazem.GravaLancamentos()) return false;
      try {
        RegistroDaGeracao::RegistraGravacao(ctrl);
      } catch (const EErroDeBanco& erro) {
        Mensagem(erro.Texto());
        return false;
      }
      return true;
    });
  }
  if (!gravado) RecarregaTipo();
  AtualizaLancamentos();
  MostraTotais(gravado ? QString() : kSemFGTS);
  if (tipo) tipo->Indice = std::clamp(indice, 0, std::max(tipo->Quantidade() - 1, 0));
  return gravado;
}

// ---------------------------------------------------------------------------
// The memo and the record view

void TMovtoLctoView::MostraMemoriaDeCalculo() {
  const TTabela& browse = DMMovimento().Tabelas().TabelaMovBrowse();
  const int linha = cxGrid1->LinhaDoModelo(cxGrid1->mMeuBrowse1DBTableView1->currentIndex());
  if (linha < 0 || !browse.Ativa() || linha >= browse.Quantidade()) return;
  const TDadosDaTabela& dados = *browse.Dados();
  const auto valor = [&](const char* coluna) {
    return dados.Valores(linha).at(dados.IndiceDaColuna(QString::fromLatin1(coluna))).toString();
  };
  QString memoria = valor("COMOCALCULOU");
  if (memoria.trimmed().isEmpty()) return;
  memoria.replace(QStringLiteral("ö"), QStringLiteral("/"));
  const TClssCadFuncionarios& f = m_controlador->Modelo->Funcionario;
  QStringList linhas{f.Codigo.trimmed() + QLatin1Char(' ') + f.Nome,
                     valor("EVENTO").trimmed() + QLatin1Char(' ') + valor("DESCRICAO"), QString()};
  static const QRegularExpression kFimDeLinha(QStringLiteral("\r\n|\r|\n"));
  QStringList linhasDaMemoria = memoria.split(kFimDeLinha);
  if (!linhasDaMemoria.isEmpty() && linhasDaMemoria.last().isEmpty()) linhasDaMemoria.removeLast();
  MensagemLista(QStringLiteral("CALCULO"), linhas + linhasDaMemoria);
}

void TMovtoLctoView::MostraRegistros() {
  if (!cxGrid1->Filtro() || !cxGrid1->Agrupamento()) return;
  QDialog registros(this);
  registros.setObjectName(QStringLiteral("Registros"));
  registros.setWindowTitle(QStringLiteral("Registros"));
  auto* coluna = new QVBoxLayout(&registros);
  coluna->setContentsMargins(0, 0, 0, 8);
  coluna->addWidget(CriaCabecalhoDaJanela(&registros, QStringLiteral("Registros"), [&registros] { registros.accept(); }).Barra);
  // The grid's columns and the audit stamps, none of them to edit.
  TVisaoDoCadastro visao = cxGrid1->Visao();
  for (TColunaDaVisao& c : visao.Colunas)
    if (c.Campo == QLatin1String("DIGITACAO") || c.Campo == QLatin1String("DIGITADOR") ||
        c.Campo == QLatin1String("ALTERACAO"))
      c.Oculta = false;
  auto* cartao = new TCartaoDaLinhaAtual(&registros);
  cartao->Monta(visao, *cxGrid1->Filtro(), *cxGrid1->Agrupamento(), *cxGrid1->mMeuBrowse1DBTableView1);
  cartao->MostraLinha(LinhaAtualDaGrade());
  coluna->addWidget(cartao, 1);
  registros.resize(520, 480);
  registros.exec();
  cartao->Desmonta();
}

// ---------------------------------------------------------------------------
// Keys of the grid

bool TMovtoLctoView::TeclaDaGrade(QKeyEvent* tecla) {
  const int linhas = cxGrid1->Agrupamento() ? cxGrid1->Agrupamento()->rowCount() : 0;
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (DMMovimento().Tabelas().TabelaMovBrowse().Quantidade() == 0)
        NovoLancamento();
      else
        AlteraLancamento();
      return true;
    case Qt::Key_Down:
      if (linhas == 0) return true;
      if (LinhaAtualDaGrade() < linhas - 1) return false;
      NovoLancamento();
      return true;
    case Qt::Key_Insert:
      NovoLancamento();
      return true;
    case Qt::Key_F3:
      EliminaLancamento();
      return true;
    case Qt::Key_Escape:
      RecalculaAutomaticos();
      FocaControle(mCodFuncionario);
      return true;
    case Qt::Key_Menu:
      MostraMemoriaDeCalculo();
      return true;
    case Qt::Key_F10:
    case Qt::Key_F6:
      return TeclaDosCampos(cxGrid1->mMeuBrowse1DBTableView1, tecla);
    default:
      return false;
  }
}
