/*
 * Ties the codes of the AbreMovimento dispatcher, and a set of hooks other screens call, to the
 * payroll windows. The windows are created inside the handlers, so registering opens none of them.
 * The entry screen is the exception to "a new window per call": its function looks for an open one
 * first and can wait for it to be closed.
 */
#include "payroll/forms/RegistroDaFolha.h"

#include "datamodules/ArqMenus.h"
#include "foundation/Globais.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/forms/DescontoParcela13Salario.h"
#include "payroll/forms/FecharFolha.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/RepeteTabelas.h"
#include "payroll/forms/uBloqueiaAlteracoes.h"
#include "payroll/forms/uGerarFolha.h"
#include "payroll/forms/LancaValeTransporte.h"
#include "payroll/forms/uCalcMediaForm.h"
#include "payroll/forms/uCalcNumMeses.h"
#include "payroll/forms/uMovPlanoSaude.h"
#include "payroll/forms/uPgtosDaFolha.h"

namespace {

constexpr int kIndiceDasFerias = 1;

}  // namespace

void AbreTelaDeLancamentos(int modo) {
  // One entry screen at a time: a second call brings the open one forward.
  TMovtoLctoView* aberta = TelaDeLancamentosAberta();
  // A view that is found but whose Aberto is false is not reused; a new one takes its place.
  TMovtoLctoView* tela = aberta && aberta->Aberto ? aberta : new TMovtoLctoView;
  tela->Mostra();
  tela->raise();
  tela->activateWindow();
  if (modo != 2) return;
  tela->EscolheTipoDeMovimento(kIndiceDasFerias);
  // Only mode 2 waits here. Any other mode returned above with the screen still open.
  AguardaFechamento(tela);
}

void RegistraFormulariosDaFolha() {
  RegistraComando(TDespachante::AbreMovimento, 1, [](const TComando& comando) { AbreTelaDeLancamentos(comando.Modo); });
  // The batch generation answers the menu's two entries for it.
  for (const int codigo : {3, 6})
    RegistraComando(TDespachante::AbreMovimento, codigo, [](const TComando&) { (new TGeraFolha)->Mostra(); });
  RegistraComando(TDespachante::AbreMovimento, 5, [](const TComando&) { (new TBloqueiaAlteracoes)->Mostra(); });
  RegistraComando(TDespachante::AbreMovimento, 7, [](const TComando&) {
    // The month travels as six digits: 15 March 2024 becomes "202403".
    AbreFechamentoDaFolhaNaCompetencia(DataAtual.toString(QStringLiteral("yyyyMM")));
  });
  RegistraComando(TDespachante::AbreMovimento, 8, [](const TComando&) {
    auto* pagamentos = new TPgtoDaFolha;
    pagamentos->Mostra();
    pagamentos->MostraPagamentos();
  });
  DefineAbreFechamentoDaFolha(AbreFechamentoDaFolhaNaCompetencia);
  DefineGeraFolhaDeUmTrabalhador(GeraFolhaDoTrabalhadorDaTela);
  DefineAbreDescontoParcela13([] { (new TDescontoParcela13Sal)->Mostra(); });
  DefineAbreRepeticaoDeTabelas([](const QDate& origem, const QDate& destino) {
    auto* tabelas = new TRepetirTabelas;
    // Replaces the dates the constructor chose, before the window is first seen.
    tabelas->DefineDatas(origem, destino);
    tabelas->Mostra();
  });
  RegistraCalculadoraDeMeses();
  RegistraCalculadoraDeMedia();
  RegistraValeTransporte();
  RegistraPlanoDeSaude();
}
