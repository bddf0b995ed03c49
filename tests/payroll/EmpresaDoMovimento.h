#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "EmpresaTemporaria.h"
#include "database/Conexao.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"

// An installation with the company "001" open, and the movement data module
// created on the company connection with its tables and browses open. The
// user is "TESTE" at level 0 and the working date 15/05/2024.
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

  TEmpresaTemporaria Base;
  TConexao& Conexao;

 private:
  qint32 m_proximoTrabalhador = 1;
};
