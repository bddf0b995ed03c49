#pragma once

#include <QString>
#include <vector>

#include "payroll/DadosDoMovimento.h"
#include "registers/CadPerfilEmpresa.h"

class TValoresDaFolha;

// A vacation already calculated in some competence, with the entries of its
// movement (type F): what a month its enjoyment touches carries of it.
struct TFeriasCalculada {
  QString Competencia;  // "AAAAMM" of the vacation's movement
  TFeriasDoMovimento Ferias;
  std::vector<TLancamentoDoMovimento> Lancamentos;
};

// What a worker's month calculation needs from other months, given to it by
// whoever builds the controller (the movement store, the batch, a test in
// memory). The calculation has no fallback: without these it refuses the
// month instead of counting another employer's pay as zero, leaving the
// vacation's share out or taking whatever company the program has open.
class TEntradasDoMes {
 public:
  virtual ~TEntradasDoMes() = default;
  // The worker's pay at other employers in the competence "AAAAMM" as that
  // month's header keeps it (zero when the month has no header).
  virtual TOutrasEmpresasDoMes OutrasEmpresas(qint32 idFuncionario, const QString& competencia) const = 0;
  // The worker's calculated vacations, of whatever competence, whose
  // enjoyment touches the period, oldest first.
  virtual std::vector<TFeriasCalculada> FeriasCalculadasQueTocam(qint32 idFuncionario, const TPeriodo& periodo) const = 0;
  // The event catalogue and the tax bands, read once per run; the same
  // values for every controller of a batch.
  virtual TValoresDaFolha& Valores() const = 0;
  // The tax profile of the company whose month it is: whether the automatic
  // events are calculated at all, the FGTS's extra rate.
  virtual const TClssCadPerfilEmpresa& Perfil() const = 0;
};
