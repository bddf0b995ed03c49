#include "esocial/framework/Gerador.h"

#include <QDateTime>
#include <algorithm>
#include <utility>
#include <charconv>

#include "esocial/dfe/Acentos.h"
#include "esocial/dfe/CaracteresXML.h"
#include "esocial/dfe/ConversoesDFe.h"
#include "esocial/dfe/TextosDFe.h"
#include "foundation/DataZero.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Moeda.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"

namespace {

const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kMenorQueMinimo = QStringLiteral("Tamanho menor que o mínimo permitido");
const QString kMaiorQueMaximo = QStringLiteral("Tamanho maior que o máximo permitido");
const QString kSeparadorAmbiguo = QStringLiteral("Valor com separador ambíguo");

QString DoisDigitos(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }
QString QuatroDigitos(int n) { return QString::number(n).rightJustified(4, QLatin1Char('0')); }

bool EhTexto(const QVariant& valor) {
  const int id = valor.typeId();
  return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

// The caller's value as the alerts and the number readings see it: numbers
// with ".", dates as dd/mm/yyyy, whatever the machine's locale.
QString TextoDoValorXML(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return QString();
  switch (valor.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double:
      if (const auto numero = TNumeroDecimal::DeDouble(valor.toDouble())) return numero->TextoGeral(QLatin1Char('.'));
      return QString();
    case QMetaType::QDate: {
      const QDate d = valor.toDate();
      return DoisDigitos(d.day()) + QLatin1Char('/') + DoisDigitos(d.month()) + QLatin1Char('/') +
             QuatroDigitos(d.year());
    }
    case QMetaType::QTime: {
      const QTime t = valor.toTime();
      return DoisDigitos(t.hour()) + QLatin1Char(':') + DoisDigitos(t.minute()) + QLatin1Char(':') +
             DoisDigitos(t.second());
    }
    case QMetaType::QDateTime: {
      const QDateTime m = valor.toDateTime();
      return TextoDoValorXML(m.date()) + QLatin1Char(' ') + TextoDoValorXML(m.time());
    }
    case QMetaType::Bool:
      return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
      if (valor.typeId() == qMetaTypeId<Moeda>())
        return NumeroDoValor(valor).TextoGeral(QLatin1Char('.'));
      if (valor.typeId() == qMetaTypeId<TNumeroDecimal>())
        return valor.value<TNumeroDecimal>().TextoGeral(QLatin1Char('.'));
      return valor.toString();
  }
}

// A whole number of 64 bits: sign and digits, blanks around allowed. A blank
// text is 0; anything else gives nothing.
std::optional<qint64> LeInteiro(const QString& texto) {
  const QString limpo = AllTrim(texto);
  if (limpo.isEmpty()) return 0;
  QByteArray ascii = limpo.toLatin1();
  if (ascii.startsWith('+')) ascii.remove(0, 1);
  qint64 numero = 0;
  const auto r = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), numero);
  if (r.ec != std::errc() || r.ptr != ascii.constData() + ascii.size() || ascii.isEmpty() || ascii == "-")
    return std::nullopt;
  return numero;
}

std::optional<TNumeroDecimal> NumeroDoValorXML(const QVariant& valor) {
  if (!valor.isValid() || valor.isNull()) return TNumeroDecimal();
  if (EhTexto(valor)) return dfe::LeNumero(valor.toString());
  if (valor.typeId() == qMetaTypeId<TNumeroDecimal>()) return valor.value<TNumeroDecimal>();
  try {
    return NumeroDoValor(valor);
  } catch (const EErroDeConversao&) {
    return std::nullopt;  // a date or a Boolean given for a number
  }
}

// The moment a date or time kind writes; nothing when the value is none.
std::optional<QDateTime> MomentoDoValor(const QVariant& valor) {
  const QDateTime zero(DataZero(), QTime(0, 0));
  if (!valor.isValid() || valor.isNull()) return zero;
  switch (valor.typeId()) {
    case QMetaType::QDate:
      return QDateTime(SemDataNula(valor.toDate()), QTime(0, 0));
    case QMetaType::QTime:
      return valor.toTime().isValid() ? QDateTime(DataZero(), valor.toTime()) : zero;
    case QMetaType::QDateTime: {
      const QDateTime m = valor.toDateTime();
      return m.isValid() ? QDateTime(m.date(), m.time()) : zero;
    }
    default:
      break;
  }
  if (!EhTexto(valor)) return std::nullopt;
  const QString texto = AllTrim(valor.toString());
  if (texto.isEmpty()) return zero;
  try {
    return QDateTime(dfe::TextoParaData(texto), QTime(0, 0));
  } catch (const EErroDeConversao&) {
    return std::nullopt;
  }
}

QString TextoDaData(const QDate& d, const QString& separador, bool diaPrimeiro) {
  if (diaPrimeiro) return DoisDigitos(d.day()) + separador + DoisDigitos(d.month()) + separador + QuatroDigitos(d.year());
  return QuatroDigitos(d.year()) + separador + DoisDigitos(d.month()) + separador + DoisDigitos(d.day());
}

QString TextoDaHora(const QTime& t, const QString& separador) {
  return DoisDigitos(t.hour()) + separador + DoisDigitos(t.minute()) + separador + DoisDigitos(t.second());
}

bool EhDecimal(TTipoCampoXML tipo) { return CasasDecimais(tipo) > 0; }

// "1.000" and "1,000": one separator and exactly three digits after it. Read
// as a decimal point it is 1, though a thousand is as likely what was meant.
bool SeparadorAmbiguo(const QVariant& valor) {
  if (!EhTexto(valor)) return false;
  const QString texto = AllTrim(valor.toString());
  const qsizetype ponto = texto.count(QLatin1Char('.'));
  const qsizetype virgula = texto.count(QLatin1Char(','));
  if (ponto + virgula != 1) return false;
  const qsizetype separador = texto.indexOf(ponto == 1 ? QLatin1Char('.') : QLatin1Char(','));
  const QString depois = texto.mid(separador + 1);
  return depois.size() == 3 && depois == dfe::SomenteDigitos(depois);
}

// Printable ASCII without a character XML escapes, without blanks at either
// end or two together: what every treatment below leaves as it is, whatever
// the options. Most values of an event (codes, numbers, dates) are so.
bool SemNadaATratar(const QString& texto) {
  if (texto.isEmpty() || texto.front() == QLatin1Char(' ') || texto.back() == QLatin1Char(' ')) return false;
  char16_t anterior = 0;
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u > 0x7E || u == '&' || u == '<' || u == '>' || u == '"' || u == '\'') return false;
    if (u == ' ' && anterior == ' ') return false;
    anterior = u;
  }
  return true;
}

// Where "<nome>" last opens in the groups' path; -1 when it is not there.
qsizetype UltimoGrupo(const QString& caminho, QStringView nome) {
  const qsizetype tamanho = nome.size() + 2;
  for (qsizetype i = caminho.size() - tamanho; i >= 0; --i)
    if (caminho.at(i) == QLatin1Char('<') && caminho.at(i + tamanho - 1) == QLatin1Char('>') &&
        QStringView(caminho).mid(i + 1, nome.size()) == nome)
      return i;
  return -1;
}

}  // namespace

bool DataVazia(int ano, int mes, int dia) { return ano == 1899 && mes == 12 && dia == 30; }

struct TGerador::TCampoFormatado {
  QString texto;
  bool vazio = false;
  bool invalido = false;
  bool ambiguo = false;
};

TGerador::TCampoFormatado TGerador::Formata(TTipoCampoXML tipo, qint16 minimo, qint16 ocorrencia,
                                            const QVariant& valor) const {
  TCampoFormatado campo;
  const auto completa = [&campo](int largura) { campo.texto = campo.texto.rightJustified(largura, QLatin1Char('0')); };
  switch (tipo) {
    case TTipoCampoXML::tcTexto:
      campo.texto = AllTrim(TextoDoValorXML(valor));
      campo.vazio = campo.texto.isEmpty();
      return campo;
    case TTipoCampoXML::tcTextoOriginal:
      campo.texto = TextoDoValorXML(valor);
      campo.vazio = campo.texto.isEmpty();
      return campo;
    case TTipoCampoXML::tcTextoZeros:
      campo.texto = AllTrim(TextoDoValorXML(valor));
      campo.vazio = campo.texto.isEmpty();
      completa(minimo);
      return campo;
    case TTipoCampoXML::tcDigitos:
      campo.texto = AllTrim(TextoDoValorXML(valor));
      campo.vazio = campo.texto.isEmpty();
      campo.invalido = campo.vazio || campo.texto != dfe::SomenteDigitos(campo.texto);
      return campo;
    case TTipoCampoXML::tcInteiro:
    case TTipoCampoXML::tcInteiro64: {
      const auto numero = LeInteiro(TextoDoValorXML(valor));
      campo.invalido = !numero.has_value();
      campo.texto = QString::number(numero.value_or(0));
      campo.vazio = numero.value_or(0) == 0 && ocorrencia == 0;
      completa(minimo);
      return campo;
    }
    case TTipoCampoXML::tcLogico:
      if (EhTexto(valor)) {
        const QString texto = AllTrim(valor.toString()).toLower();
        campo.invalido = !texto.isEmpty() && texto != QLatin1String("true") && texto != QLatin1String("false");
        campo.texto = texto == QLatin1String("true") ? QStringLiteral("true") : QStringLiteral("false");
      } else {
        campo.texto = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
      }
      return campo;
    default:
      break;
  }

  if (EhDecimal(tipo)) {
    const int casas = CasasDecimais(tipo);
    const auto numero = NumeroDoValorXML(valor);
    campo.invalido = !numero.has_value();
    campo.ambiguo = numero.has_value() && SeparadorAmbiguo(valor);
    if (!numero) {
      campo.texto = QStringLiteral("0.00");
    } else {
      const TNumeroDecimal arredondado = numero->ArredondadoMetadeLongeDoZero(casas);
      // Whether it is whole matters only when the decimals may go.
      const bool inteiro = Opcoes.SuprimirDecimais && arredondado.TruncadoEm(0).TextoGeral(QLatin1Char('.')) ==
                                                          arredondado.TextoGeral(QLatin1Char('.'));
      campo.texto = inteiro ? arredondado.TextoFixo(0, Opcoes.DecimalChar)
                            : arredondado.TextoFixo(casas, Opcoes.DecimalChar);
    }
    campo.vazio = numero.value_or(TNumeroDecimal()).EhZero() && ocorrencia == 0;
    completa(Opcoes.SuprimirDecimais ? minimo : minimo + 1);
    return campo;
  }

  // Dates and times.
  const auto momento = MomentoDoValor(valor);
  campo.invalido = !momento.has_value();
  const QDateTime m = momento.value_or(QDateTime(DataZero(), QTime(0, 0)));
  const QDate d = m.date();
  const QTime t = m.time();
  const bool dataVazia = DataVazia(d.year(), d.month(), d.day());
  const bool horaVazia = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
  switch (tipo) {
    case TTipoCampoXML::tcData:
      campo.texto = TextoDaData(d, QStringLiteral("-"), false);
      campo.vazio = dataVazia;
      break;
    case TTipoCampoXML::tcDataCompacta:
      campo.texto = TextoDaData(d, QString(), false);
      campo.vazio = dataVazia;
      break;
    case TTipoCampoXML::tcDataBarra:
      campo.texto = TextoDaData(d, QStringLiteral("/"), true);
      campo.vazio = dataVazia;
      break;
    case TTipoCampoXML::tcDataDDMMAAAA:
      campo.texto = TextoDaData(d, QString(), true);
      campo.vazio = dataVazia;
      break;
    case TTipoCampoXML::tcDataHora:
      campo.texto = TextoDaData(d, QStringLiteral("-"), false) + QLatin1Char('T') + TextoDaHora(t, QStringLiteral(":"));
      campo.vazio = dataVazia;
      break;
    case TTipoCampoXML::tcDataHoraCompacta:
      campo.texto = TextoDaData(d, QString(), false) + TextoDaHora(t, QString());
      campo.vazio = dataVazia;
      break;
    case TTipoCampoXML::tcHora:
      campo.texto = TextoDaHora(t, QStringLiteral(":"));
      campo.vazio = horaVazia;
      break;
    case TTipoCampoXML::tcHoraCompacta:
      campo.texto = TextoDaHora(t, QString());
      campo.vazio = horaVazia;
      break;
    default:
      break;
  }
  return campo;
}

void TGerador::EscreveGrupo(const QString& tag, const QString& /*id*/, bool contaNivel) {
  const bool fecha = tag.startsWith(QLatin1Char('/'));
  if (!fecha) {
    // The path names the groups, never their attributes or the declaration:
    // an alert points at the element, it does not repeat the document.
    const qsizetype espaco = tag.indexOf(QLatin1Char(' '));
    const QStringView nome = QStringView(tag).left(espaco < 0 ? tag.size() : espaco);
    if (!nome.startsWith(QLatin1Char('?')))
      m_caminhoDeGrupos.append(QLatin1Char('<')).append(nome).append(QLatin1Char('>'));
  } else {
    const QStringView nome = QStringView(tag).mid(1);
    // A closing "det..." group (detVerbas, detPlano...) drops every group
    // opened since the first "det" one, so a list of them never piles up.
    if (nome.startsWith(QLatin1String("det"))) {
      const qsizetype inicio = m_caminhoDeGrupos.indexOf(QLatin1String("<det"));
      if (inicio >= 0) m_caminhoDeGrupos.truncate(inicio);
    } else {
      // The innermost group of that name closes.
      const qsizetype inicio = UltimoGrupo(m_caminhoDeGrupos, nome);
      if (inicio >= 0) m_caminhoDeGrupos.remove(inicio, nome.size() + 2);
    }
  }

  if (contaNivel && fecha) --Opcoes.NivelIdentacao;
  // Appended piece by piece: a group costs no text of its own.
  if (Opcoes.IdentarXML) AcrescentaIdentacao();
  ArquivoFormatoXML.append(QLatin1Char('<')).append(tag);
  ArquivoFormatoXML.append(Opcoes.IdentarXML ? QLatin1String(">\r\n") : QLatin1String(">"));
  if (contaNivel && !fecha) ++Opcoes.NivelIdentacao;
}

void TGerador::EscreveCampo(TTipoCampoXML tipo, const QString& id, const QString& tag, qint16 minimo,
                            qint16 maximo, qint16 ocorrencia, const QVariant& valor, const QString& descricao,
                            bool trataTexto, const QString& atributo) {
  if (ocorrencia < 0) return;
  const QString identificador = id.trimmed();
  const QString nome = tag.trimmed();
  const QString atributos = atributo.trimmed();

  int minimoDeTrabalho = minimo;
  int maximoDeTrabalho = maximo;
  if (EhDecimal(tipo) && !Opcoes.SuprimirDecimais) {
    ++minimoDeTrabalho;  // room for the separator
    ++maximoDeTrabalho;
  }

  const TCampoFormatado campo = Formata(tipo, minimo, ocorrencia, valor);
  if (campo.invalido) AdicionaAlerta(identificador, nome, descricao, kConteudoInvalido);
  if (campo.ambiguo)
    AdicionaAlerta(identificador, nome, descricao,
                   kSeparadorAmbiguo + QStringLiteral(" [") + AllTrim(valor.toString()) + QStringLiteral("]: lido como ") +
                       campo.texto.trimmed());

  QString mensagem;
  const int tamanho = static_cast<int>(campo.texto.size());
  if (ocorrencia == 1 && campo.vazio && minimoDeTrabalho > 0)
    mensagem = kNenhumValor;
  else if (!campo.texto.isEmpty() && tamanho < minimoDeTrabalho)
    mensagem = kMenorQueMinimo;
  if (tamanho > maximoDeTrabalho) mensagem = kMaiorQueMaximo;
  if (!mensagem.isEmpty() && mensagem != kNenhumValor && !campo.vazio)
    mensagem += QStringLiteral(" [") + TextoDoValorXML(valor) + QLatin1Char(']');
  AdicionaAlerta(identificador, nome, descricao, mensagem);

  if (Opcoes.SomenteValidar) return;
  const bool vazioEscrito = ocorrencia == 1 && campo.vazio;
  if (!vazioEscrito && ocorrencia != 1 && campo.vazio) return;
  // Appended piece by piece into the document: an element costs no text of
  // its own.
  QString& xml = ArquivoFormatoXML;
  if (Opcoes.IdentarXML) AcrescentaIdentacao();
  xml.append(QLatin1Char('<')).append(nome);
  if (!atributos.isEmpty()) xml.append(QLatin1Char(' ')).append(atributos);
  if (vazioEscrito && Opcoes.TagVaziaNoFormatoResumido) {
    xml.append(QLatin1String("/>"));
  } else {
    xml.append(QLatin1Char('>'));
    if (!vazioEscrito) xml.append(trataTexto ? TrataTexto(campo.texto) : campo.texto);
    xml.append(QLatin1String("</")).append(nome).append(QLatin1Char('>'));
  }
  if (Opcoes.IdentarXML) xml.append(QLatin1String("\r\n"));
}

QString TGerador::TrataTexto(const QString& texto) const {
  if (SemNadaATratar(texto)) return texto;
  QString tratado = Opcoes.RetirarAcentos ? dfe::TiraAcentos(texto) : texto;
  // Whatever the options, a character XML forbids would make the document one
  // that neither the signature nor the government accepts.
  tratado = dfe::EscapaTextoXML(dfe::TiraCaracteresProibidosXML(tratado));
  if (Opcoes.RetirarEspacos)
    while (tratado.contains(QLatin1String("  "))) tratado.replace(QLatin1String("  "), QLatin1String(" "));
  if (!AllTrim(tratado).isEmpty()) {
    tratado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    tratado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (Opcoes.QuebraLinha != QLatin1String("\n")) tratado.replace(QLatin1Char('\n'), Opcoes.QuebraLinha);
  }
  return AllTrim(tratado);
}

QString TGerador::TrataAtributo(const QString& texto) const {
  const QString tratado = Opcoes.RetirarAcentos ? dfe::TiraAcentos(texto) : texto;
  return dfe::EscapaAtributoXML(dfe::TiraCaracteresProibidosXML(AllTrim(tratado)));
}

void TGerador::AcrescentaIdentacao() {
  ArquivoFormatoXML.append(QString(std::max(0, Opcoes.TamanhoIdentacao * Opcoes.NivelIdentacao), QLatin1Char(' ')));
}

void TGerador::AdicionaAlerta(const QString& id, const QString& tag, const QString& descricao,
                              const QString& mensagem) {
  if (AllTrim(mensagem).isEmpty()) return;
  // One pass over the pattern: a value that happens to hold "%MSG%" stays as it is.
  const std::pair<QLatin1StringView, QString> marcas[] = {
      {QLatin1StringView("%TAGNIVEL%"), m_caminhoDeGrupos},
      {QLatin1StringView("%TAG%"), tag},
      {QLatin1StringView("%ID%"), id},
      {QLatin1StringView("%MSG%"), mensagem},
      {QLatin1StringView("%DESCRICAO%"), AllTrim(descricao)}};
  const QString& formato = Opcoes.FormatoAlerta;
  QString linha;
  qsizetype i = 0;
  while (i < formato.size()) {
    bool trocou = false;
    if (formato.at(i) == QLatin1Char('%')) {
      for (const auto& [marca, valor] : marcas) {
        if (QStringView(formato).mid(i).startsWith(marca)) {
          linha += valor;
          i += marca.size();
          trocou = true;
          break;
        }
      }
    }
    if (!trocou) linha += formato.at(i++);
  }
  ListaDeAlertas.append(linha);
}
