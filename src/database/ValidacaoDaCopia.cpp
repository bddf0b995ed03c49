#include "database/ValidacaoDaCopia.h"

#include <QProcess>
#include <QRegularExpression>

TResultadoDaValidacao ValidaCopia(const QString& copia) {
  QProcess gfix;
  gfix.setProcessChannelMode(QProcess::MergedChannels);
  gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-n"),
                                      QStringLiteral("-user"), QStringLiteral("SYSDBA"), copia});
  if (!gfix.waitForStarted(30000)) return {QStringLiteral("o validador gfix não pôde ser executado"), {}};
  if (!gfix.waitForFinished(30 * 60 * 1000)) {
    gfix.kill();
    gfix.waitForFinished();
    return {QStringLiteral("a validação da cópia não terminou"), {}};
  }
  return LeRelatorioDaValidacao(QString::fromLocal8Bit(gfix.readAll()),
                                gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0);
}

TResultadoDaValidacao LeRelatorioDaValidacao(const QString& saida, bool terminouBem) {
  static const QRegularExpression kContagem(
      QStringLiteral("^Number of (.+) (errors|warnings)\\s*:\\s*(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
  TResultadoDaValidacao resultado;
  QStringList erros;
  for (const QString& bruta : saida.split(QLatin1Char('\n'))) {
    const QString linha = bruta.simplified();
    if (linha.isEmpty() || linha.compare(QLatin1String("Summary of validation errors"), Qt::CaseInsensitive) == 0)
      continue;
    const QRegularExpressionMatch m = kContagem.match(linha);
    if (!m.hasMatch())
      erros << linha;
    else if (m.captured(3).toLongLong() == 0)
      continue;
    else if (m.captured(2).compare(QLatin1String("warnings"), Qt::CaseInsensitive) == 0)
      resultado.Avisos << linha;
    else
      erros << linha;
  }
  // A status other than 0 with nothing but warnings is the warnings' own.
  if (!terminouBem && erros.isEmpty() && resultado.Avisos.isEmpty())
    erros << QStringLiteral("o validador terminou com erro");
  if (!erros.isEmpty()) resultado.Erro = QStringLiteral("a validação da cópia encontrou erros: ") + erros.join(QLatin1Char('\n'));
  return resultado;
}
