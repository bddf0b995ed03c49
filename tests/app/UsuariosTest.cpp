/*
 * Checks the users register, the password digests and the login that uses them. A rule can act at
 * two moments: when a field is set, by throwing EErroDeBanco, or when the row is written, by Grava
 * returning false and leaving a message. The globals UsuarioAtual and NivelDoUsuario say who is
 * writing and with what level, a lower number meaning more rights, so the tests change them to
 * play different users. The last test starts four processes on one database folder and lets them
 * save the same name together.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "ProcessoFilho.h"
#include "datamodules/Inicializacao.h"
#include "foundation/ConfiguracaoDaInstalacao.h"

#include "BaseTemporaria.h"
#include "datamodules/ControleDeLogin.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"

namespace {

const QString kSemPermissao = "Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!";
const QString kErroNaValidacao = "Erro na Validação dos Dados. Pressione ESC para cancelar!";
const QString kNomeVazio = "O Codigo do Usuario Nao Pode Estar Vazio";
const QString kNomeRepetido = "Ja Existe Um Usuario Com Esse Codigo !";

// Gives the text of the refusal, or an empty string when the action went through, so comparing
// with QString() means "accepted". Other kinds of exception pass on and fail the test.
QString ErroDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EErroDeBanco& erro) {
    return erro.Texto();
  }
  return QString();
}

// The expected digests are written out and not calculated, so a change in the calculation shows
// here before it shuts out users whose digests are already stored.
TEST(HashSenha, DigestDoLoginComoAsLinhasGravadasEsperam) {
  TBaseTemporaria base(false);
  const TDMPrincipal& dm = DMPrincipal();
  // The name counts as ten characters, filled with blanks or cut. "ADMIN" gains five blanks; in
  // the last case the X stands in the twelfth place and is lost, so three of these names give the
  // same digest.
  struct Caso {
    QString nome, senha, digest;
  };
  const Caso casos[] = {
      {"ADMIN", "1234", "6C6BA19B227048BB47E89C0A389C9BE4"},
      {"ADMIN", SenhaMaiuscula("senha"), "85116027CBEF8CFA371DD27B10290F05"},
      {"", "", "7BC1BE694E088FB0BD327C16548C09EF"},
      // Exactly ten characters of name, and the same with a trailing blank.
      {"ADMIN     ", "1234", "6C6BA19B227048BB47E89C0A389C9BE4"},
      {"ADMIN      X", "1234", "6C6BA19B227048BB47E89C0A389C9BE4"},
  };
  for (const Caso& c : casos) EXPECT_EQ(dm.CalculaHashSenha(c.nome, c.senha), c.digest) << c.nome.toStdString();
  // Only the first ten characters of the password count, and its case does not.
  EXPECT_EQ(dm.CalculaHashSenha("X", SenhaMaiuscula("abcdefghijkl")), dm.CalculaHashSenha("X", "ABCDEFGHIJ"));
  // The name's case does.
  EXPECT_NE(dm.CalculaHashSenha("admin", "1234"), dm.CalculaHashSenha("ADMIN", "1234"));
}

// The users register opened as its form opens it, with the owner logged in.
class Usuarios : public ::testing::Test {
 protected:
  Usuarios() : t(DMPrincipal().TabelaUsuarios()) {
    // Ten blanks are the padded name of the first user, whose name is blank.
    UsuarioAtual = "          ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMPrincipal().AbreUsuarios());
  }

  // A new user typed and saved: false when the write was refused.
  bool Novo(const QString& nome, int nivel, const QString& configuracao = "ZEV") {
    // A name refused while typed, such as a blank or repeated one, throws out of here instead of
    // returning false. Callers pass names that get past the field check, or catch the exception
    // themselves.
    t.Insere();
    t.DefineValor("NMEUSR", nome);
    t.DefineValor("NVLUSR", nivel);
    t.DefineValor("ARQVCONFIG", configuracao);
    return t.Grava();
  }
  bool Localiza(const QString& nome) { return t.Localiza({"NMEUSR"}, {nome}); }
  QStringList NoBanco(const QString& expressao) {
    return base.Consulta("SELECT " + expressao + " FROM CADUSUARIO ORDER BY IDUSR");
  }
  QString DigestNoBanco(const QString& nome) {
    // The name goes as a parameter, so one with a quote, such as O'HARA, needs no care from the
    // caller.
    const QStringList d = base.Consulta("SELECT NHAUSR FROM CADUSUARIO WHERE NMEUSR = ?", {nome});
    return d.isEmpty() ? QString() : d.first();
  }
  // The login as the login form runs it.
  bool Entra(const QString& nome, const QString& senha) {
    // A successful login changes UsuarioAtual and NivelDoUsuario to those of the user who entered,
    // and they stay so: later writes in the same test are judged by that user's level.
    TControleDeLogin login;
    if (login.Mostra() != TPassoDoLogin::FocaNome) return false;
    const TPassoDoLogin passo = login.Confirma(nome, senha, QDate(2024, 3, 15));
    login.Fecha();
    // Opens the register again so that the test can go on using t after the login.
    EXPECT_TRUE(DMPrincipal().AbreUsuarios());
    return passo == TPassoDoLogin::Fecha && login.Sucesso();
  }

  TBaseTemporaria base;
  // A reference to the module's own table, not a copy. It must stay below base, which has to be
  // built before the module is asked for it.
  TTabela& t;
};

TEST_F(Usuarios, NovoUsuarioSemSenhaGanhaODigestDoNomeEEntraComSenhaVazia) {
  ASSERT_TRUE(Novo("MARIA", 3));
  EXPECT_EQ(DigestNoBanco("MARIA"), CalculaHashSenha("MARIA", ""));
  // IDUSR > 1 leaves out the first user, who is there in a new database. DIGITADOR comes back as
  // the owner's ten blanks.
  EXPECT_EQ(base.Consulta("SELECT NMEUSR || '|' || NVLUSR || '|' || ARQVCONFIG || '|' || DIGITADOR "
                          "FROM CADUSUARIO WHERE IDUSR > 1"),
            QStringList{"MARIA|3|ZEV|          "});
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());

  ASSERT_TRUE(Entra("MARIA", ""));
  EXPECT_EQ(NivelDoUsuario, 3);
  // The login stores the name padded to ten characters, and tests that set UsuarioAtual by hand
  // must do the same.
  EXPECT_EQ(UsuarioAtual, "MARIA     ");
}

TEST_F(Usuarios, NomeEmBrancoSoNaLinhaUm) {
  t.Insere();
  // Refused at the field, by exception and without a message in the dialogs; the single message
  // expected below is the one from Grava.
  EXPECT_EQ(ErroDe([&] { t.DefineValor("NMEUSR", "   "); }), kNomeVazio);
  t.DefineValor("NVLUSR", 3);
  t.DefineValor("ARQVCONFIG", "ZEV");
  // Never typed, the name is still refused when the row is written.
  EXPECT_FALSE(t.Grava());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{kNomeVazio});
  EXPECT_EQ(NoBanco("IDUSR"), QStringList{"1"});

  // The first user may keep a blank name.
  ASSERT_TRUE(t.Localiza({"IDUSR"}, {1}));
  t.Edita();
  EXPECT_EQ(ErroDe([&] { t.DefineValor("NMEUSR", ""); }), QString());
  t.DefineValor("ARQVCONFIG", "DONO");
  EXPECT_TRUE(t.Grava());
  // COALESCE because the blank name may be stored as null, which would make the whole line null.
  EXPECT_EQ(NoBanco("COALESCE(NMEUSR, '') || '|' || ARQVCONFIG"), QStringList{"|DONO"});
}

TEST_F(Usuarios, NomeRepetidoComoOBancoCompara) {
  ASSERT_TRUE(Novo("JOSE", 3));
  ASSERT_TRUE(Novo("D'AVILA", 3));
  t.Insere();
  // "JOSE " is the same name as "JOSE": SQL comparison ignores trailing blanks.
  for (const char* nome : {"JOSE", "JOSE ", "D'AVILA"})
    EXPECT_EQ(ErroDe([&] { t.DefineValor("NMEUSR", nome); }), kNomeRepetido) << nome;
  // Names are case-sensitive.
  EXPECT_EQ(ErroDe([&] { t.DefineValor("NMEUSR", "jose"); }), QString());
  // Drops the half-typed row, so that the next insert starts from nothing.
  t.Cancela();

  // Another workstation saves the same name meanwhile: the write refuses it.
  t.Insere();
  // PEDRO is still free at this point, so the field check lets it pass and only the check at the
  // write can find the other row.
  t.DefineValor("NMEUSR", "PEDRO");
  t.DefineValor("NVLUSR", 3);
  t.DefineValor("ARQVCONFIG", "ZEV");
  base.Consulta("INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NVLUSR, ARQVCONFIG) VALUES (99, 'PEDRO', 3, 'ZEV')");
  EXPECT_FALSE(t.Grava());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{kNomeRepetido});
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM CADUSUARIO WHERE NMEUSR = 'PEDRO'"), QStringList{"1"});
}

TEST_F(Usuarios, NivelEConfiguracaoObrigatorios) {
  t.Insere();
  t.DefineValor("NMEUSR", "ANA");
  EXPECT_EQ(ErroDe([&] { t.DefineValor("NVLUSR", QVariant()); }), "Erro: o campo Nivel não pode estar vazio!");
  EXPECT_EQ(ErroDe([&] { t.DefineValor("ARQVCONFIG", " "); }),
            "Erro: o campo Nome da Configuração não pode estar vazio!");
  // With name and level filled, the configuration is the one thing missing, hence exactly one
  // message.
  t.DefineValor("NVLUSR", 3);
  EXPECT_FALSE(t.Grava());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Erro: o campo Nome da Configuração não pode estar vazio!"});
  EXPECT_EQ(NoBanco("IDUSR"), QStringList{"1"});
}

TEST_F(Usuarios, NivelDoisOuMaisNaoGravaUsuariosMasMudaAPropriaSenha) {
  ASSERT_TRUE(Novo("CHEFE", 2));
  // Lowered only after CHEFE exists, since creating him needs the owner's level.
  NivelDoUsuario = 2;
  UsuarioAtual = "CHEFE     ";
  const std::vector<std::pair<const char*, std::function<bool()>>> acoes = {
      {"insere", [&] { return Novo("OUTRO", 3); }},
      {"altera",
       [&] {
         EXPECT_TRUE(Localiza("CHEFE"));
         t.Edita();
         t.DefineValor("ARQVCONFIG", "OUTRA");
         return t.Grava();
       }},
      {"elimina",
       [&] {
         EXPECT_TRUE(Localiza("CHEFE"));
         base.Dialogos.Responde("S");
         return t.Elimina();
       }},
  };
  for (const auto& [nome, acao] : acoes) {
    SCOPED_TRACE(nome);
    base.Dialogos.Limpa();
    EXPECT_FALSE(acao());
    EXPECT_EQ(base.Dialogos.Mensagens, (QStringList{kSemPermissao, kErroNaValidacao}));
    // The first row shows as a lone "|" because the owner has neither name nor configuration.
    EXPECT_EQ(NoBanco("COALESCE(NMEUSR, '') || '|' || COALESCE(ARQVCONFIG, '')"), (QStringList{"|", "CHEFE|ZEV"}));
  }

  const QString nova = CalculaHashSenha("CHEFE", "NOVA");
  // Changing one's own password does not go through the register's level check, so level 2 is
  // enough here.
  DMPrincipal().GravaSenhaUsuario(nova);
  EXPECT_EQ(DigestNoBanco("CHEFE"), nova);
}

TEST_F(Usuarios, NinguemGravaUsuarioDeNivelAcimaDoSeu) {
  ASSERT_TRUE(Novo("ADM", 1));
  ASSERT_TRUE(Novo("DIGITA", 3));
  NivelDoUsuario = 1;
  UsuarioAtual = "ADM       ";
  auto mudaNivel = [&](const QString& nome, int nivel) {
    EXPECT_TRUE(Localiza(nome));
    t.Edita();
    t.DefineValor("NVLUSR", nivel);
    return t.Grava();
  };
  // Both levels count, the one being written and the one the row already has. The first three
  // cases write level 0; the last two leave the level alone and are refused because the row
  // belongs to the owner.
  const std::vector<std::pair<const char*, std::function<bool()>>> recusadas = {
      {"cria um dono", [&] { return Novo("NOVODONO", 0); }},
      {"sobe o proprio nivel", [&] { return mudaNivel("ADM", 0); }},
      {"sobe outro ao nivel do dono", [&] { return mudaNivel("DIGITA", 0); }},
      {"altera o dono",
       [&] {
         // The owner is found by key, having no name to search for.
         EXPECT_TRUE(t.Localiza({"IDUSR"}, {1}));
         t.Edita();
         t.DefineValor("ARQVCONFIG", "OUTRA");
         return t.Grava();
       }},
      {"elimina o dono",
       [&] {
         EXPECT_TRUE(t.Localiza({"IDUSR"}, {1}));
         base.Dialogos.Responde("S");
         return t.Elimina();
       }},
  };
  // Taken once before the loop and compared after each action, so a refusal that still changed
  // something is caught.
  const QStringList antes = NoBanco("IDUSR || '|' || COALESCE(NMEUSR, '') || '|' || NVLUSR || '|' || COALESCE(ARQVCONFIG, '')");
  for (const auto& [nome, acao] : recusadas) {
    SCOPED_TRACE(nome);
    base.Dialogos.Limpa();
    EXPECT_FALSE(acao());
    EXPECT_EQ(base.Dialogos.Mensagens, (QStringList{kSemPermissao, kErroNaValidacao}));
    EXPECT_EQ(NoBanco("IDUSR || '|' || COALESCE(NMEUSR, '') || '|' || NVLUSR || '|' || COALESCE(ARQVCONFIG, '')"), antes);
  }

  // At his own level and below, a level-1 user manages users.
  base.Dialogos.Limpa();
  EXPECT_TRUE(Novo("ADM2", 1));
  EXPECT_TRUE(mudaNivel("DIGITA", 4));
  // ADM lowers himself from 1 to 3, but NivelDoUsuario stays 1. The delete of ADM2, a level 1
  // user, still passes because the session's level is what counts, not the one in his row.
  EXPECT_TRUE(mudaNivel("ADM", 3));
  ASSERT_TRUE(Localiza("ADM2"));
  base.Dialogos.Responde("S");
  EXPECT_TRUE(t.Elimina());
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  EXPECT_EQ(NoBanco("COALESCE(NMEUSR, '') || '|' || NVLUSR"), (QStringList{"|0", "ADM|3", "DIGITA|4"}));
}

TEST_F(Usuarios, RenomearUsuarioComSenhaPedeParaApagarASenha) {
  ASSERT_TRUE(Novo("ANA", 3));
  UsuarioAtual = "ANA       ";
  // Writes to the row of UsuarioAtual, which is why that is set to ANA first.
  DMPrincipal().GravaSenhaUsuario(CalculaHashSenha("ANA", "SEGREDO"));
  // The password was written outside this dataset, so the register is opened again to hold the new
  // digest.
  ASSERT_TRUE(DMPrincipal().AbreUsuarios());

  // Answered "N": the name stays and so does the password.
  ASSERT_TRUE(Localiza("ANA"));
  t.Edita();
  // The digest is made from name and password together. Under another name the stored one would no
  // longer match, and the password cannot be recovered from it to make a new one.
  base.Dialogos.Responde("N", "Alterar o nome apaga a senha");
  EXPECT_TRUE(ErroDe([&] { t.DefineValor("NMEUSR", "ANA2"); }).startsWith("Erro: o nome deste usuário não pode"));
  EXPECT_EQ(t.Valor("NMEUSR").toString(), "ANA");
  t.Cancela();

  // A trailing blank is no rename.
  t.Edita();
  // No answer is scripted here, as no question is expected: "ANA " and "ANA" give the same digest.
  EXPECT_EQ(ErroDe([&] { t.DefineValor("NMEUSR", "ANA "); }), QString());
  t.Cancela();

  // Answered "S": the new name logs in with an empty password.
  t.Edita();
  base.Dialogos.Responde("S", "Alterar o nome apaga a senha");
  t.DefineValor("NMEUSR", "ANA2");
  EXPECT_TRUE(t.Grava());
  EXPECT_EQ(DigestNoBanco("ANA2"), CalculaHashSenha("ANA2", ""));
  EXPECT_TRUE(Entra("ANA2", ""));

  // A user who may not write users is not even asked.
  NivelDoUsuario = 2;
  base.Dialogos.Limpa();
  ASSERT_TRUE(Localiza("ANA2"));
  t.Edita();
  EXPECT_TRUE(ErroDe([&] { t.DefineValor("NMEUSR", "ANA3"); }).startsWith("Erro: o nome deste usuário não pode"));
  EXPECT_TRUE(base.Dialogos.Perguntas.isEmpty());
  t.Cancela();
}

TEST_F(Usuarios, RenomeacaoQueNaoPassouPeloCampoERecusadaAoGravar) {
  ASSERT_TRUE(Novo("ANA", 3));
  // A second edit dataset of the users without the field checks.
  TTabela outra(DMPrincipal().ConnectionPrincipal(), "OutraTabelaUsuarios", "SELECT * FROM CADUSUARIO ORDER BY IDUSR",
                "CADUSUARIO", "IDUSR");
  DMPrincipal().PreparaRegistro(
      outra, [](TTabela& tabela) { DMPrincipal().TabelaUsuariosAfterInsert(tabela); }, false);
  outra.Abre();
  ASSERT_TRUE(outra.Localiza({"NMEUSR"}, {"ANA"}));
  outra.Edita();
  outra.DefineValor("NMEUSR", "BIA");
  // NHAUSR still holds the digest of ANA, so the write itself refuses the new name even though no
  // field check ran.
  EXPECT_FALSE(outra.Grava());
  ASSERT_EQ(base.Dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(base.Dialogos.Mensagens.first().startsWith("Erro: o nome deste usuário não pode"));
  EXPECT_EQ(DigestNoBanco("ANA"), CalculaHashSenha("ANA", ""));

  // With the digest made again for the new name, the rename goes through.
  base.Dialogos.Limpa();
  ASSERT_TRUE(outra.Localiza({"NMEUSR"}, {"ANA"}));
  outra.Edita();
  outra.DefineValor("NMEUSR", "BIA");
  // The password is a new one, "X" instead of empty: what lets the rename pass is that the digest
  // changes together with the name.
  outra.DefineValor("NHAUSR", CalculaHashSenha("BIA", "X"));
  EXPECT_TRUE(outra.Grava());
  EXPECT_EQ(DigestNoBanco("BIA"), CalculaHashSenha("BIA", "X"));
}

TEST_F(Usuarios, GravaSenhaUsuarioNaLinhaDoUsuarioAtual) {
  ASSERT_TRUE(Novo("O'HARA", 3));
  ASSERT_TRUE(Novo("OUTRO", 3));
  const QString digestDoOutro = DigestNoBanco("OUTRO");

  UsuarioAtual = "O'HARA    ";
  DMPrincipal().GravaSenhaUsuario(CalculaHashSenha("O'HARA", "NOVA"));
  EXPECT_EQ(DigestNoBanco("O'HARA"), CalculaHashSenha("O'HARA", "NOVA"));
  EXPECT_EQ(DigestNoBanco("OUTRO"), digestDoOutro);
  // Typed in lower case, it matches the digest of "NOVA", because case does not count in a
  // password.
  EXPECT_TRUE(Entra("O'HARA", "nova"));

  // The first user, whose name is blank.
  UsuarioAtual = "          ";
  DMPrincipal().GravaSenhaUsuario(CalculaHashSenha("", "DONO"));
  EXPECT_EQ(base.Consulta("SELECT NHAUSR FROM CADUSUARIO WHERE IDUSR = 1"), QStringList{CalculaHashSenha("", "DONO")});

  // Nobody logged in, or a user that is gone: nothing written, and the caller knows.
  const QStringList antes = NoBanco("NHAUSR");
  // An update that finds no row is no error in SQL, so without the exception the user would
  // believe the password was changed.
  for (const QString& usuario : {UsuarioNenhum(), QString("SUMIU     ")}) {
    UsuarioAtual = usuario;
    EXPECT_THROW(DMPrincipal().GravaSenhaUsuario(CalculaHashSenha("X", "Y")), EErroDeBanco);
  }
  EXPECT_EQ(NoBanco("NHAUSR"), antes);
}

TEST_F(Usuarios, NivelComparadoComOQueOBancoTemNaHoraDeGravar) {
  ASSERT_TRUE(Novo("ADM", 1));
  ASSERT_TRUE(Novo("DIGITA", 3));
  NivelDoUsuario = 1;
  UsuarioAtual = "ADM       ";
  // From here t holds DIGITA with level 3, which a level 1 user may change. The write has to look
  // at the level in the database, by then 0, and not at this loaded one.
  ASSERT_TRUE(Localiza("DIGITA"));
  // Meanwhile the owner, at another station, makes DIGITA an owner too.
  base.Consulta("UPDATE CADUSUARIO SET NVLUSR = 0 WHERE NMEUSR = 'DIGITA' RETURNING IDUSR");
  t.Edita();
  t.DefineValor("ARQVCONFIG", "OUTRA");
  base.Dialogos.Limpa();
  EXPECT_FALSE(t.Grava());
  // Refused at the write, both texts come as one message in two lines; in the earlier level tests
  // they are two separate messages.
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{kSemPermissao + "\n" + kErroNaValidacao});
  EXPECT_EQ(base.Consulta("SELECT NVLUSR || '|' || ARQVCONFIG FROM CADUSUARIO WHERE NMEUSR = 'DIGITA'"),
            QStringList{"0|ZEV"});
}

// One station saving the new user MARIA, started together with the others.
int GravaMaria(const QStringList& args) {
  // Installed first, so that a refusal is collected for printing and no window stops a process
  // without a user.
  TDialogosRoteirizados dialogos;
  NomeDaConfiguracao.clear();
  CriaDMPrincipal();
  // The codes 3 and 4 tell the parent how far the station got before failing.
  if (!IniciaBancoPrincipal({args.at(0)}, QDir::currentPath())) return 3;
  UsuarioAtual = "          ";
  NivelDoUsuario = 0;
  TTabela& t = DMPrincipal().TabelaUsuarios();
  if (!DMPrincipal().AbreUsuarios()) return 4;
  // Waits with the register already read, so no station sees another's row before the start.
  AvisaProntoEEsperaLargada();
  bool gravou = false;
  try {
    t.Insere();
    t.DefineValor("NMEUSR", "MARIA");
    t.DefineValor("NVLUSR", 3);
    t.DefineValor("ARQVCONFIG", "ZEV");
    gravou = t.Grava();
  } catch (const EErroDeBanco& erro) {
    // Typed after another station's save: refused as the name is typed.
    dialogos.Mensagens << erro.Texto();
  }
  // Prints one line, either "gravou" or the refusal. The parent compares it whole, so nothing else
  // may be printed.
  std::printf("%s\n", gravou ? "gravou" : qPrintable(dialogos.Mensagens.join('|')));
  DestroiDMPrincipal();
  return 0;
}

// The comma expression exists for its side effect: initializing this constant registers the
// function before main runs, so that a child process can find it by name.
const bool registrado = (RegistraProcessoFilho("grava-maria", GravaMaria), true);

TEST(UsuariosEmVariasEstacoes, QuatroGravandoOMesmoNomeGuardamUmaLinha) {
  // How the four saves interleave varies from run to run, so one round proves little. Each round
  // has a database of its own.
  for (int rodada = 0; rodada < 10; ++rodada) {
    SCOPED_TRACE(rodada);
    TBaseTemporaria base(false);
    std::vector<std::unique_ptr<TProcessoFilho>> estacoes;
    for (int i = 0; i < 4; ++i) estacoes.push_back(std::make_unique<TProcessoFilho>("grava-maria", QStringList{base.Pasta()}));
    // Each with the register read and the name still free, then all at once.
    ASSERT_TRUE(LargaJuntos(estacoes));
    QStringList saidas;
    for (auto& estacao : estacoes) {
      const TResultadoDoFilho r = estacao->Espera();
      EXPECT_EQ(r.status, 0);
      saidas << r.saida.trimmed();
    }
    EXPECT_EQ(saidas.count("gravou"), 1) << saidas.join(" / ").toStdString();
    // One saved and three refused account for all four, so none may end with another error, such
    // as a raw one from the database.
    EXPECT_EQ(saidas.count(kNomeRepetido), 3) << saidas.join(" / ").toStdString();
    EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM CADUSUARIO WHERE NMEUSR = 'MARIA'"), QStringList{"1"});
  }
}

}  // namespace
