#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "foundation/Moeda.h"

class TDMMovimento;

// The health-plan payments of a worker's month, through the health-plan
// browse of the movement module (open on that worker and month).

struct TPagamentoAoPlano {
  QString CNPJDaOperadora;        // a participant of type "30", digits compared
  Moeda Titular;                  // VRPGTIT
  QString CPFDoDependente;        // one of the worker's dependants; empty: the holder's own plan
  std::optional<Moeda> Dependente;  // VLRPGDEP; by default the dependant's standard plan value
};

// One row saved; false with the reason in `erro` ("operadora <CNPJ> não
// cadastrada como plano de saúde", "dependente <CPF> não encontrado") when
// nothing was saved.
bool LancaPagamentoAoPlano(TDMMovimento& modulo, qint32 idFuncionario, const TPagamentoAoPlano& pagamento,
                           QString& erro);

// The browse's rows in saved order, "CNPJ;REGANS;TITULAR;CPFDEP;DEPENDENTE;VALORDEP".
QStringList LinhasDosPlanos(TDMMovimento& modulo);
