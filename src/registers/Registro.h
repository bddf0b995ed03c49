#pragma once

#include <QString>
#include <QVariant>

#include "database/Tabela.h"

// Which audit columns a record class stamps when it writes its row.
enum class TCarimboDeAuditoria {
  Principal,  // DIGITADOR, and DIGITACAO on an insert or ALTERACAO on a change
  Empresa,    // DIGITACAO or ALTERACAO; DIGITADOR stays as the insert stamped it
  Nenhum
};

// How a record class carries out the locate: the registers whose locate the
// main data module or the eSocial module does re-read first; the departments
// move only their search dataset; some classes keep no Encontrado.
struct TRegraDeLocalizacao {
  bool Rele = false;
  bool EdicaoAcompanha = true;
  bool GuardaEncontrado = true;
};

// One register row in memory. The verbs never open a table: the data module
// that owns the register keeps its edit dataset and its search dataset open,
// and the class reaches them through Tabela and TabelaPesquisa.
//
// Loading a row: Localiza, then LeRegistro. Saving one: InsereRegistro, or
// Localiza and EditaRegistro; then GravaRegistro.
//
// A derived class resets its fields in Limpa (calling this one) and calls
// Limpa from its own constructor; its Copia copies its fields and calls
// CopiaRegistro.
class TClssRegistro {
 public:
  virtual ~TClssRegistro() = default;

  qint32 Id = -1;  // the row's key; -1: the record holds no row
  bool Encontrado = false;

  virtual void Limpa();

  // Finds a row of the search dataset, without regard to case. `campo` is one
  // column, or "A;B" with `valorProcurado` "a,b" cut at its first comma. An
  // empty value (Vazio: blank text, 0, Null...) returns false and moves
  // nothing: a key whose 0 is legal goes as text. Found: the edit dataset
  // moves to the same row (where the class's rule says so). Not found: the
  // search dataset stands past its end, so LeRegistro reads nothing.
  bool Localiza(const QString& campo, const QVariant& valorProcurado);
  // The same, matching rows whose value begins with the one sought.
  bool LocalizaParcial(const QString& campo, const QVariant& valorProcurado);
  // Limpa, then the current row of the search dataset unless it stands past its end.
  void LeRegistro();
  // A new row in the edit dataset; its after-insert handler gives the key, kept in Id.
  void InsereRegistro();
  void EditaRegistro();
  // Writes the fields into the row being inserted or edited, stamps the audit
  // columns and posts (the data module writes it at once). False when the row
  // was refused on its way to the database; the refusal was shown by then.
  bool GravaRegistro();
  // The values of `campo` the next searches will look for, in their order
  // (a run over many workers): a register read by search then reads them a
  // block at a time. An empty list forgets them.
  void AnunciaBuscas(const QString& campo, const QStringList& valores);
  bool EmInsercao() const;
  bool EmEdicao() const;

 protected:
  TClssRegistro() = default;
  TClssRegistro(const TClssRegistro&) = default;
  TClssRegistro& operator=(const TClssRegistro&) = default;

  void CopiaRegistro(const TClssRegistro& origem);

  virtual TTabela& Tabela() const = 0;
  virtual TTabelaDePesquisa& TabelaPesquisa() const = 0;
  virtual TRegraDeLocalizacao RegraDeLocalizacao() const { return {}; }
  virtual TCarimboDeAuditoria Carimbo() const { return TCarimboDeAuditoria::Principal; }
  // The class's columns of the row into its fields (Id is read already).
  virtual void LeCampos(const TCursorDeDados& linha) = 0;
  // The class's fields into the row being written.
  virtual void GravaCampos(TTabela& tabela) const = 0;

 private:
  bool LocalizaComo(const QString& campo, const QVariant& valorProcurado, bool parcial);
};

// A register whose rows go to eSocial also writes its status columns alone.
class TClssRegistroESocial : public TClssRegistro {
 public:
  // Writes the status columns into the current row (or the row being typed)
  // and posts, with no audit stamps.
  bool GravaStatus();

 protected:
  virtual void GravaColunasDeStatus(TTabela& tabela) const = 0;
};
