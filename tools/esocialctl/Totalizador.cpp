// esocialctl totalizador [--tipo S5001|S-5001|...] arquivo
//   The reader comes from --tipo, or else from the first root element of a
//   known totalizer in the file (evtBasesTrab, evtIrrfBenef...). The file's
//   text goes to the reader as the batch answer hands it over (DefineXml), and
//   the objects are listed: tipo=, Id=, VersaoDF= (for the readers that take
//   the layout from the text), then every field as in esocialctl retorno, and
//   "leitura=ok" or "leitura=falha" last. Exit status: 0 read and with an Id;
//   1 not read, without Id, no file or no totalizer (one line on stderr);
//   2 wrong usage.
#include "Totalizador.h"

#include <cstdio>

#include "Listagens.h"
#include "esocial/framework/Totalizadores.h"

namespace {

int UsoDoTotalizador() {
  QString tipos;
  for (const TTotalizadorConhecido& conhecido : TotalizadoresConhecidos())
    tipos += (tipos.isEmpty() ? QString() : QStringLiteral("|")) + QLatin1String(conhecido.tipo);
  std::fprintf(stderr, "uso: esocialctl totalizador [--tipo %s] <arquivo>\n", tipos.toUtf8().constData());
  return 2;
}

// "S5001" as the batch answer writes it, or the event code "S-5001".
const TTotalizadorConhecido* TotalizadorDoArgumento(const QString& tipo) {
  for (const TTotalizadorConhecido& conhecido : TotalizadoresConhecidos())
    if (tipo == QLatin1String(conhecido.tipo) || tipo == TipoEventoToStr(conhecido.tipoEvento)) return &conhecido;
  return nullptr;
}

}  // namespace

std::optional<int> ExecutaTotalizador(const QStringList& argumentos) {
  if (argumentos.isEmpty() || argumentos.first() != QLatin1String("totalizador")) return std::nullopt;
  const TTotalizadorConhecido* pedido = nullptr;
  QString arquivo;
  for (qsizetype i = 1; i < argumentos.size(); ++i) {
    const QString& item = argumentos.at(i);
    if (item == QLatin1String("--tipo") && !pedido && i + 1 < argumentos.size()) {
      pedido = TotalizadorDoArgumento(argumentos.at(++i));
      if (!pedido) return UsoDoTotalizador();
    } else if (!item.startsWith(QLatin1String("--")) && arquivo.isEmpty()) {
      arquivo = item;
    } else {
      return UsoDoTotalizador();
    }
  }
  if (arquivo.isEmpty()) return UsoDoTotalizador();

  QString texto;
  if (const int status = LeDocumentoDaEntrada(arquivo, texto)) return status;
  const TTotalizadorConhecido* totalizador = pedido;
  if (!totalizador) {
    QStringList raizes;
    for (const TTotalizadorConhecido& conhecido : TotalizadoresConhecidos())
      raizes.append(QLatin1String(conhecido.raiz));
    const qsizetype qual = PrimeiraRaiz(texto, raizes);
    if (qual < 0)
      return FalhaDaListagem(QStringLiteral("Nenhum totalizador reconhecido no arquivo ") + arquivo + QLatin1Char('.'));
    totalizador = &TotalizadoresConhecidos().at(static_cast<std::size_t>(qual));
  }

  const std::shared_ptr<IEventoeSocial> evento = totalizador->cria();
  evento->DefineXml(texto);
  const TEventoTotalizador& lido = evento->EventoTotalizador();
  TListagem listagem;
  listagem.Linha(QStringLiteral("tipo"), TipoEventoToStr(evento->ObtemTipoEvento()));
  lido.ListaCampos(listagem);
  ImprimeListagem(listagem, lido.Lido());
  const QString codigo = TipoEventoToStr(totalizador->tipoEvento);
  if (!lido.Lido())
    return FalhaDaListagem(QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" não foi lido como totalizador ") +
                           codigo + QLatin1Char('.'));
  if (lido.Id.isEmpty())
    return FalhaDaListagem(QStringLiteral("Totalizador ") + codigo + QStringLiteral(" sem Id no arquivo ") + arquivo +
                           QLatin1Char('.'));
  return 0;
}
