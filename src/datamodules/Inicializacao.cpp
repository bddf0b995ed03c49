#include "datamodules/Inicializacao.h"

#include <QFileInfo>
#include <map>
#include <vector>

#include "datamodules/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/ErroDeBanco.h"
#include "database/FirebirdEmbutido.h"
#include "database/TabelasDeCodigos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Dialogos.h"
#include "foundation/EdicaoDoPrograma.h"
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

// The sending program opens an installation the main program keeps and writes
// nothing into its folder: no settings file, lock, template or code table.
void AbreInstalacaoExistente() {
  const TClssBDPrincipal& bd = BDPrincipal();
  if (bd.PrefixoServidor.isEmpty() && !QFileInfo::exists(bd.ArquivoPrincipal))
    throw EErroDeBanco(QStringLiteral("Erro: Não foi possível realizar a conexão com o BD ") + bd.ArquivoPrincipal +
                       QStringLiteral(". Motivo o arquivo não existe; a instalação é criada pelo programa principal."));
  // The database login is the installation's, when it has its settings file.
  if (QFileInfo::exists(TConfiguracaoDaInstalacao::NomeDoArquivo(bd.PastaBase))) DefineInstalacao(bd.PastaBase);
  DMPrincipal().ConectaBancoPrincipal();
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
  for (const auto& [modulo, ciclo] : Modulos()) {
    if (modulo == TModuloDeDados::DMContabilizacao && !Edicao().ModuloContabil) continue;
    if (ciclo.cria) ciclo.cria();
  }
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
    if (SoConfereOsBancos()) {
      AbreInstalacaoExistente();
      InicializaGlobais();
      return true;
    }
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
