#include "foundation/ConfiguracaoDaInstalacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>
#include <stdexcept>

#include "foundation/Segredos.h"

namespace {

constexpr auto kChave = "Seguranca/ChaveDeSegredos";

constexpr QFileDevice::Permissions kSoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::unique_ptr<TConfiguracaoDaInstalacao> g_instalacao;

QString Completa10(const QString& nome) { return nome.leftJustified(10, QLatin1Char(' '), true); }

}  // namespace

QString TConfiguracaoDaInstalacao::NomeDoArquivo(const QString& pastaBase) {
  return QDir(pastaBase).filePath(QStringLiteral("ZEVInstalacao.ini"));
}

TConfiguracaoDaInstalacao::TConfiguracaoDaInstalacao(const QString& pastaBase)
    : m_arquivo(NomeDoArquivo(pastaBase)) {
  if (!QFileInfo::exists(m_arquivo)) {
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    QSettings ini(m_arquivo, QSettings::IniFormat);
    ini.setValue("BancoDeDados/Usuario", "SYSDBA");
    ini.setValue("BancoDeDados/Senha", "");
    ini.setValue("PrimeiroUsuario/Nome", "");
    ini.setValue("PrimeiroUsuario/Senha", "");
    ini.setValue("PrimeiroUsuario/Nivel", 0);
    ini.setValue("Seguranca/UsuariosPrivilegiados", "");
    ini.setValue("Atualizacao/Servidor", "");
    ini.setValue(kChave, QString::fromLatin1(NovaChaveDeSegredos().toHex()));
    ini.sync();
    if (ini.status() != QSettings::NoError)
      throw std::runtime_error(("Erro: não foi possível gravar " + m_arquivo).toStdString());
  }
  QFile::setPermissions(m_arquivo, kSoDono);
  QSettings ini(m_arquivo, QSettings::IniFormat);
  m_chave = QByteArray::fromHex(ini.value(kChave).toString().toLatin1());
  if (m_chave.size() != 32) {
    m_chave = NovaChaveDeSegredos();
    ini.setValue(kChave, QString::fromLatin1(m_chave.toHex()));
    ini.sync();
  }
}

QString TConfiguracaoDaInstalacao::Valor(const QString& chave, const QString& padrao) const {
  // An INI value with commas comes back as a list; it is one text to us.
  const QVariant valor = QSettings(m_arquivo, QSettings::IniFormat).value(chave, padrao);
  if (valor.typeId() == QMetaType::QStringList) return valor.toStringList().join(QLatin1Char(','));
  return valor.toString();
}

void TConfiguracaoDaInstalacao::DefineValor(const QString& chave, const QString& valor) {
  {
    QSettings ini(m_arquivo, QSettings::IniFormat);
    ini.setValue(chave, valor);
    ini.sync();
  }
  Grava();
}

QString TConfiguracaoDaInstalacao::Segredo(const QString& chave) const {
  const QString guardado = Valor(chave);
  if (guardado.isEmpty()) return QString();
  return DecifraSegredo(m_chave, guardado).value_or(QString());
}

void TConfiguracaoDaInstalacao::DefineSegredo(const QString& chave, const QString& valor) {
  DefineValor(chave, valor.isEmpty() ? QString() : CifraSegredo(m_chave, valor));
}

void TConfiguracaoDaInstalacao::Grava() const { QFile::setPermissions(m_arquivo, kSoDono); }

QString TConfiguracaoDaInstalacao::UsuarioDoBanco() const {
  return Valor("BancoDeDados/Usuario", "SYSDBA");
}
QString TConfiguracaoDaInstalacao::SenhaDoBanco() const { return Segredo("BancoDeDados/Senha"); }
void TConfiguracaoDaInstalacao::DefineSenhaDoBanco(const QString& senha) {
  DefineSegredo("BancoDeDados/Senha", senha);
}

QString TConfiguracaoDaInstalacao::NomeDoPrimeiroUsuario() const { return Valor("PrimeiroUsuario/Nome"); }
QString TConfiguracaoDaInstalacao::SenhaDoPrimeiroUsuario() const { return Segredo("PrimeiroUsuario/Senha"); }
int TConfiguracaoDaInstalacao::NivelDoPrimeiroUsuario() const {
  return Valor("PrimeiroUsuario/Nivel", "0").toInt();
}

QStringList TConfiguracaoDaInstalacao::UsuariosPrivilegiados() const {
  QStringList nomes;
  for (const QString& nome : Valor("Seguranca/UsuariosPrivilegiados").split(QLatin1Char(',')))
    if (!nome.trimmed().isEmpty()) nomes << nome.trimmed();
  return nomes;
}

bool TConfiguracaoDaInstalacao::EhUsuarioPrivilegiado(const QString& usuario) const {
  const QString procurado = Completa10(usuario);
  for (const QString& nome : UsuariosPrivilegiados())
    if (Completa10(nome) == procurado) return true;
  return false;
}

QString TConfiguracaoDaInstalacao::ServidorDeAtualizacao() const { return Valor("Atualizacao/Servidor"); }

TConfiguracaoDaInstalacao& Instalacao() {
  if (!g_instalacao) throw std::logic_error("instalação não definida");
  return *g_instalacao;
}

void DefineInstalacao(const QString& pastaBase) {
  g_instalacao = std::make_unique<TConfiguracaoDaInstalacao>(pastaBase);
}

bool TemInstalacao() { return g_instalacao != nullptr; }
