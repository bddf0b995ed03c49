#include "reports/PaginasPreparadas.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "foundation/ErroDeArquivo.h"
#include "foundation/FacesDoPrograma.h"

// ---------------------------------------------------------------- typography

namespace tipografia {

QString FamiliaDaFace(const QString& familiaDoModelo) {
  static const QStringList kMonoespacadas{kFonteMonoespacada, QStringLiteral("Courier New"), QStringLiteral("Courier")};
  for (const QString& familia : kMonoespacadas)
    if (familiaDoModelo.trimmed().compare(familia, Qt::CaseInsensitive) == 0) return kFonteMonoespacada;
  return kFonteCondensada;
}

QFont Fonte(const TFonteDoRelatorio& fonte) {
  QFont f = FaceDoPrograma(FamiliaDaFace(fonte.Familia), fonte.Negrito, fonte.Italico);
  // Points to hundredths of a millimetre.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(fonte.Tamanho * 25.4 / 72.0 * kUnidadesPorMm))));
  f.setUnderline(fonte.Sublinhado);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

namespace {

bool MesmaFonte(const TFonteDoRelatorio& a, const TFonteDoRelatorio& b) {
  return a.Tamanho == b.Tamanho && a.Negrito == b.Negrito && a.Italico == b.Italico && a.Sublinhado == b.Sublinhado &&
         a.Familia == b.Familia;
}

// The glyphs of one line of `texto` as the font shapes it, placed from a
// baseline at 0: drawn at a point, they put the text where drawing the
// string there would, without shaping it again.
QList<QGlyphRun> Molda(const QFont& fonte, const QString& texto) {
  QTextLayout layout(texto, fonte);
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(opcao);
  layout.beginLayout();
  const QTextLine linha = layout.createLine();
  layout.endLayout();
  if (!linha.isValid()) return {};
  QList<QGlyphRun> corridas = layout.glyphRuns();
  for (QGlyphRun& corrida : corridas) {
    QList<QPointF> posicoes = corrida.positions();
    for (QPointF& posicao : posicoes) posicao.ry() -= linha.ascent();
    corrida.setPositions(posicoes);
  }
  return corridas;
}

// A bound on the texts one font keeps, however many distinct texts a report
// has: what a page repeats (its headings, labels, the common figures) is a
// few hundred texts, while the names and amounts of ten thousand workers,
// kept, would make the memory of a printout grow with the workforce. Full,
// the texts are let go and the repeated ones kept again from their next two
// drawings.
constexpr qsizetype kTextosGuardados = 4096;

// One font's metrics, the advances of the texts measured in it, in units, and
// the glyphs of the texts drawn in it.
class TMedidasDaFonte {
 public:
  explicit TMedidasDaFonte(const TFonteDoRelatorio& fonte) : m_fonte(Fonte(fonte)), m_metricas(m_fonte) {}
  const QFontMetricsF& Metricas() const { return m_metricas; }
  double Avanco(const QString& texto) {
    if (const auto it = m_avancos.constFind(texto); it != m_avancos.cend()) return *it;
    if (m_avancos.size() >= kTextosGuardados) m_avancos.clear();
    const double avanco = m_metricas.horizontalAdvance(texto);
    m_avancos.insert(texto, avanco);
    return avanco;
  }
  // A sheet draws the same labels, headings and figures on every page: the
  // glyphs of a text met again are kept and drawn as they are. Taking them
  // out of a shaping costs about twice drawing the text, so a text is kept
  // only from its second drawing on, and the many seen once (a worker's
  // name, his amounts) are drawn as before. An underlined text is always
  // drawn itself: Qt draws a glyph run's underline away from its glyphs.
  // Null: draw the text itself.
  const QList<QGlyphRun>* Glifos(const QString& texto) {
    if (m_fonte.underline()) return nullptr;
    const auto it = m_glifos.find(texto);
    if (it == m_glifos.end()) {
      if (m_glifos.size() >= kTextosGuardados) m_glifos.clear();
      m_glifos.insert(texto, std::nullopt);
      return nullptr;
    }
    if (!*it) *it = Molda(m_fonte, texto);
    return &**it;
  }

 private:
  QFont m_fonte;
  QFontMetricsF m_metricas;
  QHash<QString, double> m_avancos;
  QHash<QString, std::optional<QList<QGlyphRun>>> m_glifos;  // empty: drawn once
};

using TMedidasPorFonte = std::map<std::tuple<QString, double, bool, bool, bool>, std::unique_ptr<TMedidasDaFonte>>;

// The measures kept while a TMedidasGuardadas lives on this thread; null otherwise.
thread_local std::unique_ptr<TMedidasPorFonte> t_guardadas;

// The font asked last and its kept measures: a text asks for its font
// several times in a row (height, lines, widths).
thread_local TFonteDoRelatorio t_ultimaFonte;
thread_local TMedidasDaFonte* t_ultimasMedidas = nullptr;

// The kept measures of `fonte`, or null when none are kept.
TMedidasDaFonte* Guardadas(const TFonteDoRelatorio& fonte) {
  if (!t_guardadas) return nullptr;
  if (t_ultimasMedidas && MesmaFonte(fonte, t_ultimaFonte)) return t_ultimasMedidas;
  std::unique_ptr<TMedidasDaFonte>& medidas =
      (*t_guardadas)[{fonte.Familia, fonte.Tamanho, fonte.Negrito, fonte.Italico, fonte.Sublinhado}];
  if (!medidas) medidas = std::make_unique<TMedidasDaFonte>(fonte);
  t_ultimaFonte = fonte;
  t_ultimasMedidas = medidas.get();
  return medidas.get();
}

// Advance of `texto` in units, through the kept measures when there are.
double Avanco(TMedidasDaFonte* guardadas, const QFontMetricsF& metricas, const QString& texto) {
  return guardadas ? guardadas->Avanco(texto) : metricas.horizontalAdvance(texto);
}

// How many characters of `texto` fit in `limite` (at least one, however wide):
// doubled until one does not fit, then halved between the two. A word of
// thousands of characters is cut in as many measures as the width needs,
// never one per character of the word.
qsizetype PrefixoQueCabe(const QFontMetricsF& metricas, QStringView texto, double limite) {
  const auto cabe = [&](qsizetype n) { return metricas.horizontalAdvance(texto.left(n).toString()) <= limite; };
  qsizetype cabem = 1;
  qsizetype passa = 2;
  while (passa <= texto.size() && cabe(passa)) {
    cabem = passa;
    passa *= 2;
  }
  if (passa > texto.size()) {
    if (cabe(texto.size())) return texto.size();
    passa = texto.size();
  }
  while (passa - cabem > 1) {
    const qsizetype meio = cabem + (passa - cabem) / 2;
    (cabe(meio) ? cabem : passa) = meio;
  }
  return cabem;
}

}  // namespace

TMedidasGuardadas::TMedidasGuardadas() : m_primeira(!t_guardadas) {
  if (m_primeira) t_guardadas = std::make_unique<TMedidasPorFonte>();
}

TMedidasGuardadas::~TMedidasGuardadas() {
  if (!m_primeira) return;
  t_ultimasMedidas = nullptr;
  t_guardadas.reset();
}

double AlturaDaLinha(const TFonteDoRelatorio& fonte) {
  if (TMedidasDaFonte* guardadas = Guardadas(fonte)) return guardadas->Metricas().height() / kUnidadesPorMm;
  return QFontMetricsF(Fonte(fonte)).height() / kUnidadesPorMm;
}

double Ascendente(const TFonteDoRelatorio& fonte) {
  if (TMedidasDaFonte* guardadas = Guardadas(fonte)) return guardadas->Metricas().ascent() / kUnidadesPorMm;
  return QFontMetricsF(Fonte(fonte)).ascent() / kUnidadesPorMm;
}

double LarguraDoTexto(const QString& texto, const TFonteDoRelatorio& fonte) {
  if (TMedidasDaFonte* guardadas = Guardadas(fonte)) return guardadas->Avanco(texto) / kUnidadesPorMm;
  return QFontMetricsF(Fonte(fonte)).horizontalAdvance(texto) / kUnidadesPorMm;
}

QStringList Linhas(const QString& texto, const TFonteDoRelatorio& fonte, double largura, bool quebra) {
  // Most texts of a report are one line: nothing to normalise or split.
  QStringList paragrafos;
  if (texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r'))) {
    QString normalizado = texto;
    normalizado.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    paragrafos = normalizado.split(QLatin1Char('\n'));
  } else {
    paragrafos << texto;
  }
  if (!quebra || largura <= 0) return paragrafos;
  TMedidasDaFonte* guardadas = Guardadas(fonte);
  const QFontMetricsF metricas = guardadas ? guardadas->Metricas() : QFontMetricsF(Fonte(fonte));
  const double limite = largura * kUnidadesPorMm;
  QStringList linhas;
  for (const QString& paragrafo : paragrafos) {
    if (Avanco(guardadas, metricas, paragrafo) <= limite) {
      linhas << paragrafo;
      continue;
    }
    // Word by word; a word wider than the box is cut where it must be.
    QString linha;
    const QStringList palavras = paragrafo.split(QLatin1Char(' '));
    for (int i = 0; i < palavras.size(); ++i) {
      QString palavra = palavras.at(i);
      const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
      if (Avanco(guardadas, metricas, tentativa) <= limite) {
        linha = tentativa;
        continue;
      }
      if (!linha.isEmpty()) linhas << linha;
      QStringView resto(palavra);
      for (qsizetype n = PrefixoQueCabe(metricas, resto, limite); n < resto.size();
           n = PrefixoQueCabe(metricas, resto, limite)) {
        linhas << resto.left(n).toString();
        resto = resto.mid(n);
      }
      linha = resto.toString();
    }
    linhas << linha;
  }
  return linhas;
}

TFonteDoRelatorio FonteMatricial() {
  TFonteDoRelatorio f;
  f.Familia = kFonteMonoespacada;
  f.Tamanho = 10;
  return f;
}

}  // namespace tipografia

// ---------------------------------------------------------------- pages

QString TPaginaPreparada::Texto() const {
  QStringList linhas;
  for (const TObjetoPreparado& o : Objetos)
    for (const TTrechoPreparado& t : o.Trechos) linhas << t.Texto;
  return linhas.join(QLatin1Char('\n'));
}

void TPaginasPreparadas::Limpa() {
  m_paginas.clear();
  m_marcador = TItemDoMarcador();
}

QSizeF TPaginasPreparadas::TamanhoEmPixels(int indice) const {
  const QSizeF mm = indice >= 0 && indice < Quantidade() ? Pagina(indice).Tamanho : QSizeF(210, 297);
  return mm * kPixelsPorMm;
}

void TPaginasPreparadas::Desenha(QPainter& pintor, int indice, QPointF origem, double pixelsPorMm) const {
  if (indice < 0 || indice >= Quantidade()) return;
  DesenhaPagina(pintor, Pagina(indice), origem, pixelsPorMm);
}

void TPaginasPreparadas::DesenhaPagina(QPainter& pintor, const TPaginaPreparada& pagina, QPointF origem,
                                       double pixelsPorMm) {
  using tipografia::kUnidadesPorMm;
  pintor.save();
  pintor.translate(origem);
  pintor.scale(pixelsPorMm / kUnidadesPorMm, pixelsPorMm / kUnidadesPorMm);
  pintor.setRenderHint(QPainter::Antialiasing, true);
  pintor.setRenderHint(QPainter::TextAntialiasing, true);
  const auto u = [](const QRectF& mm) {
    return QRectF(mm.x() * kUnidadesPorMm, mm.y() * kUnidadesPorMm, mm.width() * kUnidadesPorMm,
                  mm.height() * kUnidadesPorMm);
  };
  const TFonteDoRelatorio* fonteDoPintor = nullptr;
  tipografia::TMedidasDaFonte* guardadas = nullptr;
  std::unique_ptr<tipografia::TMedidasDaFonte> avulsa;  // the font's, when none are kept
  double ascendente = 0;
  for (const TObjetoPreparado& o : pagina.Objetos) {
    QPen caneta(o.Cor, std::max(1.0, o.Espessura * kUnidadesPorMm));
    caneta.setCapStyle(Qt::FlatCap);
    const QRectF r = u(o.Retangulo);
    switch (o.Tipo) {
      case TObjetoPreparado::TTipo::Linha:
        pintor.setPen(caneta);
        pintor.drawLine(r.topLeft(), r.bottomRight());
        break;
      case TObjetoPreparado::TTipo::Retangulo:
        pintor.setPen(caneta);
        pintor.setBrush(o.Fundo.isValid() ? QBrush(o.Fundo) : QBrush(Qt::NoBrush));
        pintor.drawRect(r);
        pintor.setBrush(Qt::NoBrush);
        break;
      case TObjetoPreparado::TTipo::Imagem: {
        QImage imagem;
        if (imagem.loadFromData(o.Imagem)) pintor.drawImage(r, imagem);
        break;
      }
      case TObjetoPreparado::TTipo::Texto: {
        if (o.Fundo.isValid()) pintor.fillRect(r, o.Fundo);
        if (o.Bordas != SemBorda) {
          pintor.setPen(caneta);
          if (o.Bordas & BordaEsquerda) pintor.drawLine(r.topLeft(), r.bottomLeft());
          if (o.Bordas & BordaDireita) pintor.drawLine(r.topRight(), r.bottomRight());
          if (o.Bordas & BordaTopo) pintor.drawLine(r.topLeft(), r.topRight());
          if (o.Bordas & BordaBase) pintor.drawLine(r.bottomLeft(), r.bottomRight());
        }
        // Texts in a row mostly share their font: it is made, measured and
        // set once for them.
        if (!fonteDoPintor || !tipografia::MesmaFonte(*fonteDoPintor, o.Fonte)) {
          guardadas = tipografia::Guardadas(o.Fonte);
          if (!guardadas) {
            avulsa = std::make_unique<tipografia::TMedidasDaFonte>(o.Fonte);
            guardadas = avulsa.get();
          }
          ascendente = guardadas->Metricas().ascent();
          pintor.setFont(tipografia::Fonte(o.Fonte));
          fonteDoPintor = &o.Fonte;
        }
        pintor.setPen(o.Cor);
        for (const TTrechoPreparado& t : o.Trechos) {
          const QPointF base(t.Limites.x() * kUnidadesPorMm, t.Limites.y() * kUnidadesPorMm + ascendente);
          if (const QList<QGlyphRun>* glifos = guardadas->Glifos(t.Texto))
            for (const QGlyphRun& corrida : *glifos) pintor.drawGlyphRun(base, corrida);
          else
            pintor.drawText(base, t.Texto);
        }
        break;
      }
    }
  }
  pintor.restore();
}

// ---------------------------------------------------------------- the prepared-report file

namespace {

const QByteArray kAssinatura("BRISCA-RELATORIO-PREPARADO");
constexpr quint32 kVersao = 1;
// Sizes no honest file reaches: a damaged count must not make us allocate.
constexpr quint32 kMaximoDePaginas = 1000000;
constexpr quint32 kMaximoDeObjetos = 200000;
constexpr quint32 kMaximoDeTrechos = 10000;
constexpr quint32 kMaximoDeFilhos = 100000;

[[noreturn]] void Danificado() {
  throw EErroDeArquivo(QStringLiteral("Erro: o arquivo não é um relatório preparado ou está danificado."));
}

void Confere(const QDataStream& s) {
  if (s.status() != QDataStream::Ok) Danificado();
}

quint32 Quantos(QDataStream& s, quint32 maximo) {
  quint32 n = 0;
  s >> n;
  Confere(s);
  if (n > maximo) Danificado();
  return n;
}

void Escreve(QDataStream& s, const TFonteDoRelatorio& f) {
  s << f.Familia << f.Tamanho << f.Negrito << f.Italico << f.Sublinhado;
}
void Le(QDataStream& s, TFonteDoRelatorio& f) {
  s >> f.Familia >> f.Tamanho >> f.Negrito >> f.Italico >> f.Sublinhado;
  Confere(s);
  if (!(f.Tamanho > 0 && f.Tamanho < 1000)) Danificado();
}

void Escreve(QDataStream& s, const TPaginaDoModelo& p) {
  s << p.Papel << p.Tamanho << quint8(p.Orientacao) << p.MargemEsquerda << p.MargemDireita << p.MargemSuperior
    << p.MargemInferior;
}
void Le(QDataStream& s, TPaginaDoModelo& p) {
  quint8 orientacao = 0;
  s >> p.Papel >> p.Tamanho >> orientacao >> p.MargemEsquerda >> p.MargemDireita >> p.MargemSuperior >>
      p.MargemInferior;
  Confere(s);
  if (orientacao > 1) Danificado();
  p.Orientacao = static_cast<TOrientacao>(orientacao);
}

bool MedidaValida(const QRectF& r) {
  const auto ok = [](double v) { return std::isfinite(v) && std::fabs(v) < 100000; };
  return ok(r.x()) && ok(r.y()) && ok(r.width()) && ok(r.height());
}

void Escreve(QDataStream& s, const TItemDoMarcador& item) {
  s << item.Texto << qint32(item.Pagina) << item.Posicao << quint32(item.Filhos.size());
  for (const TItemDoMarcador& f : item.Filhos) Escreve(s, f);
}
void Le(QDataStream& s, TItemDoMarcador& item, int profundidade, int paginas) {
  if (profundidade > 64) Danificado();
  qint32 pagina = 0;
  s >> item.Texto >> pagina >> item.Posicao;
  Confere(s);
  if (pagina < 0 || pagina > std::max(0, paginas - 1) || !std::isfinite(item.Posicao)) Danificado();
  item.Pagina = pagina;
  const quint32 filhos = Quantos(s, kMaximoDeFilhos);
  item.Filhos.resize(filhos);
  for (TItemDoMarcador& f : item.Filhos) Le(s, f, profundidade + 1, paginas);
}

}  // namespace

void TPaginasPreparadas::Salva(QIODevice& destino) const {
  QDataStream s(&destino);
  s.setVersion(QDataStream::Qt_6_0);
  s.writeRawData(kAssinatura.constData(), int(kAssinatura.size()));
  s << kVersao << Matricial << quint32(m_paginas.size());
  for (const TPaginaPreparada& p : m_paginas) {
    s << p.Tamanho;
    Escreve(s, p.Modelo);
    s << quint32(p.Objetos.size());
    for (const TObjetoPreparado& o : p.Objetos) {
      s << quint8(o.Tipo) << o.Retangulo;
      Escreve(s, o.Fonte);
      s << quint8(o.Alinhamento) << o.Cor << o.Fundo << qint32(o.Bordas) << o.Espessura << o.Imagem
        << quint32(o.Trechos.size());
      for (const TTrechoPreparado& t : o.Trechos) s << t.Texto << t.Limites;
    }
  }
  Escreve(s, m_marcador);
  if (s.status() != QDataStream::Ok)
    throw EErroDeArquivo(QStringLiteral("Erro: não consegui gravar o relatório preparado: ") + destino.errorString());
}

void TPaginasPreparadas::Carrega(QIODevice& origem) {
  QDataStream s(&origem);
  s.setVersion(QDataStream::Qt_6_0);
  QByteArray assinatura(kAssinatura.size(), '\0');
  if (s.readRawData(assinatura.data(), int(assinatura.size())) != assinatura.size() || assinatura != kAssinatura)
    Danificado();
  quint32 versao = 0;
  s >> versao;
  Confere(s);
  if (versao != kVersao)
    throw EErroDeArquivo(QStringLiteral("Erro: relatório preparado de uma versão que este programa não conhece (%1).").arg(versao));
  TPaginasPreparadas lidas;
  s >> lidas.Matricial;
  const quint32 paginas = Quantos(s, kMaximoDePaginas);
  for (quint32 i = 0; i < paginas; ++i) {
    TPaginaPreparada p;
    s >> p.Tamanho;
    Confere(s);
    if (!MedidaValida(QRectF(QPointF(), p.Tamanho)) || p.Tamanho.width() <= 0 || p.Tamanho.height() <= 0) Danificado();
    Le(s, p.Modelo);
    const quint32 objetos = Quantos(s, kMaximoDeObjetos);
    p.Objetos.reserve(std::min<quint32>(objetos, 1000));
    for (quint32 j = 0; j < objetos; ++j) {
      TObjetoPreparado o;
      quint8 tipo = 0, alinhamento = 0;
      qint32 bordas = 0;
      s >> tipo >> o.Retangulo;
      Le(s, o.Fonte);
      s >> alinhamento >> o.Cor >> o.Fundo >> bordas >> o.Espessura >> o.Imagem;
      Confere(s);
      if (tipo > 3 || alinhamento > 2 || bordas < 0 || bordas > TodasAsBordas || !MedidaValida(o.Retangulo) ||
          !(o.Espessura >= 0 && o.Espessura < 1000))
        Danificado();
      o.Tipo = static_cast<TObjetoPreparado::TTipo>(tipo);
      o.Alinhamento = static_cast<TAlinhamentoHorizontal>(alinhamento);
      o.Bordas = bordas;
      const quint32 trechos = Quantos(s, kMaximoDeTrechos);
      for (quint32 k = 0; k < trechos; ++k) {
        TTrechoPreparado t;
        s >> t.Texto >> t.Limites;
        Confere(s);
        if (!MedidaValida(t.Limites)) Danificado();
        o.Trechos.push_back(std::move(t));
      }
      p.Objetos.push_back(std::move(o));
    }
    lidas.m_paginas.push_back(std::move(p));
  }
  Le(s, lidas.m_marcador, 0, int(paginas));
  if (!s.atEnd()) Danificado();
  *this = std::move(lidas);
}
