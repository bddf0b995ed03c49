#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include "BaseTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/JanelaPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/ValoresLembrados.h"
#include "registers/CadEmpresa.h"
#include "registers/ResumoDoMovimento.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/FormPrincipal.h"

namespace {

// Receives what the home screen asks the desktop to open.
class TReceptorDeLinks : public QObject {
  Q_OBJECT
 public:
  TReceptorDeLinks() {
    QDesktopServices::setUrlHandler("https", this, "Abre");
    QDesktopServices::setUrlHandler("http", this, "Abre");
    QDesktopServices::setUrlHandler("file", this, "Abre");
  }
  ~TReceptorDeLinks() override {
    for (const char* esquema : {"https", "http", "file"}) QDesktopServices::unsetUrlHandler(esquema);
  }
  QList<QUrl> abertos;
 public slots:
  void Abre(const QUrl& url) { abertos << url; }
};

QString SalvaFigura(const QString& pasta, const QString& nome, QSize tamanho) {
  QImage figura(tamanho, QImage::Format_RGB32);
  figura.fill(Qt::darkCyan);
  const QString arquivo = pasta + "/" + nome;
  EXPECT_TRUE(figura.save(arquivo));
  return arquivo;
}

TEST(TelaPrincipal, NomeDaEmpresaInteiroAte47Caracteres) {
  TFormPrincipal2 tela;
  TClssCadEmpresa empresa;
  empresa.Nome = QString("PADARIA ") + QString(39, 'X');  // 47
  empresa.CPF_CNPJ = "11.222.333/0001-81";
  empresa.Perfil.Descricao = "Lucro Presumido";
  tela.MostraEmpresa(empresa);
  EXPECT_EQ(tela.mLabelNomeEmpresa->text(), "Padaria " + QString("X") + QString(38, 'x'));
  EXPECT_EQ(tela.mLabelNomeEmpresaSombra->text(), tela.mLabelNomeEmpresa->text());
  EXPECT_EQ(tela.mLabelOutrosDados->text(), "11.222.333/0001-81 Lucro Presumido");
  empresa.Nome = QString("PADARIA ") + QString(40, 'X');  // 48
  tela.MostraEmpresa(empresa);
  EXPECT_EQ(tela.mLabelNomeEmpresa->text(), "Padaria " + QString("X") + QString(38, 'x') + "...");
}

TEST(TelaPrincipal, BotoesDoMesMudamADataDeTrabalhoEAtualizamOResumo) {
  TBaseTemporaria base(false);
  RegistraTelaPrincipal();
  DefineTelaPrincipalDaEmpresa({});
  TFormPrincipal2 tela;
  QList<QDate> pedidos;
  DefineMostraResumoMovimentacoes([&](const QDate& mes, QString&) {
    pedidos << mes;
    return QList<TLinhaDoResumo>{};
  });
  DefineTelaPrincipalDaEmpresa({{}, [&tela] { tela.AtualizaResumo(); }});
  struct Caso {
    QDate de;
    bool avanca;
    QDate para;
  };
  const Caso casos[] = {
      {QDate(2024, 1, 31), true, QDate(2024, 2, 29)},
      {QDate(2024, 3, 15), false, QDate(2024, 2, 29)},
      {QDate(2023, 12, 10), true, QDate(2024, 1, 31)},
      {QDate(2024, 1, 1), false, QDate(2023, 12, 31)},
  };
  for (const Caso& caso : casos) {
    DataAtual = caso.de;
    pedidos.clear();
    (caso.avanca ? tela.mBotaoAumentaMes1 : tela.mBotaoDiminuiMes1)->click();
    EXPECT_EQ(DataAtual, caso.para) << caso.de.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(EmpresaAtual().DataDeTrabalho, caso.para);
    EXPECT_EQ(tela.MonthCalendar1->monthShown(), caso.para.month());
    EXPECT_EQ(tela.MonthCalendar1->yearShown(), caso.para.year());
    EXPECT_EQ(pedidos, QList<QDate>{caso.para});
  }
  // Type 3 changes the date without refreshing the summary.
  pedidos.clear();
  MudaDataAtual(3);
  EXPECT_TRUE(pedidos.isEmpty());
  EXPECT_EQ(tela.mBotaoAumentaMes1->toolTip(), "Proximo Mes");
  EXPECT_EQ(tela.mBotaoDiminuiMes1->toolTip(), "Mes Anterior");
  DefineMostraResumoMovimentacoes({});
  DefineTelaPrincipalDaEmpresa({});
  DefineAposMudarDataAtual({});
}

TEST(TelaPrincipal, ResumoAgrupadoPorTipoEPainelPelaLarguraDaTela) {
  TFormPrincipal2 tela;
  tela.show();
  tela.resize(1000, 700);
  EXPECT_EQ(tela.PanelResumoMovto->width(), 410);
  EXPECT_EQ(tela.PanelResumoMovto->x(), 1000 - 410 - 30);
  tela.resize(1366, 768);
  EXPECT_EQ(tela.PanelResumoMovto->width(), 536);
  EXPECT_FALSE(tela.PanelResumoMovto->isVisible()) << "hidden until the first summary";

  DefineMostraResumoMovimentacoes([](const QDate&, QString&) {
    return QList<TLinhaDoResumo>{{"Ferias", "000002", "MARIA", "01/03 a 30/03"},
                                 {"Admissoes", "000001", "JOSE", "Admitido em 04/03"},
                                 {"Ferias", "000003", "ANA", "10/03 a 08/04"}};
  });
  tela.AtualizaResumo();
  EXPECT_TRUE(tela.PanelResumoMovto->isVisible());
  ASSERT_EQ(tela.CDSResumoMovimentacoes->rowCount(), 2);
  EXPECT_EQ(tela.CDSResumoMovimentacoes->item(0)->text(), "Admissoes");
  EXPECT_EQ(tela.CDSResumoMovimentacoes->item(1)->text(), "Ferias");
  EXPECT_EQ(tela.CDSResumoMovimentacoes->item(1)->rowCount(), 2);
  EXPECT_TRUE(tela.cxGrid1->isExpanded(tela.CDSResumoMovimentacoes->index(1, 0)));
  EXPECT_EQ(tela.cxGrid1->currentIndex().data().toString(), "000003");
  EXPECT_TRUE(tela.cxGrid1->isVisible());
  EXPECT_TRUE(tela.Shape3->isVisible());
  EXPECT_EQ(tela.cxGrid1->width(), 536 - 20);
  // Five rows shown: two groups of 25 and three rows of 20, plus header and frame.
  const int linhas = 2 * 25 + 3 * 20;
  EXPECT_GE(tela.cxGrid1->height(), linhas + 20);
  EXPECT_EQ(tela.Shape3->height(), tela.cxGrid1->height());

  // A month without movement hides the grid and its frame.
  DefineMostraResumoMovimentacoes({});
  tela.AtualizaResumo();
  EXPECT_TRUE(tela.PanelResumoMovto->isVisible());
  EXPECT_FALSE(tela.cxGrid1->isVisible());
  for (QWidget* forma : {tela.Shape3, tela.Shape4, tela.Shape5, tela.Shape6}) EXPECT_FALSE(forma->isVisible());
}

TEST(TelaPrincipal, AjusteDoPapelDeParede) {
  struct Caso {
    QSize figura;
    bool ladoALado;
    QSize fundo;
  };
  const QSize tela(1366, 768);
  const Caso casos[] = {
      {{300, 300}, true, {1366, 768}},
      {{2000, 500}, false, {1366, 441}},
      {{800, 600}, true, {800, 768}},              // between 70% and 100% of the height, narrow
      {{1200, 700}, true, {1366, 1314}},           // near the screen size: tiled to the width
      {{1366, 768}, false, {1366, 768}},           // exactly the screen: stretched
  };
  for (const Caso& caso : casos) {
    const TAjusteDoPapelDeParede ajuste = CalculaAjusteDoPapelDeParede(tela, caso.figura, tela);
    EXPECT_EQ(ajuste.LadoALado, caso.ladoALado) << caso.figura.width() << "x" << caso.figura.height();
    EXPECT_EQ(ajuste.Fundo, caso.fundo) << caso.figura.width() << "x" << caso.figura.height();
  }
}

TEST(TelaPrincipal, ArrastarFiguraGuardaOPapelDeParede) {
  TBaseTemporaria base(false);
  QTemporaryDir pasta;
  const QString figura = SalvaFigura(pasta.path(), "fundo.png", {2000, 500});
  QFile texto(pasta.path() + "/nota.txt");
  ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
  texto.write("nao sou figura");
  texto.close();
  {
    TFormPrincipal2 tela;
    tela.show();
    tela.resize(1366, 768);
    tela.RecebeArquivo({figura, figura});
    tela.RecebeArquivo({texto.fileName()});
    EXPECT_EQ(base.Dialogos.Mensagens,
              (QStringList{"Voce so pode arrastar uma imagem por vez!", "Tipo de arquivo imagem nao aceito!"}));
    EXPECT_EQ(tela.mNomeArquivoPapelParede->text(), kSemPapelDeParede);
    tela.RecebeArquivo({figura});
    EXPECT_EQ(tela.mNomeArquivoPapelParede->text(), figura);
    EXPECT_FALSE(tela.Image1->LadoALado);
    EXPECT_EQ(tela.Image1->height(), 441);
  }
  EXPECT_EQ(ValoresLembrados(kArquivoDaTelaPrincipal)->value(kChavePapelDeParede).toString(), figura);
  // The next home screen loads it; a stored wallpaper that is gone is ignored.
  {
    TFormPrincipal2 tela;
    tela.resize(1366, 768);
    tela.show();
    EXPECT_FALSE(tela.Image1->Figura().isNull());
  }
  QFile::remove(figura);
  {
    TFormPrincipal2 tela;
    tela.resize(1366, 768);
    tela.show();
    EXPECT_TRUE(tela.Image1->Figura().isNull());
  }
  ValoresLembrados(kArquivoDaTelaPrincipal)->remove(kChavePapelDeParede);
}

TEST(TelaPrincipal, LinksSoAbremEnderecosDaWebDasConfiguracoes) {
  TBaseTemporaria base(false);
  TReceptorDeLinks receptor;
  TFormPrincipal2 tela;
  tela.show();
  const auto clica = [](QLabel* rotulo) { QTest::mouseClick(rotulo, Qt::LeftButton); };
  clica(tela.Image9);  // no address: nothing
  Instalacao().DefineValor(kLinkImage9, "file:///etc/passwd");
  clica(tela.Image9);
  Instalacao().DefineValor(kLinkImage9, "https://www.facebook.com/brisca");
  Instalacao().DefineValor(kLinkImage10, "http://twitter.com/brisca");
  clica(tela.Image9);
  clica(tela.Image10);
  EXPECT_EQ(receptor.abertos,
            (QList<QUrl>{QUrl("https://www.facebook.com/brisca"), QUrl("http://twitter.com/brisca")}));
  EXPECT_EQ(tela.Image9->toolTip(), "Novidades da Brisca pelo Facebook");
}

}  // namespace

#include "TelaPrincipalTest.moc"
