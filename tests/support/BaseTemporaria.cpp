#include "BaseTemporaria.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <stdexcept>

#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "registers/CamadaDeRegistros.h"
#include "PastaPreparada.h"

namespace {

QTemporaryDir& PastaDoModelo() {
  static QTemporaryDir pasta;
  return pasta;
}

// The main database brought to the current version, with its settings file.
void ConstroiModeloPrincipal(const QString& pasta) {
  // The upgrade's messages belong to the template, not to the test that
  // happens to build it.
  TDialogosRoteirizados silencio;
  CriaBasePrincipal(pasta);
  InicializaPrograma();
  CriaDMPrincipal();
  DMPrincipal().DefineLinhaDeComando({pasta}, QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DMPrincipal().ConectaBancoPrincipal();
  DestroiDMPrincipal();
}

}  // namespace

QString ModeloDoBancoPrincipal() {
  static QString modelo;
  if (modelo.isEmpty()) {
    RegistraCamadaDeRegistros();
    // Built once for every process of this program; the tests that open the
    // template itself open this process's copy of it.
    const QString comum = PastaPreparadaDoPrograma(QStringLiteral("modelo-principal"), ConstroiModeloPrincipal);
    const QString pasta = PastaDoModelo().path();
    if (!QFile::copy(ArquivoPrincipalDe(comum), ArquivoPrincipalDe(pasta)) ||
        !QFile::copy(TConfiguracaoDaInstalacao::NomeDoArquivo(comum), TConfiguracaoDaInstalacao::NomeDoArquivo(pasta)))
      throw std::runtime_error("não foi possível copiar o banco modelo");
    QFile::setPermissions(ArquivoPrincipalDe(pasta), QFile::ReadOwner | QFile::WriteOwner);
    modelo = ArquivoPrincipalDe(pasta);
  }
  return modelo;
}

TBaseTemporaria::TBaseTemporaria(bool conecta) {
  const QString modelo = ModeloDoBancoPrincipal();
  if (!QFile::copy(modelo, ArquivoPrincipal()) ||
      !QFile::copy(TConfiguracaoDaInstalacao::NomeDoArquivo(QFileInfo(modelo).path()),
                   TConfiguracaoDaInstalacao::NomeDoArquivo(Pasta())))
    throw std::runtime_error("não foi possível copiar o banco modelo");
  QFile::setPermissions(ArquivoPrincipal(), QFile::ReadOwner | QFile::WriteOwner);

  NomeDaConfiguracao.clear();
  InicializaPrograma();
  CriaDMPrincipal();
  DMPrincipal().DefineLinhaDeComando({Pasta()}, QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DefineInstalacao(Pasta());
  InicializaGlobais();
  if (conecta) DMPrincipal().ConectaBancoPrincipal();
}

TBaseTemporaria::~TBaseTemporaria() { DestroiDMPrincipal(); }

QString TBaseTemporaria::Pasta() const { return m_pasta.path() + QLatin1Char('/'); }

QString TBaseTemporaria::ArquivoPrincipal() const { return Pasta() + QStringLiteral("ZEV.FDB"); }

QStringList TBaseTemporaria::Consulta(const QString& sql, const QVariantList& parametros) const {
  TConexao conexao(QStringLiteral("teste-") + QUuid::createUuid().toString());
  conexao.DefineBanco(ArquivoPrincipal());
  conexao.Conecta();
  TConsulta q = conexao.Executa(sql, parametros);
  QStringList linhas;
  while (q.next()) linhas << q.value(0).toString();
  return linhas;
}
