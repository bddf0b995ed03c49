#include "esocial/events/RegistraExemplos.h"
#include "esocial/framework/ExemplosDeEventos.h"

// Samples of the periodic events, for last month's pay. Person, rubrics and
// amounts are invented; the CPF only carries valid check digits.
namespace {

QString IdeEventoDoMes(const TDadosDoExemplo& d) {
  return QStringLiteral("indApuracao=1\nperApur=") + MesDoExemploINI(d.Hoje.addMonths(-1)) + QLatin1Char('\n');
}

QString Estabelecimento(const TDadosDoExemplo& d) {
  return QStringLiteral("tpInsc=") + d.TpInsc + QStringLiteral("\nnrInsc=") + d.NrInsc + QLatin1Char('\n');
}

// A servant's month under a public pension scheme: two rubrics.
QString RmnRPPS(const TDadosDoExemplo& d) {
  return CabecalhoDoExemploINI(QStringLiteral("evtRmnRPPS"), d, IdeEventoDoMes(d)) +
         QStringLiteral("[ideTrabalhador]\ncpfTrab=12345678909\n"
                        "[dmDev001]\nideDmDev=EXEMPLO001\ncodCateg=301\n[ideEstab001001]\n") +
         Estabelecimento(d) +
         QStringLiteral("[remunPerApur0010011]\nmatricula=EXEMPLO-001\n"
                        "[itensRemun0010011001]\ncodRubr=1000\nideTabRubr=RUBR\nvrRubr=4500,00\n"
                        "[itensRemun0010011002]\ncodRubr=1010\nideTabRubr=RUBR\nqtdRubr=1\nvrRubr=350,00\n");
}

// A pension paid by the scheme: one rubric.
QString BenPrRP(const TDadosDoExemplo& d) {
  return CabecalhoDoExemploINI(QStringLiteral("evtBenPrRP"), d, IdeEventoDoMes(d)) +
         QStringLiteral("[ideBenef]\ncpfBenef=12345678909\n"
                        "[dmDev001]\nideDmDev=EXEMPLO001\nnrBeneficio=BENEXEMPLO01\n[ideEstab001001]\n") +
         Estabelecimento(d) +
         QStringLiteral("[itensRemun001001001]\ncodRubr=2000\nideTabRubr=RUBR\nvrRubr=3000,00\n");
}

}  // namespace

void RegistraExemplosPeriodicos() {
  RegistraExemploINI(TTipoEvento::teS1202, RmnRPPS);
  RegistraExemploINI(TTipoEvento::teS1207, BenPrRP);
}
