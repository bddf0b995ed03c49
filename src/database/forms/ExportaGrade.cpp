#include "database/forms/ExportaGrade.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "foundation/Dialogos.h"
#include "foundation/EscritaDaGrade.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

QString PastaTemporariaDoPrograma() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  const QString pasta = QDir(base.isEmpty() ? QDir::tempPath() : base).filePath(Programa().NomeCurto.trimmed());
  if (QDir().mkpath(pasta)) return pasta;
  // Never the root folder: the system's temporary folder is always there.
  Mensagem(QStringLiteral("Erro: não achei o diretorio temporário"));
  return QDir::tempPath();
}

QString ExportaGrade(const QString& formato, const QTableView& grade, const QString& nomeBase) {
  QString proposto;
  {
    CursorDeEspera espera;
    proposto = QDir(PastaTemporariaDoPrograma()).filePath(nomeBase + QLatin1Char('.') + formato);
  }
  const QString filtro = formato + QStringLiteral(" (*.") + formato + QStringLiteral(")|*.") + formato;
  QString arquivo = Dialogos().EscolheArquivo(TEscolhaDeArquivo::Salvar, proposto, filtro);
  if (arquivo.isEmpty()) arquivo = proposto;

  // The columns the grid shows, in the order it shows them, and every row.
  const QAbstractItemModel* modelo = grade.model();
  const QHeaderView* titulos = grade.horizontalHeader();
  QList<int> colunas;
  QStringList nomes;
  for (int v = 0; modelo && v < titulos->count(); ++v) {
    const int c = titulos->logicalIndex(v);
    if (titulos->isSectionHidden(c)) continue;
    colunas << c;
    nomes << modelo->headerData(c, Qt::Horizontal).toString();
  }
  std::vector<QStringList> linhas;
  for (int l = 0; modelo && l < modelo->rowCount(); ++l) {
    // Group rows are the grid's headings, not register rows.
    if (modelo->index(l, 0).data(TAgrupamentoDaGrade::kPapelDoGrupo).isValid()) continue;
    QStringList linha;
    for (int c : colunas) {
      const QModelIndex celula = modelo->index(l, c);
      const QVariant texto = celula.data(TFiltroDaGrade::kPapelDeExportacao);
      linha << (texto.isValid() ? texto.toString() : celula.data(Qt::DisplayRole).toString());
    }
    linhas.push_back(std::move(linha));
  }
  QString erro;
  bool escreveu = false;
  {
    CursorDeEspera espera;
    escreveu = EscreveGrade(formato, arquivo, nomeBase, nomes, linhas, &erro);
  }
  if (!escreveu) {
    Mensagem(erro);
    return QString();
  }
  if (Pergunta(QStringLiteral("Abre o arquivo ") + arquivo + QStringLiteral(" ?"), QStringLiteral("S")) ==
      QLatin1String("S"))
    // Only as a local file's URL: the name never reaches a shell.
    QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
  return arquivo;
}
