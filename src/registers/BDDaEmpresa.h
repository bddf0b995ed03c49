#pragma once

#include <QString>

#include "foundation/BDPrincipal.h"

class TClssBDDaEmpresa;

// The module that owns the connections of a company-level database pair: the
// company data module for "ZEV", the accounting module for "KOR". Each one
// registers itself when it is created (DefineBancosDaEmpresa).
class IBancosDaEmpresa {
 public:
  virtual ~IBancosDaEmpresa() = default;
  // Closes the company connections and copies the templates to the files that
  // are missing; true only when the company database file was created.
  virtual bool CriaBancos(TClssBDDaEmpresa& /*bd*/) { return false; }
  virtual bool Conecta(TClssBDDaEmpresa& bd) = 0;
  virtual bool Desconecta(TClssBDDaEmpresa& bd) = 0;
};

// `modulo` (not owned) serves the descriptors of system tag `sistema` ("ZEV"
// or "KOR"); nullptr takes it away.
void DefineBancosDaEmpresa(const QString& sistema, IBancosDaEmpresa* modulo);

// The files of one company-level database pair. Tag "ZEV": the company
// database and the company eSocial database under the installation's base
// folder; tag "KOR": the accounting product's database of the company under
// that product's folder. Any other tag makes every operation do nothing.
class TClssBDDaEmpresa {
 public:
  static const QString SistemaZEV;
  static const QString SistemaKOR;

  TClssBDDaEmpresa();

  // Every text emptied, the tag too; both flags false.
  void Limpa();
  // Names the files of company `codigo` under `pasta` by the tag's rule:
  // "ZEV": Dados/ZEV<code>.FDB and Dados/ZEV<code>ES.FDB; "KOR":
  // Dados/KOR<code>.FDB. A code that is not one to three letters or digits
  // names no file (false).
  bool DefineArquivos(const QString& pasta, const QString& codigo);

  // "ZEV": Criado and Conectado false, the missing files created from the
  // templates, and both true when the company database was created. "KOR": nothing.
  void CriaBancos();
  // Conectado := the module's answer.
  bool Conecta();
  // Conectado := false when the module closed the connections.
  bool Desconecta();

  QString Sistema;
  QString Extensao;
  QString PastaBase;              // always ends with "/"
  QString ArquivoDoBanco;
  QString ArquivoDoBancoESocial;  // "ZEV" only
  bool Criado = false;
  bool Conectado = false;

 private:
  IBancosDaEmpresa* Modulo() const;
};
