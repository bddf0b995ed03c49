#include "Empresas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/ErroDeBanco.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"

namespace {

int ImprimeArquivos(const TClssCadEmpresa& empresa) {
  std::printf("%s\n%s\n", qPrintable(empresa.BDDaEmpresa.ArquivoDoBanco),
              qPrintable(empresa.BDDaEmpresa.ArquivoDoBancoESocial));
  return 0;
}

}  // namespace

int CriaEmpresa(const QString& pasta, const QString& codigo, const QString& nome) {
  // A code the list can never take is refused before the folder is touched.
  if (const QString recusa = RecusaDoCodigoDeEmpresa(codigo); !recusa.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(recusa));
    return 1;
  }
  const QString base = QDir(pasta).absolutePath();
  // What this run makes for a company the list then refuses is taken away
  // again: a refusal leaves the folder as it was.
  const QString arquivoPrincipal = ArquivoPrincipalDe(base);
  const QString instalacao = TConfiguracaoDaInstalacao::NomeDoArquivo(base);
  const bool semPrincipal = !QFileInfo::exists(arquivoPrincipal);
  const bool semInstalacao = !QFileInfo::exists(instalacao);
  const bool semPasta = !QFileInfo::exists(base);
  if (semPrincipal) {
    InicializaPrograma();
    CriaDMPrincipal();
    DMPrincipal().DefineLinhaDeComando({base}, QDir::currentPath());
    BDPrincipal().DefineCaminhos();
    DefineInstalacao(BDPrincipal().PastaBase);
    CriaBasePrincipal(base);
    DestroiDMPrincipal();
  }
  bool cadastrou = false;
  int status = 1;
  {
    TSessaoSemJanela sessao(base);
    if (DMPrincipal().AbreTabelas()) {
      TClssCadEmpresa& empresa = EmpresaAtual();
      try {
        cadastrou = CadastraEAbreEmpresa(empresa, codigo, nome);
      } catch (const EErroDeBanco& erro) {
        std::fprintf(stderr, "%s\n", qPrintable(erro.Texto()));
      }
      if (cadastrou) status = ImprimeArquivos(empresa);
    }
  }
  if (!cadastrou && semPrincipal) {
    QFile::remove(arquivoPrincipal);
    QFile::remove(TravaDaBasePrincipal(base));
    if (semInstalacao) {
      QFile::remove(instalacao);
      QFile::remove(TConfiguracaoDaInstalacao::NomeDaCopiaDaChave(base));
    }
    if (semPasta) QDir().rmdir(base);
  }
  return status;
}

int NaEmpresaDaLista(const QString& pasta, const QString& codigo, const std::function<int(TClssCadEmpresa&)>& trabalho,
                     const std::function<void()>& aoIniciar) {
  const QString base = QDir(pasta).absolutePath();
  if (!QFileInfo::exists(ArquivoPrincipalDe(base))) {
    std::fprintf(stderr, "zevdb: %s não existe.\n", qPrintable(ArquivoPrincipalDe(base)));
    return 1;
  }
  TSessaoSemJanela sessao(base);
  if (aoIniciar) aoIniciar();
  if (!DMPrincipal().AbreTabelas()) return 1;
  TClssCadEmpresa& empresa = EmpresaAtual();
  if (codigo.trimmed().isEmpty() || !empresa.Localiza(QStringLiteral("CODIGO"), codigo.trimmed())) {
    std::fprintf(stderr, "zevdb: a empresa %s não está cadastrada.\n", qPrintable(codigo));
    return 1;
  }
  empresa.LeRegistro();
  if (!AbreEmpresaEscolhida(empresa)) return 1;
  return trabalho(empresa);
}

int AbreEmpresaDaLista(const QString& pasta, const QString& codigo) {
  return NaEmpresaDaLista(pasta, codigo, ImprimeArquivos);
}
