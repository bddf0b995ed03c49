/*
 * Turns the text runs of a prepared page into lines. Both ways start from the non-blank runs
 * ordered by top edge. One groups neighbouring runs into rows of cells, which the plain text joins
 * with blanks; the dot-matrix one works out a row and column for each run and pads with blanks to
 * reach it.
 */
#include "reports/TextoDasPaginas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kToleranciaDaLinha = 2.0;  // mm

struct TTrechoNaPagina {
  const TTrechoPreparado* trecho;
};

// The pointers lead into the page, so they hold only while it lives unchanged.
std::vector<const TTrechoPreparado*> TrechosPorPosicao(const TPaginaPreparada& pagina) {
  std::vector<const TTrechoPreparado*> trechos;
  for (const TObjetoPreparado& o : pagina.Objetos)
    for (const TTrechoPreparado& t : o.Trechos)
      if (!t.Texto.trimmed().isEmpty()) trechos.push_back(&t);
  std::stable_sort(trechos.begin(), trechos.end(), [](const TTrechoPreparado* a, const TTrechoPreparado* b) {
    return a->Limites.top() < b->Limites.top();
  });
  return trechos;
}

}  // namespace

std::vector<std::vector<TCelulaDeTexto>> LinhasEmCelulas(const TPaginaPreparada& pagina) {
  const std::vector<const TTrechoPreparado*> trechos = TrechosPorPosicao(pagina);
  std::vector<std::vector<TCelulaDeTexto>> linhas;
  size_t i = 0;
  while (i < trechos.size()) {
    // The tolerance counts from the line's first run, not from the run before: tops 10, 11.5 and
    // 12.5 give one line with the first two, and 12.5 opens the next.
    const double topo = trechos[i]->Limites.top();
    std::vector<const TTrechoPreparado*> daLinha;
    while (i < trechos.size() && trechos[i]->Limites.top() - topo <= kToleranciaDaLinha) daLinha.push_back(trechos[i++]);
    std::stable_sort(daLinha.begin(), daLinha.end(), [](const TTrechoPreparado* a, const TTrechoPreparado* b) {
      return a->Limites.left() < b->Limites.left();
    });
    std::vector<TCelulaDeTexto> celulas;
    for (const TTrechoPreparado* t : daLinha) celulas.push_back({t->Limites.left(), t->Texto.trimmed()});
    linhas.push_back(std::move(celulas));
  }
  return linhas;
}

QStringList LinhasDeTexto(const TPaginaPreparada& pagina) {
  QStringList linhas;
  for (const auto& celulas : LinhasEmCelulas(pagina)) {
    QStringList textos;
    for (const TCelulaDeTexto& c : celulas) textos << c.Texto;
    linhas << textos.join(QLatin1Char(' '));
  }
  return linhas;
}

QStringList LinhasMatriciais(const TPaginaPreparada& pagina) {
  using namespace tipografia;
  // At least one line, or the clamp below would have its upper limit under its lower one.
  const int quantasLinhas = std::max(1, static_cast<int>(pagina.Tamanho.height() / kAlturaDaLinhaMatricial));
  QStringList grade;
  for (int i = 0; i < quantasLinhas; ++i) grade << QString();
  for (const TTrechoPreparado* t : TrechosPorPosicao(pagina)) {
    // A top up to a quarter line above a line's start counts as that line: 2.8 lines gives index
    // 3, 2.7 gives index 2.
    const int linha = std::clamp(static_cast<int>(std::floor(t->Limites.top() / kAlturaDaLinhaMatricial + 0.25)), 0,
                                 quantasLinhas - 1);
    const int coluna = std::max(0, static_cast<int>(std::lround(t->Limites.left() / kLarguraDoCaractereMatricial)));
    // With 12 characters there, the last not a blank, a run for column 10 starts at 13.
    QString& texto = grade[linha];
    if (texto.size() < coluna) texto += QString(coluna - texto.size(), QLatin1Char(' '));
    // A run that would overwrite its neighbour starts after it, a blank apart.
    const int inicio = texto.size() > coluna ? texto.size() + (texto.endsWith(QLatin1Char(' ')) ? 0 : 1) : coluna;
    if (inicio > texto.size()) texto += QString(inicio - texto.size(), QLatin1Char(' '));
    texto += t->Texto;
  }
  for (QString& linha : grade) {
    while (linha.endsWith(QLatin1Char(' '))) linha.chop(1);
  }
  // The page ends where its last printed line does; the form feed moves on.
  while (!grade.isEmpty() && grade.last().isEmpty()) grade.removeLast();
  return grade;
}
