#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <string>

#include "ProcessoFilho.h"

namespace {

struct Saida {
  int status = -1;
  QByteArray saida;
  QByteArray erros;
};

QProcessEnvironment AmbienteC() {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LC_ALL", "C.UTF-8");
  return ambiente;
}

Saida Roda(const QString& programa, const QStringList& argumentos, const QByteArray& entrada,
           const QProcessEnvironment& ambiente = AmbienteC()) {
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.start(programa, argumentos);
  if (!processo.waitForStarted(30000)) return {};
  processo.write(entrada);
  processo.closeWriteChannel();
  if (!processo.waitForFinished(60000)) {
    processo.kill();
    processo.waitForFinished();
    return {};
  }
  return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1, processo.readAllStandardOutput(),
          processo.readAllStandardError()};
}

Saida Esocialctl(const QStringList& argumentos, const QByteArray& entrada,
                 const QProcessEnvironment& ambiente = AmbienteC()) {
  return Roda(ESOCIALCTL, argumentos, entrada, ambiente);
}

QByteArray Linhas(std::initializer_list<const char*> linhas) {
  QByteArray texto;
  for (const char* linha : linhas) texto += QByteArray(linha) + '\n';
  return texto;
}

const QByteArray kCampos = Linhas({
    "G\tg",
    "C\ttcTexto\tt\t1\t60\t1\tSão  Paulo & Cia",
    "C\ttcInteiro\tn\t3\t5\t1\t7",
    "C\ttcDecimal2\tw\t1\t14\t0\t0",
    "C\ttcDecimal2\tw\t1\t14\t1\t0",
    "C\ttcTexto\tt\t1\t10\t1\t123456789012",
    "C\ttcTexto\tr\t1\t10\t1\t   ",
    "C\ttcTexto\tq\t0\t10\t1",
    "C\ttcDecimal2\tv\t1\t14\t1\t123456789012.34",
    "C\ttcDecimal2\tv\t1\t14\t1\t1234567890123.45",
    "C\ttcTexto\ta\t1\t60\t1\tRua 1º andar",
    "C\ttcTexto\tb\t1\t60\t1\tA\bB",
    "C\ttcData\td\t10\t10\t0\t",
    "C\ttcDataHora\tdh\t19\t19\t1\t2021-05-03T10:20:30",
    "C\ttcHora\th\t8\t8\t1\t07:08:09",
    "C\ttcLogico\tl\t4\t5\t1\ttrue",
    "G\t/g",
    "C\ttcInteiro\ti\t1\t20\t1\tabc",
    "C\ttcInteiro\tc\t1\t14\t1\t12345678901234",
});

TEST(Esocialctl, GerarEscreveODocumentoEOsAlertas) {
  const Saida s = Esocialctl({"gerar"}, kCampos);
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(QString::fromUtf8(s.saida),
            "<g><t>Sao Paulo &amp; Cia</t><n>007</n><w>0.00</w><t>123456789012</t><r/><q/>"
            "<v>123456789012.34</v><v>1234567890123.45</v><a>Rua 1 andar</a><b>A B</b>"
            "<dh>2021-05-03T10:20:30</dh><h>07:08:09</h><l>true</l></g><i>0</i><c>12345678901234</c>");
  EXPECT_EQ(QString::fromUtf8(s.erros),
            "TAG:<g> ID:/t() - Tamanho maior que o máximo permitido [123456789012].\n"
            "TAG:<g> ID:/r() - Nenhum valor informado.\n"
            "TAG:<g> ID:/v() - Tamanho maior que o máximo permitido [1234567890123.45].\n"
            "TAG: ID:/i() - Conteúdo inválido.\n");
}

TEST(Esocialctl, GerarIdentadoOuSoValidando) {
  const QByteArray entrada = Linhas({
      "N\t?xml version=\"1.0\" encoding=\"UTF-8\"?",
      "G\teSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_02_00\"",
      "G\tg",
      "C\ttcTexto\tt\t1\t10\t1\tx",
      "G\tdetVerbas",
      "C\ttcTexto\tcodRubr\t1\t3\t1\tlonga",
      "G\t/detVerbas",
      "C\ttcTexto\tfim\t1\t10\t1",
      "G\t/g",
      "G\t/eSocial",
  });
  const QString raiz =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_02_00\">";
  // The alert names the element's groups, not the document written so far.
  const QString alertas = QStringLiteral("TAG:<eSocial><g><detVerbas> ID:/codRubr() - Tamanho maior que o máximo "
                                         "permitido [longa].\n") +
                          "TAG:<eSocial><g> ID:/fim() - Nenhum valor informado.\n";

  const Saida identado = Esocialctl({"gerar", "--identar"}, entrada);
  ASSERT_EQ(identado.status, 0);
  EXPECT_EQ(QString::fromUtf8(identado.saida),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_02_00\">\r\n"
            "   <g>\r\n"
            "      <t>x</t>\r\n"
            "      <detVerbas>\r\n"
            "         <codRubr>longa</codRubr>\r\n"
            "      </detVerbas>\r\n"
            "      <fim/>\r\n"
            "   </g>\r\n"
            "</eSocial>\r\n");
  EXPECT_EQ(QString::fromUtf8(identado.erros), alertas);

  const Saida validando = Esocialctl({"gerar", "--somente-validar"}, entrada);
  ASSERT_EQ(validando.status, 0);
  EXPECT_EQ(QString::fromUtf8(validando.saida), raiz + "<g><detVerbas></detVerbas></g></eSocial>");
  EXPECT_EQ(QString::fromUtf8(validando.erros), alertas);

  const Saida mantendo =
      Esocialctl({"gerar", "--manter-acentos", "--manter-espacos"}, Linhas({"C\ttcTexto\tt\t0\t60\t1\tSão  João\b"}));
  EXPECT_EQ(QString::fromUtf8(mantendo.saida), "<t>São  João</t>");
}

// "1.000" may be a thousand typed with a thousands point: it is read by the
// decimal rule, and the field is named in an alert.
TEST(Esocialctl, GerarAvisaDoSeparadorAmbiguo) {
  const Saida s = Esocialctl({"gerar"}, Linhas({"C\ttcDecimal2\tvrSalFx\t1\t14\t1\t1.000",
                                                "C\ttcDecimal2\tvrRubr\t1\t14\t1\t1,000",
                                                "C\ttcDecimal3\tqtd\t1\t14\t1\t-2.500",
                                                "C\ttcDecimal2\tok\t1\t14\t1\t1.000,00",
                                                "C\ttcDecimal2\tok\t1\t14\t1\t1.5"}));
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(QString::fromUtf8(s.saida),
            "<vrSalFx>1.00</vrSalFx><vrRubr>1.00</vrRubr><qtd>-2.500</qtd><ok>1000.00</ok><ok>1.50</ok>");
  EXPECT_EQ(QString::fromUtf8(s.erros),
            "TAG: ID:/vrSalFx() - Valor com separador ambíguo [1.000]: lido como 1.00.\n"
            "TAG: ID:/vrRubr() - Valor com separador ambíguo [1,000]: lido como 1.00.\n"
            "TAG: ID:/qtd() - Valor com separador ambíguo [-2.500]: lido como -2.500.\n");
}

TEST(Esocialctl, LerCadaComandoNumaLinha) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("retorno.xml");
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "<eSocial><retorno><evtTotal Id=\"ID1\">\r\n"
      "<nrRecibo>1.2.3</nrRecibo><v>1.234,56</v><x>abc</x><dh>2021-05-03T10:20</dh>\n"
      "<t>&#x41;&#x42; &#x20AC; &#8364;</t><u>A &amp;amp; B</u><n>-12</n><d>2021-05-03</d><h>10:20:30</h>\n"
      "<grp><a>1</a></grp><grp><a>2</a></grp><cod x=\"1\">12345678901234</cod><d2>2021-13-01</d2><ok>true</ok>\n"
      "</evtTotal><ap>d&apos;\xc3\xa1gua</ap></retorno></eSocial>\n");
  f.close();

  const QByteArray comandos = Linhas({
      "C\ttcDecimal2\tv",
      "C\ttcDecimal2\tx",
      "C\ttcDataHora\tdh",
      "C\ttcTexto\tt",
      "C\ttcTexto\tu",
      "C\ttcTexto\tap",
      "C\ttcInteiro\tn",
      "C\ttcData\td",
      "C\ttcHora\th",
      "C\ttcTexto\tNRRECIBO",
      "C\ttcInteiro\tcod",
      "C\ttcData\td2",
      "C\ttcLogico\tok",
      "C\ttcTipoNenhum\tok",
      "X\t11\tgrp",
      "X\tdois\tgrp",
      "Z",
      "X\t1\tevtTotal",
      "A\tId",
      "X\t2\tgrp\t\t2",
      "X\t2\tgrp\tgrp\t3",
      "C\ttcTexto\ta",
  });
  const Saida s = Esocialctl({"ler", arquivo}, comandos);
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_TRUE(s.erros.isEmpty());
  const QStringList linhas = QString::fromUtf8(s.saida).split('\n');
  const QStringList esperado = {
      "1234.56",
      "0",
      "2021-05-03T10:20:00",
      "AB € €",
      "A &amp; B",
      "d'água",
      "12",
      "2021-05-03",
      "10:20:30",
      "1.2.3",
      "12345678901234",
      "ERRO: '2021-13-01' não é uma data válida",
      "ERRO: Tag <OK> com conteúdo inválido. true",
      "ERRO: tipo desconhecido: tcTipoNenhum",
      "ERRO: Nível de grupo inválido: 11",
      "ERRO: nível inválido: dois",
      "ERRO: comando inválido: Z",
      "<evtTotal Id=\"ID1\">\\r\\n<nrRecibo>1.2.3</nrRecibo><v>1.234,56</v><x>abc</x><dh>2021-05-03T10:20</dh>\\n"
      "<t>&#x41;&#x42; &#x20AC; &#8364;</t><u>A &amp;amp; B</u><n>-12</n><d>2021-05-03</d><h>10:20:30</h>\\n"
      "<grp><a>1</a></grp><grp><a>2</a></grp><cod x=\"1\">12345678901234</cod><d2>2021-13-01</d2><ok>true</ok>\\n"
      "</evtTotal>",
      "ID1",
      "<grp><a>2</a></grp>",
      "",  // no third group
      "",  // and so no field in it
      "",  // the end of the last line
  };
  EXPECT_EQ(linhas, esperado);
}

TEST(Esocialctl, CodigosDeSaida) {
  struct Caso {
    QStringList argumentos;
    QByteArray entrada;
    int status;
  };
  const Caso casos[] = {
      {{}, {}, 2},
      {{"enviar"}, {}, 2},
      {{"gerar", "--sem-acentos"}, {}, 2},
      {{"ler"}, {}, 2},
      {{"ler", "a", "b"}, {}, 2},
      {{"ler", "/nao/existe.xml"}, {}, 1},
      {{"gerar"}, Linhas({"G\tg", "C\ttcNada\tt\t1\t2\t1\tx"}), 1},
      {{"gerar"}, Linhas({"G\tg", "C\ttcTexto\tt\tum\t2\t1\tx"}), 1},
      {{"gerar"}, Linhas({"G\tg", "C\ttcTexto\tt\t1\t99999\t1\tx"}), 1},
      {{"gerar"}, Linhas({"G\tg", "C\ttcData\td\t10\t10\t1\t2021-02-30"}), 1},
      {{"gerar"}, Linhas({"G\tg", "C\ttcLogico\tl\t4\t5\t1\tsim"}), 1},
      {{"gerar"}, Linhas({"G\tg", "Q\tx"}), 1},
      // A document with a group left open, or closed out of turn, is no document.
      {{"gerar"}, Linhas({"G\teSocial", "G\tideEvento"}), 1},
      {{"gerar"}, Linhas({"G\tg", "G\th", "G\t/g"}), 1},
      {{"gerar"}, Linhas({"G\t/g"}), 1},
      {{"gerar"}, QByteArray(), 0},
      {{"--help"}, {}, 0},
  };
  for (const Caso& c : casos) {
    const Saida s = Esocialctl(c.argumentos, c.entrada);
    const QString descricao = c.argumentos.join(' ') + " / " + QString::fromUtf8(c.entrada);
    EXPECT_EQ(s.status, c.status) << descricao.toStdString();
    if (c.status == 1) {
      // One line, and nothing half-written on stdout.
      EXPECT_TRUE(s.erros.startsWith("esocialctl: ")) << s.erros.toStdString();
      EXPECT_EQ(s.erros.count('\n'), 1) << s.erros.toStdString();
      EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
    }
  }
  EXPECT_EQ(Esocialctl({"ler", "/nao/existe.xml"}, {}).erros, "esocialctl: Arquivo: /nao/existe.xml não encontrado.\n");
  EXPECT_EQ(Esocialctl({"gerar"}, Linhas({"G\teSocial xmlns=\"x\"", "G\tideEvento"})).erros,
            "esocialctl: grupo não fechado: eSocial > ideEvento\n");
}

// SIGTERM, SIGINT or SIGHUP while a verb waits on input that never ends (a
// terminal, a pipe nobody closes): the tool ends by itself as on any failure,
// status 1 and one line saying why, like the other tools; never by the
// signal's default action (128 + n), never waiting for the input to end.
TEST(Esocialctl, SinalDuranteAEsperaDaEntradaTerminaComStatus1) {
  for (const QStringList& argumentos : {QStringList{"gerar"}, QStringList{"retorno"}, QStringList{"sign"}}) {
    for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) {
      const std::string nome = argumentos.first().toStdString() + " " + std::to_string(sinal);
      SCOPED_TRACE(nome);
      QProcess processo;
      processo.setProcessEnvironment(AmbienteC());
      processo.start(ESOCIALCTL, argumentos);
      ASSERT_TRUE(processo.waitForStarted(30000));
      processo.write("G\tg\n");  // the rest never comes
      ASSERT_TRUE(processo.waitForBytesWritten(30000));
      while (processo.state() == QProcess::Running && !BloqueiaOSinal(processo.processId(), sinal)) QThread::msleep(5);
      ASSERT_EQ(::kill(static_cast<pid_t>(processo.processId()), sinal), 0);
      const bool terminou = processo.waitForFinished(60000);
      if (!terminou) processo.kill();
      ASSERT_TRUE(terminou) << "still waiting for its input";
      ASSERT_EQ(processo.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(processo.exitCode(), 1);
      const char* nomes[] = {"", "SIGHUP", "SIGINT", "", "", "", "", "", "", "", "", "", "", "", "", "SIGTERM"};
      EXPECT_EQ(QString::fromUtf8(processo.readAllStandardError()),
                QStringLiteral("esocialctl: Erro: operação interrompida pelo sinal %1\n").arg(nomes[sinal]));
      EXPECT_TRUE(processo.readAllStandardOutput().isEmpty());
    }
  }
}

// A file with nothing to read, or one that is no text: the reading is
// refused, not answered command by command as if every element were missing.
TEST(Esocialctl, LerRecusaArquivoVazioOuQueNaoEhTexto) {
  QTemporaryDir pasta;
  struct Caso {
    const char* nome;
    QByteArray conteudo;
    const char* erro;
  };
  const Caso casos[] = {
      {"vazio.xml", QByteArray(), " está vazio.\n"},
      {"brancos.xml", QByteArray("  \r\n\n"), " está vazio.\n"},
      {"figura.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), " não é um arquivo de texto.\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    QFile f(pasta.filePath(c.nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.conteudo);
    f.close();
    const Saida s = Esocialctl({"ler", f.fileName()}, Linhas({"C\ttcTexto\tnrRecibo"}));
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(QString::fromUtf8(s.erros), "esocialctl: Arquivo: " + f.fileName() + c.erro);
    EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
  }
}

// --help lists every verb on stdout; a missing or unknown verb gets the same
// list on stderr.
TEST(Esocialctl, AjudaListaTodosOsVerbos) {
  const Saida ajuda = Esocialctl({"--help"}, {});
  ASSERT_EQ(ajuda.status, 0);
  EXPECT_TRUE(ajuda.erros.isEmpty());
  for (const char* verbo : {"gerar", "ler", "codigo", "matriz", "tipo", "validate --xsd", "validate --schemas", "sign",
                            "verify", "cert", "post", "config", "url", "pasta", "id", "assina-evento"})
    EXPECT_TRUE(ajuda.saida.contains(QByteArray("\n  ") + verbo + ' ') ||
                ajuda.saida.contains(QByteArray("\n  ") + verbo + '\n'))
        << verbo;
  for (const QStringList& errado : {QStringList{}, QStringList{"enviar"}}) {
    const Saida s = Esocialctl(errado, {});
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.erros, ajuda.saida);
    EXPECT_TRUE(s.saida.isEmpty());
  }
}

// pt_BR made for this run, in a folder of its own: the machine need not have it.
class LocaleBrasileiro : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_pasta = new QTemporaryDir();
    const Saida s = Roda("localedef", {"-i", "pt_BR", "-f", "UTF-8", s_pasta->filePath("pt_BR.UTF-8")}, {});
    s_pronto = QDir(s_pasta->filePath("pt_BR.UTF-8")).exists("LC_NUMERIC");
    s_mensagem = "localedef: status " + QString::number(s.status) + " " + QString::fromLocal8Bit(s.erros);
  }
  static void TearDownTestSuite() {
    delete s_pasta;
    s_pasta = nullptr;
  }

  static QProcessEnvironment Ambiente() {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("LC_ALL", "pt_BR.UTF-8");
    ambiente.insert("LOCPATH", s_pasta->path());
    return ambiente;
  }

  static inline QTemporaryDir* s_pasta = nullptr;
  static inline bool s_pronto = false;
  static inline QString s_mensagem;
};

TEST_F(LocaleBrasileiro, MesmosBytesQueNoLocaleC) {
  ASSERT_TRUE(s_pronto) << s_mensagem.toStdString();
  // The locale really is in force: its decimal point is the comma.
  const Saida locale = Roda("locale", {"-k", "decimal_point"}, {}, Ambiente());
  ASSERT_EQ(locale.saida.trimmed(), "decimal_point=\",\"") << locale.erros.toStdString();

  const QByteArray entrada = kCampos + Linhas({
                                           "C\ttcDecimal4\tp\t1\t10\t1\t1234,5678",
                                           "C\ttcDecimal2\tq\t1\t14\t1\t1.234.567,891",
                                           "C\ttcData\td\t10\t10\t1\t2024-02-29",
                                           "C\ttcDataBarra\tb\t10\t10\t1\t2024-02-29",
                                       });
  for (const QStringList& argumentos : {QStringList{"gerar"}, QStringList{"gerar", "--manter-acentos", "--identar"}}) {
    const Saida c = Esocialctl(argumentos, entrada);
    const Saida br = Esocialctl(argumentos, entrada, Ambiente());
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(br.status, 0);
    EXPECT_EQ(br.saida, c.saida);
    EXPECT_EQ(br.erros, c.erros);
  }
  EXPECT_TRUE(Esocialctl({"gerar"}, entrada, Ambiente()).saida.contains("<p>1234.5678</p><q>1234567.89</q>"));

  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("doc.xml");
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Esocialctl({"gerar", "--manter-acentos"}, entrada).saida);
  f.close();
  const QByteArray comandos = Linhas({"C\ttcDecimal2\tv", "C\ttcDataHora\tdh", "C\ttcTexto\tt",
                                      "C\ttcDecimal4\tp", "C\ttcData\td", "C\ttcInteiro\tc", "C\ttcData\tt"});
  const Saida c = Esocialctl({"ler", arquivo}, comandos);
  const Saida br = Esocialctl({"ler", arquivo}, comandos, Ambiente());
  ASSERT_EQ(c.status, 0);
  EXPECT_EQ(br.status, 0);
  EXPECT_EQ(br.saida, c.saida);
  EXPECT_TRUE(c.saida.contains("\n1234.5678\n2024-02-29\n")) << c.saida.toStdString();
}

}  // namespace
