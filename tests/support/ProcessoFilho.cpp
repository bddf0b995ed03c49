#include "ProcessoFilho.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>

namespace {

QMap<QString, std::function<int(const QStringList&)>>& Trabalhos() {
  static QMap<QString, std::function<int(const QStringList&)>> trabalhos;
  return trabalhos;
}

const QString kMarca = QStringLiteral("--processo-filho");

}  // namespace

struct TProcessoFilho::Dados {
  QProcess processo;
};

void RegistraProcessoFilho(const QString& nome, std::function<int(const QStringList&)> trabalho) {
  Trabalhos().insert(nome, std::move(trabalho));
}

TProcessoFilho::TProcessoFilho(const QString& nome, const QStringList& argumentos) : m_dados(new Dados) {
  m_dados->processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_dados->processo.start(QCoreApplication::applicationFilePath(), QStringList{kMarca, nome} + argumentos);
}

TProcessoFilho::~TProcessoFilho() {
  if (m_dados->processo.state() != QProcess::NotRunning) {
    m_dados->processo.kill();
    m_dados->processo.waitForFinished();
  }
  delete m_dados;
}

TResultadoDoFilho TProcessoFilho::Espera(int milissegundos) {
  if (!m_dados->processo.waitForFinished(milissegundos)) return {-1, QStringLiteral("tempo esgotado")};
  return {m_dados->processo.exitStatus() == QProcess::NormalExit ? m_dados->processo.exitCode() : -1,
          QString::fromUtf8(m_dados->processo.readAllStandardOutput())};
}

bool EhProcessoFilho(int argc, char** argv, int& status) {
  if (argc < 3 || QString::fromLocal8Bit(argv[1]) != kMarca) return false;
  const QString nome = QString::fromLocal8Bit(argv[2]);
  QStringList argumentos;
  for (int i = 3; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
  const auto trabalho = Trabalhos().value(nome);
  status = trabalho ? trabalho(argumentos) : 127;
  return true;
}
