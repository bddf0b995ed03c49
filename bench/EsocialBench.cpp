// bench_esocial: how many events one core builds, signs and validates a second,
// next to what OpenSSL signs with RSA-2048 on the same core. The ratio tells
// whether the XML work around the signature costs more than the signature.
//   ./build/bench/bench_esocial
// The test PKI is made with tests/esocial/cria_pki.sh in a temporary folder;
// the schemas are those shipped beside the programs.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sched.h>

#include "esocial/dfe/AssinadorXml.h"
#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/EsquemasInstalados.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/framework/Gerador.h"

namespace {

QString NovoId(int sequencia) {
  return QStringLiteral("ID11234567800000020261214120000") + QString::number(sequencia % 100000).rightJustified(5, '0');
}

QByteArray Rubrica(const QString& id) {
  TGerador g;
  g.EscreveGrupo(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
  g.EscreveGrupo(QStringLiteral("eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00\""));
  g.EscreveGrupo(QStringLiteral("evtTabRubrica Id=\"") + id + QLatin1Char('"'));
  g.EscreveGrupo(QStringLiteral("ideEvento"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "tpAmb", 1, 1, 1, "2");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "procEmi", 1, 1, 1, "1");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "verProc", 1, 20, 1, "Brisca 8.0");
  g.EscreveGrupo(QStringLiteral("/ideEvento"));
  g.EscreveGrupo(QStringLiteral("ideEmpregador"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "tpInsc", 1, 1, 1, "1");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "nrInsc", 8, 8, 1, "12345678");
  g.EscreveGrupo(QStringLiteral("/ideEmpregador"));
  g.EscreveGrupo(QStringLiteral("infoRubrica"));
  g.EscreveGrupo(QStringLiteral("inclusao"));
  g.EscreveGrupo(QStringLiteral("ideRubrica"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codRubr", 1, 30, 1, "1000");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "ideTabRubr", 1, 8, 1, "RUBR");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "iniValid", 7, 7, 1, "2026-01");
  g.EscreveGrupo(QStringLiteral("/ideRubrica"));
  g.EscreveGrupo(QStringLiteral("dadosRubrica"));
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "dscRubr", 1, 100, 1, "Salário base");
  g.EscreveCampo(TTipoCampoXML::tcInteiro, {}, "natRubr", 4, 4, 1, 1000);
  g.EscreveCampo(TTipoCampoXML::tcInteiro, {}, "tpRubr", 1, 1, 1, 1);
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncCP", 2, 2, 1, "00");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncIRRF", 1, 4, 1, "11");
  g.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncFGTS", 2, 2, 1, "00");
  g.EscreveGrupo(QStringLiteral("/dadosRubrica"));
  g.EscreveGrupo(QStringLiteral("/inclusao"));
  g.EscreveGrupo(QStringLiteral("/infoRubrica"));
  g.EscreveGrupo(QStringLiteral("/evtTabRubrica"));
  g.EscreveGrupo(QStringLiteral("/eSocial"));
  return g.ArquivoFormatoXML.toUtf8();
}

// RSA-2048 signatures a second on this core, from `openssl speed`'s
// machine-readable line "+F2:<n>:2048:<sign>:<verify>": OpenSSL 3 gives
// operations a second there, older ones seconds an operation.
double AssinaturasDoOpenssl() {
  QProcess speed;
  speed.start(QStringLiteral("openssl"), {"speed", "-mr", "-seconds", "3", "rsa2048"});
  speed.waitForFinished(120000);
  const QString saida = QString::fromUtf8(speed.readAllStandardOutput() + speed.readAllStandardError());
  for (const QString& linha : saida.split('\n')) {
    const QStringList campos = linha.trimmed().split(':');
    if (campos.size() >= 5 && campos.at(0) == QLatin1String("+F2") && campos.at(2) == QLatin1String("2048")) {
      const double valor = campos.at(3).toDouble();
      if (valor >= 1) return valor;
      if (valor > 0) return 1.0 / valor;
    }
  }
  std::fprintf(stderr, "bench_esocial: saída do openssl speed não reconhecida:\n%s\n", saida.toUtf8().constData());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  // One core for both measures: the child `openssl speed` inherits it.
  cpu_set_t nucleo;
  CPU_ZERO(&nucleo);
  CPU_SET(sched_getcpu(), &nucleo);
  sched_setaffinity(0, sizeof nucleo, &nucleo);

  QTemporaryDir pki;
  QProcess script;
  script.start(QStringLiteral("bash"), {QStringLiteral(BRISCA_PKI_SCRIPT), pki.path()});
  if (!script.waitForFinished(300000) || script.exitCode() != 0) {
    std::fprintf(stderr, "bench_esocial: cria_pki.sh falhou\n");
    return 1;
  }
  const QString esquemas = dfe::PastaDosEsquemasInstalados();
  const QString xsd = QDir(esquemas).absoluteFilePath(QStringLiteral("v_S_01_02_00/evtTabRubrica-v_S_01_02_00.xsd"));

  QFile arquivoDaSenha(pki.filePath(QStringLiteral("senha.txt")));
  arquivoDaSenha.open(QIODevice::ReadOnly);
  const QString senha = QString::fromUtf8(arquivoDaSenha.readLine()).trimmed();

  try {
    dfe::TCertificado certificado;
    certificado.Carrega(pki.filePath(QStringLiteral("cliente.pfx")), senha);

    // The schema is compiled on its first use, once per process: not timed.
    int sequencia = 1;
    const auto umEvento = [&] {
      const QByteArray assinado =
          dfe::TAssinadorXml::Assina(Rubrica(NovoId(sequencia++)), QStringLiteral("evtTabRubrica"), certificado);
      const dfe::TResultadoDaValidacao resultado = dfe::TValidadorDeEsquema::Valida(assinado, xsd);
      if (!resultado.Valido) throw dfe::EDFeException(resultado.Mensagens.join(QLatin1Char('\n')));
    };
    umEvento();

    QElapsedTimer relogio;
    relogio.start();
    long eventos = 0;
    while (relogio.elapsed() < 3000) {
      umEvento();
      ++eventos;
    }
    const double porSegundo = eventos * 1000.0 / static_cast<double>(relogio.elapsed());
    std::printf("%ld eventos S-1010 gerados, assinados e validados em %.2f s\n", eventos,
                static_cast<double>(relogio.elapsed()) / 1000.0);
    const double openssl = AssinaturasDoOpenssl();
    if (openssl <= 0) return 1;
    std::printf("eventos/s por núcleo: %.1f | openssl rsa2048 sign/s: %.1f | razão: %.2f\n", porSegundo, openssl,
                porSegundo / openssl);
  } catch (const dfe::EDFeException& erro) {
    std::fprintf(stderr, "bench_esocial: %s\n", erro.Texto().toUtf8().constData());
    return 1;
  }
  return 0;
}
