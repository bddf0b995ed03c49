#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct TSaida {
  int status = -1;
  QString saida;
  QString erros;
};

TSaida Esocialctl(const QStringList& argumentos) {
  QProcess processo;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LC_ALL", "C.UTF-8");
  processo.setProcessEnvironment(ambiente);
  processo.start(ESOCIALCTL, argumentos);
  processo.closeWriteChannel();
  if (!processo.waitForFinished(60000)) {
    processo.kill();
    processo.waitForFinished();
    return {};
  }
  return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
          QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
}

QStringList Linhas(const QString& texto) {
  QStringList linhas = texto.split(QLatin1Char('\n'));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

TEST(EsocialctlTabelas, CodigoDecodificaComoOChamadorVeria) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"tpTpInsc", " 1", "0\t1\tfalha"},
      {"tpTpInsc", "7", "0\t1\tfalha"},
      {"tpSimNao", "", "1\tN\tok"},
      {"tpSimNao", "n", "1\tN\tok"},
      {"tpSimNao", "X", "0\tS\tfalha"},
      {"tpTpDep", "", "11\t\tok"},
      {"tpTpDep", "05", "0\t01\tfalha"},
      {"tpIndApurIR", "", "0\t\tok"},
      {"tpIndApurIR", "0", "1\t0\tok"},
      {"tpMotCessBenef", "", "0\t\tok"},
      {"tpIndOpcCP", "  ", "2\t\tok"},
      {"tpModoLancamento", "Exclusao", "2\texclusao\tok"},
      {"tpTpCaepf", "0", "0\t\tok"},
      {"tpIndSubstPatrObra", "0", "0\t\tok"},
      {"tpPensaoAlim", "", "4\t\tok"},
      {"tpPercTransf", "5", "4\t5\tok"},
      {"TTipoEvento", "s-2200", "26\tS-2200\tok"},
      {"TTipoEvento", "", "77\t\tok"},
      {"TVersaoeSocial", "v_S_01_02_00", "5\tv_S_01_02_00\tok"},
      {"TServicoeSocial", "downloadeventos", "3\tDownloadEventos\tok"},
      {"TTipoAmbiente", "2", "1\t2\tok"},
      // Codes of S-1.2 the lists lacked.
      {"TTipoAmbiente", "7", "2\t7\tok"},
      {"tpCodIncFGTS", "31", "4\t31\tok"},
      {"tpTpAcConv", "H", "7\tH\tok"},
      {"tpTpAcConv", "j", "9\tJ\tok"},
      {"tpTpRegPrev", "4", "4\t4\tok"},
      {"tpTpReint", "6", "5\t6\tok"},
      {"tpCodMotAfast", "40", "35\t40\tok"},
  };
  for (const auto& [nome, texto, linha] : casos) {
    const TSaida s = Esocialctl({"codigo", nome, texto});
    EXPECT_EQ(s.status, 0) << nome << " [" << texto << "] " << s.erros.toStdString();
    EXPECT_EQ(s.saida, QString(linha) + '\n') << nome << " [" << texto << "]";
  }
}

TEST(EsocialctlTabelas, CodigoFalhaNosDecodificadoresExatosENosNomesDesconhecidos) {
  const std::tuple<QStringList, int, const char*> casos[] = {
      {{"codigo", "tpMotCessBenef", "1"}, 1, "Valor string inválido para tpMotCessBenef: 1"},
      {{"codigo", "tpIdeOC", "5"}, 1, "Valor string inválido para tpIdeOC: 5"},
      {{"codigo", "tpIdeOC", ""}, 1, "Valor string inválido para tpIdeOC: "},
      {{"codigo", "TVersaoeSocial", "v_S_01_03_00"}, 1, "Valor string inválido para TVersaoeSocial: v_S_01_03_00"},
      {{"codigo", "tpInexistente"}, 2, "enumeração desconhecida: tpInexistente"},
      {{"codigo", "SimNao", "S"}, 2, "enumeração desconhecida: SimNao"},
      {{"codigo", "tpRelDep", "01"}, 2, "tpRelDep"},
  };
  for (const auto& [argumentos, status, mensagem] : casos) {
    const TSaida s = Esocialctl(argumentos);
    EXPECT_EQ(s.status, status) << argumentos.join(' ').toStdString();
    EXPECT_TRUE(s.erros.contains(QString::fromUtf8(mensagem))) << s.erros.toStdString();
    EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
  }
}

TEST(EsocialctlTabelas, CodigoListaOsValoresNaOrdemDaTabela) {
  struct Caso {
    const char* nome;
    int quantidade;
    std::vector<std::pair<int, const char*>> linhas;
  };
  const Caso casos[] = {
      {"tpClassTrib", 20, {{0, "00"}, {19, "99"}}},
      {"tpCodIncCP", 28, {{27, "98"}}},
      {"tpCodMotAfast", 36, {{31, "36"}, {33, "38"}, {35, "40"}}},
      {"tpCodIncIRRF", 83, {{59, "9034"}, {60, "9831"}, {63, "9834"}, {64, "9041"}, {82, "9083"}}},
      {"tpIndSusp", 14, {{13, "92"}}},
      {"tpIndSubstPatrObra", 3, {{0, ""}, {1, "1"}, {2, "2"}}},
      {"tpIndOpcCP", 3, {{2, ""}}},
      {"tpTpCaepf", 4, {{0, ""}, {3, "3"}}},
      {"tpTpDep", 12, {{11, ""}}},
      {"TTipoEvento", 78, {{11, "S-2100"}, {46, "S-2231"}, {55, "S-5001"}, {77, ""}}},
      {"TeSocialSchema", 69, {{0, "Erro"}, {32, "evtReabreEvper"}, {55, "EvtToxic"}}},
      {"TVersaoeSocial", 6, {{0, "v02_04_01"}, {3, "v_S_01_00_00"}}},
      {"TServicoeSocial", 4, {{1, "ConsultarLoteEventos"}}},
      {"TTipoEmissao", 9, {{8, "9"}}},
  };
  for (const Caso& c : casos) {
    const TSaida s = Esocialctl({"codigo", c.nome});
    ASSERT_EQ(s.status, 0) << c.nome;
    const QStringList linhas = Linhas(s.saida);
    ASSERT_EQ(linhas.size(), c.quantidade) << c.nome;
    for (const auto& [ordinal, codigo] : c.linhas)
      EXPECT_EQ(linhas.at(ordinal), QString::number(ordinal) + '\t' + codigo) << c.nome;
  }
}

TEST(EsocialctlTabelas, MatrizUmaLinhaPorEventoEmQuatroBlocos) {
  const TSaida s = Esocialctl({"matriz"});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  const QStringList linhas = Linhas(s.saida);
  ASSERT_EQ(linhas.size(), 162);
  QStringList versoes;
  for (const QString& linha : linhas) versoes << linha.section('\t', 2, 2);
  EXPECT_EQ(versoes.count("veS01_02_00"), 45);
  EXPECT_EQ(versoes.indexOf("veS01_01_00"), 45);
  EXPECT_EQ(versoes.indexOf("veS01_00_00"), 89);
  EXPECT_EQ(versoes.indexOf("ve02_05_00"), 148);
  for (const char* linha : {
           "teS1298\tS-1298\tveS01_02_00\tvS1_02\tevtReabreEvPer\tschevtReabreEvper\tevtReabreEvPer",
           "teS2221\tS-2221\tveS01_02_00\tvS1_02\tevtToxic\tschEvtToxic\tevtToxic",
           "teS5001\tS-5001\tveS01_01_00\tvS1_01\tevtBasesTrab\tschevtBasesTrab\tS-5001",
           "teS4000\tS-4000\tveS01_00_00\tNI\tNI\tschNaoIdentificado\tS-4000",
           "teS1050\tS-1050\tve02_05_00\tv2_5\tevtTabHorTur\tschevtTabHorTur\tevtTabHorContratual",
       })
    EXPECT_TRUE(linhas.contains(QString::fromUtf8(linha))) << linha;
  // S-2221 stands right after S-2220 in the S-1.2 block.
  EXPECT_EQ(linhas.at(19).section('\t', 0, 0), "teS2220");
  EXPECT_EQ(linhas.at(20).section('\t', 0, 0), "teS2221");
}

TEST(EsocialctlTabelas, TipoReconheceXmlEIni) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const auto arquivo = [&pasta](const char* nome, const QByteArray& conteudo) {
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
  };
  const QString comId = arquivo(
      "rubrica.xml",
      "\n  <eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_01_00\">"
      "<evtTabRubrica Id=\"ID1123456780000002024010112000000001\"><ideEvento/></evtTabRubrica></eSocial>");
  const QString semId = arquivo("semid.xml", "<eSocial><evtTabRubrica><ideEvento/></evtTabRubrica></eSocial>");
  const QString admissao = arquivo("admissao.ini", "[evtAdmissao]\nSequencial=1\n");
  const QString irrf = arquivo("irrf.ini", "[evtIRRF]\n");
  const QString semSecao = arquivo("nada.ini", "Sequencial=1\n");

  const std::tuple<QString, const char*, const char*> casos[] = {
      {comId, "veS01_01_00", "teS1010\tS-1010\tS"},
      {comId, "ve02_04_01", "teErro\tS-ERRO\tS"},
      {semId, "veS01_01_00", "teNaoIdentificado\t\tN"},
      {admissao, "veS01_00_00", "teS2200\tS-2200\tS"},
      {irrf, "veS01_02_00", "teErro\tS-ERRO\tS"},
      {semSecao, "veS01_02_00", "teNaoIdentificado\t\tN"},
  };
  for (const auto& [caminho, versao, linha] : casos) {
    const TSaida s = Esocialctl({"tipo", "--versao", versao, caminho});
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    EXPECT_EQ(s.saida, QString(linha) + '\n') << caminho.toStdString() << " " << versao;
  }

  const TSaida versao = Esocialctl({"tipo", "--versao", "v_S_01_02_00", admissao});
  EXPECT_EQ(versao.status, 2);
  EXPECT_TRUE(versao.erros.contains("versão desconhecida: v_S_01_02_00")) << versao.erros.toStdString();
  const TSaida ausente = Esocialctl({"tipo", "--versao", "veS01_02_00", pasta.filePath("falta.xml")});
  EXPECT_EQ(ausente.status, 1);
  EXPECT_TRUE(ausente.erros.contains("não encontrado")) << ausente.erros.toStdString();

  // Nothing to tell apart is a failure, not an event of no type; so is it for `ler`.
  for (const QString& semNada : {arquivo("vazio.xml", ""), arquivo("brancos.xml", " \n\t\n"),
                                 arquivo("declaracao.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")}) {
    for (const QStringList& argumentos : {QStringList{"tipo", "--versao", "veS01_02_00", semNada},
                                          QStringList{"ler", semNada}}) {
      const TSaida s = Esocialctl(argumentos);
      EXPECT_EQ(s.status, 1) << argumentos.join(' ').toStdString();
      EXPECT_TRUE(s.erros.contains("está vazio")) << s.erros.toStdString();
      EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
    }
  }
}

}  // namespace
