#include "MedidaDoProcesso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "InstalacaoDoBench.h"
#include "ReferenciaDoBench.h"
#include "database/Conexao.h"

TMedidaDoProcesso RodaEMede(const QString& programa, const QStringList& argumentos, const char* nome) {
  QTemporaryFile saida;
  if (!saida.open()) Falha("arquivo da medida");
  TMedidaDoProcesso m;
  m.Segundos = RodaAteOFim(QStringLiteral("/usr/bin/time"),
                           QStringList{QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"),
                                       saida.fileName(), programa} +
                               argumentos,
                           nome);
  QFile lida(saida.fileName());
  if (!lida.open(QIODevice::ReadOnly)) Falha("arquivo da medida");
  // The last line: a program ended by a signal has a line before it.
  const QList<QByteArray> linhas = lida.readAll().trimmed().split('\n');
  m.PicoKiB = linhas.last().trimmed().toLongLong();
  return m;
}

TContadorDeTransacoes::TContadorDeTransacoes(const QString& base) {
  const QDir pasta(base);
  m_bancos = {pasta.filePath(QStringLiteral("ZEV.FDB")), pasta.filePath(QStringLiteral("Dados/ZEV001.FDB")),
              pasta.filePath(QStringLiteral("Dados/ZEV001ES.FDB"))};
  m_anterior = Soma();
  // Two readings with nothing between them: what a reading itself takes.
  const qint64 depois = Soma();
  m_daPropriaLeitura = depois - m_anterior;
  m_anterior = depois;
}

qint64 TContadorDeTransacoes::DesdeALeituraAnterior() {
  const qint64 agora = Soma();
  const qint64 feitas = agora - m_anterior - m_daPropriaLeitura;
  m_anterior = agora;
  return feitas;
}

qint64 TContadorDeTransacoes::Soma() const {
  qint64 soma = 0;
  for (const QString& banco : m_bancos) {
    TConexao conexao(QStringLiteral("contador_de_transacoes"));
    conexao.DefineCredenciais(QStringLiteral("SYSDBA"), QString());
    conexao.DefineBanco(banco);
    conexao.Conecta();
    soma += conexao.Valor(QStringLiteral("SELECT MON$NEXT_TRANSACTION FROM MON$DATABASE")).toLongLong();
    conexao.Desconecta();
  }
  return soma;
}
