#include "app/Inicializacao.h"

#include <QFileInfo>
#include <map>
#include <vector>

#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/FirebirdEmbutido.h"
#include "database/TabelasDeCodigos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/TerminoPorSinal.h"

namespace {

struct TCicloDoModulo {
  std::function<void()> cria;
  std::function<void()> destroi;
};

std::map<TModuloDeDados, TCicloDoModulo>& Modulos() {
  static std::map<TModuloDeDados, TCicloDoModulo> modulos;
  return modulos;
}

std::vector<std::function<void(const QString&)>>& Preparacoes() {
  static std::vector<std::function<void(const QString&)>> preparacoes;
  return preparacoes;
}

}  // namespace

void RegistraPreparacaoDaPastaBase(std::function<void(const QString& pastaBase)> prepara) {
  Preparacoes().push_back(std::move(prepara));
}

void PreparaPastaBase(const QString& pastaBase) {
  CopiaTabelasDeCodigos(pastaBase);
  for (const auto& prepara : Preparacoes()) prepara(pastaBase);
}

void RegistraModuloDeDados(TModuloDeDados modulo, std::function<void()> cria, std::function<void()> destroi) {
  Modulos()[modulo] = {std::move(cria), std::move(destroi)};
}

void CriaModulosDeDados() {
  CriaDMPrincipal();
  for (const auto& [modulo, ciclo] : Modulos())
    if (ciclo.cria) ciclo.cria();
}

void DestroiModulosDeDados() {
  for (auto it = Modulos().rbegin(); it != Modulos().rend(); ++it)
    if (it->second.destroi) it->second.destroi();
  DestroiDMPrincipal();
}

bool IniciaBancoPrincipal(const QStringList& parametros, const QString& pastaAtual) {
  InicializaPrograma();
  DMPrincipal().DefineLinhaDeComando(parametros, pastaAtual);
  // A signal during the connection or the upgrade stops it between two
  // statements: the step under way is rolled back and the next start does it.
  TInterrompivelPorSinal interrompivel;
  try {
    BDPrincipal().DefineCaminhos();
    // Through a server the file is not ours to create.
    const bool novo =
        BDPrincipal().PrefixoServidor.isEmpty() && !QFileInfo::exists(BDPrincipal().ArquivoPrincipal);
    // Checked before the settings file is written: a mistyped folder stays as it was.
    if (novo) ExigePastaParaInstalacaoNova(BDPrincipal().PastaBase);
    DefineInstalacao(BDPrincipal().PastaBase);
    if (BDPrincipal().PrefixoServidor.isEmpty()) CompartilhaTravasComOGrupoDe(BDPrincipal().PastaBase);
    if (novo) {
      CursorDeEspera ampulheta;
      CriaBasePrincipal(BDPrincipal().PastaBase);
    }
    DMPrincipal().ConectaBancoPrincipal();
    // The code tables the register windows read and the shipped templates,
    // where they look for them.
    PreparaPastaBase(BDPrincipal().PastaBase);
  } catch (const ETerminoPorSinal&) {
    DMPrincipal().ConnectionPrincipal().Desconecta();
    return false;
  } catch (const std::exception& erro) {
    Mensagem(QString::fromStdString(erro.what()));
    return false;
  }
  InicializaGlobais();
  return true;
}
