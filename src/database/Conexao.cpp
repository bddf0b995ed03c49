#include "database/Conexao.h"

#include <QSqlError>
#include <QSqlField>
#include <cmath>

#include "database/FirebirdEmbutido.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/TerminoPorSinal.h"

QString TextoDoErro(const QSqlError& erro) {
  QString texto = erro.databaseText().trimmed();
  if (texto.isEmpty()) texto = erro.driverText().trimmed();
  if (texto.isEmpty()) texto = erro.text().trimmed();
  return texto;
}

namespace {

// The stored integer of a scaled number the driver handed over as a double (or
// its text), written back as exact decimal text. Exact while the integer stays
// below 2^52, far beyond any amount the program keeps.
QString DecimalExato(const QVariant& valor, int escala) {
  bool ok = false;
  const double numero = valor.toString().toDouble(&ok);
  if (!ok) return valor.toString();
  const qint64 inteiro = std::llround(numero * std::pow(10.0, escala));
  const qint64 potencia = static_cast<qint64>(std::llround(std::pow(10.0, escala)));
  const qint64 absoluto = inteiro < 0 ? -inteiro : inteiro;
  return QStringLiteral("%1%2.%3")
      .arg(inteiro < 0 ? QStringLiteral("-") : QString())
      .arg(absoluto / potencia)
      .arg(absoluto % potencia, escala, 10, QLatin1Char('0'));
}

}  // namespace

TConsulta::TConsulta(QSqlQuery consulta) : m_consulta(std::move(consulta)) {
  const QSqlRecord registro = m_consulta.record();
  m_larguras.reserve(registro.count());
  m_escalas.reserve(registro.count());
  for (int i = 0; i < registro.count(); ++i) {
    const QSqlField campo = registro.field(i);
    const bool texto = campo.metaType().id() == QMetaType::QString;
    const bool numerico = campo.metaType().id() == QMetaType::Double;
    // Byte length of a text column over UTF-8 is four per character; the
    // driver reports a NUMERIC column as double, with its scale as precision.
    m_larguras.push_back(texto && campo.length() > 0 ? campo.length() / 4 : -1);
    m_escalas.push_back(numerico && campo.precision() > 0 ? campo.precision() : 0);
  }
}

QVariant TConsulta::value(int coluna) const {
  QVariant valor = m_consulta.value(coluna);
  if (coluna < 0 || coluna >= static_cast<int>(m_larguras.size()) || valor.isNull()) return valor;
  if (m_escalas[coluna] > 0) return DecimalExato(valor, m_escalas[coluna]);
  if (m_larguras[coluna] > 0 && valor.typeId() == QMetaType::QString) {
    const QString texto = valor.toString();
    if (texto.size() > m_larguras[coluna]) valor = texto.left(m_larguras[coluna]);
  }
  return valor;
}

QVariant TConsulta::value(const QString& coluna) const { return value(m_consulta.record().indexOf(coluna)); }

TConexao::TConexao(const QString& nome) : m_nome(nome) {}

TConexao::~TConexao() {
  if (QSqlDatabase::contains(m_nome)) {
    {
      QSqlDatabase base = QSqlDatabase::database(m_nome, false);
      if (base.isOpen()) base.close();
    }
    QSqlDatabase::removeDatabase(m_nome);
  }
}

void TConexao::DefineBanco(const QString& banco) { m_banco = banco; }

void TConexao::DefineCredenciais(const QString& usuario, const QString& senha) {
  m_usuario = usuario;
  m_senha = senha;
  m_credenciais = true;
}

void TConexao::Conecta() {
  PreparaFirebirdEmbutido();
  Desconecta();
  QSqlDatabase base = QSqlDatabase::contains(m_nome) ? QSqlDatabase::database(m_nome, false)
                                                      : QSqlDatabase::addDatabase("QIBASE", m_nome);
  base.setDatabaseName(m_banco);
  QString usuario = QStringLiteral("SYSDBA");
  QString senha;
  if (m_credenciais) {
    usuario = m_usuario;
    senha = m_senha;
  } else if (TemInstalacao()) {
    usuario = Instalacao().UsuarioDoBanco();
    senha = Instalacao().SenhaDoBanco();
  }
  base.setUserName(usuario);
  base.setPassword(senha);
  base.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
  const bool aberta = base.open();
  // The engine's first attachment takes the termination signals over.
  ReinstalaTerminoPorSinal();
  if (!aberta) throw EErroDeBanco(TextoDoErro(base.lastError()));
}

void TConexao::Desconecta() {
  if (!QSqlDatabase::contains(m_nome)) return;
  QSqlDatabase base = QSqlDatabase::database(m_nome, false);
  if (m_emTransacao) {
    base.rollback();
    m_emTransacao = false;
  }
  if (base.isOpen()) base.close();
}

bool TConexao::Conectado() const {
  return QSqlDatabase::contains(m_nome) && QSqlDatabase::database(m_nome, false).isOpen();
}

QSqlDatabase TConexao::Base() const { return QSqlDatabase::database(m_nome, false); }

QSqlQuery TConexao::NovaConsulta() const {
  QSqlQuery consulta(Base());
  consulta.setNumericalPrecisionPolicy(QSql::HighPrecision);
  return consulta;
}

namespace {

bool EhLeitura(const QString& sql) {
  const QString inicio = sql.trimmed().left(6).toUpper();
  return inicio == QLatin1String("SELECT") || inicio.startsWith(QLatin1String("WITH"));
}

}  // namespace

TConsulta TConexao::Executa(const QString& sql, const QVariantList& parametros) const {
  if (!Conectado()) throw EErroDeBanco(QStringLiteral("Erro: banco de dados não conectado: ") + m_banco);
  try {
    VerificaTermino();
  } catch (const ETerminoPorSinal&) {
    // Stopped between two statements: what the open transaction did is undone.
    if (m_emTransacao) {
      Base().rollback();
      m_emTransacao = false;
    }
    throw;
  }
  // The driver's own commit after a lone statement hides its failure (a table
  // definition refused at commit looks done): writes outside a transaction get
  // one of their own whose commit is checked.
  QSqlDatabase base = Base();
  const bool propria = !m_emTransacao && !EhLeitura(sql);
  if (propria && !base.transaction()) throw EErroDeBanco(TextoDoErro(base.lastError()));
  QSqlQuery consulta = NovaConsulta();
  bool ok = consulta.prepare(sql);
  if (ok) {
    for (const QVariant& p : parametros) consulta.addBindValue(p);
    ok = consulta.exec();
  }
  if (!ok) {
    const QString texto = TextoDoErro(consulta.lastError());
    if (propria) base.rollback();
    throw EErroDeBanco(texto);
  }
  if (propria && !base.commit()) {
    const QString texto = TextoDoErro(base.lastError());
    base.rollback();
    throw EErroDeBanco(texto);
  }
  return TConsulta(std::move(consulta));
}

QVariant TConexao::Valor(const QString& sql, const QVariantList& parametros) const {
  TConsulta consulta = Executa(sql, parametros);
  return consulta.next() ? consulta.value(0) : QVariant();
}

void TConexao::IniciaTransacao() {
  if (m_emTransacao) return;
  QSqlDatabase base = Base();
  if (!base.transaction()) throw EErroDeBanco(TextoDoErro(base.lastError()));
  m_emTransacao = true;
}

void TConexao::Confirma() {
  if (!m_emTransacao) return;
  m_emTransacao = false;
  QSqlDatabase base = Base();
  if (!base.commit()) throw EErroDeBanco(TextoDoErro(base.lastError()));
}

void TConexao::Desfaz() {
  if (!m_emTransacao) return;
  m_emTransacao = false;
  Base().rollback();
}

TTransacao::TTransacao(TConexao& conexao) : m_conexao(conexao), m_propria(!conexao.EmTransacao()) {
  if (m_propria) m_conexao.IniciaTransacao();
}

TTransacao::~TTransacao() {
  if (m_propria && !m_confirmada) m_conexao.Desfaz();
}

void TTransacao::Confirma() {
  if (m_propria) m_conexao.Confirma();
  m_confirmada = true;
}
