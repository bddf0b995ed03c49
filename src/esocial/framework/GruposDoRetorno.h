#pragma once

// The groups the government's answers share: the status with its occurrences,
// the batch's reception and processing, and one event's reception, processing
// and receipt with the contract snapshot a receipt may carry. Each group has
// its reading table (LeituraPorTabela.h), which the answers reuse.
#include <QDate>
#include <QDateTime>
#include <QString>

#include "esocial/framework/GruposIdentificacao.h"
#include "esocial/framework/GruposVinculo.h"
#include "esocial/framework/LeituraPorTabela.h"
#include "esocial/framework/ListaeSocial.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "foundation/NumeroDecimal.h"

class TOcorrenciasCollectionItem {
 public:
  virtual ~TOcorrenciasCollectionItem() = default;
  int codigo = 0;
  QString descricao;
  quint8 tipo = 0;
  QString localizacao;
};

class TOcorrenciasCollection : public TListaeSocial<TOcorrenciasCollectionItem> {};

// The occurrences of one event's processing.
class TOcorrenciasProcCollectionItem : public TOcorrenciasCollectionItem {};

class TOcorrenciasProcCollection : public TListaeSocial<TOcorrenciasProcCollectionItem> {};

class TStatus {
 public:
  int cdResposta = 0;
  QString descResposta;
  // Only the batch consultation tells it.
  int tempoEstimadoConclusao = 0;
  TOcorrenciasCollection ocorrencias;
};

class TDadosRecepcaoLote {
 public:
  QDateTime dhRecepcao;
  QString versaoAplicativoRecepcao;
  // The batch's protocol: the key of its consultation.
  QString protocoloEnvio;
};

class TdadosProcLote {
 public:
  QString versaoAplicativoProcessamentoLote;
};

class TRecepcao {
 public:
  TTipoAmbiente tpAmb{};
  QDateTime dhRecepcao;
  QString versaoAppRecepcao;
  QString protocoloEnvioLote;
};

class TProcessamento {
 public:
  int cdResposta = 0;
  QString descResposta;
  QString versaoAppProcessamento;
  QDateTime dhProcessamento;
  TOcorrenciasProcCollection ocorrencias;
};

class TTrabalhadorConsulta {
 public:
  QString cpfTrab;
  QString nisTrab;
  QString nmTrab;
};

class TInfoDeficienciaConsulta {
 public:
  QString infoCota;
};

class TVinculoConsulta {
 public:
  QString matricula;
};

class TInfoCeletistaConsulta {
 public:
  QDate dtAdm;
  tpTpRegJor tpRegJor{};
  int dtBase = 0;
  QString cnpjSindCategProf;
};

class TInfoEstatutarioConsulta {
 public:
  QDate dtPosse;
  QDate dtExercicio;
};

class TCargo {
 public:
  QString codCargo;
  QString nmCargo;
  QString codCBO;
};

class TFuncao {
 public:
  QString codFuncao;
  QString nmFuncao;
  QString codCBO;
};

class TinfoContratoConsulta {
 public:
  QString codCateg;
  TCargo cargo;
  TFuncao funcao;
};

class TLocalTrabGeralConsulta {
 public:
  tpTpInsc tpInsc{};
  QString nrInsc;
  QString cnae;
};

class THorarioConsultaCollectionItem {
 public:
  tpDia dia{};
  QString codHorContrat;
  QString hrEntr;
  QString hrSaida;
  int durJornada = 0;
  QString perHorFlexivel;
  THorarioIntervaloCollection horarioIntervalo;
};

class THorarioConsultaCollection : public TListaeSocial<THorarioConsultaCollectionItem> {};

class THorContratualConsulta {
 public:
  // Hours a week; the answer may carry a fraction ("44.5").
  TNumeroDecimal qtdHrsSem;
  tpTpJornada tpJornada{};
  QString dscTpJorn;
  tpTmpParc tmpParc{};
  THorarioConsultaCollection horario;
};

// The snapshot of a worker's contract the government returns with the
// receipt of a contract event.
class TContrato {
 public:
  TInscricao ideEmpregador;
  TTrabalhadorConsulta trabalhador;
  TInfoDeficienciaConsulta infoDeficiencia;
  TVinculoConsulta vinculo;
  TInfoCeletistaConsulta infoCeletista;
  TInfoEstatutarioConsulta infoEstatutario;
  TinfoContratoConsulta infoContrato;
  TRemuneracao remuneracao;
  TDuracao duracao;
  TLocalTrabGeralConsulta localTrabGeral;
  THorContratualConsulta horContratual;
};

class TRecibo {
 public:
  QString nrRecibo;
  QString hash;
  TContrato contrato;
};

// Whether the government took the batch (sent or processed): its status says
// 201 or 202. Anything else is a refusal, whose occurrences say why.
bool LoteAceito(const TStatus& status);
// Whether it took one event: processed with 201 or 202 and given a receipt.
// Its occurrences are then warnings; an event without a receipt was refused
// whatever its code, and is sent again.
bool EventoAceito(const TProcessamento& processamento, const TRecibo& recibo);
// "aceito" or "recusado", as the listings show it.
QString SituacaoDoAceite(bool aceito);

namespace tabelas {
const TTabela<TInscricao>& Inscricao();
// The status of the batch post: code, text and occurrences.
const TTabela<TStatus>& Status();
// The batch consultation's adds the estimated time to its conclusion.
const TTabela<TStatus>& StatusDoLote();
// The identifier query's and the download's: code and text only.
const TTabela<TStatus>& StatusDaConsulta();
const TTabela<TDadosRecepcaoLote>& DadosRecepcaoLote();
const TTabela<TdadosProcLote>& DadosProcLote();
const TTabela<TRecepcao>& Recepcao();
const TTabela<TProcessamento>& Processamento();
const TTabela<TRecibo>& Recibo();
}  // namespace tabelas
