// esocialctl post --url U --acao A [--pfx F --senha-arquivo F] [--ca PEM]
//                 [--timeout ms] [--tentativas n] [--intervalo ms]
//                 [--resultado ELEMENTO] [arquivo]
//     posts the file (or stdin) byte for byte as a SOAP 1.1 request and prints
//     the answer body, or with --resultado the content of that element.
// The server is always verified: against --ca, or the system's authorities.
// The password is the first line of --senha-arquivo, never on the command line.
// Exit status: 0 done, 1 failed (one line on stderr), 2 wrong usage.
#include "Post.h"

#include "Verbos.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "esocial/dfe/Certificado.h"
#include "esocial/dfe/ClienteHttps.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/RespostaSoap.h"
#include "foundation/TerminoPorSinal.h"

namespace {

using EUsoDoPost = EUsoDoVerbo;

int UsoDoPost() {
  std::fputs(
      "uso: esocialctl post --url U --acao A [--pfx F --senha-arquivo F] [--ca PEM] [--timeout ms]\n"
      "                     [--tentativas n] [--intervalo ms] [--resultado ELEMENTO] [arquivo]\n",
      stderr);
  return 2;
}


QByteArray LeArquivoDoPost(const QString& caminho) {
  QFile arquivo(caminho);
  if (!QFileInfo(caminho).isFile())
    throw dfe::EDFeException(QStringLiteral("Arquivo: ") + caminho + QStringLiteral(" não encontrado."));
  if (!arquivo.open(QIODevice::ReadOnly))
    throw dfe::EDFeException(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QLatin1Char('.'));
  return arquivo.readAll();
}

QString PrimeiraLinha(const QString& caminho) {
  QFile arquivo(caminho);
  if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly))
    throw dfe::EDFeException(QStringLiteral("Arquivo de senha não encontrado: ") + caminho);
  QByteArray linha = arquivo.readLine();
  while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
  return QString::fromUtf8(linha);
}

int Numero(const QMap<QString, QString>& opcoes, const QString& nome, int padrao, int minimo) {
  if (!opcoes.contains(nome)) return padrao;
  bool ok = false;
  const int valor = opcoes.value(nome).toInt(&ok);
  if (!ok || valor < minimo) throw EUsoDoPost();
  return valor;
}

int Posta(const QStringList& lista) {
  static const QStringList kOpcoes = {"--url",      "--acao",       "--pfx",       "--senha-arquivo", "--ca",
                                      "--timeout",  "--tentativas", "--intervalo", "--resultado"};
  QMap<QString, QString> opcoes;
  QString arquivo;
  for (int i = 0; i < lista.size(); ++i) {
    const QString& item = lista.at(i);
    if (kOpcoes.contains(item)) {
      if (i + 1 >= lista.size() || opcoes.contains(item)) throw EUsoDoPost();
      opcoes.insert(item, lista.at(++i));
    } else if (!item.startsWith(QLatin1String("--")) && arquivo.isEmpty()) {
      arquivo = item;
    } else {
      throw EUsoDoPost();
    }
  }
  const QString url = opcoes.value(QStringLiteral("--url"));
  const QString acao = opcoes.value(QStringLiteral("--acao"));
  const bool temPfx = opcoes.contains(QStringLiteral("--pfx"));
  if (url.isEmpty() || acao.isEmpty() || temPfx != opcoes.contains(QStringLiteral("--senha-arquivo")))
    throw EUsoDoPost();

  dfe::TOpcoesHttps configuracao;
  configuracao.ArquivoCA = opcoes.value(QStringLiteral("--ca"));
  configuracao.TimeOut = Numero(opcoes, QStringLiteral("--timeout"), configuracao.TimeOut, 1);
  configuracao.Tentativas = Numero(opcoes, QStringLiteral("--tentativas"), configuracao.Tentativas, 1);
  configuracao.IntervaloTentativas =
      Numero(opcoes, QStringLiteral("--intervalo"), configuracao.IntervaloTentativas, 0);
  if (!configuracao.ArquivoCA.isEmpty() && !QFileInfo(configuracao.ArquivoCA).isFile())
    throw dfe::EDFeException(QStringLiteral("Arquivo: ") + configuracao.ArquivoCA + QStringLiteral(" não encontrado."));

  dfe::TCertificado certificado;
  if (temPfx)
    certificado.Carrega(opcoes.value(QStringLiteral("--pfx")),
                        PrimeiraLinha(opcoes.value(QStringLiteral("--senha-arquivo"))));

  QByteArray corpo;
  if (!arquivo.isEmpty()) {
    corpo = LeArquivoDoPost(arquivo);
  } else {
    corpo = LeAteOFimInterrompivel(STDIN_FILENO);
  }

  dfe::TClienteHttps cliente(configuracao);
  QByteArray resposta = cliente.Envia(url, corpo, acao, temPfx ? &certificado : nullptr);
  if (opcoes.contains(QStringLiteral("--resultado")))
    resposta = dfe::ExtraiResultado(QString::fromUtf8(resposta), opcoes.value(QStringLiteral("--resultado"))).toUtf8() + '\n';
  std::fwrite(resposta.constData(), 1, static_cast<size_t>(resposta.size()), stdout);
  return 0;
}

}  // namespace

std::optional<int> ExecutaPost(const QStringList& argumentos) {
  return ExecutaVerbo(argumentos, {{"post", Posta}}, UsoDoPost);
}
