#pragma once

#include <QDate>
#include <QString>

class TClssPrograma;
class TConfiguracaoDaInstalacao;

// How an update check ended.
enum class TSituacaoDaAtualizacao {
  Atualizado,  // nothing newer for this version
  Disponivel,  // a newer build exists and was not taken
  Iniciada,    // the verified updater was started: the program is to end
  Desligada,   // no update server in the installation's settings
  Falha,       // the check could not be made; `Motivo` says why
};
// "atualizado", "disponivel", "iniciada", "desligada", "falha".
QString NomeDaSituacao(TSituacaoDaAtualizacao situacao);

struct TResultadoDaAtualizacao {
  TSituacaoDaAtualizacao Situacao = TSituacaoDaAtualizacao::Falha;
  // Where the manifest and the updater go.
  QString Pasta;
  QString Motivo;
};

// The build this executable is (its edition's): the main window's creation sets it, and the
// update check compares it with the server's manifest.
void DefineIdentidadeDoExecutavel(TClssPrograma& programa);

// The update offered by a manifest: the same version code, and a later build
// date, or the same date and a higher release (compared as text).
bool OfereceAtualizacao(const QString& versao, const QString& release, const QDate& data,
                        const TClssPrograma& programa);

// The user's private folder for the update's files: $XDG_CACHE_HOME/Brisca/atualizacao.
QString PastaDaAtualizacao();

// Asks the update server of `instalacao` ([Atualizacao] Servidor, ArquivoCA,
// ChavePublica) whether a newer build of `programa` exists and, when the user
// agrees, downloads the updater, checks it against the maker's signed manifest
// and starts it. Nothing downloaded is ever started unless the manifest's
// signature verifies and the updater's SHA-256 matches the one it names.
TResultadoDaAtualizacao VerificaAtualizacao(const TConfiguracaoDaInstalacao& instalacao,
                                            const TClssPrograma& programa);

// The check of the home screen's icon and of the day's first start, on the
// running installation and program: a started updater closes the main window.
void VerificaAtualizacaoDoPrograma();
