#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <memory>

#include "DialogosRoteirizados.h"
#include "ProcessoFilho.h"
#include "database/AtualizacaoDaEmpresa.h"
#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "database/ErroDeBanco.h"
#include "database/ValidacaoDaCopia.h"
#include "database/VersaoDoBanco.h"

namespace {

const QString kIlegivel = "Erro: Versão do banco de dados não pode ser identificada!";
const QDate kHoje = QDate(2024, 3, 20);

std::vector<TPassoDeAtualizacao> Passos(const bool* falha = nullptr);

// A company's two files in a base folder of their own, each with the schema
// of the test steps up to its version.
struct TEmpresaDeTeste {
  QTemporaryDir pasta;
  TDialogosRoteirizados dialogos;
  TConexao empresa{QStringLiteral("empresa-") + QUuid::createUuid().toString()};
  TConexao esocial{QStringLiteral("esocial-") + QUuid::createUuid().toString()};
  TArquivosDaEmpresa arquivos;

  TEmpresaDeTeste(const QString& chaveEmpresa = "700A20120101", const QString& chaveESocial = "700A20120101") {
    arquivos.PastaBase = pasta.path() + "/";
    arquivos.ArquivoEmpresa = arquivos.PastaBase + "Dados/ZEV001.FDB";
    arquivos.ArquivoESocial = arquivos.PastaBase + "Dados/ZEV001ES.FDB";
    QDir().mkpath(arquivos.PastaBase + "Dados");
    Prepara(empresa, arquivos.ArquivoEmpresa, chaveEmpresa, TAlvoDaAtualizacao::Empresa);
    Prepara(esocial, arquivos.ArquivoESocial, chaveESocial, TAlvoDaAtualizacao::ESocial);
  }

  static void Prepara(TConexao& conexao, const QString& arquivo, const QString& chave, TAlvoDaAtualizacao alvo) {
    CriaArquivoDeBanco(arquivo, "SYSDBA", "");
    conexao.DefineBanco(arquivo);
    conexao.DefineCredenciais("SYSDBA", "");
    conexao.Conecta();
    conexao.Executa("CREATE TABLE VERSAODOBANCODADOS (VERSAOBD CHAR(4), DATA TIMESTAMP)");
    for (const TPassoDeAtualizacao& passo : Passos())
      if (passo.Alvo == alvo && !ChaveMenor(chave, passo.Chave())) passo.Executa(conexao);
    DefineChave(conexao, chave);
  }

  static void DefineChave(TConexao& conexao, const QString& chave) {
    conexao.Executa("DELETE FROM VERSAODOBANCODADOS");
    conexao.Executa("INSERT INTO VERSAODOBANCODADOS VALUES (?, ?)",
                    {chave.left(4), QDateTime(QDate::fromString(chave.mid(4), "yyyyMMdd"), QTime(1, 1, 1))});
  }

  std::unique_ptr<TAtualizacaoDaEmpresa> Atualizacao() {
    auto atualizacao = std::make_unique<TAtualizacaoDaEmpresa>(empresa, esocial, arquivos);
    atualizacao->DefineDataDoBackup(kHoje);
    return atualizacao;
  }

  QString PastaDoBackup() const { return arquivos.PastaBase + "Backup/20240320/Dados"; }
  QStringList Backups() const { return QDir(PastaDoBackup()).entryList(QDir::Files, QDir::Name); }

  QStringList Log() const { return dialogos.Listas.isEmpty() ? QStringList() : dialogos.Listas.last().second; }

  // Columns of both databases, as the catalogue holds them.
  QStringList Esquema() {
    QStringList colunas;
    for (TConexao* c : {&empresa, &esocial}) {
      TConsulta q = c->Executa(
          "SELECT TRIM(R.RDB$RELATION_NAME) || '.' || TRIM(R.RDB$FIELD_NAME) || ':' || F.RDB$FIELD_TYPE || ':' "
          "|| COALESCE(F.RDB$CHARACTER_LENGTH, 0) || ':' || R.RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS R "
          "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
          "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
      while (q.next()) colunas << c->Nome().left(7) + q.value(0).toString();
    }
    return colunas;
  }
};

TPassoDeAtualizacao Passo(int dia, int mes, int ano, TAlvoDaAtualizacao alvo, std::vector<TOperacao> operacoes,
                          bool backup = false) {
  TPassoDeAtualizacao passo;
  passo.Data = QDate(ano, mes, dia);
  passo.Alvo = alvo;
  passo.PrecisaDeBackup = backup;
  passo.Operacoes = std::move(operacoes);
  return passo;
}

constexpr auto E = TAlvoDaAtualizacao::Empresa;
constexpr auto S = TAlvoDaAtualizacao::ESocial;

// A small company and eSocial history in the shape of the real one: tables
// created, columns added and renamed, data moved, steps on one date for both
// databases, and three steps that want a backup first.
std::vector<TPassoDeAtualizacao> Passos(const bool* falha) {
  return {
      Passo(1, 1, 2020, E,
            {CriaTabela("MOVTO4", {"IDMOVTO4 INTEGER NOT NULL", "CPFBENEF VARCHAR(11)", "TIPOMOVTO CHAR(1)"}),
             Confirma(), AdicionaChavePrimaria("MOVTO4", "PK_MOVTO4", "IDMOVTO4"),
             Dados("INSERT INTO MOVTO4 (IDMOVTO4, CPFBENEF, TIPOMOVTO) VALUES (1, '12345678901', 'R')")
                 .SeNaoHaLinhas("SELECT 1 FROM MOVTO4 WHERE IDMOVTO4 = 1")}),
      Passo(30, 6, 2020, S,
            {CriaTabela("S1000", {"IDS1000 INTEGER NOT NULL", "CODIGO VARCHAR(10)"}),
             AdicionaColuna("S1000", "INDPORTE", "CHAR(1)")}),
      Passo(19, 3, 2022, E,
            {AdicionaColuna("MOVTO4", "SUBTIPOMOVTO", "CHAR(1)"), Confirma(),
             Dados("UPDATE MOVTO4 SET SUBTIPOMOVTO = TIPOMOVTO"),
             Rotina([falha](TConexao&, const TContextoDoPasso&) {
               if (falha && *falha) throw EErroDeBanco("Erro provocado no meio do passo");
             }),
             Dados("UPDATE MOVTO4 SET SUBTIPOMOVTO = 'N' WHERE TIPOMOVTO = 'R'"), Confirma(),
             RenomeiaColuna("MOVTO4", "CPFBENEF", "CPFTRAB")}),
      Passo(20, 5, 2022, S, {AdicionaColuna("S1000", "TRABIMIG_TMPRESID", "CHAR(1)")}),
      Passo(20, 5, 2022, E, {AlteraTipoDaColuna("MOVTO4", "CPFTRAB", "VARCHAR(12)")}),
      Passo(14, 3, 2024, E,
            {CriaTabela("MOVTO5", {"IDMOVTO5 INTEGER NOT NULL", "IDMOVTO4 INTEGER"}),
             AdicionaChavePrimaria("MOVTO5", "PK_MOVTO5", "IDMOVTO5")},
            true),
      Passo(15, 3, 2024, E, {AdicionaChaveEstrangeira("MOVTO5", "FK_MOVTO5_1", "IDMOVTO4", "MOVTO4", "IDMOVTO4")},
            true),
      Passo(17, 3, 2024, S, {RemoveColuna("S1000", "INDPORTE")}, true),
  };
}

TEST(AtualizacaoDaEmpresa, BancosAntigosRecebemTodosOsPassosEmUmaPassada) {
  TEmpresaDeTeste t;
  t.Atualizacao()->AtualizaBancoDeDados(Passos());

  ASSERT_EQ(t.dialogos.Listas.size(), 1);
  EXPECT_EQ(t.dialogos.Listas[0].first, "Log das atualizações");
  EXPECT_EQ(t.Log(), (QStringList{"Atualização 01/01/2020! Arquivo Atualizado!",
                                  "Atualização 30/06/2020! Arquivo Atualizado!",
                                  "Atualização 19/03/2022! Arquivo Atualizado!",
                                  "Atualização 20/05/2022! Arquivo Atualizado!",
                                  "Atualização 20/05/2022! Arquivo Atualizado!",
                                  "Atualização 14/03/2024! Arquivo Atualizado!",
                                  "Atualização 15/03/2024! Arquivo Atualizado!",
                                  "Atualização 17/03/2024! Arquivo Atualizado!"}));
  EXPECT_TRUE(t.dialogos.Mensagens.isEmpty()) << t.dialogos.Mensagens.join("\n").toStdString();
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20240315");
  EXPECT_EQ(LeChaveDeVersao(t.esocial), "800A20240317");
  EXPECT_EQ(t.empresa.Valor("SELECT CAST(DATA AS TIME) FROM VERSAODOBANCODADOS").toTime(), QTime(1, 1, 1));
  EXPECT_EQ(t.empresa.Valor("SELECT CPFTRAB || SUBTIPOMOVTO FROM MOVTO4").toString(), "12345678901N");
  // Three steps wanted a backup: the two files were copied once, before the first.
  EXPECT_EQ(t.Backups(), (QStringList{"ZEV001.FDB", "ZEV001ES.FDB"}));
  EXPECT_GT(QFileInfo(t.PastaDoBackup() + "/ZEV001.FDB").size(), 0);
  EXPECT_EQ(t.dialogos.CursorOcupadoNivel, 0);

  // Nothing is due any more: no window, no backup, no change.
  const QStringList esquema = t.Esquema();
  t.dialogos.Limpa();
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_TRUE(t.dialogos.Listas.isEmpty());
  EXPECT_TRUE(t.dialogos.Mensagens.isEmpty());
  EXPECT_EQ(t.Backups().size(), 2);
  EXPECT_EQ(t.Esquema(), esquema);
}

TEST(AtualizacaoDaEmpresa, CadaBancoSegueASuaPropriaVersao) {
  // The company is current; the eSocial database stands exactly on a step's key,
  // which therefore does not run again.
  TEmpresaDeTeste t("800A20240315", "800A20200630");
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.Log(), (QStringList{"Atualização 20/05/2022! Arquivo Atualizado!",
                                  "Atualização 17/03/2024! Arquivo Atualizado!"}));
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20240315");
  EXPECT_EQ(LeChaveDeVersao(t.esocial), "800A20240317");
  EXPECT_EQ(t.Backups(), (QStringList{"ZEV001.FDB", "ZEV001ES.FDB"}));

  // A code above "800A" runs nothing.
  TEmpresaDeTeste novo("800B20000101", "800B20000101");
  novo.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_TRUE(novo.dialogos.Listas.isEmpty());
  EXPECT_EQ(LeChaveDeVersao(novo.empresa), "800B20000101");
  EXPECT_TRUE(novo.Backups().isEmpty());
}

TEST(AtualizacaoDaEmpresa, VersaoIlegivelNaoDeixaNenhumPassoRodar) {
  struct Caso {
    const char* nome;
    bool naEmpresa;
    const char* comando;
  };
  for (const Caso& c : {Caso{"empresa sem linha", true, "DELETE FROM VERSAODOBANCODADOS"},
                        {"empresa com código nulo", true, "UPDATE VERSAODOBANCODADOS SET VERSAOBD = NULL"},
                        {"eSocial sem linha", false, "DELETE FROM VERSAODOBANCODADOS"},
                        {"eSocial com data nula", false, "UPDATE VERSAODOBANCODADOS SET DATA = NULL"}}) {
    TEmpresaDeTeste t;
    (c.naEmpresa ? t.empresa : t.esocial).Executa(c.comando);
    t.Atualizacao()->AtualizaBancoDeDados(Passos());
    // The reader says it, then the driver once more.
    EXPECT_EQ(t.dialogos.Mensagens, (QStringList{kIlegivel, kIlegivel})) << c.nome;
    EXPECT_TRUE(t.dialogos.Listas.isEmpty()) << c.nome;
    EXPECT_FALSE(ExisteTabela(t.empresa, "MOVTO4")) << c.nome;
    EXPECT_FALSE(ExisteTabela(t.esocial, "S1000")) << c.nome;
  }
  // A database without the version table cannot be opened at all.
  TEmpresaDeTeste t;
  t.esocial.Executa("DROP TABLE VERSAODOBANCODADOS");
  EXPECT_THROW(t.Atualizacao()->AtualizaBancoDeDados(Passos()), EErroDeBanco);
  EXPECT_FALSE(ExisteTabela(t.empresa, "MOVTO4"));
}

TEST(AtualizacaoDaEmpresa, PassoQueFalhaNoMeioCompletaNaProximaAbertura) {
  bool falha = true;
  TEmpresaDeTeste t;
  t.Atualizacao()->AtualizaBancoDeDados(Passos(&falha));
  EXPECT_EQ(t.dialogos.Mensagens, QStringList{"Erro provocado no meio do passo"});
  EXPECT_EQ(t.Log(), (QStringList{"Atualização 01/01/2020! Arquivo Atualizado!",
                                  "Atualização 30/06/2020! Arquivo Atualizado!",
                                  "Atualização 19/03/2022! HOUVE ERRO!!!!"}));
  // What ran before the failure stays; the step's version is not written and
  // nothing after it ran, in either database.
  EXPECT_TRUE(ExisteColuna(t.empresa, "MOVTO4", "SUBTIPOMOVTO"));
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20200101");
  EXPECT_EQ(LeChaveDeVersao(t.esocial), "800A20200630");
  EXPECT_FALSE(ExisteColuna(t.esocial, "S1000", "TRABIMIG_TMPRESID"));
  EXPECT_TRUE(t.Backups().isEmpty());

  falha = false;
  t.dialogos.Limpa();
  t.Atualizacao()->AtualizaBancoDeDados(Passos(&falha));
  EXPECT_TRUE(t.dialogos.Mensagens.isEmpty()) << t.dialogos.Mensagens.join("\n").toStdString();
  EXPECT_EQ(t.Log().first(), "Atualização 19/03/2022! Arquivo Atualizado!");
  EXPECT_EQ(t.Log().size(), 6);
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20240315");
  EXPECT_EQ(LeChaveDeVersao(t.esocial), "800A20240317");

  TEmpresaDeTeste limpo;
  limpo.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.Esquema(), limpo.Esquema());
  EXPECT_EQ(t.empresa.Valor("SELECT CPFTRAB || SUBTIPOMOVTO FROM MOVTO4").toString(), "12345678901N");
}

TEST(AtualizacaoDaEmpresa, BackupSemPastaParaAntesDoPassoQueOPede) {
  TEmpresaDeTeste t("800A20220101", "800A20240101");
  QFile bloqueio(t.arquivos.PastaBase + "Backup");  // a file where the folder should be
  ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
  bloqueio.close();

  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.dialogos.Mensagens, QStringList{"Erro no Backup antes de fazer atualizacao!"});
  EXPECT_EQ(t.Log(), (QStringList{"Atualização 19/03/2022! Arquivo Atualizado!",
                                  "Atualização 20/05/2022! Arquivo Atualizado!",
                                  "Atualização 14/03/2024!",
                                  "Erro: não achei o diretorio temporário para o salvar Backup HOUVE ERRO!!!!"}));
  EXPECT_FALSE(ExisteTabela(t.empresa, "MOVTO5"));
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20220520");
  EXPECT_EQ(LeChaveDeVersao(t.esocial), "800A20240101");  // its backup step did not run either
}

TEST(AtualizacaoDaEmpresa, CopiaQueFalhaParaAAtualizacao) {
  TEmpresaDeTeste t("800A20240301", "800A20240301");
  t.arquivos.ArquivoEmpresa = t.arquivos.PastaBase + "Dados/ZEV002.FDB";  // not there
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.dialogos.Mensagens, QStringList{"Erro no Backup antes de fazer atualizacao!"});
  ASSERT_EQ(t.Log().size(), 2);
  EXPECT_EQ(t.Log()[0], "Atualização 14/03/2024!");
  EXPECT_TRUE(t.Log()[1].startsWith("Erro: não foi possível copiar " + t.arquivos.ArquivoEmpresa));
  EXPECT_TRUE(t.Log()[1].endsWith(" HOUVE ERRO!!!!"));
  EXPECT_FALSE(ExisteTabela(t.empresa, "MOVTO5"));
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20240301");
  EXPECT_EQ(LeChaveDeVersao(t.esocial), "800A20240301");
}

TEST(AtualizacaoDaEmpresa, BackupNuncaSobrescreveCopiaAnterior) {
  TEmpresaDeTeste t("800A20240301", "800A20240301");
  for (int vez = 0; vez < 3; ++vez) {
    TEmpresaDeTeste::DefineChave(t.empresa, "800A20240301");
    t.dialogos.Limpa();
    t.Atualizacao()->AtualizaBancoDeDados(Passos());
    EXPECT_TRUE(t.dialogos.Mensagens.isEmpty()) << t.dialogos.Mensagens.join("\n").toStdString();
  }
  EXPECT_EQ(t.Backups(), (QStringList{"ZEV001(1).FDB", "ZEV001(2).FDB", "ZEV001.FDB", "ZEV001ES(1).FDB",
                                      "ZEV001ES(2).FDB", "ZEV001ES.FDB"}));

  // With the original and a thousand numbered names taken there is nowhere
  // left to copy to: the run stops instead of going on without a backup.
  for (int n = 3; n <= 1000; ++n) {
    QFile ocupado(t.PastaDoBackup() + QStringLiteral("/ZEV001ES(%1).FDB").arg(n));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
  }
  TEmpresaDeTeste::DefineChave(t.empresa, "800A20240301");
  t.dialogos.Limpa();
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.dialogos.Mensagens, QStringList{"Erro no Backup antes de fazer atualizacao!"});
  EXPECT_TRUE(t.Log().last().endsWith(" HOUVE ERRO!!!!"));
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20240301");
  EXPECT_EQ(QFileInfo(t.PastaDoBackup() + "/ZEV001ES(1000).FDB").size(), 0);
}

TEST(AtualizacaoDaEmpresa, VersaoQueNaoFoiGravadaParaARodada) {
  TEmpresaDeTeste t("800A20240101", "800A20240101");
  std::vector<TPassoDeAtualizacao> passos = {
      Passo(1, 2, 2024, S, {Dados("DELETE FROM VERSAODOBANCODADOS")}),
      Passo(2, 2, 2024, E, {CriaTabela("DEPOIS", {"X INTEGER"})}),
  };
  t.Atualizacao()->AtualizaBancoDeDados(passos);
  EXPECT_EQ(t.dialogos.Mensagens,
            QStringList{"Erro: Versão do banco de dados do eSocial não pode ser identificada!"});
  EXPECT_EQ(t.Log(), QStringList{"Atualização 01/02/2024! HOUVE ERRO!!!!"});
  EXPECT_FALSE(ExisteTabela(t.empresa, "DEPOIS"));
}

// Another program with the company open until the parent lets it go.
int SeguraOBanco(const QStringList& args) {
  TConexao conexao("segura-" + QUuid::createUuid().toString());
  conexao.DefineBanco(args.at(0));
  conexao.DefineCredenciais("SYSDBA", "");
  conexao.Conecta();
  AvisaProntoEEsperaLargada();
  return 0;
}

const bool registrado = (RegistraProcessoFilho("segura-o-banco", SeguraOBanco), true);

TEST(AtualizacaoDaEmpresa, BackupSoComNenhumOutroProgramaNoBanco) {
  TEmpresaDeTeste t("800A20240301", "800A20240301");
  TProcessoFilho outro("segura-o-banco", {t.arquivos.ArquivoEmpresa});
  // Attached before the upgrade starts.
  ASSERT_TRUE(outro.EsperaPronto());
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.dialogos.Mensagens, QStringList{"Erro no Backup antes de fazer atualizacao!"});
  ASSERT_EQ(t.Log().size(), 2);
  EXPECT_TRUE(t.Log()[1].contains("outro(s) programa(s)")) << t.Log()[1].toStdString();
  EXPECT_TRUE(t.Log()[1].contains(t.arquivos.ArquivoEmpresa)) << t.Log()[1].toStdString();
  EXPECT_TRUE(t.Backups().isEmpty());
  EXPECT_EQ(LeChaveDeVersao(t.empresa), "800A20240301");
  outro.Larga();
  EXPECT_EQ(outro.Espera().status, 0);

  // Alone again: the backup and the step go ahead.
  t.dialogos.Limpa();
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_TRUE(t.dialogos.Mensagens.isEmpty()) << t.dialogos.Mensagens.join("\n").toStdString();
  EXPECT_EQ(t.Backups(), (QStringList{"ZEV001.FDB", "ZEV001ES.FDB"}));
}

TEST(AtualizacaoDaEmpresa, CopiaQueAValidacaoRecusaNaoEhBackup) {
  TEmpresaDeTeste t("800A20240301", "800A20240301");
  t.empresa.Executa("CREATE TABLE VOLUME (ID INTEGER, TEXTO VARCHAR(200))");
  {
    TTransacao transacao(t.empresa);
    for (int i = 0; i < 2000; ++i) t.empresa.Executa("INSERT INTO VOLUME VALUES (?, ?)", {i, QString(180, 'v')});
    transacao.Confirma();
  }
  // Damage on the disk the running program has not noticed yet: the pages of
  // the rows just written are overwritten with garbage.
  {
    QFile arquivo(t.arquivos.ArquivoEmpresa);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    const qint64 paginas = arquivo.size() / 8192;
    for (qint64 p = paginas - 30; p < paginas - 2; ++p) {
      arquivo.seek(p * 8192);
      arquivo.write(QByteArray(8192, '\x5a'));
    }
  }
  t.Atualizacao()->AtualizaBancoDeDados(Passos());
  EXPECT_EQ(t.dialogos.Mensagens, QStringList{"Erro no Backup antes de fazer atualizacao!"});
  ASSERT_FALSE(t.Log().isEmpty());
  EXPECT_TRUE(t.Log().last().contains("não é um backup válido")) << t.Log().join("\n").toStdString();
  EXPECT_FALSE(t.Backups().contains("ZEV001.FDB"));
}

// What gfix reports of a copy: a count of errors fails it; a count of
// warnings (a page a killed program left unused) is told and the copy kept;
// anything else it says is taken as an error.
TEST(ValidacaoDaCopia, AvisosPassamErrosRecusam) {
  struct Caso {
    const char* nome;
    const char* saida;
    bool terminouBem;
    bool valida;
    QStringList avisos;
  };
  const Caso casos[] = {
      {"nada a dizer", "", true, true, {}},
      {"só avisos", "Summary of validation errors\n\n\tNumber of database page warnings\t: 1\n", true, true,
       {"Number of database page warnings : 1"}},
      {"avisos com status de erro", "Summary of validation errors\n\tNumber of index page warnings\t: 2\n", false, true,
       {"Number of index page warnings : 2"}},
      {"contagens zeradas", "Summary of validation errors\n\tNumber of record level errors\t: 0\n", true, true, {}},
      {"erro de página", "Summary of validation errors\n\tNumber of data page errors\t: 3\n"
                         "\tNumber of database page warnings\t: 1\n", false, false, {"Number of database page warnings : 1"}},
      {"texto desconhecido", "Statement failed, SQLSTATE = 08001\nI/O error during \"open\" operation\n", false, false, {}},
      {"status de erro sem texto", "", false, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TResultadoDaValidacao r = LeRelatorioDaValidacao(QString::fromUtf8(c.saida), c.terminouBem);
    EXPECT_EQ(r.Erro.isEmpty(), c.valida) << r.Erro.toStdString();
    EXPECT_EQ(r.Avisos, c.avisos);
  }
}

}  // namespace
