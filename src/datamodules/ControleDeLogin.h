#pragma once

#include <QDate>
#include <QString>
#include <functional>

// What the login form does after each step of the login.
enum class TPassoDoLogin {
  FocaNome,        // stays open; the name field takes the focus
  FocaSenha,       // stays open; the password field takes the focus
  Fecha,           // closes; its close handler (Fecha) says whether the program goes on
  EncerraPrograma  // the main window and the form close: the program ends
};

// The login without its screen: the form TEscolhaDoUsuario binds its fields
// and buttons to this and does what each step answers. The name is searched on
// the first two confirmations only, the third unknown name ends the program;
// the password is compared on three confirmations and the fourth ends it. A
// login that succeeds sets UsuarioAtual, SenhaAtual, NivelDoUsuario,
// NomeDaConfiguracao and DataAtual and reads the user's configuration.
class TControleDeLogin {
 public:
  // The form's show: counters to 1, nobody logged in, the users register
  // opened. Fecha when the register cannot be opened.
  TPassoDoLogin Mostra();
  // The form's confirmation ("Ok", Enter in the date field) with what was
  // typed and the date picked.
  TPassoDoLogin Confirma(const QString& nome, const QString& senha, const QDate& data);
  // "&Sair": nobody logged in; the form closes and the program ends.
  TPassoDoLogin Sai();
  // The form's close, however it closes: the users register is closed and,
  // unless the login succeeded, the user is told and nobody stays logged in.
  // True when the program must end.
  bool Fecha();

  // The users register opened, or read again; true when it is open afterwards.
  bool AbreATabela();

  bool Sucesso() const { return m_sucesso; }
  int TentativaDeNome() const { return m_tentativaDeNome; }
  int TentativaDeSenha() const { return m_tentativaDeSenha; }
  // What the password field shows after a confirmation with a known name: the
  // password padded or cut to 10 and upper-cased.
  QString TextoDaSenha() const { return m_textoDaSenha; }

  // How the login learns whether a family of the program's faces is installed;
  // the programs install their answer. Without one the faces are not checked.
  static void DefineVerificadorDeFonte(std::function<bool(const QString& familia)> verificador);
  // The face that stands in for the reports' "Swis721 LtCn BT" (Fontes.h).
  static const QString FonteDosRelatorios;

 private:
  int m_tentativaDeNome = 1;
  int m_tentativaDeSenha = 1;
  bool m_sucesso = false;
  bool m_avisaAoFechar = true;
  QString m_textoDaSenha;
};

// Ten "$": the value of UsuarioAtual while nobody is logged in.
QString UsuarioNenhum();
// Nobody logged in any more: the main window's close does it.
void LimpaUsuarioAtual();
