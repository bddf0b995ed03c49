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

void EscolheOperadora(TTabela& planos, const QVariant& idParticipante, const QHash<QString, QVariant>& participante) {
  planos.DefineValor(QStringLiteral("IDPARTICIPANTE"), idParticipante);
  planos.DefineValor(QStringLiteral("OPERADORANOME"), participante.value(QStringLiteral("NOME")));
  planos.DefineValor(QStringLiteral("OPERADORACPF_CNPJ"), participante.value(QStringLiteral("CPF_CNPJ")));
  planos.DefineValor(QStringLiteral("OPERADORAREGANS"), participante.value(QStringLiteral("REGANS")));
}

void EscolheDependente(TTabela& planos, const QVariant& idFilho, const QHash<QString, QVariant>& filho) {
  planos.DefineValor(QStringLiteral("IDFILHO"), idFilho);
  for (const char* coluna : {"TPDEP", "NMDEP", "CPFDEP", "DTNASCTO", "VLRPLANODESAUDE"})
    planos.DefineValor(QString::fromLatin1(coluna), filho.value(QString::fromLatin1(coluna)));
  const QVariant padrao = filho.value(QStringLiteral("VLRPLANODESAUDE"));
  planos.DefineValor(QStringLiteral("VLRPGDEP"), padrao.isNull() ? QVariant(QStringLiteral("0.00")) : padrao);
}

bool LancaPagamentoAoPlano(TDMMovimento& modulo, qint32 idFuncionario, const TPagamentoAoPlano& p, QString& erro) {
  TConexao& conexao = modulo.Conexao();
  QVariant operadora;
  QHash<QString, QVariant> participante;
  {
    TConsulta q = conexao.Executa(QStringLiteral(
        "SELECT IDPARTICIPANTE, CPF_CNPJ, NOME, REGANS FROM PARTICIPANTES WHERE TIPOPARTICIPANTE = '30'"));
    while (q.next())
      if (SoDigitos(q.value(1).toString()) == SoDigitos(p.CNPJDaOperadora)) {
        operadora = q.value(0);
        participante = {{QStringLiteral("CPF_CNPJ"), q.value(1)}, {QStringLiteral("NOME"), q.value(2)},
                        {QStringLiteral("REGANS"), q.value(3)}};
      }
  }
  if (operadora.isNull() || SoDigitos(p.CNPJDaOperadora).isEmpty()) {
    erro = QStringLiteral("operadora %1 não cadastrada como plano de saúde").arg(p.CNPJDaOperadora);
    return false;
  }
  QVariant filho;
  QHash<QString, QVariant> dependente;
  if (!p.CPFDoDependente.trimmed().isEmpty()) {
    TConsulta q = conexao.Executa(
        QStringLiteral("SELECT IDFILHO, CPFDEP, TPDEP, NMDEP, DTNASCTO, VLRPLANODESAUDE FROM FILHOS "
                       "WHERE IDFUNCIONARIO = ?"),
        {idFuncionario});
    while (q.next())
      if (SoDigitos(q.value(1).toString()) == SoDigitos(p.CPFDoDependente)) {
        filho = q.value(0);
        dependente.clear();
        for (int c = 1; c < 6; ++c) dependente.insert(q.record().fieldName(c).toUpper(), q.value(c));
      }
    if (filho.isNull()) {
      erro = QStringLiteral("dependente %1 não encontrado").arg(p.CPFDoDependente);
      return false;
    }
  }
  TTabela& planos = modulo.Tabelas().TabelaMovto5PlanSaudeBrowse();
  planos.Insere();
  EscolheOperadora(planos, operadora, participante);
  planos.DefineValor(QStringLiteral("VRPGTIT"), p.Titular.Texto(2, QLatin1Char('.')));
  if (!filho.isNull()) {
    EscolheDependente(planos, filho, dependente);
    if (p.Dependente) planos.DefineValor(QStringLiteral("VLRPGDEP"), p.Dependente->Texto(2, QLatin1Char('.')));
  }
  if (!planos.Grava()) {
    erro = QStringLiteral("o pagamento ao plano não foi gravado");
    return false;
  }
  planos.Reler();
  return true;
}

QStringList LinhasDosPlanos(TDMMovimento& modulo) {
  TTabela& planos = modulo.Tabelas().TabelaMovto5PlanSaudeBrowse();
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
