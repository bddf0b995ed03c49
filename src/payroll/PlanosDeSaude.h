#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QStringList>
#include <optional>

#include "foundation/Moeda.h"

class TDMMovimento;
class TTabela;

// The health-plan payments of a worker's month, through the health-plan
// browse of the movement module (open on that worker and month).

struct TPagamentoAoPlano {
  QString CNPJDaOperadora;        // a participant of type "30", digits compared
  Moeda Titular;                  // VRPGTIT
  QString CPFDoDependente;        // one of the worker's dependants; empty: the holder's own plan
  std::optional<Moeda> Dependente;  // VLRPGDEP; by default the dependant's standard plan value
};

// What a pick brings into the health-plan row being typed, from the picked
// row's columns: the operator's name, document (CPF_CNPJ) and ANS
// registration; the dependant's data, and as the value paid for him his own
// standard plan value (VLRPLANODESAUDE), whatever dependant the row had.
void EscolheOperadora(TTabela& planos, const QVariant& idParticipante, const QHash<QString, QVariant>& participante);
void EscolheDependente(TTabela& planos, const QVariant& idFilho, const QHash<QString, QVariant>& filho);

// One row saved; false with the reason in `erro` ("operadora <CNPJ> não
// cadastrada como plano de saúde", "dependente <CPF> não encontrado") when
// nothing was saved.
bool LancaPagamentoAoPlano(TDMMovimento& modulo, qint32 idFuncionario, const TPagamentoAoPlano& pagamento,
                           QString& erro);

// The browse's rows in saved order, "CNPJ;REGANS;TITULAR;CPFDEP;DEPENDENTE;VALORDEP".
QStringList LinhasDosPlanos(TDMMovimento& modulo);
