#include "ResumoDasLinhas.h"

#include <QCryptographicHash>
#include <QSqlRecord>

QByteArray ResumoDasLinhas(const TConexao& conexao, const QStringList& comandos,
                           const std::function<bool(const QString& coluna)>& fora) {
  QCryptographicHash resumo(QCryptographicHash::Sha1);
  for (const QString& sql : comandos) {
    TConsulta linhas = conexao.Executa(sql);
    const QSqlRecord colunas = linhas.record();
    while (linhas.next())
      for (int i = 0; i < colunas.count(); ++i) {
        const QString nome = colunas.fieldName(i);
        if (fora(nome)) continue;
        resumo.addData((nome + QLatin1Char('=') + linhas.value(i).toString() + QLatin1Char(';')).toUtf8());
      }
  }
  return resumo.result().toHex().left(16);
}
