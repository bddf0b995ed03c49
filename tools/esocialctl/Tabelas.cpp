// esocialctl's verbs over the eSocial code tables and the event matrix:
//   esocialctl codigo ENUM [TEXT]
//   esocialctl matriz
//   esocialctl tipo --versao VERSAO FILE
#include "Tabelas.h"

#include <QFile>
#include <cstdio>
#include <optional>

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/ListasDeCodigoseSocial.h"
#include "esocial/framework/MatrizEventoseSocial.h"

namespace {

void Escreve(FILE* saida, const QString& texto) {
  const QByteArray bytes = texto.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), saida);
}

int Falha(const QString& texto, int status) {
  Escreve(stderr, QStringLiteral("esocialctl: ") + texto + QLatin1Char('\n'));
  return status;
}

std::optional<TVersaoeSocial> VersaoDoIdentificador(const QString& nome) {
  for (int i = 0; i <= static_cast<int>(TVersaoeSocial::veS01_02_00); ++i)
    if (nome == IdentificadorDaVersaoeSocial(static_cast<TVersaoeSocial>(i))) return static_cast<TVersaoeSocial>(i);
  return std::nullopt;
}

}  // namespace

int UsoTabelas() {
  std::fputs(
      "uso: esocialctl codigo <enumeração> [<texto>]\n"
      "     esocialctl matriz\n"
      "     esocialctl tipo --versao <versão> <arquivo>\n",
      stderr);
  return 2;
}

int Codigo(const QStringList& args) {
  if (args.isEmpty() || args.size() > 2) return UsoTabelas();
  const TListaDeCodigos* e = ListaDeCodigoseSocial(args.at(0));
  if (!e) return Falha(QStringLiteral("enumeração desconhecida: ") + args.at(0), 2);
  if (args.size() == 1) {
    for (int i = 0; i < e->Quantidade; ++i) Escreve(stdout, QString::number(i) + QLatin1Char('\t') + e->Codigo(i) + QLatin1Char('\n'));
    return 0;
  }
  if (!e->Valor) return Falha(QStringLiteral("enumeração sem conversão de texto: ") + args.at(0), 2);
  bool ok = true;
  int valor = 0;
  try {
    valor = e->Valor(ok, args.at(1));
  } catch (const dfe::EDFeException& erro) {
    return Falha(erro.Texto(), 1);
  }
  Escreve(stdout, QString::number(valor) + QLatin1Char('\t') + e->Codigo(valor) + QLatin1Char('\t') +
                      (ok ? QStringLiteral("ok") : QStringLiteral("falha")) + QLatin1Char('\n'));
  return 0;
}

int Matriz(const QStringList& args) {
  if (!args.isEmpty()) return UsoTabelas();
  for (const TRecMatrixEventoInfo& linha : MatrizEventoseSocial()) {
    const QStringList campos = {IdentificadorDoTipoEvento(linha.TipoEvento), linha.Codigo,
                                IdentificadorDaVersaoeSocial(linha.Versao),   linha.RotuloVersao,
                                linha.NomeEvento,                             IdentificadorDoSchemaeSocial(linha.Schema),
                                linha.NomeSchema};
    Escreve(stdout, campos.join(QLatin1Char('\t')) + QLatin1Char('\n'));
  }
  return 0;
}

std::optional<TVersaoeSocial> VersaoDoArgumento(const QString& nome) { return VersaoDoIdentificador(nome); }

int LeArquivoDeTexto(const QString& caminho, QString& texto) {
  QFile arquivo(caminho);
  if (!arquivo.exists()) return Falha(QStringLiteral("Arquivo: ") + caminho + QStringLiteral(" não encontrado."), 1);
  if (!arquivo.open(QIODevice::ReadOnly))
    return Falha(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QLatin1Char('.'), 1);
  texto = QString::fromUtf8(arquivo.readAll());
  return 0;
}

bool SemConteudo(const QString& texto) {
  QString resto = texto.trimmed();
  if (resto.startsWith(QChar(0xFEFF))) resto = resto.mid(1).trimmed();
  if (resto.startsWith(QLatin1String("<?xml"))) {
    const qsizetype fim = resto.indexOf(QLatin1String("?>"));
    resto = fim < 0 ? QString() : resto.mid(fim + 2).trimmed();
  }
  return resto.isEmpty();
}

TTipoEvento TipoDoTexto(bool& ok, const QString& texto, TVersaoeSocial versao) {
  // XML or INI by the first character that is not blank.
  for (const QChar c : texto) {
    if (c.isSpace()) continue;
    if (c == QLatin1Char('<')) return TipoEventoDoXml(ok, texto, versao);
    break;
  }
  return TipoEventoDoIni(ok, texto, versao);
}

int Tipo(const QStringList& args) {
  if (args.size() != 3 || args.at(0) != QLatin1String("--versao")) return UsoTabelas();
  const auto versao = VersaoDoArgumento(args.at(1));
  if (!versao) return Falha(QStringLiteral("versão desconhecida: ") + args.at(1), 2);
  QString texto;
  if (const int status = LeArquivoDeTexto(args.at(2), texto)) return status;
  if (SemConteudo(texto)) return Falha(QStringLiteral("Arquivo: ") + args.at(2) + QStringLiteral(" está vazio."), 1);
  bool ok = false;
  const TTipoEvento tipo = TipoDoTexto(ok, texto, *versao);
  Escreve(stdout, IdentificadorDoTipoEvento(tipo) + QLatin1Char('\t') + TipoEventoToStr(tipo) + QLatin1Char('\t') +
                      (ok ? QLatin1Char('S') : QLatin1Char('N')) + QLatin1Char('\n'));
  return 0;
}
