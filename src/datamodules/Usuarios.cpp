// The users register of the main data module and the login digest.

#include "datamodules/TabelasPrincipais.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"

namespace {

const QString kNomeVazio = QStringLiteral("O Codigo do Usuario Nao Pode Estar Vazio");
const QString kNomeRepetido = QStringLiteral("Ja Existe Um Usuario Com Esse Codigo !");
const QString kRenomeiaComSenha = QStringLiteral(
    "Erro: o nome deste usuário não pode ser alterado, porque a senha dele foi calculada com o nome atual "
    "e ele não conseguiria mais entrar no programa.");
const QString kPerguntaRenomeia = QStringLiteral(
    "A senha deste usuário foi calculada com o nome atual. Alterar o nome apaga a senha: o usuário passará a "
    "entrar com a senha em branco. Deseja alterar o nome?");

// Writing user rows takes a level below this one.
constexpr int kNivelDosUsuarios = 2;

// Null, empty and blanks-only count alike.
bool EmBranco(const QVariant& valor) { return valor.isNull() || valor.toString().trimmed().isEmpty(); }

// Names as the database compares them: trailing blanks do not count.
QString SemBrancosADireita(QString texto) {
  while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
  return texto;
}

// Only the blanks on the right are dropped: "ANA" and "ANA  " are one name, while " ANA" and "ana"
// are others.
bool MesmoNome(const QVariant& a, const QVariant& b) {
  return SemBrancosADireita(a.toString()) == SemBrancosADireita(b.toString());
}

// A row without a level logs in at level 0, so it counts as the owner's.
qint64 NivelDaLinha(const QVariant& nivel) { return ValorInteiro(nivel); }

// Throws when the name is missing or belongs to another row. User 1 alone may go without a name,
// but his blank still takes part in the duplicate test: a null is searched as an empty text, since
// an SQL comparison with null matches no row. `idusr` is the row under test, left out of the
// search so a user does not collide with himself.
void ExigeNomeDeUsuario(TDMPrincipal& dm, const QVariant& nome, const QVariant& idusr) {
  if (EmBranco(nome) && ValorInteiro(idusr) != 1) throw EErroDeBanco(kNomeVazio);
  if (dm.ExisteOutroRegistro(QStringLiteral("CADUSUARIO"), QStringLiteral("NMEUSR"),
                             nome.isNull() ? QVariant(QString()) : nome, QStringLiteral("IDUSR"), idusr))
    throw EErroDeBanco(kNomeRepetido);
}

}  // namespace

// The checks go to AbreRegistro as a function that attaches them. NMEUSR passes through
// ValidaUsuario, which besides testing the name may write NHAUSR; the other two columns only have
// to be filled.
void TDMPrincipal::AbreRegistroDeUsuarios() {
  TTabela& t = *m_tabelaUsuarios;
  AbreRegistro(t, *m_tabelaPesquisaUsuarios, [this, &t] {
    t.DefineValidador(QStringLiteral("NMEUSR"), [this](const QVariant& v) { ValidaUsuario(v); });
    t.DefineValidador(QStringLiteral("NVLUSR"),
                      [](const QVariant& v) { Registros::ExigeCampo(QStringLiteral("NVLUSR"), QStringLiteral("Nivel"), v); });
    t.DefineValidador(QStringLiteral("ARQVCONFIG"), [](const QVariant& v) {
      Registros::ExigeCampo(QStringLiteral("ARQVCONFIG"), QStringLiteral("Nome da Configuração"), v);
    });
  });
}

bool TDMPrincipal::AbreUsuarios() {
  CursorDeEspera ampulheta;
  try {
    AbreRegistroDeUsuarios();
    return true;
  } catch (const EErroDeBanco& erro) {
    Mensagem(erro.Texto());
  } catch (const std::exception& erro) {
    Mensagem(QString::fromUtf8(erro.what()));
  }
  return false;
}

void TDMPrincipal::FechaUsuarios() {
  m_tabelaPesquisaUsuarios->Fecha();
  m_tabelaUsuarios->Fecha();
}

// The leading :: calls the free function; without it this method would call itself without end.
QString TDMPrincipal::CalculaHashSenha(const QString& nome, const QString& senha) const {
  return ::CalculaHashSenha(nome, senha);
}

// Tests the name against the current row's IDUSR, then, only in an insert or an edit, looks at the
// digest. Renaming "ANA" to "BIA" with the digest untouched asks first: on "S" NHAUSR becomes the
// digest of "BIA" with an empty password, on another answer the exception refuses the name.
bool TDMPrincipal::ValidaUsuario(const QVariant& valor) {
  TTabela& t = *m_tabelaUsuarios;
  ExigeNomeDeUsuario(*this, valor, t.Valor(QStringLiteral("IDUSR")));
  if (!t.EmInsercao() && !t.EmEdicao()) return true;

  // The digest is made of the name: a renamed user keeping the old digest
  // could never log in again.
  if (t.EmEdicao() && t.Linha() >= 0) {
    // `gravada` is the row as the dataset holds it, while t.Valor gives the value under edit.
    // Comparing both tells a digest changed in this same edit, for which no question is asked,
    // from one still made with the old name.
    const QVariantList& gravada = t.Dados()->Valores(t.Linha());
    const QVariant senhaGravada = gravada.at(t.Dados()->ExigeColuna(QStringLiteral("NHAUSR")));
    const bool mesmaSenha = ValoresIguais(t.Valor(QStringLiteral("NHAUSR")), senhaGravada);
    if (!MesmoNome(valor, gravada.at(t.Dados()->ExigeColuna(QStringLiteral("NMEUSR")))) && mesmaSenha &&
        !EmBranco(senhaGravada)) {
      // The level is tested first, so a user at level 2 or a higher number is refused without
      // seeing the question.
      if (NivelDoUsuario >= kNivelDosUsuarios || Pergunta(kPerguntaRenomeia, QStringLiteral("N")) != QLatin1String("S"))
        throw EErroDeBanco(kRenomeiaComSenha);
      t.DefineValor(QStringLiteral("NHAUSR"), CalculaHashSenha(valor.toString(), QString()));
      return true;
    }
  }
  if (EmBranco(t.Valor(QStringLiteral("NHAUSR"))))
    t.DefineValor(QStringLiteral("NHAUSR"), CalculaHashSenha(valor.toString(), QString()));
  return true;
}

void TDMPrincipal::GravaSenhaUsuario(const QString& digest) {
  // The login finds a user whose name is missing by a blank typed name: so does this.
  const TConsulta q = m_conexao.Executa(
      QStringLiteral("UPDATE CADUSUARIO SET NHAUSR = ? WHERE COALESCE(NMEUSR, '') = ?"), {digest, UsuarioAtual});
  // No row changed means the current user's name was not found; the error keeps him from believing
  // in a password that was not stored. Qt's -1 for an unknown count also ends here.
  if (q.numRowsAffected() < 1)
    throw EErroDeBanco(QStringLiteral("Erro: o usuário \"") + SemBrancosADireita(UsuarioAtual) +
                       QStringLiteral("\" não foi encontrado; a senha não foi gravada."));
}

// Guards the write of one user row. A lower number is a higher level: someone at level 1 cannot
// touch a row at level 0. The permission comes first, then the levels, then, except for deletions,
// the name, the digest and the required columns.
void TDMPrincipal::DSProviderUsuariosBeforeUpdateRecord(const TAlteracao& alteracao) {
  const QString nivel = QStringLiteral("NVLUSR");
  if (!TemPermissao(kNivelDosUsuarios, Registros::kPermissaoNegada)) throw EErroDeBanco(Registros::kErroNaValidacao);
  // Nobody creates, changes or deletes a user above his own level, nor raises one there.
  const TTipoDeAlteracao tipo = alteracao.Tipo();
  const bool antigaAcima =
      tipo != TTipoDeAlteracao::Insercao && NivelDaLinha(alteracao.ValorAntigo(nivel)) < NivelDoUsuario;
  const QVariant novoNivel = ValorDoCampo(alteracao, nivel);
  // A blank new level is left out: it would read as 0 and be reported as a lack of permission.
  const bool novaAcima =
      tipo != TTipoDeAlteracao::Exclusao && !EmBranco(novoNivel) && NivelDaLinha(novoNivel) < NivelDoUsuario;
  if (antigaAcima || novaAcima) {
    Mensagem(Registros::kPermissaoNegada);
    throw EErroDeBanco(Registros::kErroNaValidacao);
  }
  if (tipo == TTipoDeAlteracao::Exclusao) return;

  const QVariant nome = ValorDoCampo(alteracao, QStringLiteral("NMEUSR"));
  ExigeNomeDeUsuario(*this, nome, ValorDoCampo(alteracao, QStringLiteral("IDUSR")));
  // Repeats the rename rule for changes that did not pass through ValidaUsuario. A rename agreed
  // there has already replaced NHAUSR, so Mudou is true and the write goes on.
  if (tipo == TTipoDeAlteracao::Alteracao && !MesmoNome(nome, alteracao.ValorAntigo(QStringLiteral("NMEUSR"))) &&
      !alteracao.Mudou(QStringLiteral("NHAUSR")) && !EmBranco(alteracao.ValorAntigo(QStringLiteral("NHAUSR"))))
    throw EErroDeBanco(kRenomeiaComSenha);
  for (const Registros::TCampoVerificado& campo : VerificacaoDoRegistroPrincipal(QStringLiteral("CADUSUARIO")).Campos)
    ExigeCampo(campo.Coluna, campo.Rotulo, ValorDoCampo(alteracao, campo.Coluna));
}

void TDMPrincipal::TabelaUsuariosAfterInsert(TTabela& tabela) {
  TabelaGeralAfterInsert(tabela, QStringLiteral("CADUSUARIO"), QStringLiteral("IDUSR"));
}

void TDMPrincipal::UsuarioNaGravacao(const TAlteracao& alteracao) {
  // One user write at a time in the whole installation: two stations saving
  // the same new name meet here, and the second one, started again after the
  // first committed, sees that name.
  m_conexao.Valor(QStringLiteral("SELECT VERSAOBD FROM VERSAODOBANCODADOS WITH LOCK"));
  const TTipoDeAlteracao tipo = alteracao.Tipo();
  if (tipo != TTipoDeAlteracao::Insercao) {
    // The level is read again from the table instead of the old values: another station may have
    // changed it since this row was loaded.
    const QVariant gravado = m_conexao.Valor(QStringLiteral("SELECT NVLUSR FROM CADUSUARIO WHERE IDUSR = ?"),
                                             {alteracao.ValorAntigo(QStringLiteral("IDUSR"))});
    if (gravado.isValid() && NivelDaLinha(gravado) < NivelDoUsuario)
      throw EErroDeBanco(Registros::kPermissaoNegada + QLatin1Char('\n') + Registros::kErroNaValidacao);
  }
  if (tipo == TTipoDeAlteracao::Exclusao) return;
  ExigeNomeDeUsuario(*this, ValorDoCampo(alteracao, QStringLiteral("NMEUSR")),
                     ValorDoCampo(alteracao, QStringLiteral("IDUSR")));
}
