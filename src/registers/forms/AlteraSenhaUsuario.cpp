#include "registers/forms/AlteraSenhaUsuario.h"

#include <QFormLayout>
#include <QLineEdit>

#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"

namespace {

// As the login takes it: cut or filled with blanks to 10, a to z upper-cased.
QString SenhaPelaRegra(const QString& senha) { return SenhaMaiuscula(RPad(senha, 10)); }

QLineEdit* Campo(QWidget* dono, const char* nome, bool senha) {
  auto* campo = new QLineEdit(dono);
  campo->setObjectName(QString::fromLatin1(nome));
  if (senha) {
    campo->setEchoMode(QLineEdit::Password);
    campo->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  }
  campo->setMaximumWidth(260);
  return campo;
}

}  // namespace

TAlteraSenhaUsuario::TAlteraSenhaUsuario(QWidget* parent)
    : TFormDeAjustes(QStringLiteral("Altera Senha"), QStringLiteral("Altera Senha"),
                     QStringLiteral("Digite o nome e a senha de trabalho para o usuário atual."), parent) {
  setObjectName(QStringLiteral("AlteraSenhaUsuario"));
  mUsuario = Campo(this, "mUsuario", false);
  mUsuario->setReadOnly(true);
  mSenhaAnterior = Campo(this, "mSenhaAnterior", true);
  mNovaSenha = Campo(this, "mNovaSenha", true);
  mSenhaConfirmacao = Campo(this, "mSenhaConfirmacao", true);
  Campos()->addRow(QStringLiteral("Usuário:"), mUsuario);
  Campos()->addRow(QStringLiteral("Senha Anterior:"), mSenhaAnterior);
  Campos()->addRow(QStringLiteral("Nova Senha:"), mNovaSenha);
  Campos()->addRow(QStringLiteral("Confirmação da Senha:"), mSenhaConfirmacao);
  for (QLineEdit* campo : {mUsuario, mSenhaAnterior, mNovaSenha, mSenhaConfirmacao}) VigiaEnter(campo);
}

bool TAlteraSenhaUsuario::AbreATabela() {
  bool aberta = false;
  {
    CursorDeEspera ampulheta;
    aberta = DMPrincipal().AbreUsuarios();
  }
  if (!aberta) Mensagem(QStringLiteral("Nao Consegui Abrir os Arquivos"));
  return aberta;
}

void TAlteraSenhaUsuario::FormShow() {
  if (!AbreATabela()) {
    close();
    return;
  }
  // A user without a name (the first one) is stored as Null or blanks; both
  // stand for the blank name typed at the login.
  TTabelaDePesquisa& usuarios = DMPrincipal().TabelaPesquisaUsuarios();
  const QString procurado = UsuarioAtual.trimmed();
  bool achou = false;
  for (usuarios.Primeiro(); !usuarios.Fim(); usuarios.Proximo()) {
    if (usuarios.Valor(QStringLiteral("NMEUSR")).toString().trimmed() == procurado) {
      achou = true;
      break;
    }
  }
  if (!achou) {
    Mensagem(QStringLiteral("Usuário ") + UsuarioAtual + QStringLiteral("Não Localizado !"));
    close();
    return;
  }
  mUsuario->setText(usuarios.Valor(QStringLiteral("NMEUSR")).toString());
  if (mUsuario->text().trimmed().isEmpty()) {
    Mensagem(QStringLiteral("Não Há Usuário Definido !"));
    close();
    return;
  }
  mSenhaAnterior->setFocus();
}

void TAlteraSenhaUsuario::mBotaoOkClick() {
  for (QLineEdit* campo : {mSenhaAnterior, mNovaSenha, mSenhaConfirmacao}) campo->setText(SenhaPelaRegra(campo->text()));
  TDMPrincipal& dm = DMPrincipal();
  if (dm.CalculaHashSenha(UsuarioAtual, mSenhaAnterior->text()) != SenhaAtual) {
    Mensagem(QStringLiteral("Erro: Senha Anterior Incorreta!"));
  } else if (mNovaSenha->text() != mSenhaConfirmacao->text()) {
    Mensagem(QStringLiteral("Erro: Senha de Confirmação Incorreta!"));
  } else {
    const QString digest = dm.CalculaHashSenha(UsuarioAtual, mNovaSenha->text());
    // Written first: the program keeps the old password until the new one is stored.
    try {
      dm.GravaSenhaUsuario(digest);
      SenhaAtual = digest;
    } catch (const EErroDeBanco& erro) {
      Mensagem(erro.Texto());
    } catch (const std::exception& erro) {
      Mensagem(QString::fromUtf8(erro.what()));
    }
  }
  close();
}
