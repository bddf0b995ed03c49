#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"

class TCursorDeDados;

// The termination data of one worker: notice, dismissal, the cause codes of
// each legal return, alimony and FGTS, read from the worker's TRABALHADOR
// row; and what the termination calculation works out (twelfths and the
// explanatory lines it hands to the entries it creates). The worker record
// owns one; the company data module writes the columns back
// (GravaDadosRescisao).
class TClssRescisao {
 public:
  TClssRescisao() { Limpa(); }

  void Limpa();
  void Copia(const TClssRescisao& origem);
  // Limpa, then the row on which `linha` stands (the workers' search dataset)
  // unless it is past its end; the notice end follows from the notice.
  void LeRegistro(const TCursorDeDados& linha);

  QString TipoAviso;        // TIPOAVISO
  QDate AvisoPrevio;        // AVISPREVIO
  int AvisoPrevioDias = 0;  // AVISPREVDIAS
  QDate FimAvisoPrevio;     // AvisoPrevio + AvisoPrevioDias
  QDate DataDesligamento;   // DESLIGAMENTODTDESLIG, only when after 1900
  QString RaisCodCausDeslig;
  QString TxtCausDeslig;
  QString SefipCodMotAfast;
  QString CodCausDesligHomologNet;
  QString CodMtvDesligESocial;
  TNumeroDecimal PensaoAlimenticiaPercentual;  // PENSAALIM
  Moeda PensaoAlimenticiaValor;                // VALORPENSAALIM
  Moeda FGTSSaldo;
  bool FGTSNaoPago = false;  // FGTSNPAGO "S"
  TNumeroDecimal FGTSIndAnt, FGTSIndAtr, FGTSIndMul;
  QString FGTSCodSaque;

  // Worked out by the termination calculation.
  int AvosFeriasProporcionais = 0;
  int AvosFeriasIndenizadas = 0;  // indemnified plus residual
  int Avos13Proporcional = 0;
  int Avos13Indenizado = 0;
  QStringList Linhas;
};
