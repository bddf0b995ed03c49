#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

// The test PKI of this test process, made by cria_pki.sh with the openssl
// command (see the script for its files): a copy of its own in a temporary folder.
QString ArquivoDaPKI(const QString& nome);
// The password of every PKCS#12 of it.
QString SenhaDaPKI();

// The government's schemas of one layout version, as the program ships them
// beside the programs. Missing, the calling test fails.
QString PastaDosEsquemas(const QString& versao = QStringLiteral("v_S_01_02_00"));

// A saved event document valid for its schema of that layout (`esquema` as
// "evtTabRubrica"), its signature holding under the test authority.
void ValidoEAssinado(const QString& arquivo, const QString& esquema);

QByteArray LeArquivoDeTeste(const QString& caminho);
void GravaArquivoDeTeste(const QString& caminho, const QByteArray& conteudo);

// A command run to the end, as the user runs it.
struct TSaidaDoComando {
  int status = -1;
  QByteArray saida;
  QByteArray erros;
};
TSaidaDoComando RodaComando(const QString& programa, const QStringList& argumentos,
                            const QByteArray& entrada = QByteArray(),
                            const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment());

// The text of the platform error the action raises ("(nenhum erro)" when none).
QString TextoDoErroDFe(const std::function<void()>& acao);
