#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/IniEmMemoria.h"
#include "foundation/DataZero.h"

using dfe::TIniEmMemoria;

namespace {

// The mode bits as ls shows them.
inline int ModoPosix(const QString& caminho) {
  struct stat info {};
  return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

QString MensagemDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const dfe::EDFeException& erro) {
    return erro.Texto();
  }
  return QString();
}

}  // namespace

TEST(IniEmMemoria, LeValoresSemDistinguirMaiusculasComEscapesEPadroes) {
  const TIniEmMemoria ini(QStringLiteral("lixo antes da primeira seção=1\n"
                                         "[Evento]\r\n"
                                         "  CpfTrab = 1234567890\\x31  \n"
                                         "; comentário=9\n"
                                         "nmTrab=Jos\\xC3\\xA9 \\x5Cx41\n"
                                         "vrSalFx=1.234,56\n"
                                         "qtd=2.5\n"
                                         "dtAdm=05/03/2024\n"
                                         "dtTerm=0\n"
                                         "dtVazia=\n"
                                         "dtRuim=31/02/2024\n"
                                         "codCateg=101\n"
                                         "ruim=12a\n"
                                         "ativo=S\n"
                                         "inativo=0\n"
                                         "talvez=quem sabe\n"
                                         "cpfTrab=repetida\n"
                                         "[OUTRA]\nchave=ção\n"));
  EXPECT_EQ(ini.LeTexto("evento", "CPFTRAB"), "12345678901");
  EXPECT_EQ(ini.LeTexto("Evento", "nmTrab"), QString::fromUtf8("José \\x41"));
  EXPECT_EQ(ini.LeTexto("Evento", "falta", "padrão"), "padrão");
  EXPECT_EQ(ini.LeTexto("outra", "chave"), QString::fromUtf8("ção"));
  EXPECT_EQ(ini.LeDecimal("Evento", "vrSalFx").TextoFixo(2, '.'), "1234.56");
  EXPECT_EQ(ini.LeDecimal("Evento", "qtd").TextoFixo(1, '.'), "2.5");
  EXPECT_EQ(ini.LeDecimal("Evento", "ruim", TNumeroDecimal::DeInteiro(7)).TextoFixo(0, '.'), "7");
  EXPECT_EQ(ini.LeData("Evento", "dtAdm"), QDate(2024, 3, 5));
  EXPECT_TRUE(EhDataZero(ini.LeData("Evento", "dtTerm", QDate(2000, 1, 1))));
  EXPECT_TRUE(EhDataZero(ini.LeData("Evento", "dtVazia", QDate(2000, 1, 1))));
  EXPECT_EQ(ini.LeData("Evento", "dtRuim", QDate(2000, 1, 1)), QDate(2000, 1, 1));
  EXPECT_EQ(ini.LeData("Evento", "falta", QDate(2001, 2, 3)), QDate(2001, 2, 3));
  EXPECT_EQ(ini.LeInteiro("Evento", "codCateg"), 101);
  EXPECT_EQ(ini.LeInteiro("Evento", "ruim", -1), -1);
  EXPECT_TRUE(ini.LeBooleano("Evento", "ativo"));
  EXPECT_FALSE(ini.LeBooleano("Evento", "inativo", true));
  EXPECT_TRUE(ini.LeBooleano("Evento", "talvez", true));
  EXPECT_TRUE(ini.SecaoExiste("EVENTO"));
  EXPECT_FALSE(ini.SecaoExiste("Evento2"));
  EXPECT_EQ(ini.Secoes(), QStringList({"Evento", "OUTRA"}));
}

TEST(IniEmMemoria, TextoEscritoVoltaIgualPeloArquivo) {
  QTemporaryDir pasta;
  TIniEmMemoria ini;
  const QString dificil = QString::fromUtf8(" duas\nlinhas\tcom \\x41, acentuação e \\ barra ");
  ini.EscreveTexto("Geral", "Texto", dificil);
  ini.EscreveInteiro("Geral", "Inteiro", -42);
  ini.EscreveBooleano("Geral", "Ligado", true);
  ini.EscreveData("Datas", "Dia", QDate(2024, 3, 5));
  ini.EscreveData("Datas", "Nenhum", DataZero());
  ini.EscreveDecimal("Datas", "Valor", *TNumeroDecimal::DeTexto(u"1234.5"));
  ini.EscreveTexto("geral", "TEXTO", dificil + "!");  // the same key, whatever its case

  const QString arquivo = pasta.filePath("conf.ini");
  ini.GravaArquivo(arquivo);
  EXPECT_EQ(ModoPosix(arquivo), 0600);
  QFile bruto(arquivo);
  ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
  const QByteArray bytes = bruto.readAll();
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_EQ(bytes.count('\n'), 9);

  const TIniEmMemoria lido(arquivo);
  EXPECT_EQ(lido.LeTexto("Geral", "Texto"), dificil + "!");
  EXPECT_EQ(lido.LeInteiro("Geral", "Inteiro"), -42);
  EXPECT_TRUE(lido.LeBooleano("Geral", "Ligado"));
  EXPECT_EQ(lido.LeData("Datas", "Dia"), QDate(2024, 3, 5));
  EXPECT_TRUE(EhDataZero(lido.LeData("Datas", "Nenhum", QDate(2000, 1, 1))));
  EXPECT_EQ(lido.LeDecimal("Datas", "Valor").TextoFixo(2, '.'), "1234.50");
  EXPECT_EQ(lido.Texto(), ini.Texto());
}

TEST(IniEmMemoria, RecusaTextoInvalidoEArquivoAusente) {
  QTemporaryDir pasta;
  const QString ausente = pasta.filePath("nao-existe.ini");
  EXPECT_EQ(MensagemDe([&] { TIniEmMemoria{ausente}; }), "Arquivo: " + ausente + " não encontrado.");
  const QString longo(300, QLatin1Char('a'));
  EXPECT_EQ(MensagemDe([&] { TIniEmMemoria{longo}; }), "String INI informada não é válida.");
  EXPECT_EQ(MensagemDe([&] { TIniEmMemoria{"chave=valor sem seção\noutra=1"}; }),
            "String INI informada não é válida.");
  EXPECT_EQ(MensagemDe([&] { TIniEmMemoria{QString()}; }), "String INI informada não é válida.");
  // An empty file is a valid INI with nothing in it.
  const QString vazio = pasta.filePath("vazio.ini");
  QFile arquivo(vazio);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  EXPECT_TRUE(TIniEmMemoria(vazio).Secoes().isEmpty());
}

// A text of a hundred thousand sections is read whole; each section and key
// is found by its name, whatever its place and case, and a section named
// again joins the first, whose keys keep their first values.
TEST(IniEmMemoria, CemMilSecoesSaoAchadasPeloNome) {
  QString texto;
  for (int i = 0; i < 100000; ++i) texto += QStringLiteral("[Secao%1]\nChave=%1\n").arg(i);
  texto += QStringLiteral("[SECAO0]\nchave=repetida\nOutra=2\n");
  TIniEmMemoria ini(texto);
  EXPECT_EQ(ini.Secoes().size(), 100000);
  EXPECT_EQ(ini.LeTexto("secao99999", "CHAVE"), "99999");
  EXPECT_EQ(ini.LeTexto("Secao50000", "chave"), "50000");
  EXPECT_EQ(ini.LeTexto("secao0", "chave"), "0");
  EXPECT_EQ(ini.Chaves("Secao0"), QStringList({"Chave", "Outra"}));
  EXPECT_FALSE(ini.SecaoExiste("Secao100000"));

  // What is taken away or written later is found as well.
  ini.ApagaSecao("SECAO1");
  ini.ApagaChave("secao2", "CHAVE");
  ini.EscreveTexto("secao2", "Nova", "n");
  ini.EscreveTexto("Ultima", "x", "y");
  EXPECT_FALSE(ini.SecaoExiste("Secao1"));
  EXPECT_EQ(ini.LeTexto("Secao3", "Chave"), "3");
  EXPECT_EQ(ini.Chaves("Secao2"), QStringList{"Nova"});
  EXPECT_EQ(ini.LeTexto("ULTIMA", "X"), "y");
  EXPECT_EQ(ini.Secoes().size(), 100000);
}

// Above 4 MB a file is refused before it is read, and a text as it comes.
TEST(IniEmMemoria, AcimaDoLimiteERecusado) {
  QTemporaryDir pasta;
  const QString grande = pasta.filePath("grande.ini");
  QFile arquivo(grande);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  ASSERT_TRUE(arquivo.resize(TIniEmMemoria::kTamanhoMaximo + 1));
  arquivo.close();
  EXPECT_EQ(MensagemDe([&] { TIniEmMemoria{grande}; }),
            "O arquivo INI " + grande + " tem 4194305 bytes; o limite é 4 MB (4194304 bytes).");
  const QString texto = "[a]\nb=" + QString(TIniEmMemoria::kTamanhoMaximo, QLatin1Char('c'));
  EXPECT_EQ(MensagemDe([&] { TIniEmMemoria{texto}; }),
            QStringLiteral("O arquivo INI informado tem %1 bytes; o limite é 4 MB (4194304 bytes).").arg(texto.size()));
  // Up to the limit it is read.
  EXPECT_EQ(TIniEmMemoria("[a]\nb=" + QString(TIniEmMemoria::kTamanhoMaximo - 6, QLatin1Char('c'))).LeTexto("a", "b").size(),
            TIniEmMemoria::kTamanhoMaximo - 6);
}
