#pragma once

// What the tests of esocialctl's listing verbs (retorno, totalizador) share:
// the tool run as users run it, the lines of its listing, a folder of files.
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PKIDeTeste.h"

inline TSaidaDoComando Esocialctl(const QStringList& argumentos, const QByteArray& entrada = {}) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("LC_ALL", "C.UTF-8");
  return RodaComando(QStringLiteral(ESOCIALCTL), argumentos, entrada, ambiente);
}

inline QStringList Linhas(const QByteArray& saida) {
  QStringList linhas = QString::fromUtf8(saida).split(QLatin1Char('\n'));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

inline bool TemPrefixo(const QStringList& linhas, const QString& prefixo) {
  for (const QString& linha : linhas)
    if (linha.startsWith(prefixo)) return true;
  return false;
}

class TListagemDeTeste : public ::testing::Test {
 protected:
  QString Grava(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = m_pasta.filePath(nome);
    GravaArquivoDeTeste(caminho, conteudo);
    return caminho;
  }
  // The listing of a document read whole: status 0 and "leitura=ok" last.
  QStringList Lido(const QStringList& argumentos) {
    const TSaidaDoComando s = Esocialctl(argumentos);
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    const QStringList linhas = Linhas(s.saida);
    EXPECT_EQ(linhas.value(linhas.size() - 1), "leitura=ok");
    return linhas;
  }

  QTemporaryDir m_pasta;
};
