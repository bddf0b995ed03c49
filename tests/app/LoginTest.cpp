#include <gtest/gtest.h>

#include "foundation/Fontes.h"
#include "BaseTemporaria.h"
#include "datamodules/ControleDeLogin.h"
#include "shell/FonteInstalada.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"


namespace {

const QString kSemAcesso = "Usuario sem acesso a este programa!";
const QString kSenhaIncorreta = "Senha Incorreta";
const QDate kData(2024, 3, 15);

// Users as stored rows: ANA (password SENHA, level 1, no configuration name),
// BETO (ABCDEFGHIJ, level 3, configuration " CONFBETO "), the ten-character
// DEZLETRASX (123) and D'AVILA (a quote in the name, password 9).
class Login : public ::testing::Test {
 protected:
  Login() {
    const struct {
      int id;
      const char* nome;
      const char* senha;
      int nivel;
      QVariant configuracao;
    } usuarios[] = {
        {2, "ANA", "SENHA", 1, QVariant()},
        {3, "BETO", "ABCDEFGHIJ", 3, " CONFBETO "},
        {4, "DEZLETRASX", "123", 2, "DEZ"},
        {5, "D'AVILA", "9", 4, "DAVILA"},
    };
    for (const auto& u : usuarios)
      base.Consulta("INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NHAUSR, NVLUSR, ARQVCONFIG) VALUES (?, ?, ?, ?, ?)",
                    {u.id, u.nome, CalculaHashSenha(u.nome, u.senha), u.nivel, u.configuracao});
    NivelDoUsuario = 0;
    DataAtual = QDate(2000, 1, 1);
  }
  ~Login() override { TControleDeLogin::DefineVerificadorDeFonte({}); }

  TBaseTemporaria base;
  TControleDeLogin login;
};

TEST_F(Login, MostrarDeixaNinguemLogadoEAbreOsUsuarios) {
  UsuarioAtual = "FULANO    ";
  EXPECT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
  EXPECT_EQ(login.TentativaDeNome(), 1);
  EXPECT_EQ(login.TentativaDeSenha(), 1);
  EXPECT_TRUE(DMPrincipal().TabelaUsuarios().Ativa());
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

TEST_F(Login, ParDeNomeESenhaCertoDefineOUsuarioEFecha) {
  // The user's configuration is read at once.
  base.Consulta("INSERT INTO ARQCONFIG (IDCONFIG, NOMECONFIG, SECCAO, ATRIBUTO, CONTEUDO) "
                "VALUES (50, 'ZEVINI', 'CONFIGURACAO', 'MOEDA CORRENTE', 'US$')");
  ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.Confirma("ANA", "senha", kData), TPassoDoLogin::Fecha);
  EXPECT_TRUE(login.Sucesso());
  EXPECT_EQ(UsuarioAtual, "ANA       ");
  EXPECT_EQ(SenhaAtual, CalculaHashSenha("ANA", "SENHA"));
  EXPECT_EQ(NivelDoUsuario, 1);
  EXPECT_EQ(NomeDaConfiguracao, "ZEVINI");
  EXPECT_EQ(MoedaCorrente, "  US$");
  EXPECT_EQ(DataAtual, kData);
  EXPECT_EQ(login.TextoDaSenha(), "SENHA     ");
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());

  EXPECT_FALSE(login.Fecha());
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  EXPECT_FALSE(DMPrincipal().TabelaUsuarios().Ativa());
  EXPECT_EQ(UsuarioAtual, "ANA       ");
}

TEST_F(Login, SenhasEConfiguracoesComoOLoginAsLe) {
  struct Caso {
    QString nome, senha;
    int nivel;
    QString configuracao;
  };
  const Caso casos[] = {
      // Only the first ten characters of the password count, in any case.
      {"BETO", "abcdefghijkl", 3, "CONFBETO"},
      {"DEZLETRASX", "123", 2, "DEZ"},
      // A ten-character name typed with a trailing blank is the same name.
      {"DEZLETRASX ", "123", 2, "DEZ"},
      {"D'AVILA", "9", 4, "DAVILA"},
      // The first user: blank name, blank password, the owner.
      {"", "", 0, "ZEVINI"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome.toStdString());
    TControleDeLogin novo;
    ASSERT_EQ(novo.Mostra(), TPassoDoLogin::FocaNome);
    EXPECT_EQ(novo.Confirma(c.nome, c.senha, kData), TPassoDoLogin::Fecha);
    EXPECT_EQ(NivelDoUsuario, c.nivel);
    EXPECT_EQ(NomeDaConfiguracao, c.configuracao);
    EXPECT_EQ(UsuarioAtual, c.nome.leftJustified(10, ' ', true));
    EXPECT_FALSE(novo.Fecha());
  }
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
}

TEST_F(Login, TerceiroNomeErradoEncerraMesmoComONomeCerto) {
  ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.Confirma("ZE", "SENHA", kData), TPassoDoLogin::FocaNome);
  // Names are case-sensitive.
  EXPECT_EQ(login.Confirma("ana", "SENHA", kData), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.TentativaDeNome(), 3);
  EXPECT_EQ(login.Confirma("ANA", "SENHA", kData), TPassoDoLogin::EncerraPrograma);
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList(3, kSemAcesso));
  EXPECT_FALSE(login.Sucesso());

  EXPECT_TRUE(login.Fecha());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList(4, kSemAcesso));
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
  EXPECT_EQ(NivelDoUsuario, 0);
}

TEST_F(Login, TresSenhasErradasEAQuartaConfirmacaoEncerra) {
  ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(login.Confirma("ANA", "errada", kData), TPassoDoLogin::FocaSenha);
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList(3, kSenhaIncorreta));
  EXPECT_EQ(SenhaAtual, "");
  // The fourth is not even compared.
  EXPECT_EQ(login.Confirma("ANA", "SENHA", kData), TPassoDoLogin::EncerraPrograma);
  EXPECT_FALSE(login.Sucesso());
  EXPECT_TRUE(login.Fecha());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList(3, kSenhaIncorreta));
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
  EXPECT_EQ(DataAtual, QDate(2000, 1, 1));
}

TEST_F(Login, NomeErradoDepoisDeSenhasErradasRecomecaAsSenhas) {
  ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.Confirma("ANA", "x", kData), TPassoDoLogin::FocaSenha);
  EXPECT_EQ(login.Confirma("ANA", "y", kData), TPassoDoLogin::FocaSenha);
  EXPECT_EQ(login.TentativaDeSenha(), 3);
  EXPECT_EQ(login.Confirma("ZE", "y", kData), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.TentativaDeSenha(), 1);
  EXPECT_EQ(login.Confirma("BETO", "1", kData), TPassoDoLogin::FocaSenha);
  EXPECT_EQ(login.Confirma("BETO", "2", kData), TPassoDoLogin::FocaSenha);
  EXPECT_EQ(login.Confirma("BETO", "ABCDEFGHIJ", kData), TPassoDoLogin::Fecha);
  EXPECT_EQ(base.Dialogos.Mensagens,
            (QStringList{kSenhaIncorreta, kSenhaIncorreta, kSemAcesso, kSenhaIncorreta, kSenhaIncorreta}));
  EXPECT_FALSE(login.Fecha());
}

TEST_F(Login, SairEncerraSemNinguemLogado) {
  ASSERT_EQ(login.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(login.Confirma("ANA", "errada", kData), TPassoDoLogin::FocaSenha);
  EXPECT_EQ(login.Sai(), TPassoDoLogin::EncerraPrograma);
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
  EXPECT_TRUE(login.Fecha());
  EXPECT_EQ(base.Dialogos.Mensagens, (QStringList{kSenhaIncorreta, kSemAcesso}));
}

TEST_F(Login, SemATabelaDeUsuariosOProgramaEncerra) {
  DMPrincipal().ConnectionPrincipal().Desconecta();
  EXPECT_EQ(login.Mostra(), TPassoDoLogin::Fecha);
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Nao consegui abrir a tabela de usuarios!"});
  EXPECT_TRUE(login.Fecha());
  EXPECT_EQ(base.Dialogos.Mensagens, (QStringList{"Nao consegui abrir a tabela de usuarios!", kSemAcesso}));
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
}

TEST_F(Login, FonteDosRelatoriosAusenteAvisaMasEntra) {
  const QString condensada =
      "ERRO: A fonte \"DejaVu Sans Condensed\" não está instalada, isto prejudica seus relatórios.\n\nInstale o "
      "pacote fonts-dejavu-extra (apt-get install fonts-dejavu-extra).";
  const QString monoespacada =
      "ERRO: A fonte \"DejaVu Sans Mono\" não está instalada, isto prejudica seus relatórios.\n\nInstale o pacote "
      "fonts-dejavu-core (apt-get install fonts-dejavu-core).";
  const struct {
    QStringList ausentes;
    QStringList mensagens;
  } casos[] = {{{}, {}},
               {{"DejaVu Sans Condensed"}, {condensada}},
               {{"DejaVu Sans Mono"}, {monoespacada}},
               {{"DejaVu Sans Condensed", "DejaVu Sans Mono"}, {condensada, monoespacada}}};
  for (const auto& caso : casos) {
    base.Dialogos.Limpa();
    QStringList perguntadas;
    TControleDeLogin::DefineVerificadorDeFonte([&](const QString& familia) {
      perguntadas << familia;
      return !caso.ausentes.contains(familia);
    });
    TControleDeLogin novo;
    ASSERT_EQ(novo.Mostra(), TPassoDoLogin::FocaNome);
    EXPECT_EQ(novo.Confirma("ANA", "SENHA", kData), TPassoDoLogin::Fecha);
    EXPECT_FALSE(novo.Fecha());
    EXPECT_EQ(base.Dialogos.Mensagens, caso.mensagens) << qPrintable(caso.ausentes.join(", "));
    // The face that stands in for the reports' Windows one, and the fixed-pitch one.
    EXPECT_EQ(perguntadas, QStringList({"DejaVu Sans Condensed", "DejaVu Sans Mono"}));
  }
  TControleDeLogin::DefineVerificadorDeFonte(nullptr);
}

// The program's own check, after the start loaded the faces from their
// files, finds nothing missing; the reports' stand-in is the name it checks.
TEST_F(Login, ComAsFacesCarregadasNaPartidaNadaFalta) {
  InstalaVerificadorDeFonte();
  TControleDeLogin novo;
  ASSERT_EQ(novo.Mostra(), TPassoDoLogin::FocaNome);
  EXPECT_EQ(novo.Confirma("ANA", "SENHA", kData), TPassoDoLogin::Fecha);
  EXPECT_FALSE(novo.Fecha());
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << qPrintable(base.Dialogos.Mensagens.join("\n"));
  EXPECT_EQ(FamiliasDaFonte(kFonteDosRelatorios).value(1), TControleDeLogin::FonteDosRelatorios);
  TControleDeLogin::DefineVerificadorDeFonte(nullptr);
}

TEST(UsuarioNenhum, FechamentoDaJanelaDeixaDezCifroes) {
  UsuarioAtual = "ANA       ";
  LimpaUsuarioAtual();
  EXPECT_EQ(UsuarioAtual, "$$$$$$$$$$");
  EXPECT_EQ(UsuarioNenhum(), "$$$$$$$$$$");
}

}  // namespace
