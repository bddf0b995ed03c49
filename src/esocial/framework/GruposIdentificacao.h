#pragma once

// The identification groups the events share: employer, transmitter,
// establishments, event identification, periods and workers. They hold data
// only; the group writers write them and the readers fill them.
#include <QString>

#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"

class TProcJudTrabCollection;

class TInscricao {
 public:
  virtual ~TInscricao() = default;
  tpTpInsc tpInsc{};
  QString nrInsc;
};

class TIdeEmpregador : public TInscricao {
 public:
  // Not an element: the batch reads it.
  bool OrgaoPublico = false;
};

class TIdeTransmissor : public TIdeEmpregador {};

class TIdeEstabVinc : public TInscricao {};

class TIdeTomadorServ : public TInscricao {
 public:
  TIdeEstabVinc ideEstabVinc;
};

class TAprend : public TInscricao {
 public:
  tpIndAprend indAprend{};
  QString cnpjEntQual;
  QString cnpjPrat;
};

class TIdeEvento {
 public:
  virtual ~TIdeEvento() = default;
  tpProcEmi procEmi{};
  QString verProc;
};

class TIdeEvento2 : public TIdeEvento {
 public:
  tpIndRetif indRetif{};
  QString nrRecibo;
  QString indGuia;
};

class TIdeEvento3 : public TIdeEvento2 {
 public:
  tpIndApuracao indApuracao{};
  QString perApur;
};

class TIdeEvento4 : public TIdeEvento {
 public:
  tpIndApuracao indApuracao{};
  QString perApur;
  QString indGuia;
};

// The event identification of the totalizer events.
class TIdeEvento5 {
 public:
  QString nrRecArqBase;
  tpIndApuracao indApuracao{};
  QString perApur;
};

class TIdePeriodo {
 public:
  QString iniValid;
  QString fimValid;
};

class TIdeFolhaPagto {
 public:
  tpIndApuracao indApuracao{};
  QString perApur;
};

class TideTrabalhador {
 public:
  virtual ~TideTrabalhador() = default;
  QString cpfTrab;
};

class TideTrabalhador2 : public TideTrabalhador {
 public:
  QString nisTrab;
};

class TideTrabalhador3 : public TideTrabalhador {
 public:
  TideTrabalhador3();
  ~TideTrabalhador3() override;
  TProcJudTrabCollection& procJudTrab() { return *m_procJudTrab; }

 private:
  std::unique_ptr<TProcJudTrabCollection> m_procJudTrab;
};

class TideTrabSemVinc : public TideTrabalhador2 {
 public:
  int codCateg = 0;
  QString matricula;
};

class TIdeVinculo {
 public:
  QString cpfTrab;
  QString nisTrab;
  QString matricula;
  int codCateg = 0;
};

class TEmitente {
 public:
  QString nmEmit;
  tpIdeOC ideOC{};
  QString nrOC;
  QString ufOC;
};

class TIdeRespInf {
 public:
  QString nmResp;
  QString cpfResp;
  QString telefone;
  QString email;
};

// The employer's contact.
class TContato {
 public:
  QString nmCtt;
  QString cpfCtt;
  QString foneFixo;
  QString foneCel;
  QString email;
};
