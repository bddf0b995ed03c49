#pragma once

#include <QString>
#include <QVariant>

class TDMDaEmpresa;
class TTabela;

// What is particular to the smaller registers of the company data module:
// the code checks (while the code is typed and again before the row is
// written), the required columns, the permission to write, the dependants'
// and history's worker, the filters of the rows of one worker and the
// orders of the departments' search dataset.

// Attaches the checks and handlers to the module's registers; the module
// calls it once its registers exist.
void PreparaCadastrosDaEmpresa(TDMDaEmpresa& dm);

// Code checks of the module's registers, on the row where the register's
// edit dataset stands: an empty code or one another row already holds
// throws EErroDeBanco with the refusal.
bool ValidaCodigoCargo(const QVariant& valor);
bool ValidaCodigoHorario(const QVariant& valor);
bool ValidaCodigoLotacao(const QVariant& valor);
bool ValidaCodigoDepartamento(const QVariant& valor);
bool ValidaCodigoConta(const QVariant& valor);

// The dependants of worker `chave`; an empty key (0 included) selects none.
void FiltraFilhos(const QVariant& chave);
// The history rows of worker `chave`.
void FiltraHistorico(const QVariant& chave);

// Orders of the departments' search dataset, without regard to case:
// "CODIGO", "NOME" or "CNPJ" (the CEI/CNPJ column).
void CriaIndicesDepartamentos();
void OrdenaPesquisaDepartamentos(const QString& indice);
