#pragma once

// The staging and message records: the main program's handles on the rows of
// the company's eSocial file. They are registers, yet they live here, beside
// the eSocial data module: the module that knows their columns sits above the
// registers layer, and every operation of a record is one call into it.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <variant>
#include <vector>

#include "esocial/framework/eSocialBase.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/TabelasDoESocial.h"
#include "registers/Registro.h"

// What every staging row of a table or worker event holds.
class TClssESocialEvento : protected TClssRegistroESocial {
 public:
  using TClssRegistro::Encontrado;
  using TClssRegistro::Id;

  // The list item of the eSocial component whose event the row fills or is
  // filled from; set by the caller, neither owned nor cleared by Limpa.
  TeSocialCollectionItem* ItemEvento = nullptr;
  QString Operacao;  // OPERACAO as read
  QString ESocialStatus;
  QDate ESocialDataStatus;  // the zero date when cleared; its time is never kept
  QString ESocialIdXml;
  QString ESocialRecibo;

  void Limpa() override;
  TTabelaDoESocial TabelaDoRegistro() const { return m_tabela; }

 protected:
  explicit TClssESocialEvento(TTabelaDoESocial tabela) : m_tabela(tabela) {}

  TTabela& Tabela() const override;
  TTabelaDePesquisa& TabelaPesquisa() const override;
  // The search dataset is not read again before a locate.
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {false, true, true}; }
  // The insert stamped the row; the writers of the events stamp nothing else.
  TCarimboDeAuditoria Carimbo() const override { return TCarimboDeAuditoria::Nenhum; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
  void GravaColunasDeStatus(TTabela& tabela) const override;
  // A row being inserted for a worker who already has one waiting turns into
  // the rewrite of that row. True when the row stays a new one, the record
  // already written into it.
  bool ReescreveALinhaEsperando();

 private:
  TTabelaDoESocial m_tabela;
};

// Which operations a staging record offers (the others do not exist for it).
enum TOperacoesDoRegistro : unsigned {
  kInsereRegistro = 1,
  kEditaRegistro = 2,
  kGravaRegistro = 4,
  kGravaStatus = 8,
  kLocaliza = 16,
  kLeRegistro = 32,
  kTodasAsOperacoes = 63,
};

template <TTabelaDoESocial Tabela_, unsigned Operacoes>
class TClssESocialDe : public TClssESocialEvento {
 public:
  TClssESocialDe() : TClssESocialEvento(Tabela_) { TClssESocialDe::Limpa(); }

  // A new row in the table; its key (from the counters) is kept in Id. The
  // row stays being inserted until GravaRegistro.
  void InsereRegistro()
    requires((Operacoes & kInsereRegistro) != 0)
  {
    TClssRegistro::InsereRegistro();
  }
  // The row Localiza stood on into edit state.
  void EditaRegistro()
    requires((Operacoes & kEditaRegistro) != 0)
  {
    TClssRegistro::EditaRegistro();
  }
  // The record (its event comes with it) into the row being written, posted
  // and written at once. False when refused (the refusal was shown).
  bool GravaRegistro()
    requires((Operacoes & kGravaRegistro) != 0)
  {
    return TClssRegistro::GravaRegistro();
  }
  // Only the status columns of the table, posted.
  bool GravaStatus()
    requires((Operacoes & kGravaStatus) != 0)
  {
    return TClssRegistroESocial::GravaStatus();
  }
  // One column, or "A;B" with "a,b"; without regard to case. An empty value
  // answers false at once. Found: the table moves to the row.
  bool Localiza(const QString& campo, const QVariant& valor)
    requires((Operacoes & kLocaliza) != 0)
  {
    return TClssRegistro::Localiza(campo, valor);
  }
  // Limpa, then the current row of the search dataset (nothing past its end).
  void LeRegistro()
    requires((Operacoes & kLeRegistro) != 0)
  {
    TClssRegistro::LeRegistro();
  }
};

// The generation road writes the status back into the very S1000 row it read.
class TClssESocialS1000 final : public TClssESocialDe<TTabelaDoESocial::S1000, kTodasAsOperacoes> {};
class TClssESocialS1005 final : public TClssESocialDe<TTabelaDoESocial::S1005, kTodasAsOperacoes> {};
class TClssESocialS1010 final : public TClssESocialDe<TTabelaDoESocial::S1010, kTodasAsOperacoes> {};
class TClssESocialS1020 final : public TClssESocialDe<TTabelaDoESocial::S1020, kTodasAsOperacoes> {};
class TClssESocialS1030 final : public TClssESocialDe<TTabelaDoESocial::S1030, kTodasAsOperacoes> {};
class TClssESocialS1050 final : public TClssESocialDe<TTabelaDoESocial::S1050, kTodasAsOperacoes> {};
// A worker has at most one row waiting to be sent: a new row of a worker who
// has one rewrites that row (its key and first typing kept, the record's Id
// that key); rows sent or refused stay, and the new one follows them.
template <TTabelaDoESocial Tabela_>
class TClssESocialDoTrabalhador : public TClssESocialDe<Tabela_, kTodasAsOperacoes> {
 public:
  bool GravaRegistro() {
    // The new row holds the record already: written again it would cost a
    // second fill of every column for each worker of a batch.
    if (this->ReescreveALinhaEsperando()) return this->Tabela().Grava();
    return TClssESocialDe<Tabela_, kTodasAsOperacoes>::GravaRegistro();
  }
};
class TClssESocialS2200 final : public TClssESocialDoTrabalhador<TTabelaDoESocial::S2200> {};
class TClssESocialS2300 final : public TClssESocialDoTrabalhador<TTabelaDoESocial::S2300> {};

// Runs `f` with a new record of the staging table of an employer, table or
// worker event (S1000 ... S1050, S2200, S2300); any other table raises
// EeSocialException.
template <typename F>
void ComORegistroDeTabela(TTabelaDoESocial tabela, F&& f) {
  switch (tabela) {
    case TTabelaDoESocial::S1000: {
      TClssESocialS1000 r;
      return f(r);
    }
    case TTabelaDoESocial::S1005: {
      TClssESocialS1005 r;
      return f(r);
    }
    case TTabelaDoESocial::S1010: {
      TClssESocialS1010 r;
      return f(r);
    }
    case TTabelaDoESocial::S1020: {
      TClssESocialS1020 r;
      return f(r);
    }
    case TTabelaDoESocial::S1030: {
      TClssESocialS1030 r;
      return f(r);
    }
    case TTabelaDoESocial::S1050: {
      TClssESocialS1050 r;
      return f(r);
    }
    case TTabelaDoESocial::S2200: {
      TClssESocialS2200 r;
      return f(r);
    }
    case TTabelaDoESocial::S2300: {
      TClssESocialS2300 r;
      return f(r);
    }
    default:
      throw EeSocialException(QStringLiteral("O evento %1 não tem linha de tabela")
                                  .arg(QLatin1String(DescricaoDe(tabela).Evento)));
  }
}

// One row of the message log MSGESOCIAL: a generated event, and what the
// government answered for it.
class TClssCadMsgeSocial final : protected TClssRegistro {
 public:
  TClssCadMsgeSocial();

  using TClssRegistro::EditaRegistro;
  using TClssRegistro::Encontrado;
  using TClssRegistro::Id;
  using TClssRegistro::InsereRegistro;
  using TClssRegistro::LeRegistro;
  // The log is read again first: the sending program writes it too.
  using TClssRegistro::Localiza;

  QString CodigoEmpresa;  // the open company's code when cleared
  QString Tipo;           // the event's code, "S-1010"
  QString Descricao;
  QString Operacao;
  QString Ambiente;
  QString ESocialIdXml;
  int ESocialSequencia = 0;
  QString ESocialNomeXml;
  QString ESocialStatus;
  QString ESocialComplStatus;
  QString ESocialCodResposta;  // an integer column, held as text
  QString ESocialDescResposta;
  QDateTime ESocialDataStatus;
  QString ESocialRecibo;
  QString ESocialHash;
  QDateTime ESocialDtRecepcao;
  QString ESocialVersAplicRecepcao;
  QString ESocialProtocolo;

  void Limpa() override;
  // Writes the columns `modo` names into the row being inserted or edited and
  // posts: "" every column, "APENAS RECIBO" the status with receipt and hash,
  // "APENAS STATUS" (or any other text) the status and the answer.
  bool GravaRegistro(const QString& modo);
  // "" copies the identification with receipt and hash and the status; ""
  // or "APENAS STATUS" the status and the answer; any other mode nothing.
  void Copia(const TClssCadMsgeSocial& origem, const QString& modo);

  // One column of the row and the field that holds it.
  using TMembro = std::variant<QString TClssCadMsgeSocial::*, int TClssCadMsgeSocial::*,
                               QDateTime TClssCadMsgeSocial::*>;
  struct TCampo {
    const char* Coluna;
    TMembro Membro;
  };
  // Every column but the key, in the table's order.
  static const std::vector<TCampo>& Campos();
  static const TCampo* Campo(const QString& coluna);

 protected:
  TTabela& Tabela() const override;
  TTabelaDePesquisa& TabelaPesquisa() const override;
  TRegraDeLocalizacao RegraDeLocalizacao() const override { return {true, true, true}; }
  TCarimboDeAuditoria Carimbo() const override { return TCarimboDeAuditoria::Nenhum; }
  void LeCampos(const TCursorDeDados& linha) override;
  void GravaCampos(TTabela& tabela) const override;
};
