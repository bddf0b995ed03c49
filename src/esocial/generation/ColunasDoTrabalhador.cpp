/*
 * Maps the admission event to a flat staging row through one table of descriptors, each joining a
 * column name, a conversion, a group that finds the sub-structure inside the event, and a member
 * of it. A group works in both directions: from a const event it yields the place to read, and
 * from an event plus a row it yields the place to fill; a null pointer means the group is absent.
 * GravaColunasDaAdmissao hands that table to GravaColunas. Dependants have no columns of their own
 * in it: they are flattened into records, packed as one text in DEPENDENTES, and unpacked again by
 * DependentesDoTexto.
 */
#include "esocial/generation/ColunasDoTrabalhador.h"

#include <utility>

#include "database/ErroDeBanco.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/generation/ColunasDoEvento.h"
#include "foundation/ErroDeArquivo.h"
#include "registers/PacoteDeDadosXML.h"

namespace {

using namespace colunas_do_evento;
using E = TEvtAdmissao;

// A date counts only after 1900: the zero date is no date.
bool HaData(const QDate& data) { return data.isValid() && data.year() > 1900; }

// The base month as two digits.
struct MesComDoisDigitos {
  // Pads to two characters in base ten, so 5 is stored as "05" and 12 as "12".
  static QVariant Grava(int mes) { return QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')); }
  // Counterpart of Grava: the two must agree on the format, since a descriptor uses this type for
  // its conversion in either direction.
  static void Le(const QVariant& coluna, int& mes) { mes = static_cast<int>(ValorInteiro(coluna)); }
};

// Builds both directions of a group from a single accessor. The accessor takes a mutable event, so
// the const direction casts constness away to call it and gives the result back as a pointer to
// const; an accessor used here must therefore not change the event. The row is ignored, because
// these groups exist whatever the row holds.
template <typename G, G* (*Acesso)(E&)>
constexpr TGrupo<E, G> Grupo{[](const E& e) -> const G* { return Acesso(const_cast<E&>(e)); },
                             [](E& e, const TLinha&) -> G* { return Acesso(e); }};
// The path is pasted after "e.", so it may be a dotted one such as trabalhador.documentos.RG. The
// unary plus turns the captureless lambda into a plain function pointer, which is the type the
// Acesso template parameter expects.
#define BRISCA_GRUPO(nome, tipo, caminho) \
  constexpr auto nome = Grupo<tipo, +[](E& e) -> tipo* { return &(e.caminho); }>;

// Each group in this run is the address of a member held inside the event, so none of them can be
// null. A sub-structure whose presence depends on its content must be written out by hand like
// kCNH, not added here.
BRISCA_GRUPO(kIdeEvento, TIdeEvento2, ideEvento)
BRISCA_GRUPO(kIdeEmpregador, TIdeEmpregador, ideEmpregador)
BRISCA_GRUPO(kTrabalhador, TTrabalhador, trabalhador)
BRISCA_GRUPO(kNascimento, TNascimento, trabalhador.nascimento)
BRISCA_GRUPO(kCTPS, TCTPS, trabalhador.documentos.CTPS)
BRISCA_GRUPO(kRIC, TRIC, trabalhador.documentos.RIC)
BRISCA_GRUPO(kRG, TRG, trabalhador.documentos.RG)
BRISCA_GRUPO(kRNE, TRNE, trabalhador.documentos.RNE)
BRISCA_GRUPO(kOC, TOC, trabalhador.documentos.OC)
BRISCA_GRUPO(kBrasil, TBrasil, trabalhador.endereco.brasil)
BRISCA_GRUPO(kExterior, TExterior, trabalhador.endereco.exterior)
BRISCA_GRUPO(kDeficiencia, TInfoDeficiencia, trabalhador.infoDeficiencia)
BRISCA_GRUPO(kAposentadoria, TAposentadoria, trabalhador.aposentadoria)
BRISCA_GRUPO(kContato, TContatoTrabalhador, trabalhador.contato)
BRISCA_GRUPO(kVinculo, TVinculo, vinculo)
BRISCA_GRUPO(kCeletista, TInfoCeletista, vinculo.infoRegimeTrab.infoCeletista)
BRISCA_GRUPO(kFGTS, TFGTS, vinculo.infoRegimeTrab.infoCeletista.FGTS)
BRISCA_GRUPO(kTemporario, TTrabTemporario, vinculo.infoRegimeTrab.infoCeletista.trabTemporario)
BRISCA_GRUPO(kTomador, TIdeTomadorServ, vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ)
BRISCA_GRUPO(kEstabVinc, TIdeEstabVinc, vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ.ideEstabVinc)
BRISCA_GRUPO(kAprend, TAprend, vinculo.infoRegimeTrab.infoCeletista.aprend)
BRISCA_GRUPO(kEstatutario, TInfoEstatutario, vinculo.infoRegimeTrab.infoEstatutario)
BRISCA_GRUPO(kDecJud, TInfoDecJud, vinculo.infoRegimeTrab.infoEstatutario.infoDecJud)
BRISCA_GRUPO(kContrato, TInfoContrato, vinculo.infoContrato)
BRISCA_GRUPO(kRemuneracao, TRemuneracao, vinculo.infoContrato.remuneracao)
BRISCA_GRUPO(kDuracao, TDuracao, vinculo.infoContrato.duracao)
BRISCA_GRUPO(kLocalGeral, TLocalTrabGeral, vinculo.infoContrato.localTrabalho.localTrabGeral)
BRISCA_GRUPO(kLocalDom, TLocalTrabDom, vinculo.infoContrato.localTrabalho.localTrabDom)
BRISCA_GRUPO(kHorContratual, THorContratual, vinculo.infoContrato.horContratual)
BRISCA_GRUPO(kAlvara, TAlvaraJudicial, vinculo.infoContrato.alvaraJudicial)
BRISCA_GRUPO(kSucessao, TSucessaoVinc, vinculo.sucessaoVinc)
BRISCA_GRUPO(kTransfDom, TtransfDom, vinculo.transfDom)
BRISCA_GRUPO(kDesligamento, TDesligamento, vinculo.desligamento)
#undef BRISCA_GRUPO

// The groups written only when they say something.
constexpr TGrupo<E, TCNH> kCNH{
    [](const E& e) -> const TCNH* {
      // The registration number alone decides whether there is a licence. All the CNH columns
      // share this group, so a licence with dates and a category but a number made of blanks is
      // treated as absent as a whole.
      const TCNH& cnh = e.trabalhador.documentos.CNH;
      return cnh.nrRegCnh.trimmed().isEmpty() ? nullptr : &cnh;
    },
    [](E& e, const TLinha& l) -> TCNH* {
      // In this direction the event is still being filled, so the test has to look at the row. The
      // name must stay equal to the one given to the nrRegCnh column in MontaColunas, otherwise
      // the two directions would judge by different columns.
      return Preenchida(l, "DOCUMENTOS_CNH_NRREGCNH") ? &e.trabalhador.documentos.CNH : nullptr;
    }};
constexpr TGrupo<E, TTrabEstrangeiro> kEstrangeiro{
    [](const E& e) -> const TTrabEstrangeiro* {
      // The arrival date stands for the whole group: a date in 1899 fails HaData and takes the two
      // family columns with it, even if they are filled.
      return HaData(e.trabalhador.trabEstrangeiro.dtChegada) ? &e.trabalhador.trabEstrangeiro : nullptr;
    },
    [](E& e, const TLinha& l) -> TTrabEstrangeiro* {
      // Mirrors the test above from the row's side, with the column that carries dtChegada.
      return Preenchida(l, "TRABESTRANGEIR_DTCHEGADA") ? &e.trabalhador.trabEstrangeiro : nullptr;
    }};
// The classification "99" (the list's last) leaves its column empty.
constexpr TGrupo<E, TTrabEstrangeiro> kClasseDoEstrangeiro{
    [](const E& e) -> const TTrabEstrangeiro* {
      const TTrabEstrangeiro& t = e.trabalhador.trabEstrangeiro;
      // A separate group is needed because the classification can be missing while its neighbours
      // are present. With a valid arrival date and v99 this yields null, yet kEstrangeiro still
      // yields the structure, so the date and the family columns keep their source.
      return HaData(t.dtChegada) && t.classTrabEstrang != tpClassTrabEstrang::v99 ? &t : nullptr;
    },
    [](E& e, const TLinha& l) -> TTrabEstrangeiro* {
      // Looks at the classification column itself rather than at the arrival date, because a row
      // may hold a date and no classification. An empty column then gives no target, so no empty
      // text reaches the code conversion through this group.
      return Preenchida(l, "TRABESTRANGEIR_CLASSTRABESTRANG") ? &e.trabalhador.trabEstrangeiro : nullptr;
    }};
constexpr TGrupo<E, TAfastamento> kAfastamento{
    [](const E& e) -> const TAfastamento* {
      // The start date decides for the reason code too: a leave with a code but no usable start
      // date counts as no leave.
      return HaData(e.vinculo.afastamento.dtIniAfast) ? &e.vinculo.afastamento : nullptr;
    },
    [](E& e, const TLinha& l) -> TAfastamento* {
      // The same decision taken from the row; the name repeats the column that carries dtIniAfast
      // and has to change together with it.
      return Preenchida(l, "AFASTAMENTODTINIAFAST") ? &e.vinculo.afastamento : nullptr;
    }};

// Item n of a list kept in numbered columns: the first items that exist.
template <typename L, L& (*Lista)(E&), int N>
constexpr auto kItem = TGrupo<E, std::remove_reference_t<decltype(std::declval<L&>().Item(0))>>{
    [](const E& e) -> const std::remove_reference_t<decltype(std::declval<L&>().Item(0))>* {
      // The const cast is there because the list accessors take a mutable event; this direction
      // reads the count and one item and adds nothing.
      L& lista = Lista(const_cast<E&>(e));
      // The count is checked before the item is touched. With two items in the list, N = 0 and N =
      // 1 give an item, while N = 2 and above give null.
      return lista.Count() > N ? &lista.Item(N) : nullptr;
    },
    [](E& e, const TLinha&) -> std::remove_reference_t<decltype(std::declval<L&>().Item(0))>* {
      // Grows the list until index N exists, so the columns of an item may be visited in any
      // order. Starting from an empty list, N = 2 calls Novo three times and leaves items 0, 1 and
      // 2; a second column of the same item then finds the count at 3 and adds nothing.
      L& lista = Lista(e);
      while (lista.Count() <= N) lista.Novo();
      // The address is taken after the growth, since a pointer obtained earlier could refer to an
      // item the list has moved.
      return &lista.Item(N);
    }};
// These three accessors are named functions because kItem takes the address of one as a template
// argument. They return references into the event, so whatever kItem adds lands in the event
// itself.
THorarioCollection& Horarios(E& e) { return e.vinculo.infoContrato.horContratual.horario; }
TFiliacaoSindical& Filiacoes(E& e) { return e.vinculo.infoContrato.filiacaoSindical; }
TObservacoesCollection& Observacoes(E& e) { return e.vinculo.infoContrato.observacoes; }

// Appends the two columns of schedule N, the day and the contractual timetable code. N counts from
// zero while the column names count from one.
template <int N>
void Horario(std::vector<TColunaDoEvento<E>>& colunas) {
  // N = 0 gives ICONTRHORARIO01DIA and N = 6 gives ICONTRHORARIO07DIA. The buffer is static, one
  // for each N, because Col receives a bare character pointer: a local buffer would be gone when
  // the function returns, while the descriptor lives on.
  static const QByteArray dia = QStringLiteral("ICONTRHORARIO%1DIA").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  static const QByteArray codigo =
      QStringLiteral("ICONTRHORARIO%1CODHORCONTRAT").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  // Both columns use the same group, so day and code end up in the same item of the list.
  constexpr auto grupo = kItem<THorarioCollection, &Horarios, N>;
  colunas.push_back(Col<BRISCA_CODIGO(tpDia, Dia)>(dia.constData(), grupo, &THorarioCollectionItem::dia));
  colunas.push_back(Col<Texto>(codigo.constData(), grupo, &THorarioCollectionItem::codHorContrat));
}
// Appends the single column of union N. The member goes through Digitos, unlike the schedule code,
// which is plain Texto.
template <int N>
void Filiacao(std::vector<TColunaDoEvento<E>>& colunas) {
  // Static for the same reason as in Horario; N = 2 gives ICONTRFILISINDIC03CNPJSINDTRAB.
  static const QByteArray nome =
      QStringLiteral("ICONTRFILISINDIC%1CNPJSINDTRAB").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  colunas.push_back(Col<Digitos>(nome.constData(), kItem<TFiliacaoSindical, &Filiacoes, N>,
                                 &TFiliacaoSindicalItem::cnpjSindTrab));
}
// Appends the single column of observation N, with the same numbering from one.
template <int N>
void Observacao(std::vector<TColunaDoEvento<E>>& colunas) {
  // N = 4 gives ICONTROBSERVACOES05OBSERVACAO; the two-digit padding is part of the column name,
  // so "5" instead of "05" would name another column.
  static const QByteArray nome =
      QStringLiteral("ICONTROBSERVACOES%1OBSERVACAO").arg(N + 1, 2, 10, QLatin1Char('0')).toLatin1();
  colunas.push_back(Col<Texto>(nome.constData(), kItem<TObservacoesCollection, &Observacoes, N>,
                               &TObservacoesCollectionItem::observacao));
}
// Calls F<N>::Poe for each number of the sequence. The comma fold runs from left to right, so the
// columns are appended in ascending item order: 01 first, then 02, and so on.
template <template <int> class F, int... N>
void Itens(std::vector<TColunaDoEvento<E>>& colunas, std::integer_sequence<int, N...>) {
  (F<N>::Poe(colunas), ...);
}
// The Poe wrappers exist because a function template cannot be passed as a template argument,
// while a class template can. Itens receives the wrapper and the wrapper forwards to the function
// with the same N.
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

#define COD(tipo, conversao) BRISCA_CODIGO(tipo, conversao)

// Builds the descriptor table: first the columns that occur once, then the numbered ones. The
// compiler can check that a member suits its group, but the column name is plain text, so a
// misspelt name shows itself no earlier than at run time. Names and members do not always match
// word for word: SUCESSAOVINCCNPJEMPREGANT, for instance, carries nrInsc, so the pairing here is
// what counts.
std::vector<TColunaDoEvento<E>> MontaColunas() {
  // When adding an entry, pick the conversion by how the column stores the value and the group by
  // where the member lives. A member of an optional structure must use that structure's
  // conditional group, or it would be handled even when its neighbours are absent.
  std::vector<TColunaDoEvento<E>> c{
      Col<Texto>("ID", kOProprioEvento<E>, &E::Id),
      Col<COD(tpProcEmi, ProcEmi)>("PROCEMI", kIdeEvento, &TIdeEvento::procEmi),
      Col<Texto>("VERPROC", kIdeEvento, &TIdeEvento::verProc),
      Col<COD(tpTpInsc, TpInsc)>("TPINSC", kIdeEmpregador, &TIdeEmpregador::tpInsc),
      Col<Texto>("NRINSC", kIdeEmpregador, &TIdeEmpregador::nrInsc),
      Col<Digitos>("CPFTRAB", kTrabalhador, &TTrabalhador::cpfTrab),
      Col<Digitos>("NISTRAB", kTrabalhador, &TTrabalhador::nisTrab),
      Col<Texto>("NMTRAB", kTrabalhador, &TTrabalhador::nmTrab),
      Col<Texto>("SEXO", kTrabalhador, &TTrabalhador::sexo),
      Col<InteiroEmTexto>("RACACOR", kTrabalhador, &TTrabalhador::racaCor),
      Col<InteiroEmTexto>("ESTCIV", kTrabalhador, &TTrabalhador::estCiv),
      Col<Texto>("GRAUINSTR", kTrabalhador, &TTrabalhador::grauInstr),
      Col<COD(tpSimNao, SimNao)>("INDPRIEMPR", kTrabalhador, &TTrabalhador::indPriEmpr),
      Col<Texto>("NMSOC", kTrabalhador, &TTrabalhador::nmSoc),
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
      Col<COD(tpSimNaoFacultativo, SimNaoFacultativo)>("INFODEFICIENCIA_INFOCOTA", kDeficiencia,
                                                       &TInfoDeficiencia::infoCota),
      Col<Texto>("INFODEFICIENCIA_OBSERVACAO", kDeficiencia, &TInfoDeficiencia::observacao),
      Col<COD(tpSimNao, SimNao)>("APOSENTADORIA_TRABAPOSENT", kAposentadoria, &TAposentadoria::trabAposent),
      Col<Digitos>("CONTATO_FONEPRINC", kContato, &TContatoTrabalhador::fonePrinc),
      Col<Digitos>("CONTATO_FONEALTERNAT", kContato, &TContatoTrabalhador::foneAlternat),
      Col<Texto>("CONTATO_EMAILPRINC", kContato, &TContatoTrabalhador::emailPrinc),
      Col<Texto>("CONTATO_EMAILALTERNAT", kContato, &TContatoTrabalhador::emailAlternat),
      Col<Texto>("MATRICULA", kVinculo, &TVinculo::matricula),
      Col<Texto>("NRRECINFPRELIM", kVinculo, &TVinculo::nrRecInfPrelim),
      Col<COD(tpTpRegTrab, TpRegTrab)>("TPREGTRAB", kVinculo, &TVinculo::tpRegTrab),
      Col<COD(tpTpRegPrev, TpRegPrev)>("TPREGPREV", kVinculo, &TVinculo::tpRegPrev),
      Col<COD(tpSimNao, SimNao)>("CADINI", kVinculo, &TVinculo::cadIni),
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
  };
  // At most seven schedules, three unions and five observations have columns.
  Itens<PoeHorario>(c, std::make_integer_sequence<int, 7>{});
  // The sequence holds 0, 1 and 2, which become the columns 01 to 03. Raising one of these limits
  // needs the matching columns in the staging table as well.
  Itens<PoeFiliacao>(c, std::make_integer_sequence<int, 3>{});
  // The sequence runs from 0 to 4, for the columns 01 to 05; a sixth observation in the event has
  // no descriptor pointing at it.
  Itens<PoeObservacao>(c, std::make_integer_sequence<int, 5>{});
  return c;
}

// Hands out one shared table by const reference.
const std::vector<TColunaDoEvento<E>>& ColunasDaAdmissao() {
  // Built on the first call and kept until the program ends; the language guarantees that
  // concurrent first calls build it once.
  static const std::vector<TColunaDoEvento<E>> colunas = MontaColunas();
  return colunas;
}

// Describes the packed text of the dependants: name, type and width of each column. The order is
// binding for TextoDosDependentes, which fills its rows by position; DependentesDoTexto looks
// columns up by name and does not depend on it.
const std::vector<TColunaDoPacote>& ColunasDosDependentes() {
  using T = TColunaDoPacote::Tipo;
  // NMDEP as wide as the register keeps a dependant's name.
  static const std::vector<TColunaDoPacote> colunas{
      {QStringLiteral("TPDEP"), T::Texto, 2},   {QStringLiteral("NMDEP"), T::Texto, 70},
      {QStringLiteral("DTNASCTO"), T::Data, 0}, {QStringLiteral("CPFDEP"), T::Texto, 14},
      {QStringLiteral("DEPIRRF"), T::Texto, 1}, {QStringLiteral("DEPSF"), T::Texto, 1},
      {QStringLiteral("INCTRAB"), T::Texto, 1},
  };
  // The reference stays valid for the whole run, as the table is static.
  return colunas;
}

}  // namespace

// Flattens the worker's dependants, in list order, into records of plain values: enumerated fields
// become their code texts and the CPF passes through RemovePontuacao. The event is left unchanged.
TDependentesDaLinha DependentesDoTrabalhador(const TTrabalhador& trabalhador) {
  TDependentesDaLinha dependentes;
  for (qsizetype i = 0; i < trabalhador.dependente.Count(); ++i) {
    const TDependenteCollectionItem& d = trabalhador.dependente.Item(i);
    // The values are matched to the record by position, so this order must follow the order of its
    // fields. A birth date that fails HaData becomes a null QDate, which lets later steps test it
    // with isValid alone.
    dependentes.push_back({TpDepToStr(d.tpDep), d.nmDep, HaData(d.dtNascto) ? d.dtNascto : QDate(),
                           RemovePontuacao(d.cpfDep), SimNaoToStr(d.depIRRF), SimNaoToStr(d.depSF),
                           SimNaoToStr(d.incTrab)});
  }
  return dependentes;
}

// Packs the records into the text kept in the DEPENDENTES column.
QString TextoDosDependentes(const TDependentesDaLinha& dependentes) {
  // With no dependants there is no packet at all, not even an empty one; the caller recognises
  // this by the empty text.
  if (dependentes.empty()) return QString();
  TPacoteDeDados pacote;
  pacote.Colunas = ColunasDosDependentes();
  // Each row follows the order of ColunasDosDependentes. A missing birth date goes in as an empty
  // QVariant rather than as an invalid date, so the packet holds no value for it.
  for (const TDependenteDaLinha& d : dependentes)
    pacote.Linhas.push_back({d.TPDEP, d.NMDEP, d.DTNASCTO.isValid() ? QVariant(d.DTNASCTO) : QVariant(), d.CPFDEP,
                             d.DEPIRRF, d.DEPSF, d.INCTRAB});
  return pacote.Texto();
}

// Reverse of TextoDosDependentes: turns the stored text back into records, in the order of the
// packet's rows.
TDependentesDaLinha DependentesDoTexto(const QString& texto) {
  TDependentesDaLinha dependentes;
  // A blank column means no dependants, so it is answered before the parser sees it and is not
  // reported as a damaged packet.
  if (texto.trimmed().isEmpty()) return dependentes;
  try {
    const TPacoteDeDados pacote = TPacoteDeDados::DeTexto(texto, QStringLiteral("DEPENDENTES"));
    // Finds a cell by column name and tolerates gaps: an unknown column or a row that is too short
    // gives an empty QVariant. Its toString is then an empty text and its toDate an invalid date,
    // so a packet lacking INCTRAB still loads.
    const auto valor = [&pacote](const QVariantList& linha, const char* coluna) {
      const int i = pacote.IndiceDaColuna(QLatin1String(coluna));
      return i >= 0 && i < linha.size() ? linha.at(i) : QVariant();
    };
    // The initialiser is positional again, so the order of the names must match the fields of the
    // record.
    for (const QVariantList& linha : pacote.Linhas)
      dependentes.push_back({valor(linha, "TPDEP").toString(), valor(linha, "NMDEP").toString(),
                             valor(linha, "DTNASCTO").toDate(), valor(linha, "CPFDEP").toString(),
                             valor(linha, "DEPIRRF").toString(), valor(linha, "DEPSF").toString(),
                             valor(linha, "INCTRAB").toString()});
  } catch (const EErroDeArquivo& erro) {
    // A packet error is turned into a database error, because for the caller the failure lies in a
    // row it was reading; the original message is kept at the end.
    throw EErroDeBanco(QStringLiteral("Erro: os dependentes da linha não puderam ser lidos: ") + erro.Texto());
  }
  return dependentes;
}

// Fills the staging row from the event and returns the dependants as records. Text and length are
// settled before the first write, so the refusal for excess length leaves both the row and the
// caller's list as they were.
void GravaColunasDaAdmissao(TTabela& linha, const TEvtAdmissao& evento, TDependentesDaLinha& dependentes) {
  const TDependentesDaLinha daLinha = DependentesDoTrabalhador(evento.trabalhador);
  const QString texto = TextoDosDependentes(daLinha);
  int maximo = 0;
  // The limit comes from the row's own column description. It stays 0 when the row has no
  // DEPENDENTES column or the column declares no size, and the length check is then skipped.
  for (const TColuna& coluna : linha.Colunas())
    if (coluna.Nome == QLatin1String("DEPENDENTES")) maximo = coluna.Tamanho;
  // The limit itself still fits: with a maximum of 1000, a text of 1000 characters passes and one
  // of 1001 is refused. Refusing avoids storing a cut packet that could not be read back.
  if (maximo > 0 && texto.size() > maximo)
    throw EErroDeBanco(QStringLiteral("Erro: os dependentes de %1 não cabem no registro do eSocial (%2 caracteres; "
                                      "máximo %3).")
                           .arg(evento.trabalhador.nmTrab)
                           .arg(texto.size())
                           .arg(maximo));
  GravaColunas(ColunasDaAdmissao(), linha, evento);
  if (!texto.isEmpty()) linha.DefineValor(QStringLiteral("DEPENDENTES"), texto);
  // Assigned last, so the caller's list changes only once the row has been filled without an
  // exception.
  dependentes = daLinha;
}
