#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/uMovPlanoSaude.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "datamodules/CadastrosDaEmpresa.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/VisaoDoCadastro.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "foundation/forms/ListaSuspensa.h"
#include "payroll/PlanosDeSaude.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/forms/FormatosDaTela.h"
#include "payroll/forms/GradeDeFuncionarios.h"
#include "payroll/forms/TextoDoErro.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/ParticipantesDaEmpresa.h"

namespace {

// The columns of the row of `cursor` whose `chave` is `valor`; empty when none.
QHash<QString, QVariant> LinhaDaPesquisa(const TCursorDeDados& cursor, const QString& chave, const QVariant& valor) {
  QHash<QString, QVariant> linha;
  if (!cursor.Ativa() || valor.isNull()) return linha;
  const TDadosDaTabela& dados = *cursor.Dados();
  const int c = dados.IndiceDaColuna(chave);
  for (int i = 0; c >= 0 && i < dados.Quantidade(); ++i) {
    if (dados.Valores(i).at(c).toString().trimmed() != valor.toString().trimmed()) continue;
    for (const TColuna& coluna : dados.Colunas()) linha.insert(coluna.Nome, dados.Valores(i).at(dados.IndiceDaColuna(coluna.Nome)));
    break;
  }
  return linha;
}

TVisaoDoCadastro VisaoDosPlanos(TmMaisNovoMeuBrowse& grade) {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("cxGrid1DBBandedTableView1");
  TTabela& planos = DMMovimento().Tabelas().TabelaMovto5PlanSaudeBrowse();
  TColunaDaVisao& operadora = v.Acrescenta(QStringLiteral("IDPARTICIPANTE"), QStringLiteral("Operadora do Plano de Saude"),
                                           TEditorDaColuna::Pesquisa, 250);
  operadora.Pesquisa = &DMDaEmpresa().TabelaPesquisaCadParticipantes();
  operadora.ChaveDaPesquisa = QStringLiteral("IDPARTICIPANTE");
  operadora.ColunasDaPesquisa = {QStringLiteral("RAZ_SOCIAL"), QStringLiteral("NOME")};
  // Only the health-plan operators are offered; every participant is named again once the list goes.
  operadora.AoAbrirALista = [] { FiltraParticipantesPorTipo(QStringLiteral("30")); };
  operadora.AoFecharALista = [] { FiltraParticipantesPorTipo(QString()); };
  operadora.AoMudar = [&planos, &grade](const QVariant& id) {
    EscolheOperadora(planos, id,
                     LinhaDaPesquisa(DMDaEmpresa().TabelaPesquisaCadParticipantes(), QStringLiteral("IDPARTICIPANTE"), id));
    grade.Grava();
  };
  TColunaDaVisao& cnpj = v.Acrescenta(QStringLiteral("OPERADORACPF_CNPJ"), QStringLiteral("CNPJ da Operadora do Plano"),
                                      TEditorDaColuna::Texto, 185);
  cnpj.SomenteLeitura = true;
  v.Acrescenta(QStringLiteral("VRPGTIT"), QStringLiteral("Valor Pago Pelo Titular"), TEditorDaColuna::Moeda, 155);
  TColunaDaVisao& dependente =
      v.Acrescenta(QStringLiteral("IDFILHO"), QStringLiteral("Dependente"), TEditorDaColuna::Pesquisa, 190);
  dependente.Pesquisa = &DMDaEmpresa().TabelaPesquisaCadFilhos();
  dependente.ChaveDaPesquisa = QStringLiteral("IDFILHO");
  dependente.ColunasDaPesquisa = {QStringLiteral("NMDEP")};
  dependente.AoMudar = [&planos](const QVariant& id) {
    EscolheDependente(planos, id, LinhaDaPesquisa(DMDaEmpresa().TabelaPesquisaCadFilhos(), QStringLiteral("IDFILHO"), id));
  };
  v.Acrescenta(QStringLiteral("VLRPGDEP"), QStringLiteral("Valor Pago Por Dependente"), TEditorDaColuna::Moeda, 185);
  for (const auto& [campo, titulo] : {std::pair{"OPERADORAREGANS", "Reg.ANS da Operadora"}, {"TPDEP", "Tipo Dependente"},
                                      {"DTNASCTO", "Data de Nascimento"}, {"CPFDEP", "CPF do Dependente"},
                                      {"VLRPLANODESAUDE", "Valor do Plano de Saude Padrao"}})
    v.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo)).Oculta = true;
  return v;
}

}  // namespace

TMovPlanoSaude::TMovPlanoSaude(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("MovPlanoSaude"));
  setWindowTitle(QStringLiteral("Planos de Saude"));
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->setSpacing(0);
  const TCabecalhoDaJanela cabecalho =
      CriaCabecalhoDaJanela(this, QStringLiteral("Pagamentos da Folha"), [this] { close(); });
  coluna->addWidget(cabecalho.Barra);
  auto* corpo = new QHBoxLayout;
  corpo->setContentsMargins(0, 0, 0, 0);
  coluna->addLayout(corpo, 1);

  PanelEscolhaFuncionarios = new QWidget(this);
  PanelEscolhaFuncionarios->setObjectName(QStringLiteral("PanelEscolhaFuncionarios"));
  auto* lista = new QVBoxLayout(PanelEscolhaFuncionarios);
  lista->setContentsMargins(4, 6, 0, 6);
  lista->setSpacing(4);
  mPesquisaNomeFuncionario = new QLineEdit(PanelEscolhaFuncionarios);
  mPesquisaNomeFuncionario->setObjectName(QStringLiteral("mPesquisaNomeFuncionario"));
  mPesquisaNomeFuncionario->setPlaceholderText(QStringLiteral("Pesquisa pelo nome"));
  GridEscolhaFuncionarios = new TGradeDeFuncionarios(DMMovimento().Tabelas().TabelaFuncionariosBrowse(), PanelEscolhaFuncionarios);
  GridEscolhaFuncionarios->setObjectName(QStringLiteral("GridEscolhaFuncionarios"));
  GridEscolhaFuncionarios->horizontalHeader()->hide();
  lista->addWidget(mPesquisaNomeFuncionario);
  lista->addWidget(GridEscolhaFuncionarios, 1);
  corpo->addWidget(PanelEscolhaFuncionarios);
  connect(GridEscolhaFuncionarios, &QTableView::clicked, this,
          [this](const QModelIndex& indice) { GridEscolhaFuncionariosDBTableView1CellClick(indice.row()); });
  connect(GridEscolhaFuncionarios, &QTableView::activated, this,
          [this](const QModelIndex& indice) { GridEscolhaFuncionariosDBTableView1CellClick(indice.row()); });
  m_listaDePesquisa = new TListaSuspensa(
      *mPesquisaNomeFuncionario, {QStringLiteral("Nome"), QStringLiteral("Codigo"), QStringLiteral("Admissão")},
      [] { return LinhasDeTodosOsFuncionarios(); }, 0, 12);
  // A name taken from the lookup shows that employee when he is in the month's list.
  connect(m_listaDePesquisa, &TListaSuspensa::Fechada, this, [this](bool escolheu) {
    if (!escolheu) return;
    const TTabela& browse = DMMovimento().Tabelas().TabelaFuncionariosBrowse();
    if (!browse.Ativa()) return;
    const TDadosDaTabela& dados = *browse.Dados();
    const int nome = dados.IndiceDaColuna(QStringLiteral("NOME"));
    for (int i = 0; nome >= 0 && i < dados.Quantidade(); ++i)
      if (dados.Valores(i).at(nome).toString().trimmed() == mPesquisaNomeFuncionario->text().trimmed()) {
        const int linha = GridEscolhaFuncionarios->Modelo().LinhaDaGrade(i);
        GridEscolhaFuncionarios->selectRow(linha);
        GridEscolhaFuncionariosDBTableView1CellClick(linha);
        return;
      }
  });

  auto* centro = new QVBoxLayout;
  centro->setContentsMargins(12, 8, 12, 8);
  centro->setSpacing(4);
  corpo->addLayout(centro, 1);
  auto* titulo = new QLabel(QStringLiteral("Planos de Saude"), this);
  titulo->setObjectName(QStringLiteral("mLabelTitulo"));
  QFont grande = titulo->font();
  grande.setPointSize(grande.pointSize() + 4);
  grande.setBold(true);
  titulo->setFont(grande);
  centro->addWidget(titulo);
  const auto rotulo = [this, centro](const char* nome, const QString& texto) {
    auto* r = new QLabel(texto, this);
    r->setObjectName(QString::fromLatin1(nome));
    centro->addWidget(r);
    return r;
  };
  mLabelMes = rotulo("mLabelMes", QStringLiteral("Planos de Saude no mês"));
  QFont negrito = mLabelMes->font();
  negrito.setBold(true);
  mLabelMes->setFont(negrito);
  mLabelFuncionario = rotulo("mLabelFuncionario", QStringLiteral("(Nome do Funcionario)"));
  mLabelFuncionario->setFont(negrito);
  mLabelDocumentos = rotulo("mLabelDocumentos", QStringLiteral("Lança os pagamentos a planos de saude por funcionario"));
  mCompetencia = new QLineEdit(this);
  mCompetencia->setObjectName(QStringLiteral("mCompetencia"));
  mCompetencia->hide();
  cxGrid1 = new TmMaisNovoMeuBrowse(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->DefineVisao(VisaoDosPlanos(*cxGrid1));
  cxGrid1->SourcePrincipal1->DefineDataSet(&DMMovimento().Tabelas().TabelaMovto5PlanSaudeBrowse());
  centro->addWidget(cxGrid1, 1);
  connect(mCompetencia, &QLineEdit::textChanged, this, &TMovPlanoSaude::MostraCabecalho);
  cxGrid1->Prepara();
  setTabOrder(cxGrid1->mMeuBrowse1DBTableView1, mPesquisaNomeFuncionario);
  setTabOrder(mPesquisaNomeFuncionario, GridEscolhaFuncionarios);
}

bool TMovPlanoSaude::AbreATabela() {
  CursorDeEspera espera;
  bool aberta = false;
  try {
    // Opened from the entry screen the browses already hold its month: opening
    // them again would empty its grids behind it.
    const bool abertos = DMMovimento().Tabelas().TabelaFuncionariosBrowse().Ativa();
    aberta = DMPrincipal().AbreTabelas() && DMMovimento().AbreTabelas() &&
             (abertos || DMMovimento().AbreBrowses(DataAAAAMMDD(DataAtual).left(6),
                                                   {PrimeiroDiaDoMes(DataAtual), UltimoDiaDoMes(DataAtual)})) &&
             DMDaEmpresa().AbreTabelas();
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
    aberta = false;
  }
  if (!aberta) {
    Mensagem(QStringLiteral("Nao Consegui Abrir os Arquivos"));
    return false;
  }
  DMPrincipal().TabelaPesquisaCadEmpresas().Localiza({QStringLiteral("CODIGO")}, {EmpresaAtual().Codigo});
  return true;
}

void TMovPlanoSaude::Mostra(qint32 idFuncionario, const QString& competencia) {
  mCompetencia->setText(competencia);
  DMMovimento().AbrePlanoSaudeBrowse(idFuncionario, competencia);
  cxGrid1->SourcePrincipal1->DataSetMudou();
}

void TMovPlanoSaude::MostraCabecalho() {
  const QString competencia = mCompetencia->text();
  mLabelMes->setText(QStringLiteral("Planos de Saude no mês ") + competencia.mid(4, 2) + QLatin1Char('/') +
                     competencia.left(4) + QLatin1Char('\n'));
  const TTabelaDePesquisa& funcionario = DMDaEmpresa().TabelaPesquisaCadFuncionarios();
  if (funcionario.Ativa() && funcionario.Linha() >= 0) {
    const auto texto = [&funcionario](const char* coluna) {
      return funcionario.Valor(QString::fromLatin1(coluna)).toString().trimmed();
    };
    mLabelFuncionario->setText(texto("NOME") + QLatin1Char(' ') + texto("CODIGO"));
    mLabelDocumentos->setText(QStringLiteral("CPF ") + texto("CPFTRAB") + QStringLiteral("    Admissao ") +
                              TextoDaData(funcionario.Valor(QStringLiteral("ADMISSAO")).toDate()));
  }
  cxGrid1->SourcePrincipal1->DataSetMudou();
}

void TMovPlanoSaude::GridEscolhaFuncionariosDBTableView1CellClick(int linha) {
  GridEscolhaFuncionarios->setFocus();
  const int dados = GridEscolhaFuncionarios->Modelo().LinhaDosDados(linha);
  const TTabela& browse = DMMovimento().Tabelas().TabelaFuncionariosBrowse();
  if (dados < 0 || dados >= browse.Quantidade()) return;
  const QVariant id = browse.Dados()->Valores(dados).at(browse.Dados()->IndiceDaColuna(QStringLiteral("IDFUNCIONARIO")));
  try {
    // A row being typed for the employee shown goes before another is shown.
    if (!cxGrid1->Grava()) return;
    DMDaEmpresa().TabelaPesquisaCadFuncionarios().Localiza({QStringLiteral("IDFUNCIONARIO")}, {id});
    FiltraFilhos(id);
    Mostra(id.toInt(), mCompetencia->text());
    MostraCabecalho();
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
}

void TMovPlanoSaude::resizeEvent(QResizeEvent* evento) {
  TFormBasico::resizeEvent(evento);
  FormResize();
}

void TMovPlanoSaude::FormResize() {
  PanelEscolhaFuncionarios->setFixedWidth(LarguraDaListaDeFuncionarios(window()->width()));
}

void RegistraPlanoDeSaude() {
  DefineAbrePlanoDeSaude([](qint32 idFuncionario, const QString& competencia) {
    auto* form = new TMovPlanoSaude;
    if (!form->AbreATabela()) {
      delete form;
      return;
    }
    form->Mostra();
    DMDaEmpresa().TabelaPesquisaCadFuncionarios().Localiza({QStringLiteral("IDFUNCIONARIO")}, {idFuncionario});
    FiltraFilhos(idFuncionario);
    form->Mostra(idFuncionario, competencia);
  });
}
