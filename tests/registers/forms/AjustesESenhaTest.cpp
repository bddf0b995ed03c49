#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "BaseTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/ControleDeLogin.h"
#include "datamodules/JanelaPrincipal.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/BDPrincipal.h"
#include "foundation/ConfiguracaoDoUsuario.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"
#include "foundation/Textos.h"
#include "foundation/forms/BarraVerde.h"
#include "registers/CadEmpresa.h"
#include "registers/forms/AlteraSenhaUsuario.h"
#include "registers/forms/ConfgDeLancamentos.h"
#include "registers/forms/ConfgDoPrograma.h"
#include "registers/forms/RegistroDosCadastros.h"

namespace {

template <typename T>
T* Aberta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

void Libera() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class Configuracoes : public ::testing::Test {
 protected:
  Configuracoes() { RegistraCadastros(); }
  QString Gravado(const QString& atributo) {
    const QStringList valores =
        base.Consulta("SELECT TRIM(CONTEUDO) FROM ARQCONFIG WHERE ATRIBUTO = ?", {atributo});
    return valores.value(0);
  }
  TBaseTemporaria base;
};

TEST_F(Configuracoes, TamanhoDaFonteGravado) {
  const struct {
    QString digitado, gravado;
  } casos[] = {{"", "10"}, {"5", "10"}, {"x", "10"}, {"12", "12"}, {"40", "16"}};
  for (const auto& c : casos) {
    AbreConfiguracoes();
    QPointer<TConfgDoPrograma> janela = Aberta<TConfgDoPrograma>();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Configurações");
    janela->mTamanhoDaFonte->findChild<QLineEdit*>()->setText(c.digitado);
    janela->mBotaoOk->click();
    Libera();
    EXPECT_FALSE(janela);
    EXPECT_EQ(Gravado("TAMANHO DA FONTE PADRAO"), c.gravado) << c.digitado.toStdString();
    EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, c.gravado.toInt()) << c.digitado.toStdString();
  }
  // The hidden menu boxes are ticked and stored as such.
  for (const char* chave : {"MENU FLAT", "MENU GRADIENTE ATIVO", "MENU USA CORES SISTEMA"})
    EXPECT_EQ(Gravado(chave), "S") << chave;
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << base.Dialogos.Mensagens.join('|').toStdString();
}

TEST_F(Configuracoes, CancelaNaoGravaEMostraOTamanhoAtual) {
  ConfiguracaoDoUsuario().TamanhoDaFonte = 11;
  AbreConfiguracoes();
  TConfgDoPrograma* janela = Aberta<TConfgDoPrograma>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->mTamanhoDaFonte->value(), 11);
  for (QCheckBox* caixa : {janela->mMenuFlat, janela->mGradienteMenuAtivo, janela->mUsaCoresDoSistemaNoMenu,
                           janela->mMenuAvancado98}) {
    EXPECT_TRUE(caixa->isChecked()) << caixa->objectName().toStdString();
    EXPECT_FALSE(caixa->isVisible()) << caixa->objectName().toStdString();
  }
  janela->mTamanhoDaFonte->findChild<QLineEdit*>()->setText("14");
  janela->mBotaoCancela->click();
  Libera();
  EXPECT_EQ(Gravado("TAMANHO DA FONTE PADRAO"), "");
  EXPECT_EQ(ConfiguracaoDoUsuario().TamanhoDaFonte, 11);
}

// The main window as the settings' hidden buttons reach it.
struct TJanelaPrincipalVista final : IJanelaPrincipal {
  TJanelaPrincipalVista() { DefineJanelaPrincipal(this); }
  ~TJanelaPrincipalVista() override { DefineJanelaPrincipal(nullptr); }
  void Fecha() override {}
  void FechaTodosForms() override {}
  void EscondeMenusDaEmpresa() override {}
  void RefazBarraDeMenus() override { pedidos << "menus"; }
  void AtualizaBarraDeStatus() override { pedidos << "status"; }
  QStringList pedidos;
};

// "Aparencia 1" attaches the menu bar again and lays out the status line,
// the form staying open; "Escolher Aparencia" takes the process back to the
// base folder, lays out the status line and closes the form. Neither stores
// a setting.
TEST_F(Configuracoes, BotoesOcultosDeAparenciaAgemNaJanelaPrincipal) {
  TJanelaPrincipalVista principal;
  const QStringList antes = base.Consulta("SELECT COUNT(*) FROM ARQCONFIG");
  AbreConfiguracoes();
  QPointer<TConfgDoPrograma> janela = Aberta<TConfgDoPrograma>();
  ASSERT_TRUE(janela);
  EXPECT_FALSE(janela->Button1->isVisible());
  EXPECT_EQ(janela->Button1->text(), "Aparencia 1");
  janela->Button1->click();
  Libera();
  EXPECT_EQ(principal.pedidos, QStringList({"menus", "status"}));
  ASSERT_TRUE(janela) << "the form stays open";

  QTemporaryDir outra;
  QDir::setCurrent(outra.path());
  principal.pedidos.clear();
  janela->Button2->click();
  Libera();
  EXPECT_EQ(principal.pedidos, QStringList({"status"}));
  EXPECT_EQ(QDir(QDir::currentPath()), QDir(BDPrincipal().PastaBase));
  EXPECT_FALSE(janela);
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM ARQCONFIG"), antes);
}

// The payslip flag lives in the open company only; the profile's flag is shown, never written.
TEST_F(Configuracoes, LancamentosMudamSoAEmpresaAberta) {
  CriaEmpresaAtual();
  EmpresaAtual().NomeDaEmpresaNoHolerite = true;
  EmpresaAtual().Perfil.CalculosAutomaticos = false;
  const QStringList antes = base.Consulta("SELECT COUNT(*) FROM ARQCONFIG");
  AbreConfiguracaoLancamentos();
  TConfgDeLancamentos* janela = Aberta<TConfgDeLancamentos>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->Label1->text(), "Configurações de Lançamentos");
  EXPECT_TRUE(janela->mCheckNomeDaEmpresaNoRecibo->isChecked());
  EXPECT_FALSE(janela->mCheckCalcINSSIRRF->isChecked());
  EXPECT_FALSE(janela->mRadioTelaPrincipal->isVisible());
  janela->mCheckNomeDaEmpresaNoRecibo->setChecked(false);
  janela->mCheckCalcINSSIRRF->setChecked(true);
  janela->mBotaoOk->click();
  Libera();
  EXPECT_FALSE(EmpresaAtual().NomeDaEmpresaNoHolerite);
  EXPECT_FALSE(EmpresaAtual().Perfil.CalculosAutomaticos);
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM ARQCONFIG"), antes);
  CriaEmpresaAtual();
}

TEST_F(Configuracoes, EnterVaiAoProximoCampo) {
  UsuarioAtual = RPad("MARIA", 10);
  DMPrincipal().ConnectionPrincipal().Executa(
      "INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NVLUSR, NHAUSR) VALUES (50, 'MARIA', 1, ?)",
      {CalculaHashSenha(UsuarioAtual, RPad("", 10))});
  AbreUsuarios(2);
  TAlteraSenhaUsuario* senha = Aberta<TAlteraSenhaUsuario>();
  ASSERT_NE(senha, nullptr);
  senha->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(senha, 60000));
  senha->mSenhaAnterior->setFocus();
  for (QWidget* proximo : std::initializer_list<QWidget*>{senha->mNovaSenha, senha->mSenhaConfirmacao}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), proximo);
  }
  senha->close();

  AbreConfiguracaoLancamentos();
  TConfgDeLancamentos* lancamentos = Aberta<TConfgDeLancamentos>();
  ASSERT_NE(lancamentos, nullptr);
  lancamentos->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(lancamentos, 60000));
  lancamentos->mCheckNomeDaEmpresaNoRecibo->setFocus();
  const bool marcado = lancamentos->mCheckNomeDaEmpresaNoRecibo->isChecked();
  QTest::keyClick(lancamentos->mCheckNomeDaEmpresaNoRecibo, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), lancamentos->mCheckCalcINSSIRRF);
  EXPECT_EQ(lancamentos->mCheckNomeDaEmpresaNoRecibo->isChecked(), marcado);
  lancamentos->close();
  Libera();
}

// Without the main database none of the three forms stays open.
TEST_F(Configuracoes, SemOsArquivosNadaAbre) {
  UsuarioAtual = RPad("MARIA", 10);
  CriaEmpresaAtual();
  DMPrincipal().ConnectionPrincipal().Desconecta();
  QFile::rename(base.ArquivoPrincipal(), base.ArquivoPrincipal() + ".fora");
  const std::function<void()> abre[] = {[] { AbreConfiguracoes(); }, [] { AbreConfiguracaoLancamentos(); },
                                        [] { AbreUsuarios(2); }};
  for (const auto& a : abre) {
    base.Dialogos.Limpa();
    a();
    Libera();
    EXPECT_TRUE(base.Dialogos.Mensagens.contains("Nao Consegui Abrir os Arquivos"))
        << base.Dialogos.Mensagens.join('|').toStdString();
    EXPECT_EQ(Aberta<TFormDeAjustes>(), nullptr);
  }
  QFile::rename(base.ArquivoPrincipal() + ".fora", base.ArquivoPrincipal());
}

class AlteraSenha : public ::testing::Test {
 protected:
  AlteraSenha() {
    RegistraCadastros();
    UsuarioAtual = RPad("MARIA", 10);
    SenhaAtual = CalculaHashSenha(UsuarioAtual, RPad("SENHA", 10));
    DMPrincipal().ConnectionPrincipal().Executa(
        "INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NVLUSR, NHAUSR) VALUES (50, 'MARIA', 1, ?)", {SenhaAtual});
  }
  QString Guardado() { return base.Consulta("SELECT NHAUSR FROM CADUSUARIO WHERE NMEUSR = 'MARIA'").value(0); }
  void Troca(const QString& anterior, const QString& nova, const QString& confirmacao) {
    AbreUsuarios(2);
    QPointer<TAlteraSenhaUsuario> janela = Aberta<TAlteraSenhaUsuario>();
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->mUsuario->text(), "MARIA");
    EXPECT_TRUE(janela->mUsuario->isReadOnly());
    janela->mSenhaAnterior->setText(anterior);
    janela->mNovaSenha->setText(nova);
    janela->mSenhaConfirmacao->setText(confirmacao);
    janela->mBotaoOk->click();
    Libera();
    EXPECT_FALSE(janela);
  }
  // The login screen's own check.
  bool Entra(const QString& nome, const QString& senha) {
    TControleDeLogin login;
    login.Mostra();
    login.Confirma(nome, senha, QDate(2024, 3, 15));
    const bool entrou = login.Sucesso();
    login.Fecha();
    return entrou;
  }
  TBaseTemporaria base;
};

TEST_F(AlteraSenha, SenhaNovaCortadaEmDezValeNoLogin) {
  Troca("senha", "abcdefghij12", "ABCDEFGHIJ99");  // equal once cut to 10 and upper-cased
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << base.Dialogos.Mensagens.join('|').toStdString();
  EXPECT_EQ(Guardado(), CalculaHashSenha(RPad("MARIA", 10), "ABCDEFGHIJ"));
  EXPECT_EQ(SenhaAtual, Guardado());
  base.Dialogos.Limpa();
  EXPECT_FALSE(Entra("MARIA", "senha"));
  EXPECT_TRUE(Entra("MARIA", "abcdefghij"));
}

TEST_F(AlteraSenha, RecusasNaoMudamNada) {
  const QString antes = Guardado();
  const struct {
    QString anterior, nova, confirmacao, mensagem;
  } casos[] = {
      {"errada", "nova", "nova", "Erro: Senha Anterior Incorreta!"},
      {"SENHA", "nova", "outra", "Erro: Senha de Confirmação Incorreta!"},
  };
  for (const auto& c : casos) {
    base.Dialogos.Limpa();
    Troca(c.anterior, c.nova, c.confirmacao);
    EXPECT_EQ(base.Dialogos.Mensagens, QStringList{c.mensagem});
    EXPECT_EQ(Guardado(), antes);
    EXPECT_EQ(SenhaAtual, antes);
  }
}

// A row that another station removed meanwhile: nothing is written and the
// program keeps the password it had.
TEST_F(AlteraSenha, GravacaoRecusadaMantemASenhaAtual) {
  const QString antes = SenhaAtual;
  AbreUsuarios(2);
  QPointer<TAlteraSenhaUsuario> janela = Aberta<TAlteraSenhaUsuario>();
  ASSERT_TRUE(janela);
  DMPrincipal().ConnectionPrincipal().Executa("DELETE FROM CADUSUARIO WHERE NMEUSR = 'MARIA'");
  janela->mSenhaAnterior->setText("senha");
  janela->mNovaSenha->setText("nova");
  janela->mSenhaConfirmacao->setText("nova");
  janela->mBotaoOk->click();
  Libera();
  EXPECT_EQ(SenhaAtual, antes);
  ASSERT_EQ(base.Dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(base.Dialogos.Mensagens.first().contains("a senha não foi gravada"));
}

TEST_F(AlteraSenha, UsuarioSemNomeOuDesconhecido) {
  const struct {
    QString usuario, mensagem;
  } casos[] = {
      {RPad("", 10), "Não Há Usuário Definido !"},
      {RPad("JOSE", 10), "Usuário JOSE      Não Localizado !"},
  };
  for (const auto& c : casos) {
    base.Dialogos.Limpa();
    UsuarioAtual = c.usuario;
    AbreUsuarios(2);
    Libera();
    EXPECT_EQ(base.Dialogos.Mensagens, QStringList{c.mensagem});
    EXPECT_EQ(Aberta<TAlteraSenhaUsuario>(), nullptr);
  }
}

}  // namespace
