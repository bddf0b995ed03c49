#include "EmpresaDoMovimento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <stdexcept>

#include "database/ModelosDaEmpresa.h"
#include "foundation/Globais.h"

QString ModeloDaEmpresaDoTeste() {
  static QTemporaryDir pasta;
  static QString modelo;
  if (modelo.isEmpty()) {
    TDialogosRoteirizados silencio;
    const QString base = pasta.path() + QLatin1Char('/');
    CriaModelosDaEmpresa(base);
    modelo = ModeloDaEmpresaDe(base);
  }
  return modelo;
}

TEmpresaDoMovimento::TEmpresaDoMovimento()
    : Conexao(QStringLiteral("empresa-") + QUuid::createUuid().toString()) {
  const QString modelo = ModeloDaEmpresaDoTeste();
  QDir().mkpath(Base.Pasta() + QStringLiteral("Dados"));
  const QString arquivo = Base.Pasta() + QStringLiteral("Dados/ZEV001.FDB");
  if (!QFile::copy(modelo, arquivo)) throw std::runtime_error("não foi possível copiar o modelo da empresa");
  QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
  Conexao.DefineBanco(arquivo);
  Conexao.DefineCredenciais(QStringLiteral("SYSDBA"), QString());
  Conexao.Conecta();
  Executa(QStringLiteral("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (1, '001', 'EMPRESA TESTE')"));
  UsuarioAtual = QStringLiteral("TESTE     ");
  NivelDoUsuario = 0;
  DataAtual = QDate(2024, 5, 15);
  CriaDMMovimento(Conexao);
  if (!DMMovimento().AbreTabelas() ||
      !DMMovimento().AbreBrowses(QStringLiteral("202405"), {QDate(2024, 5, 1), QDate(2024, 5, 31)}))
    throw std::runtime_error("o módulo do movimento não abriu");
}

TEmpresaDoMovimento::~TEmpresaDoMovimento() {
  DestroiDMMovimento();
  Conexao.Desconecta();
}

void TEmpresaDoMovimento::Executa(const QString& sql, const QVariantList& parametros) { Conexao.Executa(sql, parametros); }

QStringList TEmpresaDoMovimento::Linhas(const QString& sql, const QVariantList& parametros) {
  QStringList linhas;
  TConsulta q = Conexao.Executa(sql, parametros);
  while (q.next()) {
    QStringList campos;
    for (int i = 0; i < q.record().count(); ++i) {
      const QVariant v = q.value(i);
      campos << (v.isNull() ? QStringLiteral("null")
                 : v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                  : v.toString().trimmed());
    }
    linhas << campos.join(QLatin1Char('|'));
  }
  return linhas;
}

QString TEmpresaDoMovimento::Valor(const QString& sql, const QVariantList& parametros) {
  const QStringList linhas = Linhas(sql, parametros);
  return linhas.isEmpty() ? QString() : linhas.first();
}

qint32 TEmpresaDoMovimento::NovoTrabalhador(const QString& codigo, const QString& nome, const QString& cpf,
                                            const QDate& admissao, const QDate& desligamento,
                                            const QString& categoriaFGTS) {
  const qint32 id = m_proximoTrabalhador++;
  Executa(QStringLiteral("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, CPFTRAB, ADMISSAO, "
                         "DESLIGAMENTODTDESLIG, CATNOFGTS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
          {id, codigo, nome, cpf, admissao, desligamento.isValid() ? QVariant(desligamento) : QVariant(),
           categoriaFGTS});
  return id;
}
