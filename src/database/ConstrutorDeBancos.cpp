#include "database/ConstrutorDeBancos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "database/PassosDoPrincipal.h"
#include "database/ScriptSql.h"
#include "database/VersaoDoBanco.h"
#include "foundation/Dialogos.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/HashSenha.h"

namespace {

std::vector<std::function<void(TConexao&)>>& EtapasDeCriacao() {
  static std::vector<std::function<void(TConexao&)>> etapas;
  return etapas;
}

// A new database is not an upgrade: its dated steps run without a window each.
// What they would have said is kept for the error of a failed build.
class TDialogosDaCriacao final : public IDialogos {
 public:
  TDialogosDaCriacao() : m_anterior(InstalaDialogos(this)) {}
  ~TDialogosDaCriacao() override { InstalaDialogos(m_anterior); }
  void Aviso(const QString& texto) override { Mensagens << texto; }
  void MostraMensagem(const QString& texto) override { Mensagens << texto; }
  void MensagemLista(const QString& titulo, const QStringList& linhas) override { Mensagens << titulo << linhas; }
  QString Pergunta(const QString&, const QString& padrao) override { return padrao; }
  void CursorOcupado(bool) override {}
  QStringList Mensagens;

 private:
  IDialogos* m_anterior;
};

void AtualizaBaseNova(TConexao& conexao) {
  TDialogosDaCriacao dialogos;
  const bool completa = ExecutaAtualizacaoPrincipal(
      conexao, PassosDoBancoPrincipal(), [&conexao](const QString& codigo, const QDate& data) {
        return GravaChaveDeVersao(conexao, codigo, QDateTime(data, QTime(0, 0))) == TGravacaoDeVersao::Gravada;
      });
  if (!completa)
    throw EErroDeBanco(QStringLiteral("Erro: o banco principal novo não chegou à versão atual.\n") +
                       dialogos.Mensagens.join(QLatin1Char('\n')));
}

void PreencheBase(TConexao& conexao, const TConfiguracaoDaInstalacao& instalacao, TVersaoDaBase versao) {
  for (const QString& comando : SeparaComandos(ScriptEmbutido(QStringLiteral("principal.sql"))))
    conexao.Executa(comando);

  const QString nome = instalacao.NomeDoPrimeiroUsuario();
  const QString senha = SenhaMaiuscula(instalacao.SenhaDoPrimeiroUsuario());
  conexao.Executa(QStringLiteral("INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NHAUSR, NVLUSR, DIGITACAO) "
                                 "VALUES (1, ?, ?, ?, CURRENT_TIMESTAMP)"),
                  {nome, CalculaHashSenha(nome, senha), instalacao.NivelDoPrimeiroUsuario()});
  for (const auto& etapa : EtapasDeCriacao()) etapa(conexao);
  if (versao == TVersaoDaBase::Atual) AtualizaBaseNova(conexao);
}

}  // namespace

QString ArquivoPrincipalDe(const QString& pastaBase) {
  return QDir(pastaBase).absoluteFilePath(QStringLiteral("ZEV.FDB"));
}

void RegistraNaCriacaoDoPrincipal(std::function<void(TConexao&)> etapa) {
  EtapasDeCriacao().push_back(std::move(etapa));
}

void CriaBasePrincipal(const QString& pastaBase, TVersaoDaBase versao) {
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
    PreencheBase(conexao, instalacao, versao);
    conexao.Desconecta();
  } catch (...) {
    QFile::remove(arquivo);
    throw;
  }
}
