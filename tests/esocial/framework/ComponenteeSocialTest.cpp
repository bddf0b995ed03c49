/*
 * Checks the eSocial component through its public calls: defaults, reading and writing of
 * settings, service addresses, event folders, version text and status notices. Each case builds
 * its own components after the fixture has set an installation inside a temporary folder, since
 * protected passwords open only with the key they were saved under. Settings are observed both
 * through the typed getters and through the flat name and value list, which shows names instead of
 * numbers and masks the certificate password. Refusals are compared as exact message text taken
 * from the exception.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/IniEmMemoria.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "foundation/ConfiguracaoDaInstalacao.h"

namespace {

// The mode bits as ls shows them.
inline int ModoPosix(const QString& caminho) {
  // The word struct is needed because stat is also the name of the function called on the next
  // line.
  struct stat info {};
  // The mask drops the file type bits, so a regular file with st_mode 0100600 gives 0600. A failed
  // call gives -1, which no masked mode can equal, so a file that was never written fails the
  // comparison.
  return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// Returns an empty string when the action throws nothing, so comparing with a message also proves
// that the refusal happened. Other exception types pass through and fail the test.
QString MensagemDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const dfe::EDFeException& erro) {
    return erro.Texto();
  }
  return QString();
}

// Searches the flat list by its full name, such as Geral.SSLLib, and returns the first match. The
// marker for a missing name keeps it apart from a setting that exists with an empty value.
QString Valor(TComponenteeSocial& componente, const QString& nome) {
  for (const auto& [chave, valor] : componente.Configuracoes().Lista())
    if (chave == nome) return valor;
  return QStringLiteral("<ausente>");
}

// Reads without text translation, so a search for a carriage return sees what is really on disk. A
// file that cannot be opened gives an empty array.
QByteArray Conteudo(const QString& arquivo) {
  QFile entrada(arquivo);
  return entrada.open(QIODevice::ReadOnly) ? entrada.readAll() : QByteArray();
}

// Each test runs under an installation of its own, whose key protects the
// passwords of the settings it saves.
class ComponenteeSocial : public ::testing::Test {
 protected:
  // The installation outlives the test that sets it, and one test below switches to another
  // halfway. Setting it before each test keeps the order of the tests from mattering.
  void SetUp() override { DefineInstalacao(m_pasta.filePath("base")); }
  QString Arquivo(const QString& nome) const { return m_pasta.filePath(nome); }
  // Built before SetUp runs and removed with its contents when the fixture is destroyed, so no
  // test finds another's files.
  QTemporaryDir m_pasta;
};

}  // namespace

TEST_F(ComponenteeSocial, ComponenteNovoTemOsPadroes) {
  TComponenteeSocial componente;
  TConfiguracoeseSocial& conf = componente.Configuracoes();
  EXPECT_EQ(conf.Geral().VersaoDF, TVersaoeSocial::veS01_01_00);
  EXPECT_EQ(conf.Geral().TipoEmpregador, TEmpregador::tePessoaJuridica);
  EXPECT_TRUE(conf.Geral().IdEmpregador.isEmpty());
  EXPECT_EQ(conf.WebServices().Ambiente, dfe::TTipoAmbiente::taHomologacao);
  EXPECT_EQ(conf.WebServices().Tentativas, 5);
  EXPECT_EQ(conf.WebServices().TimeOut, 5000);
  EXPECT_TRUE(conf.Geral().Salvar);
  EXPECT_TRUE(conf.Arquivos().Salvar);
  // The back-ends are read through the list because it gives their names, which is also the form
  // used in the refusal messages.
  EXPECT_EQ(Valor(componente, "Geral.SSLLib"), "libOpenSSL");
  EXPECT_EQ(Valor(componente, "Geral.SSLXmlSignLib"), "xsXmlSec");
  EXPECT_EQ(Valor(componente, "WebServices.SSLType"), "LT_all");
  EXPECT_EQ(componente.NomeModeloDFe(), "eSocial");
  // The comparison is exact, and the leading space is part of the expected value.
  EXPECT_EQ(componente.NameSpaceDosServicos(),
            " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
}

// Without a folder of its own the schemas are those shipped beside the
// programs, in the folder of the layout in force.
TEST_F(ComponenteeSocial, PastaDosSchemasPadraoSegueOLeiaute) {
  TComponenteeSocial componente;
  TConfiguracoeseSocial& conf = componente.Configuracoes();
  EXPECT_TRUE(conf.Arquivos().PathSchemas.isEmpty());
  // The version is passed in while the component stays at its default one, so the folder must
  // follow the argument and not the configured VersaoDF.
  for (const TVersaoeSocial versao : {TVersaoeSocial::veS01_01_00, TVersaoeSocial::veS01_02_00}) {
    const QString pasta = conf.Arquivos().PastaDosSchemas(versao);
    EXPECT_TRUE(pasta.endsWith("/esquemas/" + VersaoeSocialToStr(versao))) << pasta.toStdString();
    // Looks for a real schema on disk, so the test needs the schema folders in place where the
    // component expects them.
    EXPECT_TRUE(QFileInfo::exists(QDir(pasta).filePath("evtAdmissao-" + VersaoeSocialToStr(versao) + ".xsd")));
  }
  // A configured folder is returned as it stands, with no version folder added, and it need not
  // exist.
  conf.Arquivos().PathSchemas = Arquivo("meus-schemas");
  EXPECT_EQ(conf.Arquivos().PastaDosSchemas(TVersaoeSocial::veS01_02_00), Arquivo("meus-schemas"));
}

// Follows one file through its whole life: loose input is read, normalised in memory, saved in the
// strict form, read back by a second component, and finally refused under another installation.
TEST_F(ComponenteeSocial, LeArquivoComPosicoesEscapesESenhaEmClaroEGravaProtegida) {
  const QString entrada = Arquivo("entrada.ini");
  // Section and key names are in mixed case on purpose, to show that reading ignores it. The
  // escape \x35 is the character 5, so 1234567800019 followed by it becomes 12345678000195.
  // Enumerations are stored as numbers: VersaoDF=5 gives veS01_02_00 and Ambiente=0 gives
  // taProducao.
  dfe::TIniEmMemoria ini(
      "[esocial]\nversaodf=5\nIdEmpregador=1234567800019\\x35\nTipoEmpregador=2\n"
      "[WebServices]\nAmbiente=0\nSSLType=99\nTentativas=x\n"
      "[Geral]\nSSLLib=0\nSSLCryptLib=0\nSSLHttpLib=0\nSSLXmlSignLib=0\nSalvar=0\n"
      "[Certificados]\nSenha=segredo-claro\n");
  ini.GravaArquivo(entrada);

  TComponenteeSocial componente;
  componente.Configuracoes().LoadFromIni(entrada);
  TConfiguracoeseSocial& conf = componente.Configuracoes();
  EXPECT_EQ(conf.Geral().VersaoDF, TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(conf.Geral().IdEmpregador, "12345678000195");
  EXPECT_EQ(conf.Geral().TipoEmpregador, TEmpregador::tePessoaFisica);
  EXPECT_EQ(conf.WebServices().Ambiente, dfe::TTipoAmbiente::taProducao);
  EXPECT_EQ(conf.WebServices().SSLType, dfe::TSSLType::LT_all);  // out of range: the value stays
  // The file has x here, which is not a number, so the default of 5 stays and the load still
  // succeeds.
  EXPECT_EQ(conf.WebServices().Tentativas, 5);
  EXPECT_FALSE(conf.Geral().Salvar);
  // What a fresh main program stores (all zero) means this system's back-ends.
  EXPECT_EQ(Valor(componente, "Geral.SSLLib"), "libOpenSSL");
  EXPECT_EQ(Valor(componente, "Geral.SSLCryptLib"), "cryOpenSSL");
  EXPECT_EQ(Valor(componente, "Geral.SSLHttpLib"), "httpOpenSSL");
  EXPECT_EQ(Valor(componente, "Geral.SSLXmlSignLib"), "xsXmlSec");
  EXPECT_EQ(conf.Certificados().Senha(), "segredo-claro");
  // The getter above returns the real password, while the list, meant for display, shows a fixed
  // mask.
  EXPECT_EQ(Valor(componente, "Certificados.Senha"), "********");
  EXPECT_EQ(Valor(componente, "Geral.VersaoDF"), "veS01_02_00");
  EXPECT_EQ(Valor(componente, "Geral.TipoEmpregador"), "tePessoaFisica");
  EXPECT_EQ(Valor(componente, "WebServices.Ambiente"), "taProducao");

  const QString saida = Arquivo("saida.ini");
  // Set directly in memory and never read from a file, so saving has to protect it as well as the
  // password that came from the INI.
  conf.WebServices().ProxyPass = "proxy-secreto";
  conf.SaveToIni(saida);
  const QByteArray bytes = Conteudo(saida);
  EXPECT_FALSE(bytes.contains("segredo-claro"));
  EXPECT_FALSE(bytes.contains("proxy-secreto"));
  EXPECT_FALSE(bytes.contains('\r'));
  // Only the owner may read or write the file, as it holds passwords even if protected.
  EXPECT_EQ(ModoPosix(saida), 0600);
  const dfe::TIniEmMemoria gravado(saida);
  // List equality also checks order, so this fixes both the spelling and the sequence of the keys,
  // whatever the case used in the file that was read.
  EXPECT_EQ(gravado.Chaves("eSocial"), QStringList({"VersaoDF", "IdTransmissor", "IdEmpregador", "TipoEmpregador",
                                                    "TamanhoMaximoRetorno", "EmissaoPatheSocial", "PatheSocial"}));
  EXPECT_EQ(gravado.LeTexto("eSocial", "TamanhoMaximoRetorno"), "20971520");
  EXPECT_EQ(gravado.LeTexto("eSocial", "VersaoDF"), "5");
  EXPECT_EQ(gravado.LeTexto("eSocial", "TipoEmpregador"), "2");
  EXPECT_EQ(gravado.LeTexto("WebServices", "Ambiente"), "0");
  EXPECT_EQ(gravado.LeTexto("Geral", "Salvar"), "0");
  // The list shows this setting as Geral.VersaoDF, but the file keeps it under eSocial; a second
  // copy under Geral could come to disagree with it.
  EXPECT_FALSE(gravado.ChaveExiste("Geral", "VersaoDF"));

  TComponenteeSocial relido;
  relido.Configuracoes().LoadFromIni(saida);
  // The certificate password is masked in the list, so equal lists cannot prove that it survived.
  // The two checks below compare the real values.
  EXPECT_EQ(relido.Configuracoes().Lista(), componente.Configuracoes().Lista());
  EXPECT_EQ(relido.Configuracoes().Certificados().Senha(), "segredo-claro");
  EXPECT_EQ(relido.Configuracoes().WebServices().ProxyPass, "proxy-secreto");

  // Another installation's key cannot open them; the message names the
  // setting and nothing of the secret or of the key.
  DefineInstalacao(Arquivo("outra-base"));
  TComponenteeSocial estranho;
  // The file holds two protected passwords and neither opens here. The message names just
  // ProxyPass, so loading stops at the first one that fails.
  const QString erro = MensagemDe([&] { estranho.Configuracoes().LoadFromIni(saida); });
  EXPECT_EQ(erro, "Segredo não pode ser lido com a chave desta instalação: ProxyPass");
}

// A settings file written on Windows opens and shows what it names; signing
// (and loading the certificate for it) refuses the library it cannot use.
TEST_F(ComponenteeSocial, BibliotecasDoWindowsCarregamERecusamAoAssinar) {
  struct Caso {
    const char* texto;
    const char* configuracao;
    const char* valor;
    const char* recusa;
  };
  // Each text sets a single library and leaves the others at their defaults, so the refusal can
  // come from that setting alone.
  const Caso casos[] = {
      {"[Geral]\nSSLLib=4\n", "Geral.SSLLib", "libWinCrypt", "libWinCrypt não é suportado neste sistema; use libOpenSSL."},
      {"[Geral]\nSSLCryptLib=2\n", "Geral.SSLCryptLib", "cryCapicom",
       "cryCapicom não é suportado neste sistema; use cryOpenSSL."},
      {"[Geral]\nSSLXmlSignLib=2\n", "Geral.SSLXmlSignLib", "xsMsXml",
       "xsMsXml não é suportado neste sistema; use xsXmlSec."},
  };
  for (const Caso& caso : casos) {
    // A fresh component for each case, or a library left from the previous one could be refused
    // first and hide the one under test.
    TComponenteeSocial componente;
    // LoadFromIni is given the INI text itself here and a file path in other tests; it accepts
    // both.
    EXPECT_NO_THROW(componente.Configuracoes().LoadFromIni(QString::fromLatin1(caso.texto))) << caso.texto;
    EXPECT_EQ(Valor(componente, caso.configuracao), caso.valor);
    // No certificate is configured, yet the expected message is about the library, so the library
    // check must come before the certificate is needed.
    EXPECT_EQ(MensagemDe([&] { componente.Assina("<eSocial><evt/></eSocial>", "evt"); }),
              QString::fromUtf8(caso.recusa));
  }
}

// Loading is all or nothing: a refusal leaves the component exactly as it was before the call.
TEST_F(ComponenteeSocial, ArquivoRecusadoNoMeioNaoMudaNada) {
  TComponenteeSocial componente;
  // A password that is not the default tells an untouched component from one that was reset to its
  // defaults.
  componente.Configuracoes().Certificados().SetSenha("anterior");
  const QString erro = MensagemDe([&] {
    // The valid values stand before the bad password. A loader that stored each value as it read
    // it would leave Tentativas at 9 instead of 5.
    componente.Configuracoes().LoadFromIni(
        "[eSocial]\nVersaoDF=2\n[WebServices]\nTentativas=9\n[Certificados]\nSenha=v2:QUJDRA==\n");
  });
  EXPECT_EQ(erro, "Segredo não pode ser lido com a chave desta instalação: Senha");
  EXPECT_EQ(componente.Configuracoes().Geral().VersaoDF, TVersaoeSocial::veS01_01_00);
  EXPECT_EQ(componente.Configuracoes().WebServices().Tentativas, 5);
  EXPECT_EQ(componente.Configuracoes().Certificados().Senha(), "anterior");
}

TEST_F(ComponenteeSocial, EnderecosPorAmbienteEListaPropria) {
  TComponenteeSocial componente;
  // A new component is in taHomologacao, so the address is the one of the restricted environment.
  EXPECT_EQ(componente.URLDoServico("EnviarLoteEventos"),
            "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/enviarloteeventos/"
            "WsEnviarLoteEventos.svc");
  // The address is worked out at each call, so changing the environment takes effect at once, with
  // no reload.
  componente.Configuracoes().WebServices().Ambiente = dfe::TTipoAmbiente::taProducao;
  const struct {
    const char* servico;
    const char* url;
  } producao[] = {
      {"EnviarLoteEventos",
       "https://webservices.envio.esocial.gov.br/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc"},
      {"ConsultarLoteEventos",
       "https://webservices.consulta.esocial.gov.br/servicos/empregador/consultarloteeventos/"
       "WsConsultarLoteEventos.svc"},
      {"ConsultarIdentificadoresEventos",
       "https://webservices.download.esocial.gov.br/servicos/empregador/dwlcirurgico/"
       "WsConsultarIdentificadoresEventos.svc"},
      {"DownloadEventos",
       "https://webservices.download.esocial.gov.br/servicos/empregador/dwlcirurgico/"
       "WsSolicitarDownloadEventos.svc"},
  };
  for (const auto& caso : producao) EXPECT_EQ(componente.URLDoServico(caso.servico), caso.url) << caso.servico;
  // An unknown service throws instead of returning an empty address that would fail later, when
  // connecting.
  EXPECT_EQ(MensagemDe([&] { componente.URLDoServico("Inexistente"); }), "URL não definida para: Inexistente");

  const QString lista = Arquivo("servicos.ini");
  // The environment is still taProducao, so the section looked up is eSocial_P. The list names one
  // service only, which the checks below rely on.
  dfe::TIniEmMemoria propria("[eSocial_P]\nEnviarLoteEventos=https://127.0.0.1:4443/envio\n");
  propria.GravaArquivo(lista);
  componente.Configuracoes().Arquivos().IniServicos = lista;
  EXPECT_EQ(componente.URLDoServico("EnviarLoteEventos"), "https://127.0.0.1:4443/envio");
  // A list of one's own replaces the built-in addresses entirely: a service it leaves out is an
  // error and not a fallback to the default.
  EXPECT_EQ(MensagemDe([&] { componente.URLDoServico("DownloadEventos"); }),
            "URL não definida para: DownloadEventos");
  // The path changes after a successful lookup, so an address remembered from the earlier list
  // must not be returned.
  componente.Configuracoes().Arquivos().IniServicos = Arquivo("sumiu.ini");
  EXPECT_EQ(MensagemDe([&] { componente.URLDoServico("EnviarLoteEventos"); }),
            "Arquivo: " + Arquivo("sumiu.ini") + " não encontrado.");
}

TEST_F(ComponenteeSocial, PastaDoseSocialSegueAsSeparacoes) {
  // The parts always come in the order CNPJ, model, date, literal. Year, month and day together
  // give /2024/03/05, while month without year gives the single folder 202403. With model and
  // literal both set, eSocial appears twice, before and after the date.
  const struct {
    bool cnpj, modelo, ano, mes, dia, literal;
    const char* sufixo;
  } casos[] = {
      {false, false, false, false, false, false, ""},
      {true, false, false, true, false, false, "/12345678000195/202403"},
      {false, false, true, true, true, false, "/2024/03/05"},
      {true, true, false, false, false, true, "/12345678000195/eSocial"},
      {false, false, false, false, false, true, "/eSocial"},
      {true, true, true, true, true, true, "/12345678000195/eSocial/2024/03/05/eSocial"},
  };
  for (const auto& caso : casos) {
    // A new root for each case, so a folder found there was created by this case.
    QTemporaryDir pasta;
    TComponenteeSocial componente;
    TArquivosConfeSocial& arquivos = componente.Configuracoes().Arquivos();
    arquivos.PathSalvar = pasta.path();
    arquivos.SepararPorCNPJ = caso.cnpj;
    arquivos.SepararPorModelo = caso.modelo;
    arquivos.SepararPorAno = caso.ano;
    arquivos.SepararPorMes = caso.mes;
    arquivos.SepararPorDia = caso.dia;
    arquivos.AdicionarLiteral = caso.literal;
    // The CNPJ is passed with its punctuation, and the folder name must hold only the digits,
    // 12345678000195.
    const QString caminho = arquivos.MontaPatheSocial("12.345.678/0001-95", QDate(2024, 3, 5));
    EXPECT_EQ(caminho, pasta.path() + caso.sufixo);
    // The call creates the folders as well as naming them.
    EXPECT_TRUE(QFileInfo(caminho).isDir());
    // With no suffix the path is the temporary root, which the component did not create, so its
    // mode proves nothing.
    if (QString(caso.sufixo).size() > 0) {
      EXPECT_EQ(ModoPosix(caminho), 0700);
    }
    // PatheSocial, when set, takes PathSalvar's place.
    arquivos.PatheSocial = pasta.filePath("eventos");
    // Only the start is compared, because the separations of the case may still add folders below
    // it.
    EXPECT_TRUE(arquivos.MontaPatheSocial("12345678000195", QDate(2024, 3, 5)).startsWith(pasta.filePath("eventos")));
  }
}

TEST_F(ComponenteeSocial, VersoesEmNumeroETextoSemLocalidade) {
  TComponenteeSocial componente;
  // From 10 on, the number takes the _S_01 form with its decimals as digits, so 10.2 gives 2 and
  // 0. Smaller numbers keep their whole part: 2.05 gives 2_0_5.
  EXPECT_EQ(componente.VersaoNumeroToStr(10.2), "_S_01_2_0");
  EXPECT_EQ(componente.VersaoNumeroToStr(10.0), "_S_01_0_0");
  EXPECT_EQ(componente.VersaoNumeroToStr(2.05), "2_0_5");
  // Only two decimals count, so 2.0401 is written as 2.04.
  EXPECT_EQ(componente.VersaoNumeroToStr(2.0401), "2_0_4");
  EXPECT_EQ(componente.VersaoNumeroToStr(0), "");
  EXPECT_DOUBLE_EQ(componente.StrToVersaoNumero("2_0_5"), 2.05);
  EXPECT_DOUBLE_EQ(componente.StrToVersaoNumero("2"), 2.0);
  // The way back does not cover the _S_ form, so the two methods are inverses only for numbers
  // such as 2.05. Text it cannot read gives 0.
  EXPECT_DOUBLE_EQ(componente.StrToVersaoNumero("_S_01_2_0"), 0);
  EXPECT_EQ(componente.NomeServicoToNomeSchema("EnviarLoteEventos"), "EnvioLoteEventos");
  EXPECT_EQ(componente.NomeServicoToNomeSchema("DownloadEventos"), "DownloadEventos");
  // Unlike URLDoServico, an unknown service gives an empty name here and does not throw.
  EXPECT_EQ(componente.NomeServicoToNomeSchema("Outro"), "");
}

TEST_F(ComponenteeSocial, StatusIgualNaoAvisaDeNovo) {
  TComponenteeSocial componente;
  int avisos = 0;
  componente.OnStatusChange = [&] { ++avisos; };
  // The first call changes the status and notifies; the second repeats the same value and must
  // stay silent, which leaves the count at 1.
  componente.SetStatus(2);
  componente.SetStatus(2);
  EXPECT_EQ(avisos, 1);
}
