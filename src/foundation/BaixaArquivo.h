#pragma once

#include <QString>

// Downloads `endereco` (http or https) into `arquivoLocal`, blocking until the
// transfer ends. The file is replaced only by a complete answer of the server;
// an empty address (told to the user), an unreachable server or an HTTP error
// return false and leave any earlier file as it was. A local file that cannot
// be written throws EErroDeArquivo.
bool BaixaArquivo(const QString& endereco, const QString& arquivoLocal);

// How a download that must be trusted goes.
struct TOpcoesDoDownload {
  // Refuses any address, and any redirect, that is not https.
  bool SoHttps = false;
  // The authorities the server's certificate must chain to; empty: the system's.
  QString ArquivoCA;
  // The longest wait for the connection (TLS included) and for the data to move.
  int SegundosParaConectar = 30;
  int SegundosDePausa = 60;
  // A larger answer is refused; 0: no limit.
  qint64 TamanhoMaximo = 0;
};

// As above, under `opcoes`; when it returns false, `motivo` (when given) says
// why, for the caller to tell or keep to itself.
bool BaixaArquivo(const QString& endereco, const QString& arquivoLocal, const TOpcoesDoDownload& opcoes,
                  QString* motivo);
