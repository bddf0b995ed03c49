#include "foundation/BaixaArquivo.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <mutex>

#include "foundation/ErroDeArquivo.h"
#include "foundation/Mensagens.h"

namespace {

struct Destino {
  QSaveFile* arquivo;
  bool falhouAoGravar = false;
};

size_t Grava(char* dados, size_t tamanho, size_t quantidade, void* usuario) {
  auto* destino = static_cast<Destino*>(usuario);
  const qint64 bytes = qint64(tamanho * quantidade);
  if (destino->arquivo->write(dados, bytes) != bytes) {
    destino->falhouAoGravar = true;
    return 0;  // makes curl stop with a write error
  }
  return size_t(bytes);
}

QByteArray AgenteDoUsuario() {
  const QString programa = QCoreApplication::instance()
                               ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                               : QString();
  return programa.isEmpty() ? QByteArrayLiteral("zev800a") : programa.toUtf8();
}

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
  if (endereco.trimmed().isEmpty()) {
    Aviso(QStringLiteral("Atencao: Nome do Arquivo Origem Vazio ") + endereco);
    return false;
  }

  // Written beside the target under another name and renamed only when the
  // whole answer is in, so a failed transfer never leaves half a file.
  QSaveFile arquivo(arquivoLocal);
  if (!arquivo.open(QIODevice::WriteOnly))
    throw EErroDeArquivo(ErroAoGravar(arquivoLocal, arquivo.errorString()));

  IniciaCurl();
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 &curl_easy_cleanup);
  if (!curl) return false;

  Destino destino{&arquivo};
  const QByteArray url = endereco.trimmed().toUtf8();
  const QByteArray agente = AgenteDoUsuario();
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_USERAGENT, agente.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // What was asked over TLS never continues in clear: a redirect from https
  // to http is refused, not followed.
  const bool seguro = url.toLower().startsWith("https:");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // A server that stops answering must not hold the program forever.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Grava);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);

  const CURLcode resultado = curl_easy_perform(c);
  if (destino.falhouAoGravar)
    throw EErroDeArquivo(ErroAoGravar(arquivoLocal, arquivo.errorString()));
  if (resultado != CURLE_OK) {
    arquivo.cancelWriting();
    return false;
  }
  if (!arquivo.commit()) throw EErroDeArquivo(ErroAoGravar(arquivoLocal, arquivo.errorString()));
  return true;
}
