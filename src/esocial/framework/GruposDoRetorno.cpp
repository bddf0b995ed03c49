#include "esocial/framework/GruposDoRetorno.h"

bool LoteAceito(const TStatus& status) { return status.cdResposta == 201 || status.cdResposta == 202; }

bool EventoAceito(const TProcessamento& processamento, const TRecibo& recibo) {
  return (processamento.cdResposta == 201 || processamento.cdResposta == 202) && !recibo.nrRecibo.trimmed().isEmpty();
}

QString SituacaoDoAceite(bool aceito) { return aceito ? QStringLiteral("aceito") : QStringLiteral("recusado"); }

namespace tabelas {

namespace {

const TTabela<TOcorrenciasCollectionItem>& Ocorrencia() {
  static const TTabela<TOcorrenciasCollectionItem> tabela{
      Campo("codigo", &TOcorrenciasCollectionItem::codigo),
      Campo("descricao", &TOcorrenciasCollectionItem::descricao),
      Campo("tipo", &TOcorrenciasCollectionItem::tipo),
      Campo("localizacao", &TOcorrenciasCollectionItem::localizacao),
  };
  return tabela;
}

const TTabela<THorarioIntervaloCollectionItem>& HorarioIntervalo() {
  static const TTabela<THorarioIntervaloCollectionItem> tabela{
      Campo("durInterv", &THorarioIntervaloCollectionItem::durInterv),
      Campo("iniInterv", &THorarioIntervaloCollectionItem::iniInterv),
      Campo("termInterv", &THorarioIntervaloCollectionItem::termInterv),
  };
  return tabela;
}

const TTabela<THorarioConsultaCollectionItem>& Horario() {
  using H = THorarioConsultaCollectionItem;
  static const TTabela<H> tabela{
      Codigo("dia", &H::dia, StrToDia),
      Campo("codHorContrat", &H::codHorContrat),
      Campo("hrEntr", &H::hrEntr),
      Campo("hrSaida", &H::hrSaida),
      Campo("durJornada", &H::durJornada),
      Campo("perHorFlexivel", &H::perHorFlexivel),
      Lista("horarioIntervalo", &H::horarioIntervalo, HorarioIntervalo()),
  };
  return tabela;
}

const TTabela<TContrato>& Contrato() {
  static const TTabela<TTrabalhadorConsulta> trabalhador{
      Campo("cpfTrab", &TTrabalhadorConsulta::cpfTrab),
      Campo("nisTrab", &TTrabalhadorConsulta::nisTrab),
      Campo("nmTrab", &TTrabalhadorConsulta::nmTrab),
  };
  static const TTabela<TInfoDeficienciaConsulta> infoDeficiencia{
      Campo("infoCota", &TInfoDeficienciaConsulta::infoCota),
  };
  static const TTabela<TVinculoConsulta> vinculo{Campo("matricula", &TVinculoConsulta::matricula)};
  static const TTabela<TInfoCeletistaConsulta> infoCeletista{
      Campo("dtAdm", &TInfoCeletistaConsulta::dtAdm),
      Codigo("tpRegJor", &TInfoCeletistaConsulta::tpRegJor, StrToTpRegJor),
      Campo("dtBase", &TInfoCeletistaConsulta::dtBase),
      Campo("cnpjSindCategProf", &TInfoCeletistaConsulta::cnpjSindCategProf),
  };
  static const TTabela<TInfoEstatutarioConsulta> infoEstatutario{
      Campo("dtPosse", &TInfoEstatutarioConsulta::dtPosse),
      Campo("dtExercicio", &TInfoEstatutarioConsulta::dtExercicio),
  };
  static const TTabela<TCargo> cargo{
      Campo("codCargo", &TCargo::codCargo),
      Campo("nmCargo", &TCargo::nmCargo),
      Campo("codCBO", &TCargo::codCBO),
  };
  // The answer's schema names the function dscFuncao; older answers nmFuncao.
  static const TTabela<TFuncao> funcao{
      Campo("codFuncao", &TFuncao::codFuncao),
      Campo({"nmFuncao", "nmFuncao|dscFuncao"}, &TFuncao::nmFuncao),
      Campo("codCBO", &TFuncao::codCBO),
  };
  static const TTabela<TinfoContratoConsulta> infoContrato{
      Campo("codCateg", &TinfoContratoConsulta::codCateg),
      Grupo("cargo", &TinfoContratoConsulta::cargo, cargo),
      Grupo("funcao", &TinfoContratoConsulta::funcao, funcao),
  };
  static const TTabela<TRemuneracao> remuneracao{
      Campo("vrSalFx", &TRemuneracao::vrSalFx),
      Codigo("undSalFixo", &TRemuneracao::undSalFixo, StrToUndSalFixo),
      Campo("dscSalVar", &TRemuneracao::dscSalVar),
  };
  // The answer's schema names the clause clauAsseg; older answers clauAssec.
  static const TTabela<TDuracao> duracao{
      CodigoNumerico("tpContr", &TDuracao::tpContr, StrToTpContr),
      Campo("dtTerm", &TDuracao::dtTerm),
      Codigo({"clauAssec", "clauAssec|clauAsseg"}, &TDuracao::clauAssec, StrToSimNao),
  };
  static const TTabela<TLocalTrabGeralConsulta> localTrabGeral{
      CodigoNumerico("tpInsc", &TLocalTrabGeralConsulta::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TLocalTrabGeralConsulta::nrInsc),
      Campo("cnae", &TLocalTrabGeralConsulta::cnae),
  };
  static const TTabela<THorContratualConsulta> horContratual{
      Campo("qtdHrsSem", &THorContratualConsulta::qtdHrsSem),
      Codigo("tpJornada", &THorContratualConsulta::tpJornada, StrToTpJornada),
      Campo("dscTpJorn", &THorContratualConsulta::dscTpJorn),
      Codigo("tmpParc", &THorContratualConsulta::tmpParc, StrToTmpParc),
      Lista("horario", &THorContratualConsulta::horario, Horario()),
  };
  static const TTabela<TContrato> tabela{
      Grupo("ideEmpregador", &TContrato::ideEmpregador, Inscricao()),
      Grupo("trabalhador", &TContrato::trabalhador, trabalhador),
      Grupo("infoDeficiencia", &TContrato::infoDeficiencia, infoDeficiencia),
      Grupo("vinculo", &TContrato::vinculo, vinculo),
      Grupo("infoCeletista", &TContrato::infoCeletista, infoCeletista),
      Grupo("infoEstatutario", &TContrato::infoEstatutario, infoEstatutario),
      Grupo("infoContrato", &TContrato::infoContrato, infoContrato),
      Grupo("remuneracao", &TContrato::remuneracao, remuneracao),
      Grupo("duracao", &TContrato::duracao, duracao),
      Grupo("localTrabGeral", &TContrato::localTrabGeral, localTrabGeral),
      Grupo("horContratual", &TContrato::horContratual, horContratual),
  };
  return tabela;
}

}  // namespace

const TTabela<TInscricao>& Inscricao() {
  static const TTabela<TInscricao> tabela{
      Codigo("tpInsc", &TInscricao::tpInsc, StrToTpInsc),
      Campo("nrInsc", &TInscricao::nrInsc),
  };
  return tabela;
}

namespace {

const TEntrada<TStatus> kCdResposta = Campo("cdResposta", &TStatus::cdResposta);
const TEntrada<TStatus> kDescResposta = Campo("descResposta", &TStatus::descResposta);

const TEntrada<TStatus>& OcorrenciasDoStatus() {
  static const TEntrada<TStatus> entrada =
      Lista({"ocorrencias", "ocorrencias/ocorrencia"}, &TStatus::ocorrencias, Ocorrencia());
  return entrada;
}

}  // namespace

const TTabela<TStatus>& Status() {
  static const TTabela<TStatus> tabela{kCdResposta, kDescResposta, OcorrenciasDoStatus()};
  return tabela;
}

const TTabela<TStatus>& StatusDoLote() {
  static const TTabela<TStatus> tabela{
      kCdResposta,
      kDescResposta,
      Campo("tempoEstimadoConclusao", &TStatus::tempoEstimadoConclusao),
      OcorrenciasDoStatus(),
  };
  return tabela;
}

const TTabela<TStatus>& StatusDaConsulta() {
  static const TTabela<TStatus> tabela{kCdResposta, kDescResposta};
  return tabela;
}

const TTabela<TDadosRecepcaoLote>& DadosRecepcaoLote() {
  static const TTabela<TDadosRecepcaoLote> tabela{
      Campo("dhRecepcao", &TDadosRecepcaoLote::dhRecepcao),
      Campo("versaoAplicativoRecepcao", &TDadosRecepcaoLote::versaoAplicativoRecepcao),
      Campo("protocoloEnvio", &TDadosRecepcaoLote::protocoloEnvio),
  };
  return tabela;
}

const TTabela<TdadosProcLote>& DadosProcLote() {
  static const TTabela<TdadosProcLote> tabela{
      Campo("versaoAplicativoProcessamentoLote", &TdadosProcLote::versaoAplicativoProcessamentoLote),
  };
  return tabela;
}

const TTabela<TRecepcao>& Recepcao() {
  static const TTabela<TRecepcao> tabela{
      Codigo("tpAmb", &TRecepcao::tpAmb, StrToTipoAmbiente),
      Campo("dhRecepcao", &TRecepcao::dhRecepcao),
      Campo("versaoAppRecepcao", &TRecepcao::versaoAppRecepcao),
      Campo("protocoloEnvioLote", &TRecepcao::protocoloEnvioLote),
  };
  return tabela;
}

const TTabela<TProcessamento>& Processamento() {
  static const TTabela<TProcessamento> tabela{
      Campo("cdResposta", &TProcessamento::cdResposta),
      Campo("descResposta", &TProcessamento::descResposta),
      Campo("versaoAppProcessamento", &TProcessamento::versaoAppProcessamento),
      Campo("dhProcessamento", &TProcessamento::dhProcessamento),
      Lista({"ocorrencias", "ocorrencias/ocorrencia"}, &TProcessamento::ocorrencias, Ocorrencia()),
  };
  return tabela;
}

const TTabela<TRecibo>& Recibo() {
  static const TTabela<TRecibo> tabela{
      Campo("nrRecibo", &TRecibo::nrRecibo),
      Campo("hash", &TRecibo::hash),
      Grupo("contrato", &TRecibo::contrato, Contrato()),
  };
  return tabela;
}

}  // namespace tabelas
