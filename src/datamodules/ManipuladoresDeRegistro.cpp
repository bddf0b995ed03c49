#include "datamodules/ManipuladoresDeRegistro.h"

#include <QDateTime>

#include "datamodules/ErroNosDados.h"
#include "datamodules/ReleituraUnica.h"
#include "database/Conexao.h"
#include "database/GeradorDeID.h"
#include "database/TabelasDosBancos.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

namespace Registros {

const QString kPermissaoNegada = QStringLiteral("Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!");
const QString kErroNaValidacao = QStringLiteral("Erro na Validação dos Dados. Pressione ESC para cancelar!");

namespace {

bool EmBranco(const QVariant& valor) { return valor.isNull() || valor.toString().trimmed().isEmpty(); }

void DefineSeExiste(TTabela& tabela, const QString& coluna, const QVariant& valor) {
  if (tabela.TemColuna(coluna)) tabela.DefineValor(coluna, valor);
}

}  // namespace

void PreencheID(TConexao& conexao, TTabela& tabela, const QString& nomeDaTabela, const QString& chave) {
  if (EmBranco(tabela.Valor(chave))) tabela.DefineValor(chave, GeraID(conexao, nomeDaTabela, chave));
}

void TabelaGeralAfterInsert(TModulo modulo, TConexao& conexao, TTabela& tabela, const QString& nomeDaTabela,
                            const QString& chave) {
  if (modulo == TModulo::Principal) {
    PreencheID(conexao, tabela, nomeDaTabela, chave);
    if (!tabela.EmInsercao() && !tabela.EmEdicao()) tabela.Edita();
  } else if (modulo == TModulo::Movimento || modulo == TModulo::ESocial) {
    if (!tabela.EmInsercao() && !tabela.EmEdicao()) tabela.Edita();
    if (EmBranco(tabela.Valor(chave))) tabela.DefineValor(chave, Incrementa(conexao, nomeDaTabela, chave));
  } else {
    // A row that already carries a key still takes a counter value.
    const qint64 id = Incrementa(conexao, nomeDaTabela, chave);
    GravaID(conexao, nomeDaTabela, chave, id);
    if (!tabela.EmInsercao() && !tabela.EmEdicao()) tabela.Edita();
    if (EmBranco(tabela.Valor(chave))) tabela.DefineValor(chave, id);
  }
  if (tabela.TemColuna(QStringLiteral("DIGITACAO"))) {
    tabela.DefineValor(QStringLiteral("DIGITACAO"), QDateTime::currentDateTime());
    DefineSeExiste(tabela, QStringLiteral("DIGITADOR"), UsuarioAtual);
  }
}

void TabelaGeralAfterPost(TTabela& tabela) {
  if (!tabela.TemAlteracoesPendentes()) return;
  // Only the rows just written come back, so a post costs the same in a
  // register of any size; after a refusal nothing is known for sure and the
  // whole register is read again.
  if (tabela.AplicaAlteracoes())
    tabela.RelerGravadas();
  else
    tabela.Reler();
}

bool TabelaGeralBeforeDelete(TModulo modulo) {
  const QString pergunta = modulo == TModulo::Principal ? QStringLiteral("Deseja eliminar o registro?")
                                                        : QStringLiteral("Deseja eliminar o registro ?");
  if (Pergunta(pergunta, QStringLiteral("N")) != QLatin1String("N")) return true;
  if (modulo == TModulo::ESocial)
    Mensagem(Edicao().RegistroNaoEliminadoNoESocial);
  else
    Mensagem(modulo == TModulo::Movimento ? QStringLiteral("Registro Não Eliminado")
                                          : QStringLiteral("Registro não Eliminado"));
  return false;
}

void TabelaGeralReconcileError(TTabela& tabela, const QString& erro) { MostraErroNosDados(tabela.Nome(), erro); }

QVariant ValorDoCampo(const TAlteracao& alteracao, const QString& coluna) { return alteracao.ValorDoCampo(coluna); }

void ExigeCampo(const QString& /*coluna*/, const QString& rotulo, const QVariant& valor) {
  if (EmBranco(valor))
    throw EErroDeBanco(QStringLiteral("Erro: o campo ") + rotulo + QStringLiteral(" não pode estar vazio!"));
}

bool ExisteOutroRegistro(TConexao& conexao, const QString& tabela, const QString& coluna, const QVariant& valor,
                         const QString& chave, const QVariant& id) {
  const TTabelaConhecida& t = ExigeChaveConhecida(tabela, chave);
  ExigeColunaDoCatalogo(conexao, QString::fromLatin1(t.Tabela), coluna);
  QString sql = QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = ?")
                    .arg(QLatin1String(t.Tabela), coluna.trimmed().toUpper());
  QVariantList parametros{valor};
  // A row without a key yet (being inserted) collides with any row.
  if (!EmBranco(id)) {
    sql += QStringLiteral(" AND %1 <> ?").arg(QLatin1String(t.Chave));
    parametros << id;
  }
  return conexao.Valor(sql, parametros).isValid();
}

std::function<void(const TAlteracao&)> VerificacaoDeGravacao(TVerificacaoDoRegistro verificacao) {
  return [v = std::move(verificacao)](const TAlteracao& alteracao) {
    if (v.Nivel <= 0) return;
    if (!TemPermissao(v.Nivel, kPermissaoNegada)) throw EErroDeBanco(v.TextoDaRecusa);
    if (alteracao.Tipo() == TTipoDeAlteracao::Exclusao) return;
    for (const TCampoVerificado& campo : v.Campos) {
      const QVariant valor = ValorDoCampo(alteracao, campo.Coluna);
      if (campo.Rotina)
        campo.Rotina(valor);
      else
        ExigeCampo(campo.Coluna, campo.Rotulo, valor);
    }
  };
}

bool LocalizaNoRegistro(TTabela& tabela, TTabelaDePesquisa& pesquisa, const QString& campos,
                        const QVariant& valores, TComoLocalizar como) {
  if (como.Rele && TReleituraUnica::DeveReler(pesquisa.Origem())) pesquisa.Reler();
  const int opcoes = TCursorDeDados::SemCaixa | (como.Parcial ? TCursorDeDados::Parcial : 0);
  bool achou = false;
  if (!campos.contains(QLatin1Char(';'))) {
    achou = pesquisa.Localiza({campos}, {valores}, opcoes);
  } else {
    const QString texto = valores.toString();
    const int virgula = texto.indexOf(QLatin1Char(','));
    const QString primeiro = virgula < 0 ? texto : texto.left(virgula);
    const QString segundo = virgula < 0 ? QString() : texto.mid(virgula + 1);
    achou = pesquisa.Localiza(campos.split(QLatin1Char(';')), {primeiro, segundo}, opcoes);
  }
  if (achou) {
    if (como.EdicaoAcompanha) tabela.MoveParaLinha(pesquisa.Linha());
    return true;
  }
  pesquisa.Ultimo();
  pesquisa.Proximo();
  return false;
}

QVariant InsereNoRegistro(TTabela& tabela) {
  tabela.Insere();
  return tabela.Valor(tabela.NomeDaChave());
}

bool GravaNoRegistro(TModulo modulo, TTabela& tabela) {
  const QDateTime agora = QDateTime::currentDateTime();
  if (modulo == TModulo::Principal) DefineSeExiste(tabela, QStringLiteral("DIGITADOR"), UsuarioAtual);
  DefineSeExiste(tabela, tabela.EmInsercao() ? QStringLiteral("DIGITACAO") : QStringLiteral("ALTERACAO"), agora);
  return tabela.Grava();
}

}  // namespace Registros
