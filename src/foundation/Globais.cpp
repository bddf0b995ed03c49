#include "foundation/Globais.h"

#include <memory>
#include <vector>

#include "foundation/Moeda.h"
#include "foundation/Tela.h"

QString UsuarioAtual = QString(10, QLatin1Char(' '));
QString SenhaAtual = QString(10, QLatin1Char(' '));
int NivelDoUsuario = 0;
QDate DataAtual = QDate::currentDate();
QString MoedaCorrente = QStringLiteral("R$   ");
QString TelaInicial = QStringLiteral("Tela Principal");
QString MensagemCabecalho;
int PaginaInicial = 1;
QColor CorDoPainelDeMenus(105, 106, 172);
QString NomeDaConfiguracao;
Moeda SalarioMinimoAtual;

namespace {

std::unique_ptr<TClssPrograma> g_programa;
std::unique_ptr<TClssBDPrincipal> g_bdPrincipal;
std::unique_ptr<TClssConfiguracaoDoUsuario> g_configuracao;

std::vector<void (*)()>& Criadores() {
  static std::vector<void (*)()> criadores;
  return criadores;
}

}  // namespace

TClssPrograma& Programa() {
  if (!g_programa) InicializaPrograma();
  return *g_programa;
}

TClssBDPrincipal& BDPrincipal() {
  if (!g_bdPrincipal) InicializaPrograma();
  return *g_bdPrincipal;
}

TClssConfiguracaoDoUsuario& ConfiguracaoDoUsuario() {
  if (!g_configuracao) g_configuracao = std::make_unique<TClssConfiguracaoDoUsuario>(TamanhoDaTela());
  return *g_configuracao;
}

bool ExisteConfiguracaoDoUsuario() { return g_configuracao != nullptr; }

void RegistraNaInicializacao(void (*criador)()) { Criadores().push_back(criador); }

void InicializaPrograma() {
  g_programa = std::make_unique<TClssPrograma>();
  PreencheIdentidade(*g_programa);
  g_bdPrincipal = std::make_unique<TClssBDPrincipal>();
  for (auto criador : Criadores()) criador();
  CorDoPainelDeMenus = QColor(105, 106, 172);
}

void InicializaGlobais() {
  UsuarioAtual = QString(10, QLatin1Char(' '));
  SenhaAtual = QString(10, QLatin1Char(' '));
  NivelDoUsuario = 0;
  DataAtual = QDate::currentDate();
  MoedaCorrente = QStringLiteral("R$   ");
  TelaInicial = QStringLiteral("Tela Principal");
  MensagemCabecalho.clear();
  PaginaInicial = 1;
  g_configuracao = std::make_unique<TClssConfiguracaoDoUsuario>(TamanhoDaTela());
}
