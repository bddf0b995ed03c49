#include "payroll-global/ModuloDoMovimento.h"

#include <memory>

#include "database/ErroDeBanco.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "registers/CadEmpresa.h"
#include "registers/ResumoDoMovimento.h"
#include "registers/RotinasDaEmpresa.h"
#include "payroll/uDMMovimento.h"

namespace {

std::unique_ptr<TDMMovimento> g_dmMovimento;

}  // namespace

TDMMovimento& DMMovimento() {
  if (!g_dmMovimento) throw EErroDeBanco(QStringLiteral("Erro: o módulo do movimento não foi criado"));
  return *g_dmMovimento;
}

bool ExisteDMMovimento() { return g_dmMovimento != nullptr; }

void CriaDMMovimento(TConexao& conexaoDaEmpresa, TRegistrosPrincipais& principal) {
  g_dmMovimento = std::make_unique<TDMMovimento>(conexaoDaEmpresa, principal);
  // The months are calculated with the open company's profile: the one open
  // now (the tools, the tests), then each one opened while the module lives
  // (the programs make it before any company), as its row is read. Another
  // company's row read aside changes nothing.
  g_dmMovimento->DefinePerfilDaEmpresa(EmpresaAtual().Perfil);
  DefineAposLerConfigEmpresa([](const TClssCadEmpresa& empresa) {
    if (ExisteDMMovimento() && &empresa == &EmpresaAtual()) DMMovimento().DefinePerfilDaEmpresa(empresa.Perfil);
  });
}

void CriaDMMovimento() { CriaDMMovimento(DMDaEmpresa().ConnectionDaEmpresa(), DMPrincipal().Registros()); }

void DestroiDMMovimento() { g_dmMovimento.reset(); }

void RegistraDMMovimento() {
  static bool registrado = false;
  if (registrado) return;
  registrado = true;
  RegistraModuloDeDados(TModuloDeDados::DMMovimento, [] { CriaDMMovimento(); }, [] { DestroiDMMovimento(); });
  // The home screen shows the month's summary after a company opens and when the working date changes.
  DefineMostraResumoMovimentacoes([](const QDate& dia, QString& erro) {
    return ExisteDMMovimento() ? DMMovimento().Resumo().MostraResumoMovimentacoes(dia, erro) : QList<TLinhaDoResumo>{};
  });
}
