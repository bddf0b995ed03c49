#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/NumerosDeDocumentos.h"

class TCursorDeDados;
class TModeloDaTabela;
class TNumeroDecimal;

// How a register screen shows its table: the columns it picked from the
// register, each with its caption and the editor the user types in. Screens
// define their views in code and hand one to the browse panel.
enum class TEditorDaColuna {
  Texto,      // cut to the column's width
  Mascara,    // an edit mask ("##\.###\.###\/####\-##;0;_")
  Data,
  Moeda,      // shown ",0.00;(,0.00)"
  Taxa,       // a rate, up to four decimals
  Giro,       // a whole number with arrows
  Marca,      // a check box storing "S" or "N"; an unset value is unticked
  Escolhas,   // one of fixed values, shown by its text
  Sugestoes,  // free text with suggestions
  Pesquisa,   // the key of a row of another register, shown by columns of that row
  Figura,
  Memo,
};

// How one cell shows its value when the screen marks it (a status in its
// colour, a cancelled row struck out). An invalid colour keeps the style's.
struct TAparenciaDaCelula {
  QColor Texto;
  QColor Fundo;
  bool Negrito = false;
  bool Riscado = false;
};

struct TColunaDaVisao {
  QString Campo;   // column of the register
  QString Titulo;
  TEditorDaColuna Editor = TEditorDaColuna::Texto;
  int Largura = 100;  // pixels
  QString Mascara;
  int Minimo = 0;
  int Maximo = 999999;
  QList<QPair<QString, QString>> Escolhas;  // stored value, shown text
  QStringList Sugestoes;
  const TCursorDeDados* Pesquisa = nullptr;  // the other register
  QString ChaveDaPesquisa;                   // its column that the value names
  QStringList ColunasDaPesquisa;             // its columns shown
  bool Oculta = false;
  bool SomenteLeitura = false;
  bool Centralizada = false;  // the cells' text centred
  // A CPF, CNPJ, CEI, PIS or CEP: typed with or without its punctuation, its
  // check digits told when wrong on leaving the field.
  TNumeroDeDocumento Documento = TNumeroDeDocumento::Nenhum;

  // A number's display format in the grid: up to three pictures
  // "positive;negative;zero" (" ,0.00; ,0.00; " writes zero as a blank).
  // Empty: the editor's own text.
  QString Formato;
  // The column's values add up in the grid's footer and in each group row,
  // written with Formato (as money when it has none).
  bool Soma = false;
  // The screen's own check of a value as it was typed, before the register
  // converts it; throws EErroDeBanco with the refusal. Empty: none.
  std::function<void(const QVariant& digitado)> Validador;
  // A lookup's list offers the rows the other register's cursor walks (its
  // filter counts). The screen may limit them while the cell's list is open:
  // AoAbrirALista runs before the list is filled, AoFecharALista when it goes.
  std::function<void()> AoAbrirALista;
  std::function<void()> AoFecharALista;
  // After a typed or chosen value went into the row: the screen fills what
  // goes with it. Empty: nothing more.
  std::function<void(const QVariant& valor)> AoMudar;
  // The look of a cell for its stored value. Empty: the style's.
  std::function<TAparenciaDaCelula(const QVariant& valor)> Aparencia;

  // The text a cell of this column shows for a stored value.
  QString Texto(const QVariant& valor) const;
  // A sum of the column's values as the footer and the group rows write it.
  QString TextoDaSoma(const TNumeroDecimal& soma) const;
  // Whether a check-box column's value ticks the box.
  static bool Marcado(const QVariant& valor);
};

enum class TTipoDaVisao { Tabela, Cartoes };
enum class TCartoesDaVisao { UmPorLinha, LinhaAtual };

struct TVisaoDoCadastro {
  QString Nome;  // object name of the view
  TTipoDaVisao Tipo = TTipoDaVisao::Tabela;
  TCartoesDaVisao Cartoes = TCartoesDaVisao::UmPorLinha;
  std::vector<TColunaDaVisao> Colunas;
  QStringList Agrupamento;  // columns whose values gather the rows in groups, outermost first
  // A row the screen wants noticed is written in red: true for row `linha`
  // of the grid's register. Empty: every row in the style's colour.
  std::function<bool(const TModeloDaTabela& modelo, int linha)> EmVermelho;

  TColunaDaVisao& Acrescenta(const QString& campo, const QString& titulo,
                             TEditorDaColuna editor = TEditorDaColuna::Texto, int largura = 100);
  // nullptr when the view has no such column.
  const TColunaDaVisao* Coluna(const QString& campo) const;
};

// ",0.00;(,0.00)": thousands with ".", two decimals rounded half away from
// zero, negatives between parentheses. Empty for Null.
QString TextoEmMoeda(const QVariant& valor);
// A cell's value as an exact number (exact NUMERIC columns arrive as text with
// a point, typed amounts with a comma); nothing for Null or a text that is no number.
std::optional<TNumeroDecimal> NumeroDaCelula(const QVariant& valor);
