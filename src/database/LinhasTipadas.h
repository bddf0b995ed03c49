#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

// The rows of a select kept as the engine hands them over: per cell an
// integer (the stored integer of a NUMERIC, a date's day, a time's
// milliseconds), a double or the bytes of a text, and whether it is Null.
// A printout reads tens of thousands of cells and prints a few of them: none
// becomes a QVariant before it is asked for.
class TLinhasTipadas {
 public:
  enum class TTipo : unsigned char { Texto, Inteiro, InteiroLongo, Escalado, Duplo, Data, Hora, Momento, Logico };
  struct TColunaTipada {
    QString Nome;     // as the statement spelled it (an alias keeps its case)
    TTipo Tipo = TTipo::Texto;
    int Escala = 0;   // decimals of a scaled number
    int Largura = 0;  // characters of a text column, 0 when unbounded
    // Read by no one (a column the printout's template never names): its
    // cells are given and dropped, each read as Null, kept in no byte.
    bool Omitida = false;
  };

  explicit TLinhasTipadas(std::vector<TColunaTipada> colunas = {});

  const std::vector<TColunaTipada>& Colunas() const { return m_colunas; }
  int Quantidade() const { return m_quantidade; }

  bool Nula(int linha, int coluna) const;
  // An integer, a scaled number's stored integer (1234 for 12.34 of two
  // decimals), a date's Julian day, a time's milliseconds of the day, a
  // moment's milliseconds since the Julian day 0, a boolean's 0 or 1.
  qint64 Numero(int linha, int coluna) const;
  double Duplo(int linha, int coluna) const;
  QString Texto(int linha, int coluna) const;
  // The cell as a dataset keeps it: a scaled number as its exact decimal text,
  // a text cut to its column's characters, dates and times as Qt's; Null as an
  // invalid value.
  QVariant Valor(int linha, int coluna) const;

  // Filled a row at a time, its cells in column order.
  void NovaLinha();
  void PoeNula();
  void PoeNumero(qint64 numero);
  void PoeDuplo(double numero);
  // UTF-8 bytes; a column with a width keeps only its first characters (a
  // CHAR comes padded with blanks to four bytes a character).
  void PoeTexto(const char* bytes, int tamanho);

 private:
  // The rows are kept in blocks of a fixed number of rows, each column of a
  // block in the fewest bytes its values there need: its smallest value once
  // and each cell as its distance from it (none for a column whose block
  // holds one value: a worker's code on his entries, a company's column, an
  // empty one), and its Nulls a bit each only when it has some. A text cell
  // is the place of its text, kept once for a run of equal texts down its
  // column, its trailing blanks (a CHAR's padding) counted, not kept. A printout of ten thousand workers reads millions of cells, most
  // of them a handful of bytes wide in eight; the rows of the block being
  // filled are kept whole until it is full.
  static constexpr int kLinhasPorBloco = 1024;
  static constexpr qsizetype kBytesPorBlocoDeTextos = qsizetype(1) << 20;  // a text is at most 64 KiB
  struct TColunaDoBloco {
    quint64 Base = 0;     // the smallest value
    quint32 Dados = 0;    // where its cells begin in the block's bytes
    qint32 Nulas = -1;    // where its Null bits begin; -1: none is Null
    unsigned char Largura = 0;  // bytes a cell
  };
  struct TBloco {
    std::vector<TColunaDoBloco> Colunas;
    std::vector<unsigned char> Bytes;
  };

  // The texts of a column already kept, to keep each once: a description or
  // a formula repeated on entries far apart (other workers' entries) is kept
  // the first time and named after that. A table of places by the text's
  // hash, open addressing; given up for a column whose texts seldom repeat,
  // where it would cost more than it saves.
  struct TTextosDaColuna {
    std::vector<quint32> Lugares;  // a place plus one; 0 empty
    quint32 Quantos = 0;
    quint64 Poupados = 0;  // bytes not kept again
    bool Desistiu = false;
  };
  void FechaBloco();
  quint64 Celula(int linha, int coluna) const;
  void Poe(qint64 numero, bool nula);
  bool MesmoTexto(quint64 lugar, const char* bytes, int tamanho, int brancos) const;
  size_t HashDoTexto(quint64 lugar) const;

  std::vector<TColunaTipada> m_colunas;
  int m_quantidade = 0;
  size_t m_coluna = 0;  // the next cell's column in the row being filled
  std::vector<TBloco> m_blocos;     // the full blocks
  std::vector<quint64> m_aberto;    // the cells of the block being filled, row by row
  std::vector<unsigned char> m_nulasDoAberto;  // one a cell
  std::vector<QByteArray> m_textos;  // a text (its length, its trailing blanks, its bytes) never crosses two blocks
  std::vector<TTextosDaColuna> m_textosDaColuna;  // by column
};

// Told a select's columns before its rows are read: marks Omitida those no
// one will read.
using TEscolhaDasColunas = std::function<void(std::vector<TLinhasTipadas::TColunaTipada>& colunas)>;

// Exact decimal text of a stored integer with `casas` decimals ("-0.50",
// "12.3400"), as a NUMERIC is given as text.
QString TextoDecimalExato(qint64 inteiro, int casas);
