// esocialctl retorno [arquivo]
//   The answer's kind comes from its root (retornoEnvioLoteEventos,
//   retornoProcessamentoLoteEventos, retornoConsultaIdentificadoresEvts,
//   download); its reader fills the objects, which are listed one
//   "caminho=valor" line per field (see LeituraPorTabela.h), the batch answers
//   with their situacao (aceito or recusado), and "leitura=ok" or
//   "leitura=falha" last. Exit status: 0 read, 1 not read (or no file, or no
//   answer known, or a document the government never sends: a DOCTYPE,
//   another encoding, two roots, more than 256 levels, above 20 MB), 2 wrong
//   usage.
#include "Retorno.h"

#include <QFileInfo>
#include <cstdio>
#include <functional>

#include "Listagens.h"
#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/RetConsultaIdentEvt.h"
#include "esocial/framework/RetConsultaLote.h"
#include "esocial/framework/RetDownloadEvt.h"
#include "esocial/framework/RetEnvioLote.h"

namespace {

// Reads the text with the answer object and lists it.
template <typename TRetorno>
int LeELista(const QString& texto) {
  TRetorno retorno;
  retorno.Leitor.Arquivo = texto;
  const bool lido = retorno.LeXML();
  TListagem listagem;
  retorno.Lista(listagem);
  ImprimeListagem(listagem, lido);
  return lido ? 0 : 1;
}

struct TLeitorDeRetorno {
  const char* raiz;
  int (*le)(const QString&);
};

constexpr TLeitorDeRetorno kRetornos[] = {
    {"retornoEnvioLoteEventos", LeELista<TRetEnvioLote>},
    {"retornoProcessamentoLoteEventos", LeELista<TRetConsultaLote>},
    {"retornoConsultaIdentificadoresEvts", LeELista<TRetConsultaIdentEvt>},
    {"download", LeELista<TRetDownloadEvt>},
};

}  // namespace

std::optional<int> ExecutaRetorno(const QStringList& argumentos) {
  if (argumentos.isEmpty() || argumentos.first() != QLatin1String("retorno")) return std::nullopt;
  if (argumentos.size() > 2 || (argumentos.size() == 2 && argumentos.at(1).startsWith(QLatin1String("--")))) {
    std::fputs("uso: esocialctl retorno [<arquivo>]\n", stderr);
    return 2;
  }
  const QString arquivo = argumentos.value(1);
  // Too big a file is refused before it is read into memory.
  if (!arquivo.isEmpty() && QFileInfo(arquivo).size() > kTamanhoMaximoDaResposta)
    return FalhaDaListagem(QStringLiteral("Retorno maior que o limite de %1 bytes.").arg(kTamanhoMaximoDaResposta));
  QString texto;
  if (const int status = LeDocumentoDaEntrada(arquivo, texto)) return status;
  if (const QString recusa = RecusaDoRetorno(texto); !recusa.isEmpty()) return FalhaDaListagem(recusa);
  QStringList raizes;
  for (const TLeitorDeRetorno& retorno : kRetornos) raizes.append(QLatin1String(retorno.raiz));
  const qsizetype qual = PrimeiraRaiz(texto, raizes);
  if (qual < 0)
    return FalhaDaListagem(arquivo.isEmpty() ? QStringLiteral("Nenhum retorno reconhecido na entrada.")
                                             : QStringLiteral("Nenhum retorno reconhecido no arquivo ") + arquivo +
                                                   QLatin1Char('.'));
  return kRetornos[qual].le(texto);
}
