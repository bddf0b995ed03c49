#pragma once

#include <QString>
#include <functional>

// The commands of menus, quick-access items and buttons. A caller names a
// dispatcher and a code; the forms behind them belong to the layers above,
// which register what each code opens at start-up (RegistraComando). A code
// the dispatcher knows but nobody registered yet tells the user so; a code it
// does not know does nothing.
enum class TDespachante {
  AbreEmpresas,
  AbreFuncionarios,
  AbreEventos,
  AbreDepartamentos,
  AbreLotacaoTributaria,
  AbreSoftwareHouses,
  AbreSindicatos,
  AbrePerfisEmpresas,
  AbrePerfisFuncionarios,
  AbreHistoricoFuncionario,
  AbreCargos,
  AbreHorarios,
  AbreItinerarios,
  AbreEstados,
  AbreCidades,
  AbreTabelasDeCalculo,
  AbreParticipantes,
  AbreGruposContabeis,
  AbreContabilizacao,
  AbreCalculoNumMeses,
  AbreUsuarios,
  AbreConfiguracoes,
  AbreConfiguracaoLancamentos,
  AbreSobre,
  MudaDataAtual,
  AbreMovimento,
  AbreRelatorio,
  AbreESocial,
  ConfirmaSaida,
  // Menu items that run no dispatcher of their own.
  Calculadora,
  PapelDeParedeOriginal,
};

// What a menu item runs: the dispatcher, its code and, for AbreMovimento, the mode.
struct TComando {
  TDespachante Despachante;
  int Codigo = 1;
  int Modo = 1;
  bool operator==(const TComando&) const = default;
};

// Dispatchers without a code register and are called with this one.
constexpr int kSemCodigo = 0;
// Registered under this code, an action answers every code of its dispatcher
// that has no action of its own.
constexpr int kTodosOsCodigos = -1;

// Told when a command's screen is not part of this build yet.
inline const QString kOpcaoIndisponivel =
    QStringLiteral("Esta opção ainda não está disponível nesta versão do programa.");

// What a registered code does; it receives the command as called.
using TAcaoDoComando = std::function<void(const TComando& comando)>;
void RegistraComando(TDespachante despachante, int codigo, TAcaoDoComando acao);
void RemoveComando(TDespachante despachante, int codigo);
bool ComandoRegistrado(TDespachante despachante, int codigo);
// Whether the dispatcher has `codigo` in its table.
bool CodigoConhecido(TDespachante despachante, int codigo);

// Runs a menu item's command through its dispatcher.
void ExecutaComando(const TComando& comando);

// The dispatchers, called by name from menus, buttons and the forms above.
void AbreEmpresas(int tipo);
void AbreFuncionarios(int tipo);
void AbreEventos(int tipo);
void AbreDepartamentos(int tipo);
void AbreLotacaoTributaria(int tipo);
void AbreSoftwareHouses(int tipo);
void AbreSindicatos(int tipo);
void AbrePerfisEmpresas(int tipo);
void AbrePerfisFuncionarios(int tipo);
void AbreHistoricoFuncionario(int tipo);
void AbreCargos(int tipo);
void AbreHorarios(int tipo);
void AbreItinerarios(int tipo);
void AbreEstados(int tipo);
void AbreCidades(int tipo);
void AbreTabelasDeCalculo(int tipo);
void AbreParticipantes(int tipo);
void AbreGruposContabeis(int tipo);
void AbreContabilizacao(int tipo);
void AbreCalculoNumMeses(int tipo);
void AbreUsuarios(int tipo);
void AbreConfiguracoes();
void AbreConfiguracaoLancamentos();
void AbreSobre(int tipo);
void MudaDataAtual(int tipo);
void AbreMovimento(int tipo, int modo);
void AbreRelatorio(int codigo);
void AbreESocial(int codigo);
// The exit question; on "S" the main window closes, which ends the program.
void ConfirmaSaida();

// Runs after every change of the working date by MudaDataAtual, with its type:
// the home screen and the open company follow the date through it.
void DefineAposMudarDataAtual(std::function<void(int tipo)> acao);
