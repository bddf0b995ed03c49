#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class Moeda;

// The fixed-width records the four government files (SEFIP, GRRF, RAIS and
// the unemployment-insurance requirement) are made of: one table per record
// type, one row per record, every field at a fixed column. A writer fills the
// rows, turns each table into lines in record order and saves the lines once,
// at the end, so nothing is ever half-written.

struct TColunaDoRegistro {
  QString Nome;  // upper-case, as the file's layout names the field
  int Largura = 0;
};

class TTabelaDoRegistro {
 public:
  TTabelaDoRegistro(QString nome, std::vector<TColunaDoRegistro> colunas);

  const QString& Nome() const { return m_nome; }
  const std::vector<TColunaDoRegistro>& Colunas() const { return m_colunas; }
  int LarguraDaLinha() const;

  // A named sort order over some columns (texts compared as they stand).
  void DefineOrdem(const QString& nome, const QStringList& colunas);
  // An empty name: the order the rows were appended in.
  void SelecionaOrdem(const QString& nome);

  // Rows gone, append order back.
  void Esvazia();
  // A new row, every column empty, becomes the current one.
  void Acrescenta();
  // A text longer than the column keeps its first characters: the cut
  // happens here, when stored. An unknown column is a writer's bug.
  void Define(const QString& coluna, const QString& texto);
  QString Texto(const QString& coluna) const;
  int Quantidade() const { return static_cast<int>(m_linhas.size()); }

  // The rows' texts in the current order.
  std::vector<std::vector<QString>> LinhasOrdenadas() const;

 private:
  int IndiceDaColuna(const QString& coluna) const;

  QString m_nome;
  std::vector<TColunaDoRegistro> m_colunas;
  std::vector<std::vector<QString>> m_linhas;
  std::map<QString, std::vector<int>> m_ordens;
  QString m_ordem;
};

// A record table from its columns and widths, in line order.
TTabelaDoRegistro RegistroComColunas(const char* nome, std::initializer_list<std::pair<const char*, int>> colunas);

// One line per row, in the table's current order, each column's text
// padded with blanks (or cut) to its width: a line is always the record's
// length, whatever was stored.
void GeraLinhasDoRegistro(const TTabelaDoRegistro& tabela, QStringList& linhas);

// How a writer ended: the file written; refused before any line (the
// problems were listed); nothing to write ("Não há registros para
// executar!"); or failed while writing (told), the old file kept.
enum class TResultadoDoArquivoLegal { Gravado, Recusado, Vazio, Falhou };

// How the last line of a file ends.
enum class TFimDaUltimaLinha { ComQuebra, SemQuebra };

// Saves the lines in Windows-1252 under <base>/<subPasta>/<arquivo>, each
// followed by CR LF (the last one bare when asked). The text goes to a
// name of its own beside the file and takes the file's name only when
// whole, so a crash or error leaves the previous file as it was. Then
// "Gerado o arquivo "<arquivo>" no diretorio <subPasta>". Answers the path;
// empty after a failure, which was told.
QString GravaArquivoLegal(const QStringList& linhas, const QString& subPasta, const QString& arquivo,
                          TFimDaUltimaLinha fim = TFimDaUltimaLinha::ComQuebra);

// ---- the value kinds of the layouts, one function each

// "0" repeated over the width.
QString ZerosDoCampo(int largura);
// Stripped of `caracteres`, trimmed, 14 zeros in front, the last 14 kept:
// a CNPJ, CEI, CPF or CNO right-aligned with leading zeros.
QString NumeroDeInscricao(const QString& texto, const QString& caracteres);
// Stripped of "./-", trimmed, zeros in front up to the width (a longer code
// stays whole; the column cuts it).
QString CodigoComZeros(const QString& texto, int largura);
// Stripped of `pontuacao` and trimmed, read as a whole number and written
// with zeros in front to the width. Lenient: what is no number is 0 (the
// reading tells the user). Strict: what is no number, the empty text
// included, throws EErroDeConversao.
QString NumeroDeDigitos(const QString& texto, const QString& pontuacao, int largura);
QString NumeroDeDigitosEstrito(const QString& texto, const QString& pontuacao, int largura);
// The amount in cents with zeros in front; a negative one starts with "-"
// and takes one zero less. Fractions of a cent are dropped.
QString Dinheiro(const Moeda& valor, int largura = 15);
// "ddmmyyyy" for a date after 1900; blank otherwise (no date).
QString DataDoRegistro(const QDate& data);
// Blanks inside become "0", then "./-" go.
QString CepDoRegistro(const QString& texto);
// The register's inscription type: "3" is written "2" and "4" is "3".
QString TipoDeInscricao(const QString& tipo);
// A bank, branch or account number: "X" counts as 0, "./-" go, the whole
// number with zeros in front.
QString ContaBancariaNoRegistro(const QString& texto, int largura);
// "MM/YYYY" -> "YYYYMM".
QString CompetenciaDoPeriodo(const QString& periodo);
