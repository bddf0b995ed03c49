#include "esocial-company/ColunasDoTrabalhador.h"

#include <utility>

#include "database/ErroDeBanco.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial/events/GruposSemVinculo.h"
#include "esocial-company/ColunasDoEvento.h"
#include "esocial-company/LinhaNaInsercao.h"
#include "foundation/ErroDeArquivo.h"
#include "registers/PacoteDeDadosXML.h"

namespace {

using namespace colunas_do_evento;

// A date counts only after 1900: the zero date is no date.
bool HaData(const QDate& data) { return data.isValid() && data.year() > 1900; }

// The base month as two digits.
struct MesComDoisDigitos {
  static QVariant Grava(int mes) { return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')); }
  static void Le(const QVariant& coluna, int& mes) { mes = static_cast<int>(ValorInteiro(coluna)); }
};

template <typename D, typename G, G* (*Acesso)(D&)>
constexpr TGrupo<D, G> Grupo{[](const D& d) -> const G* { return Acesso(const_cast<D&>(d)); },
                             [](D& d, const TLinha&) -> G* { return Acesso(d); }};
#define BRISCA_GRUPO(nome, dono, tipo, caminho) \
  constexpr auto nome = Grupo<dono, tipo, +[](dono& d) -> tipo* { return &(d.caminho); }>;

// A table over one group, lifted into the events that hold it: the worker's
// columns are the same in the admission and in the start without a bond.
template <typename E, typename G>
std::vector<TColunaDoEvento<E>> NoEvento(std::vector<TColunaDoEvento<G>> colunas, G E::*grupo) {
  std::vector<TColunaDoEvento<E>> doEvento;
  for (TColunaDoEvento<G>& c : colunas)
    doEvento.push_back({c.Nome, [g = std::move(c.Grava), grupo](const E& e) { return g(e.*grupo); },
                        [l = std::move(c.Le), grupo](E& e, const TLinha& linha) { l(e.*grupo, linha); }});
  return doEvento;
}

#define COD(tipo, conversao) BRISCA_CODIGO(tipo, conversao)

// The event's identification, the same columns in both rows.
template <typename E>
std::vector<TColunaDoEvento<E>> Cabeca() {
  return {
      Col<Texto>("ID", kOProprioEvento<E>, &E::Id),
      Col<COD(tpProcEmi, ProcEmi)>("PROCEMI", kIdeEvento<E>, &TIdeEvento::procEmi),
      Col<Texto>("VERPROC", kIdeEvento<E>, &TIdeEvento::verProc),
      Col<COD(tpTpInsc, TpInsc)>("TPINSC", kIdeEmpregador<E>, &TIdeEmpregador::tpInsc),
      Col<Texto>("NRINSC", kIdeEmpregador<E>, &TIdeEmpregador::nrInsc),
  };
}

// The worker ----------------------------------------------------------------

namespace pessoa {
using P = TTrabalhador;
BRISCA_GRUPO(kNascimento, P, TNascimento, nascimento)
BRISCA_GRUPO(kCTPS, P, TCTPS, documentos.CTPS)
BRISCA_GRUPO(kRIC, P, TRIC, documentos.RIC)
BRISCA_GRUPO(kRG, P, TRG, documentos.RG)
BRISCA_GRUPO(kRNE, P, TRNE, documentos.RNE)
BRISCA_GRUPO(kOC, P, TOC, documentos.OC)
BRISCA_GRUPO(kBrasil, P, TBrasil, endereco.brasil)
BRISCA_GRUPO(kExterior, P, TExterior, endereco.exterior)
BRISCA_GRUPO(kDeficiencia, P, TInfoDeficiencia, infoDeficiencia)
BRISCA_GRUPO(kAposentadoria, P, TAposentadoria, aposentadoria)
BRISCA_GRUPO(kContato, P, TContatoTrabalhador, contato)
constexpr auto kTrabalhador = kOProprioEvento<P>;

// The groups written only when they say something.
constexpr TGrupo<P, TCNH> kCNH{
    [](const P& p) -> const TCNH* {
      return p.documentos.CNH.nrRegCnh.trimmed().isEmpty() ? nullptr : &p.documentos.CNH;
    },
    [](P& p, const TLinha& l) -> TCNH* {
      return Preenchida(l, "DOCUMENTOS_CNH_NRREGCNH") ? &p.documentos.CNH : nullptr;
    }};
constexpr TGrupo<P, TTrabEstrangeiro> kEstrangeiro{
    [](const P& p) -> const TTrabEstrangeiro* {
      return HaData(p.trabEstrangeiro.dtChegada) ? &p.trabEstrangeiro : nullptr;
    },
    [](P& p, const TLinha& l) -> TTrabEstrangeiro* {
      return Preenchida(l, "TRABESTRANGEIR_DTCHEGADA") ? &p.trabEstrangeiro : nullptr;
    }};
// The classification "99" (the list's last) leaves its column empty.
constexpr TGrupo<P, TTrabEstrangeiro> kClasseDoEstrangeiro{
    [](const P& p) -> const TTrabEstrangeiro* {
      const TTrabEstrangeiro& t = p.trabEstrangeiro;
      return HaData(t.dtChegada) && t.classTrabEstrang != tpClassTrabEstrang::v99 ? &t : nullptr;
    },
    [](P& p, const TLinha& l) -> TTrabEstrangeiro* {
      return Preenchida(l, "TRABESTRANGEIR_DTCHEGADA") && Preenchida(l, "TRABESTRANGEIR_CLASSTRABESTRANG")
                 ? &p.trabEstrangeiro
                 : nullptr;
    }};

// Steps 2 to 7 of both rows; the admission adds the first job and the quota.
std::vector<TColunaDoEvento<P>> Colunas(bool admissao) {
  std::vector<TColunaDoEvento<P>> c{
      Col<Digitos>("CPFTRAB", kTrabalhador, &P::cpfTrab),
      Col<Digitos>("NISTRAB", kTrabalhador, &P::nisTrab),
      Col<Texto>("NMTRAB", kTrabalhador, &P::nmTrab),
      Col<Texto>("SEXO", kTrabalhador, &P::sexo),
      Col<InteiroEmTexto>("RACACOR", kTrabalhador, &P::racaCor),
      Col<InteiroEmTexto>("ESTCIV", kTrabalhador, &P::estCiv),
      Col<Texto>("GRAUINSTR", kTrabalhador, &P::grauInstr),
      Col<Texto>("NMSOC", kTrabalhador, &P::nmSoc),
      Col<Data>("NASCIMENTO_DTNASCTO", kNascimento, &TNascimento::dtNascto),
      Col<InteiroEmTexto>("NASCIMENTO_CODMUNIC", kNascimento, &TNascimento::codMunic),
      Col<Texto>("NASCIMENTO_UF", kNascimento, &TNascimento::uf),
      Col<Texto>("NASCIMENTO_PAISNASCTO", kNascimento, &TNascimento::paisNascto),
      Col<Texto>("NASCIMENTO_PAISNAC", kNascimento, &TNascimento::paisNac),
      Col<Texto>("NASCIMENTO_NMMAE", kNascimento, &TNascimento::nmMae),
      Col<Texto>("NASCIMENTO_NMPAI", kNascimento, &TNascimento::nmPai),
      Col<Digitos>("DOCUMENTOS_CTPS_NRCTPS", kCTPS, &TCTPS::nrCtps),
      Col<Texto>("DOCUMENTOS_CTPS_SERIECTPS", kCTPS, &TCTPS::serieCtps),
      Col<Texto>("DOCUMENTOS_CTPS_UFCTPS", kCTPS, &TCTPS::ufCtps),
      Col<Digitos>("DOCUMENTOS_RIC_NRRIC", kRIC, &TRIC::nrRic),
      Col<Texto>("DOCUMENTOS_RIC_ORGAOEMISSOR", kRIC, &TRIC::orgaoEmissor),
      Col<Data>("DOCUMENTOS_RIC_DTEXPED", kRIC, &TRIC::dtExped),
      Col<Digitos>("DOCUMENTOS_RG_NRRG", kRG, &TRG::nrRg),
      Col<Texto>("DOCUMENTOS_RG_ORGAOEMISSOR", kRG, &TRG::orgaoEmissor),
      Col<Data>("DOCUMENTOS_RG_DTEXPED", kRG, &TRG::dtExped),
      Col<Digitos>("DOCUMENTOS_RNE_NRRNE", kRNE, &TRNE::nrRne),
      Col<Texto>("DOCUMENTOS_RNE_ORGAOEMISSOR", kRNE, &TRNE::orgaoEmissor),
      Col<Data>("DOCUMENTOS_RNE_DTEXPED", kRNE, &TRNE::dtExped),
      Col<Digitos>("DOCUMENTOS_OC_NROC", kOC, &TOC::nrOc),
      Col<Texto>("DOCUMENTOS_OC_ORGAOEMISSOR", kOC, &TOC::orgaoEmissor),
      Col<Data>("DOCUMENTOS_OC_DTEXPED", kOC, &TOC::dtExped),
      Col<Data>("DOCUMENTOS_OC_DTVALID", kOC, &TOC::dtValid),
      Col<Digitos>("DOCUMENTOS_CNH_NRREGCNH", kCNH, &TCNH::nrRegCnh),
      Col<Data>("DOCUMENTOS_CNH_DTEXPED", kCNH, &TCNH::dtExped),
      Col<Texto>("DOCUMENTOS_CNH_UFCNH", kCNH, &TCNH::ufCnh),
      Col<Data>("DOCUMENTOS_CNH_DTVALID", kCNH, &TCNH::dtValid),
      Col<Data>("DOCUMENTOS_CNH_DTPRIHAB", kCNH, &TCNH::dtPriHab),
      Col<COD(tpCategoriaCnh, CategoriaCnh)>("DOCUMENTOS_CNH_CATEGORIACNH", kCNH, &TCNH::categoriaCnh),
      Col<Texto>("ENDERECO_BRASIL_TPLOGRAD", kBrasil, &TBrasil::tpLograd),
      Col<Texto>("ENDERECO_BRASIL_DSCLOGRAD", kBrasil, &TBrasil::dscLograd),
      Col<Texto>("ENDERECO_BRASIL_NRLOGRAD", kBrasil, &TBrasil::nrLograd),
      Col<Texto>("ENDERECO_BRASIL_COMPLEMENTO", kBrasil, &TBrasil::complemento),
      Col<Texto>("ENDERECO_BRASIL_BAIRRO", kBrasil, &TBrasil::bairro),
      Col<Texto>("ENDERECO_BRASIL_CEP", kBrasil, &TBrasil::cep),
      Col<InteiroEmTexto>("ENDERECO_BRASIL_CODMUNIC", kBrasil, &TBrasil::codMunic),
      Col<Texto>("ENDERECO_BRASIL_UF", kBrasil, &TBrasil::uf),
      Col<Texto>("ENDERECO_EXTERIOR_PAISRESID", kExterior, &TExterior::paisResid),
      Col<Texto>("ENDERECO_EXTERIOR_DSCLOGRAD", kExterior, &TExterior::dscLograd),
      Col<Texto>("ENDERECO_EXTERIOR_NRLOGRAD", kExterior, &TExterior::nrLograd),
      Col<Texto>("ENDERECO_EXTERIOR_COMPLEMENTO", kExterior, &TExterior::complemento),
      Col<Texto>("ENDERECO_EXTERIOR_BAIRRO", kExterior, &TExterior::bairro),
      Col<Texto>("ENDERECO_EXTERIOR_NMCID", kExterior, &TExterior::nmCid),
      Col<Texto>("ENDERECO_EXTERIOR_CODPOSTAL", kExterior, &TExterior::codPostal),
      Col<Data>("TRABESTRANGEIR_DTCHEGADA", kEstrangeiro, &TTrabEstrangeiro::dtChegada),
      Col<COD(tpClassTrabEstrang, ClassTrabEstrang)>("TRABESTRANGEIR_CLASSTRABESTRANG", kClasseDoEstrangeiro,
                                                     &TTrabEstrangeiro::classTrabEstrang),
      Col<Texto>("TRABESTRANGEIR_CASADOBR", kEstrangeiro, &TTrabEstrangeiro::casadoBr),
      Col<Texto>("TRABESTRANGEIR_FILHOSBR", kEstrangeiro, &TTrabEstrangeiro::filhosBr),
      Col<COD(tpSimNao, SimNao)>("INFODEFICIENCIA_DEFFISICA", kDeficiencia, &TInfoDeficiencia::defFisica),
      Col<COD(tpSimNao, SimNao)>("INFODEFICIENCIA_DEFVISUAL", kDeficiencia, &TInfoDeficiencia::defVisual),
      Col<COD(tpSimNao, SimNao)>("INFODEFICIENCIA_DEFAUDITIVA", kDeficiencia, &TInfoDeficiencia::defAuditiva),
      Col<COD(tpSimNao, SimNao)>("INFODEFICIENCIA_DEFMENTAL", kDeficiencia, &TInfoDeficiencia::defMental),
      Col<COD(tpSimNao, SimNao)>("INFODEFICIENCIA_DEFINTELECTUAL", kDeficiencia, &TInfoDeficiencia::defIntelectual),
      Col<COD(tpSimNao, SimNao)>("INFODEFICIENCIA_REABREADAP", kDeficiencia, &TInfoDeficiencia::reabReadap),
      Col<Texto>("INFODEFICIENCIA_OBSERVACAO", kDeficiencia, &TInfoDeficiencia::observacao),
  };
  if (admissao) {
    c.push_back(Col<COD(tpSimNao, SimNao)>("INDPRIEMPR", kTrabalhador, &P::indPriEmpr));
    c.push_back(Col<COD(tpSimNaoFacultativo, SimNaoFacultativo)>("INFODEFICIENCIA_INFOCOTA", kDeficiencia,
                                                                 &TInfoDeficiencia::infoCota));
  }
  return c;
}

std::vector<TColunaDoEvento<P>> Contato() {
  return {
      Col<Digitos>("CONTATO_FONEPRINC", kContato, &TContatoTrabalhador::fonePrinc),
      Col<Digitos>("CONTATO_FONEALTERNAT", kContato, &TContatoTrabalhador::foneAlternat),
      Col<Texto>("CONTATO_EMAILPRINC", kContato, &TContatoTrabalhador::emailPrinc),
      Col<Texto>("CONTATO_EMAILALTERNAT", kContato, &TContatoTrabalhador::emailAlternat),
  };
}
}  // namespace pessoa

// The admission's bond --------------------------------------------------------

namespace admissao {
using E = TEvtAdmissao;
BRISCA_GRUPO(kVinculo, E, TVinculo, vinculo)
BRISCA_GRUPO(kCeletista, E, TInfoCeletista, vinculo.infoRegimeTrab.infoCeletista)
BRISCA_GRUPO(kFGTS, E, TFGTS, vinculo.infoRegimeTrab.infoCeletista.FGTS)
BRISCA_GRUPO(kTemporario, E, TTrabTemporario, vinculo.infoRegimeTrab.infoCeletista.trabTemporario)
BRISCA_GRUPO(kTomador, E, TIdeTomadorServ, vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ)
BRISCA_GRUPO(kEstabVinc, E, TIdeEstabVinc,
             vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ.ideEstabVinc)
BRISCA_GRUPO(kAprend, E, TAprend, vinculo.infoRegimeTrab.infoCeletista.aprend)
BRISCA_GRUPO(kEstatutario, E, TInfoEstatutario, vinculo.infoRegimeTrab.infoEstatutario)
BRISCA_GRUPO(kDecJud, E, TInfoDecJud, vinculo.infoRegimeTrab.infoEstatutario.infoDecJud)
BRISCA_GRUPO(kContrato, E, TInfoContrato, vinculo.infoContrato)
BRISCA_GRUPO(kRemuneracao, E, TRemuneracao, vinculo.infoContrato.remuneracao)
BRISCA_GRUPO(kDuracao, E, TDuracao, vinculo.infoContrato.duracao)
BRISCA_GRUPO(kLocalGeral, E, TLocalTrabGeral, vinculo.infoContrato.localTrabalho.localTrabGeral)
BRISCA_GRUPO(kLocalDom, E, TLocalTrabDom, vinculo.infoContrato.localTrabalho.localTrabDom)
BRISCA_GRUPO(kHorContratual, E, THorContratual, vinculo.infoContrato.horContratual)
BRISCA_GRUPO(kAlvara, E, TAlvaraJudicial, vinculo.infoContrato.alvaraJudicial)
BRISCA_GRUPO(kSucessao, E, TSucessaoVinc, vinculo.sucessaoVinc)
BRISCA_GRUPO(kTransfDom, E, TtransfDom, vinculo.transfDom)
BRISCA_GRUPO(kDesligamento, E, TDesligamento, vinculo.desligamento)
// The row keeps the first worker a temporary one replaces.
constexpr TGrupo<E, TIdeTrabSubstituidoCollectionItem> kSubstituido{
    [](const E& e) -> const TIdeTrabSubstituidoCollectionItem* {
      const auto& lista = e.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido;
      return lista.Count() > 0 ? &lista.Item(0) : nullptr;
    },
    [](E& e, const TLinha&) -> TIdeTrabSubstituidoCollectionItem* {
      return PrimeiroItem(e.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido);
    }};
constexpr TGrupo<E, TAfastamento> kAfastamento{
    [](const E& e) -> const TAfastamento* {
      return HaData(e.vinculo.afastamento.dtIniAfast) ? &e.vinculo.afastamento : nullptr;
    },
    [](E& e, const TLinha& l) -> TAfastamento* {
      return Preenchida(l, "AFASTAMENTODTINIAFAST") ? &e.vinculo.afastamento : nullptr;
    }};

// Item n of a list kept in numbered columns: the first items that exist.
template <typename L, L& (*Lista)(E&), int N>
constexpr auto kItem = TGrupo<E, std::remove_reference_t<decltype(std::declval<L&>().Item(0))>>{
    [](const E& e) -> const std::remove_reference_t<decltype(std::declval<L&>().Item(0))>* {
      L& lista = Lista(const_cast<E&>(e));
      return lista.Count() > N ? &lista.Item(N) : nullptr;
    },
    [](E& e, const TLinha&) -> std::remove_reference_t<decltype(std::declval<L&>().Item(0))>* {
      L& lista = Lista(e);
      while (lista.Count() <= N) lista.Novo();
      return &lista.Item(N);
    }};
THorarioCollection& Horarios(E& e) { return e.vinculo.infoContrato.horContratual.horario; }
TFiliacaoSindical& Filiacoes(E& e) { return e.vinculo.infoContrato.filiacaoSindical; }
TObservacoesCollection& Observacoes(E& e) { return e.vinculo.infoContrato.observacoes; }

template <int N>
void Horario(std::vector<TColunaDoEvento<E>>& colunas) {
  static const QByteArray dia = QStringLiteral("ICONTRHORARIO%1DIA").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  static const QByteArray codigo =
      QStringLiteral("ICONTRHORARIO%1CODHORCONTRAT").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  constexpr auto grupo = kItem<THorarioCollection, &Horarios, N>;
  colunas.push_back(Col<BRISCA_CODIGO(tpDia, Dia)>(dia.constData(), grupo, &THorarioCollectionItem::dia));
  colunas.push_back(Col<Texto>(codigo.constData(), grupo, &THorarioCollectionItem::codHorContrat));
}
template <int N>
void Filiacao(std::vector<TColunaDoEvento<E>>& colunas) {
  static const QByteArray nome =
      QStringLiteral("ICONTRFILISINDIC%1CNPJSINDTRAB").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  colunas.push_back(Col<Digitos>(nome.constData(), kItem<TFiliacaoSindical, &Filiacoes, N>,
                                 &TFiliacaoSindicalItem::cnpjSindTrab));
}
template <int N>
void Observacao(std::vector<TColunaDoEvento<E>>& colunas) {
  static const QByteArray nome =
      QStringLiteral("ICONTROBSERVACOES%1OBSERVACAO").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  colunas.push_back(Col<Texto>(nome.constData(), kItem<TObservacoesCollection, &Observacoes, N>,
                               &TObservacoesCollectionItem::observacao));
}
template <template <int> class F, int... N>
void Itens(std::vector<TColunaDoEvento<E>>& colunas, std::integer_sequence<int, N...>) {
  (F<N>::Poe(colunas), ...);
}
template <int N>
struct PoeHorario {
  static void Poe(std::vector<TColunaDoEvento<E>>& c) { Horario<N>(c); }
};
template <int N>
struct PoeFiliacao {
  static void Poe(std::vector<TColunaDoEvento<E>>& c) { Filiacao<N>(c); }
};
template <int N>
struct PoeObservacao {
  static void Poe(std::vector<TColunaDoEvento<E>>& c) { Observacao<N>(c); }
};


std::vector<TColunaDoEvento<E>> MontaColunas() {
  std::vector<TColunaDoEvento<E>> c = Junta(Cabeca<E>(), NoEvento(pessoa::Colunas(true), &E::trabalhador));
  c = Junta(std::move(c), NoEvento(std::vector<TColunaDoEvento<TTrabalhador>>{Col<COD(tpSimNao, SimNao)>(
                                       "APOSENTADORIA_TRABAPOSENT", pessoa::kAposentadoria,
                                       &TAposentadoria::trabAposent)},
                                   &E::trabalhador));
  c = Junta(std::move(c), NoEvento(pessoa::Contato(), &E::trabalhador));
  c = Junta(std::move(c), std::vector<TColunaDoEvento<E>>{
      Col<Texto>("MATRICULA", kVinculo, &TVinculo::matricula),
      Col<Texto>("NRRECINFPRELIM", kVinculo, &TVinculo::nrRecInfPrelim),
      Col<COD(tpTpRegTrab, TpRegTrab)>("TPREGTRAB", kVinculo, &TVinculo::tpRegTrab),
      Col<COD(tpTpRegPrev, TpRegPrev)>("TPREGPREV", kVinculo, &TVinculo::tpRegPrev),
      Col<COD(tpSimNao, SimNao)>("CADINI", kVinculo, &TVinculo::cadIni),
      Col<Texto>("CELETISTNRPROCTRAB", kCeletista, &TInfoCeletista::nrProcTrab),
      Col<Data>("CELETISTDTADM", kCeletista, &TInfoCeletista::dtAdm),
      Col<COD(tpTpAdmissao, TpAdmissao)>("CELETISTTPADMISSAO", kCeletista, &TInfoCeletista::tpAdmissao),
      Col<COD(tpIndAdmissao, IndAdmissao)>("CELETISTINDADMISSAO", kCeletista, &TInfoCeletista::indAdmissao),
      Col<COD(tpTpRegJor, TpRegJor)>("CELETISTTPREGJOR", kCeletista, &TInfoCeletista::tpRegJor),
      Col<COD(tpNatAtividade, NatAtividade)>("CELETISTNATATIVIDADE", kCeletista, &TInfoCeletista::natAtividade),
      Col<MesComDoisDigitos>("CELETISTDTBASE", kCeletista, &TInfoCeletista::dtBase),
      Col<Digitos>("CELETISTCNPJSINDCATEGPROF", kCeletista, &TInfoCeletista::cnpjSindCategProf),
      Col<COD(tpOpcFGTS, OpcFGTS)>("CELETISTOPCFGTS", kFGTS, &TFGTS::opcFGTS),
      Col<Data>("CELETISTDTOPCFGTS", kFGTS, &TFGTS::dtOpcFGTS),
      Col<InteiroEmTexto>("CELETISTTRABTEMPHIPLEG", kTemporario, &TTrabTemporario::hipLeg),
      Col<Texto>("CELETISTTRABTEMPJUSTCONTR", kTemporario, &TTrabTemporario::justContr),
      Col<COD(tpTpInsc, TpInsc)>("CELETISTTOMSERVTPINSC", kTomador, &TIdeTomadorServ::tpInsc),
      Col<Digitos>("CELETISTTOMSERVNRINSC", kTomador, &TIdeTomadorServ::nrInsc),
      Col<COD(tpTpInsc, TpInsc)>("CELETISTTOMSERVESTABVINCTPINSC", kEstabVinc, &TIdeEstabVinc::tpInsc),
      Col<Digitos>("CELETISTTOMSERVESTABVINCNRINSC", kEstabVinc, &TIdeEstabVinc::nrInsc),
      Col<Digitos>("CELETISTTRABSUBSTITCPFTRABSUBST", kSubstituido, &TIdeTrabSubstituidoCollectionItem::cpfTrabSubst,
                   kLeSePreenchida),
      Col<COD(tpTpInsc, TpInsc)>("INFREGTRABCELETISTAPRENDTPINSC", kAprend, &TAprend::tpInsc),
      Col<Digitos>("INFREGTRABCELETISTAPRENDNRINSC", kAprend, &TAprend::nrInsc),
      Col<COD(tpIndProvim, IndProvim)>("INFOESTATUTARIOINDPROVIM", kEstatutario, &TInfoEstatutario::indProvim),
      Col<COD(tpTpProv, TpProv)>("INFOESTATUTARIOTPPROV", kEstatutario, &TInfoEstatutario::tpProv),
      Col<Data>("INFOESTATUTARIODTNOMEACAO", kEstatutario, &TInfoEstatutario::dtNomeacao),
      Col<Data>("INFOESTATUTARIODTPOSSE", kEstatutario, &TInfoEstatutario::dtPosse),
      Col<Data>("INFOESTATUTARIODTEXERCICIO", kEstatutario, &TInfoEstatutario::dtExercicio),
      Col<COD(tpTpPlanRP, TpPlanRP)>("INFOESTATUTARIOTPPLANRP", kEstatutario, &TInfoEstatutario::tpPlanRP),
      Col<Texto>("INFOESTATUTARIONRPROCJUD", kDecJud, &TInfoDecJud::nrProcJud),
      Col<Texto>("ICONTRCODCARGO", kContrato, &TInfoContrato::codCargo),
      Col<Texto>("ICONTRNMCARGO", kContrato, &TInfoContrato::nmCargo),
      Col<Texto>("ICONTRCBOCARGO", kContrato, &TInfoContrato::CBOCargo),
      Col<Texto>("ICONTRCODFUNCAO", kContrato, &TInfoContrato::codFuncao),
      Col<Texto>("ICONTRCODCARREIRA", kContrato, &TInfoContrato::codCarreira),
      Col<InteiroEmTexto>("ICONTRCODCATEG", kContrato, &TInfoContrato::codCateg),
      Col<Data>("ICONTRDTINGRCARR", kContrato, &TInfoContrato::dtIngrCarr),
      Col<Decimal<2>>("ICONTRREMUNERACAOVRSALFX", kRemuneracao, &TRemuneracao::vrSalFx),
      Col<COD(tpUndSalFixo, UndSalFixo)>("ICONTRREMUNERACAOUNDSALFIXO", kRemuneracao, &TRemuneracao::undSalFixo),
      Col<Texto>("ICONTRREMUNERACAODSCSALVAR", kRemuneracao, &TRemuneracao::dscSalVar),
      Col<COD(tpTpContr, TpContr)>("ICONTRDURACAOTPCONTR", kDuracao, &TDuracao::tpContr),
      Col<Data>("ICONTRDURACAODTTERM", kDuracao, &TDuracao::dtTerm),
      Col<Texto>("ICONTRDURACAOOBJDET", kDuracao, &TDuracao::objDet),
      Col<COD(tpTpInsc, TpInsc)>("ICONTRLOCTRABGERALTPINSC", kLocalGeral, &TLocalTrabGeral::tpInsc),
      Col<Digitos>("ICONTRLOCTRABGERALNRINSC", kLocalGeral, &TLocalTrabGeral::nrInsc),
      Col<Texto>("ICONTRLOCTRABGERALDESCCOMP", kLocalGeral, &TLocalTrabGeral::descComp),
      Col<Texto>("ICONTRLOCTRABDOMESTTPLOGRAD", kLocalDom, &TLocalTrabDom::tpLograd),
      Col<Texto>("ICONTRLOCTRABDOMESTDSCLOGRAD", kLocalDom, &TLocalTrabDom::dscLograd),
      Col<Texto>("ICONTRLOCTRABDOMESTNRLOGRAD", kLocalDom, &TLocalTrabDom::nrLograd),
      Col<Texto>("ICONTRLOCTRABDOMESTCOMPLEMENTO", kLocalDom, &TLocalTrabDom::complemento),
      Col<Texto>("ICONTRLOCTRABDOMESTBAIRRO", kLocalDom, &TLocalTrabDom::bairro),
      Col<Texto>("ICONTRLOCTRABDOMESTCEP", kLocalDom, &TLocalTrabDom::cep),
      Col<Texto>("ICONTRLOCTRABDOMESTUF", kLocalDom, &TLocalTrabDom::uf),
      Col<InteiroEmTexto>("ICONTRLOCTRABDOMESTCODMUNIC", kLocalDom, &TLocalTrabDom::codMunic),
      Col<Decimal<2>>("ICONTRHORCONTRATUALQTDHRSSEM", kHorContratual, &THorContratual::qtdHrsSem),
      Col<COD(tpTpJornada, TpJornada)>("ICONTRHORCONTRATUALTPJORNADA", kHorContratual, &THorContratual::tpJornada),
      Col<Texto>("ICONTRHORCONTRATUALDSCTPJORN", kHorContratual, &THorContratual::dscTpJorn),
      Col<COD(tpTmpParc, TmpParc)>("ICONTRHORCONTRATUALTMPPARC", kHorContratual, &THorContratual::tmpParc),
      Col<Texto>("ICONTRHORCONTRATUALDSCJORN", kHorContratual, &THorContratual::dscJorn),
      Col<COD(tpSimNao, SimNao)>("ICONTRHORCONTRATUALHORNOTURNO", kHorContratual, &THorContratual::horNoturno),
      Col<Texto>("ICONTRALVARAJUDICIALNRPROCJUD", kAlvara, &TAlvaraJudicial::nrProcJud),
      Col<COD(tpTpInsc, TpInsc)>("SUCESSAOVINCTPINSCANT", kSucessao, &TSucessaoVinc::tpInsc),
      Col<Digitos>("SUCESSAOVINCCNPJEMPREGANT", kSucessao, &TSucessaoVinc::nrInsc),
      Col<Texto>("SUCESSAOVINCMATRICANT", kSucessao, &TSucessaoVinc::matricAnt),
      Col<Data>("SUCESSAOVINCDTTRANSF", kSucessao, &TSucessaoVinc::dtTransf),
      Col<Texto>("SUCESSAOVINCOBSERVACAO", kSucessao, &TSucessaoVinc::observacao),
      Col<Digitos>("TRANSFDOMESTCPFSUBSTITUIDO", kTransfDom, &TtransfDom::cpfSubstituido),
      Col<Texto>("TRANSFDOMESTMATRICANT", kTransfDom, &TtransfDom::matricAnt),
      Col<Data>("TRANSFDOMESTDTTRANSF", kTransfDom, &TtransfDom::dtTransf),
      Col<Data>("AFASTAMENTODTINIAFAST", kAfastamento, &TAfastamento::dtIniAfast),
      Col<COD(tpCodMotAfast, CodMotAfast)>("AFASTAMENTOCODMOTAFAST", kAfastamento, &TAfastamento::codMotAfast),
      Col<Data>("DESLIGAMENTODTDESLIG", kDesligamento, &TDesligamento::dtDeslig),
  });
  // At most seven schedules, three unions and five observations have columns.
  Itens<PoeHorario>(c, std::make_integer_sequence<int, 7>{});
  Itens<PoeFiliacao>(c, std::make_integer_sequence<int, 3>{});
  Itens<PoeObservacao>(c, std::make_integer_sequence<int, 5>{});
  return c;
}

const std::vector<TColunaDoEvento<E>>& Colunas() {
  static const std::vector<TColunaDoEvento<E>> colunas = MontaColunas();
  return colunas;
}
}  // namespace admissao

// The start without a bond ----------------------------------------------------

namespace semvinculo {
using E = TEvtTSVInicio;
using s2300::TinfoDirSind;
using s2300::TinfoTrabCedido;
BRISCA_GRUPO(kInicio, E, s2300::TinfoTSVInicio, infoTSVInicio)
BRISCA_GRUPO(kFuncao, E, TcargoFuncao, infoTSVInicio.infoComplementares.cargoFuncao)
BRISCA_GRUPO(kFGTS, E, TFGTS, infoTSVInicio.infoComplementares.FGTS)
BRISCA_GRUPO(kLocalGeral, E, TLocalTrabGeral, infoTSVInicio.infoComplementares.localTrabGeral)
BRISCA_GRUPO(kTermino, E, s2300::TTermino, infoTSVInicio.termino)

// The post with its code, or by its name: the S-1 layouts name it, having no
// table of posts.
constexpr TGrupo<E, TcargoFuncao> kCargo{
    [](const E& e) -> const TcargoFuncao* {
      const TcargoFuncao& c = e.infoTSVInicio.infoComplementares.cargoFuncao;
      return c.codCargo.trimmed().isEmpty() && c.nmCargo.trimmed().isEmpty() ? nullptr : &c;
    },
    [](E& e, const TLinha& l) -> TcargoFuncao* {
      return Preenchida(l, "TSVCODCARGO") || Preenchida(l, "TSVNMCARGO")
                 ? &e.infoTSVInicio.infoComplementares.cargoFuncao
                 : nullptr;
    }};
// A pay only when there is one.
constexpr TGrupo<E, TRemuneracao> kRemuneracao{
    [](const E& e) -> const TRemuneracao* {
      const TRemuneracao& r = e.infoTSVInicio.infoComplementares.remuneracao;
      return !r.vrSalFx.EhZero() && !r.vrSalFx.EhNegativo() ? &r : nullptr;
    },
    [](E& e, const TLinha& l) -> TRemuneracao* {
      const std::optional<TNumeroDecimal> salario =
          TNumeroDecimal::DeTexto(TextoDaColuna(l.Valor(QStringLiteral("TSVREMUNERACAOVRSALFX"))).trimmed());
      return salario && !salario->EhZero() ? &e.infoTSVInicio.infoComplementares.remuneracao : nullptr;
    }};
constexpr TGrupo<E, TinfoDirSind> kDirigente{
    [](const E& e) -> const TinfoDirSind* {
      const TinfoDirSind& d = e.infoTSVInicio.infoComplementares.infoDirigenteSindical;
      return d.categOrig > 0 ? &d : nullptr;
    },
    [](E& e, const TLinha& l) -> TinfoDirSind* {
      return Preenchida(l, "TSVDIRSINDCATEGORIG") ? &e.infoTSVInicio.infoComplementares.infoDirigenteSindical : nullptr;
    }};
// An elected official's mandate, when the row names the original category.
constexpr TGrupo<E, s2300::TinfoMandElet> kMandato{
    [](const E& e) -> const s2300::TinfoMandElet* {
      const s2300::TinfoMandElet& m = e.infoTSVInicio.infoComplementares.infoMandElet;
      return m.categOrig > 0 ? &m : nullptr;
    },
    [](E& e, const TLinha& l) -> s2300::TinfoMandElet* {
      return Preenchida(l, "TSVMANDELETCATEGORIG") ? &e.infoTSVInicio.infoComplementares.infoMandElet : nullptr;
    }};
constexpr TGrupo<E, TinfoTrabCedido> kCedido{
    [](const E& e) -> const TinfoTrabCedido* {
      const TinfoTrabCedido& c = e.infoTSVInicio.infoComplementares.infoTrabCedido;
      return HaData(c.dtAdmCed) ? &c : nullptr;
    },
    [](E& e, const TLinha& l) -> TinfoTrabCedido* {
      return Preenchida(l, "TSVTRABCEDIDOTADMCED") ? &e.infoTSVInicio.infoComplementares.infoTrabCedido : nullptr;
    }};
// The internship as the event sends it: with its expected end.
template <typename G, G* (*Acesso)(TinfoEstagiario&)>
constexpr TGrupo<E, G> kDoEstagio{
    [](const E& e) -> const G* {
      auto& estagio = const_cast<TinfoEstagiario&>(e.infoTSVInicio.infoComplementares.infoEstagiario);
      return TemInfoEstagiario(estagio) ? Acesso(estagio) : nullptr;
    },
    [](E& e, const TLinha& l) -> G* {
      return Preenchida(l, "ESTAGNATESTAGIO") ? Acesso(e.infoTSVInicio.infoComplementares.infoEstagiario) : nullptr;
    }};
constexpr auto kEstagio = kDoEstagio<TinfoEstagiario, +[](TinfoEstagiario& s) { return &s; }>;
constexpr auto kEscola = kDoEstagio<TinstEnsino, +[](TinfoEstagiario& s) { return &s.instEnsino; }>;
constexpr auto kAgente = kDoEstagio<TageIntegracao, +[](TinfoEstagiario& s) { return &s.ageIntegracao; }>;
constexpr auto kSupervisor = kDoEstagio<TsupervisorEstagio, +[](TinfoEstagiario& s) { return &s.supervisorEstagio; }>;
constexpr TGrupo<E, TAfastamento> kAfastamento{
    [](const E& e) -> const TAfastamento* {
      return HaData(e.infoTSVInicio.afastamento.dtIniAfast) ? &e.infoTSVInicio.afastamento : nullptr;
    },
    [](E& e, const TLinha& l) -> TAfastamento* {
      return Preenchida(l, "AFASTAMENTODTINIAFAST") ? &e.infoTSVInicio.afastamento : nullptr;
    }};

std::vector<TColunaDoEvento<E>> MontaColunas() {
  using I = s2300::TinfoTSVInicio;
  using S = TinfoEstagiario;
  std::vector<TColunaDoEvento<E>> c = Junta(Cabeca<E>(), NoEvento(pessoa::Colunas(false), &E::trabalhador));
  c = Junta(std::move(c), NoEvento(pessoa::Contato(), &E::trabalhador));
  return Junta(std::move(c), std::vector<TColunaDoEvento<E>>{
      Col<COD(tpSimNao, SimNao)>("TSVCADINI", kInicio, &I::cadIni),
      Col<InteiroEmTexto>("TSVCODCATEG", kInicio, &I::codCateg),
      Col<Data>("TSVDTINICIO", kInicio, &I::dtInicio),
      Col<COD(tpNatAtividade, NatAtividade)>("TSVNATATIVIDADE", kInicio, &I::natAtividade),
      Col<Texto>("TSVMATRICULA", kInicio, &I::matricula),
      Col<Texto>("TSVNRPROCTRAB", kInicio, &I::nrProcTrab),
      Col<Texto>("TSVCODCARGO", kCargo, &TcargoFuncao::codCargo),
      Col<Texto>("TSVNMCARGO", kCargo, &TcargoFuncao::nmCargo),
      Col<Texto>("TSVCBOCARGO", kCargo, &TcargoFuncao::CBOCargo),
      Col<Texto>("TSVCODFUNCAO", kFuncao, &TcargoFuncao::codFuncao),
      Col<Decimal<2>>("TSVREMUNERACAOVRSALFX", kRemuneracao, &TRemuneracao::vrSalFx),
      Col<COD(tpUndSalFixo, UndSalFixo)>("TSVREMUNERACAOUNDSALFIXO", kRemuneracao, &TRemuneracao::undSalFixo),
      Col<Texto>("TSVREMUNERACAODSCSALVAR", kRemuneracao, &TRemuneracao::dscSalVar),
      Col<COD(tpOpcFGTS, OpcFGTS)>("TSVOPCFGTS", kFGTS, &TFGTS::opcFGTS),
      Col<Data>("TSVDTOPCFGTS", kFGTS, &TFGTS::dtOpcFGTS),
      Col<InteiroEmTexto>("TSVDIRSINDCATEGORIG", kDirigente, &TinfoDirSind::categOrig),
      Col<Texto>("TSVDIRSINDCNPJORIG", kDirigente, &TinfoDirSind::nrInsc),
      Col<Data>("TSVDIRSINDDTADMORIG", kDirigente, &TinfoDirSind::dtAdmOrig),
      Col<Texto>("TSVDIRSINDMATRICORIG", kDirigente, &TinfoDirSind::matricOrig),
      Col<COD(tpTpRegTrab, TpRegTrab)>("TSVDIRSINDTPREGTRAB", kDirigente, &TinfoDirSind::tpRegTrab),
      Col<COD(tpTpRegPrev, TpRegPrev)>("TSVDIRSINDTPREGPREV", kDirigente, &TinfoDirSind::tpRegPrev),
      Col<InteiroEmTexto>("TSVTRABCEDIDOCATEGORIG", kCedido, &TinfoTrabCedido::categOrig),
      Col<Texto>("TSVTRABCEDIDOCNPJTRABCEDNT", kCedido, &TinfoTrabCedido::cnpjCednt),
      Col<Texto>("TSVTRABCEDIDOMATRICCED", kCedido, &TinfoTrabCedido::matricCed),
      Col<Data>("TSVTRABCEDIDOTADMCED", kCedido, &TinfoTrabCedido::dtAdmCed),
      Col<COD(tpTpRegTrab, TpRegTrab)>("TSVTRABCEDIDOTPREGTRAB", kCedido, &TinfoTrabCedido::tpRegTrab),
      Col<COD(tpTpRegPrev, TpRegPrev)>("TSVTRABCEDIDOTPREGPREV", kCedido, &TinfoTrabCedido::tpRegPrev),
      Col<COD(tpInfOnus, InfOnus)>("TSVTRABCEDIDOINFONUS", kCedido, &TinfoTrabCedido::infOnus),
      Col<InteiroEmTexto>("TSVMANDELETCATEGORIG", kMandato, &s2300::TinfoMandElet::categOrig),
      Col<Texto>("TSVMANDELETCNPJORIG", kMandato, &s2300::TinfoMandElet::cnpjOrig),
      Col<Texto>("TSVMANDELETMATRICORIG", kMandato, &s2300::TinfoMandElet::matricOrig),
      Col<Data>("TSVMANDELETDTEXERCORIG", kMandato, &s2300::TinfoMandElet::dtExercOrig),
      Col<COD(tpSimNaoFacultativo, SimNaoFacultativo)>("TSVMANDELETINDREMUNCARGO", kMandato,
                                                       &s2300::TinfoMandElet::indRemunCargo),
      Col<COD(tpTpRegTrab, TpRegTrab)>("TSVMANDELETTPREGTRAB", kMandato, &s2300::TinfoMandElet::tpRegTrab),
      Col<COD(tpTpRegPrev, TpRegPrev)>("TSVMANDELETTPREGPREV", kMandato, &s2300::TinfoMandElet::tpRegPrev),
      Col<COD(tpNatEstagio, NatEstagio)>("ESTAGNATESTAGIO", kEstagio, &S::natEstagio),
      Col<COD(tpNivEstagio, NivEstagio)>("ESTAGNIVESTAGIO", kEstagio, &S::nivEstagio),
      Col<Texto>("ESTAGAREAATUACAO", kEstagio, &S::areaAtuacao),
      Col<Texto>("ESTAGNRAPOL", kEstagio, &S::nrApol),
      Col<Decimal<2>>("ESTAGVLRBOLSA", kEstagio, &S::vlrBolsa),
      Col<Data>("ESTAGDTPREVTERM", kEstagio, &S::dtPrevTerm),
      Col<Texto>("ESTAGINSTENSINOCNPJINSTENSINO", kEscola, &TinstEnsino::cnpjInstEnsino),
      Col<Texto>("ESTAGINSTENSINONMRAZAO", kEscola, &TinstEnsino::nmRazao),
      Col<Texto>("ESTAGINSTENSINODSCLOGRAD", kEscola, &TinstEnsino::dscLograd),
      Col<Texto>("ESTAGINSTENSINONRLOGRAD", kEscola, &TinstEnsino::nrLograd),
      Col<Texto>("ESTAGINSTENSINOBAIRRO", kEscola, &TinstEnsino::bairro),
      Col<Texto>("ESTAGINSTENSINOCEP", kEscola, &TinstEnsino::cep),
      Col<Texto>("ESTAGINSTENSINOUF", kEscola, &TinstEnsino::uf),
      Col<InteiroEmTexto>("ESTAGINSTENSINOCODMUNIC", kEscola, &TinstEnsino::codMunic),
      Col<Texto>("ESTAGAGEINTEGRACAOCNPJAGNTINTEG", kAgente, &TageIntegracao::cnpjAgntInteg),
      Col<Texto>("ESTAGAGEINTEGRACAONMRAZAO", kAgente, &TageIntegracao::nmRazao),
      Col<Texto>("ESTAGAGEINTEGRACAODSCLOGRAD", kAgente, &TageIntegracao::dscLograd),
      Col<Texto>("ESTAGAGEINTEGRACAONRLOGRAD", kAgente, &TageIntegracao::nrLograd),
      Col<Texto>("ESTAGAGEINTEGRACAOBAIRRO", kAgente, &TageIntegracao::bairro),
      Col<Texto>("ESTAGAGEINTEGRACAOCEP", kAgente, &TageIntegracao::cep),
      Col<Texto>("ESTAGAGEINTEGRACAOUF", kAgente, &TageIntegracao::uf),
      Col<InteiroEmTexto>("ESTAGAGEINTEGRACAOCODMUNIC", kAgente, &TageIntegracao::codMunic),
      Col<Texto>("ESTAGSUPERVISORCPFSUPERVISOR", kSupervisor, &TsupervisorEstagio::cpfSupervisor),
      Col<Texto>("ESTAGSUPERVISORNMSUPERV", kSupervisor, &TsupervisorEstagio::nmSuperv),
      Col<COD(tpTpInsc, TpInsc)>("INFCOMPLLOCTRABGERALTPINSC", kLocalGeral, &TLocalTrabGeral::tpInsc),
      Col<Digitos>("INFCOMPLLOCTRABGERALNRINSC", kLocalGeral, &TLocalTrabGeral::nrInsc),
      Col<Texto>("INFCOMPLLOCTRABGERALDESCCOMP", kLocalGeral, &TLocalTrabGeral::descComp),
      Col<Data>("AFASTAMENTODTINIAFAST", kAfastamento, &TAfastamento::dtIniAfast),
      Col<COD(tpCodMotAfast, CodMotAfast)>("AFASTAMENTOCODMOTAFAST", kAfastamento, &TAfastamento::codMotAfast),
      Col<Data>("TERMINODTTERM", kTermino, &s2300::TTermino::dtTerm),
  });
}

const std::vector<TColunaDoEvento<E>>& Colunas() {
  static const std::vector<TColunaDoEvento<E>> colunas = MontaColunas();
  return colunas;
}
}  // namespace semvinculo

const std::vector<TColunaDoPacote>& ColunasDosDependentes() {
  using T = TColunaDoPacote::Tipo;
  // NMDEP as wide as the register keeps a dependant's name.
  static const std::vector<TColunaDoPacote> colunas{
      {QStringLiteral("TPDEP"), T::Texto, 2},   {QStringLiteral("NMDEP"), T::Texto, 70},
      {QStringLiteral("DTNASCTO"), T::Data, 0}, {QStringLiteral("CPFDEP"), T::Texto, 14},
      {QStringLiteral("DEPIRRF"), T::Texto, 1}, {QStringLiteral("DEPSF"), T::Texto, 1},
      {QStringLiteral("INCTRAB"), T::Texto, 1},
  };
  return colunas;
}

}  // namespace

TDependentesDaLinha DependentesDoTrabalhador(const TTrabalhador& trabalhador) {
  TDependentesDaLinha dependentes;
  for (qsizetype i = 0; i < trabalhador.dependente.Count(); ++i) {
    const TDependenteCollectionItem& d = trabalhador.dependente.Item(i);
    dependentes.push_back({TpDepToStr(d.tpDep), d.nmDep, HaData(d.dtNascto) ? d.dtNascto : QDate(),
                           RemovePontuacao(d.cpfDep), SimNaoToStr(d.depIRRF), SimNaoToStr(d.depSF),
                           SimNaoToStr(d.incTrab)});
  }
  return dependentes;
}

QString TextoDosDependentes(const TDependentesDaLinha& dependentes) {
  if (dependentes.empty()) return QString();
  TPacoteDeDados pacote;
  pacote.Colunas = ColunasDosDependentes();
  for (const TDependenteDaLinha& d : dependentes)
    pacote.Linhas.push_back({d.TPDEP, d.NMDEP, d.DTNASCTO.isValid() ? QVariant(d.DTNASCTO) : QVariant(), d.CPFDEP,
                             d.DEPIRRF, d.DEPSF, d.INCTRAB});
  return pacote.Texto();
}

TDependentesDaLinha DependentesDoTexto(const QString& texto) {
  TDependentesDaLinha dependentes;
  if (texto.trimmed().isEmpty()) return dependentes;
  try {
    const TPacoteDeDados pacote = TPacoteDeDados::DeTexto(texto, QStringLiteral("DEPENDENTES"));
    const auto valor = [&pacote](const QVariantList& linha, const char* coluna) {
      const int i = pacote.IndiceDaColuna(QLatin1String(coluna));
      return i >= 0 && i < linha.size() ? linha.at(i) : QVariant();
    };
    for (const QVariantList& linha : pacote.Linhas)
      dependentes.push_back({valor(linha, "TPDEP").toString(), valor(linha, "NMDEP").toString(),
                             valor(linha, "DTNASCTO").toDate(), valor(linha, "CPFDEP").toString(),
                             valor(linha, "DEPIRRF").toString(), valor(linha, "DEPSF").toString(),
                             valor(linha, "INCTRAB").toString()});
  } catch (const EErroDeArquivo& erro) {
    throw EErroDeBanco(QStringLiteral("Erro: os dependentes da linha não puderam ser lidos: ") + erro.Texto());
  }
  return dependentes;
}

namespace {

// The dependants are checked first: a list longer than the column refuses
// the row before any column is written.
template <typename E>
void PoeColunas(TTabela& linha, const E& evento, const std::vector<TColunaDoEvento<E>>& colunas) {
  GravaColunas(colunas, linha, evento);
}
template <typename E>
void PoeColunas(TLinhaNaInsercao& linha, const E& evento, const std::vector<TColunaDoEvento<E>>& colunas) {
  linha.GravaColunas(colunas, evento);
}

template <typename E, typename L>
void GravaColunasComDependentes(L& linha, const E& evento, const std::vector<TColunaDoEvento<E>>& colunas,
                                TDependentesDaLinha& dependentes) {
  const TDependentesDaLinha daLinha = DependentesDoTrabalhador(evento.trabalhador);
  const QString texto = TextoDosDependentes(daLinha);
  int maximo = 0;
  for (const TColuna& coluna : linha.Colunas())
    if (coluna.Nome == QLatin1String("DEPENDENTES")) maximo = coluna.Tamanho;
  if (maximo > 0 && texto.size() > maximo)
    throw EErroDeBanco(QStringLiteral("Erro: os dependentes de %1 não cabem no registro do eSocial (%2 caracteres; "
                                      "máximo %3).")
                           .arg(evento.trabalhador.nmTrab)
                           .arg(texto.size())
                           .arg(maximo));
  PoeColunas(linha, evento, colunas);
  if (!texto.isEmpty()) linha.DefineValor(QStringLiteral("DEPENDENTES"), texto);
  dependentes = daLinha;
}

}  // namespace

void GravaColunasDaAdmissao(TTabela& linha, const TEvtAdmissao& evento, TDependentesDaLinha& dependentes) {
  GravaColunasComDependentes(linha, evento, admissao::Colunas(), dependentes);
}

void GravaColunasDoInicioSemVinculo(TTabela& linha, const TEvtTSVInicio& evento, TDependentesDaLinha& dependentes) {
  GravaColunasComDependentes(linha, evento, semvinculo::Colunas(), dependentes);
}

void GravaColunasDaAdmissao(TLinhaNaInsercao& linha, const TEvtAdmissao& evento, TDependentesDaLinha& dependentes) {
  GravaColunasComDependentes(linha, evento, admissao::Colunas(), dependentes);
}

void GravaColunasDoInicioSemVinculo(TLinhaNaInsercao& linha, const TEvtTSVInicio& evento,
                                    TDependentesDaLinha& dependentes) {
  GravaColunasComDependentes(linha, evento, semvinculo::Colunas(), dependentes);
}

namespace {

// The numbered columns gave one item each: those with nothing in them go,
// the others keep their order.
template <typename L, typename F>
void SoOsPreenchidos(L& lista, F preenchido) {
  using TItem = std::remove_cvref_t<decltype(lista.Item(0))>;
  std::vector<TItem> ficam;
  for (qsizetype i = 0; i < lista.Count(); ++i)
    if (preenchido(lista.Item(i))) ficam.push_back(lista.Item(i));
  lista.Limpa();
  for (const TItem& item : ficam) lista.Novo() = item;
}

bool TemTexto(const QString& texto) { return !texto.trimmed().isEmpty(); }

// What both rows keep of the worker beyond the column table: the foreigner's
// class "99" (its column left empty), the dependants of DEPENDENTES and which
// address is sent.
void LeRestoDoTrabalhador(const TLinha& linha, TTrabalhador& trabalhador) {
  trabalhador.Estrangeiro = trabalhador.endereco.NoExterior();
  if (Preenchida(linha, "TRABESTRANGEIR_DTCHEGADA") && !Preenchida(linha, "TRABESTRANGEIR_CLASSTRABESTRANG"))
    trabalhador.trabEstrangeiro.classTrabEstrang = tpClassTrabEstrang::v99;
  trabalhador.dependente.Limpa();
  const QString texto = linha.TemColuna(QStringLiteral("DEPENDENTES"))
                            ? TextoDaColuna(linha.Valor(QStringLiteral("DEPENDENTES")))
                            : QString();
  for (const TDependenteDaLinha& d : DependentesDoTexto(texto)) {
    TDependenteCollectionItem& item = trabalhador.dependente.Novo();
    item.tpDep = CodigoVerificado(StrToTpDep, d.TPDEP.trimmed());
    item.nmDep = d.NMDEP;
    item.dtNascto = d.DTNASCTO;
    item.cpfDep = d.CPFDEP;
    item.depIRRF = CodigoVerificado(StrToSimNao, d.DEPIRRF.trimmed());
    item.depSF = CodigoVerificado(StrToSimNao, d.DEPSF.trimmed());
    item.incTrab = CodigoVerificado(StrToSimNao, d.INCTRAB.trimmed());
  }
}

}  // namespace

void LeColunasDaAdmissao(const TLinha& linha, TEvtAdmissao& evento) {
  TInfoContrato& contrato = evento.vinculo.infoContrato;
  contrato.horContratual.horario.Limpa();
  contrato.filiacaoSindical.Limpa();
  contrato.observacoes.Limpa();
  evento.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido.Limpa();
  LeColunas(admissao::Colunas(), linha, evento);
  SoOsPreenchidos(contrato.horContratual.horario,
                  [](const THorarioCollectionItem& h) { return TemTexto(h.codHorContrat); });
  SoOsPreenchidos(contrato.filiacaoSindical, [](const TFiliacaoSindicalItem& f) { return TemTexto(f.cnpjSindTrab); });
  SoOsPreenchidos(contrato.observacoes, [](const TObservacoesCollectionItem& o) { return TemTexto(o.observacao); });
  LeRestoDoTrabalhador(linha, evento.trabalhador);
}

void LeColunasDoInicioSemVinculo(const TLinha& linha, TEvtTSVInicio& evento) {
  LeColunas(semvinculo::Colunas(), linha, evento);
  LeRestoDoTrabalhador(linha, evento.trabalhador);
}
