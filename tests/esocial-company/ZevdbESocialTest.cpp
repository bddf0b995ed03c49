#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "ESocialTemporario.h"
#include "TrabalhadorCompleto.h"

namespace {

struct TSaida {
  int status;
  QString saida;
  QString erros;
};

TSaida Zevdb(const QStringList& argumentos) {
  QProcess p;
  p.start(QStringLiteral(ZEVDB), argumentos);
  EXPECT_TRUE(p.waitForFinished(300000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The company's files are let go by this process while the tool works on them.
class ZevdbESocial : public ::testing::Test {
 protected:
  ZevdbESocial() { empresa.FechaEmpresa(); }
  QString Pasta() const { return empresa.Pasta(); }
  // March 2024 of these workers calculated by zevfolha (salary 3000.00 each),
  // as the payroll leaves a month.
  void MarcoPeloZevfolha(const QStringList& codigos) {
    const auto zevfolha = [](const QStringList& argumentos) {
      QProcess p;
      p.start(QStringLiteral(ZEVFOLHA), argumentos);
      EXPECT_TRUE(p.waitForFinished(300000));
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    QFile eventos(Pasta() + "eventos.csv");
    ASSERT_TRUE(eventos.open(QIODevice::WriteOnly));
    eventos.write("CODIGO;DESCRICAO;TIPO;COEFICIENTE;INSS;IRRF;FGTS;SALFAMILIA\n1;SALARIO;S;V;S;S;S;S\n"
                  "921;IRRF;D;V;N;N;N;N\n922;INSS;D;V;N;N;N;N\n924;SALARIO FAMILIA;P;V;N;N;N;N\n");
    eventos.close();
    zevfolha({"repete-tabelas", Pasta(), "--de", "202402", "--para", "202403"});
    for (const QString& codigo : codigos) {
      zevfolha({"calcula", Pasta(), "--cria-trabalhador", "--competencia", "202403", "--admissao", "01/01/2020", "--codigo",
                codigo, "--salario", "3000.00", "--lancamento", "1=3000.00", "--eventos", Pasta() + "eventos.csv"});
      // Coded as an older base coded them, without check digit ("101"): the
      // registrations made of the code stay as pinned.
      empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CODIGO = ? WHERE TRIM(CODIGO) STARTING WITH ?",
                              {codigo, codigo + "-"});
    }
    // The employer, establishment and tax allocation the remuneration names.
    empresa.ConsultaEmpresa("UPDATE CADEMP SET IDENTIFICA = '1', CPF_CNPJ = '12.345.678/0001-95', "
                            "TPINSCEMPREGADOR = '1', NRINSCEMPREGADOR = '12345678'");
    empresa.ConsultaEmpresa("INSERT INTO LOTACAOTRIBUT (IDLOTACAO, CODIGO, DESCRICAO) VALUES (7, 'LOT01', 'OBRA')");
    empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET IDLOTACAO = 7");
  }
  // The transactions a successful run of zevdb began in the company's file
  // (or in the installation's main file, or in the company's eSocial file),
  // less what the reading of the counter takes itself.
  enum class TArquivo { Empresa, Principal, ESocial };
  qint64 TransacoesDaRodada(const QStringList& argumentos, TArquivo arquivo = TArquivo::Empresa) {
    const auto transacoes = [this, arquivo] {
      const QString sql = QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE");
      const QStringList lido = arquivo == TArquivo::Empresa   ? empresa.ConsultaEmpresa(sql)
                               : arquivo == TArquivo::ESocial ? empresa.ConsultaESocial(sql)
                                                              : ConsultaNoArquivo(Pasta() + QStringLiteral("ZEV.FDB"), sql);
      return lido.value(0).toLongLong();
    };
    const qint64 inicio = transacoes();
    const qint64 daLeitura = transacoes() - inicio;
    const qint64 antes = transacoes();
    const TSaida s = Zevdb(argumentos);
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    return transacoes() - antes - daLeitura;
  }
  TESocialTemporario empresa;
};

TEST_F(ZevdbESocial, LinhasMostramCadaValorComoAColunaGuarda) {
  empresa.ExecutaNoESocial(
      "INSERT INTO S1010 (IDS1010, CODRUBR, OBSERVACAO, ESOCIALSTATUS, ESOCIALDATASTATUS, DIGITACAO) "
      "VALUES (1, 'A;B\\C', ?, '2', '2024-04-05', '2024-04-05 13:14:15')",
      {QStringLiteral("linha 1\r\nlinha 2  ")});
  empresa.ExecutaNoESocial("INSERT INTO S1010 (IDS1010) VALUES (2)");
  empresa.ExecutaNoESocial("INSERT INTO S1005 (IDS1005, FAP) VALUES (3, 1.05)");

  const TSaida colunas = Zevdb({"esocial-linhas", Pasta(), "001", "s1010", "CODRUBR", "observacao",
                                "ESOCIALDATASTATUS", "DIGITACAO", "FIMVALID"});
  ASSERT_EQ(colunas.status, 0) << colunas.erros.toStdString();
  EXPECT_EQ(colunas.saida,
            "IDS1010=1;CODRUBR=A\\;B\\\\C;OBSERVACAO=linha 1\\r\\nlinha 2;ESOCIALDATASTATUS=2024-04-05;"
            "DIGITACAO=2024-04-05T13:14:15;FIMVALID=\n"
            "IDS1010=2;CODRUBR=;OBSERVACAO=;ESOCIALDATASTATUS=;DIGITACAO=;FIMVALID=\n");

  // Without columns: the status columns; an event code names its table.
  const TSaida status = Zevdb({"esocial-linhas", Pasta(), "001", "S-1010"});
  EXPECT_EQ(status.saida.section('\n', 0, 0),
            "IDS1010=1;ESOCIALIDXML=;ESOCIALSTATUS=2;ESOCIALDATASTATUS=2024-04-05;ESOCIALCOMPLSTATUS=;ESOCIALRECIBO=");
  EXPECT_EQ(Zevdb({"esocial-linhas", Pasta(), "001", "S1005", "FAP"}).saida, "IDS1005=3;FAP=1.0500\n");
}

TEST_F(ZevdbESocial, LinhasDeUmaRemuneracaoEDeUmNivelDeDetalhe) {
  for (const int id : {4, 2}) {
    empresa.ExecutaNoESocial("INSERT INTO S1200_1 (IDS1200_1, PERAPUR) VALUES (?, '2024-03')", {id});
    empresa.ExecutaNoESocial("INSERT INTO S1200_2 (IDS1200_2, IDS1200_1) VALUES (?, ?)", {id * 10, id});
  }
  EXPECT_EQ(Zevdb({"esocial-linhas", Pasta(), "001", "S-1200", "PERAPUR"}).saida,
            "IDS1200_1=2;PERAPUR=2024-03\nIDS1200_1=4;PERAPUR=2024-03\n");
  // A detail level lists every row of its table.
  EXPECT_EQ(Zevdb({"esocial-linhas", Pasta(), "001", "S1200_2", "IDS1200_1"}).saida,
            "IDS1200_2=20;IDS1200_1=2\nIDS1200_2=40;IDS1200_1=4\n");
}

// The totalizers a message keeps are a text of several lines: listed, its
// line feeds are escaped as every text's, one row per line.
TEST_F(ZevdbESocial, TotalizadoresDaMensagemNumaLinhaSo) {
  empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA, ESOCIALTOTALIZADOR) VALUES (1, '001', ?)",
                           {QStringLiteral("<eSocial>\r\n<evtBasesTrab/>;</eSocial>\n<eSocial>\\</eSocial>")});
  const TSaida s = Zevdb({"esocial-linhas", Pasta(), "001", "MSGESOCIAL", "ESOCIALTOTALIZADOR"});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(s.saida, "IDMSGESOCIAL=1;ESOCIALTOTALIZADOR=<eSocial>\\r\\n<evtBasesTrab/>\\;</eSocial>\\n<eSocial>\\\\</eSocial>\n");
}

TEST_F(ZevdbESocial, MensagensSoDaEmpresaPedida) {
  for (const auto& [id, codigo] : {std::pair{3, "002"}, {1, "001"}, {2, "002"}, {5, "001"}})
    empresa.ExecutaNoESocial("INSERT INTO MSGESOCIAL (IDMSGESOCIAL, CODIGOEMPRESA) VALUES (?, ?)",
                             {id, QString::fromLatin1(codigo)});
  EXPECT_EQ(Zevdb({"esocial-linhas", Pasta(), "001", "MSGESOCIAL", "CODIGOEMPRESA"}).saida,
            "IDMSGESOCIAL=1;CODIGOEMPRESA=001\nIDMSGESOCIAL=5;CODIGOEMPRESA=001\n");
}

TEST_F(ZevdbESocial, TabelaOuColunaDesconhecidaEhRecusada) {
  const TSaida tabela = Zevdb({"esocial-linhas", Pasta(), "001", "S9999"});
  EXPECT_EQ(tabela.status, 1);
  EXPECT_EQ(tabela.erros, "zevdb: tabela desconhecida: S9999\n");
  const TSaida coluna = Zevdb({"esocial-linhas", Pasta(), "001", "S1010", "NADA"});
  EXPECT_EQ(coluna.status, 1);
  EXPECT_EQ(coluna.erros, "zevdb: coluna desconhecida: S1010.NADA\n");
  EXPECT_EQ(Zevdb({"esocial-linhas", Pasta(), "001"}).status, 2);
}

TEST_F(ZevdbESocial, MensagemNovaOuAchadaGravadaNoModo) {
  const TSaida primeira =
      Zevdb({"esocial-mensagem", Pasta(), "001", "TIPO=S-1010", "ESOCIALIDXML=ID1", "ESOCIALPROTOCOLO=P-1",
             "ESOCIALSTATUS=4", "ESOCIALDATASTATUS=2024-05-02T10:00:00", "ESOCIALSEQUENCIA=1"});
  ASSERT_EQ(primeira.status, 0) << primeira.erros.toStdString();
  EXPECT_EQ(primeira.saida, "IDMSGESOCIAL=1\n");
  EXPECT_EQ(Zevdb({"esocial-mensagem", Pasta(), "001", "TIPO=S-1010", "ESOCIALIDXML=ID1", "ESOCIALPROTOCOLO=P-2",
                   "ESOCIALSTATUS=4"})
                .saida,
            "IDMSGESOCIAL=2\n");

  const TSaida resposta =
      Zevdb({"esocial-mensagem", Pasta(), "001", "--modo", "APENAS RECIBO", "--localiza",
             "ESOCIALIDXML;ESOCIALPROTOCOLO", "id1,p-2", "ESOCIALSTATUS=5", "ESOCIALRECIBO=R-2", "TIPO=S-9999"});
  ASSERT_EQ(resposta.status, 0) << resposta.erros.toStdString();
  EXPECT_EQ(resposta.saida, "IDMSGESOCIAL=2\n");
  EXPECT_EQ(empresa.ConsultaESocial("SELECT IDMSGESOCIAL || TIPO || ESOCIALSTATUS || COALESCE(ESOCIALRECIBO, '-') "
                                    "|| ESOCIALSEQUENCIA FROM MSGESOCIAL ORDER BY 1"),
            QStringList({"1S-10104-1", "2S-10105R-20"}));

  const TSaida ausente =
      Zevdb({"esocial-mensagem", Pasta(), "001", "--localiza", "ESOCIALIDXML;ESOCIALPROTOCOLO", "P-2",
             "ESOCIALSTATUS=6"});
  EXPECT_EQ(ausente.status, 1);
  EXPECT_EQ(ausente.erros, "zevdb: mensagem não encontrada\n");
  EXPECT_EQ(Zevdb({"esocial-mensagem", Pasta(), "001", "NADA=1"}).status, 1);
  EXPECT_EQ(Zevdb({"esocial-mensagem", Pasta(), "001", "ESOCIALSEQUENCIA=um"}).status, 1);
  EXPECT_EQ(Zevdb({"esocial-mensagem", Pasta(), "001", "--modo"}).status, 2);
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM MSGESOCIAL"), QStringList{"2"});
}

// The payroll's events from the shell: a competence without any worker's
// month creates nothing; a termination needs its worker.
TEST_F(ZevdbESocial, GeraDaFolhaSemMesOuComUsoErrado) {
  TSaida s = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202403"});
  EXPECT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(s.saida, "");
  EXPECT_TRUE(s.erros.contains("MENSAGEM: Não há registros para executar!")) << s.erros.toStdString();
  s = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--codigo", "77"});
  EXPECT_EQ(s.status, 1);
  EXPECT_TRUE(s.erros.contains("LOG: E000 Erro: o trabalhador 77 não está cadastrado")) << s.erros.toStdString();
  EXPECT_EQ(Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "2024-03"}).status, 1);
  for (const QStringList& uso : {QStringList{"esocial-gera", Pasta(), "001", "S-2299", "202403"},
                                 QStringList{"esocial-gera", Pasta(), "001", "S-1200", "202403", "--tipo", "X"},
                                 QStringList{"esocial-gera", Pasta(), "001", "S-1200"}})
    EXPECT_EQ(Zevdb(uso).status, 2) << uso.join(' ').toStdString();
}

// A month calculated by zevfolha, as the payroll leaves it, into its
// remuneration row; asked again, the row is rewritten on "S".
TEST_F(ZevdbESocial, GeraARemuneracaoDoMesCalculado) {
  MarcoPeloZevfolha({"101"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '12345678909', MATRICULA = 'M101', ICONTRCODCATEG = '101' "
                          "WHERE TRIM(CODIGO) = '101'");

  TSaida s = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--codigo", "101"});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QString chave = empresa.ConsultaESocial("SELECT IDS1200_1 FROM S1200_1").value(0);
  EXPECT_EQ(s.saida, "S-1200;IDS1200_1=" + chave + ";linhas=4\n");
  EXPECT_EQ(s.erros, "LOG: O000 Geração do S-1200! CPF 12345678909 TRABALHADOR 101\n");
  EXPECT_EQ(empresa.ConsultaESocial("SELECT I.ITENSREMUN_CODRUBR || '=' || I.ITENSREMUN_VRRUBR FROM S1200_4 I "
                                    "ORDER BY I.IDS1200_4"),
            (QStringList{"1=3000.00", "922=258.82", "921=13.20"}));
  // Every worker of the month, the question answered.
  s = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--responde", "S"});
  EXPECT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(s.saida, "S-1200;IDS1200_1=" + chave + ";linhas=4\n");
  EXPECT_TRUE(s.erros.contains("PERGUNTA: Remuneracao 12345678909 - 2024-03 ja existe! Gera as informacoes?"));
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_4"), QStringList{"3"});
}

// A termination calculated by zevfolha takes the eSocial motive its cause
// gives, as the termination page does: its S-2299 is whole and stored at once.
TEST_F(ZevdbESocial, RescisaoDoZevfolhaDaUmDesligamentoInteiro) {
  MarcoPeloZevfolha({"101"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '12345678909', MATRICULA = 'M101', ICONTRCODCATEG = '101' "
                          "WHERE TRIM(CODIGO) = '101'");
  QProcess rescisao;
  rescisao.start(QStringLiteral(ZEVFOLHA),
                 {"calcula", Pasta(), "--competencia", "202403", "--codigo", "101", "--tipo", "R", "--aviso-tipo", "2",
                  "--aviso", "15/03/2024", "--causa", "SJ2", "--aquisitivo", "01/01/2024"});
  ASSERT_TRUE(rescisao.waitForFinished(300000));
  ASSERT_EQ(rescisao.exitCode(), 0) << rescisao.readAllStandardError().toStdString();

  const TSaida s = Zevdb({"esocial-gera", Pasta(), "001", "S-2299", "202403", "--codigo", "101"});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_TRUE(s.saida.startsWith("S-2299;IDS2299_1=")) << s.saida.toStdString();
  EXPECT_EQ(empresa.ConsultaESocial("SELECT INFODESLIGMTVDESLIG || '|' || INFODESLIGDTDESLIG || '|' || ESOCIALSTATUS "
                                    "FROM S2299_1"),
            QStringList{"02|2024-03-15|2"});
}

// Every worker of the month in one run: each one's tree under his own header,
// and the keys the run reserved ahead and did not use given back, so the
// counters end on the last key written.
TEST_F(ZevdbESocial, GeraARemuneracaoDeCadaTrabalhadorDoMesComAsChavesDevolvidas) {
  MarcoPeloZevfolha({"101", "102", "103"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '00000000' || TRIM(CODIGO), MATRICULA = 'M' || TRIM(CODIGO), "
                          "ICONTRCODCATEG = '101'");

  const TSaida s = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202403"});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(s.saida.count("S-1200;IDS1200_1="), 3) << s.saida.toStdString();
  EXPECT_EQ(empresa.ConsultaESocial("SELECT C.CPFTRAB || ':' || COUNT(*) FROM S1200_4 I "
                                    "JOIN S1200_3B R ON R.IDS1200_3B = I.IDS1200_3B "
                                    "JOIN S1200_3 E ON E.IDS1200_3 = R.IDS1200_3 "
                                    "JOIN S1200_2 D ON D.IDS1200_2 = E.IDS1200_2 "
                                    "JOIN S1200_1 C ON C.IDS1200_1 = D.IDS1200_1 "
                                    "WHERE R.REMPERAPUR_MATRICULA = 'M' || SUBSTRING(C.CPFTRAB FROM 9) "
                                    "GROUP BY C.CPFTRAB ORDER BY C.CPFTRAB"),
            (QStringList{"00000000101:3", "00000000102:3", "00000000103:3"}));
  for (const char* tabela : {"S1200_1", "S1200_2", "S1200_3", "S1200_3B", "S1200_4"}) {
    const QString nome = QString::fromLatin1(tabela);
    EXPECT_EQ(empresa.ConsultaESocial("SELECT TRIM(ID) FROM GERAID WHERE UPPER(TRIM(TABELA)) = '" + nome + "'"),
              empresa.ConsultaESocial("SELECT MAX(ID" + nome + ") FROM " + nome))
        << tabela;
  }
}

// The month's remuneration of every worker reads each one (his register row,
// his dependants, his month) inside one transaction of the company's file,
// each statement prepared once: the transactions a run makes there do not
// grow with the workers it reads, where each reading used to commit alone.
TEST_F(ZevdbESocial, ARemuneracaoDeCadaTrabalhadorNaoFazUmaTransacaoPorLeitura) {
  MarcoPeloZevfolha({"101", "102", "103", "104"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '00000000' || TRIM(CODIGO), MATRICULA = 'M' || TRIM(CODIGO), "
                          "ICONTRCODCATEG = '101'");
  const qint64 deUm = TransacoesDaRodada({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--codigo", "101"});
  const qint64 deQuatro = TransacoesDaRodada({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--responde", "S"});
  // Each run reads and writes the company's file: no transaction counted
  // would be a count that saw nothing.
  ASSERT_GT(deUm, 0);
  // A run of every worker reads the month's list first, in a transaction of
  // its own; a reading per worker would add at least one per worker.
  EXPECT_LE(deQuatro, deUm + 1);
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_1"), QStringList{"4"});
}

// The month's remuneration of every worker reads and writes in the eSocial
// file only the tables of its trees (the header and the levels below it),
// never the other staging tables, which once took two transactions each to
// open (their columns, then their rows) and read every row they held.
TEST_F(ZevdbESocial, ARemuneracaoDoMesUsaNoArquivoDoESocialSoAsTabelasDasSuasArvores) {
  MarcoPeloZevfolha({"101", "102", "103", "104"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '00000000' || TRIM(CODIGO), MATRICULA = 'M' || TRIM(CODIGO), "
                          "ICONTRCODCATEG = '101'");
  const QStringList mes{"esocial-gera", Pasta(), "001", "S-1200", "202403", "--responde", "S"};
  // One commit, at the end, however slow the machine.
  qputenv("BRISCA_CONFIRMACAO_DO_LOTE_MS", "3600000");
  const qint64 noESocial = TransacoesDaRodada(mes, TArquivo::ESocial);
  // The second run rewrites the same rows.
  const qint64 naEmpresa = TransacoesDaRodada(mes);
  qunsetenv("BRISCA_CONFIRMACAO_DO_LOTE_MS");
  ASSERT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_1"), QStringList{"4"});
  // The lot's transactions on the file's two connections and its commit's
  // reading of the levels, a block of keys taken and its rest given back for
  // each of the five tables (15 in all): opening the 22 staging tables alone
  // took 44.
  EXPECT_LE(noESocial, 20) << noESocial;
  // The company's registers are opened in one transaction of its file, not
  // two for each of the ten (its columns, then its rows): with the company's
  // opening and the run's own, 11 in all.
  EXPECT_LE(naEmpresa, 15) << naEmpresa;
}

// Each worker's read looks up his unions in the installation's main file;
// the month's remuneration of every worker does it inside one transaction
// there, which does not grow with the workers it reads.
TEST_F(ZevdbESocial, ARemuneracaoDeCadaTrabalhadorLeOsSindicatosNumaTransacaoDoArquivoPrincipal) {
  MarcoPeloZevfolha({"101", "102", "103", "104"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '00000000' || TRIM(CODIGO), MATRICULA = 'M' || TRIM(CODIGO), "
                          "ICONTRCODCATEG = '101'");
  for (const QString& id : empresa.ConsultaEmpresa("SELECT IDFUNCIONARIO FROM TRABALHADOR"))
    CompletaTrabalhador(empresa, id.toInt());
  const qint64 deUm = TransacoesDaRodada({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--codigo", "101"},
                                         TArquivo::Principal);
  const qint64 deQuatro = TransacoesDaRodada({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--responde", "S"},
                                             TArquivo::Principal);
  // Each run reads the unions there: none counted would be a count that saw nothing.
  ASSERT_GT(deUm, 0);
  ASSERT_GT(deQuatro, 0);
  EXPECT_LE(deQuatro, deUm);
  // Every worker's remuneration was made.
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_1"), QStringList{"4"});
}

// The month's payments of every beneficiary read each worker with his
// dependants inside the run's one lot, whose transactions on the company's
// file hold the reads as well as the marks on the payments: the run's
// transactions there do not grow with the beneficiaries it reads.
TEST_F(ZevdbESocial, OsPagamentosDeCadaBeneficiarioNaoFazemUmaTransacaoPorTrabalhador) {
  MarcoPeloZevfolha({"101", "102", "103", "104", "105", "106"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '00000000' || TRIM(CODIGO), MATRICULA = 'M' || TRIM(CODIGO), "
                          "ICONTRCODCATEG = '101'");
  empresa.ConsultaEmpresa(
      "INSERT INTO MOVTO4 (IDMOVTO4, IDFUNCIONARIO, CPFBENEF, INFOPGTO_DTPGTO, INFOPGTO_TPPGTO, DETPGTOFL_PERREF, "
      "DETPGTOFL_IDEDMDEV, DETPGTOFL_VRLIQ, ESOCIALSTATUS) SELECT IDFUNCIONARIO, IDFUNCIONARIO, CPFTRAB, "
      "DATE '2024-03-28', '1', '2024-03', 'N', 1000 + IDFUNCIONARIO, '1' FROM TRABALHADOR");
  // Every tree of the run in one commit, however slow the machine: the
  // count below is the reads', not the clock's.
  const QByteArray intervalo = qgetenv("BRISCA_CONFIRMACAO_DO_LOTE_MS");
  qputenv("BRISCA_CONFIRMACAO_DO_LOTE_MS", "600000");
  const qint64 deUm = TransacoesDaRodada({"esocial-gera", Pasta(), "001", "S-1210", "202403", "--codigo", "101"});
  const qint64 deTodos = TransacoesDaRodada({"esocial-gera", Pasta(), "001", "S-1210", "202403", "--responde", "N"});
  if (intervalo.isNull())
    qunsetenv("BRISCA_CONFIRMACAO_DO_LOTE_MS");
  else
    qputenv("BRISCA_CONFIRMACAO_DO_LOTE_MS", intervalo);
  ASSERT_GT(deUm, 0);
  EXPECT_LE(deTodos, deUm);
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1210_1"), QStringList{"6"});
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM MOVTO4 WHERE ESOCIALSTATUS = '2'"), QStringList{"6"});
}

// Two registrations of one person in the month: the run writes the first
// one's header and, in the same run and before any commit, finds it for the
// second, which stays as the answer says (a lot holds its rows where they are
// seen only by its own connection until the commit).
TEST_F(ZevdbESocial, GeraARemuneracaoDeUmMesmoCPFUmaVezPorRodada) {
  MarcoPeloZevfolha({"101", "102"});
  empresa.ConsultaEmpresa("UPDATE TRABALHADOR SET CPFTRAB = '12345678909', MATRICULA = 'M' || TRIM(CODIGO), "
                          "ICONTRCODCATEG = '101'");

  const TSaida s = Zevdb({"esocial-gera", Pasta(), "001", "S-1200", "202403", "--responde", "N"});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(s.saida.count("S-1200;IDS1200_1="), 1) << s.saida.toStdString();
  EXPECT_TRUE(s.erros.contains("PERGUNTA: Remuneracao 12345678909 - 2024-03 ja existe! Gera as informacoes?"))
      << s.erros.toStdString();
  EXPECT_TRUE(s.erros.contains("LOG: O000 Remuneracao 12345678909 - 2024-03 já existe: mantida")) << s.erros.toStdString();
  EXPECT_EQ(empresa.ConsultaESocial("SELECT COUNT(*) FROM S1200_1"), QStringList{"1"});
  EXPECT_EQ(empresa.ConsultaESocial("SELECT R.REMPERAPUR_MATRICULA FROM S1200_3B R"), QStringList{"M101"});
}

}  // namespace
