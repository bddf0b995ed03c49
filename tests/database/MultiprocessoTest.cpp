#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QThread>
#include <cstdio>

#include "BaseTemporaria.h"
#include "ProcessoFilho.h"
#include "database/Conexao.h"

namespace {

// Holds the database open, writes its own rows while the parent writes its own,
// and reports what it sees of both.
int EscreveELe(const QStringList& args) {
  TConexao conexao("filho");
  conexao.DefineBanco(args.at(0));
  conexao.Conecta();
  for (int i = 0; i < 20; ++i)
    conexao.Executa("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (?, 'FILHO')", {1000 + i});
  // Waits for the parent's rows: both processes must be inside the file at once.
  for (int espera = 0; espera < 2400; ++espera) {
    if (conexao.Valor("SELECT COUNT(*) FROM CIDADES WHERE NOME = 'PAI'").toInt() == 20) {
      std::printf("%d\n", conexao.Valor("SELECT COUNT(*) FROM CIDADES").toInt());
      return 0;
    }
    QThread::msleep(50);
  }
  return 3;
}

const bool registrado = (RegistraProcessoFilho("escreve-e-le", EscreveELe), true);

TEST(Multiprocesso, DoisProcessosLeemEEscrevemOMesmoBanco) {
  TBaseTemporaria base(false);
  TConexao conexao("pai");
  conexao.DefineBanco(base.ArquivoPrincipal());
  conexao.Conecta();

  TProcessoFilho filho("escreve-e-le", {base.ArquivoPrincipal()});
  for (int i = 0; i < 20; ++i)
    conexao.Executa("INSERT INTO CIDADES (IDCIDADE, NOME) VALUES (?, 'PAI')", {2000 + i});
  const TResultadoDoFilho resultado = filho.Espera();
  EXPECT_EQ(resultado.status, 0);
  EXPECT_EQ(resultado.saida.trimmed(), "40");
  EXPECT_EQ(conexao.Valor("SELECT COUNT(*) FROM CIDADES WHERE NOME = 'FILHO'").toInt(), 20);
}

}  // namespace
