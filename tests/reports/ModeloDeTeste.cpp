#include "ModeloDeTeste.h"

#include <QProcess>

#include "foundation/Moeda.h"
#include "reports/TextoDasPaginas.h"

TConjuntoDeTeste::TConjuntoDeTeste(const QString& nome, const QStringList& colunas,
                                   const std::vector<QMetaType::Type>& tipos, std::vector<QVariantList> linhas)
    : Conjunto(nome) {
  std::vector<TColuna> descricao;
  for (size_t i = 0; i < tipos.size(); ++i) {
    TColuna c;
    c.Tipo = tipos[i];
    if (tipos[i] == QMetaType::Double) c.Escala = 2;  // money
    descricao.push_back(c);
  }
  // Money columns hold Moeda, as the builders leave them.
  for (QVariantList& linha : linhas)
    for (int i = 0; i < linha.size(); ++i)
      if (tipos[size_t(i)] == QMetaType::Double && linha[i].typeId() == QMetaType::QString)
        linha[i] = QVariant::fromValue(*Moeda::DeTexto(linha[i].toString()));
  Conjunto.Carrega(std::move(descricao), colunas, std::move(linhas));
  PublicaConjunto(nome, &Conjunto);
}

TConjuntoDeTeste::~TConjuntoDeTeste() { RetiraConjunto(Conjunto.NomeDoUsuario()); }

QByteArray Modelo(const QString& corpo, const QString& atributos) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<relatorio ") + atributos + QStringLiteral(">\n") +
          corpo + QStringLiteral("\n</relatorio>\n"))
      .toUtf8();
}

QStringList TextoDasPaginas(const TPaginasPreparadas& paginas) {
  QStringList linhas;
  for (int i = 0; i < paginas.Quantidade(); ++i) linhas += LinhasDeTexto(paginas.Pagina(i));
  return linhas;
}

QString TextoDoPdf(const QString& arquivo) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) return QString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int PaginasDoPdf(const QString& arquivo) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {arquivo});
  pdfinfo.waitForFinished(60000);
  for (const QString& linha : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
    if (linha.startsWith(QLatin1String("Pages:"))) return linha.mid(6).trimmed().toInt();
  return -1;
}
