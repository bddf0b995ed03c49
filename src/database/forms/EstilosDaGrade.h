#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

// One style sheet of the browse grid: the colours of its parts and the font of
// its rows.
struct TFolhaDeEstilosDaGrade {
  QString Nome;
  QString Titulo;
  QColor Fundo;
  QColor Conteudo;
  QColor LinhaPar;
  QColor LinhaImpar;
  QColor CaixaDeFiltro;
  QColor Inativo;              // background of the focused cell
  QColor PesquisaIncremental;  // frame of the focused cell
  QColor Selecao;              // the other cells of the current row
  QColor Rodape;
  QColor Grupo;
  QColor CaixaDeAgrupamento;
  QColor CabecalhoTopo;        // the header's picture runs between these two
  QColor CabecalhoBase;
  QColor TextoDoCabecalho;
  QColor Indicador;
  QColor Texto;
  QFont Fonte;                 // of the rows; the user's size replaces its size
};

// The five sheets the grid's "&Estilos" menu offers, the default first:
// GridTableViewStyleSheetDevExpress, cxGridTableViewStyleSheet2,
// cxGridTableViewStyleSheet1, cxGridTableViewStyleSheet3, cxGridTableViewStyleSheet4.
const std::vector<TFolhaDeEstilosDaGrade>& FolhasDeEstilosDaGrade();
const TFolhaDeEstilosDaGrade& FolhaDeEstilosDaGrade(const QString& nome);

// The grid lines the style choices go round: both, none, horizontal, vertical.
enum class TLinhasDaGrade { Ambas, Nenhuma, Horizontais, Verticais };
TLinhasDaGrade ProximasLinhas(TLinhasDaGrade linhas);

// Height of a data row for a font size: 2.4 times it, truncated.
int AlturaDaLinha(int tamanhoDaFonte);
