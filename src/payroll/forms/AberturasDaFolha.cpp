#include "payroll/forms/AberturasDaFolha.h"

#include "datamodules/ArqMenus.h"
#include "foundation/Mensagens.h"

namespace {

struct TAberturas {
  TAbreComCompetencia ValeTransporte;
  TAbreComCompetencia FechamentoDaFolha;
  TAbrePlanoDeSaude PlanoDeSaude;
  std::function<void()> DescontoParcela13;
  TGeraFolhaDeUmTrabalhador GeraFolha;
  TAbreCalculadoraDeMedia CalculadoraDeMedia;
  TAbreRepeticaoDeTabelas RepeticaoDeTabelas;
};

TAberturas& Aberturas() {
  static TAberturas aberturas;
  return aberturas;
}

// Runs the opener when there is one; otherwise tells the user.
template <typename F, typename... A>
bool Abre(const F& abridor, A&&... argumentos) {
  if (!abridor) {
    Mensagem(kOpcaoIndisponivel);
    return false;
  }
  abridor(std::forward<A>(argumentos)...);
  return true;
}

}  // namespace

void DefineAbreValeTransporte(TAbreComCompetencia abre) { Aberturas().ValeTransporte = std::move(abre); }
void DefineAbreFechamentoDaFolha(TAbreComCompetencia abre) { Aberturas().FechamentoDaFolha = std::move(abre); }
void DefineAbrePlanoDeSaude(TAbrePlanoDeSaude abre) { Aberturas().PlanoDeSaude = std::move(abre); }
void DefineAbreDescontoParcela13(std::function<void()> abre) { Aberturas().DescontoParcela13 = std::move(abre); }
void DefineGeraFolhaDeUmTrabalhador(TGeraFolhaDeUmTrabalhador gera) { Aberturas().GeraFolha = std::move(gera); }
void DefineAbreCalculadoraDeMedia(TAbreCalculadoraDeMedia abre) { Aberturas().CalculadoraDeMedia = std::move(abre); }
void DefineAbreRepeticaoDeTabelas(TAbreRepeticaoDeTabelas abre) { Aberturas().RepeticaoDeTabelas = std::move(abre); }

bool AbreValeTransporte(const QString& competencia) { return Abre(Aberturas().ValeTransporte, competencia); }
bool AbreFechamentoDaFolha(const QString& competencia) { return Abre(Aberturas().FechamentoDaFolha, competencia); }
bool AbrePlanoDeSaude(qint32 idFuncionario, const QString& competencia) {
  return Abre(Aberturas().PlanoDeSaude, idFuncionario, competencia);
}
bool AbreDescontoParcela13() { return Abre(Aberturas().DescontoParcela13); }
bool AbreRepeticaoDeTabelas(const QDate& origem, const QDate& destino) {
  return Abre(Aberturas().RepeticaoDeTabelas, origem, destino);
}

bool GeraFolhaDeUmTrabalhador(const TGeracaoDeUmTrabalhador& pedido, TResultadoDaGeracao& resultado) {
  if (!Aberturas().GeraFolha) {
    Mensagem(kOpcaoIndisponivel);
    return false;
  }
  resultado = Aberturas().GeraFolha(pedido);
  return true;
}

bool TemCalculadoraDeMedia() { return static_cast<bool>(Aberturas().CalculadoraDeMedia); }

void AbreCalculadoraDeMedia(TClssMovtoFuncionarioCtrl& controlador, TDevolveMedia devolve) {
  if (Aberturas().CalculadoraDeMedia) Aberturas().CalculadoraDeMedia(controlador, std::move(devolve));
}
