#include "datamodules/TabelasPrincipais.h"

#include <limits>

#include "datamodules/uDMPrincipal.h"
#include "database/AnexoDoBanco.h"
#include "database/GeradorDeID.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"

using Registros::TModulo;

Registros::TVerificacaoDoRegistro VerificacaoDoRegistroPrincipal(const QString& tabela) {
  struct Linha {
    const char* tabela;
    int nivel;
    std::vector<std::pair<const char*, const char*>> campos;
  };
  static const std::vector<Linha> kVerificacoes = {
      {"CADUSUARIO", 2, {{"NVLUSR", "Nivel"}, {"ARQVCONFIG", "Nome da Configuração"}}},
      {"ESTADOS", 4, {{"UF", "UF"}, {"NOME", "Nome"}}},
      {"CIDADES", 4, {{"UF", "UF"}, {"NOME", "Nome"}}},
      {"CADEMP", 4, {{"NOME", "Razao Social"}}},
      {"TABELA1", 4, {{"DATA", "Data"}, {"TIPO", "Tipo"}}},
      {"SOFTHOUSE", 4, {{"NOME", "Nome"}}},
      {"SINDICATOS", 4, {{"CODIGO", "Codigo"}, {"NOME", "Nome"}}},
      {"EVENTOS", 4, {{"CODIGO", "Codigo"}, {"DESCRICAO", "Descricao"}}},
      {"ITINERARIOS", 4, {{"CODIGO", "Codigo"}}},
      {"PERFIS", 4, {{"CODIGO", "Codigo"}, {"DESCRICAO", "Descricao"}}},
      {"PERFIL1FUNCIONARIO", 4, {{"CODIGO", "Codigo"}, {"DESCRICAO", "Descricao"}}},
  };
  Registros::TVerificacaoDoRegistro verificacao;
  for (const Linha& l : kVerificacoes) {
    if (tabela.compare(QLatin1String(l.tabela), Qt::CaseInsensitive) != 0) continue;
    verificacao.Nivel = l.nivel;
    for (const auto& [coluna, rotulo] : l.campos)
      verificacao.Campos.push_back({QString::fromUtf8(coluna), QString::fromUtf8(rotulo), {}});
    // The events register words its refusal in its own way.
    if (tabela.compare(QLatin1String("EVENTOS"), Qt::CaseInsensitive) == 0)
      verificacao.TextoDaRecusa = QStringLiteral("Erro na validacao dos dados. Pressione ESC para cancelar!");
  }
  return verificacao;
}

void TDMPrincipal::CriaRegistros() {
  m_tabelaConfig = std::make_unique<TTabela>(m_conexao, QStringLiteral("TabelaConfig"),
                                             QStringLiteral("SELECT * FROM ARQCONFIG ORDER BY IDCONFIG"),
                                             QStringLiteral("ARQCONFIG"), QStringLiteral("IDCONFIG"));
  m_tabelaPesquisaConfig = std::make_unique<TTabelaDePesquisa>(*m_tabelaConfig, QStringLiteral("TabelaPesquisaConfig"));
  PreparaRegistro(
      *m_tabelaConfig, [this](TTabela& t) { TabelaConfigAfterInsert(t); }, false);

  m_tabelaUsuarios = std::make_unique<TTabela>(m_conexao, QStringLiteral("TabelaUsuarios"),
                                               QStringLiteral("SELECT * FROM CADUSUARIO ORDER BY IDUSR"),
                                               QStringLiteral("CADUSUARIO"), QStringLiteral("IDUSR"));
  m_tabelaPesquisaUsuarios =
      std::make_unique<TTabelaDePesquisa>(*m_tabelaUsuarios, QStringLiteral("TabelaPesquisaUsuarios"));
  PreparaRegistro(
      *m_tabelaUsuarios, [this](TTabela& t) { TabelaUsuariosAfterInsert(t); }, false);

  m_registros = std::make_unique<TRegistrosPrincipais>(m_conexao);
  m_registros->AntesDeEliminarEmpresa = [this](const QString& codigo) { FechaEmpresaParaEliminar(codigo); };
  m_registros->EliminaArquivosDaEmpresa = [this](const QString& codigo) { EliminaBancosDaEmpresa(codigo); };
}

namespace {

TAtualizacaoDosEstados& AtualizacaoDosEstados() {
  static TAtualizacaoDosEstados atualizacao;
  return atualizacao;
}

std::function<void(const QString&)>& FechamentoDaEmpresa() {
  static std::function<void(const QString&)> fecha;
  return fecha;
}

}  // namespace

void RegistraAtualizacaoDosEstados(TAtualizacaoDosEstados atualizacao) {
  AtualizacaoDosEstados() = std::move(atualizacao);
}

void RegistraFechamentoDaEmpresa(std::function<void(const QString& codigo)> fecha) {
  FechamentoDaEmpresa() = std::move(fecha);
}

void TDMPrincipal::FechaEmpresaParaEliminar(const QString& codigo) {
  if (FechamentoDaEmpresa()) FechamentoDaEmpresa()(codigo);
  ExigeBancosDaEmpresaLivres(codigo);
}

bool TDMPrincipal::AbreTabelas() {
  CursorDeEspera ampulheta;
  const TLeiturasNumaTransacao leituras;
  try {
    m_registros->AbreTodas([this] {
      if (SoConfereOsBancos()) {
        // In place of the states seed: the version read again, which an
        // unreadable row reports once more.
        LeVersaoBancoPrincipal(BDPrincipal());
        if (BDPrincipal().CodigoDaVersao.left(4) == QLatin1String("xxxx"))
          Mensagem(QStringLiteral("Erro: Versão do banco de dados não pode ser identificada!"));
      } else if (AtualizacaoDosEstados()) {
        AtualizacaoDosEstados()(*m_registros, m_registros->TabelaCadUF().Nome());
      }
    });
    return true;
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
    return false;
  }
}

void TDMPrincipal::FechaRegistros() {
  if (m_registros) m_registros->FechaTodas();
  m_tabelaPesquisaConfig->Fecha();
  m_tabelaConfig->Fecha();
  FechaUsuarios();
}

void PreparaRegistroPrincipal(TTabela& tabela, std::function<void(TTabela&)> afterInsert, bool comErroNosDados) {
  tabela.AfterInsert = std::move(afterInsert);
  tabela.AfterPost = [](TTabela& t) { Registros::TabelaGeralAfterPost(t); };
  tabela.AfterDelete = [](TTabela& t) { Registros::TabelaGeralAfterPost(t); };
  tabela.BeforeDelete = [](TTabela&) { return Registros::TabelaGeralBeforeDelete(TModulo::Principal); };
  if (comErroNosDados)
    tabela.OnReconcileError = [](TTabela& t, const QString& erro, TTipoDeAlteracao) {
      Registros::TabelaGeralReconcileError(t, erro);
    };
  tabela.BeforeUpdateRecord = Registros::VerificacaoDeGravacao(VerificacaoDoRegistroPrincipal(tabela.NomeDaTabela()));
}

void TDMPrincipal::PreparaRegistro(TTabela& tabela, std::function<void(TTabela&)> afterInsert, bool comErroNosDados) {
  PreparaRegistroPrincipal(tabela, std::move(afterInsert), comErroNosDados);
  // The users' check compares levels and names, beyond what the table of checks holds.
  if (tabela.NomeDaTabela() == QLatin1String("CADUSUARIO")) {
    tabela.BeforeUpdateRecord = [this](const TAlteracao& a) { DSProviderUsuariosBeforeUpdateRecord(a); };
    tabela.NaTransacao = [this](const TAlteracao& a) { UsuarioNaGravacao(a); };
  }
}

void TDMPrincipal::TabelaConfigAfterInsert(TTabela& tabela) {
  TabelaGeralAfterInsert(tabela, QStringLiteral("ARQCONFIG"), QStringLiteral("IDCONFIG"));
}

void TDMPrincipal::TabelaGeralAfterInsert(TTabela& tabela, const QString& nomeDaTabela, const QString& chave) {
  Registros::TabelaGeralAfterInsert(TModulo::Principal, m_conexao, tabela, nomeDaTabela, chave);
}

void TDMPrincipal::TabelaGeralAfterPost(TTabela& tabela) { Registros::TabelaGeralAfterPost(tabela); }

bool TDMPrincipal::TabelaGeralBeforeDelete(TTabela&) { return Registros::TabelaGeralBeforeDelete(TModulo::Principal); }

void TDMPrincipal::TabelaGeralReconcileError(TTabela& tabela, const QString& erro, TTipoDeAlteracao) {
  Registros::TabelaGeralReconcileError(tabela, erro);
}

qint64 TDMPrincipal::GeraID(const QString& tabela, const QString& campo) { return ::GeraID(m_conexao, tabela, campo); }

void TDMPrincipal::PreencheID(TTabela& tabela, const QString& nomeDaTabela, const QString& chave) {
  Registros::PreencheID(m_conexao, tabela, nomeDaTabela, chave);
}

QVariant TDMPrincipal::ValorDoCampo(const TAlteracao& alteracao, const QString& coluna) const {
  return Registros::ValorDoCampo(alteracao, coluna);
}

void TDMPrincipal::ExigeCampo(const QString& coluna, const QString& rotulo, const QVariant& valor) const {
  Registros::ExigeCampo(coluna, rotulo, valor);
}

bool TDMPrincipal::ExisteOutroRegistro(const QString& tabela, const QString& coluna, const QVariant& valor,
                                       const QString& chave, const QVariant& id) {
  return Registros::ExisteOutroRegistro(m_conexao, tabela, coluna, valor, chave, id);
}

bool TDMPrincipal::LocalizaNoRegistro(TTabela& tabela, TTabelaDePesquisa& pesquisa, const QString& campos,
                                      const QVariant& valores) {
  return Registros::LocalizaNoRegistro(tabela, pesquisa, campos, valores);
}

QVariant TDMPrincipal::InsereNoRegistro(TTabela& tabela) { return Registros::InsereNoRegistro(tabela); }

bool TDMPrincipal::GravaNoRegistro(TTabela& tabela) { return Registros::GravaNoRegistro(TModulo::Principal, tabela); }

// ---------------------------------------------------------------------------
// Configuration store.

namespace {

// A value as its column will keep it: the configuration's names and values
// are cut, never refused.
QString NaLargura(const TTabela& tabela, const QString& coluna, const QString& valor) {
  return tabela.NaLargura(coluna, valor).toString();
}

}  // namespace

bool TDMPrincipal::AbreConfiguracao() {
  CursorDeEspera ampulheta;
  try {
    AbreRegistro(*m_tabelaConfig, *m_tabelaPesquisaConfig);
    return true;
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
    return false;
  }
}

void TDMPrincipal::LeConfiguracao() {
  if (!AbreConfiguracao()) return;
  TTabela& t = *m_tabelaConfig;
  // Rows are stored under the name cut to its column, so they are read that way.
  const QString nome = NaLargura(t, QStringLiteral("NOMECONFIG"), NomeDaConfiguracao);
  bool mudouFonte = false;
  for (t.Primeiro(); !t.Fim(); t.Proximo()) {
    if (t.Valor(QStringLiteral("NOMECONFIG")).toString() != nome ||
        t.Valor(QStringLiteral("SECCAO")).toString().toUpper() != QLatin1String("CONFIGURACAO"))
      continue;
    const QString chave = t.Valor(QStringLiteral("ATRIBUTO")).toString().toUpper();
    const QString conteudo = t.Valor(QStringLiteral("CONTEUDO")).toString();
    if (chave == QLatin1String("MOEDA CORRENTE")) {
      MoedaCorrente = LPad(conteudo, 5).toUpper();
    } else if (chave == QLatin1String("AO INICIAR VA PARA")) {
      TelaInicial = conteudo.trimmed();
    } else if (chave == QLatin1String("TAMANHO DA FONTE PADRAO")) {
      const qint64 tamanho = ValorInteiro(conteudo);
      ConfiguracaoDoUsuario().TamanhoDaFonte =
          tamanho >= std::numeric_limits<int>::min() && tamanho <= std::numeric_limits<int>::max() ? int(tamanho) : 0;
      mudouFonte = true;
    }
  }
  if (mudouFonte) AplicaTamanhoDaFonte();
  m_tabelaPesquisaConfig->Fecha();
  t.Fecha();
}

void TDMPrincipal::GravaConfiguracao(const QString& seccao, const QString& atributo, const QString& conteudo) {
  if (!m_tabelaConfig->Ativa()) AbreConfiguracao();
  if (!m_tabelaConfig->Ativa()) {
    Mensagem(QStringLiteral("Erro: Arquivo de Configuração não Disponivel"));
    return;
  }
  TTabela& t = *m_tabelaConfig;
  const QString nome = NaLargura(t, QStringLiteral("NOMECONFIG"), NomeDaConfiguracao);
  const QString s = NaLargura(t, QStringLiteral("SECCAO"), seccao);
  const QString a = NaLargura(t, QStringLiteral("ATRIBUTO"), atributo);
  try {
    if (t.Localiza({QStringLiteral("NOMECONFIG"), QStringLiteral("SECCAO"), QStringLiteral("ATRIBUTO")}, {nome, s, a}))
      t.Edita();
    else
      t.Insere();
    t.DefineValor(QStringLiteral("NOMECONFIG"), nome);
    t.DefineValor(QStringLiteral("SECCAO"), s);
    t.DefineValor(QStringLiteral("ATRIBUTO"), a);
    t.DefineValor(QStringLiteral("CONTEUDO"), NaLargura(t, QStringLiteral("CONTEUDO"), conteudo));
    t.Grava();
    if (t.TemAlteracoesPendentes()) t.AplicaAlteracoes();
  } catch (const EErroDeBanco& erro) {
    t.Cancela();
    Mensagem(erro.Texto());
  }
}
