#pragma once

// zevfolha run on a company of a temporary base folder, as the batch verbs'
// tests use it.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

#include "EmpresaTemporaria.h"

struct TExecucao {
  int status = -1;
  QStringList linhas;
  QString erro;
};

// zevfolha (or zevdb) with these arguments, to its end.
TExecucao Zevfolha(const QStringList& argumentos);
TExecucao Zevdb(const QStringList& argumentos);

// A company with its workers made by `calcula` (each with a month of
// January), their monthly events set where they lie.
class TFolhaPeloZevfolha : public ::testing::Test {
 protected:
  void SetUp() override;
  QString Pasta() const { return pasta->path() + QLatin1Char('/'); }
  QString Banco() const { return Pasta() + "Dados/ZEV001.FDB"; }

  // A worker made by `calcula` with a January of 3000.00 and his monthly events.
  void Trabalhador(const QString& codigo, const QStringList& opcoes, const QString& eventosMensais);
  QStringList Linhas(const QString& sql, const QVariantList& parametros = {}) const {
    return ConsultaNoArquivo(Banco(), sql, parametros);
  }
  static QString Linha(const TExecucao& e, const QString& inicio) {
    for (const QString& linha : e.linhas)
      if (linha.startsWith(inicio)) return linha;
    return {};
  }

  std::unique_ptr<QTemporaryDir> pasta;
};
