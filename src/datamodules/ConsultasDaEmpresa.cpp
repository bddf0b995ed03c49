#include "datamodules/ConsultasDaEmpresa.h"

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/Numeros.h"
#include "foundation/Valores.h"

namespace {

QString Primeiro(TConexao& conexao, const QString& sql, const QVariant& valor) {
  const QVariant v = conexao.Valor(sql, {valor});
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace

// A name longer than the column (old worker rows allowed 50 characters) is
// simply not found, instead of failing the statement.
QString CodigoDoMunicipio(TConexao& principal, const QString& nome) {
  return Primeiro(principal, QStringLiteral("SELECT DISTINCT CODCIDADE FROM CIDADES WHERE NOME = CAST(? AS VARCHAR(250))"), nome);
}

QString CodigoDoMunicipio(const QString& nome) {
  return CodigoDoMunicipio(DMPrincipal().ConnectionPrincipal(), nome);
}

QString AchaNomeMunicipio(int codigo) {
  return Primeiro(DMPrincipal().ConnectionPrincipal(),
                  QStringLiteral("SELECT DISTINCT NOME FROM CIDADES WHERE CODCIDADE = ?"), StrZero(codigo, 7));
}

QString AchaNomeMunicipio(const QString& codigo) {
  if (codigo.isEmpty()) return QStringLiteral(" ");
  return AchaNomeMunicipio(static_cast<int>(ValorInteiro(codigo.trimmed())));
}

QString CnpjDoSindicato(int idSindicato) {
  return Primeiro(DMPrincipal().ConnectionPrincipal(),
                  QStringLiteral("SELECT DISTINCT CPF_CNPJ FROM SINDICATOS WHERE IDSINDICATO = ?"), idSindicato);
}

QString CodigoDoHorario(TConexao& empresa, int idHorario) {
  return Primeiro(empresa, QStringLiteral("SELECT DISTINCT CODIGO FROM HORARIOS WHERE IDHORARIO = ?"), idHorario);
}

QString CodigoDoHorario(int idHorario) { return CodigoDoHorario(DMDaEmpresa().ConnectionDaEmpresa(), idHorario); }
