#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "database/LinhasTipadas.h"

// One column of a register as its select describes it.
struct TColuna {
  QString Nome;                             // upper case
  QMetaType::Type Tipo = QMetaType::UnknownType;
  int Tamanho = 0;                          // characters of a text column, 0 when unbounded
  int Escala = -1;                          // decimals of a NUMERIC column
  bool Chave = false;
  bool Gravavel = false;                    // a column of the table itself, written back
  bool OitoBits = false;                    // a one-byte character set (WIN1252): not every character fits
};

// Told of every change of the rows, so cursors keep their row and views repaint.
class IObservadorDosDados {
 public:
  virtual ~IObservadorDosDados() = default;
  virtual void AntesDeInserir(int /*linha*/) {}
  virtual void DepoisDeInserir(int /*linha*/) {}
  virtual void AntesDeRemover(int /*linha*/) {}
  virtual void DepoisDeRemover(int /*linha*/) {}
  virtual void LinhaAlterada(int /*linha*/) {}
  // A row taken from `de` and put so that it ends at `para`.
  virtual void AntesDeDeslocar(int /*de*/, int /*para*/) {}
  virtual void DepoisDeDeslocar(int /*de*/, int /*para*/) {}
  virtual void AntesDeReler() {}
  virtual void DepoisDeReler() {}
  virtual void DadosFechados() {}
};

// The rows of a register in memory, shared by its edit dataset, its search
// dataset and any grid over them.
class TDadosDaTabela {
 public:
  TDadosDaTabela() = default;
  TDadosDaTabela(const TDadosDaTabela&) = delete;
  TDadosDaTabela& operator=(const TDadosDaTabela&) = delete;

  const std::vector<TColuna>& Colunas() const { return m_colunas; }
  int IndiceDaColuna(const QString& nome) const { return m_indices.value(nome.toUpper(), -1); }
  // Throws when the register has no such column.
  int ExigeColuna(const QString& nome) const;
  int IndiceDaChave() const { return m_chave; }
  // Changes whenever the columns' names or places may have changed (rows read
  // with another select, the rows closed), never to a number any rows of the
  // process had: a column's place found by its name holds while it stays.
  quint64 GeracaoDasColunas() const { return m_geracaoDasColunas; }

  int Quantidade() const { return static_cast<int>(m_linhas.size()); }
  // A row read typed gets its values here when first asked.
  const QVariantList& Valores(int linha) const;
  // One value of a row; a row read typed and not yet asked whole gives it
  // from its typed cell alone.
  QVariant Valor(int linha, int coluna) const;
  QVariant Chave(int linha) const;
  // `provavel`: where the row most likely is (the cursor's row, the last
  // one), looked at first so that the usual case does not scan the register.
  int LinhaDaChave(const QVariant& chave, int provavel = -1) const;
  quint64 Serial(int linha) const { return m_linhas[static_cast<size_t>(linha)].serial; }
  int LinhaDoSerial(quint64 serial, int provavel = -1) const;
  // The rows whose column may equal `procurado` as a whole-value search
  // compares them (texts without trailing blanks nor case, numbers as the
  // column's type): a superset the caller compares row by row, in
  // the rows' order, from an index made at the first search of the column
  // and kept while rows are only appended or replaced. Null when the column
  // or the value is of a kind the index does not hold: the caller scans.
  const std::vector<int>* LinhasComValor(int coluna, const QVariant& procurado) const;

  // Each change is announced to the observers; the serial names the row for as
  // long as it is in memory.
  quint64 Insere(int linha, QVariantList valores);
  void Remove(int linha);
  void Substitui(int linha, QVariantList valores);
  // One value of a row. A row read typed and not yet made whole stays typed,
  // the value kept beside its cells (a printout's city on each of its
  // thousands of rows), where Substitui would make its every value.
  void DefineValor(int linha, int coluna, QVariant valor);
  // Moves a row, keeping its serial, so that it ends at `para`.
  void Desloca(int de, int para);
  // Puts the rows just read in place of the old ones. When the keys come in the
  // same order only the rows whose values changed are announced; otherwise the
  // whole set is.
  void Recarrega(std::vector<TColuna> colunas, std::vector<QVariantList> linhas);
  // Puts in place of the old rows those read typed (a printout's thousands),
  // `leitor` turning a cell into the value the rows keep for it once it is
  // read. Every row is announced anew.
  using TLeitorDaCelula = QVariant (*)(const TLinhasTipadas& linhas, int linha, int coluna);
  void CarregaTipadas(std::vector<TColuna> colunas, std::shared_ptr<const TLinhasTipadas> linhas,
                      TLeitorDaCelula leitor);
  // Puts the rows in another order, `ordem` naming for each place the row
  // that goes there (every row once); each keeps its values and serial. A
  // printout's rows sorted here cost the engine no sort of their widest keys.
  // Every row is announced anew. Throws std::invalid_argument for anything
  // but an order of every row.
  void Rearranja(const std::vector<int>& ordem);
  // Empties the rows and lets every cursor over them go.
  void Fecha();

  void Observa(IObservadorDosDados* observador);
  void DeixaDeObservar(IObservadorDosDados* observador);

 private:
  struct Linha {
    quint64 serial;
    mutable QVariantList valores;
    mutable int tipada = -1;  // its row in m_tipadas while its values are not made
  };
  template <typename F>
  void Avisa(F&& f) {
    // A copy: an observer may stop observing while it is told.
    const std::vector<IObservadorDosDados*> observadores = m_observadores;
    for (IObservadorDosDados* o : observadores) f(o);
  }

  std::vector<TColuna> m_colunas;
  quint64 m_geracaoDasColunas = NovaGeracao();
  static quint64 NovaGeracao();
  QHash<QString, int> m_indices;
  int m_chave = -1;
  std::vector<Linha> m_linhas;
  std::shared_ptr<const TLinhasTipadas> m_tipadas;
  TLeitorDaCelula m_leitor = nullptr;
  // Values set on rows still typed: by column, then by the row's place in
  // m_tipadas (which the row keeps wherever it moves).
  struct TDefinidasDaColuna {
    std::vector<QVariant> Valores;
    std::vector<bool> Definida;
  };
  QHash<int, TDefinidasDaColuna> m_definidas;
  QVariant ValorDaTipada(int tipada, int coluna) const;
  quint64 m_proximoSerial = 1;
  std::vector<IObservadorDosDados*> m_observadores;

  // Column -> value as the index keys it -> rows. Dropped whenever rows move.
  using TIndice = QHash<QString, std::vector<int>>;
  mutable QHash<int, TIndice> m_indicesPorValor;
  bool Indexavel(int coluna) const;
  // New columns and rows in place of the old, every row announced anew.
  template <typename F>
  void Substituem(std::vector<TColuna> colunas, int chave, F&& preenche);
  QString ChaveDoIndice(int coluna, const QVariant& valor) const;
  void IndexaLinha(int linha);
  void DesindexaLinha(int linha);
};

// Equal as the database would store them: Null differs from an empty text.
bool ValoresIguais(const QVariant& a, const QVariant& b);

// A position over shared rows. Like the datasets users know: `Fim` after a
// step past the last row (the cursor stays on it), `Inicio` before the first.
class TCursorDeDados : protected IObservadorDosDados {
 public:
  TCursorDeDados() = default;
  ~TCursorDeDados() override;
  TCursorDeDados(const TCursorDeDados&) = delete;
  TCursorDeDados& operator=(const TCursorDeDados&) = delete;

  bool Ativa() const { return m_dados != nullptr; }
  const std::shared_ptr<TDadosDaTabela>& Dados() const { return m_dados; }
  const std::vector<TColuna>& Colunas() const;
  bool TemColuna(const QString& nome) const;
  int Quantidade() const { return m_dados ? m_dados->Quantidade() : 0; }
  bool Vazia() const { return Quantidade() == 0; }

  int Linha() const { return m_linha; }  // -1 when there is no row
  bool Fim() const { return m_fim; }
  bool Inicio() const { return m_inicio; }
  void Primeiro();
  void Ultimo();
  void Proximo();
  void Anterior();
  void MoveParaLinha(int linha);

  // Value of the current row; Null when there is none.
  virtual QVariant Valor(const QString& coluna) const;
  QVariant Valor(int coluna) const;

  // Moves to the first row whose columns all equal the values (texts without
  // regard to trailing blanks, as the database compares them). Not found: the
  // cursor stays where it was.
  enum OpcaoDeLocalizacao { Exata = 0, SemCaixa = 1, Parcial = 2 };
  bool Localiza(const QStringList& colunas, const QVariantList& valores, int opcoes = Exata);

  // Walks (and locates) the rows in the order of a column, texts without
  // regard to case, ties in the rows' own order; an empty name goes back to
  // the rows' order. Linha stays the row's number in the shared rows.
  void Ordena(const QString& coluna);
  QString Ordem() const { return m_colunaDaOrdem; }

  // Walks (and locates) only the rows the filter accepts, in the same order;
  // an empty filter shows every row again. The filter sees a row's values
  // and compares them as typed values, never as text spliced into an
  // expression. The row count stays that of every row.
  using TFiltro = std::function<bool(const QVariantList& valores)>;
  void Filtra(TFiltro filtro);
  bool Filtrada() const { return static_cast<bool>(m_filtro); }
  // Whether the filter accepts shared row `linha` (every row without one).
  bool PassaNoFiltro(int linha) const { return !m_filtro || m_filtro(m_dados->Valores(linha)); }

 protected:
  void Liga(std::shared_ptr<TDadosDaTabela> dados);
  void Desliga();
  // Before the cursor is moved on request (not when rows move under it).
  virtual void AntesDeMover() {}
  // After a move on request that left the cursor on another row.
  virtual void DepoisDeMover() {}
  // Before a search looks through the rows (a register read by search reads
  // the rows sought here).
  virtual void AntesDeLocalizar(const QStringList& /*colunas*/, const QVariantList& /*valores*/, int /*opcoes*/) {}

  void AntesDeInserir(int linha) override;
  void DepoisDeInserir(int linha) override;
  void DepoisDeRemover(int linha) override;
  void DepoisDeDeslocar(int de, int para) override;
  void AntesDeReler() override;
  void DepoisDeReler() override;
  void DadosFechados() override;
  void LinhaAlterada(int linha) override;

  // Puts the cursor on a row (clamped) without the checks of a requested move.
  void Posiciona(int linha);

  std::shared_ptr<TDadosDaTabela> m_dados;
  int m_linha = -1;
  bool m_fim = true;
  bool m_inicio = true;

 private:
  // Row numbers in the chosen order (only the rows the filter accepts), made
  // again when the rows change.
  const std::vector<int>& Sequencia() const;
  bool Reordenada() const { return !m_colunaDaOrdem.isEmpty() || m_filtro; }
  int Visiveis() const;  // rows the cursor walks
  int NaPosicao(int posicao) const;  // the row at a place of the order
  int Sequencial(int linha) const;   // the place of a row in the order
  // The current row, by its number and its key, to tell a move that changed it.
  struct TPosicao {
    int Linha;
    QVariant Chave;
  };
  TPosicao PosicaoAtual() const;
  void AvisaSeMoveu(const TPosicao& antes);

  QVariant m_chaveAntesDeReler;
  int m_linhaAntesDeReler = -1;
  QString m_colunaDaOrdem;
  TFiltro m_filtro;
  mutable std::vector<int> m_sequencia;
  mutable std::vector<int> m_posicaoNaSequencia;
  mutable bool m_sequenciaValida = false;
  bool m_vaziaAntesDeInserir = false;
};
