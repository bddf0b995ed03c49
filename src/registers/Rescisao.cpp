#include "registers/Rescisao.h"

#include "database/DadosDaTabela.h"
#include "foundation/DataZero.h"
#include "foundation/Valores.h"
#include "registers/ValoresDaLinha.h"

void TClssRescisao::Limpa() {
  for (QString* t : {&TipoAviso, &RaisCodCausDeslig, &TxtCausDeslig, &SefipCodMotAfast, &CodCausDesligHomologNet,
                     &CodMtvDesligESocial, &FGTSCodSaque})
    t->clear();
  AvisoPrevio = FimAvisoPrevio = DataDesligamento = DataZero();
  AvisoPrevioDias = 0;
  PensaoAlimenticiaPercentual = FGTSIndAnt = FGTSIndAtr = FGTSIndMul = TNumeroDecimal();
  PensaoAlimenticiaValor = FGTSSaldo = Moeda();
  FGTSNaoPago = false;
  AvosFeriasProporcionais = AvosFeriasIndenizadas = Avos13Proporcional = Avos13Indenizado = 0;
  Linhas.clear();
}

void TClssRescisao::Copia(const TClssRescisao& origem) { *this = origem; }

void TClssRescisao::LeRegistro(const TCursorDeDados& linha) {
  Limpa();
  if (!LinhaAtual(linha)) return;
  RaisCodCausDeslig = TextoDaLinha(linha, "RAIS_CODCAUSDESLIG");
  TipoAviso = TextoDaLinha(linha, "TIPOAVISO");
  AvisoPrevio = DataDaLinha(linha, "AVISPREVIO");
  AvisoPrevioDias = InteiroDaLinha(linha, "AVISPREVDIAS");
  FimAvisoPrevio = AvisoPrevio.addDays(AvisoPrevioDias);
  // Old rows hold 01/01/1900 where nobody was dismissed.
  const QDate desligamento = DataDaLinha(linha, "DESLIGAMENTODTDESLIG");
  if (desligamento.year() > 1900) DataDesligamento = desligamento;
  SefipCodMotAfast = TextoDaLinha(linha, "SEFIP_CODMOTAFAST");
  CodCausDesligHomologNet = TextoDaLinha(linha, "CODCAUSDESLIGHOMOLOGNET");
  CodMtvDesligESocial = TextoDaLinha(linha, "CODMTVDESLIGESOCIAL");
  PensaoAlimenticiaPercentual = DecimalDaLinha(linha, "PENSAALIM");
  PensaoAlimenticiaValor = MoedaDaLinha(linha, "VALORPENSAALIM");
  TxtCausDeslig = TextoDaLinha(linha, "TXTCAUSDESLIG");
  FGTSSaldo = MoedaDaLinha(linha, "FGTSSALDO");
  FGTSNaoPago = EhSim(linha.Valor(QStringLiteral("FGTSNPAGO")));
  FGTSIndAnt = DecimalDaLinha(linha, "FGTSINDANT");
  FGTSIndAtr = DecimalDaLinha(linha, "FGTSINDATR");
  FGTSIndMul = DecimalDaLinha(linha, "FGTSINDMUL");
  FGTSCodSaque = TextoDaLinha(linha, "FGTSCODSAQUE");
}
