#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "payroll/uDMMovimento.h"

// An installation with an open company "001": its database made from the
// templates the builder creates, connected, and the movement data module
// created on that connection with its tables and browses open. The user is
// "TESTE" at level 0 and the working date 15/05/2024.
class TEmpresaDoMovimento {
 public:
  TEmpresaDoMovimento();
  ~TEmpresaDoMovimento();

  TDMMovimento& Modulo() { return DMMovimento(); }

  void Executa(const QString& sql, const QVariantList& parametros = {});
  // Every row of the statement, its columns joined by "|" (Null as "null",
  // texts trimmed).
  QStringList Linhas(const QString& sql, const QVariantList& parametros = {});
  QString Valor(const QString& sql, const QVariantList& parametros = {});

  // A worker with its register columns; returns its id.
  qint32 NovoTrabalhador(const QString& codigo, const QString& nome, const QString& cpf, const QDate& admissao,
                         const QDate& desligamento = QDate(), const QString& categoriaFGTS = QStringLiteral("01"));

  TBaseTemporaria Base;
  TConexao Conexao;

 private:
  qint32 m_proximoTrabalhador = 1;
};

// Path of the company database template of this test process (made on first use).
QString ModeloDaEmpresaDoTeste();
