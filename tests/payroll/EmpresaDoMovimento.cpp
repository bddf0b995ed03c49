#include "payroll-global/ModuloDoMovimento.h"
#include "EmpresaDoMovimento.h"

#include <stdexcept>

#include "datamodules/uDMEmpresa.h"
#include "foundation/Globais.h"

TEmpresaDoMovimento::TEmpresaDoMovimento() : Conexao(DMDaEmpresa().ConnectionDaEmpresa()) {
  UsuarioAtual = QStringLiteral("TESTE     ");
  NivelDoUsuario = 0;
  DataAtual = QDate(2024, 5, 15);
  CriaDMMovimento();
  if (!DMMovimento().AbreTabelas() ||
      !DMMovimento().AbreBrowses(QStringLiteral("202405"), {QDate(2024, 5, 1), QDate(2024, 5, 31)}))
    throw std::runtime_error("o módulo do movimento não abriu");
}

TEmpresaDoMovimento::~TEmpresaDoMovimento() { DestroiDMMovimento(); }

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
