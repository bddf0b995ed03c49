#include "esocial-company/MarcasDosPagamentos.h"

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"

namespace {
const QString kSavepointDasMarcas = QStringLiteral("MARCAS_S1210");
}  // namespace

TMarcasDosPagamentos::TMarcasDosPagamentos(TConexao& empresa) : m_direta(empresa.ConexaoDireta()) {
  // The payroll's own writing of a month uses this connection too: its
  // transaction is never committed nor undone from here.
  if (m_direta.EmTransacao())
    throw EErroDeBanco(QStringLiteral("Erro: a empresa está gravando outro processo; crie o S-1210 quando ele terminar."));
}

TMarcasDosPagamentos::~TMarcasDosPagamentos() { Desfaz(); }

void TMarcasDosPagamentos::IniciaArvore() {
  if (!m_direta.EmTransacao()) m_direta.IniciaTransacao();
  m_direta.CriaSavepoint(kSavepointDasMarcas);
  m_naArvore = true;
}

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

void TMarcasDosPagamentos::ConcluiArvore() {
  if (!m_naArvore) return;
  m_naArvore = false;
  m_direta.LiberaSavepoint(kSavepointDasMarcas);
}

void TMarcasDosPagamentos::DesfazArvore() {
  if (!m_naArvore) return;
  m_naArvore = false;
  m_direta.VoltaAoSavepoint(kSavepointDasMarcas);
}

void TMarcasDosPagamentos::Confirma() {
  m_naArvore = false;
  // A refused commit is undone by the connection itself.
  m_direta.Confirma();
}

void TMarcasDosPagamentos::Desfaz() {
  m_naArvore = false;
  m_direta.Desfaz();
}
