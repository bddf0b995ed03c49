#include "BaseTemporaria.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <stdexcept>

#include "app/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "registers/CamadaDeRegistros.h"

namespace {

QTemporaryDir& PastaDoModelo() {
  static QTemporaryDir pasta;
  return pasta;
}

}  // namespace

QString ModeloDoBancoPrincipal() {
  static QString modelo;
  if (modelo.isEmpty()) {
    const QString pasta = PastaDoModelo().path();
    // The upgrade's messages belong to the template, not to the test that
    // happens to build it.
    TDialogosRoteirizados silencio;
    RegistraCamadaDeRegistros();
    CriaBasePrincipal(pasta);
    // Brought to the current version once, so every copy starts there.
    InicializaPrograma();
    CriaDMPrincipal();
    DMPrincipal().DefineLinhaDeComando({pasta}, QDir::currentPath());
    BDPrincipal().DefineCaminhos();
    DMPrincipal().ConectaBancoPrincipal();
    DestroiDMPrincipal();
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
