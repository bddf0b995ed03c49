/*
 * Asks an HTTPS server for a manifest and, when it names a newer build and the user accepts,
 * downloads an updater, checks it and starts it. Trust runs in a chain: the configured public key
 * verifies the manifest's bytes, and the manifest's SHA-256 verifies the updater. Without a key
 * the check can only announce a newer build. VerificaAtualizacao runs the steps in order and
 * leaves at the first one that fails, reporting the outcome in its result; the wrapper at the end
 * closes the main window once the updater has started.
 */
#include "shell/VerificaAtualizacao.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include <unistd.h>

#include "datamodules/JanelaPrincipal.h"
#include "esocial/dfe/IniEmMemoria.h"
#include "foundation/BaixaArquivo.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Datas.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Programa.h"

namespace {

const QString kManifesto = QStringLiteral("zev800a.upg");
const QString kAssinatura = QStringLiteral("zev800a.upg.sig");
const QString kAtualizador = QStringLiteral("zev800aAtualiz.exe");
const QString kSecao = QStringLiteral("ZEV800A");
const QString kFaltando = QStringLiteral("_ERRO_");
// 64 KiB, the download limit for the manifest and for its signature; the updater is fetched
// without it.
constexpr qint64 kTamanhoDoManifesto = 64 * 1024;
// The wait for the connection (TLS included) and for any pause in the data.
constexpr int kSegundosDeEspera = 10;

// Shown both when the manifest's signature fails and when the updater's hash differs.
const QString kNaoConfere = QStringLiteral(
    "Erro: a atualização recebida não confere com a assinatura do fornecedor; nada foi executado.");

TResultadoDaAtualizacao Resultado(TSituacaoDaAtualizacao situacao, const QString& pasta,
                                  const QString& motivo = QString()) {
  return TResultadoDaAtualizacao{situacao, pasta, motivo};
}

// Told to the user and kept as the failure's reason.
TResultadoDaAtualizacao FalhaDita(const QString& pasta, const QString& texto) {
  Mensagem(texto);
  return Resultado(TSituacaoDaAtualizacao::Falha, pasta, texto);
}

using TChave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// The maker's key: base64 of its DER public key (RSA or EC).
TChave ChaveDoFornecedor(const QString& texto) {
  // With the abort option a single invalid character gives an empty array instead of being
  // skipped, so a mistyped key ends as null rather than as different bytes.
  const QByteArray der = QByteArray::fromBase64(texto.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // d2i_PUBKEY advances the pointer it receives, so it gets this copy and not the array's own. The
  // key it returns belongs to the TChave, which frees it.
  const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
  return TChave(der.isEmpty() ? nullptr : d2i_PUBKEY(nullptr, &p, long(der.size())), &EVP_PKEY_free);
}

// The signature covers the raw bytes of `dados`, hashed with SHA-256. OpenSSL returns 1 only on
// success and may return 0 or a negative number otherwise, hence the comparisons with 1 instead of
// a plain truth test.
bool AssinaturaConfere(EVP_PKEY* chave, const QByteArray& dados, const QByteArray& assinatura) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  return contexto && !assinatura.isEmpty() &&
         EVP_DigestVerifyInit(contexto.get(), nullptr, EVP_sha256(), nullptr, chave) == 1 &&
         EVP_DigestVerify(contexto.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
                          size_t(assinatura.size()), reinterpret_cast<const unsigned char*>(dados.constData()),
                          size_t(dados.size())) == 1;
}

// An unreadable file looks the same as an empty one. For the signature this is enough, since
// AssinaturaConfere refuses an empty one.
QByteArray Le(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is hashed as a stream, without loading it whole. The result is 64 lowercase hex digits,
// or empty when the file can't be read, which callers must test for.
QByteArray Sha256DoArquivo(const QString& arquivo) {
  QFile f(arquivo);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f)) return QByteArray();
  return hash.result().toHex();
}

// The folder only this user can enter: what lies there is started.
bool PreparaPasta(const QString& pasta) {
  if (!QDir().mkpath(pasta)) return false;
  // mkpath also succeeds for a folder that already existed, so its nature and owner are checked
  // here. The link test is separate because isDir follows links and would accept one pointing to a
  // folder.
  const QFileInfo info(pasta);
  if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid()) return false;
  return QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

dfe::TIniEmMemoria LeManifesto(const QByteArray& conteudo) {
  dfe::TIniEmMemoria ini;
  try {
    ini.CarregaTexto(QString::fromUtf8(conteudo));
  } catch (const std::exception&) {
    // Not an INI: every key is missing, and a version "xx" is never offered.
    ini.Limpa();
  }
  return ini;
}

}  // namespace

QString NomeDaSituacao(TSituacaoDaAtualizacao situacao) {
  // There is no default case, so a compiler can warn when a new situation lacks a name. Falha
  // leaves the switch and shares the final return.
  switch (situacao) {
    case TSituacaoDaAtualizacao::Atualizado: return QStringLiteral("atualizado");
    case TSituacaoDaAtualizacao::Disponivel: return QStringLiteral("disponivel");
    case TSituacaoDaAtualizacao::Iniciada: return QStringLiteral("iniciada");
    case TSituacaoDaAtualizacao::Desligada: return QStringLiteral("desligada");
    case TSituacaoDaAtualizacao::Falha: break;
  }
  return QStringLiteral("falha");
}

void DefineIdentidadeDoExecutavel(TClssPrograma& programa) {
  programa.DataDaVersao = QDateTime(Edicao().DataDaVersaoNaJanela, QTime(0, 0));
  // The lowest four-digit text, so a manifest with the same date and release "0001" already counts
  // as newer.
  programa.Release = QStringLiteral("0000");
}

bool OfereceAtualizacao(const QString& versao, const QString& release, const QDate& data,
                        const TClssPrograma& programa) {
  // Another version code is refused whatever its date. For equal dates the releases compare as
  // text: "0001" beats "0000", but "10" does not beat "9", so releases need the same number of
  // digits.
  if (versao != programa.Versao) return false;
  const QDate daVersao = programa.DataDaVersao.date();
  return data > daVersao || (data == daVersao && programa.Release.compare(release) < 0);
}

QString PastaDaAtualizacao() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath(QStringLiteral("Brisca/atualizacao"));
}

TResultadoDaAtualizacao VerificaAtualizacao(const TConfiguracaoDaInstalacao& instalacao,
                                            const TClssPrograma& programa) {
  const QString servidor = instalacao.Valor(QStringLiteral("Atualizacao/Servidor")).trimmed();
  const QString pasta = PastaDaAtualizacao();
  // A blank server setting ends the check before any message, folder or connection.
  if (servidor.isEmpty()) return Resultado(TSituacaoDaAtualizacao::Desligada, pasta);

  Mensagem(QStringLiteral("Iniciando verificacao se há novas atualizações."));
  const QUrl endereco(servidor, QUrl::StrictMode);
  if (!endereco.isValid() || endereco.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
      endereco.host().isEmpty())
    return FalhaDita(pasta, QStringLiteral("Erro: o servidor de atualização precisa ser um endereço https: ") +
                                servidor);
  TOpcoesDoDownload opcoes;
  opcoes.SoHttps = true;
  opcoes.SegundosParaConectar = kSegundosDeEspera;
  opcoes.SegundosDePausa = kSegundosDeEspera;
  opcoes.ArquivoCA = instalacao.Valor(QStringLiteral("Atualizacao/ArquivoCA")).trimmed();
  if (!opcoes.ArquivoCA.isEmpty()) {
    // A relative path is taken from the folder of the settings file, not from the working
    // directory; an absolute one stays as it is.
    opcoes.ArquivoCA = QFileInfo(QFileInfo(instalacao.Arquivo()).dir(), opcoes.ArquivoCA).absoluteFilePath();
    if (!QFileInfo(opcoes.ArquivoCA).isFile())
      return FalhaDita(pasta, QStringLiteral("Erro: [Atualizacao] ArquivoCA em ZEVInstalacao.ini: arquivo não "
                                             "encontrado: ") +
                                  opcoes.ArquivoCA);
  }
  const QString textoDaChave = instalacao.Valor(QStringLiteral("Atualizacao/ChavePublica")).trimmed();
  const TChave chave = ChaveDoFornecedor(textoDaChave);
  // A blank key is allowed and limits the check to announcing. Text that doesn't decode to a key
  // stops it here, so a typing error isn't mistaken for a key left out.
  if (!textoDaChave.isEmpty() && !chave)
    return FalhaDita(pasta, QStringLiteral("Erro: [Atualizacao] ChavePublica em ZEVInstalacao.ini não é uma chave "
                                           "pública (base64 da chave em DER)."));

  if (!PreparaPasta(pasta))
    return FalhaDita(pasta, QStringLiteral("Erro: não achei o diretorio temporário para atualizacao"));
  const QDir dir(pasta);
  // One trailing slash is dropped because the paths appended below start with their own.
  const QString base = servidor.endsWith(QLatin1Char('/')) ? servidor.chopped(1) : servidor;

  // An unreachable server ends the check without a word to the user.
  QString motivo;
  TOpcoesDoDownload doManifesto = opcoes;
  doManifesto.TamanhoMaximo = kTamanhoDoManifesto;
  const QString manifesto = dir.filePath(kManifesto);
  if (!BaixaArquivo(base + QStringLiteral("/download/zev800a.upg.xml"), manifesto, doManifesto, &motivo))
    return Resultado(TSituacaoDaAtualizacao::Falha, pasta,
                     QStringLiteral("não foi possível baixar o manifesto da atualização (") + motivo +
                         QLatin1Char(')'));
  // Read once: the same bytes go to the signature check and to the parser, so what is interpreted
  // is what was verified.
  const QByteArray conteudo = Le(manifesto);
  if (chave) {
    const QString assinatura = dir.filePath(kAssinatura);
    const bool baixou =
        BaixaArquivo(base + QStringLiteral("/download/zev800a.upg.xml.sig"), assinatura, doManifesto, &motivo);
    // A signature that can't be downloaded counts as a wrong one. This comes before the manifest
    // is parsed, and both files are removed so that a refused pair doesn't stay in the folder.
    if (!baixou || !AssinaturaConfere(chave.get(), conteudo, Le(assinatura))) {
      QFile::remove(manifesto);
      QFile::remove(assinatura);
      return FalhaDita(pasta, kNaoConfere);
    }
  }

  const dfe::TIniEmMemoria ini = LeManifesto(conteudo);
  // The marker tells an absent key from one present but empty: only the absent key gets the
  // substitute.
  const auto le = [&ini](const QString& nome, const QString& substituto) {
    const QString valor = ini.LeTexto(kSecao, nome, kFaltando);
    return valor == kFaltando ? substituto : valor;
  };
  // The substitutes lean towards no offer: a missing date becomes one in 1889, earlier than any
  // real build, and a missing version becomes "xx".
  const QString datadoexecutavel = le(QStringLiteral("datadoexecutavel"), QStringLiteral("30/12/1889"));
  const QString versao = le(QStringLiteral("versao"), QStringLiteral("xx"));
  const QString release = le(QStringLiteral("release"), QStringLiteral("xx"));
  if (!OfereceAtualizacao(versao, release, TextoParaData(datadoexecutavel), programa))
    return Resultado(TSituacaoDaAtualizacao::Atualizado, pasta);

  const QString oferta = QStringLiteral("Versao atual ") + versao + QLatin1Char('.') + release +
                         QStringLiteral(" Data ") + datadoexecutavel + QStringLiteral(". Sua versao ") +
                         programa.Versao + QLatin1Char('.') + programa.Release + QStringLiteral(" Data ") +
                         programa.DataDaVersao.date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.');
  // Without a key the manifest was not verified, so neither it nor its hash can authorise a
  // download. The user is told of the newer build and the check ends here.
  if (!chave) {
    Mensagem(oferta + QStringLiteral("\r\nAtualização automática desligada: falta [Atualizacao] ChavePublica em "
                                     "ZEVInstalacao.ini."));
    return Resultado(TSituacaoDaAtualizacao::Disponivel, pasta);
  }
  if (Pergunta(oferta + QStringLiteral("\r\nAtualiza o programa?"), QStringLiteral("S")) != QLatin1String("S"))
    return Resultado(TSituacaoDaAtualizacao::Disponivel, pasta);

  Mensagem(QStringLiteral("Iniciando o download da atualização."));
  // Under a name nothing starts until it is checked.
  const QString baixado = dir.filePath(kAtualizador + QStringLiteral(".baixado"));
  bool baixou = false;
  {
    // The inner block ends this object's life before any message below can open.
    CursorDeEspera espera;
    // Uses `opcoes`, not `doManifesto`, since an updater may exceed the manifest's 64 KiB limit.
    baixou = BaixaArquivo(base + QStringLiteral("/download/zev800a.exe"), baixado, opcoes, &motivo);
  }
  if (!baixou)
    return FalhaDita(pasta, QStringLiteral("Erro: não foi possível baixar a atualização (") + motivo +
                                QStringLiteral(")."));
  // Lowercased to match the output of toHex: a manifest with "AB12..." is compared as "ab12...".
  const QByteArray esperado = ini.LeTexto(kSecao, QStringLiteral("sha256")).trimmed().toLower().toLatin1();
  // The empty test is essential: an unreadable file hashes to empty, which would equal a missing
  // `sha256` key and pass as a match.
  if (esperado.isEmpty() || Sha256DoArquivo(baixado) != esperado) {
    QFile::remove(baixado);
    return FalhaDita(pasta, kNaoConfere);
  }
  const QString atualizador = dir.filePath(kAtualizador);
  // QFile::rename doesn't overwrite, so an updater left from an earlier run must go first. If it
  // can't be removed, the rename fails and is reported below.
  QFile::remove(atualizador);
  // Permissions are set before the rename, so the final name appears only on a file already
  // checked and executable.
  if (!QFile::setPermissions(baixado, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner) ||
      !QFile::rename(baixado, atualizador)) {
    QFile::remove(baixado);
    return FalhaDita(pasta, QStringLiteral("Erro: não foi possível preparar a atualização em ") + pasta);
  }
  // No shell and no arguments: only the checked file runs.
  if (!QProcess::startDetached(atualizador, {}, pasta))
    return FalhaDita(pasta, QStringLiteral("Erro: não foi possível iniciar a atualização ") + atualizador);
  // The updater is a detached process and outlives this program; the caller has to end the program
  // on this result.
  return Resultado(TSituacaoDaAtualizacao::Iniciada, pasta);
}

void VerificaAtualizacaoDoPrograma() {
  if (!TemInstalacao()) return;
  // The check runs even with no main window, since the window is tested after it. Other results
  // need nothing here.
  if (VerificaAtualizacao(Instalacao(), Programa()).Situacao == TSituacaoDaAtualizacao::Iniciada &&
      JanelaPrincipal())
    JanelaPrincipal()->Fecha();
}
