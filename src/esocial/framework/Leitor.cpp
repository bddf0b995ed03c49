#include "esocial/framework/Leitor.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <charconv>

#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/Entidades.h"
#include "esocial/dfe/TextosDFe.h"
#include "foundation/DataZero.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Textos.h"

namespace {

// Blanks and line breaks at the end of a group belong to the layout, not to it.
QString SemFimEmBranco(const QString& texto) {
  qsizetype fim = texto.size();
  while (fim > 0 && texto.at(fim - 1).unicode() <= 0x20) --fim;
  return texto.left(fim);
}

// Position of the closing "</tag>", or failing that "</tag:", from `de`; the
// index past it in `depois` (the name form ends at its ">").
qsizetype FechamentoDoGrupo(const QString& texto, const QString& tag, qsizetype de, qsizetype& depois) {
  const QString fecha = QLatin1String("</") + tag + QLatin1Char('>');
  qsizetype posicao = texto.indexOf(fecha, de);
  if (posicao >= 0) {
    depois = posicao + fecha.size();
    return posicao;
  }
  const QString fechaComPrefixo = QLatin1String("</") + tag + QLatin1Char(':');
  posicao = texto.indexOf(fechaComPrefixo, de);
  if (posicao < 0) return -1;
  const qsizetype maior = texto.indexOf(QLatin1Char('>'), posicao);
  depois = maior < 0 ? texto.size() : maior + 1;
  return posicao;
}

// Digits at 1-based `posicao`, `tamanho` of them; -1 when they are not all digits.
int Digitos(const QString& texto, int posicao, int tamanho) {
  const QString parte = texto.mid(posicao - 1, tamanho);
  if (parte.size() != tamanho) return -1;
  int valor = 0;
  for (QChar c : parte) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    valor = valor * 10 + (c.unicode() - '0');
  }
  return valor;
}

QDate Data(const QString& texto, int posAno, int posMes, int posDia) {
  return dfe::CodificaData(Digitos(texto, posAno, 4), Digitos(texto, posMes, 2), Digitos(texto, posDia, 2), texto);
}

QTime Hora(const QString& texto, int posHora, int posMinuto, int posSegundo, bool segundosOpcionais) {
  int segundo = Digitos(texto, posSegundo, 2);
  if (segundo < 0 && segundosOpcionais) segundo = 0;
  return dfe::CodificaHora(Digitos(texto, posHora, 2), Digitos(texto, posMinuto, 2), segundo, texto);
}

QDateTime DataHora(const QString& texto) {
  if (texto.contains(QLatin1Char('/'))) {
    const QDate data = Data(texto, 7, 4, 1);
    const QChar separador = texto.size() > 10 ? texto.at(10) : QChar();
    if (separador == QLatin1Char('T') || separador == QLatin1Char(' '))
      return QDateTime(data, Hora(texto, 12, 15, 18, true));
    return QDateTime(data, Hora(texto, 11, 14, 17, true));
  }
  return QDateTime(Data(texto, 1, 6, 9), Hora(texto, 12, 15, 18, true));
}

// Digits only, as 64 bits; a number beyond them is no integer of any document.
qint64 Inteiro(const QString& texto) {
  const QByteArray digitos = dfe::SomenteDigitos(texto).toLatin1();
  if (digitos.isEmpty()) return 0;
  qint64 valor = 0;
  const auto r = std::from_chars(digitos.constData(), digitos.constData() + digitos.size(), valor);
  if (r.ec != std::errc())
    throw EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é um inteiro válido"));
  return valor;
}

}  // namespace

int PosicaoDoAtributo(const QString& nome, const QString& texto, int inicio) {
  const qsizetype de = std::max(0, inicio - 1);
  if (nome.endsWith(QLatin1Char('='))) return static_cast<int>(texto.indexOf(nome, de) + 1);
  qsizetype posicao = texto.indexOf(nome + QLatin1Char('='), de);
  if (posicao < 0) posicao = texto.indexOf(nome + QLatin1Char(' '), de);
  return static_cast<int>(posicao + 1);
}

int TLeitor::UltimaPosicao(const QString& parte, const QString& texto) {
  return static_cast<int>(texto.lastIndexOf(parte) + 1);
}

QString TLeitor::ExtraiGrupo(int nivel, const QString& tagInicio, const QString& tagFim, int ocorrencia) {
  if (nivel < 1 || nivel > 10)
    throw dfe::EDFeException(QStringLiteral("Nível de grupo inválido: ") + QString::number(nivel));
  m_niveis[0] = Arquivo;
  const QString inicio = tagInicio.trimmed();
  const QString fim = tagFim.trimmed().isEmpty() ? inicio : tagFim.trimmed();
  Grupo.clear();
  QString texto = m_niveis[nivel - 1];

  // The n-th group is the first one after the n - 1 before it.
  const QString fecha = QLatin1String("</") + fim + QLatin1Char('>');
  for (int i = 1; i < ocorrencia; ++i) {
    const qsizetype posicao = texto.indexOf(fecha);
    if (posicao < 0) return QString();
    texto = texto.mid(posicao + fecha.size());
  }

  qsizetype depois = 0;
  if (FechamentoDoGrupo(texto, fim, 0, depois) < 0) return QString();
  texto.truncate(depois + 1);

  qsizetype comeco = texto.indexOf(QLatin1Char('<') + inicio + QLatin1Char('>'));
  if (comeco < 0) comeco = texto.indexOf(QLatin1Char('<') + inicio + QLatin1Char(' '));
  if (comeco < 0) comeco = texto.indexOf(QLatin1Char('<') + inicio + QLatin1Char(':'));
  if (comeco < 0) return QString();
  if (FechamentoDoGrupo(texto, fim, comeco, depois) < 0) return QString();

  const QString grupo = SemFimEmBranco(texto.mid(comeco, depois - comeco));
  m_niveis[nivel] = grupo;
  Grupo = grupo;
  return grupo;
}

QString TLeitor::TextoDoCampo(const QString& tag, const QString& tagParada) const {
  // Case-insensitive searches on the group itself: an upper-cased copy may
  // differ in length (ß is SS) and put the positions out of step.
  const QString nome = tag.trimmed();
  const QString abre = QLatin1Char('<') + nome + QLatin1Char('>');
  const QString fecha = QLatin1String("</") + nome + QLatin1Char('>');
  const qsizetype inicio = Grupo.indexOf(abre, 0, Qt::CaseInsensitive);
  qsizetype limite;
  if (!tagParada.trimmed().isEmpty()) {
    limite = Grupo.indexOf(QLatin1Char('<') + tagParada.trimmed() + QLatin1Char('>'), 0, Qt::CaseInsensitive);
    if (limite < 0) limite = inicio;
  } else {
    limite = Grupo.indexOf(fecha, 0, Qt::CaseInsensitive);
  }
  if (limite < inicio) return QString();

  qsizetype conteudo;
  if (inicio >= 0) {
    conteudo = inicio + abre.size();
  } else {
    // The tag carries attributes: the content follows the last ">" before the limit.
    const qsizetype maior = limite > 0 ? Grupo.lastIndexOf(QLatin1Char('>'), limite - 1) : -1;
    if (maior < 0) return QString();
    conteudo = maior + 1;
  }
  const qsizetype final = Grupo.indexOf(fecha, conteudo, Qt::CaseInsensitive);
  if (final < 0) return QString();
  return AllTrim(Grupo.mid(conteudo, final - conteudo));
}

QVariant TLeitor::NumeroDecimal(const QString& texto, int casas) const {
  if (!FloatIsIntString) return QVariant::fromValue(dfe::TextoParaNumero(texto));
  QString digitos = AllTrim(texto);
  if (digitos.isEmpty()) return QVariant::fromValue(TNumeroDecimal());
  const bool negativo = digitos.startsWith(QLatin1Char('-'));
  if (negativo) digitos.remove(0, 1);
  digitos = digitos.rightJustified(casas, QLatin1Char('0'));
  digitos.insert(digitos.size() - casas, QLatin1Char('.'));
  if (negativo) digitos.prepend(QLatin1Char('-'));
  return QVariant::fromValue(TNumeroDecimal::DeTexto(digitos).value_or(TNumeroDecimal()));
}

QVariant TLeitor::LeCampo(TTipoCampoXML tipo, const QString& tag, const QString& tagParada) const {
  return ConverteCampo(tipo, TextoDoCampo(tag, tagParada), tag);
}

QVariant TLeitor::ConverteCampo(TTipoCampoXML tipo, const QString& textoDoElemento, const QString& tag) const {
  const QString texto = AllTrim(textoDoElemento);
  const bool vazio = texto.isEmpty();
  const QDate zero = DataZero();
  switch (tipo) {
    case TTipoCampoXML::tcTexto:
      return dfe::DecodificaEntidades(texto);
    case TTipoCampoXML::tcDigitos:
      return texto;
    case TTipoCampoXML::tcInteiro:
    case TTipoCampoXML::tcInteiro64:
      return QVariant::fromValue(Inteiro(texto));
    case TTipoCampoXML::tcData:
      return vazio ? zero : Data(texto, 1, 6, 9);
    case TTipoCampoXML::tcDataCompacta:
      return vazio ? zero : Data(texto, 1, 5, 7);
    case TTipoCampoXML::tcDataBarra:
      return vazio ? zero : Data(texto, 7, 4, 1);
    case TTipoCampoXML::tcDataDDMMAAAA:
      return vazio ? zero : Data(texto, 5, 3, 1);
    case TTipoCampoXML::tcDataHora:
      return vazio ? QDateTime(zero, QTime(0, 0)) : DataHora(texto);
    case TTipoCampoXML::tcDataHoraCompacta:
      return vazio ? QDateTime(zero, QTime(0, 0)) : QDateTime(Data(texto, 1, 5, 7), Hora(texto, 9, 11, 13, false));
    case TTipoCampoXML::tcHora:
      return vazio ? QTime(0, 0) : Hora(texto, 1, 4, 7, false);
    case TTipoCampoXML::tcHoraCompacta:
      return vazio ? QTime(0, 0) : Hora(texto, 1, 3, 5, false);
    default:
      break;
  }
  if (const int casas = CasasDecimais(tipo); casas > 0) return NumeroDecimal(texto, casas);
  throw dfe::EDFeException(QStringLiteral("Tag <") + tag.trimmed().toUpper() +
                           QStringLiteral("> com conteúdo inválido. ") + texto);
}

QString TLeitor::LeAtributo(const QString& nome, const QString& elemento) const {
  const QString atributo = nome.trimmed();
  const QString onde = elemento.trimmed();
  if (atributo.isEmpty()) return QString();
  int posicao = PosicaoDoAtributo(atributo, Grupo, 1);
  if (!onde.isEmpty()) {
    const int posicaoDoElemento = static_cast<int>(Grupo.indexOf(onde) + 1);
    if (posicaoDoElemento > 0 && posicao < posicaoDoElemento)
      posicao = PosicaoDoAtributo(atributo, Grupo, posicaoDoElemento);
  }
  if (posicao == 0) return QString();

  const QString resto = AllTrim(Grupo.mid(posicao - 1 + atributo.size()));
  const qsizetype aspas = resto.indexOf(QLatin1Char('"'));
  const qsizetype apostrofo = resto.indexOf(QLatin1Char('\''));
  qsizetype abre = aspas;
  if (abre < 0 || (apostrofo >= 0 && apostrofo < abre)) abre = apostrofo;
  if (abre < 0) return QString();
  const qsizetype fecha = resto.indexOf(resto.at(abre), abre + 1);
  if (fecha < 0) return QString();
  return dfe::DecodificaEntidades(AllTrim(resto.mid(abre + 1, fecha - abre - 1)));
}
