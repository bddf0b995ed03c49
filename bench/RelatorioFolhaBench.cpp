// The analytic payroll sheet (printout 309) of a large company to the PDF,
// through the tool as a clerk's script runs it: a company of N workers (with
// CPFs and two monthly events) and its month, made by zevfolha gera, first
// and not timed; then in each round
//   zevrel imprime PASTA 309 --empresa 001 --competencia 202402 --saida folha.pdf
// timed as a whole process (start, opening of the company, the query, both
// passes, the PDF), beside the reference of the same round: 1 000 one-row
// INSERT + COMMIT statements through isql-fb in the same folder. Prints the
// medians, their ratio, the pages and a digest of the PDF's text (pdftotext)
// that a change made for speed must leave as it was.
//   ./build/bench/bench_relatorio_folha [N] [RODADAS]   (2000 workers, 3 rounds)
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BaseDoBench.h"
#include "ReferenciaDoBench.h"
#include "registers/CamadaDeRegistros.h"

namespace {

double Mediana(std::vector<double> valores) {
  std::sort(valores.begin(), valores.end());
  return valores[valores.size() / 2];
}

QByteArray SaidaDe(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  if (!processo.waitForStarted(-1) || !processo.waitForFinished(-1) || processo.exitCode() != 0)
    Falha(qPrintable(programa + QStringLiteral(" falhou (poppler-utils instalado?)")));
  return processo.readAllStandardOutput();
}

int PaginasDe(const QString& pdf) {
  static const QRegularExpression kPaginas(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
  const auto achado = kPaginas.match(QString::fromUtf8(SaidaDe(QStringLiteral("pdfinfo"), {pdf})));
  return achado.hasMatch() ? achado.captured(1).toInt() : 0;
}

QByteArray ResumoDoTexto(const QString& pdf) {
  return QCryptographicHash::hash(SaidaDe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}),
                                  QCryptographicHash::Sha1)
      .toHex()
      .left(16);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  DefineNomeDoBench("bench_relatorio_folha");
  const int trabalhadores = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 2000;
  const int rodadas = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 3;
  if (trabalhadores < 1 || rodadas < 1) Falha("uso: bench_relatorio_folha [N] [RODADAS]");
  RegistraCamadaDeRegistros();
  QTemporaryDir pasta;
  // BRISCA_MANTEM_PASTA keeps the company to run the tools on it by hand.
  if (qEnvironmentVariableIsSet("BRISCA_MANTEM_PASTA")) pasta.setAutoRemove(false);
  const QString base = pasta.path();
  CriaInstalacao(base, QString());
  CriaEmpresaDasFerramentas(base, trabalhadores);

  // BRISCA_FERRAMENTAS names another build's tools, to set them side by side.
  const QString ferramentas = qEnvironmentVariableIsSet("BRISCA_FERRAMENTAS")
                                  ? qEnvironmentVariable("BRISCA_FERRAMENTAS") + QLatin1Char('/')
                                  : QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/");
  RodaAteOFim(ferramentas + QStringLiteral("zevfolha"),
              {QStringLiteral("gera"), base, QStringLiteral("--competencia"), QStringLiteral("202402")},
              "zevfolha gera falhou");

  const QString pdf = QDir(base).filePath(QStringLiteral("folha.pdf"));
  // The date of issue the sheet prints is fixed, so that its text compares
  // from one run (and one build) to another.
  const QStringList argumentos{QStringLiteral("imprime"),      base,
                               QStringLiteral("309"),          QStringLiteral("--empresa"),
                               QStringLiteral("001"),          QStringLiteral("--competencia"),
                               QStringLiteral("202402"),       QStringLiteral("--data-atual"),
                               QStringLiteral("29/02/2024"),   QStringLiteral("--saida"),
                               pdf};
  std::vector<double> referencias, folhas;
  QByteArray resumo;
  for (int i = 0; i < rodadas; ++i) {
    referencias.push_back(ReferenciaIsql(base));
    QFile::remove(pdf);
    folhas.push_back(RodaAteOFim(ferramentas + QStringLiteral("zevrel"), argumentos, "zevrel imprime 309 falhou"));
    const QByteArray desta = ResumoDoTexto(pdf);
    if (!resumo.isEmpty() && desta != resumo) Falha("o texto da folha mudou de uma rodada para outra");
    resumo = desta;
  }
  const int paginas = PaginasDe(pdf);
  const double referencia = Mediana(referencias);
  const double folha = Mediana(folhas);
  if (!pasta.autoRemove()) std::printf("  pasta %s\n", qPrintable(base));
  std::printf("  referência isql-fb (1 000 INSERT+COMMIT) mediana %.2f s (%.2f a %.2f s)\n", referencia,
              *std::min_element(referencias.begin(), referencias.end()),
              *std::max_element(referencias.begin(), referencias.end()));
  std::printf("  zevrel imprime 309 (PDF)  mediana %.2f s (%.2f a %.2f s) %7.2f ms/trabalhador %6.2f ms/página "
              "%5.2f × referência  %d páginas  texto %s\n",
              folha, *std::min_element(folhas.begin(), folhas.end()), *std::max_element(folhas.begin(), folhas.end()),
              folha * 1000.0 / trabalhadores, folha * 1000.0 / std::max(paginas, 1), folha / referencia, paginas,
              resumo.constData());
  std::printf("bench_relatorio_folha: %d trabalhadores, %d rodadas; folha analítica %.2f s, %.2f × a referência\n",
              trabalhadores, rodadas, folha, folha / referencia);
  return 0;
}
