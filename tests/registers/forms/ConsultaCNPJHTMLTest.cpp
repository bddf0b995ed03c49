#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "Capturas.h"
#include "EmpresaTemporaria.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "registers/ClssAux.h"
#include "registers/PaginaDaConsultaCNPJ.h"
#include "registers/forms/ConsultaCNPJHTML.h"

namespace {

void Libera() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

const char* kPaginaDaEmpresaX =
    "Comprovante de Inscrição e de Situação Cadastral\n"
    "NÚMERO DE INSCRIÇÃO\n11.222.333/0001-81\nMATRIZ\n"
    "NOME EMPRESARIAL\nEMPRESA X LTDA\n"
    "CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL\n"
    "62.01-5-01 - Desenvolvimento de programas de computador sob encomenda\n"
    "CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA\n206-2 - Sociedade Empresária Limitada\n"
    "LOGRADOURO\nAV PAULISTA\nNÚMERO\n1000\nCOMPLEMENTO\nANDAR 5\nCEP\n01.310-100\n"
    "BAIRRO/DISTRITO\nBELA VISTA\nMUNICÍPIO\nSAO PAULO\nUF\nSP\n";

class ConsultaCNPJHTML : public ::testing::Test {
 protected:
  TBaseTemporaria base;
};

TEST_F(ConsultaCNPJHTML, ConsultaLeACodigoFonteColadoESoFechaComAInscricao) {
  TClssAux aux;
  auto* janela = new TConsultaCNPJHTML(nullptr, &aux);
  QPointer<TConsultaCNPJHTML> vigia(janela);
  janela->show();
  EXPECT_EQ(janela->windowTitle(), "Consulta a CNPJ");
  QStringList dicas;
  for (const QString& rotulo : RotulosDaConsultaCNPJ::Todos()) {
    ASSERT_NE(janela->Caixa(rotulo), nullptr);
    dicas << janela->Caixa(rotulo)->toolTip();
  }
  EXPECT_EQ(dicas, RotulosDaConsultaCNPJ::Todos());
  EXPECT_FALSE(janela->PanelCampos->isVisibleTo(janela));

  // Without a CNPJ in its box the page is not read.
  janela->MemoDados->setPlainText(QString::fromUtf8(kPaginaDaEmpresaX));
  janela->mBotaoDados->click();
  EXPECT_TRUE(vigia);
  EXPECT_TRUE(janela->Caixa(RotulosDaConsultaCNPJ::Nome)->text().isEmpty());

  // A page without the registration number leaves the window open.
  janela->EditCNPJ->setText("11222333000181");
  janela->MemoDados->setPlainText("NOME EMPRESARIAL\nEMPRESA X LTDA\nNÚMERO DE INSCRIÇÃO\n");
  janela->mBotaoDados->click();
  EXPECT_TRUE(vigia);
  EXPECT_EQ(aux.Inscricao, QString(18, ' '));

  janela->MemoCodigoFonte->setPlainText(QString::fromUtf8(
      "<html><body><table><tr><td>N&Uacute;MERO DE INSCRI&Ccedil;&Atilde;O<br><b>11.222.333/0001-81</b></td>"
      "<td>NOME EMPRESARIAL<br><b>EMPRESA X LTDA</b></td></tr></table></body></html>"));
  EXPECT_TRUE(janela->MemoDados->toPlainText().startsWith(QString::fromUtf8("NÚMERO DE INSCRIÇÃO\n11.222.333")));
  janela->mBotaoDados->click();
  Libera();
  EXPECT_FALSE(vigia);
  EXPECT_EQ(aux.Inscricao, "11.222.333/0001-81");
  EXPECT_EQ(aux.Nome, "EMPRESA X LTDA");
}

class TPaginasAbertas : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Enderecos;
 public slots:
  void Abre(const QUrl& endereco) { Enderecos << endereco; }
};

TEST_F(ConsultaCNPJHTML, ConsultarAbreAPaginaNoNavegadorComOCNPJNaAreaDeTransferencia) {
  TPaginasAbertas paginas;
  QDesktopServices::setUrlHandler("https", &paginas, "Abre");
  QDesktopServices::setUrlHandler("file", &paginas, "Abre");
  TClssAux aux;
  auto* janela = new TConsultaCNPJHTML(nullptr, &aux);
  janela->show();
  janela->EditCNPJ->setText("11.222.333/0001-81");
  janela->mBotaoConsultar->click();
  ASSERT_EQ(paginas.Enderecos.size(), 1);
  EXPECT_TRUE(paginas.Enderecos.at(0).path().endsWith("/PessoaJuridica/CNPJ/cnpjreva/Cnpjreva_Solicitacao2.asp"));
  EXPECT_EQ(janela->EditEndereco->text(), paginas.Enderecos.at(0).toString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "11222333000181");
  // A setting that is no web page is never opened.
  Instalacao().DefineValor("ConsultaCNPJ/Endereco", "file:///etc/passwd");
  janela->mBotaoConsultar->click();
  EXPECT_EQ(paginas.Enderecos.size(), 1);
  EXPECT_TRUE(base.Dialogos.Mostrou("Erro: endereço da consulta ao CNPJ inválido"));
  QDesktopServices::unsetUrlHandler("https");
  QDesktopServices::unsetUrlHandler("file");
  janela->close();
}

TEST(Capturas, ConsultaCNPJHTML) {
  QWidget moldura;
  moldura.resize(1366, 768);
  TClssAux aux;
  auto* janela = new TConsultaCNPJHTML(&moldura, &aux);
  janela->setGeometry(0, 0, 1366, 768);
  moldura.show();
  janela->show();
  janela->EditCNPJ->setText("11.222.333/0001-81");
  janela->EditEndereco->setText(QStringLiteral("https://www.receita.fazenda.gov.br/PessoaJuridica/CNPJ/cnpjreva/"
                                               "Cnpjreva_Solicitacao2.asp"));
  janela->MemoDados->setPlainText(QString::fromUtf8(kPaginaDaEmpresaX));
  janela->PageControl1->setCurrentWidget(janela->TabDados);
  EXPECT_TRUE(janela->mBotaoDados->isEnabled());
  EXPECT_TRUE(SalvaCaptura(*janela, "TConsultaCNPJHTML"));
}

}  // namespace

#include "ConsultaCNPJHTMLTest.moc"
