#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDate>
#include <QDateTime>
#include <QUuid>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "database/ModeloDaTabela.h"
#include "database/OrdemDaConsulta.h"
#include "database/Tabela.h"

namespace {

// The itineraries of a fresh main database as a register that writes every
// post and delete at once, and a second connection standing for another
// workstation.
class Registro : public ::testing::Test {
 protected:
  Registro()
      : base(false),
        c("registro-" + QUuid::createUuid().toString()),
        outra("outra-" + QUuid::createUuid().toString()),
        tabela(c, "TabelaCadItinerarios", "SELECT * FROM ITINERARIOS ORDER BY NOME", "ITINERARIOS", "IDITINERARIO"),
        pesquisa(tabela, "TabelaPesquisaCadItinerarios") {
    for (TConexao* conexao : {&c, &outra}) {
      conexao->DefineBanco(base.ArquivoPrincipal());
      conexao->Conecta();
    }
    // As the data modules' handlers do: the rows written come back alone; a
    // refusal reads the whole register again.
    tabela.AfterPost = tabela.AfterDelete = [](TTabela& t) {
      if (!t.TemAlteracoesPendentes()) return;
      if (t.AplicaAlteracoes())
        t.RelerGravadas();
      else
        t.Reler();
    };
    tabela.OnReconcileError = [this](TTabela& t, const QString& erro, TTipoDeAlteracao tipo) {
      recusas << t.Nome() + ": " + erro;
      tiposRecusados.push_back(tipo);
    };
  }

  void Insere(int id, const QString& nome, const QString& valor = "0") {
    outra.Executa("INSERT INTO ITINERARIOS (IDITINERARIO, CODIGO, NOME, VALOR) VALUES (?, ?, ?, ?)",
                  {id, id * 10, nome, valor});
  }
  QStringList NoBanco(const QString& coluna = "NOME") {
    TConsulta q = outra.Executa("SELECT " + coluna + " FROM ITINERARIOS ORDER BY IDITINERARIO");
    QStringList linhas;
    while (q.next()) linhas << q.value(0).toString();
    return linhas;
  }
  QStringList NaMemoria(TCursorDeDados& cursor, const QString& coluna = "NOME") {
    QStringList linhas;
    for (int i = 0; i < cursor.Quantidade(); ++i)
      linhas << cursor.Dados()->Valores(i).at(cursor.Dados()->ExigeColuna(coluna)).toString();
    return linhas;
  }
  void Abre() { AbreRegistro(tabela, pesquisa); }
  // The same rows read by search, as a run over many workers reads them.
  void AbrePorBusca() {
    porBusca.AfterPost = tabela.AfterPost;
    porBusca.DefineLeituraPorBusca(true);
    AbreRegistro(porBusca, pesquisaPorBusca);
  }

  TBaseTemporaria base;
  TConexao c;
  TConexao outra;
  TTabela tabela;
  TTabelaDePesquisa pesquisa;
  TTabela porBusca{c, "TabelaPorBusca", "SELECT * FROM ITINERARIOS ORDER BY NOME, IDITINERARIO", "ITINERARIOS",
                   "IDITINERARIO"};
  TTabelaDePesquisa pesquisaPorBusca{porBusca, "TabelaPesquisaPorBusca"};
  QStringList recusas;
  std::vector<TTipoDeAlteracao> tiposRecusados;
};

TEST_F(Registro, AbreTodasAsLinhasNaOrdemDaConsultaComSeusTipos) {
  Insere(3, "CENTRO", "1.5");
  Insere(1, "ANEL", "0.57");
  Insere(2, "BAIRRO", "123456789012.34");
  Abre();
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL", "BAIRRO", "CENTRO"}));
  EXPECT_EQ(NaMemoria(tabela, "VALOR"), (QStringList{"0.57", "123456789012.34", "1.50"}));
  EXPECT_EQ(tabela.Valor("CODIGO"), QVariant(10));
  const TColuna& chave = tabela.Colunas()[0];
  EXPECT_TRUE(chave.Chave);
  EXPECT_EQ(tabela.Colunas()[tabela.Dados()->ExigeColuna("NOME")].Tamanho, 50);
  EXPECT_EQ(tabela.Colunas()[tabela.Dados()->ExigeColuna("VALOR")].Escala, 2);
  EXPECT_EQ(pesquisa.Quantidade(), 3);
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "ANEL");
}

TEST_F(Registro, PesquisaAndaSozinhaEVeOQueAEdicaoGrava) {
  Insere(1, "ANEL");
  Insere(2, "BAIRRO");
  Insere(3, "CENTRO");
  Abre();
  ASSERT_TRUE(pesquisa.Localiza({"NOME"}, {"BAIRRO"}));
  tabela.Ultimo();
  tabela.Primeiro();
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "BAIRRO");

  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 9);
  tabela.DefineValor("NOME", "AAA");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NaMemoria(pesquisa), (QStringList{"AAA", "ANEL", "BAIRRO", "CENTRO"}));
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "BAIRRO");
  EXPECT_EQ(tabela.Valor("NOME").toString(), "AAA");
  EXPECT_TRUE(pesquisa.Localiza({"NOME"}, {"aaa"}, TCursorDeDados::SemCaixa));
  EXPECT_EQ(pesquisa.Linha(), 0);
}

TEST_F(Registro, AlteracaoGravaSoAsColunasMudadasPelaChave) {
  Insere(1, "ANEL", "1");
  Abre();
  // Another workstation changes the amount after this one read the row.
  outra.Executa("UPDATE ITINERARIOS SET VALOR = 7 WHERE IDITINERARIO = 1");
  tabela.Edita();
  tabela.DefineValor("NOME", "ANEL VIARIO");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NoBanco("NOME || '|' || VALOR"), QStringList{"ANEL VIARIO|7.00"});
  EXPECT_EQ(tabela.Valor("VALOR").toString(), "7.00");

  // Only the key identifies the row: the last writer wins.
  outra.Executa("UPDATE ITINERARIOS SET NOME = 'OUTRO' WHERE IDITINERARIO = 1");
  tabela.Edita();
  tabela.DefineValor("NOME", "MEU");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NoBanco(), QStringList{"MEU"});
}

TEST_F(Registro, InsercaoDeixaOPadraoDoBancoNasColunasVaziasEEliminacaoApagaPelaChave) {
  Abre();
  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 4);
  tabela.DefineValor("NOME", "NOVO");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NoBanco("NOME || '|' || VALOR"), QStringList{"NOVO|0.00"});
  EXPECT_EQ(tabela.Valor("VALOR").toString(), "0.00");

  Insere(5, "OUTRO");
  tabela.Reler();
  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"NOVO"}));
  ASSERT_TRUE(tabela.Elimina());
  EXPECT_EQ(NoBanco(), QStringList{"OUTRO"});
  EXPECT_EQ(NaMemoria(pesquisa), QStringList{"OUTRO"});
}

TEST_F(Registro, ReleituraAdiadaGuardaAsGravadasAteSerLigadaDeNovo) {
  Abre();
  tabela.AdiaReleitura(true);
  for (int id : {1, 2}) {
    tabela.Insere();
    tabela.DefineValor("IDITINERARIO", id);
    tabela.DefineValor("NOME", QString("LINHA %1").arg(id));
    ASSERT_TRUE(tabela.Grava());
  }
  // Written with the database's default, held as written until read back.
  EXPECT_EQ(NoBanco("VALOR"), (QStringList{"0.00", "0.00"}));
  const int valor = tabela.Dados()->ExigeColuna("VALOR");
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(tabela.Dados()->Valores(i).at(valor).isNull()) << i;
  EXPECT_TRUE(tabela.TemGravadasPorReler());

  // Both rows of the batch come back on the first read-back after it.
  tabela.AdiaReleitura(false);
  tabela.RelerGravadas();
  EXPECT_EQ(NaMemoria(tabela, "VALOR"), (QStringList{"0.00", "0.00"}));
  EXPECT_FALSE(tabela.TemGravadasPorReler());
}

// A batch lets go of the rows it will not look at again: they leave the
// memory (the search's too), not the file, and a read in the same
// transaction brings them back instead of keeping what is held as read.
TEST_F(Registro, LinhasSoltasSaemDaMemoriaEAReleituraAsTrazDeVolta) {
  Insere(1, "ANEL");
  Insere(2, "BAIRRO");
  Insere(3, "CENTRO");
  TTransacao transacao(c);
  Abre();
  tabela.SoltaAsLinhas({2, 99});
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL", "CENTRO"}));
  EXPECT_EQ(NaMemoria(pesquisa), (QStringList{"ANEL", "CENTRO"}));
  EXPECT_EQ(NoBanco(), (QStringList{"ANEL", "BAIRRO", "CENTRO"}));
  // A row being typed keeps every row where it is.
  tabela.Primeiro();
  tabela.Edita();
  tabela.SoltaAsLinhas({1, 3});
  EXPECT_EQ(tabela.Quantidade(), 2);
  tabela.Cancela();
  tabela.Reler();
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL", "BAIRRO", "CENTRO"}));
  transacao.Confirma();
}

TEST_F(Registro, TextosComAspasEPontoEVirgulaSaoGravadosComoDigitados) {
  Abre();
  const QString nome = "D'Ávila\"; DROP TABLE ITINERARIOS;--";
  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 1);
  tabela.DefineValor("NOME", nome);
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NoBanco(), QStringList{nome});
  ASSERT_TRUE(pesquisa.Localiza({"NOME"}, {nome}));
}

TEST_F(Registro, ValoresViramOTipoDaColuna) {
  Abre();
  tabela.Insere();
  struct Caso {
    const char* coluna;
    QVariant valor;
    QVariant esperado;
  };
  const std::vector<Caso> casos = {
      {"NOME", QString(50, 'x') + QString(10, ' '), QString(50, 'x')},
      {"NOME", QString::fromUtf8("Ação € “Sul”"), QString::fromUtf8("Ação € “Sul”")},
      {"VALOR", "1.005", "1.01"},
      {"VALOR", "-0.005", "-0.01"},
      {"VALOR", "-0.004", "0.00"},
      {"VALOR", "99.999", "100.00"},
      {"VALOR", " 12 ", "12.00"},
      {"VALOR", 3, "3.00"},
      {"VALOR", 0.57, "0.57"},
      {"VALOR", "123456789012.34", "123456789012.34"},
      // Texts near the written form, which only that form passes through unchanged.
      {"VALOR", "-0.00", "0.00"},
      {"VALOR", "007.50", "7.50"},
      {"VALOR", "+7.50", "7.50"},
      {"VALOR", "7.5", "7.50"},
      {"VALOR", ".50", "0.50"},
      {"VALOR", "-12.30", "-12.30"},
      {"CODIGO", "007", 7},
      {"CODIGO", "", QVariant(QMetaType(QMetaType::Int))},
      {"DIGITACAO", QDate(2024, 2, 29), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.coluna) + " = " + caso.valor.toString().toStdString());
    tabela.DefineValor(caso.coluna, caso.valor);
    EXPECT_EQ(tabela.Valor(caso.coluna), caso.esperado);
    EXPECT_EQ(tabela.Valor(caso.coluna).isNull(), caso.esperado.isNull());
  }
  for (const auto& [coluna, valor] : std::vector<std::pair<QString, QVariant>>{
           {"VALOR", "1,5"}, {"VALOR", "abc"}, {"VALOR", "1.2.3"}, {"VALOR", "-"}, {"VALOR", "1.5x"}, {"CODIGO", "x"}, {"CODIGO", "1.5"}, {"NAOEXISTE", 1},
           {"NOME", QString(51, 'x')}, {"NOME", QString::fromUtf8("日")}, {"NOME", QString::fromUtf8("Rua 日")}}) {
    SCOPED_TRACE(coluna.toStdString() + " = " + valor.toString().toStdString());
    EXPECT_THROW(tabela.DefineValor(coluna, valor), EErroDeBanco);
  }
}

TEST_F(Registro, ValoresExatosIdaEVolta) {
  Abre();
  int id = 1;
  for (const char* valor : {"0.57", "4.35", "1.15", "-0.57", "123456789012.34", "0.01"}) {
    tabela.Insere();
    tabela.DefineValor("IDITINERARIO", id);
    tabela.DefineValor("NOME", QString::number(id));
    tabela.DefineValor("VALOR", valor);
    ASSERT_TRUE(tabela.Grava());
    EXPECT_EQ(outra.Valor("SELECT CAST(VALOR AS VARCHAR(30)) FROM ITINERARIOS WHERE IDITINERARIO = ?", {id}).toString(),
              valor);
    EXPECT_EQ(tabela.Valor("VALOR").toString(), valor);
    ++id;
  }
  // Other scales read through the same rule.
  outra.Executa("DELETE FROM EVENTOS");
  outra.Executa("INSERT INTO EVENTOS (IDEVENTO, QUANTIDADE, VALORCOEFI) VALUES (1, 1.2345, 4.35)");
  outra.Executa("INSERT INTO PERFIS (IDPERFIL, ALIQSAT, INSSTAXAEMPRESA1) VALUES (1, 0.57, 20.1)");
  EXPECT_EQ(outra.Valor("SELECT QUANTIDADE FROM EVENTOS").toString(), "1.2345");
  EXPECT_EQ(outra.Valor("SELECT VALORCOEFI FROM EVENTOS").toString(), "4.35");
  EXPECT_EQ(outra.Valor("SELECT ALIQSAT FROM PERFIS").toString(), "0.57");
  EXPECT_EQ(outra.Valor("SELECT INSSTAXAEMPRESA1 FROM PERFIS").toString(), "20.10");
}

TEST_F(Registro, RecusaNaGravacaoDesfazAMudancaNaMemoria) {
  Insere(1, "ANEL");
  Insere(2, "BAIRRO");
  Abre();
  tabela.BeforeUpdateRecord = [](const TAlteracao& a) {
    if (a.ValorDoCampo("NOME").toString() == "RUIM") throw EErroDeBanco("nome ruim");
    if (a.Tipo() == TTipoDeAlteracao::Exclusao && a.ValorDoCampo("NOME").toString() == "BAIRRO")
      throw EErroDeBanco("não pode eliminar");
  };

  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"ANEL"}));
  tabela.Edita();
  tabela.DefineValor("NOME", "RUIM");
  tabela.DefineValor("VALOR", "9");
  EXPECT_FALSE(tabela.Grava());
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL", "BAIRRO"}));
  EXPECT_EQ(NaMemoria(tabela, "VALOR"), (QStringList{"0.00", "0.00"}));

  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 3);
  tabela.DefineValor("NOME", "RUIM");
  EXPECT_FALSE(tabela.Grava());
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL", "BAIRRO"}));

  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"BAIRRO"}));
  EXPECT_FALSE(tabela.Elimina());
  EXPECT_EQ(NaMemoria(pesquisa), (QStringList{"ANEL", "BAIRRO"}));

  EXPECT_EQ(recusas, (QStringList{"TabelaCadItinerarios: nome ruim", "TabelaCadItinerarios: nome ruim",
                                  "TabelaCadItinerarios: não pode eliminar"}));
  EXPECT_EQ(tiposRecusados, (std::vector<TTipoDeAlteracao>{TTipoDeAlteracao::Alteracao, TTipoDeAlteracao::Insercao,
                                                             TTipoDeAlteracao::Exclusao}));
  EXPECT_EQ(NoBanco(), (QStringList{"ANEL", "BAIRRO"}));
  EXPECT_EQ(NoBanco("VALOR"), (QStringList{"0.00", "0.00"}));
}

TEST_F(Registro, AlteracaoDeLinhaQueOutroEliminouEhRecusada) {
  Insere(1, "ANEL");
  Abre();
  outra.Executa("DELETE FROM ITINERARIOS");
  tabela.Edita();
  tabela.DefineValor("NOME", "NOVO");
  EXPECT_FALSE(tabela.Grava());
  ASSERT_EQ(recusas.size(), 1);
  EXPECT_TRUE(recusas.first().contains("Registro não encontrado")) << recusas.first().toStdString();
  EXPECT_TRUE(tabela.Vazia());
  EXPECT_TRUE(NoBanco().isEmpty());
}

TEST_F(Registro, VariasMudancasPendentesVaoJuntasOuNenhuma) {
  Insere(1, "ANEL");
  Abre();
  tabela.AfterPost = nullptr;
  tabela.Edita();
  tabela.DefineValor("NOME", "ANEL VIARIO");
  tabela.Grava();
  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 2);
  tabela.DefineValor("NOME", "BAIRRO");
  tabela.Grava();
  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 1);  // the key of ANEL: the database refuses it
  tabela.DefineValor("NOME", "CENTRO");
  tabela.Grava();
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL VIARIO", "BAIRRO", "CENTRO"}));
  EXPECT_FALSE(tabela.AplicaAlteracoes());
  EXPECT_EQ(NaMemoria(tabela), QStringList{"ANEL"});
  EXPECT_EQ(NoBanco(), QStringList{"ANEL"});
  EXPECT_FALSE(tabela.TemAlteracoesPendentes());
}

TEST_F(Registro, EliminacaoRecusadaAntesNaoMudaNada) {
  Insere(1, "ANEL");
  Abre();
  int perguntas = 0;
  tabela.BeforeDelete = [&perguntas](TTabela&) {
    ++perguntas;
    return false;
  };
  EXPECT_FALSE(tabela.Elimina());
  EXPECT_EQ(perguntas, 1);
  EXPECT_EQ(NaMemoria(tabela), QStringList{"ANEL"});
  EXPECT_EQ(NoBanco(), QStringList{"ANEL"});
}

TEST_F(Registro, ValidadorRecusaOValorAoSerDigitado) {
  Insere(1, "ANEL");
  Abre();
  QString vistoPeloValidador;
  tabela.DefineValidador("nome", [this, &vistoPeloValidador](const QVariant& v) {
    vistoPeloValidador = tabela.Valor("NOME").toString();
    if (v.toString().trimmed().isEmpty()) throw EErroDeBanco("vazio");
  });
  tabela.Edita();
  tabela.DefineValor("NOME", "NOVO");
  EXPECT_EQ(vistoPeloValidador, "NOVO");
  EXPECT_THROW(tabela.DefineValor("NOME", "  "), EErroDeBanco);
  EXPECT_EQ(tabela.Valor("NOME").toString(), "NOVO");
}

TEST_F(Registro, ReleituraMantemOCursorNaMesmaLinha) {
  Insere(1, "BAIRRO");
  Insere(2, "CENTRO");
  Abre();
  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"CENTRO"}));
  ASSERT_TRUE(pesquisa.Localiza({"NOME"}, {"BAIRRO"}));
  Insere(3, "ANEL");
  pesquisa.Reler();
  EXPECT_EQ(tabela.Valor("NOME").toString(), "CENTRO");
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "BAIRRO");
  outra.Executa("DELETE FROM ITINERARIOS WHERE NOME = 'BAIRRO'");
  tabela.Reler();
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "CENTRO");
}

TEST_F(Registro, NavegacaoComoNosConjuntosDeDados) {
  Abre();
  EXPECT_TRUE(tabela.Fim());
  EXPECT_TRUE(tabela.Inicio());
  EXPECT_TRUE(tabela.Valor("NOME").isNull());
  Insere(1, "ANEL");
  Insere(2, "BAIRRO");
  tabela.Reler();
  QStringList lidos;
  for (tabela.Primeiro(); !tabela.Fim(); tabela.Proximo()) lidos << tabela.Valor("NOME").toString();
  EXPECT_EQ(lidos, (QStringList{"ANEL", "BAIRRO"}));
  // Past the end the cursor still stands on the last row.
  EXPECT_EQ(tabela.Valor("NOME").toString(), "BAIRRO");
  tabela.Primeiro();
  tabela.Anterior();
  EXPECT_TRUE(tabela.Inicio());
  EXPECT_EQ(tabela.Valor("NOME").toString(), "ANEL");
}

TEST_F(Registro, AfterScrollSoQuandoUmMovimentoPedidoMudaALinha) {
  Insere(1, "ANEL");
  Insere(2, "BAIRRO");
  Insere(3, "CENTRO");
  QStringList vistos;
  tabela.AfterScroll = [&vistos](TTabela& t) { vistos << t.Valor("NOME").toString(); };
  Abre();
  EXPECT_TRUE(vistos.isEmpty()) << "opening is no move";
  tabela.Proximo();
  tabela.Proximo();
  tabela.Proximo();  // past the end: still on CENTRO
  tabela.Ultimo();
  tabela.Anterior();
  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"ANEL"}));
  tabela.Primeiro();
  EXPECT_EQ(vistos, QStringList({"BAIRRO", "CENTRO", "BAIRRO", "ANEL"}));
  // The search copy walks alone; a reading keeps the row.
  vistos.clear();
  pesquisa.Ultimo();
  tabela.Reler();
  EXPECT_TRUE(vistos.isEmpty());
}

TEST_F(Registro, EditarRegistroVazioInsereEFecharFechaAPesquisa) {
  Abre();
  tabela.Edita();
  EXPECT_TRUE(tabela.EmInsercao());
  tabela.Cancela();
  tabela.Fecha();
  EXPECT_FALSE(pesquisa.Ativa());
  EXPECT_THROW(tabela.Insere(), EErroDeBanco);
  Insere(1, "ANEL");
  Abre();
  EXPECT_TRUE(pesquisa.Ativa());
  EXPECT_EQ(NaMemoria(pesquisa), QStringList{"ANEL"});
}

TEST_F(Registro, TabelaForaDaListaNaoViraRegistro) {
  EXPECT_THROW(TTabela(c, "X", "SELECT * FROM RDB$RELATIONS", "RDB$RELATIONS", "RDB$RELATION_ID"), EErroDeBanco);
  EXPECT_THROW(TTabela(c, "X", "SELECT * FROM ESTADOS", "ESTADOS", "UF"), EErroDeBanco);
}

TEST_F(Registro, GradeSegueInsercoesAlteracoesEliminacoesEReleituras) {
  Insere(1, "ANEL", "1234.5");
  outra.Executa("UPDATE ITINERARIOS SET DIGITACAO = '2024-02-29 13:45:00'");
  TModeloDaTabela grade(tabela);
  QAbstractItemModelTester verificador(&grade, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(grade.rowCount(), 0);
  Abre();
  ASSERT_EQ(grade.rowCount(), 1);
  const int nome = tabela.Dados()->ExigeColuna("NOME");
  const int valor = tabela.Dados()->ExigeColuna("VALOR");
  const int digitacao = tabela.Dados()->ExigeColuna("DIGITACAO");
  EXPECT_EQ(grade.headerData(nome, Qt::Horizontal).toString(), "NOME");
  grade.DefineTitulo("NOME", "Nome");
  EXPECT_EQ(grade.headerData(nome, Qt::Horizontal).toString(), "Nome");
  EXPECT_EQ(grade.data(grade.index(0, valor)).toString(), "1234,50");
  EXPECT_EQ(grade.data(grade.index(0, digitacao)).toString(), "29/02/2024 13:45:00");

  int inseridas = 0, removidas = 0, alteradas = 0, refeitas = 0;
  QObject::connect(&grade, &QAbstractItemModel::rowsInserted, [&] { ++inseridas; });
  QObject::connect(&grade, &QAbstractItemModel::rowsRemoved, [&] { ++removidas; });
  QObject::connect(&grade, &QAbstractItemModel::dataChanged, [&] { ++alteradas; });
  QObject::connect(&grade, &QAbstractItemModel::modelReset, [&] { ++refeitas; });

  tabela.Edita();
  tabela.DefineValor("VALOR", "2");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(grade.data(grade.index(0, valor)).toString(), "2,00");
  EXPECT_GE(alteradas, 1);
  EXPECT_EQ(refeitas, 0);  // same rows in the same order: no reset, the view keeps its place

  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 2);
  tabela.DefineValor("NOME", "BAIRRO");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(grade.rowCount(), 2);
  EXPECT_EQ(grade.data(grade.index(1, nome)).toString(), "BAIRRO");
  EXPECT_EQ(inseridas, 1);

  ASSERT_TRUE(tabela.Elimina());
  EXPECT_EQ(grade.rowCount(), 1);
  EXPECT_EQ(removidas, 1);

  tabela.Fecha();
  EXPECT_EQ(grade.rowCount(), 0);
  Abre();
  EXPECT_EQ(grade.rowCount(), 1);
  EXPECT_EQ(grade.data(grade.index(0, nome)).toString(), "ANEL");
}

TEST_F(Registro, GravacaoTrazSoAsLinhasGravadasEReleituraTrazAsDosOutros) {
  Insere(1, "ANEL");
  Insere(2, "BAIRRO");
  Abre();
  // Another workstation renames one row and adds another; a trigger of the
  // database changes what this one writes.
  outra.Executa("UPDATE ITINERARIOS SET NOME = 'ANEL VIARIO' WHERE IDITINERARIO = 1");
  Insere(3, "CENTRO");
  outra.Executa("CREATE TRIGGER ITINERARIOS_TESTE FOR ITINERARIOS BEFORE UPDATE AS "
                "BEGIN NEW.CODIGO = NEW.CODIGO + 1000; END");

  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"BAIRRO"}));
  tabela.Edita();
  tabela.DefineValor("VALOR", "5");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NaMemoria(tabela), (QStringList{"ANEL", "BAIRRO"}));
  EXPECT_EQ(NaMemoria(tabela, "VALOR"), (QStringList{"0.00", "5.00"}));
  EXPECT_EQ(tabela.Valor("CODIGO"), QVariant(1020));

  tabela.Reler();
  EXPECT_EQ(NaMemoria(pesquisa), (QStringList{"ANEL VIARIO", "BAIRRO", "CENTRO"}));
  EXPECT_EQ(tabela.Valor("NOME").toString(), "BAIRRO");
}

TEST_F(Registro, RecusaDoBancoDesfazALinhaEReleTudo) {
  Insere(1, "ANEL");
  Abre();
  Insere(2, "BAIRRO");
  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 1);  // the key of ANEL
  tabela.DefineValor("NOME", "CENTRO");
  EXPECT_FALSE(tabela.Grava());
  ASSERT_EQ(recusas.size(), 1);
  EXPECT_EQ(NaMemoria(pesquisa), (QStringList{"ANEL", "BAIRRO"}));
  EXPECT_EQ(NoBanco(), (QStringList{"ANEL", "BAIRRO"}));
}

// After every write the rows in memory stand in the order a whole re-read
// would give them, the edit cursor on the row written and the search cursor
// and the grid on their own rows.
TEST_F(Registro, LinhaGravadaTomaOLugarQueAReleituraDaria) {
  Insere(1, "BAIRRO");
  Insere(2, "CENTRO");
  Insere(3, "MORRO");
  TModeloDaTabela grade(tabela);
  QAbstractItemModelTester verificador(&grade, QAbstractItemModelTester::FailureReportingMode::Fatal);
  Abre();
  ASSERT_TRUE(pesquisa.Localiza({"NOME"}, {"MORRO"}));
  int movidas = 0;
  QObject::connect(&grade, &QAbstractItemModel::rowsMoved, [&movidas] { ++movidas; });

  struct Caso {
    int id;  // 0: a new row
    QString nome;
  };
  // Windows-1252 order: capitals, then small letters, then accented capitals.
  const std::vector<Caso> casos = {{0, "ÁGUA"}, {0, "abc"}, {0, "CENTRO"}, {1, "ZONA"}, {0, "AAA"},
                                   {3, "ÉDEN"}, {1, "BAIRRO"}, {2, "zz"}};
  int proximo = 10;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome.toStdString());
    if (caso.id == 0) {
      tabela.Insere();
      tabela.DefineValor("IDITINERARIO", ++proximo);
    } else {
      ASSERT_TRUE(tabela.Localiza({"IDITINERARIO"}, {caso.id}));
      tabela.Edita();
    }
    tabela.DefineValor("NOME", caso.nome);
    ASSERT_TRUE(tabela.Grava());
    QStringList ordemDoBanco;
    for (TConsulta q = outra.Executa("SELECT NOME FROM ITINERARIOS ORDER BY NOME"); q.next();)
      ordemDoBanco << q.value(0).toString();
    EXPECT_EQ(NaMemoria(tabela), ordemDoBanco);
    EXPECT_EQ(tabela.Valor("NOME").toString(), caso.nome);
    EXPECT_EQ(pesquisa.Valor("IDITINERARIO"), QVariant(3));
  }
  EXPECT_GE(movidas, 4);

  // A search cursor walking in an order of its own (walked once, so that
  // order is in place before the write) sees the rows where they went.
  pesquisa.Ordena("NOME");
  QStringList andando;
  for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) andando << pesquisa.Valor("NOME").toString();
  tabela.Localiza({"IDITINERARIO"}, {11});
  tabela.Edita();
  tabela.DefineValor("NOME", "AAAA");
  ASSERT_TRUE(tabela.Grava());
  andando.clear();
  for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) andando << pesquisa.Valor("NOME").toString();
  QStringList semCaixa = NaMemoria(tabela);
  std::stable_sort(semCaixa.begin(), semCaixa.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(andando, semCaixa);
}

// An order the memory cannot follow (an expression) leaves a written row
// where it was put, with what the database holds.
TEST_F(Registro, OrdemDesconhecidaDeixaALinhaOndeEsta) {
  TTabela porExpressao(c, "TabelaCadItinerarios", "SELECT * FROM ITINERARIOS ORDER BY UPPER(NOME)", "ITINERARIOS",
                       "IDITINERARIO");
  porExpressao.AfterPost = tabela.AfterPost;
  Insere(1, "BAIRRO");
  porExpressao.Abre();
  porExpressao.Insere();
  porExpressao.DefineValor("IDITINERARIO", 2);
  porExpressao.DefineValor("NOME", "ANEL");
  ASSERT_TRUE(porExpressao.Grava());
  EXPECT_EQ(NaMemoria(porExpressao), (QStringList{"BAIRRO", "ANEL"}));
  EXPECT_EQ(NaMemoria(porExpressao, "VALOR"), (QStringList{"0.00", "0.00"}));
}

// A filter hides rows from the cursor's walks and locates, keeps the order
// it walks in, follows the rows as they change and goes when emptied.
TEST_F(Registro, FiltroMostraSoAsLinhasAceitasNaOrdemDoCursor) {
  Insere(1, "DELTA", "1");
  Insere(2, "ALFA", "2");
  Insere(3, "CHARLIE", "1");
  Insere(4, "BRAVO", "2");
  Abre();
  auto andando = [this] {
    QStringList nomes;
    for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) nomes << pesquisa.Valor("NOME").toString();
    return nomes;
  };
  const int valor = pesquisa.Dados()->ExigeColuna("VALOR");
  pesquisa.Filtra([valor](const QVariantList& v) { return v.at(valor).toString() == "1.00"; });
  EXPECT_EQ(andando(), (QStringList{"CHARLIE", "DELTA"}));
  EXPECT_FALSE(pesquisa.Localiza({"NOME"}, {"ALFA"}));
  EXPECT_TRUE(pesquisa.Localiza({"NOME"}, {"DELTA"}));
  pesquisa.Ultimo();
  pesquisa.Anterior();
  EXPECT_EQ(pesquisa.Valor("NOME").toString(), "CHARLIE");
  EXPECT_EQ(pesquisa.Quantidade(), 4);

  // A row written with the accepted value joins the walk in its place.
  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"BRAVO"}));
  tabela.Edita();
  tabela.DefineValor("VALOR", "1");
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(andando(), (QStringList{"BRAVO", "CHARLIE", "DELTA"}));

  pesquisa.Filtra([](const QVariantList&) { return false; });
  pesquisa.Primeiro();
  EXPECT_TRUE(pesquisa.Fim());
  pesquisa.Filtra({});
  EXPECT_EQ(andando(), (QStringList{"ALFA", "BRAVO", "CHARLIE", "DELTA"}));
}

// A search by a whole value finds the row a walk from the top of the
// cursor's order would find, whatever happened to the rows since the last
// search: rows written, moved by their new name, removed, read again, and
// the cursor's order and filter. Duplicate names, trailing blanks, case and
// a number searched as text are where a keyed lookup could go wrong.
TEST_F(Registro, LocalizaPorValorAchaALinhaQueAVarreduraAcharia) {
  Insere(1, "ANEL", "1");
  Insere(2, "BAIRRO", "2");
  Insere(3, "CENTRO", "1");
  Insere(4, "ANEL", "2");
  Abre();
  // The key of the first row a walk finds, -1 when none.
  auto varrendo = [this](const QString& coluna, const QVariant& valor, int opcoes) {
    const int indice = pesquisa.Dados()->ExigeColuna(coluna);
    for (pesquisa.Primeiro(); !pesquisa.Fim(); pesquisa.Proximo()) {
      const QVariant v = pesquisa.Valor(indice);
      if (v.isNull()) continue;
      const QString a = v.toString().trimmed();
      const QString b = valor.toString().trimmed();
      if (opcoes & TCursorDeDados::SemCaixa ? a.compare(b, Qt::CaseInsensitive) == 0 : a == b)
        return pesquisa.Valor("IDITINERARIO").toInt();
    }
    return -1;
  };
  auto confere = [&](const char* momento) {
    struct Caso {
      const char* coluna;
      QVariant valor;
      int opcoes;
    };
    const Caso casos[] = {
        {"NOME", "ANEL", TCursorDeDados::Exata},     {"NOME", "anel", TCursorDeDados::SemCaixa},
        {"NOME", "anel", TCursorDeDados::Exata},     {"NOME", "CENTRO  ", TCursorDeDados::Exata},
        {"NOME", "BAIRRO", TCursorDeDados::SemCaixa}, {"NOME", "NENHUM", TCursorDeDados::Exata},
        {"NOME", "CENTRAL", TCursorDeDados::Exata},
        {"NOME", "PRAIA", TCursorDeDados::SemCaixa},  {"CODIGO", "30", TCursorDeDados::Exata},
        {"CODIGO", 20, TCursorDeDados::SemCaixa},     {"IDITINERARIO", 4, TCursorDeDados::Exata},
    };
    for (const Caso& caso : casos) {
      const int esperada = varrendo(caso.coluna, caso.valor, caso.opcoes);
      pesquisa.Primeiro();
      const bool achou = pesquisa.Localiza({caso.coluna}, {caso.valor}, caso.opcoes);
      EXPECT_EQ(achou ? pesquisa.Valor("IDITINERARIO").toInt() : -1, esperada)
          << momento << ": " << caso.coluna << " = " << caso.valor.toString().toStdString();
    }
  };
  confere("aberto");

  // A row written in the middle shifts every row after it.
  tabela.Insere();
  tabela.DefineValor("IDITINERARIO", 5);
  tabela.DefineValor("CODIGO", 30);
  tabela.DefineValor("NOME", "AAA");
  ASSERT_TRUE(tabela.Grava());
  confere("inserida antes das outras");

  // A new name moves the row to where the order puts it.
  ASSERT_TRUE(tabela.Localiza({"IDITINERARIO"}, {1}));
  tabela.Edita();
  tabela.DefineValor("NOME", "PRAIA");
  ASSERT_TRUE(tabela.Grava());
  confere("renomeada");
  // One that keeps its place in the order.
  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"CENTRO"}));
  tabela.Edita();
  tabela.DefineValor("NOME", "CENTRAL");
  ASSERT_TRUE(tabela.Grava());
  confere("renomeada no lugar");

  ASSERT_TRUE(tabela.Localiza({"NOME"}, {"CENTRAL"}));
  ASSERT_TRUE(tabela.Elimina());
  confere("eliminada");

  Insere(6, "anel", "1");
  Insere(7, "BAIRRO", "1");
  tabela.Reler();
  confere("relida com as linhas de outra estação");

  pesquisa.Ordena("VALOR");
  confere("na ordem do valor");
  const int valor = pesquisa.Dados()->ExigeColuna("VALOR");
  pesquisa.Filtra([valor](const QVariantList& v) { return v.at(valor).toString() == "1.00"; });
  confere("só as de valor 1");
  pesquisa.Filtra({});
  pesquisa.Ordena(QString());
  confere("sem ordem nem filtro");
}

// A register read by search (the workers of a run over a large company)
// finds what the whole register finds, holding only the rows sought.
TEST_F(Registro, LidoPorBuscaAchaOQueOInteiroAchaESoGuardaOsAchados) {
  Insere(1, "ANEL", "1");
  Insere(2, "BAIRRO", "2");
  Insere(3, "CENTRO", "1");
  Insere(4, "ANEL", "2");
  Insere(5, "anel", "3");
  Abre();
  AbrePorBusca();
  EXPECT_EQ(porBusca.Quantidade(), 0);
  EXPECT_EQ(porBusca.Colunas().size(), tabela.Colunas().size());

  struct Caso {
    const char* coluna;
    QVariant valor;
    int opcoes;
    int guardadas;  // the rows the search leaves held
  };
  const Caso casos[] = {
      {"NOME", "ANEL", TCursorDeDados::Exata, 2},      {"NOME", "anel", TCursorDeDados::SemCaixa, 3},
      {"NOME", "anel", TCursorDeDados::Exata, 1},      {"NOME", "CENTRO  ", TCursorDeDados::Exata, 1},
      {"NOME", "NENHUM", TCursorDeDados::Exata, 0},    {"CODIGO", "30", TCursorDeDados::Exata, 1},
      {"CODIGO", 20, TCursorDeDados::SemCaixa, 1},     {"CODIGO", "trinta", TCursorDeDados::Exata, 0},
      {"IDITINERARIO", 4, TCursorDeDados::Exata, 1},   {"NOME", QVariant(), TCursorDeDados::Exata, 0},
      {"NOME", "BAI", TCursorDeDados::Parcial, 5},
  };
  for (const Caso& caso : casos) {
    const bool esperado = pesquisa.Localiza({caso.coluna}, {caso.valor}, caso.opcoes);
    const bool achou = pesquisaPorBusca.Localiza({caso.coluna}, {caso.valor}, caso.opcoes);
    const QString texto = QString(caso.coluna) + " = " + caso.valor.toString();
    EXPECT_EQ(achou, esperado) << texto.toStdString();
    if (achou && esperado) {
      EXPECT_EQ(pesquisaPorBusca.Valor("IDITINERARIO"), pesquisa.Valor("IDITINERARIO")) << texto.toStdString();
    }
    EXPECT_EQ(porBusca.Quantidade(), caso.guardadas) << texto.toStdString();
  }

  // A row found is edited and written as in any register, and a search
  // after it reads what the database holds.
  ASSERT_TRUE(porBusca.Localiza({"IDITINERARIO"}, {2}));
  porBusca.Edita();
  porBusca.DefineValor("NOME", "BAIRRO NOVO");
  ASSERT_TRUE(porBusca.Grava());
  EXPECT_EQ(NoBanco(), (QStringList{"ANEL", "BAIRRO NOVO", "CENTRO", "ANEL", "anel"}));
  EXPECT_FALSE(pesquisaPorBusca.Localiza({"NOME"}, {"BAIRRO"}));
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"NOME"}, {"BAIRRO NOVO"}));
  EXPECT_EQ(pesquisaPorBusca.Valor("IDITINERARIO").toInt(), 2);

  // A change kept in memory is never dropped by the read of another search.
  porBusca.AfterPost = {};
  porBusca.Edita();
  porBusca.DefineValor("NOME", "PENDENTE");
  ASSERT_TRUE(porBusca.Grava());
  EXPECT_THROW(pesquisaPorBusca.Localiza({"NOME"}, {"CENTRO"}), EErroDeBanco);
}

// A run announces the values it will look for, in its order: they are read
// a block at a time, and each search still finds what the whole register
// finds, with what another station wrote between two searches.
TEST_F(Registro, BuscasAnunciadasLeemUmBlocoEAchamOQueOInteiroAcha) {
  Insere(1, "ANEL", "1");
  Insere(2, "BAIRRO", "2");
  Insere(3, "CENTRO", "1");
  Insere(4, "DUNA", "2");
  Insere(5, "ESTRADA", "3");
  Abre();
  AbrePorBusca();
  porBusca.AnunciaBuscas("NOME", {"CENTRO", "ANEL", "NENHUM", "ESTRADA"});

  struct Caso {
    const char* nome;
    int opcoes;
    int guardadas;  // the rows the search leaves held
  };
  const Caso casos[] = {
      {"CENTRO", TCursorDeDados::Exata, 3},      // the block from it: CENTRO, ANEL, ESTRADA
      {"ANEL", TCursorDeDados::Exata, 3},        // among the block's rows
      {"NENHUM", TCursorDeDados::Exata, 3},      // announced, in no row
      {"estrada", TCursorDeDados::SemCaixa, 1},  // not as announced: alone
      {"DUNA", TCursorDeDados::Exata, 1},        // never announced
      {"ESTRADA", TCursorDeDados::Exata, 1},     // the block from the last one announced
  };
  for (const Caso& caso : casos) {
    const bool esperado = pesquisa.Localiza({"NOME"}, {caso.nome}, caso.opcoes);
    const bool achou = pesquisaPorBusca.Localiza({"NOME"}, {caso.nome}, caso.opcoes);
    EXPECT_EQ(achou, esperado) << caso.nome;
    if (achou && esperado) {
      EXPECT_EQ(pesquisaPorBusca.Valor("IDITINERARIO"), pesquisa.Valor("IDITINERARIO")) << caso.nome;
    }
    EXPECT_EQ(porBusca.Quantidade(), caso.guardadas) << caso.nome;
  }

  // A row of the block changed by another station after the block was read.
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"NOME"}, {"CENTRO"}));
  outra.Executa("UPDATE ITINERARIOS SET CODIGO = '99' WHERE IDITINERARIO = 5");
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"NOME"}, {"ESTRADA"}));
  EXPECT_EQ(pesquisaPorBusca.Valor("CODIGO").toInt(), 99);

  // Forgotten, each search reads its own rows again.
  porBusca.AnunciaBuscas("NOME", {});
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"NOME"}, {"CENTRO"}));
  EXPECT_EQ(porBusca.Quantidade(), 1);

  // Keys announced for an integer column (a run that has each worker's key),
  // as numbers or by their digits, in one transaction as a run reads them: a
  // block read serves the next searches while the connection writes nothing.
  TTransacao transacao(c);
  porBusca.AnunciaBuscas("IDITINERARIO", {3, 1, "42", qint64(5)});
  struct CasoDaChave {
    QVariant chave;
    int guardadas;
  };
  const CasoDaChave chaves[] = {
      {3, 3},    // the block from it: 3, 1, 5 (42 is in no row)
      {1, 3},    // among the block's rows
      {"5", 3},  // typed as text: sought as the column's number, in the block
      {42, 3},   // announced, in no row
      {2, 1},    // never announced
      {5, 1},    // the block from the last one announced
      {"x", 0},  // no number at all: no row
  };
  for (const CasoDaChave& caso : chaves) {
    const QString texto = "IDITINERARIO = " + caso.chave.toString();
    const bool esperado = pesquisa.Localiza({"IDITINERARIO"}, {caso.chave}, TCursorDeDados::SemCaixa);
    const bool achou = pesquisaPorBusca.Localiza({"IDITINERARIO"}, {caso.chave}, TCursorDeDados::SemCaixa);
    EXPECT_EQ(achou, esperado) << texto.toStdString();
    if (achou && esperado) {
      EXPECT_EQ(pesquisaPorBusca.Valor("NOME"), pesquisa.Valor("NOME")) << texto.toStdString();
    }
    EXPECT_EQ(porBusca.Quantidade(), caso.guardadas) << texto.toStdString();
  }

  // The connection wrote a row of the block held: the next search reads
  // again and sees what it wrote.
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"IDITINERARIO"}, {3}));
  c.Executa("UPDATE ITINERARIOS SET NOME = 'ANEL NOVO' WHERE IDITINERARIO = 1");
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"IDITINERARIO"}, {1}));
  EXPECT_EQ(pesquisaPorBusca.Valor("NOME").toString(), "ANEL NOVO");
  EXPECT_EQ(porBusca.Quantidade(), 3);
}

// A run that takes a few columns of each row reads those alone (with the key
// and the order's columns); such rows can never be written back, and once the
// run lets go of them the register reads whole rows again.
TEST_F(Registro, BuscasComPoucasColunasNaoSeGravamEVoltamInteirasNoFim) {
  Insere(1, "ANEL", "1");
  Insere(2, "BAIRRO", "2");
  Insere(3, "CENTRO", "1");
  Abre();
  AbrePorBusca();
  const auto nomes = [this] {
    QStringList n;
    for (const TColuna& coluna : porBusca.Colunas()) n << coluna.Nome;
    return n;
  };
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"IDITINERARIO"}, {2}));
  const QStringList inteiras = nomes();
  ASSERT_TRUE(inteiras.contains("VALOR"));

  EXPECT_THROW(porBusca.DefineColunasDasBuscas({"CODIGO", "VALOR; DELETE"}), EErroDeBanco);
  porBusca.AnunciaBuscas("IDITINERARIO", {1, 2, 3});
  porBusca.DefineColunasDasBuscas({"codigo"});
  // Found as before, from the block read; the key and the order's columns come along.
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"IDITINERARIO"}, {1}));
  EXPECT_EQ(nomes(), (QStringList{"IDITINERARIO", "NOME", "CODIGO"}));
  EXPECT_EQ(pesquisaPorBusca.Valor("CODIGO").toString().trimmed(), "10");
  EXPECT_EQ(porBusca.Quantidade(), 3);
  EXPECT_TRUE(porBusca.LidaSemTodasAsColunas());
  EXPECT_THROW(pesquisaPorBusca.Valor("VALOR"), EErroDeBanco);
  // Written back, such a row would lose what was not read.
  ASSERT_TRUE(porBusca.Localiza({"IDITINERARIO"}, {3}));
  EXPECT_THROW(porBusca.Edita(), EErroDeBanco);
  EXPECT_THROW(porBusca.Insere(), EErroDeBanco);
  EXPECT_THROW(porBusca.Elimina(), EErroDeBanco);
  EXPECT_EQ(NoBanco(), (QStringList{"ANEL", "BAIRRO", "CENTRO"}));

  // The run ends: the narrow rows go, and the next search reads whole rows,
  // which can be edited again.
  porBusca.DefineColunasDasBuscas({});
  EXPECT_EQ(porBusca.Quantidade(), 0);
  ASSERT_TRUE(pesquisaPorBusca.Localiza({"IDITINERARIO"}, {1}));
  EXPECT_EQ(nomes(), inteiras);
  EXPECT_FALSE(porBusca.LidaSemTodasAsColunas());
  ASSERT_TRUE(porBusca.Localiza({"IDITINERARIO"}, {1}));
  porBusca.Edita();
  porBusca.DefineValor("NOME", "ANEL NOVO");
  ASSERT_TRUE(porBusca.Grava());
  EXPECT_EQ(NoBanco(), (QStringList{"ANEL NOVO", "BAIRRO", "CENTRO"}));
}

TEST(OrdemDaConsulta, SoAOrdemDoNivelDeCimaESoDeColunas) {
  std::vector<TColuna> colunas(3);
  colunas[0].Nome = "IDITINERARIO";
  colunas[0].Tipo = QMetaType::Int;
  colunas[1].Nome = "NOME";
  colunas[1].Tipo = QMetaType::QString;
  colunas[2].Nome = "VALOR";
  colunas[2].Tipo = QMetaType::Double;
  colunas[2].Escala = 2;
  struct Caso {
    QString consulta;
    QString semOrdem;
    bool conhecida;
  };
  const std::vector<Caso> casos = {
      {"SELECT * FROM ITINERARIOS ORDER BY NOME", "SELECT * FROM ITINERARIOS", true},
      {"select i.* from ITINERARIOS i order by i.nome desc, i.IDITINERARIO", "select i.* from ITINERARIOS i", true},
      {"SELECT * FROM ITINERARIOS WHERE NOME <> 'X ORDER BY Y' ORDER BY VALOR NULLS LAST",
       "SELECT * FROM ITINERARIOS WHERE NOME <> 'X ORDER BY Y'", true},
      {"SELECT * FROM (SELECT * FROM ITINERARIOS ORDER BY VALOR) ORDER BY 2",
       "SELECT * FROM (SELECT * FROM ITINERARIOS ORDER BY VALOR)", false},
      {"SELECT * FROM ITINERARIOS ORDER BY UPPER(NOME)", "SELECT * FROM ITINERARIOS", false},
      {"SELECT * FROM ITINERARIOS ORDER BY CODIGO", "SELECT * FROM ITINERARIOS", false},
      {"SELECT * FROM ITINERARIOS", "SELECT * FROM ITINERARIOS", false},
  };
  for (const Caso& caso : casos) {
    TOrdemDaConsulta ordem(caso.consulta);
    EXPECT_EQ(ordem.SemOrdem(), caso.semOrdem) << caso.consulta.toStdString();
    EXPECT_EQ(ordem.Liga(colunas), caso.conhecida) << caso.consulta.toStdString();
  }
}

TEST(OrdemDaConsulta, ComparaComoOBanco) {
  std::vector<TColuna> colunas(2);
  colunas[0].Nome = "NOME";
  colunas[0].Tipo = QMetaType::QString;
  colunas[1].Nome = "VALOR";
  colunas[1].Tipo = QMetaType::Double;
  colunas[1].Escala = 2;
  TOrdemDaConsulta porNome("SELECT * FROM T ORDER BY NOME, VALOR DESC");
  ASSERT_TRUE(porNome.Liga(colunas));
  struct Caso {
    QVariantList a, b;
    int esperado;
  };
  const QVariant nulo(QMetaType(QMetaType::QString));
  const std::vector<Caso> casos = {
      {{"A", "1.00"}, {"B", "1.00"}, -1},
      {{"Z", "1.00"}, {"a", "1.00"}, -1},       // capitals before small letters
      {{"z", "1.00"}, {"Á", "1.00"}, -1},       // then the accented ones, by their codes
      {{"A  ", "1.00"}, {"A", "1.00"}, 0},      // trailing blanks do not count
      {{"A", "1.00"}, {"A\t", "1.00"}, 1},      // the shorter is padded with blanks, not cut
      {{nulo, "1.00"}, {"", "1.00"}, -1},       // Null first when ascending
      {{"A", "9.50"}, {"A", "10.00"}, 1},       // descending, as numbers
      {{"A", QVariant(QMetaType(QMetaType::Double))}, {"A", "1.00"}, 1},  // Null last when descending
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(porNome.Compara(caso.a, caso.b), caso.esperado) << caso.a.at(0).toString().toStdString();
    EXPECT_EQ(porNome.Compara(caso.b, caso.a), -caso.esperado) << caso.a.at(0).toString().toStdString();
  }
}

TEST_F(Registro, ValoresQueAColunaNaoGuardaSaoRecusadosNomeandoAColuna) {
  Abre();
  tabela.Insere();
  tabela.DefineValor("CODIGO", 12);
  tabela.DefineValor("NOME", "Rota");
  struct Caso {
    const char* coluna;
    QVariant valor;
  };
  const std::vector<Caso> casos = {
      {"CODIGO", "4294967297"},
      {"CODIGO", qlonglong(9999999999)},
      {"CODIGO", "-2147483649"},
      {"CODIGO", "99999999999999999999"},
      {"CODIGO", 1e10},
      {"NOME", QString::fromUtf8("Rota \xF0\x9F\x9A\x8C")},  // an emoji
      {"NOME", QString::fromUtf8("\xE6\x97\xA5")},              // a character outside WIN1252
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.coluna) + " = " + caso.valor.toString().toStdString());
    try {
      tabela.DefineValor(caso.coluna, caso.valor);
      ADD_FAILURE() << "aceito como " << tabela.Valor(caso.coluna).toString().toStdString();
    } catch (const EErroDeBanco& erro) {
      EXPECT_TRUE(erro.Texto().contains(caso.coluna)) << erro.Texto().toStdString();
    }
  }
  // The row stays as it was typed.
  EXPECT_EQ(tabela.Valor("CODIGO"), 12);
  EXPECT_EQ(tabela.Valor("NOME"), "Rota");
  tabela.DefineValor("CODIGO", "2147483647");
  EXPECT_EQ(tabela.Valor("CODIGO"), 2147483647);
  ASSERT_TRUE(tabela.Grava());
  EXPECT_EQ(NoBanco("CODIGO || '|' || NOME"), QStringList{"2147483647|Rota"});
}

// A text is measured in characters, accents included. One longer than its
// column is refused naming the column, never cut in silence; blanks beyond
// the width are only padding.
TEST(TextoNaLargura, TextoMaiorQueAColunaEhRecusadoPorCaracteres) {
  TBaseTemporaria base(false);
  TConexao c("largura-" + QUuid::createUuid().toString());
  c.DefineBanco(base.ArquivoPrincipal());
  c.Conecta();
  TTabela empresas(c, "TabelaCadEmpresas", "SELECT * FROM CADEMP ORDER BY IDEMPRESA", "CADEMP", "IDEMPRESA");
  empresas.AfterPost = [](TTabela& t) {
    if (t.TemAlteracoesPendentes()) t.AplicaAlteracoes();
  };
  empresas.Abre();
  empresas.Insere();
  empresas.DefineValor("IDEMPRESA", 1);
  empresas.DefineValor("CODIGO", QString::fromUtf8("Açã"));
  try {
    empresas.DefineValor("CODIGO", QString::fromUtf8("Ação"));
    ADD_FAILURE() << "aceito como " << empresas.Valor("CODIGO").toString().toStdString();
  } catch (const EErroDeBanco& erro) {
    EXPECT_EQ(erro.Texto(), QString::fromUtf8("Erro: o campo CODIGO aceita no máximo 3 caracteres"));
  }
  EXPECT_EQ(empresas.Valor("CODIGO"), QString::fromUtf8("Açã"));
  empresas.DefineValor("NOME", "ACME" + QString(200, ' '));
  ASSERT_TRUE(empresas.Grava());
  EXPECT_EQ(base.Consulta("SELECT CODIGO || '|' || TRIM(NOME) FROM CADEMP"), QStringList{QString::fromUtf8("Açã|ACME")});
}

}  // namespace

// A select may take named parameters, bound at every read (the same name twice,
// any letter case); a written row is read back under them; an unknown name is
// refused; another select drops the parameters it no longer has.
TEST_F(Registro, ConsultaComParametrosNomeados) {
  Insere(1, "ANA", "10");
  Insere(2, "BIA", "20");
  Insere(3, "CAIO", "30");
  TTabela filtrada(c, "TabelaFiltrada",
                   "SELECT * FROM ITINERARIOS WHERE (VALOR >= :Minimo AND NOME <> ':Minimo') OR IDITINERARIO = "
                   ":minimo ORDER BY NOME",
                   "ITINERARIOS", "IDITINERARIO");
  filtrada.AfterPost = tabela.AfterPost;
  EXPECT_EQ(filtrada.NomesDosParametros(), QStringList{"Minimo"});
  filtrada.DefineParametro("MINIMO", 20);
  filtrada.Abre();
  EXPECT_EQ(NaMemoria(filtrada), QStringList({"BIA", "CAIO"}));
  filtrada.DefineParametro("minimo", 2);
  filtrada.Reler();
  EXPECT_EQ(NaMemoria(filtrada), QStringList({"ANA", "BIA", "CAIO"}));
  filtrada.DefineParametro("Minimo", 25);
  filtrada.Reler();
  filtrada.Edita();
  filtrada.DefineValor("NOME", "CAIO NOVO");
  ASSERT_TRUE(filtrada.Grava());
  EXPECT_EQ(NaMemoria(filtrada), QStringList{"CAIO NOVO"});
  EXPECT_THROW(filtrada.DefineParametro("Outro", 1), EErroDeBanco);

  filtrada.DefineConsulta("SELECT * FROM ITINERARIOS WHERE NOME = :Nome");
  EXPECT_FALSE(filtrada.Ativa());
  filtrada.DefineParametro("Nome", "ANA");
  filtrada.Abre();
  EXPECT_EQ(NaMemoria(filtrada), QStringList{"ANA"});
  EXPECT_TRUE(filtrada.Parametro("Minimo").isNull());
}

// Inside a transaction the engine shows the rows as they were when it began:
// a register asked again for the same rows keeps those it holds, but never
// when this connection wrote meanwhile, when the values differ, when its rows
// changed in memory, nor in another transaction.
TEST_F(Registro, ReleituraNaMesmaTransacaoSoGuardaOQueOBancoDariaDeNovo) {
  Insere(1, "ANA", "10");
  Insere(2, "BIA", "20");
  TTabela porValor(c, "TabelaPorValor", "SELECT * FROM ITINERARIOS WHERE VALOR >= ? ORDER BY NOME", "ITINERARIOS",
                   "IDITINERARIO");
  int leituras = 0;
  porValor.AfterRead = [&leituras](TTabela&) { ++leituras; };
  porValor.DefineParametros({10});
  c.IniciaTransacao();
  porValor.Abre();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA", "BIA"}));

  Insere(3, "CAIO", "30");  // another workstation: not in this transaction's view
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA", "BIA"}));
  EXPECT_EQ(leituras, 2);

  c.Executa("UPDATE ITINERARIOS SET NOME = 'ANA MARIA' WHERE IDITINERARIO = 1");
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA"}));

  porValor.DefineParametros({20});
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList{"BIA"});
  porValor.DefineParametros({10});
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA"}));

  // Changes kept in memory and never written are dropped by a re-read, as ever.
  porValor.Primeiro();
  porValor.Edita();
  porValor.DefineValor("NOME", "ZECA");
  ASSERT_TRUE(porValor.Grava());
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA"}));
  porValor.Primeiro();
  ASSERT_TRUE(porValor.Elimina());
  EXPECT_EQ(NaMemoria(porValor), QStringList{"BIA"});
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA"}));
  c.Confirma();

  // The next transaction sees what was committed meanwhile, through the same select.
  c.IniciaTransacao();
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA", "CAIO"}));
  c.Desfaz();
  // Outside a transaction every re-read asks the database.
  Insere(4, "DORA", "40");
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA", "CAIO", "DORA"}));
  Insere(5, "EVA", "50");
  porValor.Reler();
  EXPECT_EQ(NaMemoria(porValor), QStringList({"ANA MARIA", "BIA", "CAIO", "DORA", "EVA"}));
}
