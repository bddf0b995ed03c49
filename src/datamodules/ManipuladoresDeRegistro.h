#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "database/Tabela.h"

class TConexao;

// The handlers every register of a data module carries, written once for the
// main data module and the company data modules: keys and audit stamps after
// an insert, writing at once after a post or a delete, the delete question,
// the update-error box, and the write-time checks.
namespace Registros {

// Where the modules' copies differ. The movement module keeps a key the row
// already carries and asks its own delete question; the eSocial module keeps
// such a key too, and asks the company's question.
enum class TModulo { Principal, Empresa, Movimento, ESocial };

// Main module: when the key column is empty, the next key of the main counters.
void PreencheID(TConexao& conexao, TTabela& tabela, const QString& nomeDaTabela, const QString& chave);
// Key, edit state and the stamps DIGITACAO := now, DIGITADOR := UsuarioAtual.
void TabelaGeralAfterInsert(TModulo modulo, TConexao& conexao, TTabela& tabela, const QString& nomeDaTabela,
                            const QString& chave);
// Writes what is pending, then reads back the rows written (after a refusal,
// the whole register).
void TabelaGeralAfterPost(TTabela& tabela);
// Asks before a delete; "N" shows "Registro não Eliminado" (the movement
// module: "Registro Não Eliminado") and keeps the row.
bool TabelaGeralBeforeDelete(TModulo modulo);
void TabelaGeralReconcileError(TTabela& tabela, const QString& erro);

// Write-time checks.
QVariant ValorDoCampo(const TAlteracao& alteracao, const QString& coluna);
// Refuses a value that is Null, empty or only blanks: "Erro: o campo <rotulo>
// não pode estar vazio!". The column name is not used.
void ExigeCampo(const QString& coluna, const QString& rotulo, const QVariant& valor);
// True when another row (key different from `id`) holds `valor` in `coluna`.
// The table is one of the fixed list and the column one of its own.
bool ExisteOutroRegistro(TConexao& conexao, const QString& tabela, const QString& coluna, const QVariant& valor,
                         const QString& chave, const QVariant& id);

extern const QString kPermissaoNegada;  // "Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"
extern const QString kErroNaValidacao;  // "Erro na Validação dos Dados. Pressione ESC para cancelar!"

// One column checked before a row is written: by its own routine, or else as
// a required column with its label.
struct TCampoVerificado {
  QString Coluna;
  QString Rotulo;
  std::function<void(const QVariant&)> Rotina;
};

// The write-time check of a register: the user's level must be below `Nivel`
// (0: no check at all) for inserts, changes and deletes; inserts and changes
// then pass each column in order.
struct TVerificacaoDoRegistro {
  int Nivel = 0;
  QString TextoDaRecusa = kErroNaValidacao;
  std::vector<TCampoVerificado> Campos;
};
std::function<void(const TAlteracao&)> VerificacaoDeGravacao(TVerificacaoDoRegistro verificacao);

// Record routines behind the record classes.
// How a register carries out the locate: the main module's registers re-read
// first and move the edit dataset with the search dataset; some record
// classes locate without either.
struct TComoLocalizar {
  bool Rele = true;
  bool EdicaoAcompanha = true;
  bool Parcial = false;  // the column's value begins with the one sought
};
// Locate on the search dataset without regard to case (read again first, as
// `como` says, once per TReleituraUnica while one lives): one column, or "A;B"
// with the values "a,b" (cut at the first comma). Found: the edit dataset
// moves to the same row where it follows. Not found: the search dataset stands
// past its last row, so a following read finds nothing.
bool LocalizaNoRegistro(TTabela& tabela, TTabelaDePesquisa& pesquisa, const QString& campos,
                        const QVariant& valores, TComoLocalizar como = {});
// Inserts a row (its handlers give the key) and returns the key.
QVariant InsereNoRegistro(TTabela& tabela);
// Stamps the audit columns of the row being written and posts it. The main
// module stamps DIGITADOR and DIGITACAO (insert) or ALTERACAO (edit); the
// company modules leave DIGITADOR as the insert stamped it.
bool GravaNoRegistro(TModulo modulo, TTabela& tabela);

}  // namespace Registros
