#include "datamodules/ControleDeLogin.h"

#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/FacesDoPrograma.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"

namespace {

const QString kSemAcesso = QStringLiteral("Usuario sem acesso a este programa!");

std::function<bool(const QString&)>& VerificadorDeFonte() {
  static std::function<bool(const QString&)> verificador;
  return verificador;
}

}  // namespace

const QString TControleDeLogin::FonteDosRelatorios = kFonteCondensada;

void TControleDeLogin::DefineVerificadorDeFonte(std::function<bool(const QString&)> verificador) {
  VerificadorDeFonte() = std::move(verificador);
}

QString UsuarioNenhum() { return QString(10, QLatin1Char('$')); }

void LimpaUsuarioAtual() { UsuarioAtual = UsuarioNenhum(); }

bool TControleDeLogin::AbreATabela() {
  // Read again when already open: the passwords are compared with what the
  // database holds now.
  try {
    DMPrincipal().AbreRegistroDeUsuarios();
  } catch (const std::exception&) {
    // The login says in its own words that it could not open them.
  }
  return DMPrincipal().TabelaUsuarios().Ativa();
}

TPassoDoLogin TControleDeLogin::Mostra() {
  m_tentativaDeNome = 1;
  m_tentativaDeSenha = 1;
  LimpaUsuarioAtual();
  m_sucesso = false;
  m_avisaAoFechar = true;
  m_textoDaSenha.clear();
  if (!AbreATabela()) {
    Mensagem(QStringLiteral("Nao consegui abrir a tabela de usuarios!"));
    return TPassoDoLogin::Fecha;
  }
  return TPassoDoLogin::FocaNome;
}

TPassoDoLogin TControleDeLogin::Confirma(const QString& nome, const QString& senha, const QDate& data) {
  m_sucesso = false;
  const QString nomeDigitado = RPad(nome, 10);
  TTabela& usuarios = DMPrincipal().TabelaUsuarios();
  if (m_tentativaDeNome < 3 && usuarios.Ativa()) {
    for (usuarios.Primeiro(); !usuarios.Fim(); usuarios.Proximo()) {
      if (RPad(usuarios.Valor(QStringLiteral("NMEUSR")).toString(), 10) == nomeDigitado) {
        m_sucesso = true;
        break;
      }
    }
  }
  if (!m_sucesso) {
    Mensagem(kSemAcesso);
    if (m_tentativaDeNome >= 3) return TPassoDoLogin::EncerraPrograma;
    ++m_tentativaDeNome;
    m_tentativaDeSenha = 1;
    return TPassoDoLogin::FocaNome;
  }

  UsuarioAtual = nomeDigitado;
  m_textoDaSenha = SenhaMaiuscula(RPad(senha, 10));
  SenhaAtual.clear();
  const QString digestGuardado = RPad(usuarios.Valor(QStringLiteral("NHAUSR")).toString(), 32);
  if (m_tentativaDeSenha >= 4) {
    // Three wrong passwords were told already: the program ends without a word.
    m_sucesso = false;
    m_avisaAoFechar = false;
    return TPassoDoLogin::EncerraPrograma;
  }
  if (DMPrincipal().CalculaHashSenha(UsuarioAtual, m_textoDaSenha) != digestGuardado) {
    m_sucesso = false;
    ++m_tentativaDeSenha;
    Mensagem(QStringLiteral("Senha Incorreta"));
    return TPassoDoLogin::FocaSenha;
  }

  SenhaAtual = digestGuardado;
  NivelDoUsuario = static_cast<int>(ValorInteiro(usuarios.Valor(QStringLiteral("NVLUSR"))));
  const QString configuracao = usuarios.Valor(QStringLiteral("ARQVCONFIG")).toString().trimmed();
  NomeDaConfiguracao = configuracao.isEmpty() ? Programa().NomeCurto.trimmed() + QStringLiteral("INI") : configuracao;
  DMPrincipal().LeConfiguracao();
  // Only a machine without the packages the program installs lacks a face:
  // the message says which package brings it, and nobody has to call anyone.
  if (VerificadorDeFonte())
    for (const TFaceDoPrograma& familia : FamiliasDoPrograma())
      if (!VerificadorDeFonte()(familia.Familia))
        Mensagem(QStringLiteral("ERRO: A fonte \"") + familia.Familia +
                 QStringLiteral("\" não está instalada, isto prejudica seus relatórios.\n\nInstale o pacote ") +
                 familia.Pacote + QStringLiteral(" (apt-get install ") + familia.Pacote + QStringLiteral(")."));
  DataAtual = data;
  return TPassoDoLogin::Fecha;
}

TPassoDoLogin TControleDeLogin::Sai() {
  LimpaUsuarioAtual();
  m_sucesso = false;
  m_avisaAoFechar = true;
  return TPassoDoLogin::EncerraPrograma;
}

bool TControleDeLogin::Fecha() {
  DMPrincipal().FechaUsuarios();
  if (m_sucesso) return false;
  if (m_avisaAoFechar) Mensagem(kSemAcesso);
  LimpaUsuarioAtual();
  return true;
}
