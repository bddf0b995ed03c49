#include "esocial-company/StatusDosTrabalhadores.h"

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/ErroDeBanco.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/AvisoEmLista.h"
#include "foundation/Globais.h"
#include "registers/CadFuncionarios.h"

TStatusDosTrabalhadores::TStatusDosTrabalhadores(TConexao& empresa) : m_direta(empresa.ConexaoDireta()) {}

bool TStatusDosTrabalhadores::Grava(const TClssCadFuncionarios& funcionario, const QString& status,
                                    const QDateTime& momento) {
  // The worker register's own write-time check, which this write bypasses.
  if (NivelDoUsuario >= 4) {
    AvisoAoUsuario(Registros::kPermissaoNegada);
    return false;
  }
  if (funcionario.Codigo.trimmed().isEmpty() || funcionario.Nome.trimmed().isEmpty()) return false;
  try {
    m_direta.Executa(QStringLiteral("UPDATE TRABALHADOR SET ESOCIALSTATUS = ?, "
                                    "ESOCIALDATASTATUS = ?, ALTERACAO = ? "
                                    "WHERE IDFUNCIONARIO = ?"),
                     {status, momento.date(), momento, funcionario.Id});
  } catch (const EErroDeBanco& erro) {
    // Told under the title and words of the register's box for a write the
    // file refused; the statement alone is undone, and the caller undoes the
    // worker's tree.
    AvisoEmLista(QStringLiteral("Erro Nos Dados - %1").arg(DMDaEmpresa().TabelaCadFuncionarios().Nome()),
                 QStringList{QStringLiteral("Mensagem de Erro:")} + erro.Texto().split(QLatin1Char('\n')));
    return false;
  }
  return true;
}
