#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <unistd.h>

#include "BaseTemporaria.h"
#include "DialogosRoteirizados.h"
#include "ProcessoFilho.h"
#include "database/Conexao.h"
#include "database/PassoDeAtualizacao.h"
#include "database/PassosDoPrincipal.h"
#include "database/Tabela.h"
#include "database/VersaoDoBanco.h"
#include "foundation/TerminoPorSinal.h"

namespace {

// Two dated steps after every real one; the first is stopped half-way in the
// child (its routine sends the signal) and runs through in the parent.
std::vector<TPassoDeAtualizacao> Passos(bool comSinal) {
  TPassoDeAtualizacao primeiro;
  primeiro.Data = QDate(2099, 1, 1);
  primeiro.Operacoes = {Dados("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (901, 'ANTES DO SINAL')"),
                        Rotina([comSinal](TConexao&, const TContextoDoPasso&) {
                          if (comSinal) std::raise(SIGTERM);
                        }),
                        Dados("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (902, 'DEPOIS DO SINAL')")};
  TPassoDeAtualizacao segundo;
  segundo.Data = QDate(2099, 2, 1);
  segundo.Operacoes = {Dados("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (903, 'SEGUNDO PASSO')")};
  return {primeiro, segundo};
}

bool GravaVersao(TConexao& conexao, const QString& codigo, const QDate& data) {
  return GravaChaveDeVersao(conexao, codigo, QDateTime(data, QTime(0, 0))) == TGravacaoDeVersao::Gravada;
}

// The upgrade of a tool's run, with a signal arriving inside its first step.
int AtualizaComSinal(const QStringList& args) {
  InstalaTerminoPorSinal();
  TInterrompivelPorSinal interrompivel;
  TDialogosRoteirizados dialogos;
  TConexao conexao("filho");
  conexao.DefineBanco(args.at(0));
  conexao.Conecta();
  try {
    ExecutaAtualizacaoPrincipal(conexao, Passos(true), [&conexao](const QString& codigo, const QDate& data) {
      return GravaVersao(conexao, codigo, data);
    });
  } catch (const ETerminoPorSinal& e) {
    std::printf("%s\n", e.what());
    conexao.Desconecta();
    return 0;
  }
  return 3;
}

// A transaction of several statements with a signal in the middle.
int TransacaoComSinal(const QStringList& args) {
  InstalaTerminoPorSinal();
  TConexao conexao("filho");
  conexao.DefineBanco(args.at(0));
  conexao.Conecta();
  // Outside interruptible work a signal is only noted.
  std::raise(SIGINT);
  conexao.Executa("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (801, 'FORA')");
  EsqueceSinalDeTermino();
  TInterrompivelPorSinal interrompivel;
  try {
    TTransacao transacao(conexao);
    conexao.Executa("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (802, 'DENTRO')");
    std::raise(SIGINT);
    conexao.Executa("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (803, 'DENTRO')");
    transacao.Confirma();
  } catch (const ETerminoPorSinal& e) {
    std::printf("%s|%d\n", e.what(), conexao.EmTransacao());
    return 0;
  }
  return 3;
}

// A register's write stopped by a signal: no refused row (no error box, no
// message, which would keep a starting program waiting on a window), but the
// end of the work, for whoever started it.
int GravaRegistroComSinal(const QStringList& args) {
  InstalaTerminoPorSinal();
  TDialogosRoteirizados dialogos;
  TConexao conexao("filho");
  conexao.DefineBanco(args.at(0));
  conexao.Conecta();
  TTabela cidades(conexao, "TabelaCadCidades", "SELECT * FROM CIDADES ORDER BY IDCIDADE", "CIDADES", "IDCIDADE");
  int recusas = 0;
  cidades.OnReconcileError = [&recusas](TTabela&, const QString&, TTipoDeAlteracao) { ++recusas; };
  cidades.AfterPost = [](TTabela& t) { t.AplicaAlteracoes(); };
  cidades.Abre();
  TInterrompivelPorSinal interrompivel;
  std::raise(SIGTERM);
  try {
    cidades.Insere();
    cidades.DefineValor("IDCIDADE", 804);
    cidades.DefineValor("NOME", "DURANTE O SINAL");
    cidades.Grava();
  } catch (const ETerminoPorSinal& e) {
    std::printf("%s|%d|%d\n", e.what(), recusas, static_cast<int>(dialogos.Mensagens.size()));
    return 0;
  }
  return 3;
}

// A program with an event loop hears the signal in its own thread.
int LacoComSinal(const QStringList&) {
  InstalaTerminoPorSinal();
  int avisos = 0;
  AoReceberSinalDeTermino([&avisos] {
    ++avisos;
    QCoreApplication::exit(7);
  });
  QTimer::singleShot(0, [] {
    std::raise(SIGHUP);
    std::raise(SIGTERM);  // a second signal does not close twice
  });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(4); });
  const int status = QCoreApplication::exec();
  AoReceberSinalDeTermino({});
  std::printf("%d|%d|%s\n", status, avisos, qPrintable(NomeDoSinal(SinalDeTermino())));
  return 0;
}

// A thread of the kind the engine starts, with the signals unblocked, once the
// engine has dropped its handlers: the signal it takes is heard as any other
// (before, the default action ended the process with 143 or 130).
void* ThreadComSinaisLivres(void*) {
  sigset_t sinais;
  sigemptyset(&sinais);
  for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&sinais, sinal);
  pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
  for (;;) pause();
  return nullptr;
}

int SinalNumaThreadDoMotor(const QStringList& args) {
  InstalaTerminoPorSinal();
  pthread_t thread;
  pthread_create(&thread, nullptr, ThreadComSinaisLivres, nullptr);
  for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) std::signal(sinal, SIG_DFL);
  TConexao conexao("filho");
  conexao.DefineBanco(args.at(0));
  conexao.Conecta();
  int avisos = 0;
  AoReceberSinalDeTermino([&avisos] {
    ++avisos;
    QCoreApplication::exit(7);
  });
  QTimer::singleShot(0, [thread] { pthread_kill(thread, SIGTERM); });
  QTimer::singleShot(30000, [] { QCoreApplication::exit(4); });
  const int status = QCoreApplication::exec();
  AoReceberSinalDeTermino({});
  TInterrompivelPorSinal interrompivel;
  QString texto = QStringLiteral("sem interrupção");
  try {
    conexao.Executa("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (905, 'DEPOIS DO SINAL')");
  } catch (const ETerminoPorSinal& e) {
    texto = QString::fromUtf8(e.what());
  }
  conexao.Desconecta();
  std::printf("%d|%d|%s\n", status, avisos, qPrintable(texto));
  return 0;
}

const bool kRegistrados = (RegistraProcessoFilho("sinal-numa-thread-do-motor", SinalNumaThreadDoMotor),
                           RegistraProcessoFilho("atualiza-com-sinal", AtualizaComSinal),
                           RegistraProcessoFilho("transacao-com-sinal", TransacaoComSinal),
                           RegistraProcessoFilho("laco-com-sinal", LacoComSinal),
                           RegistraProcessoFilho("grava-registro-com-sinal", GravaRegistroComSinal), true);

QStringList Cidades(TBaseTemporaria& base) {
  return base.Consulta("SELECT NOME FROM CIDADES WHERE IDCIDADE > 800 ORDER BY IDCIDADE");
}

TEST(TerminoPorSinal, AtualizacaoInterrompidaNaoGravaAVersaoEOProximoInicioACompleta) {
  TBaseTemporaria base(false);
  TDialogosRoteirizados& dialogos = base.Dialogos;
  TConexao conexao("pai");
  conexao.DefineBanco(base.ArquivoPrincipal());
  conexao.Conecta();
  const QString antes = LeChaveDeVersao(conexao);

  const TResultadoDoFilho filho = TProcessoFilho("atualiza-com-sinal", {base.ArquivoPrincipal()}).Espera();
  ASSERT_EQ(filho.status, 0) << filho.saida.toStdString();
  EXPECT_TRUE(filho.saida.contains("interrompida pelo sinal SIGTERM")) << filho.saida.toStdString();
  // Each statement of a step is its own transaction: what ran before the
  // signal stays, nothing after it ran, and the step is not recorded.
  EXPECT_EQ(Cidades(base), QStringList{"ANTES DO SINAL"});
  EXPECT_EQ(LeChaveDeVersao(conexao), antes);

  // The next start runs the step again from its beginning.
  conexao.Executa("DELETE FROM CIDADES WHERE IDCIDADE = 901");
  EXPECT_TRUE(ExecutaAtualizacaoPrincipal(conexao, Passos(false), [&conexao](const QString& codigo, const QDate& data) {
    return GravaVersao(conexao, codigo, data);
  }));
  EXPECT_EQ(Cidades(base), (QStringList{"ANTES DO SINAL", "DEPOIS DO SINAL", "SEGUNDO PASSO"}));
  EXPECT_TRUE(LeChaveDeVersao(conexao).endsWith("20990201")) << LeChaveDeVersao(conexao).toStdString();
  dialogos.Limpa();
}

TEST(TerminoPorSinal, TransacaoEmCursoEhDesfeitaNoProximoComando) {
  TBaseTemporaria base(false);
  const TResultadoDoFilho filho = TProcessoFilho("transacao-com-sinal", {base.ArquivoPrincipal()}).Espera();
  ASSERT_EQ(filho.status, 0) << filho.saida.toStdString();
  EXPECT_EQ(filho.saida.trimmed(), "Erro: operação interrompida pelo sinal SIGINT|0");
  EXPECT_EQ(Cidades(base), QStringList{"FORA"});
}

TEST(TerminoPorSinal, GravacaoDeRegistroInterrompidaNaoViraRecusa) {
  TBaseTemporaria base(false);
  const TResultadoDoFilho filho = TProcessoFilho("grava-registro-com-sinal", {base.ArquivoPrincipal()}).Espera();
  ASSERT_EQ(filho.status, 0) << filho.saida.toStdString();
  EXPECT_EQ(filho.saida.trimmed(), "Erro: operação interrompida pelo sinal SIGTERM|0|0");
  EXPECT_EQ(Cidades(base), QStringList{});
}

TEST(TerminoPorSinal, SinalNumaThreadDoMotorEhOuvidoSemMatarOProcesso) {
  TBaseTemporaria base(false);
  const TResultadoDoFilho filho =
      TProcessoFilho("sinal-numa-thread-do-motor", {base.ArquivoPrincipal()}).Espera(60000);
  ASSERT_EQ(filho.status, 0) << filho.saida.toStdString();
  EXPECT_EQ(filho.saida.trimmed(), "7|1|Erro: operação interrompida pelo sinal SIGTERM");
  EXPECT_EQ(Cidades(base), QStringList{});
}

TEST(TerminoPorSinal, LacoDeEventosOuveOPrimeiroSinalUmaVez) {
  const TResultadoDoFilho filho = TProcessoFilho("laco-com-sinal", {}).Espera(30000);
  ASSERT_EQ(filho.status, 0) << filho.saida.toStdString();
  EXPECT_EQ(filho.saida.trimmed(), "7|1|SIGHUP");
}

}  // namespace
