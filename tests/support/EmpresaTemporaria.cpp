#include "EmpresaTemporaria.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <stdexcept>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ModelosDaEmpresa.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"
#include "PastaPreparada.h"

bool CopiaInstalacaoModelo(const QString& pasta) {
  {
    TBaseTemporaria modelo(false);
    for (const QString& nome :
         {QStringLiteral("ZEV.FDB"), QFileInfo(TConfiguracaoDaInstalacao::NomeDoArquivo(modelo.Pasta())).fileName()})
      if (!QFile::copy(modelo.Pasta() + nome, pasta + nome)) {
        ADD_FAILURE() << "cópia de " << qPrintable(nome);
        return false;
      }
  }
  CopiaModelosDaEmpresa(pasta);
  return true;
}

void CopiaModelosDaEmpresa(const QString& pasta) {
  // Built once for every process of this program, under the settings (the
  // database login) of the test installations; only ever copied from.
  static const QString cache =
      PastaPreparadaDoPrograma(QStringLiteral("modelos-da-empresa"), [](const QString& nova) {
        const QString destino = nova + QLatin1Char('/');
        if (!QFile::copy(TConfiguracaoDaInstalacao::NomeDoArquivo(QFileInfo(ModeloDoBancoPrincipal()).path()),
                         TConfiguracaoDaInstalacao::NomeDoArquivo(destino)))
          throw std::runtime_error("não foi possível preparar a pasta dos modelos");
        CriaModelosDaEmpresa(destino);
      }) + QLatin1Char('/');
  QDir().mkpath(pasta + QStringLiteral("Dados"));
  for (const auto& [de, para] : {std::pair{ModeloDaEmpresaDe(cache), ModeloDaEmpresaDe(pasta)},
                                 std::pair{ModeloDoESocialDe(cache), ModeloDoESocialDe(pasta)}}) {
    if (QFileInfo::exists(para)) continue;
    if (!QFile::copy(de, para)) throw std::runtime_error("não foi possível copiar os modelos da empresa");
    QFile::setPermissions(para, QFile::ReadOwner | QFile::WriteOwner);
  }
}

QStringList ConsultaNoArquivo(const QString& arquivo, const QString& sql, const QVariantList& parametros) {
  TConexao conexao(QStringLiteral("teste-") + QUuid::createUuid().toString());
  conexao.DefineBanco(arquivo);
  conexao.Conecta();
  TConsulta q = conexao.Executa(sql, parametros);
  QStringList linhas;
  while (q.next()) linhas << q.value(0).toString();
  return linhas;
}

TEmpresaTemporaria::TEmpresaTemporaria(const QString& codigo, const QString& nome) : m_codigo(codigo) {
  CopiaModelosDaEmpresa(Pasta());
  CriaEmpresaAtual();
  CriaDMDaEmpresa();
  RegistraDMDaEmpresa();
  if (!DMPrincipal().AbreTabelas()) throw std::runtime_error("os registros principais não abriram");
  TClssCadEmpresa& empresa = EmpresaAtual();
  empresa.InsereRegistro();
  empresa.Codigo = codigo;
  empresa.Nome = nome;
  if (!empresa.GravaRegistro()) throw std::runtime_error("a empresa não entrou no cadastro");
  if (!AbreEmpresaEscolhida(empresa)) throw std::runtime_error("a empresa não abriu");
}

TEmpresaTemporaria::~TEmpresaTemporaria() {
  DestroiDMDaEmpresa();
  CriaEmpresaAtual();
}

TClssCadEmpresa& TEmpresaTemporaria::Empresa() const { return EmpresaAtual(); }

QString TEmpresaTemporaria::ArquivoDaEmpresa() const {
  return Pasta() + QStringLiteral("Dados/ZEV") + m_codigo + QStringLiteral(".FDB");
}

QString TEmpresaTemporaria::ArquivoESocial() const {
  return Pasta() + QStringLiteral("Dados/ZEV") + m_codigo + QStringLiteral("ES.FDB");
}

QStringList TEmpresaTemporaria::ConsultaEmpresa(const QString& sql, const QVariantList& parametros) const {
  return ConsultaNoArquivo(ArquivoDaEmpresa(), sql, parametros);
}

QStringList TEmpresaTemporaria::ConsultaESocial(const QString& sql, const QVariantList& parametros) const {
  return ConsultaNoArquivo(ArquivoESocial(), sql, parametros);
}
