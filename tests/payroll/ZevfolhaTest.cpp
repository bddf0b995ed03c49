#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "CasosDeFormula.h"
#include "LocalidadeBrasileira.h"

namespace {

struct TSaida {
  int status;
  QString texto;
};

TSaida Zevfolha(const QStringList& argumentos, const QProcessEnvironment& ambiente) {
  QProcess processo;
  processo.setProcessEnvironment(ambiente);
  processo.start(QStringLiteral(ZEVFOLHA), argumentos);
  if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) return {-1, {}};
  return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput())};
}

void ConfereATabela(const QProcessEnvironment& ambiente) {
  for (const TCasoDeFormula& caso : CasosDeFormula()) {
    const TSaida saida = Zevfolha({QStringLiteral("formula"), caso.formula}, ambiente);
    const QString linha = (caso.erro ? QStringLiteral("ERRO: ") : QString()) + caso.esperado + QLatin1Char('\n');
    EXPECT_EQ(saida.texto, linha) << qPrintable(caso.formula.left(60));
    EXPECT_EQ(saida.status, caso.erro ? 1 : 0) << qPrintable(caso.formula.left(60));
  }
}

// The formula after "formula" is taken as it stands (a leading "-", an empty
// text); the value is printed with "." and an error exits with 1.
TEST(Zevfolha, FormulaImprimeValorOuErro) {
  ConfereATabela(QProcessEnvironment::systemEnvironment());
  const QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  EXPECT_EQ(Zevfolha({}, ambiente).status, 2);
  EXPECT_EQ(Zevfolha({"formula"}, ambiente).status, 2);
  EXPECT_EQ(Zevfolha({"formula", "1", "2"}, ambiente).status, 2);
  EXPECT_EQ(Zevfolha({"calcular", "1"}, ambiente).status, 2);
}

// Under a locale with the decimal comma the tool reads and prints the same.
TEST(Zevfolha, MesmaSaidaNaLocalidadeBrasileira) {
  if (!TLocalidadeBrasileira::Disponivel()) GTEST_SKIP() << "pt_BR.UTF-8 could not be made on this machine";
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LOCPATH", TLocalidadeBrasileira::Pasta());
  ambiente.insert("LC_ALL", "pt_BR.UTF-8");
  QProcess locale;
  locale.setProcessEnvironment(ambiente);
  locale.start("locale", {"decimal_point"});
  ASSERT_TRUE(locale.waitForFinished(60000));
  ASSERT_EQ(locale.readAllStandardOutput().trimmed(), ",");
  ConfereATabela(ambiente);
}

}  // namespace
