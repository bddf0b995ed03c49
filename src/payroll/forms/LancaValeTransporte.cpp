#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/LancaValeTransporte.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

#include "datamodules/ArqMenus.h"
#include "datamodules/RegistrosPrincipais.h"
#include "datamodules/uDMPrincipal.h"
#include "database/VisaoDoCadastro.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "payroll/ValesTransporte.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/uDMMovimento.h"

namespace {

TVisaoDoCadastro VisaoDosVales() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("cxGrid1DBTableView1");
  const auto texto = [&v](const char* campo, const char* titulo, int largura) -> TColunaDaVisao& {
    TColunaDaVisao& c = v.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo), TEditorDaColuna::Texto, largura);
    c.SomenteLeitura = true;
    return c;
  };
  texto("CODIGO", "Codigo", 70);
  texto("NOME", "Funcionário", 260);
  v.Acrescenta(QStringLiteral("ADMISSAO"), QStringLiteral("Admissão"), TEditorDaColuna::Data, 90).SomenteLeitura = true;
  texto("CARGASEMAN", "Carga Semanal", 90);
  for (const auto& [campo, titulo] : {std::pair{"IDITINERARIO1", "Itinerario 1"}, {"IDITINERARIO2", "Itinerario 2"}}) {
    TColunaDaVisao& c =
        v.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo), TEditorDaColuna::Pesquisa, 200);
    c.Pesquisa = &DMPrincipal().Registros().TabelaPesquisaCadItinerarios();
    c.ChaveDaPesquisa = QStringLiteral("IDITINERARIO");
    c.ColunasDaPesquisa = {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")};
  }
  v.Acrescenta(QStringLiteral("NUMVALETRANSPORTE1"), QStringLiteral("Quant.Vales Transportes"), TEditorDaColuna::Giro, 130);
  TColunaDaVisao& situacao =
      v.Acrescenta(QStringLiteral("RAIS_TIPOADMISS"), QStringLiteral("Situação"), TEditorDaColuna::Escolhas, 260);
  situacao.SomenteLeitura = true;
  situacao.Escolhas = {{QStringLiteral("1"), QStringLiteral("1 Admissao de empregado no 1ºemprego")},
                       {QStringLiteral("2"), QStringLiteral("2 Admissao de empregado com emprego anterior")},
                       {QStringLiteral("3"), QStringLiteral("3 Transf.de outro estabelecimento com onus")},
                       {QStringLiteral("4"), QStringLiteral("4 Transf.de outro estabele.sem onus p/cedente")}};
  TColunaDaVisao& salario =
      v.Acrescenta(QStringLiteral("SALARIO"), QStringLiteral("Salario Base"), TEditorDaColuna::Moeda, 100);
  salario.SomenteLeitura = true;
  salario.Formato = QStringLiteral(" ,0.00;( ,0.00); ");
  texto("CIDADE", "Cidade", 120);
  texto("COMPETENCIA", "Competencia", 90);
  return v;
}

}  // namespace

TLancarValeTransporte::TLancarValeTransporte(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("LancarValeTransporte"));
  setWindowTitle(QStringLiteral("Lançar Vale Transporte"));
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 0);
  const TCabecalhoDaJanela cabecalho =
      CriaCabecalhoDaJanela(this, QStringLiteral("Vale Transporte"), [this] { close(); });
  coluna->addWidget(cabecalho.Barra);
  auto* corpo = new QVBoxLayout;
  corpo->setContentsMargins(12, 8, 12, 8);
  coluna->addLayout(corpo, 1);
  mCompetencia = new QLineEdit(this);
  mCompetencia->setObjectName(QStringLiteral("mCompetencia"));
  mCompetencia->hide();
  mLabelTitulo = new QLabel(QStringLiteral("Lançar Vale Transporte"), this);
  mLabelTitulo->setObjectName(QStringLiteral("mLabelTitulo"));
  QFont titulo = mLabelTitulo->font();
  titulo.setPointSize(titulo.pointSize() + 4);
  titulo.setBold(true);
  mLabelTitulo->setFont(titulo);
  corpo->addWidget(mLabelTitulo);
  corpo->addWidget(new QLabel(QStringLiteral("Lança a quantidade de vales a ser usada pelos funcionários."), this));
  cxGrid1 = new TmMaisNovoMeuBrowse(this);
  cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
  cxGrid1->DefineVisao(VisaoDosVales());
  cxGrid1->SourcePrincipal1->DefineDataSet(&DMMovimento().Tabelas().TabelaValeTransporteBrowse());
  cxGrid1->mBotaoNovo->hide();
  cxGrid1->mBotaoElimina->hide();
  corpo->addWidget(cxGrid1, 1);
  mGeraQuantidade = new QPushButton(QStringLiteral("Gerar &Mesma Quantidade"), this);
  mGeraQuantidade->setObjectName(QStringLiteral("mGeraQuantidade"));
  mGeraQuantidade->setToolTip(QStringLiteral("Pede e lança uma quantidade igual para todos os funcionarios"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(mGeraQuantidade);
  botoes->addStretch();
  corpo->addLayout(botoes);
  connect(mCompetencia, &QLineEdit::textChanged, this, [this](const QString& competencia) {
    mLabelTitulo->setText(QStringLiteral("Lançar Vale Transporte ") + competencia.mid(4, 2) + QLatin1Char('/') +
                          competencia.left(4));
  });
  connect(mGeraQuantidade, &QPushButton::clicked, this, &TLancarValeTransporte::mGeraQuantidadeClick);
  cxGrid1->Prepara();
}

void TLancarValeTransporte::DefineCompetencia(const QString& competencia) {
  mCompetencia->setText(competencia);
  MostraCompetencia();
}

void TLancarValeTransporte::MostraCompetencia() {
  DMMovimento().AbreValeTransporteBrowse(mCompetencia->text(),
                                         {PrimeiroDiaDoMes(DataAtual), UltimoDiaDoMes(DataAtual)});
  cxGrid1->SourcePrincipal1->DataSetMudou();
}

void TLancarValeTransporte::mGeraQuantidadeClick() {
  // Cancelling the question changes nothing; an empty answer is zero.
  const std::optional<QString> resposta = Dialogos().EntradaDeTexto(
      QStringLiteral("VALES TRANSPORTE"), QStringLiteral("Quantidade de vales a lançar para os funcionários: "), QString());
  if (!resposta) return;
  {
    CursorDeEspera espera;
    GeraMesmaQuantidadeDeVales(DMMovimento(), static_cast<int>(ValorInteiro(resposta->trimmed())));
  }
  cxGrid1->SourcePrincipal1->DataSetMudou();
}

void RegistraValeTransporte() {
  const auto abre = [](const QString& competencia) {
    auto* form = new TLancarValeTransporte;
    form->DefineCompetencia(competencia);
    form->Mostra();
  };
  DefineAbreValeTransporte(abre);
  // From the menu, on the working month.
  RegistraComando(TDespachante::AbreMovimento, 4, [abre](const TComando&) {
    abre(DataAAAAMMDD(DataAtual).left(6));
  });
}
