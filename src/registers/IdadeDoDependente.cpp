#include "registers/IdadeDoDependente.h"

#include "datamodules/UtilitariosDaEmpresa.h"
#include "registers/CadEmpresa.h"

TIdadeDoDependente IdadeDoDependente(const QDate& nascimento, const QDate& referencia) {
  TIdadeDoDependente idade;
  if (nascimento.isValid() && nascimento.year() > 1900) idade.Idade = AnosCompletos(nascimento, referencia);
  if (idade.Idade == 1)
    idade.IdadeStr = QStringLiteral("1 ano");
  else if (idade.Idade > 1)
    idade.IdadeStr = QString::number(idade.Idade) + QStringLiteral(" anos");
  return idade;
}

TIdadeDoDependente IdadeDoDependente(const QDate& nascimento) {
  return IdadeDoDependente(nascimento, EmpresaAtual().DataDeTrabalho);
}
