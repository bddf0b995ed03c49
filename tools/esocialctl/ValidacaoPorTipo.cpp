#include "ValidacaoPorTipo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "Tabelas.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/framework/MatrizEventoseSocial.h"
#include "foundation/TerminoPorSinal.h"

namespace {

void Escreve(FILE* saida, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), saida);
}

int Falha(const QString& texto) {
  Escreve(stderr, QStringLiteral("esocialctl: ") + texto + QLatin1Char('\n'));
  return 1;
}

int Uso() {
  std::fputs("uso: esocialctl validate --schemas <pasta> --versao <versão> [arquivo]\n", stderr);
  return 2;
}

QByteArray EntradaPadrao() {
  return LeAteOFimInterrompivel(STDIN_FILENO);
}

}  // namespace

bool PedeValidacaoPorTipo(const QStringList& args) {
  return !args.isEmpty() && args.first() == QLatin1String("validate") && args.contains(QStringLiteral("--schemas"));
}

int ValidaPorTipo(const QStringList& args) {
  QString pasta;
  QString versaoPedida;
  QString caminho;
  for (int i = 0; i < args.size(); ++i) {
    const QString& item = args.at(i);
    if ((item == QLatin1String("--schemas") || item == QLatin1String("--versao")) && i + 1 < args.size()) {
      QString& destino = item == QLatin1String("--schemas") ? pasta : versaoPedida;
      if (!destino.isEmpty()) return Uso();
      destino = args.at(++i);
    } else if (!item.startsWith(QLatin1String("--")) && caminho.isEmpty()) {
      caminho = item;
    } else {
      return Uso();
    }
  }
  if (pasta.isEmpty() || versaoPedida.isEmpty()) return Uso();
  const auto versao = VersaoDoArgumento(versaoPedida);
  if (!versao) {
    Escreve(stderr, QStringLiteral("esocialctl: versão desconhecida: ") + versaoPedida + QLatin1Char('\n'));
    return 2;
  }

  QByteArray xml;
  if (caminho.isEmpty()) {
    xml = EntradaPadrao();
  } else {
    QFile arquivo(caminho);
    if (!QFileInfo(caminho).isFile()) return Falha(QStringLiteral("Arquivo: ") + caminho + QStringLiteral(" não encontrado."));
    if (!arquivo.open(QIODevice::ReadOnly))
      return Falha(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QLatin1Char('.'));
    // The validator gets the bytes as they are, not a re-encoded copy.
    xml = arquivo.readAll();
  }

  bool ok = false;
  const TTipoEvento tipo = TipoEventoDoXml(ok, QString::fromUtf8(xml), *versao);
  const TeSocialSchema schema = TipoEventoToSchemaeSocial(tipo, *versao);
  // A type without a schema of its own cannot be validated: say which type
  // was seen rather than validate against nothing.
  if (!ok || schema == TeSocialSchema::schErro)
    return Falha(QStringLiteral("Tipo de evento não identificado: ") + IdentificadorDoTipoEvento(tipo));

  const QString xsd = QDir(pasta).filePath(SchemaeSocialToStr(schema) + QLatin1Char('-') +
                                           VersaoeSocialToStr(*versao) + QStringLiteral(".xsd"));
  try {
    // The validator finds the government's file when only the letter case
    // differs ("evtReabreEvper" is "evtReabreEvPer-…" on disk).
    const dfe::TResultadoDaValidacao resultado = dfe::TValidadorDeEsquema::Valida(xml, xsd);
    if (resultado.Valido) {
      Escreve(stdout, QStringLiteral("OK\n"));
      return 0;
    }
    for (const QString& mensagem : resultado.Mensagens) Escreve(stdout, mensagem + QLatin1Char('\n'));
    return 1;
  } catch (const dfe::EDFeException& erro) {
    return Falha(erro.Texto());
  }
}
