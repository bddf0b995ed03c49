#include "reports/PaginaComoModelo.h"

#include <QXmlStreamWriter>
#include <cmath>

#include "reports/MotorDoRelatorio.h"

namespace {

QString Mm(double valor) { return QString::number(valor, 'f', 3); }

// A literal text of the page: a bracket would open an expression.
QString SemExpressoes(QString texto) {
  texto.replace(QLatin1Char('['), QLatin1String("[["));
  // XML 1.0 cannot carry the other control characters.
  for (QChar& c : texto)
    if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) c = QLatin1Char(' ');
  return texto;
}

QString Bordas(int bordas) {
  if (bordas == TodasAsBordas) return QStringLiteral("todas");
  QStringList lados;
  if (bordas & BordaEsquerda) lados << QStringLiteral("esquerda");
  if (bordas & BordaTopo) lados << QStringLiteral("topo");
  if (bordas & BordaDireita) lados << QStringLiteral("direita");
  if (bordas & BordaBase) lados << QStringLiteral("base");
  return lados.join(QLatin1Char(','));
}

void Retangulo(QXmlStreamWriter& xml, const QRectF& r) {
  xml.writeAttribute(QStringLiteral("x"), Mm(r.x()));
  xml.writeAttribute(QStringLiteral("y"), Mm(r.y()));
  xml.writeAttribute(QStringLiteral("largura"), Mm(r.width()));
  xml.writeAttribute(QStringLiteral("altura"), Mm(r.height()));
}

void Cores(QXmlStreamWriter& xml, const TObjetoPreparado& o) {
  if (o.Cor != QColor(Qt::black)) xml.writeAttribute(QStringLiteral("cor"), o.Cor.name());
  if (o.Fundo.isValid()) xml.writeAttribute(QStringLiteral("fundo"), o.Fundo.name());
}

// The lines as they were laid, blank ones between them included (the page
// keeps only the lines that print), and where the block sat in its box.
void Texto(QXmlStreamWriter& xml, const TObjetoPreparado& o) {
  xml.writeStartElement(QStringLiteral("texto"));
  Retangulo(xml, o.Retangulo);
  xml.writeAttribute(QStringLiteral("fonte"), o.Fonte.Familia);
  xml.writeAttribute(QStringLiteral("tamanho"), QString::number(o.Fonte.Tamanho));
  if (o.Fonte.Negrito) xml.writeAttribute(QStringLiteral("negrito"), QStringLiteral("sim"));
  if (o.Fonte.Italico) xml.writeAttribute(QStringLiteral("italico"), QStringLiteral("sim"));
  if (o.Fonte.Sublinhado) xml.writeAttribute(QStringLiteral("sublinhado"), QStringLiteral("sim"));
  if (o.Alinhamento == TAlinhamentoHorizontal::Centro) xml.writeAttribute(QStringLiteral("alinhamento"), QStringLiteral("centro"));
  if (o.Alinhamento == TAlinhamentoHorizontal::Direita) xml.writeAttribute(QStringLiteral("alinhamento"), QStringLiteral("direita"));
  QStringList linhas;
  if (!o.Trechos.empty()) {
    const double primeira = o.Trechos.front().Limites.top();
    const double altura = std::max(0.01, o.Trechos.front().Limites.height());
    for (const TTrechoPreparado& t : o.Trechos) {
      const int indice = static_cast<int>(std::lround((t.Limites.top() - primeira) / altura));
      while (linhas.size() < indice) linhas << QString();
      if (linhas.size() == indice) linhas << t.Texto;
    }
    // The alignment that lays the block where it stands.
    const double bloco = linhas.size() * altura;
    const double topo = o.Retangulo.top() + kFolgaVerticalDoTexto;
    const double meio = o.Retangulo.top() + (o.Retangulo.height() - bloco) / 2;
    const double base = o.Retangulo.bottom() - kFolgaVerticalDoTexto - bloco;
    const double distancia = std::abs(primeira - topo);
    if (std::abs(primeira - base) < distancia && std::abs(primeira - base) <= std::abs(primeira - meio))
      xml.writeAttribute(QStringLiteral("vertical"), QStringLiteral("base"));
    else if (std::abs(primeira - meio) < distancia)
      xml.writeAttribute(QStringLiteral("vertical"), QStringLiteral("meio"));
  }
  Cores(xml, o);
  if (o.Bordas != SemBorda) {
    xml.writeAttribute(QStringLiteral("bordas"), Bordas(o.Bordas));
    xml.writeAttribute(QStringLiteral("espessura"), Mm(o.Espessura));
  }
  xml.writeAttribute(QStringLiteral("quebra"), QStringLiteral("nao"));
  xml.writeCharacters(SemExpressoes(linhas.join(QLatin1Char('\n'))));
  xml.writeEndElement();
}

void Objeto(QXmlStreamWriter& xml, const TObjetoPreparado& o) {
  switch (o.Tipo) {
    case TObjetoPreparado::TTipo::Texto:
      Texto(xml, o);
      return;
    case TObjetoPreparado::TTipo::Linha:
      xml.writeStartElement(QStringLiteral("linha"));
      xml.writeAttribute(QStringLiteral("x1"), Mm(o.Retangulo.left()));
      xml.writeAttribute(QStringLiteral("y1"), Mm(o.Retangulo.top()));
      xml.writeAttribute(QStringLiteral("x2"), Mm(o.Retangulo.right()));
      xml.writeAttribute(QStringLiteral("y2"), Mm(o.Retangulo.bottom()));
      xml.writeAttribute(QStringLiteral("espessura"), Mm(o.Espessura));
      if (o.Cor != QColor(Qt::black)) xml.writeAttribute(QStringLiteral("cor"), o.Cor.name());
      break;
    case TObjetoPreparado::TTipo::Retangulo:
      xml.writeStartElement(QStringLiteral("retangulo"));
      Retangulo(xml, o.Retangulo);
      xml.writeAttribute(QStringLiteral("espessura"), Mm(o.Espessura));
      Cores(xml, o);
      break;
    case TObjetoPreparado::TTipo::Imagem:
      xml.writeStartElement(QStringLiteral("imagem"));
      Retangulo(xml, o.Retangulo);
      xml.writeCharacters(QString::fromLatin1(o.Imagem.toBase64()));
      break;
  }
  xml.writeEndElement();
}

}  // namespace

QByteArray ModeloDaPagina(const TPaginaPreparada& pagina) {
  QByteArray texto;
  QXmlStreamWriter xml(&texto);
  xml.setAutoFormatting(true);
  xml.writeStartElement(QStringLiteral("relatorio"));
  xml.writeStartElement(QStringLiteral("pagina"));
  xml.writeAttribute(QStringLiteral("largura"), Mm(pagina.Tamanho.width()));
  xml.writeAttribute(QStringLiteral("altura"), Mm(pagina.Tamanho.height()));
  for (const char* margem : {"margem-esquerda", "margem-direita", "margem-superior", "margem-inferior"})
    xml.writeAttribute(QLatin1String(margem), QStringLiteral("0"));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("titulo"));
  xml.writeAttribute(QStringLiteral("altura"), Mm(pagina.Tamanho.height()));
  for (const TObjetoPreparado& o : pagina.Objetos) Objeto(xml, o);
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return texto;
}

std::optional<TPaginaPreparada> PaginaDoModelo(const QByteArray& texto, const TPaginaPreparada& original,
                                               bool matricial, QStringList& erros) {
  TRelatorio relatorio(QStringLiteral("relPaginaEditada"));
  relatorio.DotMatrixReport = matricial;
  relatorio.CarregaTexto(texto, QStringLiteral("Página"));
  erros = relatorio.VerificaModelo();
  if (!erros.isEmpty() || !relatorio.PrepareReport() || relatorio.PreparedPages().Quantidade() == 0)
    return std::nullopt;
  TPaginaPreparada pagina = relatorio.PreparedPages().Pagina(0);
  pagina.Tamanho = original.Tamanho;
  pagina.Modelo = original.Modelo;
  return pagina;
}
