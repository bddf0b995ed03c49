/*
 * Checks that new message keys in the company's eSocial file keep growing and do not collide,
 * first in one process and then with four child processes writing at once. GravaMensagens is what
 * each child runs: it waits for the start file, saves its messages through NovaMensagem and prints
 * the keys, which the parent gathers and compares.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QThread>
#include <cstdio>

#include "ESocialTemporario.h"
#include "ProcessoFilho.h"
#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "registers/CadEmpresa.h"

namespace {

// Returns the key given by the save, or -1 if the save is refused.
int NovaMensagem() {
  TClssCadMsgeSocial mensagem;
  mensagem.InsereRegistro();
  mensagem.Tipo = "S-1010";
  return mensagem.GravaRegistro(QString()) ? mensagem.Id : -1;
}

// LIST is null when the table has no counter row, which arrives as empty text; several rows would
// show up joined by commas.
QString Contador(const TESocialTemporario& empresa) {
  return empresa.ConsultaESocial("SELECT LIST(TRIM(ID)) FROM GERAID WHERE UPPER(TABELA) = 'MSGESOCIAL'").value(0);
}

TEST(ChavesDoESocial, OContadorComecaAcimaDaMaiorChaveESoCresce) {
  TESocialTemporario empresa;
  for (const int id : {7, 41})
    empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA) VALUES (?, '001')", {id});
  ASSERT_TRUE(empresa.Modulo().AbreTabelas());
  ASSERT_EQ(Contador(empresa), "");
  // Keys 7 and 41 exist but no counter does, so counting starts at 41 + 1 = 42.
  EXPECT_EQ(NovaMensagem(), 42);
  EXPECT_EQ(Contador(empresa), "42");
  EXPECT_EQ(NovaMensagem(), 43);
  // A deleted key is never handed out again.
  empresa.ExecutaNoESocial("DELETE FROM MSGESOCIAL WHERE IDMSGESOCIAL = 43");
  EXPECT_EQ(NovaMensagem(), 44);
  // A counter at "0" starts again above the highest key.
  empresa.ExecutaNoESocial("UPDATE GERAID SET ID = '0' WHERE UPPER(TABELA) = 'MSGESOCIAL'");
  EXPECT_EQ(NovaMensagem(), 45);
  EXPECT_EQ(Contador(empresa), "45");
}

// A station writing messages into the company's eSocial file: its own eSocial
// data module on the file, 25 new messages once the start file appears.
// Prints the keys it was given.
int GravaMensagens(const QStringList& args) {
  EmpresaAtual().Codigo = "001";
  CriaDMDaEmpresa();
  CriaDMeSocial();
  TConexao& conexao = DMeSocial().ConnectionESocial();
  conexao.DefineBanco(args.at(0));
  conexao.DefineCredenciais("SYSDBA", "");
  conexao.Conecta();
  DMeSocial().DefineEmpresa();
  if (!DMeSocial().AbreTabelas()) return 3;
  // Waits at most 4000 x 5 ms = 20 seconds, then goes on even without the start file.
  for (int espera = 0; !QFile::exists(args.at(1)) && espera < 4000; ++espera) QThread::msleep(5);
  int falhas = 0;
  for (int i = 0; i < 25; ++i) {
    const int id = NovaMensagem();
    if (id < 0) ++falhas;
    std::printf("%d\n", id);
  }
  DestroiDMeSocial();
  DestroiDMDaEmpresa();
  return falhas == 0 ? 0 : 4;
}

// Initialised at namespace scope, so the name is registered before main runs and a child process
// can find it.
const bool registrado = (RegistraProcessoFilho("grava-mensagens", GravaMensagens), true);

TEST(ChavesDoESocial, QuatroEstacoesGravandoMensagensNuncaRepetemChave) {
  TESocialTemporario empresa;
  // The parent lets go of the file before the children open it.
  empresa.FechaEmpresa();
  DefineGravacaoForcada(empresa.ArquivoESocial(), "SYSDBA", "", false);
  const QString largada = empresa.Pasta() + "largada";
  std::vector<std::unique_ptr<TProcessoFilho>> estacoes;
  for (int i = 0; i < 4; ++i)
    estacoes.push_back(std::make_unique<TProcessoFilho>("grava-mensagens", QStringList{empresa.ArquivoESocial(), largada}));
  QThread::msleep(300);
  QFile(largada).open(QIODevice::WriteOnly);
  QStringList chaves;
  for (auto& estacao : estacoes) {
    const TResultadoDoFilho resultado = estacao->Espera(600000);
    EXPECT_EQ(resultado.status, 0) << resultado.saida.toStdString();
    chaves << resultado.saida.split('\n', Qt::SkipEmptyParts);
  }
  EXPECT_EQ(chaves.size(), 100);
  EXPECT_EQ(QSet<QString>(chaves.begin(), chaves.end()).size(), 100);
  // 4 x 25 messages: 100 distinct keys with a highest of 100 also means that none was skipped.
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(DISTINCT IDMSGESOCIAL) || '/' || MAX(IDMSGESOCIAL) FROM MSGESOCIAL"),
            QStringList{"100/100"});
}

}  // namespace
