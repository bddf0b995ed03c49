/*
 * Works out file names from paths and copies missing files out of a resource folder. The name
 * functions handle text alone; only CopiaArquivosQueFaltam touches the disk.
 */
#include "foundation/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <limits>

#include "foundation/Valores.h"

namespace {

// The last separator of any kind wins: in C:\dados\a.fdb it is at 8, so the name starts at 9.
// Without one, -1 + 1 keeps the whole text.
QString NomeDoArquivo(const QString& caminho) {
  qsizetype separador = -1;
  for (const char c : {'/', '\\', ':'})
    separador = qMax(separador, caminho.lastIndexOf(QLatin1Char(c)));
  return caminho.mid(separador + 1);
}

}  // namespace

QString NomeSemExtensao(const QString& caminho) {
  const QString nome = NomeDoArquivo(caminho);
  // Only the final extension goes: "a.b.b" keeps "a.b".
  const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
  return ponto >= 0 ? nome.left(ponto) : nome;
}

QString ProximoNomeLivre(const QString& nome) {
  const qsizetype abre = nome.indexOf(QLatin1Char('('));
  if (abre < 0) {
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0) return nome + QStringLiteral("(1)");
    return nome.left(ponto) + QStringLiteral("(1)") + nome.mid(ponto);
  }
  if (abre >= nome.size() - 2) return QString();
  const qsizetype fecha = nome.indexOf(QLatin1Char(')'), abre + 1);
  qint64 numero = 1;
  if (fecha >= 0) {
    // a(9).fdb reads 9 and gives a(10).fdb. The largest qint64 restarts at 1 instead of
    // overflowing. Without a ")" the text after "(" is dropped: a(bcd gives a(1.
    const qint64 atual = ValorInteiro(nome.mid(abre + 1, fecha - abre - 1));
    numero = atual == std::numeric_limits<qint64>::max() ? 1 : atual + 1;
  }
  return nome.left(abre + 1) + QString::number(numero) + (fecha >= 0 ? nome.mid(fecha) : QString());
}

QStringList CopiaArquivosQueFaltam(const QString& recurso, const QStringList& nomes, const QString& pasta) {
  QStringList copiados;
  const QDir destino(pasta);
  if (!destino.exists()) return copiados;
  for (const QString& nome : nomes) {
    const QString final = destino.filePath(nome);
    if (QFileInfo::exists(final)) continue;
    QFile origem(recurso + nome);
    if (!origem.open(QIODevice::ReadOnly)) continue;
    // The temporary file lies in the target folder itself, so the rename stays within one folder.
    const QString temporario = destino.filePath(QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128));
    QFile copia(temporario);
    // flush() brings out a write error while it can still be tested, before the file gets its
    // final name.
    const bool escrito = copia.open(QIODevice::WriteOnly) && copia.write(origem.readAll()) >= 0 && copia.flush();
    copia.close();
    if (escrito && QFile::rename(temporario, final))
      copiados << nome;
    else
      QFile::remove(temporario);
  }
  return copiados;
}
