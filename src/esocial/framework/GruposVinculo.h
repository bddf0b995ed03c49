#pragma once

// The employment bond and contract groups: regime, contract, schedule,
// succession, transfers, leaves, termination, internships and the exterior
// addresses.
#include <QDate>
#include <QString>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

class TFGTS {
 public:
  tpOpcFGTS opcFGTS{};
  QDate dtOpcFGTS;
};

class TIdeTrabSubstituidoCollectionItem {
 public:
  QString cpfTrabSubst;
};

class TIdeTrabSubstituidoCollection : public TListaeSocial<TIdeTrabSubstituidoCollectionItem> {};

class TTrabTemporario {
 public:
  int hipLeg = 0;
  QString justContr;
  QString justProrr;
  TIdeEstabVinc ideEstabVinc;
  TIdeTomadorServ ideTomadorServ;
  TIdeTrabSubstituidoCollection ideTrabSubstituido;
};

class TInfoCeletista {
 public:
  QDate dtAdm;
  tpTpAdmissao tpAdmissao{};
  tpIndAdmissao indAdmissao{};
  QString nrProcTrab;
  tpTpRegJor tpRegJor{};
  tpNatAtividade natAtividade{};
  // A month.
  int dtBase = 0;
  QString cnpjSindCategProf;
  QString matAnotJud;
  TFGTS FGTS;
  TTrabTemporario trabTemporario;
  TAprend aprend;
};

class TInfoDecJud {
 public:
  QString nrProcJud;
};

class TInfoEstatutario {
 public:
  tpIndProvim indProvim{};
  tpTpProv tpProv{};
  QDate dtNomeacao;
  QDate dtPosse;
  QDate dtExercicio;
  tpTpPlanRP tpPlanRP{};
  tpSimNaoFacultativo indTetoRGPS{};
  tpSimNaoFacultativo indAbonoPerm{};
  QDate dtIniAbono;
  TInfoDecJud infoDecJud;
};

class TInfoRegimeTrab {
 public:
  TInfoCeletista infoCeletista;
  TInfoEstatutario infoEstatutario;
};

class TRemuneracao {
 public:
  TNumeroDecimal vrSalFx;
  tpUndSalFixo undSalFixo{};
  QString dscSalVar;
};

class TDuracao {
 public:
  tpTpContr tpContr{};
  QDate dtTerm;
  tpSimNao clauAssec{};
  QString objDet;
};

class TLocalTrabGeral {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString descComp;
};

class TLocalTrabDom {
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

class TLocalTempDom : public TLocalTrabDom {};

class TLocalTrabalho {
 public:
  TLocalTrabGeral localTrabGeral;
  TLocalTrabDom localTrabDom;
  TLocalTempDom localTempDom;
};

class THorarioCollectionItem {
 public:
  tpDia dia{};
  QString codHorContrat;
};

class THorarioCollection : public TListaeSocial<THorarioCollectionItem> {};

// The work-schedule table event and the batch-consult answer use it.
class THorarioIntervaloCollectionItem {
 public:
  int durInterv = 0;
  QString iniInterv;
  QString termInterv;
};

class THorarioIntervaloCollection : public TListaeSocial<THorarioIntervaloCollectionItem> {};

class THorContratual {
 public:
  TNumeroDecimal qtdHrsSem;
  tpTpJornada tpJornada{};
  QString dscTpJorn;
  tpTmpParc tmpParc{};
  QString dscJorn;
  tpSimNao horNoturno{};
  THorarioCollection horario;
};

class TFiliacaoSindicalItem {
 public:
  QString cnpjSindTrab;
};

class TFiliacaoSindical : public TListaeSocial<TFiliacaoSindicalItem> {};

class TAlvaraJudicial {
 public:
  QString nrProcJud;
};

class TObservacoesCollectionItem {
 public:
  QString observacao;
};

class TObservacoesCollection : public TListaeSocial<TObservacoesCollectionItem> {};

class TtreiCapCollectionItem {
 public:
  int codTreiCap = 0;
};

class TtreiCapCollection : public TListaeSocial<TtreiCapCollectionItem> {};

class TInfoContrato {
 public:
  QString codCargo;
  QString codFuncao;
  QString codCarreira;
  QDate dtIngrCarr;
  QString nmCargo;
  QString CBOCargo;
  QDate dtIngrCargo;
  QString nmFuncao;
  QString CBOFuncao;
  tpSimNaoFacultativo acumCargo{};
  int codCateg = 0;

  TRemuneracao remuneracao;
  TDuracao duracao;
  TLocalTrabalho localTrabalho;
  THorContratual horContratual;
  TFiliacaoSindical filiacaoSindical;
  TAlvaraJudicial alvaraJudicial;
  TObservacoesCollection observacoes;

  TtreiCapCollection& treiCap() { return m_treiCap.Obtem(); }
  bool TemTreiCap() const { return m_treiCap.Existe(); }
  const TtreiCapCollection* treiCapCriado() const { return m_treiCap.Criado(); }

 private:
  TSobDemanda<TtreiCapCollection> m_treiCap;
};

// The writer names tpInsc and nrInsc tpInscAnt and cnpjEmpregAnt before S-1.0.
class TSucessaoVinc {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString matricAnt;
  QDate dtTransf;
  QString observacao;
};

class TSucessaoVinc2 {
 public:
  // Written as cnpjSucessora or nrInsc.
  QString nrInsc;
  // Written as tpInscSuc or tpInsc.
  tpTpInsc tpInsc{};
};

class TtransfDom {
 public:
  QString cpfSubstituido;
  QString matricAnt;
  QDate dtTransf;
};

class TMudancaCPF {
 public:
  QString cpfAnt;
  QString matricAnt;
  QDate dtAltCPF;
  QString observacao;
};

class TMudancaCPF2 {
 public:
  QString cpfAnt;
  QDate dtAltCPF;
  QString observacao;
  QString matricAnt;
};

class TMudancaCPF3 {
 public:
  QString novoCPF;
};

class TAfastamento {
 public:
  QDate dtIniAfast;
  tpCodMotAfast codMotAfast{};
};

class TDesligamento {
 public:
  QDate dtDeslig;
};

class Tcessao {
 public:
  QDate dtIniCessao;
};

class TQuarentena {
 public:
  QDate dtFimQuar;
};

class TVinculo {
 public:
  QString matricula;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  QString nrRecInfPrelim;
  tpSimNao cadIni{};

  TInfoRegimeTrab infoRegimeTrab;
  TInfoContrato infoContrato;
  TSucessaoVinc sucessaoVinc;
  TtransfDom transfDom;
  TMudancaCPF mudancaCPF;
  TAfastamento afastamento;
  TDesligamento desligamento;
  Tcessao cessao;
};

class TcargoFuncao {
 public:
  QString codCargo;
  QString codFuncao;
  QString nmCargo;
  QString CBOCargo;
  QString nmFuncao;
  QString CBOFuncao;
};

class TinfoRegCTPS {
 public:
  QString CBOCargo;
  TNumeroDecimal vrSalFx;
  tpUndSalFixo undSalFixo{};
  tpTpContr tpContr{};
  QDate dtTerm;
};

class TinstEnsino {
 public:
  QString cnpjInstEnsino;
  QString nmRazao;
  QString dscLograd;
  QString nrLograd;
  QString bairro;
  QString cep;
  int codMunic = 0;
  QString uf;
};

class TageIntegracao {
 public:
  QString cnpjAgntInteg;
  QString nmRazao;
  QString dscLograd;
  QString nrLograd;
  QString bairro;
  QString cep;
  int codMunic = 0;
  QString uf;
};

class TsupervisorEstagio {
 public:
  QString cpfSupervisor;
  QString nmSuperv;
};

class TinfoEstagiario {
 public:
  tpNatEstagio natEstagio{};
  tpNivEstagio nivEstagio{};
  QString areaAtuacao;
  QString nrApol;
  TNumeroDecimal vlrBolsa;
  QDate dtPrevTerm;
  TinstEnsino instEnsino;
  TageIntegracao ageIntegracao;
  TsupervisorEstagio supervisorEstagio;
};

class TEndExtV110 {
 public:
  QString endDscLograd;
  QString endNrLograd;
  QString endComplem;
  QString endBairro;
  QString endCidade;
  QString endEstado;
  QString endCodPostal;
  QString telef;
};

class TIdePais {
 public:
  QString codPais;
  tpIndNIF indNIF{};
  QString nifBenef;
};

class TEndExt {
 public:
  QString dscLograd;
  QString nrLograd;
  QString complem;
  QString bairro;
  QString nmCid;
  QString codPostal;
};
