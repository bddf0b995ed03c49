/*
 * Turns a dispatcher and code pair, as named by menus and buttons, into a call of whatever action
 * was registered for it. ExecutaComando picks the named function for a command; these mostly hand
 * over to Despacha, which checks the code against the dispatcher's table, looks the action up and
 * runs it, adding steps of their own where a screen needs them. The registry and the separately
 * defined handlers live in function-local statics shared by the whole program, with no locking
 * here. Registration has to come before use: until then a known code only gives the
 * kOpcaoIndisponivel message.
 */
#include "datamodules/ArqMenus.h"

#include <map>
#include <set>
#include <utility>

#include "datamodules/JanelaPrincipal.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Mensagens.h"

namespace {

using TChave = std::pair<TDespachante, int>;

// Built on the first call, so a registration made while other sources are still initialising their
// statics finds a ready map.
std::map<TChave, TAcaoDoComando>& Registro() {
  static std::map<TChave, TAcaoDoComando> registro;
  return registro;
}

// Handed out by reference, so the Define function and the caller work on the same object. It
// starts empty, and that emptiness is what CriaS1010DosEventos tests for.
std::function<void(const QString&, const QString&)>& CriacaoDoS1010() {
  static std::function<void(const QString&, const QString&)> cria;
  return cria;
}

std::function<void(const QDate&, const QDate&)>& GeradorDoS1210() {
  static std::function<void(const QDate&, const QDate&)> gera;
  return gera;
}

TListagemAnualDeFerias& ListagemDeFerias() {
  static TListagemAnualDeFerias listagem;
  return listagem;
}

// Empty until defined; MudaDataAtual then just skips the call, without telling the user.
std::function<void(int)>& AposMudarDataAtual() {
  static std::function<void(int)> acao;
  return acao;
}

// A dispatcher not listed in the switch accepts code 1 alone. The tables differ in ways that
// matter to callers: AbreFuncionarios takes 0, 2 and 3, so a TComando left at its default code 1
// does nothing there. The eSocial dispatchers are answered by CodigoConhecido before it gets here.
const std::set<int>& CodigosDe(TDespachante despachante) {
  static const std::set<int> kUm{1};
  static const std::set<int> kSemCodigos{kSemCodigo};
  static const std::set<int> kEmpresas{1, 2, 4, 5};
  static const std::set<int> kFuncionarios{0, 2, 3};
  static const std::set<int> kUmEDois{1, 2};
  static const std::set<int> kDatas{1, 2, 3};
  static const std::set<int> kMovimento{1, 3, 4, 5, 6, 7, 8};
  static const std::set<int> kRelatorios{101, 102, 103, 104, 105, 106, 107, 112, 302, 303, 304, 305, 306,
                                         309, 310, 311, 312, 314, 315, 201, 202, 203, 204, 8,   9};
  switch (despachante) {
    case TDespachante::AbreEmpresas:
      return kEmpresas;
    case TDespachante::AbreFuncionarios:
      return kFuncionarios;
    case TDespachante::AbreEventos:
    case TDespachante::AbreDepartamentos:
    case TDespachante::AbreUsuarios:
      return kUmEDois;
    case TDespachante::MudaDataAtual:
      return kDatas;
    case TDespachante::AbreMovimento:
      return kMovimento;
    case TDespachante::AbreRelatorio:
      return kRelatorios;
    case TDespachante::AbreConfiguracoes:
    case TDespachante::AbreConfiguracaoLancamentos:
    case TDespachante::ConfirmaSaida:
    case TDespachante::Calculadora:
    case TDespachante::PapelDeParedeOriginal:
      return kSemCodigos;
    default:
      return kUm;
  }
}

// An action under the exact code wins over the one under kTodosOsCodigos: with actions under 2 and
// -1, code 2 runs its own and code 5 the general one. The pointer leads into the map, so it must
// not be kept past a RemoveComando of that entry.
const TAcaoDoComando* AcaoDe(TDespachante despachante, int codigo) {
  const auto& registro = Registro();
  auto achou = registro.find({despachante, codigo});
  if (achou == registro.end()) achou = registro.find({despachante, kTodosOsCodigos});
  return achou == registro.end() ? nullptr : &achou->second;
}

// Runs what the layers above registered for the code; a known code without a
// screen yet says so, an unknown one does nothing.
void Despacha(TDespachante despachante, int codigo, int modo = 1, const QString& texto = QString()) {
  // Tested before the lookup, because an action under kTodosOsCodigos would otherwise also answer
  // codes outside the dispatcher's table.
  if (!CodigoConhecido(despachante, codigo)) return;
  const TAcaoDoComando* acao = AcaoDe(despachante, codigo);
  if (!acao) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  // A copy: the action may register or remove commands while it runs.
  const TAcaoDoComando executa = *acao;
  executa(TComando{despachante, codigo, modo, texto});
}

}  // namespace

// Replaces any earlier handler; passing an empty function makes the option unavailable again.
void DefineCriaS1010DosEventos(std::function<void(const QString&, const QString&)> cria) {
  CriacaoDoS1010() = std::move(cria);
}
void DefineGeraS1210(std::function<void(const QDate&, const QDate&)> gera) { GeradorDoS1210() = std::move(gera); }

// A second registration of the same pair replaces the first. The action must hold something
// callable, since ComandoRegistrado looks only at whether the key is present.
void RegistraComando(TDespachante despachante, int codigo, TAcaoDoComando acao) {
  Registro()[{despachante, codigo}] = std::move(acao);
}

// Erases the exact pair alone and does nothing if it is absent. An action under kTodosOsCodigos
// stays and goes on answering the code.
void RemoveComando(TDespachante despachante, int codigo) { Registro().erase({despachante, codigo}); }

// Both tests are needed: a general action makes the lookup succeed for any number, yet Despacha
// would still ignore a code that is not in the table.
bool ComandoRegistrado(TDespachante despachante, int codigo) {
  return CodigoConhecido(despachante, codigo) && AcaoDe(despachante, codigo) != nullptr;
}

bool CodigoConhecido(TDespachante despachante, int codigo) {
  // eSocial codes are the event numbers; the form answers the ones it knows,
  // unless the edition lists the codes that open a screen.
  if (despachante == TDespachante::AbreESocial)
    return Edicao().CodigosDoESocial.isEmpty() || Edicao().CodigosDoESocial.contains(codigo);
  // Any code passes, which lets one action under kTodosOsCodigos receive whichever event number
  // was asked for.
  if (despachante == TDespachante::CriaESocial) return true;
  return CodigosDe(despachante).count(codigo) > 0;
}

void DefineAposMudarDataAtual(std::function<void(int tipo)> acao) { AposMudarDataAtual() = std::move(acao); }

// Goes through the named functions rather than straight to Despacha, so that their own steps
// (hiding menus, questions, updating the directory list) also happen for menu items. Modo reaches
// only AbreMovimento and CriaESocial, and Texto only AbreESocial and CriaESocial.
void ExecutaComando(const TComando& c) {
  switch (c.Despachante) {
    case TDespachante::AbreEmpresas: AbreEmpresas(c.Codigo); break;
    case TDespachante::AbreFuncionarios: AbreFuncionarios(c.Codigo); break;
    case TDespachante::AbreEventos: AbreEventos(c.Codigo); break;
    case TDespachante::AbreDepartamentos: AbreDepartamentos(c.Codigo); break;
    case TDespachante::AbreLotacaoTributaria: AbreLotacaoTributaria(c.Codigo); break;
    case TDespachante::AbreSoftwareHouses: AbreSoftwareHouses(c.Codigo); break;
    case TDespachante::AbreSindicatos: AbreSindicatos(c.Codigo); break;
    case TDespachante::AbrePerfisEmpresas: AbrePerfisEmpresas(c.Codigo); break;
    case TDespachante::AbrePerfisFuncionarios: AbrePerfisFuncionarios(c.Codigo); break;
    case TDespachante::AbreHistoricoFuncionario: AbreHistoricoFuncionario(c.Codigo); break;
    case TDespachante::AbreCargos: AbreCargos(c.Codigo); break;
    case TDespachante::AbreHorarios: AbreHorarios(c.Codigo); break;
    case TDespachante::AbreItinerarios: AbreItinerarios(c.Codigo); break;
    case TDespachante::AbreEstados: AbreEstados(c.Codigo); break;
    case TDespachante::AbreCidades: AbreCidades(c.Codigo); break;
    case TDespachante::AbreTabelasDeCalculo: AbreTabelasDeCalculo(c.Codigo); break;
    case TDespachante::AbreParticipantes: AbreParticipantes(c.Codigo); break;
    case TDespachante::AbreGruposContabeis: AbreGruposContabeis(c.Codigo); break;
    case TDespachante::AbreContabilizacao: AbreContabilizacao(c.Codigo); break;
    case TDespachante::AbreCalculoNumMeses: AbreCalculoNumMeses(c.Codigo); break;
    case TDespachante::AbreUsuarios: AbreUsuarios(c.Codigo); break;
    case TDespachante::AbreConfiguracoes: AbreConfiguracoes(); break;
    case TDespachante::AbreConfiguracaoLancamentos: AbreConfiguracaoLancamentos(); break;
    case TDespachante::AbreSobre: AbreSobre(c.Codigo); break;
    case TDespachante::MudaDataAtual: MudaDataAtual(c.Codigo); break;
    case TDespachante::AbreMovimento: AbreMovimento(c.Codigo, c.Modo); break;
    case TDespachante::AbreRelatorio: AbreRelatorio(c.Codigo); break;
    case TDespachante::AbreESocial: AbreESocial(c.Codigo, c.Texto); break;
    case TDespachante::ConfirmaSaida: ConfirmaSaida(); break;
    case TDespachante::CriaESocial: Despacha(TDespachante::CriaESocial, c.Codigo, c.Modo, c.Texto); break;
    // The command's own code is dropped: the table for this dispatcher holds only kSemCodigo, so
    // the default code 1 would be refused.
    case TDespachante::Calculadora: Despacha(TDespachante::Calculadora, kSemCodigo); break;
    case TDespachante::PapelDeParedeOriginal: RestauraPapelDeParedeOriginal(); break;
  }
}

// Asking ComandoRegistrado first keeps the menus in place when the command would end in the
// unavailable message.
void AbreEmpresas(int tipo) {
  // The choice (1, and 5 that confirms at once) runs with the menus put away.
  if ((tipo == 1 || tipo == 5) && ComandoRegistrado(TDespachante::AbreEmpresas, tipo))
    if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->EscondeMenusDaEmpresa();
  Despacha(TDespachante::AbreEmpresas, tipo);
}

void AbreFuncionarios(int tipo) { Despacha(TDespachante::AbreFuncionarios, tipo); }
void AbreEventos(int tipo) { Despacha(TDespachante::AbreEventos, tipo); }
void AbreDepartamentos(int tipo) { Despacha(TDespachante::AbreDepartamentos, tipo); }
void AbreLotacaoTributaria(int tipo) { Despacha(TDespachante::AbreLotacaoTributaria, tipo); }
void AbreSoftwareHouses(int tipo) { Despacha(TDespachante::AbreSoftwareHouses, tipo); }
void AbreSindicatos(int tipo) { Despacha(TDespachante::AbreSindicatos, tipo); }
void AbrePerfisEmpresas(int tipo) { Despacha(TDespachante::AbrePerfisEmpresas, tipo); }
void AbrePerfisFuncionarios(int tipo) { Despacha(TDespachante::AbrePerfisFuncionarios, tipo); }
void AbreHistoricoFuncionario(int tipo) { Despacha(TDespachante::AbreHistoricoFuncionario, tipo); }
void AbreCargos(int tipo) { Despacha(TDespachante::AbreCargos, tipo); }
void AbreHorarios(int tipo) { Despacha(TDespachante::AbreHorarios, tipo); }
void AbreItinerarios(int tipo) { Despacha(TDespachante::AbreItinerarios, tipo); }
void AbreEstados(int tipo) { Despacha(TDespachante::AbreEstados, tipo); }
void AbreCidades(int tipo) { Despacha(TDespachante::AbreCidades, tipo); }
void AbreTabelasDeCalculo(int tipo) { Despacha(TDespachante::AbreTabelasDeCalculo, tipo); }
void AbreParticipantes(int tipo) { Despacha(TDespachante::AbreParticipantes, tipo); }
void AbreGruposContabeis(int tipo) { Despacha(TDespachante::AbreGruposContabeis, tipo); }
void AbreContabilizacao(int tipo) { Despacha(TDespachante::AbreContabilizacao, tipo); }
void AbreCalculoNumMeses(int tipo) { Despacha(TDespachante::AbreCalculoNumMeses, tipo); }
void AbreUsuarios(int tipo) { Despacha(TDespachante::AbreUsuarios, tipo); }
void AbreConfiguracoes() { Despacha(TDespachante::AbreConfiguracoes, kSemCodigo); }
// Where the edition lacks this setting the call does nothing, not even a message.
void AbreConfiguracaoLancamentos() {
  if (Edicao().ConfiguracaoDeLancamentos) Despacha(TDespachante::AbreConfiguracaoLancamentos, kSemCodigo);
}
void AbreSobre(int tipo) { Despacha(TDespachante::AbreSobre, tipo); }

// Only type 1 runs a registered action. Types 2 and 3 go straight to the callback, and any other
// type returns at once.
void MudaDataAtual(int tipo) {
  if (!CodigoConhecido(TDespachante::MudaDataAtual, tipo)) return;
  if (tipo == 1) {
    // Despacha would show the same message, but the test is made here so that the function can
    // return before the callback announces a change that never took place.
    if (!ComandoRegistrado(TDespachante::MudaDataAtual, 1)) {
      Mensagem(kOpcaoIndisponivel);
      return;
    }
    Despacha(TDespachante::MudaDataAtual, 1);
  }
  // Works on a copy, so the callback may be redefined while it runs. The action above returns no
  // result, so the callback follows it whatever happened in the screen.
  if (const auto acao = AposMudarDataAtual()) acao(tipo);
}

// With type 3, mode 1 and the answer "S", type 1 runs in mode 2 and then type 3 in mode 1. The
// inner call has type 1, which asks nothing, so the recursion stops after one level. Any other
// answer goes directly to the generation, and if type 1 has no action its message appears and the
// generation still follows.
void AbreMovimento(int tipo, int modo) {
  // The generation asks first only when it can open at all.
  if ((tipo == 3 || tipo == 6) && ComandoRegistrado(TDespachante::AbreMovimento, tipo) &&
      Pergunta(QStringLiteral("Deseja Lançar Antes as Férias e Rescisões ?"), QStringLiteral("S")) ==
          QLatin1String("S"))
    AbreMovimento(1, 2);
  Despacha(TDespachante::AbreMovimento, tipo, modo);
}

void AbreRelatorio(int codigo) {
  // Repeats the test made in Despacha so that an unknown code does not touch the directory list
  // either.
  if (!CodigoConhecido(TDespachante::AbreRelatorio, codigo)) return;
  AtualizaListaDeDiretorios();
  Despacha(TDespachante::AbreRelatorio, codigo);
  AtualizaListaDeDiretorios();
}

// With an empty edition list and a CriaESocial action registered, the creation runs. With an empty
// list and no such action, AbreESocial takes any code and either runs its action or shows the
// message. With a filled list, a code outside it is dropped inside Despacha, leaving just the two
// updates of the directory list.
void AbreESocial(int codigo, const QString& texto) {
  AtualizaListaDeDiretorios();
  // The sending program has no code that creates rows: a code of its list
  // opens that screen, any other only points at the base folder.
  if (Edicao().CodigosDoESocial.isEmpty() && ComandoRegistrado(TDespachante::CriaESocial, codigo))
    Despacha(TDespachante::CriaESocial, codigo, 1, texto);
  else
    Despacha(TDespachante::AbreESocial, codigo, 1, texto);
  AtualizaListaDeDiretorios();
}

void CriaS1010DosEventos(const QString& filtro1, const QString& filtro2) {
  if (!CriacaoDoS1010()) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  // Called in place, not from a copy as in Despacha, so the handler must not redefine itself while
  // it runs.
  CriacaoDoS1010()(filtro1, filtro2);
  AtualizaListaDeDiretorios();
}

void DefineListagemAnualDeFerias(TListagemAnualDeFerias listagem) { ListagemDeFerias() = std::move(listagem); }

void ListagemAnualDeFerias(const QString& codigo, const QDate& admissao, const QDate& fimDaCompetencia) {
  if (!ListagemDeFerias()) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  // Comes after the test for a handler, so an unavailable option leaves the directory list alone;
  // the list is updated again once the handler returns.
  AtualizaListaDeDiretorios();
  ListagemDeFerias()(codigo, admissao, fimDaCompetencia);
  AtualizaListaDeDiretorios();
}

// The dates are passed on unchecked, so their order and validity are for the registered handler to
// judge.
void GeraS1210(const QDate& inicio, const QDate& fim) {
  if (!GeradorDoS1210()) {
    Mensagem(kOpcaoIndisponivel);
    return;
  }
  GeradorDoS1210()(inicio, fim);
  AtualizaListaDeDiretorios();
}

// Does not consult the registry: an action registered for this dispatcher is not run from here.
// Any answer other than "S" leaves the program open, and without a main window "S" has no effect.
void ConfirmaSaida() {
  if (Pergunta(QStringLiteral("Tem certeza que deseja encerrar o programa ?"), QStringLiteral("S")) !=
      QLatin1String("S"))
    return;
  if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->Fecha();
}
