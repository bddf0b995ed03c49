#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "database/Conexao.h"
#include "foundation/Moeda.h"
#include "registers/BDDaEmpresa.h"
#include "reports/ConjuntoDoRelatorio.h"

// A read-only second cursor over the rows of one of the accounting datasets:
// it moves and is ordered on its own, the rows stay those of its origin.
class TPesquisaContabil : public TCursorDeDados {
 public:
  void Clona(const TCursorDeDados& origem) { Liga(origem.Dados()); }
  void Fecha() { Desliga(); }
};

// A row of the summary of the accounting groups (CDSTabelaContabilizaAux2):
// the accounts right-aligned in seven characters, as the accounting product
// keeps its reduced codes.
struct TLinhaDoResumoContabil {
  QString ContaDebito;
  QString ContaCredito;
  QString Observacao;
  Moeda Valor;
};

// A line of the journal (CDSTempContabAux), in the order the file lists its fields.
struct TLancamentoContabil {
  std::optional<qint32> IDLancamento;  // never filled: the accounting product numbers its lines
  qint32 IDNota = 0;
  QString Sequencia;  // "01" debit, "02" credit
  QDate Data;
  QString Conta;
  QString DescricaoDaConta;
  QString Historico;
  std::optional<Moeda> Debitos;
  std::optional<Moeda> Creditos;
  QString GrupoContabil;
};

// The accounting data module: the connection to the accounting product's
// database of the open company (Dados/KOR<code>.FDB under that product's
// folder), whose chart of accounts is only read, and the work tables of the
// accounting export. It serves the company record's "KOR" descriptor.
// Nothing is ever written into the accounting product's database, and the
// file is never created here: a missing one is refused.
class TDMContabilizacao : public IBancosDaEmpresa {
 public:
  TDMContabilizacao();
  ~TDMContabilizacao() override;
  TDMContabilizacao(const TDMContabilizacao&) = delete;
  TDMContabilizacao& operator=(const TDMContabilizacao&) = delete;

  TConexao ConnectionDaEmpresaKOR{QStringLiteral("ConnectionDaEmpresaKOR")};

  // The chart of accounts (by CONTA), the account layout (by ORDEM) and the
  // departments, each with its search clone; the chart's clone walks by DESCRICAO.
  TConjuntoDoRelatorio TabelaCadPlanoContas{QStringLiteral("TabelaCadPlanoContas")};
  TConjuntoDoRelatorio TabelaConfigContas{QStringLiteral("TabelaConfigContas")};
  TConjuntoDoRelatorio TabelaCadDepartamentos{QStringLiteral("TabelaCadDepartamentos")};
  TPesquisaContabil TabelaPesquisaCadPlanoContas;
  TPesquisaContabil TabelaPesquisaConfigContas;
  TPesquisaContabil TabelaPesquisaCadDepartamentos;

  // The summary of the groups and the journal with its companion table.
  std::vector<TLinhaDoResumoContabil> CDSTabelaContabilizaAux2;
  std::vector<TLancamentoContabil> CDSTempContabAux;
  std::vector<TLancamentoContabil> CDSTempContab1;

  // The descriptor's file: <its folder>Dados/KOR<code>.FDB.
  void DefineNomeBDContabil(TClssBDDaEmpresa& bd, const QString& codigo);
  // Closes the accounting database, then connects it (the server's prefix in
  // front of the descriptor's file in server mode). A failure says
  // "Erro: Não foi possível realizar a conexão com o BD <file>. Motivo <why>"
  // and answers false.
  bool ConectaBDContabil(TClssBDDaEmpresa& bd);
  // Closes the three datasets and the connection; false, after
  // "não foi possível fechar a conexão com o Banco de Dados! <why>", when it failed.
  bool FechaBDContabil();
  // Opens the datasets not yet open, with their clones. On failure the
  // reason and "Erro na abertura dos arquivos - " are shown and false comes back.
  bool AbreTabelasContabeis();

  void LimpaLancamentos();
  // The debit and the credit line of a summary row, dated the period's last
  // day; the two lines of a pair share their IDNota (0, 2, 4...).
  void LancaDebito(const TLinhaDoResumoContabil& linha, const QDate& dataInicial, const QDate& dataFinal);
  void LancaCredito(const TLinhaDoResumoContabil& linha, const QDate& dataInicial, const QDate& dataFinal);

  // <base folder>Contabilizar/ZEV<company code>_<ddmmyy>_<ddmmyy>.XML
  static QString ArquivoContabil(const QDate& dataInicial, const QDate& dataFinal);
  // The journal as the accounting product's data packet, written whole or not
  // at all; the file's path. Throws EErroDeArquivo.
  QString GeraArquivoContabil(const QDate& dataInicial, const QDate& dataFinal);

  // DESCRICAO of the chart's account whose reduced code is `reduzido`;
  // empty for an empty or unknown code, or while the chart is closed.
  QString DescricaoDaConta(const QString& reduzido) const;

  bool Conecta(TClssBDDaEmpresa& bd) override { return ConectaBDContabil(bd); }
  bool Desconecta(TClssBDDaEmpresa&) override { return FechaBDContabil(); }

 private:
  void Lanca(const TLinhaDoResumoContabil& linha, const QDate& dataFinal, bool debito);
};

TDMContabilizacao& DMContabilizacao();
bool ExisteDMContabilizacao();
void CriaDMContabilizacao();
void DestroiDMContabilizacao();
// The accounting module joins the program's start-up modules and serves the
// "KOR" descriptors.
void RegistraDMContabilizacao();
