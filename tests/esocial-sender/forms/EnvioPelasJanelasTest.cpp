// From an event window's "Envia pro eSocial" through the sending program's
// dispatcher to its sending form, over a company with the test certificate:
// the waiting rows become signed files and "3", a row that is not waiting
// opens nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "JanelasDoEnvio.h"
#include "PKIDeTeste.h"
#include "ServicosDeTeste.h"
#include "datamodules/ArqMenus.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "esocial-sender/forms/FormulariosComDetalhes.h"
#include "esocial-sender/forms/FormulariosDeTabela.h"
#include "esocial-sender/forms/ueSocialS2200.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial-company/forms/uExemploEsocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"

namespace {

class EnvioPelasJanelas : public JanelasDoEnvio {
 protected:
  EnvioPelasJanelas() {
    EmpresaAtual().CPF_CNPJ = QStringLiteral("12345678000195");
    // Nothing is sent here: the services' address is never called.
    ConfiguraServicosDeTeste(9, m_pasta.path());
    RegistraExemploEsocial();
  }
  ~EnvioPelasJanelas() override {
    for (TFExemploEsocial* form : FormulariosDeEnvio()) delete form;
    for (const int codigo : {2, 3, 4, kCodigoEnviaDoFormulario}) RemoveComando(TDespachante::AbreESocial, codigo);
  }

  static QList<TFExemploEsocial*> FormulariosDeEnvio() {
    QList<TFExemploEsocial*> abertos;
    for (QWidget* janela : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TFExemploEsocial*>(janela)) abertos << form;
    return abertos;
  }
  static QString GrupoEscolhido(const TFExemploEsocial& form) {
    for (const QRadioButton* botao : form.findChild<QGroupBox*>("rdgGrupo")->findChildren<QRadioButton*>())
      if (botao->isChecked()) return botao->text();
    return QString();
  }

  QTemporaryDir m_pasta;
};

TEST_F(EnvioPelasJanelas, EnviaDoFormulario) {
  for (const auto& [id, codigo, status] :
       {std::tuple{1, "LOT01", "2"}, std::tuple{2, "LOT02", "2"}, std::tuple{3, "LOT03", "5"}})
    empresa.ExecutaNoESocial(
        "INSERT INTO S1020 (IDS1020, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CODLOTACAO, INIVALID, "
        "DADOSLOTACAO_TPLOTACAO, FPAS, CODTERCS, ESOCIALSTATUS) VALUES (?, 'I', '1', '1', '1.0', '1', '12345678', ?, "
        "'2024-01', '01', '515', '0115', ?)",
        {id, QString::fromLatin1(codigo), QString::fromLatin1(status)});
  Admissao(1, "JA GERADO", QVariant(QMetaType(QMetaType::QDate)), "3");
  Remuneracao(1, "12345678909", "5", {{{"1000", "1500.00"}}});
  Remuneracao(2, "98765432100", "5", {{{"1000", "900.00"}}});
  ASSERT_TRUE(DMeSocial().AbreTabelas());

  // The table's waiting rows: each a signed file under the base folder, "3"
  // in its row and in its message; the accepted row stays as it was.
  {
    auto janela = Abre<TeSocialS1020>();
    janela->BotaoEnvia->click();
    const QList<TFExemploEsocial*> abertos = FormulariosDeEnvio();
    ASSERT_EQ(abertos.size(), 1);
    TFExemploEsocial& form = *abertos.first();
    EXPECT_TRUE(form.isVisible()) << "open for \"Enviar\"";
    EXPECT_TRUE(form.findChild<QPushButton*>("btnEnviar")->isEnabled());
    EXPECT_EQ(GrupoEscolhido(form), "Iniciais ou Tabelas ");
    EXPECT_TRUE(form.findChild<QCheckBox*>("cbS1020")->isChecked());
    EXPECT_EQ(Consulta("SELECT ESOCIALSTATUS FROM S1020 ORDER BY IDS1020"), (QStringList{"3", "3", "5"}))
        << empresa.Dialogos.Mensagens.join('\n').toStdString();
    EXPECT_EQ(Consulta("SELECT TIPO || ':' || ESOCIALSTATUS FROM MSGESOCIAL ORDER BY IDMSGESOCIAL"),
              (QStringList{"S-1020:3", "S-1020:3"}));
    const QStringList arquivos = Consulta("SELECT ESOCIALNOMEXML FROM MSGESOCIAL ORDER BY IDMSGESOCIAL");
    ASSERT_EQ(arquivos.size(), 2);
    for (const QString& arquivo : arquivos) {
      EXPECT_TRUE(QDir::isRelativePath(arquivo)) << arquivo.toStdString();
      ValidoEAssinado(QDir(BDPrincipal().PastaBase).filePath(arquivo), "evtTabLotacao");
    }
    EXPECT_EQ(form.Nucleo().ComponenteeSocial1().Eventos().Count(), 2) << "waiting for \"Enviar\"";
    delete &form;
    janela->close();
  }

  // A worker already generated: refused in the window, no sending form.
  {
    auto janela = Abre<TeSocialS2200>();
    janela->BotaoEnvia->click();
    EXPECT_EQ(empresa.Dialogos.Mensagens.last(), "Não gerado! Funcionario não configurado para gerar eSocial");
    EXPECT_TRUE(FormulariosDeEnvio().isEmpty());
    EXPECT_EQ(Consulta("SELECT ESOCIALSTATUS FROM S2200"), QStringList{"3"});
    janela->close();
  }

  // A pay header put back to "2" by "Gravar Status": the sending form on
  // "Periódicos." with that header chosen, not the other one.
  {
    auto janela = Abre<TeSocialS1200>();
    TTabela& cabecalho = DMeSocial().TabelaS1200_1();
    auto* escolhedor = qobject_cast<TModeloDaTabela*>(janela->Escolhedor()->model());
    ASSERT_NE(escolhedor, nullptr);
    janela->EscolheLinha(escolhedor->LinhaDaGrade(cabecalho.Dados()->LinhaDaChave(2)));
    ASSERT_EQ(cabecalho.Valor("IDS1200_1").toInt(), 2);
    cabecalho.Edita();
    cabecalho.DefineValor("ESOCIALSTATUS", "2");
    janela->Button1->click();
    EXPECT_EQ(Consulta("SELECT ESOCIALSTATUS FROM S1200_1 ORDER BY IDS1200_1"), (QStringList{"5", "2"}));
    janela->BotaoEnvia->click();
    const QList<TFExemploEsocial*> abertos = FormulariosDeEnvio();
    ASSERT_EQ(abertos.size(), 1) << empresa.Dialogos.Mensagens.join('\n').toStdString();
    EXPECT_EQ(GrupoEscolhido(*abertos.first()), "Periódicos.");
    EXPECT_TRUE(abertos.first()->findChild<QCheckBox*>("cbS1200")->isChecked());
    EXPECT_EQ(cabecalho.Valor("IDS1200_1").toInt(), 2);
    EXPECT_EQ(Consulta("SELECT ESOCIALSTATUS FROM S1200_1 WHERE IDS1200_1 = 1"), QStringList{"5"}) << "not taken";
    janela->close();
  }
}

}  // namespace
