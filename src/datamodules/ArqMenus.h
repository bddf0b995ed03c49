#pragma once

#include <QDate>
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
  // The rows of an eSocial event code, created by the eSocial generation that
  // registers it (kTodosOsCodigos); AbreESocial runs it where the edition has
  // no screens of its own for the codes.
  CriaESocial,
  // Menu items that run no dispatcher of their own.
  Calculadora,
  PapelDeParedeOriginal,
};

// What a menu item runs: the dispatcher, its code and, for AbreMovimento, the
// mode.
struct TComando {
  TDespachante Despachante;
  int Codigo = 1;
  int Modo = 1;
  // What the caller hands on to the screen (AbreESocial: a lot's protocol).
  QString Texto;
  bool operator==(const TComando& outro) const {
    return Despachante == outro.Despachante && Codigo == outro.Codigo && Modo == outro.Modo;
  }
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
// Types 3 and 6 (the payroll generation) first ask whether the vacations and
// terminations are to be entered; on "S" type 1 runs with mode 2, whose action
// returns only once the entry screen has closed (AguardaFechamento), and the
// generation opens after it.
void AbreMovimento(int tipo, int modo);
void AbreRelatorio(int codigo);
// The creation of the code's rows (CriaESocial) when the eSocial generation
// registered it; in an edition with its own eSocial codes, a code of that list
// opens its screen with `texto` (a protocol for code 4) and any other code only
// points at the base folder.
void AbreESocial(int codigo, const QString& texto = QString());
// The exit question; on "S" the main window closes, which ends the program.
void ConfirmaSaida();

// The S-1010 of the events between two codes, from the events register: the
// eSocial generation registers it; without it the option is not available.
void DefineCriaS1010DosEventos(std::function<void(const QString& filtro1, const QString& filtro2)> cria);
void CriaS1010DosEventos(const QString& filtro1, const QString& filtro2);
// The S-1210 of a competence, without a form: the eSocial generation registers it.
void DefineGeraS1210(std::function<void(const QDate& inicio, const QDate& fim)> gera);
void GeraS1210(const QDate& inicio, const QDate& fim);

// "Folha de Férias" of one worker from the monthly entry screen: the printouts
// form on code 310 from the admission to the competence's last day, for that
// worker, with the report "Folha de Ferias - Listagem Anual". The printouts
// register it; without them the option is not available.
using TListagemAnualDeFerias =
    std::function<void(const QString& codigo, const QDate& admissao, const QDate& fimDaCompetencia)>;
void DefineListagemAnualDeFerias(TListagemAnualDeFerias listagem);
void ListagemAnualDeFerias(const QString& codigo, const QDate& admissao, const QDate& fimDaCompetencia);

// Runs after every change of the working date by MudaDataAtual, with its type:
// the home screen and the open company follow the date through it.
void DefineAposMudarDataAtual(std::function<void(int tipo)> acao);
