#include <gtest/gtest.h>

#include <functional>

#include "EmpresaDoMovimento.h"
#include "foundation/Globais.h"

namespace {

const QString kPermissao = "Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!";
const QString kValidacao = "Erro na Validação dos Dados. Pressione ESC para cancelar!";

// Every text the user saw: messages and the lines of the error boxes.
QStringList Vistos(const TDialogosRoteirizados& d) {
  QStringList textos = d.Mensagens;
  for (const auto& lista : d.Listas) textos << lista.first << lista.second;
  return textos;
}

// One worker with one row in every movement table, all in 05/2024.
void PoeUmaLinhaEmCadaTabela(TEmpresaDoMovimento& e) {
  e.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
  for (const char* sql : {
           "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DESCRICAO, VALOR, TIPO) "
           "VALUES (1, 1, '202405', 'N', 'SALARIO', 1000, 'S')",
           "INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, FILHOS, SALARIO, CARGASEMAN) "
           "VALUES (1, 1, '202405', 0, 1000, 44)",
           "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, TIPOMOVTO, DATA, DIASDIREITO) "
           "VALUES (1, 1, 'F', '2024-05-31', 30)",
           "INSERT INTO MOVTO4 (IDMOVTO4, IDMOVTO2, IDFUNCIONARIO, CPFBENEF, INFOPGTO_DTPGTO, DETPGTOFL_IDEDMDEV) "
           "VALUES (1, 1, 1, '11111111111', '2024-05-10', 'A')",
           "INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, TIPOPARTICIPANTE) VALUES (901, 'OPERADORA', '30')",
           "INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DTNASCTO) VALUES (1, 1, 'BIA', '2015-01-01')",
           "INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDPARTICIPANTE, IDFILHO, "
           "VRPGTIT) VALUES (1, 1, '202405', 901, 1, 100)",
           "INSERT INTO MOVTOGPS (IDMOVTOGPS, COMPETENCIA, NUMERODAGPS, OBSLINHA1) VALUES (1, '202405', '1', 'A')",
           "INSERT INTO MOVTOSEFIP (IDMOVTOSEFIP, COMPETENCIA, NUMERODASEFIP, OBSLINHA1) "
           "VALUES (1, '202405', '1', 'A')",
       })
    e.Executa(sql);
}

struct TCasoDeGravacao {
  const char* Conjunto;
  const char* Tabela;
  const char* Chave;
  const char* Coluna;  // changed by the update
  QVariant Valor;
  std::function<void(TDMMovimento&)> Abre;                // positioned on row 1
  std::function<void(TTabela&)> PreencheNova;             // empty: no insert through it
  bool Pergunta;                                          // the delete asks first
  bool Elimina = true;
};

std::vector<TCasoDeGravacao> CasosDeGravacao() {
  const TPeriodo maio{QDate(2024, 5, 1), QDate(2024, 5, 31)};
  auto reabre = [](const char* conjunto) {
    return [conjunto](TDMMovimento& m) {
      TTabela& t = std::string(conjunto) == "TabelaMovto4" ? m.Tabelas().TabelaMovto4() : m.Tabelas().CDSTemp1();
      t.Fecha();
      if (t.NomesDosParametros().contains("IDMovimento")) t.DefineParametro("IDMovimento", 1);
      else t.DefineConsulta("SELECT * FROM MOVTO1");
      t.Abre();
    };
  };
  auto lancamento = [](TTabela& t) {
    t.DefineValor("IDFUNCIONARIO", 1);
    t.DefineValor("COMPETENCIA", "202405");
    t.DefineValor("TIPOMOVTO", "N");
  };
  return {
      {"TabelaMovto1", "MOVTO1", "IDMOVTO1", "DESCRICAO", "HORAS", [](TDMMovimento& m) { m.Lancamentos().AbreMovto1(1); },
       lancamento, false},
      {"CDSTemp1", "MOVTO1", "IDMOVTO1", "DESCRICAO", "HORAS", reabre("CDSTemp1"), lancamento, true},
      {"TabelaMovBrowse", "MOVTO1", "IDMOVTO1", "DESCRICAO", "HORAS",
       [](TDMMovimento& m) { m.Lancamentos().AbreLancamentosBrowse(1, "202405", "N"); }, {}, false, false},
      {"TabelaMovto2", "MOVTO2", "IDMOVTO2", "FILHOS", 2, [](TDMMovimento& m) { m.Cabecalho().AbreCabecalho(1, "202405"); },
       [](TTabela& t) {
         t.DefineValor("IDFUNCIONARIO", 1);
         t.DefineValor("COMPETENCIA", "202405");
       },
       true},
      {"TabelaValeTransporteBrowse", "MOVTO2", "IDMOVTO2", "NUMVALETRANSPORTE1", 40,
       [maio](TDMMovimento& m) { m.AbreValeTransporteBrowse("202405", maio); }, {}, false},
      {"TabelaMovto3", "MOVTO3", "IDMOVTO3", "DIASDIREITO", 20,
       [](TDMMovimento& m) { m.FeriasAfastamentos().AbreFeriasAfastamento(1, "F", QDate(2024, 5, 31)); },
       [](TTabela& t) {
         t.DefineValor("IDFUNCIONARIO", 1);
         t.DefineValor("DATA", QDate(2024, 5, 31));
         t.DefineValor("TIPOMOVTO", "A");
       },
       false},
      {"TabelaMovto4", "MOVTO4", "IDMOVTO4", "DETPGTOFL_IDEDMDEV", "B", reabre("TabelaMovto4"),
       [](TTabela& t) { t.DefineValor("CPFBENEF", "11111111111"); }, false},
      {"TabelaMovto4Browse", "MOVTO4", "IDMOVTO4", "DETPGTOFL_IDEDMDEV", "B",
       [maio](TDMMovimento& m) { m.Pagamentos().AbrePagamentosBrowse(maio); },
       [](TTabela& t) { t.DefineValor("CPFBENEF", "11111111111"); }, true},
      {"TabelaMovto5PlanSaudeBrowse", "MOVTO5PLANOSAUDE", "IDMOVTO5PLANOSAUDE", "VRPGTIT", "150.00",
       [](TDMMovimento& m) { m.AbrePlanoSaudeBrowse(1, "202405"); },
       [](TTabela& t) {
         t.DefineValor("IDPARTICIPANTE", 901);
         t.DefineValor("IDFILHO", 1);
       },
       true},
      {"TabelaMovtoGPS", "MOVTOGPS", "IDMOVTOGPS", "OBSLINHA1", "B", [](TDMMovimento&) {},
       [](TTabela& t) { t.DefineValor("COMPETENCIA", "202406"); }, true},
      {"TabelaMovtoSEFIP", "MOVTOSEFIP", "IDMOVTOSEFIP", "OBSLINHA1", "B", [](TDMMovimento&) {},
       [](TTabela& t) { t.DefineValor("COMPETENCIA", "202406"); }, true},
  };
}

TTabela& Conjunto(TDMMovimento& m, const QString& nome) {
  for (TTabela* t : {&m.Tabelas().TabelaMovto1(), &m.Tabelas().CDSTemp1(), &m.Tabelas().TabelaMovBrowse(), &m.Tabelas().TabelaMovto2(),
                     &m.Tabelas().TabelaValeTransporteBrowse(), &m.Tabelas().TabelaMovto3(), &m.Tabelas().TabelaMovto4(), &m.Tabelas().TabelaMovto4Browse(),
                     &m.Tabelas().TabelaMovto5PlanSaudeBrowse(), &m.Tabelas().TabelaMovtoGPS(), &m.Tabelas().TabelaMovtoSEFIP()})
    if (t->Nome() == nome) return *t;
  throw std::runtime_error("conjunto desconhecido");
}

}  // namespace

// A new row takes the next counter value only when it has no key yet, and
// carries who typed it and when; an entry keeps the day without the time.
TEST(TabelasDoMovimento, LinhaNovaRecebeChaveDoContadorSoQuandoNaoTemUma) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO) VALUES (41, 1, '202401', 'N')");
  TTabela& t = e.Modulo().Tabelas().TabelaMovto1();
  e.Modulo().Lancamentos().AbreMovto1(0);
  t.Insere();
  t.DefineValor("IDFUNCIONARIO", 1);
  t.DefineValor("COMPETENCIA", "202405");
  ASSERT_TRUE(t.Grava());
  EXPECT_EQ(e.Linhas("SELECT IDMOVTO1, DIGITADOR, IIF(DIGITACAO = CAST(CAST(DIGITACAO AS DATE) AS TIMESTAMP), "
                     "'sem hora', 'com hora') FROM MOVTO1 WHERE IDMOVTO1 > 41"),
            QStringList{"42|TESTE|sem hora"});
  EXPECT_EQ(e.Valor("SELECT CHAR_LENGTH(DIGITADOR) FROM MOVTO1 WHERE IDMOVTO1 = 42"), "10");
  EXPECT_EQ(e.Valor("SELECT CAST(DIGITACAO AS DATE) FROM MOVTO1 WHERE IDMOVTO1 = 42"),
            QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(e.Linhas("SELECT TRIM(TABELA), TRIM(CAMPO), ID FROM GERAID WHERE TABELA LIKE 'MOVTO%'"), QStringList{"MOVTO1|IDMOVTO1|42"});
  // The one-row dataset stands on the row it inserted.
  EXPECT_EQ(t.Valor("IDMOVTO1").toInt(), 42);

  TTabela& gps = e.Modulo().Tabelas().TabelaMovtoGPS();
  gps.Insere({{"IDMOVTOGPS", 500}, {"COMPETENCIA", "202405"}});
  ASSERT_TRUE(gps.Grava());
  t.Insere({{"IDMOVTO1", 500}, {"IDFUNCIONARIO", 1}});
  ASSERT_TRUE(t.Grava());
  EXPECT_EQ(e.Linhas("SELECT IDMOVTOGPS FROM MOVTOGPS"), QStringList{"500"});
  EXPECT_EQ(e.Linhas("SELECT IDMOVTO1 FROM MOVTO1 ORDER BY 1"), QStringList({"41", "42", "500"}));
  EXPECT_EQ(e.Linhas("SELECT TRIM(TABELA), ID FROM GERAID WHERE TABELA LIKE 'MOVTO%' ORDER BY 1"), QStringList{"MOVTO1|42"});
}

// Every way into the movement tables asks for a level below 4: a level-4
// user is told so twice and nothing reaches the database; level 3 writes.
TEST(TabelasDoMovimento, NivelQuatroNaoGravaEmNenhumaTabelaDoMovimento) {
  for (const int nivel : {4, 3}) {
    for (const TCasoDeGravacao& caso : CasosDeGravacao()) {
      SCOPED_TRACE(std::string(caso.Conjunto) + " nível " + std::to_string(nivel));
      TEmpresaDoMovimento e;
      PoeUmaLinhaEmCadaTabela(e);
      ASSERT_TRUE(e.Modulo().AbreTabelas());
      caso.Abre(e.Modulo());
      TTabela& t = Conjunto(e.Modulo(), caso.Conjunto);
      ASSERT_TRUE(t.Localiza({caso.Chave}, {1}));
      NivelDoUsuario = nivel;
      const QString valorAntes =
          e.Valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1").arg(caso.Coluna, caso.Tabela, caso.Chave));
      const bool gravou = [&] {
        t.Edita();
        t.DefineValor(caso.Coluna, caso.Valor);
        return t.Grava();
      }();
      const QString valorDepois =
          e.Valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1").arg(caso.Coluna, caso.Tabela, caso.Chave));
      EXPECT_EQ(gravou, nivel < 4);
      EXPECT_EQ(valorDepois == valorAntes, nivel >= 4) << qPrintable(valorAntes + " -> " + valorDepois);

      if (caso.Elimina) {
        ASSERT_TRUE(t.Localiza({caso.Chave}, {1}));
        if (caso.Pergunta) e.Base.Dialogos.Responde("S", "Deseja eliminar o registro ?");
        t.Elimina();
        EXPECT_EQ(e.Linhas(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = 1").arg(caso.Tabela, caso.Chave)).size(),
                  nivel >= 4 ? 1 : 0);
      }
      if (caso.PreencheNova) {
        const int antes = e.Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(caso.Tabela)).toInt();
        t.Insere();
        caso.PreencheNova(t);
        EXPECT_EQ(t.Grava(), nivel < 4);
        EXPECT_EQ(e.Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(caso.Tabela)).toInt(),
                  antes + (nivel < 4 ? 1 : 0));
      }
      const QStringList vistos = Vistos(e.Base.Dialogos);
      EXPECT_EQ(vistos.contains(kPermissao), nivel >= 4);
      EXPECT_EQ(vistos.contains(kValidacao), nivel >= 4);
      NivelDoUsuario = 0;
    }
  }
}

// "N" keeps the row and says so, with a capital N; "S" deletes it and the
// database no longer has it when the delete returns.
TEST(TabelasDoMovimento, EliminarPerguntaAntesEGravaNaHora) {
  TEmpresaDoMovimento e;
  PoeUmaLinhaEmCadaTabela(e);
  ASSERT_TRUE(e.Modulo().AbreTabelas());
  TTabela& gps = e.Modulo().Tabelas().TabelaMovtoGPS();
  ASSERT_TRUE(gps.Localiza({"IDMOVTOGPS"}, {1}));
  e.Base.Dialogos.Responde("N", "Deseja eliminar o registro ?");
  EXPECT_FALSE(gps.Elimina());
  EXPECT_TRUE(e.Base.Dialogos.Mensagens.contains("Registro Não Eliminado"));
  EXPECT_EQ(e.Linhas("SELECT IDMOVTOGPS FROM MOVTOGPS"), QStringList{"1"});
  EXPECT_EQ(gps.Quantidade(), 1);

  e.Base.Dialogos.Responde("S", "Deseja eliminar o registro ?");
  EXPECT_TRUE(gps.Elimina());
  EXPECT_TRUE(e.Linhas("SELECT IDMOVTOGPS FROM MOVTOGPS").isEmpty());

  // The entry and vacation rows of a month save go without a question.
  e.Modulo().Lancamentos().AbreMovto1(1);
  EXPECT_TRUE(e.Modulo().Lancamentos().EliminaMovto1());
  EXPECT_TRUE(e.Linhas("SELECT IDMOVTO1 FROM MOVTO1").isEmpty());
}

// A payment needs the CPF of a registered worker and a date; the CPF brings
// the worker's id, code and name into the row.
TEST(TabelasDoMovimento, PagamentoExigeCPFDeTrabalhadorEData) {
  TEmpresaDoMovimento e;
  PoeUmaLinhaEmCadaTabela(e);
  e.NovoTrabalhador("7", "BETO", "22222222222", QDate(2020, 1, 1));
  TTabela& b = e.Modulo().Tabelas().TabelaMovto4Browse();
  ASSERT_TRUE(e.Modulo().Pagamentos().AbrePagamentosBrowse({QDate(2024, 5, 1), QDate(2024, 5, 31)}));
  b.Insere();
  EXPECT_EQ(b.Valor("INFOPGTO_DTPGTO").toDate(), QDate(2024, 5, 15));
  for (const char* cpf : {"", "   ", "99999999999"}) {
    try {
      b.DefineValor("CPFBENEF", cpf);
      ADD_FAILURE() << cpf;
    } catch (const EErroDeBanco& erro) {
      EXPECT_EQ(erro.Texto(), "Erro: CPF Invalido!") << cpf;
    }
  }
  try {
    b.DefineValor("INFOPGTO_DTPGTO", QVariant());
    ADD_FAILURE();
  } catch (const EErroDeBanco& erro) {
    EXPECT_EQ(erro.Texto(), "Erro: Data do Pagamento Inválida!");
  }
  // Posted as it stands, without a CPF, it is refused on its way to the database.
  EXPECT_FALSE(b.Grava());
  EXPECT_TRUE(Vistos(e.Base.Dialogos).contains("Erro: CPF Invalido!"));
  EXPECT_EQ(e.Valor("SELECT COUNT(*) FROM MOVTO4"), "1");

  b.Insere();
  b.DefineValor("CPFBENEF", "22222222222");
  EXPECT_EQ(b.Valor("IDFUNCIONARIO").toInt(), 2);
  EXPECT_EQ(b.Valor("CODIGO").toString(), "7");
  EXPECT_EQ(b.Valor("NOME").toString(), "BETO");
  ASSERT_TRUE(b.Grava());
  EXPECT_EQ(e.Linhas("SELECT IDFUNCIONARIO, CPFBENEF, INFOPGTO_DTPGTO FROM MOVTO4 WHERE IDMOVTO4 <> 1"),
            QStringList{"2|22222222222|15/05/2024"});
}

// A closed month refuses every write to its entries, header, vacation and
// health-plan rows, whatever dataset carries them; the next month is open.
TEST(TabelasDoMovimento, MesFechadoRecusaGravacaoNosConjuntos) {
  TEmpresaDoMovimento e;
  PoeUmaLinhaEmCadaTabela(e);
  e.Executa("UPDATE CADEMP SET BLOQUEIAALTERACOES = '2024-05-31'");
  TTabela& t = e.Modulo().Tabelas().TabelaMovto1();
  e.Modulo().Lancamentos().AbreMovto1(1);
  t.Edita();
  t.DefineValor("DESCRICAO", "OUTRA");
  EXPECT_FALSE(t.Grava());
  // Nor can a row leave the closed month for an open one.
  t.Edita();
  t.DefineValor("COMPETENCIA", "202406");
  EXPECT_FALSE(t.Grava());
  EXPECT_EQ(e.Linhas("SELECT COMPETENCIA, DESCRICAO FROM MOVTO1"), QStringList{"202405|SALARIO"});
  EXPECT_TRUE(Vistos(e.Base.Dialogos).contains(TDMMovimento::kFolhaFechada));

  e.Modulo().AbrePlanoSaudeBrowse(1, "202405");
  TTabela& plano = e.Modulo().Tabelas().TabelaMovto5PlanSaudeBrowse();
  plano.Edita();
  plano.DefineValor("VRPGTIT", "1.00");
  EXPECT_FALSE(plano.Grava());

  e.Executa("UPDATE MOVTO1 SET COMPETENCIA = '202406'");
  e.Modulo().Lancamentos().AbreMovto1(1);
  t.Edita();
  t.DefineValor("DESCRICAO", "OUTRA");
  EXPECT_TRUE(t.Grava());
  // A lock year of 1900 locks nothing.
  e.Executa("UPDATE CADEMP SET BLOQUEIAALTERACOES = '1900-12-31'");
  EXPECT_TRUE(e.Modulo().PeriodoAberto(QDate(1950, 1, 31)));
}

// A save asks for the company's lock at every row it writes. Inside its
// transaction the engine shows the company row as it was when the save
// began, so the lock is read once there: a month another station closes
// meanwhile is refused by the next transaction, and at once outside one; a
// lock the transaction writes itself counts at once.
TEST(TabelasDoMovimento, BloqueioDoMesLidoUmaVezPorTransacao) {
  TEmpresaDoMovimento e;
  TDMMovimento& m = e.Modulo();
  TConexao outra("outra-estacao-do-bloqueio");
  outra.DefineBanco(e.Conexao.Banco());
  outra.Conecta();
  const QDate maio(2024, 5, 31);
  const QString fecha = "UPDATE CADEMP SET BLOQUEIAALTERACOES = ?";
  EXPECT_TRUE(m.PeriodoAberto(maio));
  outra.Executa(fecha, {QDate(2024, 5, 31)});
  EXPECT_FALSE(m.PeriodoAberto(maio));
  outra.Executa(fecha, {QDate(1900, 12, 31)});
  {
    TTransacao gravacao(e.Conexao);
    EXPECT_TRUE(m.PeriodoAberto(maio));
    outra.Executa(fecha, {QDate(2024, 5, 31)});
    EXPECT_TRUE(m.PeriodoAberto(maio));
  }
  {
    TTransacao gravacao(e.Conexao);
    EXPECT_FALSE(m.PeriodoAberto(maio));
    e.Conexao.Executa(fecha, {QDate(2024, 4, 30)});
    EXPECT_TRUE(m.PeriodoAberto(maio));
  }
  EXPECT_FALSE(m.PeriodoAberto(maio));
}

// The entries browse numbers its rows from 1 in its order and shows each
// entry's event code from the main catalogue.
TEST(TabelasDoMovimento, BrowseDeLancamentosNumeraAsLinhas) {
  TEmpresaDoMovimento e;
  e.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
  const QString idDoEvento =
      e.Base.Consulta("SELECT FIRST 1 IDEVENTO FROM EVENTOS WHERE CODIGO IS NOT NULL ORDER BY IDEVENTO").value(0);
  const QString codigoDoEvento = e.Base.Consulta("SELECT CODIGO FROM EVENTOS WHERE IDEVENTO = ?", {idDoEvento}).value(0);
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, TIPO, VALOR, IDEVENTO) "
            "VALUES (5, 1, '202405', 'N', '2024-05-31', 'D', 80, ?)",
            {idDoEvento});
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, TIPO, VALOR) "
            "VALUES (9, 1, '202405', 'N', '2024-05-01', 'P', 50)");
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, TIPO, VALOR) "
            "VALUES (7, 1, '202405', 'N', '2024-05-01', 'S', 1000)");
  e.Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, TIPO, VALOR) "
            "VALUES (8, 1, '202405', 'F', '2024-05-01', 'S', 1)");
  ASSERT_TRUE(e.Modulo().Lancamentos().AbreLancamentosBrowse(1, "202405", "N"));
  TTabela& b = e.Modulo().Tabelas().TabelaMovBrowse();
  QStringList linhas;
  for (int i = 0; i < b.Quantidade(); ++i) {
    b.MoveParaLinha(i);
    linhas << QStringLiteral("%1:%2:%3:%4:%5")
                  .arg(b.Valor("NUMORDEM").toInt())
                  .arg(b.Valor("IDMOVTO1").toInt())
                  .arg(b.Valor("PROVENTOS").toString(), b.Valor("DESCONTOS").toString(),
                       b.Valor("EVENTO").isNull() ? QString() : b.Valor("EVENTO").toString());
  }
  EXPECT_EQ(linhas, QStringList({"1:7:1000.00:0.00:", "2:9:50.00:0.00:", "3:5:0.00:80.00:" + codigoDoEvento}));
  EXPECT_FALSE(e.Modulo().Lancamentos().AbreLancamentosBrowse(-1, "202405", "N"));
}

// An opening that fails tells why and answers false.
TEST(TabelasDoMovimento, AberturaQueFalhaMostraOErro) {
  TEmpresaDoMovimento e;
  e.Conexao.Desconecta();
  EXPECT_FALSE(e.Modulo().AbreTabelas());
  EXPECT_FALSE(e.Modulo().AbreBrowses("202405", {QDate(2024, 5, 1), QDate(2024, 5, 31)}));
  ASSERT_EQ(e.Base.Dialogos.Mensagens.size(), 2);
  EXPECT_TRUE(e.Base.Dialogos.Mensagens.at(0).contains("não conectado"));
}
