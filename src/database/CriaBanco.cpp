#include "database/CriaBanco.h"

#include <ibase.h>

#include <QFile>
#include <QFileInfo>

#include "database/ErroDeBanco.h"
#include "database/FirebirdEmbutido.h"
#include "foundation/TerminoPorSinal.h"

namespace {

QString TextoDoStatus(const ISC_STATUS* status) {
  QString texto;
  char linha[512];
  const ISC_STATUS* p = status;
  while (fb_interpret(linha, sizeof linha, &p) > 0) {
    if (!texto.isEmpty()) texto += QLatin1Char('\n');
    texto += QString::fromLocal8Bit(linha);
  }
  return texto;
}

// Quotes a literal for the one statement the engine cannot take with parameters.
QString Literal(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

}  // namespace

void CriaArquivoDeBanco(const QString& arquivo, const QString& usuario, const QString& senha) {
  PreparaFirebirdEmbutido();
  if (QFileInfo::exists(arquivo))
    throw EErroDeBanco(QStringLiteral("Erro: o arquivo ") + arquivo + QStringLiteral(" já existe!"));
  QString sql = QStringLiteral("CREATE DATABASE ") + Literal(arquivo) + QStringLiteral(" USER ") +
                Literal(usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario);
  if (!senha.isEmpty()) sql += QStringLiteral(" PASSWORD ") + Literal(senha);
  sql += QStringLiteral(" PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252");

  ISC_STATUS_ARRAY status{};
  isc_db_handle banco = 0;
  isc_tr_handle transacao = 0;
  const QByteArray comando = sql.toUtf8();
  const bool recusado = isc_dsql_execute_immediate(status, &banco, &transacao, 0, comando.constData(),
                                                   SQL_DIALECT_V6, nullptr) != 0;
  // The engine's first use takes the termination signals over.
  ReinstalaTerminoPorSinal();
  if (recusado) {
    const QString texto = TextoDoStatus(status);
    if (banco != 0) isc_detach_database(status, &banco);
    throw EErroDeBanco(texto);
  }
  isc_detach_database(status, &banco);
}
