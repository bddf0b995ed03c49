#include "esocial-company/EventoDoTrabalhador.h"

#include "esocial/framework/CodigoVerificado.h"

#include <QDate>
#include <QThread>

#include "database/ErroDeBanco.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/IdentificacaoDoEvento.h"
#include "esocial-company/uClasseseSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"
#include "registers/CadFuncionarios.h"

namespace {

bool HaData(const QDate& data) { return data.isValid() && data.year() > 1900; }

// The items that say something, as new entries.
template <typename L, typename P>
void CopiaOsQue(L& destino, const L& origem, P dizAlgo) {
  destino.Limpa();
  for (qsizetype i = 0; i < origem.Count(); ++i)
    if (dizAlgo(origem.Item(i))) destino.Novo() = origem.Item(i);
}
template <typename L>
void CopiaLista(L& destino, const L& origem) {
  CopiaOsQue(destino, origem, [](const auto&) { return true; });
}

void Recusa(const TClssCadFuncionarios& funcionario) {
  if (!funcionario.ESocial.CodigosInvalidos.isEmpty())
    throw EeSocialException(funcionario.ESocial.CodigosInvalidos.first());
}

template <typename E>
void Cabeca(E& evento, const TClssCadEmpresa& empresa) {
  evento.ideEvento.indRetif = tpIndRetif::v1;
  evento.ideEvento.procEmi = tpProcEmi::v1;
  evento.ideEvento.verProc = QStringLiteral("1.0");
  // The company's employer, as for every other event of the company.
  PreencheIdeEmpregador(evento.ideEmpregador, empresa);
}

// The worker's groups, as both events send them. The S-2300 has no first
// job and no quota indicator.
void Trabalhador(TTrabalhador& t, const TTrabalhador& o, bool admissao) {
  // The register keeps them as typed; the event carries the digits, as the
  // row does.
  t.cpfTrab = RemovePontuacao(o.cpfTrab);
  t.nisTrab = RemovePontuacao(o.nisTrab);
  t.nmTrab = o.nmTrab;
  t.sexo = o.sexo;
  t.racaCor = o.racaCor;
  t.estCiv = o.estCiv;
  t.grauInstr = o.grauInstr;
  t.nmSoc = o.nmSoc;
  if (admissao) t.indPriEmpr = o.indPriEmpr;
  t.paisNac = o.nascimento.paisNac;
  t.Estrangeiro = o.endereco.NoExterior();
  t.nascimento = o.nascimento;
  t.documentos = o.documentos;
  t.endereco = o.endereco;
  t.trabImig = o.trabImig;
  if (HaData(o.trabEstrangeiro.dtChegada)) {
    t.trabEstrangeiro = o.trabEstrangeiro;
    if (o.trabEstrangeiro.classTrabEstrang == tpClassTrabEstrang::v99)
      t.trabEstrangeiro.classTrabEstrang = TTrabEstrangeiro().classTrabEstrang;
  }
  t.infoDeficiencia = o.infoDeficiencia;
  if (!admissao) t.infoDeficiencia.infoCota = TInfoDeficiencia().infoCota;
  CopiaLista(t.dependente, o.dependente);
  t.aposentadoria = o.aposentadoria;
  t.contato = o.contato;
}

}  // namespace

void PreencheAdmissaoDoTrabalhador(TEvtAdmissao& evento, const TClssCadFuncionarios& funcionario,
                                   const TClssCadEmpresa& empresa) {
  Recusa(funcionario);
  Cabeca(evento, empresa);
  const TVinculo& o = funcionario.ESocial.vinculo;
  Trabalhador(evento.trabalhador, funcionario.ESocial.trabalhador, true);
  TVinculo& v = evento.vinculo;
  v.matricula = o.matricula;
  v.tpRegTrab = o.tpRegTrab;
  v.tpRegPrev = o.tpRegPrev;
  v.nrRecInfPrelim = o.nrRecInfPrelim;
  v.cadIni = o.cadIni;

  const TInfoCeletista& oc = o.infoRegimeTrab.infoCeletista;
  TInfoCeletista& c = v.infoRegimeTrab.infoCeletista;
  c.dtAdm = oc.dtAdm;
  c.tpAdmissao = oc.tpAdmissao;
  c.indAdmissao = oc.indAdmissao;
  c.nrProcTrab = oc.nrProcTrab;
  c.tpRegJor = oc.tpRegJor;
  c.natAtividade = oc.natAtividade;
  c.dtBase = oc.dtBase;
  c.cnpjSindCategProf = oc.cnpjSindCategProf;
  c.FGTS = oc.FGTS;
  c.trabTemporario.hipLeg = oc.trabTemporario.hipLeg;
  c.trabTemporario.justContr = oc.trabTemporario.justContr;
  c.trabTemporario.ideTomadorServ = oc.trabTemporario.ideTomadorServ;
  TIdeEstabVinc& estabelecimento = c.trabTemporario.ideTomadorServ.ideEstabVinc;
  estabelecimento.nrInsc = RemovePontuacao(estabelecimento.nrInsc);
  CopiaLista(c.trabTemporario.ideTrabSubstituido, oc.trabTemporario.ideTrabSubstituido);
  c.aprend = oc.aprend;
  c.aprend.nrInsc = RemovePontuacao(oc.aprend.nrInsc);
  v.infoRegimeTrab.infoEstatutario = o.infoRegimeTrab.infoEstatutario;

  const TInfoContrato& ok = o.infoContrato;
  TInfoContrato& k = v.infoContrato;
  k.codCargo = ok.codCargo;
  k.nmCargo = ok.nmCargo;
  k.CBOCargo = ok.CBOCargo;
  k.codFuncao = ok.codFuncao;
  k.codCateg = ok.codCateg;
  k.codCarreira = ok.codCarreira;
  k.dtIngrCarr = ok.dtIngrCarr;
  k.remuneracao = ok.remuneracao;
  k.duracao = ok.duracao;
  k.localTrabalho = ok.localTrabalho;
  k.horContratual.qtdHrsSem = ok.horContratual.qtdHrsSem;
  k.horContratual.tpJornada = ok.horContratual.tpJornada;
  k.horContratual.dscTpJorn = ok.horContratual.dscTpJorn;
  k.horContratual.tmpParc = ok.horContratual.tmpParc;
  k.horContratual.dscJorn = ok.horContratual.dscJorn;
  k.horContratual.horNoturno = ok.horContratual.horNoturno;
  // Only the days with a schedule, the unions with a CNPJ, the observations
  // that say something.
  CopiaOsQue(k.horContratual.horario, ok.horContratual.horario,
             [](const THorarioCollectionItem& h) { return !h.codHorContrat.trimmed().isEmpty(); });
  CopiaOsQue(k.filiacaoSindical, ok.filiacaoSindical,
             [](const TFiliacaoSindicalItem& f) { return !f.cnpjSindTrab.trimmed().isEmpty(); });
  if (!ok.alvaraJudicial.nrProcJud.trimmed().isEmpty()) k.alvaraJudicial = ok.alvaraJudicial;
  CopiaOsQue(k.observacoes, ok.observacoes,
             [](const TObservacoesCollectionItem& item) { return !item.observacao.trimmed().isEmpty(); });

  v.sucessaoVinc = o.sucessaoVinc;
  v.transfDom = o.transfDom;
  if (HaData(o.afastamento.dtIniAfast)) v.afastamento = o.afastamento;
  if (HaData(o.desligamento.dtDeslig)) v.desligamento = o.desligamento;
}

void PreencheInicioSemVinculoDoTrabalhador(TEvtTSVInicio& evento, const TClssCadFuncionarios& funcionario,
                                           const TClssCadEmpresa& empresa) {
  Recusa(funcionario);
  Cabeca(evento, empresa);
  const TClsseSocialTrabalhador& h = funcionario.ESocial;
  Trabalhador(evento.trabalhador, h.trabalhador, false);
  const TVinculo& o = h.vinculo;
  s2300::TinfoTSVInicio& i = evento.infoTSVInicio;
  i.cadIni = o.cadIni;
  i.codCateg = o.infoContrato.codCateg;
  i.dtInicio = o.infoRegimeTrab.infoCeletista.dtAdm;
  i.natAtividade = o.infoRegimeTrab.infoCeletista.natAtividade;
  i.matricula = o.matricula;
  i.nrProcTrab = o.infoRegimeTrab.infoCeletista.nrProcTrab;
  s2300::TinfoComplementares& c = i.infoComplementares;
  const s2300::TinfoComplementares& oc = h.infoTSVInicio.infoComplementares;
  c.cargoFuncao.codCargo = o.infoContrato.codCargo;
  c.cargoFuncao.nmCargo = o.infoContrato.nmCargo;
  c.cargoFuncao.CBOCargo = o.infoContrato.CBOCargo;
  c.cargoFuncao.codFuncao = o.infoContrato.codFuncao;
  c.cargoFuncao.nmFuncao = o.infoContrato.nmFuncao;
  c.cargoFuncao.CBOFuncao = o.infoContrato.CBOFuncao;
  c.remuneracao = o.infoContrato.remuneracao;
  c.FGTS = o.infoRegimeTrab.infoCeletista.FGTS;
  if (oc.infoDirigenteSindical.categOrig > 0) c.infoDirigenteSindical = oc.infoDirigenteSindical;
  if (oc.infoMandElet.categOrig > 0) c.infoMandElet = oc.infoMandElet;
  if (HaData(oc.infoTrabCedido.dtAdmCed)) c.infoTrabCedido = oc.infoTrabCedido;
  c.infoEstagiario = oc.infoEstagiario;
  c.localTrabGeral = oc.localTrabGeral;
  if (HaData(o.afastamento.dtIniAfast)) i.afastamento = o.afastamento;
  if (HaData(o.desligamento.dtDeslig)) i.termino.dtTerm = o.desligamento.dtDeslig;
}

namespace {

// One try in a transaction of its own; nullopt when the file refused it.
template <typename R>
std::optional<int> TentaGravar(TeSocialCollectionItem& item, const QString& status) {
  TGravacaoESocial gravacao(DMeSocial());
  R registro;
  registro.ItemEvento = &item;
  if (DMeSocial().LinhaNovaPelaInsercao(registro.TabelaDoRegistro())) {
    registro.ESocialStatus = status;
    registro.ESocialDataStatus = QDate::currentDate();
    const std::optional<bool> nova = DMeSocial().InsereLinhaNovaDoTrabalhador(registro.TabelaDoRegistro(), registro);
    // A worker with a row waiting: that row, in edit state, takes the record.
    if (!nova && !registro.GravaRegistro()) return std::nullopt;
    if ((nova && !*nova) || !gravacao.Confirma()) return std::nullopt;
    return registro.Id;
  }
  registro.InsereRegistro();
  registro.ESocialStatus = status;
  registro.ESocialDataStatus = QDate::currentDate();
  if (!registro.GravaRegistro() || !gravacao.Confirma()) return std::nullopt;
  return registro.Id;
}

}  // namespace

std::optional<int> TentaGravarLinhaDoTrabalhador(TeSocialCollectionItem& item, const QString& status) {
  if (dynamic_cast<TS2200CollectionItem*>(&item) != nullptr) return TentaGravar<TClssESocialS2200>(item, status);
  if (dynamic_cast<TS2300CollectionItem*>(&item) != nullptr) return TentaGravar<TClssESocialS2300>(item, status);
  throw EErroDeBanco(QStringLiteral("Erro: o evento não é uma admissão nem um início sem vínculo"));
}

void EsperaAntesDaTentativa(int tentativa) {
  if (tentativa >= kTentativasDaLinhaDoTrabalhador)
    throw EErroDeBanco(QStringLiteral("Erro: a linha do trabalhador não foi gravada"));
  QThread::msleep(50 + 25 * tentativa);
}

int GravaLinhaDoTrabalhador(TeSocialCollectionItem& item, const QString& status) {
  // A refusal by the index means another station's row came first: the next
  // try sees it and rewrites it. Anything else fails every try alike.
  for (int tentativa = 1;; ++tentativa) {
    const std::optional<int> chave = TentaGravarLinhaDoTrabalhador(item, status);
    if (chave) return *chave;
    EsperaAntesDaTentativa(tentativa);
  }
}

TeSocialCollectionItem& NovoItemDoTrabalhador(TComponenteeSocial& componente, TTabelaDoESocial tabela) {
  auto& lista = dynamic_cast<TNaoPeriodicos&>(componente.Eventos().NaoPeriodicos());
  if (tabela == TTabelaDoESocial::S2200) return lista.S2200().Novo();
  if (tabela == TTabelaDoESocial::S2300) return lista.S2300().Novo();
  throw EErroDeBanco(QStringLiteral("Erro: a tabela não é de linhas de trabalhador"));
}

TeSocialCollectionItem& AnexaItemDoTrabalhador(TComponenteeSocial& componente,
                                               std::unique_ptr<TeSocialCollectionItem> item) {
  auto& lista = dynamic_cast<TNaoPeriodicos&>(componente.Eventos().NaoPeriodicos());
  if (auto* admissao = dynamic_cast<TS2200CollectionItem*>(item.get())) {
    item.release();
    return lista.S2200().Anexa(std::unique_ptr<TS2200CollectionItem>(admissao));
  }
  if (auto* inicio = dynamic_cast<TS2300CollectionItem*>(item.get())) {
    item.release();
    return lista.S2300().Anexa(std::unique_ptr<TS2300CollectionItem>(inicio));
  }
  throw EErroDeBanco(QStringLiteral("Erro: o evento não é uma admissão nem um início sem vínculo"));
}

TeSocialEvento* EventoDoTrabalhador(TeSocialCollectionItem& item) {
  if (auto* admissao = dynamic_cast<TS2200CollectionItem*>(&item)) return &admissao->evtAdmissao();
  if (auto* inicio = dynamic_cast<TS2300CollectionItem*>(&item)) return &inicio->evtTSVInicio();
  return nullptr;
}

TeSocialCollectionItem& ItemDoTrabalhador(TComponenteeSocial& componente, TTabelaDoESocial tabela,
                                          const TClssCadFuncionarios& funcionario, const TClssCadEmpresa& empresa) {
  TeSocialCollectionItem& item = NovoItemDoTrabalhador(componente, tabela);
  if (auto* admissao = dynamic_cast<TS2200CollectionItem*>(&item))
    PreencheAdmissaoDoTrabalhador(admissao->evtAdmissao(), funcionario, empresa);
  else
    PreencheInicioSemVinculoDoTrabalhador(dynamic_cast<TS2300CollectionItem&>(item).evtTSVInicio(), funcionario,
                                          empresa);
  return item;
}

int CriaLinhaDoTrabalhador(TComponenteeSocial& componente, TTabelaDoESocial tabela,
                           const TClssCadFuncionarios& funcionario, const TClssCadEmpresa& empresa,
                           const QString& status) {
  TeSocialCollectionItem& item = ItemDoTrabalhador(componente, tabela, funcionario, empresa);
  // A row without its employer could never be sent: refused before it is
  // stored, where the clerk types the inscription.
  if (RemovePontuacao(empresa.NrInscEmpregador).trimmed().isEmpty())
    throw EeSocialException(QStringLiteral("Empresa ") + empresa.Codigo.trimmed() +
                            QStringLiteral(": Nº Inscrição do Empregador (Dados Complementares) vazio"));
  return GravaLinhaDoTrabalhador(item, status);
}
