#include "payroll/PlanosDeSaude.h"

#include "database/Conexao.h"
#include "database/Tabela.h"
#include "foundation/NumerosDeDocumentos.h"
#include "payroll/uDMMovimento.h"

namespace {

QString Valor2(const QVariant& valor) {
  if (valor.isNull()) return QStringLiteral("0.00");
  return Moeda::DeTexto(valor.toString()).value_or(Moeda()).Texto(2, QLatin1Char('.'));
}

}  // namespace

bool LancaPagamentoAoPlano(TDMMovimento& modulo, qint32 idFuncionario, const TPagamentoAoPlano& p, QString& erro) {
  TConexao& conexao = modulo.Conexao();
  QVariant operadora;
  {
    TConsulta q = conexao.Executa(
        QStringLiteral("SELECT IDPARTICIPANTE, CPF_CNPJ FROM PARTICIPANTES WHERE TIPOPARTICIPANTE = '30'"));
    while (q.next())
      if (SoDigitos(q.value(1).toString()) == SoDigitos(p.CNPJDaOperadora)) operadora = q.value(0);
  }
  if (operadora.isNull() || SoDigitos(p.CNPJDaOperadora).isEmpty()) {
    erro = QStringLiteral("operadora %1 não cadastrada como plano de saúde").arg(p.CNPJDaOperadora);
    return false;
  }
  QVariant filho;
  QString padraoDoDependente;
  if (!p.CPFDoDependente.trimmed().isEmpty()) {
    TConsulta q = conexao.Executa(
        QStringLiteral("SELECT IDFILHO, CPFDEP, VLRPLANODESAUDE FROM FILHOS WHERE IDFUNCIONARIO = ?"), {idFuncionario});
    while (q.next())
      if (SoDigitos(q.value(1).toString()) == SoDigitos(p.CPFDoDependente)) {
        filho = q.value(0);
        padraoDoDependente = q.value(2).toString();
      }
    if (filho.isNull()) {
      erro = QStringLiteral("dependente %1 não encontrado").arg(p.CPFDoDependente);
      return false;
    }
  }
  TTabela& planos = modulo.TabelaMovto5PlanSaudeBrowse();
  planos.Insere();
  planos.DefineValor(QStringLiteral("IDPARTICIPANTE"), operadora);
  planos.DefineValor(QStringLiteral("VRPGTIT"), p.Titular.Texto(2, QLatin1Char('.')));
  if (!filho.isNull()) {
    planos.DefineValor(QStringLiteral("IDFILHO"), filho);
    // As a pick of the dependant gives it: the plan value of the one picked.
    const Moeda valor = p.Dependente.value_or(Moeda::DeTexto(padraoDoDependente).value_or(Moeda()));
    planos.DefineValor(QStringLiteral("VLRPGDEP"), valor.Texto(2, QLatin1Char('.')));
  }
  if (!planos.Grava()) {
    erro = QStringLiteral("o pagamento ao plano não foi gravado");
    return false;
  }
  planos.Reler();
  return true;
}

QStringList LinhasDosPlanos(TDMMovimento& modulo) {
  TTabela& planos = modulo.TabelaMovto5PlanSaudeBrowse();
  QStringList linhas;
  if (!planos.Ativa()) return linhas;
  const auto texto = [&planos](const char* coluna) { return planos.Valor(QString::fromLatin1(coluna)).toString().trimmed(); };
  for (planos.Primeiro(); !planos.Fim(); planos.Proximo())
    linhas << QStringList{SoDigitos(texto("OPERADORACPF_CNPJ")), texto("OPERADORAREGANS"),
                          Valor2(planos.Valor(QStringLiteral("VRPGTIT"))), SoDigitos(texto("CPFDEP")), texto("NMDEP"),
                          Valor2(planos.Valor(QStringLiteral("VLRPGDEP")))}
                  .join(QLatin1Char(';'));
  return linhas;
}
