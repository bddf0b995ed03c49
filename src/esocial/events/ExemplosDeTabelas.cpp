#include "esocial/events/RegistraExemplos.h"
#include "esocial/framework/ExemplosDeEventos.h"

// Samples of the table events the program does not write from its registers.
// Every value is invented; the validity starts in the month of the sample and
// a change moves it to the next month.
namespace {

// The identification group: its key lines, then the validity.
QString Validade(const char* grupo, const QString& chave, const TDadosDoExemplo& d) {
  QString texto = QStringLiteral("[%1]\n%2\niniValid=%3\n").arg(QLatin1String(grupo), chave, MesDoExemploINI(d.Hoje));
  if (d.ModoLancamento == tpModoLancamento::valteracao)
    texto += QStringLiteral("[novaValidade]\niniValid=") + MesDoExemploINI(d.Hoje.addMonths(1)) + QLatin1Char('\n');
  return texto;
}

QString Carreira(const TDadosDoExemplo& d) {
  return CabecalhoDeTabelaINI(QStringLiteral("evtTabCarreira"), d) +
         Validade("ideCarreira", QStringLiteral("codCarreira=CARR01"), d) +
         QStringLiteral("[dadosCarreira]\ndscCarreira=CARREIRA DE EXEMPLO\nleiCarr=LEI 1234\ndtLeiCarr=") +
         DataDoExemploINI(d.Hoje) + QLatin1Char('\n');
}

QString Funcao(const TDadosDoExemplo& d) {
  return CabecalhoDeTabelaINI(QStringLiteral("evtTabFuncao"), d) +
         Validade("ideFuncao", QStringLiteral("codFuncao=FUNC01"), d) +
         QStringLiteral("[dadosFuncao]\ndscFuncao=FUNCAO DE EXEMPLO\ncodCBO=411010\n");
}

QString Ambiente(const TDadosDoExemplo& d) {
  return CabecalhoDeTabelaINI(QStringLiteral("evtTabAmbiente"), d) +
         Validade("ideAmbiente", QStringLiteral("codAmb=AMB01"), d) +
         QStringLiteral("[dadosAmbiente]\nnmAmb=AMBIENTE DE EXEMPLO\ndscAmb=SALA ADMINISTRATIVA DE EXEMPLO\n"
                        "localAmb=1\ntpInsc=") +
         d.TpInsc + QStringLiteral("\nnrInsc=") + d.NrInsc + QLatin1Char('\n');
}

// A court process whose injunction suspends a contribution.
QString Processo(const TDadosDoExemplo& d) {
  return CabecalhoDeTabelaINI(QStringLiteral("evtTabProcesso"), d) +
         Validade("ideProcesso", QStringLiteral("tpProc=2\nnrProc=00012345620244036100"), d) +
         QStringLiteral("[dadosProc]\nindAutoria=1\nindMatProc=1\nobservacao=PROCESSO DE EXEMPLO\n"
                        "[dadosProcJud]\nufVara=SP\ncodMunic=3550308\nidVara=1\n"
                        "[infoSusp01]\ncodSusp=1\nindSusp=01\ndtDecisao=") +
         DataDoExemploINI(d.Hoje) + QStringLiteral("\nindDeposito=N\n");
}

QString OperadorPortuario(const TDadosDoExemplo& d) {
  return CabecalhoDeTabelaINI(QStringLiteral("evtTabOperPort"), d) +
         Validade("ideOperPortuario", QStringLiteral("cnpjOpPortuario=11222333000181"), d) +
         QStringLiteral("[dadosOperPortuario]\naliqRat=1\nfap=1,0000\naliqRatAjust=1,0000\n");
}

}  // namespace

void RegistraExemplosDeTabelas() {
  RegistraExemploINI(TTipoEvento::teS1035, Carreira);
  RegistraExemploINI(TTipoEvento::teS1040, Funcao);
  RegistraExemploINI(TTipoEvento::teS1060, Ambiente);
  RegistraExemploINI(TTipoEvento::teS1070, Processo);
  RegistraExemploINI(TTipoEvento::teS1080, OperadorPortuario);
}
