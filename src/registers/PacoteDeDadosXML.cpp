#include "registers/PacoteDeDadosXML.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "foundation/Moeda.h"

namespace {

using Tipo = TColunaDoPacote::Tipo;

struct TNomeDoTipo {
  Tipo tipo;
  const char* nome;
};

constexpr TNomeDoTipo kTipos[] = {
    {Tipo::Texto, "string"}, {Tipo::Data, "date"}, {Tipo::DataHora, "dateTime"},
    {Tipo::Decimal, "fixed"}, {Tipo::Moeda, "r8"},
};

QString NomeDoTipo(const TColunaDoPacote& coluna) {
  if (coluna.Qual == Tipo::Inteiro) return QStringLiteral("i") + QString::number(coluna.Bytes);
  for (const TNomeDoTipo& t : kTipos)
    if (t.tipo == coluna.Qual) return QString::fromLatin1(t.nome);
  return QStringLiteral("string");
}

bool TipoDoNome(const QString& nome, TColunaDoPacote& coluna) {
  // Integers of any width come back as one type.
  for (const char* inteiro : {"i1", "i2", "i4", "i8", "ui1", "ui2", "ui4"})
    if (nome == QLatin1String(inteiro)) {
      coluna.Qual = Tipo::Inteiro;
      coluna.Bytes = nome.right(1).toInt();
      return true;
    }
  for (const TNomeDoTipo& t : kTipos)
    if (nome == QLatin1String(t.nome)) {
      coluna.Qual = t.tipo;
      return true;
    }
  return false;
}

const QString kFormatoData = QStringLiteral("yyyyMMdd");
const QString kFormatoDataHora = QStringLiteral("yyyyMMdd'T'HH:mm:sszzz");

[[noreturn]] void Falha(const QString& arquivo, const QString& motivo) {
  throw EErroDeArquivo(QStringLiteral("Erro: o arquivo ") + arquivo + QStringLiteral(" não pôde ser lido: ") + motivo);
}

// A decimal as exact text with the column's decimals; empty when it is none.
QString Decimal(const QString& texto, int decimais) {
  static const QRegularExpression kNumero(QStringLiteral("^([+-]?)([0-9]+)(?:\\.([0-9]+))?$"));
  const QRegularExpressionMatch m = kNumero.match(texto.trimmed());
  if (!m.hasMatch()) return QString();
  QString fracao = m.captured(3);
  // More decimals than the column keeps are not cut here: the register
  // rounds them as the database would.
  if (fracao.size() < decimais) fracao = fracao.leftJustified(decimais, QLatin1Char('0'));
  QString inteiro = m.captured(2);
  while (inteiro.size() > 1 && inteiro.startsWith(QLatin1Char('0'))) inteiro.remove(0, 1);
  const QString sinal = m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
  return fracao.isEmpty() ? sinal + inteiro : sinal + inteiro + QLatin1Char('.') + fracao;
}

QString EmTexto(const TColunaDoPacote& coluna, const QVariant& valor) {
  switch (coluna.Qual) {
    case Tipo::Data:
      return valor.toDate().toString(kFormatoData);
    case Tipo::DataHora:
      return valor.toDateTime().toString(kFormatoDataHora);
    default:
      // Money in a packet has the database's two places.
      if (valor.userType() == qMetaTypeId<Moeda>()) return valor.value<Moeda>().Texto(2, QLatin1Char('.'));
      return valor.toString();
  }
}

// Null when `texto` does not suit the column.
QVariant DoTexto(const TColunaDoPacote& coluna, const QString& texto, bool& ok) {
  ok = true;
  switch (coluna.Qual) {
    case Tipo::Inteiro: {
      const qlonglong n = texto.trimmed().toLongLong(&ok);
      return ok ? QVariant(n) : QVariant();
    }
    case Tipo::Texto:
      return coluna.Largura > 0 ? texto.left(coluna.Largura) : texto;
    case Tipo::Data: {
      const QDate d = QDate::fromString(texto, kFormatoData);
      ok = d.isValid();
      return ok ? QVariant(d) : QVariant();
    }
    case Tipo::DataHora: {
      QDateTime d = QDateTime::fromString(texto, kFormatoDataHora);
      if (!d.isValid()) d = QDateTime::fromString(texto, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
      ok = d.isValid();
      return ok ? QVariant(d) : QVariant();
    }
    case Tipo::Decimal:
    case Tipo::Moeda: {
      const QString d = Decimal(texto, coluna.Decimais);
      ok = !d.isEmpty();
      return ok ? QVariant(d) : QVariant();
    }
  }
  ok = false;
  return QVariant();
}

}  // namespace

TPacoteDeDados TPacoteDeDados::DasColunas(const std::vector<TColuna>& colunas) {
  TPacoteDeDados pacote;
  for (const TColuna& c : colunas) {
    TColunaDoPacote p;
    p.Nome = c.Nome.toUpper();
    switch (c.Tipo) {
      case QMetaType::Short:
      case QMetaType::Int:
      case QMetaType::LongLong:
        p.Qual = Tipo::Inteiro;
        break;
      case QMetaType::QDate:
        p.Qual = Tipo::Data;
        break;
      case QMetaType::QDateTime:
        p.Qual = Tipo::DataHora;
        break;
      case QMetaType::Double:
        p.Qual = Tipo::Decimal;
        p.Decimais = qMax(0, c.Escala);
        p.Largura = 18;
        break;
      default:
        p.Qual = Tipo::Texto;
        p.Largura = c.Tamanho;
        break;
    }
    pacote.Colunas.push_back(p);
  }
  return pacote;
}

int TPacoteDeDados::IndiceDaColuna(const QString& nome) const {
  for (size_t i = 0; i < Colunas.size(); ++i)
    if (Colunas[i].Nome.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

void TPacoteDeDados::AdicionaLinha(const QVariantList& valores) {
  QVariantList linha;
  for (size_t i = 0; i < Colunas.size(); ++i) {
    const QVariant v = static_cast<int>(i) < valores.size() ? valores.at(static_cast<int>(i)) : QVariant();
    if (!v.isValid() || v.isNull()) {
      linha << QVariant();
      continue;
    }
    bool ok = false;
    const QVariant convertido = DoTexto(Colunas[i], EmTexto(Colunas[i], v), ok);
    linha << (ok ? convertido : QVariant());
  }
  Linhas.push_back(linha);
}

void TPacoteDeDados::Grava(const QString& arquivo) const {
  QSaveFile saida(arquivo);
  if (!saida.open(QIODevice::WriteOnly))
    throw EErroDeArquivo(QStringLiteral("Erro: não foi possível gravar ") + arquivo + QStringLiteral(": ") +
                         saida.errorString());
  if (!Escreve(saida) || !saida.commit())
    throw EErroDeArquivo(QStringLiteral("Erro: não foi possível gravar ") + arquivo + QStringLiteral(": ") +
                         saida.errorString());
}

QString TPacoteDeDados::Texto() const {
  QBuffer saida;
  saida.open(QIODevice::WriteOnly);
  Escreve(saida);
  return QString::fromUtf8(saida.data());
}

bool TPacoteDeDados::Escreve(QIODevice& saida) const {
  QXmlStreamWriter xml(&saida);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("DATAPACKET"));
  xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
  xml.writeStartElement(QStringLiteral("METADATA"));
  xml.writeStartElement(QStringLiteral("FIELDS"));
  for (const TColunaDoPacote& c : Colunas) {
    xml.writeEmptyElement(QStringLiteral("FIELD"));
    xml.writeAttribute(QStringLiteral("attrname"), c.Nome);
    xml.writeAttribute(QStringLiteral("fieldtype"), NomeDoTipo(c));
    if (c.Qual == Tipo::Moeda) xml.writeAttribute(QStringLiteral("SUBTYPE"), QStringLiteral("Money"));
    if (c.Largura > 0 && c.Qual != Tipo::Moeda) xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(c.Largura));
    if (c.Qual == Tipo::Decimal) xml.writeAttribute(QStringLiteral("DECIMALS"), QString::number(c.Decimais));
  }
  xml.writeEndElement();  // FIELDS
  xml.writeEndElement();  // METADATA
  xml.writeStartElement(QStringLiteral("ROWDATA"));
  for (const QVariantList& linha : Linhas) {
    xml.writeEmptyElement(QStringLiteral("ROW"));
    for (size_t i = 0; i < Colunas.size() && static_cast<int>(i) < linha.size(); ++i) {
      const QVariant& v = linha.at(static_cast<int>(i));
      if (v.isValid() && !v.isNull()) xml.writeAttribute(Colunas[i].Nome, EmTexto(Colunas[i], v));
    }
  }
  xml.writeEndElement();  // ROWDATA
  xml.writeEndElement();  // DATAPACKET
  xml.writeEndDocument();
  return !xml.hasError();
}

TPacoteDeDados TPacoteDeDados::Le(const QString& arquivo) {
  QFile entrada(arquivo);
  if (!entrada.open(QIODevice::ReadOnly)) Falha(arquivo, entrada.errorString());
  return LeDe(entrada, arquivo);
}

TPacoteDeDados TPacoteDeDados::DeTexto(const QString& texto, const QString& origem) {
  QByteArray bytes = texto.toUtf8();
  QBuffer entrada(&bytes);
  entrada.open(QIODevice::ReadOnly);
  return LeDe(entrada, origem);
}

TPacoteDeDados TPacoteDeDados::LeDe(QIODevice& entrada, const QString& arquivo) {
  // QXmlStreamReader fetches nothing; a document type (where entities would
  // be declared) is refused outright, and undeclared entities are errors.
  QXmlStreamReader xml(&entrada);
  TPacoteDeDados pacote;
  bool naRaiz = false, fimDaRaiz = false, temCampos = false, temLinhas = false;
  QStringList caminho;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
      Falha(arquivo, QStringLiteral("declarações de documento não são aceitas"));
    if (token == QXmlStreamReader::EndElement) {
      if (caminho.size() == 1) fimDaRaiz = true;
      caminho.removeLast();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    caminho << xml.name().toString();
    const QString onde = caminho.join(QLatin1Char('/'));
    const QXmlStreamAttributes atributos = xml.attributes();
    if (caminho.size() == 1) {
      if (onde != QLatin1String("DATAPACKET")) Falha(arquivo, QStringLiteral("não é um pacote de dados"));
      naRaiz = true;
    } else if (onde == QLatin1String("DATAPACKET/METADATA/FIELDS")) {
      temCampos = true;
    } else if (onde == QLatin1String("DATAPACKET/METADATA/FIELDS/FIELD")) {
      TColunaDoPacote c;
      // Kept as spelled: the rows name their values the same way.
      c.Nome = atributos.value(QStringLiteral("attrname")).toString().trimmed();
      if (c.Nome.isEmpty() || pacote.IndiceDaColuna(c.Nome) >= 0 ||
          !TipoDoNome(atributos.value(QStringLiteral("fieldtype")).toString(), c))
        Falha(arquivo, QStringLiteral("coluna mal descrita: ") + c.Nome);
      c.Largura = atributos.value(QStringLiteral("WIDTH")).toInt();
      c.Decimais = atributos.value(QStringLiteral("DECIMALS")).toInt();
      pacote.Colunas.push_back(c);
    } else if (onde == QLatin1String("DATAPACKET/ROWDATA")) {
      temLinhas = true;
    } else if (onde == QLatin1String("DATAPACKET/ROWDATA/ROW")) {
      QVariantList linha;
      for (const TColunaDoPacote& c : pacote.Colunas) {
        if (!atributos.hasAttribute(c.Nome)) {
          linha << QVariant();
          continue;
        }
        bool ok = false;
        const QString texto = atributos.value(c.Nome).toString();
        const QVariant v = DoTexto(c, texto, ok);
        if (!ok) Falha(arquivo, QStringLiteral("valor inválido para ") + c.Nome + QStringLiteral(": ") + texto);
        linha << v;
      }
      pacote.Linhas.push_back(linha);
    }
  }
  if (xml.hasError()) Falha(arquivo, xml.errorString());
  if (!naRaiz || !fimDaRaiz || !temCampos || !temLinhas) Falha(arquivo, QStringLiteral("pacote incompleto"));
  return pacote;
}
