#pragma once

// The worker's personal groups: birth, documents, address, foreigner,
// disabilities, dependants, retirement, contact and immigration.
#include <QDate>
#include <QString>

#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"

class TNascimento {
 public:
  QDate dtNascto;
  int codMunic = 0;
  QString uf;
  QString paisNascto;
  QString paisNac;
  QString nmMae;
  QString nmPai;
};

class TCTPS {
 public:
  QString nrCtps;
  QString serieCtps;
  QString ufCtps;
};

class TRIC {
 public:
  QString nrRic;
  QString orgaoEmissor;
  QDate dtExped;
};

class TRG {
 public:
  QString nrRg;
  QString orgaoEmissor;
  QDate dtExped;
};

class TRNE {
 public:
  QString nrRne;
  QString orgaoEmissor;
  QDate dtExped;
};

class TOC {
 public:
  QString nrOc;
  QString orgaoEmissor;
  QDate dtExped;
  QDate dtValid;
};

class TCNH {
 public:
  QString nrRegCnh;
  QDate dtExped;
  QString ufCnh;
  QDate dtValid;
  QDate dtPriHab;
  tpCategoriaCnh categoriaCnh{};
};

class TDocumentos {
 public:
  TCTPS CTPS;
  TRIC RIC;
  TRG RG;
  TRNE RNE;
  TOC OC;
  TCNH CNH;
};

class TBrasil {
 public:
  QString tpLograd;
  QString dscLograd;
  QString nrLograd;
  QString complemento;
  QString bairro;
  QString cep;
  int codMunic = 0;
  QString uf;
};

class TExterior {
 public:
  QString paisResid;
  QString dscLograd;
  QString nrLograd;
  QString complemento;
  QString bairro;
  QString nmCid;
  QString codPostal;
};

class TEndereco {
 public:
  TBrasil brasil;
  TExterior exterior;

  // The foreign address is the one sent: a country of residence other than
  // Brazil ("105"). The residence decides, not the nationality.
  bool NoExterior() const {
    const QString pais = exterior.paisResid.trimmed();
    return !pais.isEmpty() && pais != QLatin1String("105");
  }
};

class TTrabEstrangeiro {
 public:
  QDate dtChegada;
  tpClassTrabEstrang classTrabEstrang{};
  // "S" or "N".
  QString casadoBr;
  QString filhosBr;
};

// A worker nobody describes has no disability: every indicator starts at "N".
class TInfoDeficiencia {
 public:
  tpSimNao defFisica = tpSimNao::vN;
  tpSimNao defVisual = tpSimNao::vN;
  tpSimNao defAuditiva = tpSimNao::vN;
  tpSimNao defMental = tpSimNao::vN;
  tpSimNao defIntelectual = tpSimNao::vN;
  tpSimNao reabReadap = tpSimNao::vN;
  tpSimNaoFacultativo infoCota{};
  QString observacao;
};

class TDependenteCollectionItem {
 public:
  tpTpDep tpDep{};
  QString nmDep;
  QDate dtNascto;
  QString cpfDep;
  tpSimNao depIRRF{};
  tpSimNao depSF{};
  QString sexoDep;
  // Written as incTrab or incFisMen, by layout.
  tpSimNao incTrab{};
  QString descrDep;
};

class TDependenteCollection : public TListaeSocial<TDependenteCollectionItem> {};

class TAposentadoria {
 public:
  tpSimNao trabAposent{};
};

class TContatoTrabalhador {
 public:
  QString fonePrinc;
  QString foneAlternat;
  QString emailPrinc;
  QString emailAlternat;
};

class TtrabImig {
 public:
  tpTmpResid tmpResid{};
  tpCondIng condIng{};
};

class TTrabalhador {
 public:
  QString cpfTrab;
  QString nisTrab;
  QString nmTrab;
  QString sexo;
  int racaCor = 0;
  int estCiv = 0;
  QString grauInstr;
  QString nmSoc;
  tpSimNao indPriEmpr{};
  QString paisNac;
  // Not an element: lets the address writer choose the exterior address.
  bool Estrangeiro = false;

  TNascimento nascimento;
  TDocumentos documentos;
  TEndereco endereco;
  TTrabEstrangeiro trabEstrangeiro;
  TInfoDeficiencia infoDeficiencia;
  TDependenteCollection dependente;
  TAposentadoria aposentadoria;
  TContatoTrabalhador contato;
  TtrabImig trabImig;
};
