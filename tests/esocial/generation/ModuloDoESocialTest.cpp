/*
 * Exercises the eSocial data module against a company fixture: rows go in by direct SQL, the
 * module opens or re-reads its tables, and the keys they then hold are compared with the rows
 * written. AbreTabelas is what brings SQL-written rows into the tables, so tests insert first and
 * open afterwards. The detail tables depend on the current row of the table above, which is why
 * several checks move a cursor or delete a header before looking further down. Answers to
 * questions are scripted ahead of the call that asks them, and messages are read back from the
 * same dialog object. The closing test needs no company, as it only maps operation letters to
 * modes and back.
 */
#include <gtest/gtest.h>

#include "ESocialTemporario.h"
#include "app/uDMEmpresa.h"
#include "esocial/generation/uDMeSocial.h"

namespace {

TEST(ModuloDoESocial, OArquivoDaEmpresaEhDoModuloDesdeQueEleExiste) {
  TESocialTemporario empresa;
  // Addresses are compared, not contents: the company and the module must share one connection
  // object, so two connections to the same file would fail here.
  EXPECT_EQ(&DMDaEmpresa().ConnectionESocial(), &empresa.Modulo().ConnectionESocial());
  EXPECT_TRUE(empresa.Modulo().ConnectionESocial().Conectado());
  EXPECT_TRUE(DMDaEmpresa().Conectada());
  // The company opens again through the module's connection.
  ASSERT_TRUE(empresa.ReabreEmpresa());
  EXPECT_EQ(empresa.Modulo().ConnectionESocial().Banco(), empresa.ArquivoESocial());
}

TEST(ModuloDoESocial, AsMensagensSaoSoDaEmpresaAbertaEmOrdemDeChave) {
  TESocialTemporario empresa("001");
  // Keys go in unsorted and mixed between two companies. Only 5, 3 and 1 carry 001, so reading 1,
  // 3, 5 proves the filter and the ordering at once. The first element names std::pair so that the
  // type of the list can be deduced; the bare braces after it take that type.
  for (const auto& [id, codigo] : {std::pair{5, "001"}, {2, "002"}, {3, "001"}, {9, "002"}, {1, "001"}})
    empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA) VALUES (?, ?)",
                             {id, QString::fromLatin1(codigo)});
  ASSERT_TRUE(empresa.Modulo().AbreTabelas());
  EXPECT_EQ(TESocialTemporario::Chaves(empresa.Modulo().TabelaCadMsgeSocial()), QList<int>({1, 3, 5}));
  EXPECT_EQ(TESocialTemporario::Chaves(empresa.Modulo().TabelaPesquisaCadMsgeSocial()), QList<int>({1, 3, 5}));
}

TEST(ModuloDoESocial, AbrirDeNovoLeCadaTabelaEMantemAsCopiasDePesquisa) {
  TESocialTemporario empresa;
  TDMeSocial& modulo = empresa.Modulo();
  // The reference is taken before the second opening and read after it, so AbreTabelas has to
  // refresh this same object instead of putting another in its place.
  TTabelaDePesquisa& pesquisa = modulo.TabelaPesquisaS1010();
  ASSERT_TRUE(pesquisa.Ativa());
  EXPECT_EQ(pesquisa.Quantidade(), 0);
  // Another station writes meanwhile.
  empresa.ExecutaNoESocial("INSERT INTO S1010 (IDS1010, CODRUBR) VALUES (4, '100')");
  // Four levels are chained by parent key, 8 to 80 to 800 to 8000, so the search copy of the
  // deepest table has a complete line of parents when it is read.
  empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1, CPFTRAB) VALUES (8, '12345678909')");
  empresa.ExecutaNoESocial("INSERT INTO S1200_2 (IDS1200_2, IDS1200_1) VALUES (80, 8)");
  empresa.ExecutaNoESocial("INSERT INTO S1200_3 (IDS1200_3, IDS1200_2) VALUES (800, 80)");
  empresa.ExecutaNoESocial("INSERT INTO S1200_3B (IDS1200_3B, IDS1200_3) VALUES (8000, 800)");
  ASSERT_TRUE(modulo.AbreTabelas());
  EXPECT_TRUE(pesquisa.Ativa());
  EXPECT_EQ(TESocialTemporario::Chaves(pesquisa), QList<int>{4});
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaPesquisaS1200_3B()), QList<int>{8000});
}

TEST(ModuloDoESocial, UmaTabelaQueFaltaParaAAberturaEFechaAsSeguintes) {
  TESocialTemporario empresa;
  // The table is dropped while the company is closed. Reopening must still succeed, and the
  // messages are cleared after it, so the single message counted below comes from the explicit
  // AbreTabelas call.
  empresa.FechaEmpresa();
  empresa.ExecutaNoESocial("DROP TABLE S1200_4");
  ASSERT_TRUE(empresa.ReabreEmpresa());
  empresa.Dialogos.Limpa();
  EXPECT_FALSE(empresa.Modulo().AbreTabelas());
  ASSERT_EQ(empresa.Dialogos.Mensagens.size(), 1);
  EXPECT_TRUE(empresa.Dialogos.Mensagens.first().contains("S1200_4")) << empresa.Dialogos.Mensagens.first().toStdString();
  TDMeSocial& modulo = empresa.Modulo();
  // Opening goes in a fixed order and is not undone on failure: S1200_3B comes before the missing
  // table and stays active, while S1200_4 and the tables after it stay closed.
  EXPECT_TRUE(modulo.TabelaS1200_3B().Ativa());
  for (TTabela* fechada : {&modulo.TabelaS1200_4(), &modulo.TabelaS2299_1(), &modulo.TabelaS1210_4INFOPAGTOEXT()})
    EXPECT_FALSE(fechada->Ativa()) << fechada->Nome().toStdString();
}

// A remuneration's levels: headers 10 and 20, statements below them, and
// establishments below the statements.
void GravaDuasArvores(const TESocialTemporario& empresa) {
  // Header 10 gets statements 100 and 101, with establishment 1000 under 100; header 20 gets
  // statement 200, with 2000 under it. Keys differ between the levels and trees, so a row read
  // under the wrong parent shows up by its number.
  for (const int cabecalho : {10, 20})
    empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1) VALUES (?)", {cabecalho});
  for (const auto& [id, pai] : {std::pair{100, 10}, {101, 10}, {200, 20}})
    empresa.ExecutaNoESocial("INSERT INTO S1200_2 (IDS1200_2, IDS1200_1) VALUES (?, ?)", {id, pai});
  for (const auto& [id, pai] : {std::pair{1000, 100}, {2000, 200}})
    empresa.ExecutaNoESocial("INSERT INTO S1200_3 (IDS1200_3, IDS1200_2) VALUES (?, ?)", {id, pai});
}

TEST(ModuloDoESocial, OsNiveisDeDetalheSaoLidosSoParaALinhaDeCima) {
  TESocialTemporario empresa;
  GravaDuasArvores(empresa);
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  // After opening, the first row of each level is current: header 10 gives 100 and 101, and
  // statement 100 in turn gives 1000.
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_2()), QList<int>({100, 101}));
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_3()), QList<int>{1000});

  // The cursor moves to header 20 and LeDetalhesDe then reads the levels beneath it, down to the
  // search copy two levels below, which must hold 2000 and no longer 1000.
  modulo.TabelaS1200_1().Ultimo();
  modulo.LeDetalhesDe(TTabelaDoESocial::S1200_1);
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_2()), QList<int>{200});
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaPesquisaS1200_3()), QList<int>{2000});

  // A new statement belongs to the header it is read for.
  TTabela& declaracoes = modulo.TabelaS1200_2();
  // The test never sets IDS1200_1, so the 20 found in the database must come from the link to the
  // current header. The key is read between Insere and Grava, which means Insere has to supply it
  // already.
  declaracoes.Insere();
  const QVariant chave = declaracoes.Valor("IDS1200_2");
  ASSERT_TRUE(declaracoes.Grava());
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1200_1 FROM S1200_2 WHERE IDS1200_2 = ?", {chave}),
            QStringList{"20"});
}

TEST(ModuloDoESocial, EliminarUmCabecalhoPerguntaELevaSuaArvore) {
  TESocialTemporario empresa;
  GravaDuasArvores(empresa);
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  TTabela& cabecalhos = modulo.TabelaS1200_1();

  // The answer is queued before Elimina, which asks while it runs. A refusal returns false and
  // leaves all three statements, 100, 101 and 200, in the database.
  empresa.Dialogos.Responde("N", "Deseja eliminar o registro ?");
  EXPECT_FALSE(cabecalhos.Elimina());
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Registro não Eliminado"));
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_2"), QStringList{"3"});

  empresa.Dialogos.Responde("S", "Deseja eliminar o registro ?");
  EXPECT_TRUE(cabecalhos.Elimina());
  EXPECT_EQ(TESocialTemporario::Chaves(cabecalhos), QList<int>{20});
  // Deleting header 10 must take 100 and 101 with it and also 1000, two levels down. The count is
  // made in the database, because the detail tables would show only the rows of the current header
  // anyway.
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1200_2 FROM S1200_2"), QStringList{"200"});
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDS1200_3 FROM S1200_3"), QStringList{"2000"});
  // What the screens show follows the header now current.
  EXPECT_EQ(TESocialTemporario::Chaves(modulo.TabelaS1200_2()), QList<int>{200});
}

TEST(ModuloDoESocial, OPagamentoTrazONomeDaAdmissaoDoCPFSemRepetirOPagamento) {
  TESocialTemporario empresa;
  // A worker taken again has two admissions under one CPF.
  empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB) VALUES (1, '11122233396', 'ANA SOUZA')");
  // Both admissions match the CPF of payment 1, so a plain join would list that payment twice. The
  // keys must still be 1 and 2, and the name shown is the one from admission 2, the higher key.
  empresa.ExecutaNoESocial("INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB) VALUES (2, '11122233396', 'ANA SOUZA LIMA')");
  empresa.ExecutaNoESocial("INSERT INTO S1210_1 (IDS1210_1, CPFBENEF) VALUES (1, '11122233396')");
  empresa.ExecutaNoESocial("INSERT INTO S1210_1 (IDS1210_1, CPFBENEF) VALUES (2, '99988877714')");
  TDMeSocial& modulo = empresa.Modulo();
  ASSERT_TRUE(modulo.AbreTabelas());
  TTabela& pagamentos = modulo.TabelaS1210_1();
  EXPECT_EQ(TESocialTemporario::Chaves(pagamentos), QList<int>({1, 2}));
  pagamentos.Primeiro();
  EXPECT_EQ(pagamentos.Valor("NMTRAB").toString(), "ANA SOUZA LIMA");
  // The name is shown, never written.
  pagamentos.Edita();
  pagamentos.DefineValor("INDGUIA", "1");
  ASSERT_TRUE(pagamentos.Grava());
  // Payment 2 has a CPF without an admission: it stays in the list and its name is null, so a
  // missing worker never hides a payment.
  pagamentos.Ultimo();
  EXPECT_TRUE(pagamentos.Valor("NMTRAB").isNull());
  EXPECT_EQ(empresa.ConsultaESocial("SELECT INDGUIA FROM S1210_1 WHERE IDS1210_1 = 1"), QStringList{"1"});
}

TEST(ModuloDoESocial, ALetraDaOperacaoDizOModoDoEvento) {
  // Lower case and a trailing space are tolerated, while an empty or unknown letter falls back to
  // inclusion. The way back gives only the plain capitals, so "e " becomes vexclusao and returns
  // as "E".
  const struct {
    const char* letra;
    tpModoLancamento modo;
  } casos[] = {{"I", tpModoLancamento::vinclusao}, {"A", tpModoLancamento::valteracao},
               {"a", tpModoLancamento::valteracao}, {"E", tpModoLancamento::vexclusao},
               {"e ", tpModoLancamento::vexclusao}, {"", tpModoLancamento::vinclusao},
               {"X", tpModoLancamento::vinclusao}};
  for (const auto& caso : casos)
    EXPECT_EQ(TDMeSocial::ClssESocialS1000TipoOperacao(caso.letra), caso.modo) << '"' << caso.letra << '"';
  EXPECT_EQ(TDMeSocial::OperacaoDoModo(tpModoLancamento::vinclusao), "I");
  EXPECT_EQ(TDMeSocial::OperacaoDoModo(tpModoLancamento::valteracao), "A");
  EXPECT_EQ(TDMeSocial::OperacaoDoModo(tpModoLancamento::vexclusao), "E");
}

}  // namespace
