#include "Listagens.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "Tabelas.h"
#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/LeituraPorTabela.h"
#include "foundation/TerminoPorSinal.h"

namespace {

void EscreveTexto(FILE* saida, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), saida);
}

qsizetype RaizEntre(const TElementoXml& elemento, const QStringList& raizes) {
  for (const TElementoXml& filho : elemento.Filhos()) {
    for (qsizetype i = 0; i < raizes.size(); ++i)
      if (filho.Nome().compare(raizes.at(i), Qt::CaseInsensitive) == 0) return i;
    if (const qsizetype dentro = RaizEntre(filho, raizes); dentro >= 0) return dentro;
  }
  return -1;
}

}  // namespace

qsizetype PrimeiraRaiz(const QString& texto, const QStringList& raizes) {
  return RaizEntre(TDocumentoXml(texto).Raiz(), raizes);
}

int LeDocumentoDaEntrada(const QString& arquivo, QString& texto) {
  if (!arquivo.isEmpty()) return LeArquivoDeTexto(arquivo, texto);
  const QByteArray bruto = LeAteOFimInterrompivel(STDIN_FILENO);
  texto = QString::fromUtf8(bruto);
  return 0;
}

void ImprimeListagem(const TListagem& listagem, bool lido) {
  QString saida;
  for (const QString& linha : listagem.Linhas()) saida += linha + QLatin1Char('\n');
  saida += lido ? QStringLiteral("leitura=ok\n") : QStringLiteral("leitura=falha\n");
  EscreveTexto(stdout, saida);
}

int FalhaDaListagem(const QString& texto, int status) {
  EscreveTexto(stderr, QStringLiteral("esocialctl: ") + texto + QLatin1Char('\n'));
  return status;
}
