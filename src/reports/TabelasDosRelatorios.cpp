#include "payroll-global/ModuloDoMovimento.h"
#include "reports/TabelasDosRelatorios.h"

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/Dialogos.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"

bool AbreTabelasDoRelatorio(const std::optional<TPeriodo>& movimento) {
  CursorDeEspera espera;
  if (!DMPrincipal().AbreTabelas()) return false;
  if (movimento) {
    if (!ExisteDMMovimento() || !DMMovimento().AbreTabelas()) return false;
    if (!DMMovimento().AbreBrowses(movimento->DataFinal.toString(QStringLiteral("yyyyMM")), *movimento)) return false;
  }
  if (!ExisteDMDaEmpresa() || !DMDaEmpresa().AbreTabelas()) return false;
  TTabela& empresas = DMPrincipal().TabelaCadEmpresas();
  if (empresas.Ativa()) empresas.Localiza({QStringLiteral("CODIGO")}, {EmpresaAtual().Codigo});
  return true;
}

TPeriodo MesDe(const QDate& data) {
  const QDate primeiro(data.year(), data.month(), 1);
  return {primeiro, primeiro.addMonths(1).addDays(-1)};
}

QVariant NomeDoDepartamento(const QString& codigo) {
  const QString depto = codigo.left(10).trimmed();
  const QVariant nulo{QMetaType::fromType<QString>()};
  if (depto.isEmpty() || !ExisteDMDaEmpresa()) return nulo;
  const QVariant nome = DMDaEmpresa().ConnectionDaEmpresa().Valor(
      QStringLiteral("SELECT NOME FROM DEPARTAMENTOS WHERE CODIGO = CAST(? AS VARCHAR(100))"), {depto});
  return nome.isValid() && !nome.isNull() ? QVariant(nome.toString().trimmed()) : nulo;
}
