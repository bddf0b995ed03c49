#include "PastaPreparada.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "database/TravaDeArquivo.h"

namespace {

QString RaizDasPastas() {
  const QString raiz = QStringLiteral(BRISCA_PASTAS_PREPARADAS);
  if (QDir().mkpath(raiz) && QFileInfo(raiz).isWritable()) return raiz;
  static QTemporaryDir doProcesso;
  return doProcesso.path();
}

}  // namespace

QString PastaPreparada(const QString& nome, const QByteArray& chave, const std::function<void(const QString&)>& prepara) {
  const QDir raiz(RaizDasPastas());
  const QString final =
      nome + QLatin1Char('-') + QString::fromLatin1(QCryptographicHash::hash(chave, QCryptographicHash::Sha256).toHex().left(16));
  const QString caminho = raiz.filePath(final);
  if (QFileInfo::exists(caminho)) return caminho;

  const TTravaDeArquivo trava(raiz.filePath(nome + QStringLiteral(".trava")));
  if (QFileInfo::exists(caminho)) return caminho;  // made while this process waited
  const QString parcial = caminho + QStringLiteral(".parcial");
  QDir(parcial).removeRecursively();  // left by a process that died making it
  if (!QDir().mkpath(parcial)) throw std::runtime_error("não foi possível criar " + parcial.toStdString());
  try {
    prepara(parcial);
  } catch (...) {
    QDir(parcial).removeRecursively();
    throw;
  }
  if (!QDir().rename(parcial, caminho)) throw std::runtime_error("não foi possível completar " + caminho.toStdString());
  // Made for an earlier build: nobody runs that build's programs any more.
  for (const QString& antiga : raiz.entryList({nome + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot))
    if (antiga != final) QDir(raiz.filePath(antiga)).removeRecursively();
  return caminho;
}

QString PastaPreparadaDoPrograma(const QString& nome, const std::function<void(const QString&)>& prepara,
                                 const QStringList& programas) {
  const QFileInfo programa(QCoreApplication::applicationFilePath());
  QByteArray chave;
  for (const QString& arquivo : QStringList{programa.filePath()} + programas) {
    const QFileInfo executavel(arquivo);
    chave += executavel.canonicalFilePath().toUtf8() + '|' + QByteArray::number(executavel.size()) + '|' +
             QByteArray::number(executavel.lastModified().toMSecsSinceEpoch()) + '\n';
  }
  return PastaPreparada(programa.fileName() + QLatin1Char('-') + nome, chave, prepara);
}

void CopiaConteudoDaPasta(const QString& de, const QString& para) {
  const QDir origem(de);
  QDir().mkpath(para);
  for (const QFileInfo& item : origem.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    const QString destino = QDir(para).filePath(item.fileName());
    if (item.isDir())
      CopiaConteudoDaPasta(item.filePath(), destino);
    else if (!QFile::copy(item.filePath(), destino))
      throw std::runtime_error("não foi possível copiar " + item.filePath().toStdString());
  }
}
