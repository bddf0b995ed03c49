#include "foundation/Segredos.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QRegularExpression>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kNonce = 12;
constexpr int kTag = 16;
const QString kPrefixo = QStringLiteral("v2:");

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(const QByteArray& b) {
  return reinterpret_cast<const unsigned char*>(b.constData());
}

}  // namespace

QByteArray NovaChaveDeSegredos() {
  QByteArray chave(32, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(chave.data()), chave.size()) != 1)
    throw std::runtime_error("Erro: não foi possível gerar a chave de segredos");
  return chave;
}

bool PareceSegredoCifrado(const QString& valor) {
  static const QRegularExpression kForma(QStringLiteral("^v[0-9]+:[A-Za-z0-9+/=]*$"));
  return kForma.match(valor).hasMatch();
}

QString CifraSegredo(const QByteArray& chave, const QString& texto, const QString& lugar) {
  if (chave.size() != 32) throw std::invalid_argument("Erro: chave de segredos inválida");
  const QByteArray claro = texto.toUtf8();
  const QByteArray associado = lugar.toUtf8();
  QByteArray nonce(kNonce, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonce) != 1)
    throw std::runtime_error("Erro: não foi possível cifrar o segredo");

  Contexto ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  QByteArray cifra(claro.size() + kTag, '\0');
  int n = 0;
  int total = 0;
  auto* saida = reinterpret_cast<unsigned char*>(cifra.data());
  bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(chave), Bytes(nonce)) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, Bytes(associado), associado.size()) == 1 &&
            EVP_EncryptUpdate(ctx.get(), saida, &n, Bytes(claro), claro.size()) == 1;
  total = n;
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), saida + total, &n) == 1;
  total += n;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, saida + total) == 1;
  if (!ok) throw std::runtime_error("Erro: não foi possível cifrar o segredo");
  cifra.resize(total + kTag);
  return kPrefixo + QString::fromLatin1((nonce + cifra).toBase64());
}

std::optional<QString> DecifraSegredo(const QByteArray& chave, const QString& cifrado, const QString& lugar) {
  const QByteArray associado = lugar.toUtf8();
  if (chave.size() != 32 || !cifrado.startsWith(kPrefixo)) return std::nullopt;
  const QByteArray dados = QByteArray::fromBase64(cifrado.mid(kPrefixo.size()).toLatin1());
  if (dados.size() < kNonce + kTag) return std::nullopt;
  const QByteArray nonce = dados.left(kNonce);
  const QByteArray cifra = dados.mid(kNonce, dados.size() - kNonce - kTag);
  QByteArray tag = dados.right(kTag);

  Contexto ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  QByteArray claro(cifra.size() + 1, '\0');
  auto* saida = reinterpret_cast<unsigned char*>(claro.data());
  int n = 0;
  int total = 0;
  bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(chave), Bytes(nonce)) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, Bytes(associado), associado.size()) == 1 &&
            EVP_DecryptUpdate(ctx.get(), saida, &n, Bytes(cifra), cifra.size()) == 1;
  total = n;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, tag.data()) == 1 &&
       EVP_DecryptFinal_ex(ctx.get(), saida + total, &n) == 1;
  if (!ok) return std::nullopt;
  total += n;
  claro.resize(total);
  return QString::fromUtf8(claro);
}
