#pragma once

// The reference code tables the register windows offer as choices: plain
// Windows-1252 text files in the base folder, one entry per line, the code, a
// "|" and the description (the occupation list has a third field, the type).
//
// How a window uses them: it names the files it needs, in its own order
// (TFormCadastro::ArquivosDeCodigos); the window base checks that each one is
// there (the first missing one closes the window with MensagemDeArquivoFaltando)
// and reads them whole with LeLinhasDeCodigos; the window then turns the lines
// into a column's choices with EscolhasDasLinhas, or the occupation lines into a
// TListaDeOcupacoes for a drop-down. The program ships the files and
// CopiaTabelasDeCodigos puts each missing one into a base folder when it is
// prepared.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "database/DadosDaTabela.h"

inline const QString kTabelaCategorias = QStringLiteral("Tabela 01 - Categorias de Trabalhadores.TXT");
inline const QString kTabelaMotivosDeAfastamento = QStringLiteral("Tabela 18 - Motivos de Afastamento.TXT");
inline const QString kTabelaTiposDeLogradouros = QStringLiteral("Tabela 20 - Tipos de Logradouros.TXT");
inline const QString kTabelaRubricasRescisao = QStringLiteral("RubricasRescisao2011.TXT");
inline const QString kTabelaRubricas = QStringLiteral("Tabela 03 - Rubricas 2024.TXT");
inline const QString kTabelaTiposDeLotacao = QStringLiteral("Tabela 10 - Tipos de Lotacao Tributaria.TXT");
inline const QString kTabelaOcupacoesCBO = QStringLiteral("Tabela CBO2002 - Ocupacao2018.TXT");
inline const QString kTabelaNaturezaJuridica = QStringLiteral("Tabela 21 - Natureza Juridica.TXT");
inline const QString kTabelaClassificacaoTributaria = QStringLiteral("Tabela 08 - Classificacao Tributaria.TXT");
inline const QString kTabelaMovimentacaoSEFIP = QStringLiteral("SEFIP - Codigos de Movimentacao.txt");
inline const QString kTabelaMotivosDeDesligamento = QStringLiteral("Tabela 19 - Motivos de Desligamento.TXT");

// The files the program ships.
QStringList TabelasDeCodigosDoPrograma();

// Where a code table of the running program lies: the base folder, never the
// process's current folder (which the folder list moves around).
QString CaminhoDaTabelaDeCodigos(const QString& nome);
bool ExisteTabelaDeCodigos(const QString& nome);
// The lines of a code table wherever the running program finds one: the
// base folder's file (an office's own, longer list) or else the copy the
// program ships. Empty when neither can be read: for the windows that offer
// the list without needing it (the sending program opens a base folder it
// never prepares).
QStringList LinhasDaTabelaDeCodigos(const QString& nome);
// "Erro: Arquivo " + name + " Não Existe!"
QString MensagemDeArquivoFaltando(const QString& nome);

// The lines of a file, read as Windows-1252, split at CR LF or LF; empty lines
// (the one after the last line break among them) give no entry. Throws
// EErroDeArquivo when the file cannot be read.
QStringList LeLinhasDeCodigos(const QString& caminho);
QStringList LinhasDeCodigos(const QByteArray& conteudo);

// One choice of a line: the stored value is the text before the first "|",
// the shown text that value, a blank and everything after that "|" (further
// "|" included). A line without "|" stores "" and shows " " + the line.
QPair<QString, QString> EscolhaDaLinha(const QString& linha);
QList<QPair<QString, QString>> EscolhasDasLinhas(const QStringList& linhas);

// One line of the occupation (CBO) list: code before the first "|", then the
// rest split at its first "|" into description and type (empty when the rest
// has no "|").
struct TOcupacao {
  QString CBO;
  QString Descricao;
  QString Tipo;
};
TOcupacao OcupacaoDaLinha(const QString& linha);

// The occupation list as an in-memory table (CBO, DESCRICAO, TIPO) that a
// drop-down column shows and a window reads on the chosen row.
class TListaDeOcupacoes : public TCursorDeDados {
 public:
  TListaDeOcupacoes();
  ~TListaDeOcupacoes() override;
  // Empties the list and appends one row per line, in file order.
  void Carrega(const QStringList& linhas);
  // The description of a code; empty when the list has no such code.
  QString DescricaoDe(const QString& cbo) const;

 private:
  std::shared_ptr<TDadosDaTabela> m_linhas;
};

// Copies into `pastaBase` each shipped file that is not there yet, never
// replacing one (the office may have its own, longer lists). Returns the names
// copied. A file that cannot be written is skipped: the windows that need it
// say so when opened.
QStringList CopiaTabelasDeCodigos(const QString& pastaBase);
