// bench_esocial: how many events one core builds (through the event base),
// signs and validates a second,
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

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

// An S-1010 inclusion of layout S-1.2 as an event class writes it: the event
// base gives the identifier, envelope, ideEvento and ideEmpregador; the class
// writes only its own groups.
class TRubricaDoBench : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  bool GeraXML() override {
    TIdeEmpregador empregador;
    empregador.tpInsc = tpTpInsc::v1;
    empregador.nrInsc = QStringLiteral("12345678000195");
    TIdeEvento ideEvento;
    ideEvento.procEmi = tpProcEmi::v1;
    ideEvento.verProc = QStringLiteral("Brisca 8.0");
    return MontaXML(QStringLiteral("evtTabRubrica"), empregador, [&] { GeraIdeEvento(ideEvento); }, [this] {
      Gerador.EscreveGrupo(QStringLiteral("infoRubrica"));
      AbreModoLancamento(tpModoLancamento::vinclusao);
      Gerador.EscreveGrupo(QStringLiteral("ideRubrica"));
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codRubr", 1, 30, 1, "1000");
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "ideTabRubr", 1, 8, 1, "RUBR");
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "iniValid", 7, 7, 1, "2026-01");
      Gerador.EscreveGrupo(QStringLiteral("/ideRubrica"));
      Gerador.EscreveGrupo(QStringLiteral("dadosRubrica"));
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "dscRubr", 1, 100, 1, "Salário base");
      Gerador.EscreveCampo(TTipoCampoXML::tcInteiro, {}, "natRubr", 4, 4, 1, 1000);
      Gerador.EscreveCampo(TTipoCampoXML::tcInteiro, {}, "tpRubr", 1, 1, 1, 1);
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncCP", 2, 2, 1, "00");
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncIRRF", 1, 4, 1, "11");
      Gerador.EscreveCampo(TTipoCampoXML::tcTexto, {}, "codIncFGTS", 2, 2, 1, "00");
      Gerador.EscreveGrupo(QStringLiteral("/dadosRubrica"));
      FechaModoLancamento(tpModoLancamento::vinclusao);
      Gerador.EscreveGrupo(QStringLiteral("/infoRubrica"));
    });
  }
};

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
  QFile arquivoDaSenha(pki.filePath(QStringLiteral("senha.txt")));
  arquivoDaSenha.open(QIODevice::ReadOnly);
  const QString senha = QString::fromUtf8(arquivoDaSenha.readLine()).trimmed();

  try {
    // The settings of an S-1.2 employer, with the schemas shipped beside the
    // programs (an empty PathSchemas).
    TComponenteeSocial componente;
    componente.Configuracoes().Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
    componente.Configuracoes().Certificados().SetArquivoPFX(pki.filePath(QStringLiteral("cliente.pfx")));
    componente.Configuracoes().Certificados().SetSenha(senha);

    // The certificate is loaded and the schema compiled on the first event,
    // once per process: not timed.
    const auto umEvento = [&componente] {
      TRubricaDoBench evento(&componente);
      evento.GeraXML();
      evento.AssinaEValida(evento.XML());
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
