#include "esocial-company/MarcasDosPagamentos.h"

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"

TMarcasDosPagamentos::TMarcasDosPagamentos(TConexao& empresa) : m_direta(empresa.ConexaoDireta()) {}

bool TMarcasDosPagamentos::Marca(const QList<qint32>& movimentos, const QDateTime& momento) {
  for (const qint32 id : movimentos) {
    const int marcadas = m_direta.Executa(
        QStringLiteral("UPDATE MOVTO4 SET ESOCIALSTATUS = '2', ESOCIALDATASTATUS = ?, ALTERACAO = ? "
                       "WHERE IDMOVTO4 = ? AND ESOCIALSTATUS = '1'"),
        {momento.date(), momento, id});
    if (marcadas != 1) return false;
  }
  return true;
}
