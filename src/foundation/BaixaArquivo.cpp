/*
 * Downloads an address into a local file with libcurl, writing through QSaveFile so the target
 * changes only on commit. Grava receives the blocks during the transfer and notes in Destino why
 * it stopped, which BaixaArquivo reads once curl returns. Failures to write the local file throw
 * EErroDeArquivo; the other failures handled here return false with a reason.
 */
#include "foundation/BaixaArquivo.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <mutex>

#include "foundation/ErroDeArquivo.h"
#include "foundation/Mensagens.h"

namespace {

// Shared between the transfer and the write callback: curl learns only that a block was not taken,
// so the flags keep the reason.
struct Destino {
  QSaveFile* arquivo;
  qint64 limite = 0;
  qint64 recebidos = 0;
  bool falhouAoGravar = false;
  bool passouDoLimite = false;
};

// Any answer other than the block's size makes curl stop. The block is counted before it is
// written: with a limit of 1000 and 600 received, a block of 500 makes 1100 and is refused whole.
// A limit of 0 means none.
size_t Grava(char* dados, size_t tamanho, size_t quantidade, void* usuario) {
  auto* destino = static_cast<Destino*>(usuario);
  const qint64 bytes = qint64(tamanho * quantidade);
  destino->recebidos += bytes;
  if (destino->limite > 0 && destino->recebidos > destino->limite) {
    destino->passouDoLimite = true;
    return 0;
  }
  if (destino->arquivo->write(dados, bytes) != bytes) {
    destino->falhouAoGravar = true;
    return 0;  // makes curl stop with a write error
  }
  return size_t(bytes);
}

// The program's path is asked for only when an application object exists; otherwise a fixed name
// is used.
QByteArray AgenteDoUsuario() {
  const QString programa = QCoreApplication::instance()
                               ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                               : QString();
  return programa.isEmpty() ? QByteArrayLiteral("zev800a") : programa.toUtf8();
}

// call_once keeps the global start single even when several threads download at the same time.
void IniciaCurl() {
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString ErroAoGravar(const QString& arquivo, const QString& detalhe) {
  return QStringLiteral("Erro: não foi possível gravar ") + arquivo + QStringLiteral(" (") +
         detalhe + QLatin1Char(')');
}

}  // namespace

bool BaixaArquivo(const QString& endereco, const QString& arquivoLocal) {
  return BaixaArquivo(endereco, arquivoLocal, TOpcoesDoDownload(), nullptr);
}

// motivo may be null. It is written only when the answer is false, so after a success it holds
// what it held before.
bool BaixaArquivo(const QString& endereco, const QString& arquivoLocal, const TOpcoesDoDownload& opcoes,
                  QString* motivo) {
  const auto falha = [motivo](const QString& texto) {
    if (motivo) *motivo = texto;
    return false;
  };
  if (endereco.trimmed().isEmpty()) {
    Aviso(QStringLiteral("Atencao: Nome do Arquivo Origem Vazio ") + endereco);
    return falha(QStringLiteral("endereço vazio"));
  }
  const QByteArray url = endereco.trimmed().toUtf8();
  // Lowercased first, so an address typed as HTTPS: also counts.
  const bool seguro = url.toLower().startsWith("https:");
  if (opcoes.SoHttps && !seguro) return falha(QStringLiteral("o endereço não é https: ") + endereco.trimmed());

  // Written beside the target under another name and renamed only when the
  // whole answer is in, so a failed transfer never leaves half a file.
  QSaveFile arquivo(arquivoLocal);
  if (!arquivo.open(QIODevice::WriteOnly))
    throw EErroDeArquivo(ErroAoGravar(arquivoLocal, arquivo.errorString()));

  IniciaCurl();
  // Owned by a unique_ptr, so the handle is released on the throws below as well as on the
  // returns.
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 &curl_easy_cleanup);
  if (!curl) return falha(QStringLiteral("não foi possível iniciar a transferência"));

  Destino destino{&arquivo, opcoes.TamanhoMaximo};
  const QByteArray agente = AgenteDoUsuario();
  const QByteArray autoridades = QFile::encodeName(opcoes.ArquivoCA);
  char erro[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_USERAGENT, agente.constData());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, opcoes.SoHttps ? "https" : "http,https");
  // What was asked over TLS never continues in clear: a redirect from https
  // to http is refused, not followed.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
  if (!autoridades.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, autoridades.constData());
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  // An HTTP status of 400 or more becomes an error; without this the server's error page would be
  // saved as the file.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // A server that stops answering must not hold the program forever.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(opcoes.SegundosParaConectar));
  // Less than 1 byte per second during SegundosDePausa ends the transfer. No total time is set, so
  // a slow but steady download can finish.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(opcoes.SegundosDePausa));
  // Lets curl refuse a size the server announces; Grava counts the bytes for answers that announce
  // none.
  if (opcoes.TamanhoMaximo > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(opcoes.TamanhoMaximo));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Grava);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);

  const CURLcode resultado = curl_easy_perform(c);
  // Tested before the curl result, because a refused block also comes back as a curl error and the
  // disk's own message would be lost.
  if (destino.falhouAoGravar)
    throw EErroDeArquivo(ErroAoGravar(arquivoLocal, arquivo.errorString()));
  if (resultado != CURLE_OK) {
    arquivo.cancelWriting();
    if (destino.passouDoLimite || resultado == CURLE_FILESIZE_EXCEEDED)
      return falha(QStringLiteral("a resposta passa de %1 bytes").arg(opcoes.TamanhoMaximo));
    // The buffer may be empty for some errors; the general text of the code then stands in.
    return falha(QString::fromUtf8(*erro ? erro : curl_easy_strerror(resultado)));
  }
  // Only here does the downloaded content take the target's name.
  if (!arquivo.commit()) throw EErroDeArquivo(ErroAoGravar(arquivoLocal, arquivo.errorString()));
  return true;
}
