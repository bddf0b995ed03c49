#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

struct TAjuda {
  int Status = -1;
  QString Saida;
};

TAjuda AjudaDe(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  processo.waitForFinished(300000);
  return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput())};
}

// A script writer reads one verb in the manual: every help must point at the
// page that documents it, and that page must be in the tree.
TEST(ManualDasFerramentas, CadaAjudaNomeiaSuaPaginaQueExiste) {
  struct TCaso {
    const char* Programa;
    QStringList Argumentos;
    const char* Pagina;
  };
  const TCaso casos[] = {
      {ZEVDB, {"--help"}, "docs/ferramentas.md"},
      {ZEVDB, {"criar-empresa", "--help"}, "docs/ferramentas.md"},
      {ZEVDB, {"esocial-gera", "--help"}, "docs/esocial.md"},
      {ZEVDB, {"atualizacao", "--help"}, "docs/estacoes.md"},
      {ZEVFOLHA, {"--help"}, "docs/ferramentas.md"},
      {ZEVFOLHA, {"gera", "--help"}, "docs/ferramentas.md"},
      {ZEVFOLHA, {"sefip", "--help"}, "docs/relatorios.md"},
      {ESOCIALCTL, {"--help"}, "docs/esocial.md"},
      {ZEVREL, {"--help"}, "docs/relatorios.md"},
  };
  const QRegularExpression pagina(QStringLiteral("docs/[a-z]+\\.md"));
  for (const TCaso& caso : casos) {
    const QString rotulo = QFileInfo(QString::fromUtf8(caso.Programa)).fileName() + QLatin1Char(' ') +
                           caso.Argumentos.join(QLatin1Char(' '));
    const TAjuda ajuda = AjudaDe(QString::fromUtf8(caso.Programa), caso.Argumentos);
    EXPECT_EQ(ajuda.Status, 0) << qPrintable(rotulo);
    EXPECT_TRUE(ajuda.Saida.contains(QString::fromUtf8(caso.Pagina)))
        << qPrintable(rotulo) << "\n" << qPrintable(ajuda.Saida.right(300));
    for (auto achado = pagina.globalMatch(ajuda.Saida); achado.hasNext();) {
      const QString nome = achado.next().captured();
      EXPECT_TRUE(QFileInfo::exists(QDir(QStringLiteral(BRISCA_FONTES)).filePath(nome)))
          << qPrintable(rotulo) << " names " << qPrintable(nome) << ", which the tree lacks";
    }
  }
}

}  // namespace
