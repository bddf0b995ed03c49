#include "payroll/GuardaDoMes.h"

#include <QSysInfo>

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"
#include "database/TransacaoSemEspera.h"

namespace {

// Two stations inserting the same new key meet as a lock conflict, or as the
// key's violation when the engine reports the duplicate first.
bool OutraEstacaoTemOMes(const EErroDeBanco& erro) {
  return EhConflitoDeTrava(erro) || erro.Texto().contains(QLatin1String("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive);
}

}  // namespace

TGuardaDoMes::TGuardaDoMes(TConexao& conexao, const QDate& mes) : m_mes(mes) {
  // An attachment of its own, with the login of the connection it guards.
  m_direta = std::make_unique<TConexaoDireta>(conexao.Banco(), conexao.Base().userName(), conexao.Base().password());
  IniciaTransacaoSemEspera(*m_direta);
  try {
    // A row left committed by a program of the past is taken over, not waited for.
    m_direta->Executa(QStringLiteral("UPDATE OR INSERT INTO GUARDADOMES (COMPETENCIA, ESTACAO, INICIO) "
                                     "VALUES (?, ?, CURRENT_TIMESTAMP) MATCHING (COMPETENCIA)"),
                      {mes.toString(QStringLiteral("yyyyMM")), QSysInfo::machineHostName().left(60)});
    m_tomada = true;
  } catch (const EErroDeBanco& erro) {
    m_direta->Desfaz();
    if (!OutraEstacaoTemOMes(erro)) throw;
  }
}

TGuardaDoMes::~TGuardaDoMes() {
  // Nothing of the guard is ever kept.
  if (m_direta) m_direta->Desfaz();
}

QString TGuardaDoMes::MensagemDeOcupada() const {
  return QStringLiteral("Atenção: a folha de %1 já está sendo processada em outra estação; tente novamente quando "
                        "ela terminar.")
      .arg(m_mes.toString(QStringLiteral("MM/yyyy")));
}
