#include "database/ConstrutorDeBancos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "database/ScriptSql.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/HashSenha.h"

namespace {

std::vector<std::function<void(TConexao&)>>& EtapasDeCriacao() {
  static std::vector<std::function<void(TConexao&)>> etapas;
  return etapas;
}

void PreencheBase(TConexao& conexao, const TConfiguracaoDaInstalacao& instalacao) {
  for (const QString& comando : SeparaComandos(ScriptEmbutido(QStringLiteral("principal.sql"))))
    conexao.Executa(comando);

  const QString nome = instalacao.NomeDoPrimeiroUsuario();
  const QString senha = SenhaMaiuscula(instalacao.SenhaDoPrimeiroUsuario());
  conexao.Executa(QStringLiteral("INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NHAUSR, NVLUSR, DIGITACAO) "
                                 "VALUES (1, ?, ?, ?, CURRENT_TIMESTAMP)"),
                  {nome, CalculaHashSenha(nome, senha), instalacao.NivelDoPrimeiroUsuario()});
  for (const auto& etapa : EtapasDeCriacao()) etapa(conexao);
}

}  // namespace

QString ArquivoPrincipalDe(const QString& pastaBase) {
  return QDir(pastaBase).absoluteFilePath(QStringLiteral("ZEV.FDB"));
}

void RegistraNaCriacaoDoPrincipal(std::function<void(TConexao&)> etapa) {
  EtapasDeCriacao().push_back(std::move(etapa));
}

void CriaBasePrincipal(const QString& pastaBase) {
  if (!QDir().mkpath(pastaBase))
    throw EErroDeBanco(QStringLiteral("Erro: não foi possível criar a pasta ") + pastaBase);
  const QString arquivo = ArquivoPrincipalDe(pastaBase);
  const TConfiguracaoDaInstalacao instalacao(pastaBase);
  CriaArquivoDeBanco(arquivo, instalacao.UsuarioDoBanco(), instalacao.SenhaDoBanco());
  try {
    TConexao conexao(QStringLiteral("construtor-") + arquivo);
    conexao.DefineBanco(arquivo);
    conexao.DefineCredenciais(instalacao.UsuarioDoBanco(), instalacao.SenhaDoBanco());
    conexao.Conecta();
    PreencheBase(conexao, instalacao);
    conexao.Desconecta();
  } catch (...) {
    QFile::remove(arquivo);
    throw;
  }
}
