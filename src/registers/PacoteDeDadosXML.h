#pragma once

#include <QIODevice>
#include <QString>
#include <QVariant>
#include <vector>

#include "database/DadosDaTabela.h"
#include "foundation/ErroDeArquivo.h"

// The XML data packet the registers exchange with other installations (tax
// bands, accounting groups, participants): the columns described first, then
// one ROW element per row with a value attribute per column that holds one.
//
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="TETO" fieldtype="fixed" WIDTH="18" DECIMALS="2"/> ...
//   </FIELDS></METADATA><ROWDATA><ROW TETO="1412.00" .../></ROWDATA></DATAPACKET>
//
// Values in memory: integers as qlonglong, texts as QString cut to the
// column's width, dates as QDate, timestamps as QDateTime, decimals and money
// as exact decimal text ("1412.00"), so amounts never pass through floating
// point. A missing attribute is Null.
//
// Money is the platform's currency field (fieldtype "r8", SUBTYPE "Money"),
// the accounting product's amounts; integers say their width in bytes
// ("i4", "i8").
struct TColunaDoPacote {
  enum class Tipo { Inteiro, Texto, Data, DataHora, Decimal, Moeda };
  QString Nome;  // as the file spells it (the registers' own are upper case)
  Tipo Qual = Tipo::Texto;
  int Largura = 0;   // characters of a text, digits of a decimal; 0: unbounded
  int Decimais = 0;  // of a decimal
  int Bytes = 8;     // of an integer
};

class TPacoteDeDados {
 public:
  std::vector<TColunaDoPacote> Colunas;
  std::vector<QVariantList> Linhas;

  // The columns of a register as its select describes them.
  static TPacoteDeDados DasColunas(const std::vector<TColuna>& colunas);
  int IndiceDaColuna(const QString& nome) const;
  // Appends a row given in the order of a register's columns (the same the
  // packet was made from), converted to the packet's types.
  void AdicionaLinha(const QVariantList& valores);

  // Written whole under a temporary name and then renamed over `arquivo`.
  // Throws EErroDeArquivo.
  void Grava(const QString& arquivo) const;
  // Reads a packet without network access, document types or entities.
  // Throws EErroDeArquivo when the file cannot be read or is no complete
  // packet, or a value does not suit its column.
  static TPacoteDeDados Le(const QString& arquivo);
  // The same packet as a text (kept in a column), and read back from one;
  // `origem` names it in the errors.
  QString Texto() const;
  static TPacoteDeDados DeTexto(const QString& texto, const QString& origem);

 private:
  bool Escreve(QIODevice& saida) const;
  static TPacoteDeDados LeDe(QIODevice& entrada, const QString& origem);
};
