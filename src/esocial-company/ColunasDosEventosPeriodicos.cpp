#include "esocial-company/ColunasDosEventosPeriodicos.h"

#include <type_traits>
#include <vector>

#include "database/Tabela.h"
#include "esocial/events/EvtDeslig.h"
#include "esocial/events/EvtPgtos.h"
#include "esocial/events/EvtRemun.h"
#include "esocial-company/ColunasDoEvento.h"
#include "esocial-company/LinhaNaInsercao.h"
#include "registers/CadEmpresa.h"

namespace {

using namespace colunas_do_evento;

// The payment guide's indicator belongs only to an employer whose own profile
// is of class 22: the row keeps what it was given, the event takes it for
// that class alone (the layout then decides whether it goes out at all).
bool EmpresaIndicaAGuia() { return EmpresaAtual().Perfil.ESocialClassTrib.trimmed() == QLatin1String("22"); }

// ID, the identification of the event and of the employer.
template <typename E, typename Ide>
std::vector<TColunaDoEvento<E>> Cabeca(bool comPeriodo, bool comGuia) {
  constexpr TGrupo<E, Ide> ideEvento{[](const E& e) -> const Ide* { return &e.ideEvento; },
                                     [](E& e, const TLinha&) -> Ide* { return &e.ideEvento; }};
  constexpr TGrupo<E, Ide> guia{
      [](const E& e) -> const Ide* { return &e.ideEvento; },
      [](E& e, const TLinha&) -> Ide* { return EmpresaIndicaAGuia() ? &e.ideEvento : nullptr; }};
  const auto& ideEmpregador = kIdeEmpregador<E>;
  std::vector<TColunaDoEvento<E>> colunas{
      Col<Texto>("ID", kOProprioEvento<E>, &E::Id, kLeSePreenchida),
      Col<BRISCA_CODIGO(tpIndRetif, IndRetif)>("INDRETIF", ideEvento, &Ide::indRetif),
      Col<Texto>("NRRECIBO", ideEvento, &Ide::nrRecibo),
      Col<BRISCA_CODIGO(tpProcEmi, ProcEmi)>("PROCEMI", ideEvento, &Ide::procEmi),
      Col<Texto>("VERPROC", ideEvento, &Ide::verProc),
      Col<BRISCA_CODIGO(tpTpInsc, TpInsc)>("TPINSC", ideEmpregador, &TIdeEmpregador::tpInsc),
      Col<Texto>("NRINSC", ideEmpregador, &TIdeEmpregador::nrInsc),
  };
  if constexpr (std::is_base_of_v<TIdeEvento3, Ide>) {
    if (comPeriodo) {
      colunas.push_back(Col<BRISCA_CODIGO(tpIndApuracao, IndApuracao)>("INDAPURACAO", ideEvento, &Ide::indApuracao));
      colunas.push_back(Col<Texto>("PERAPUR", ideEvento, &Ide::perApur));
    }
  }
  if (comGuia) colunas.push_back(Col<Texto>("INDGUIA", guia, &Ide::indGuia));
  return colunas;
}

// The worker's remuneration from other employers: indMV only when it holds
// one of its values, and the first two employers that have an inscription.
template <typename E>
std::vector<TColunaDoEvento<E>> MultiplosVinculos(const TInfoMV* (*infoMV)(const E&), TInfoMV* (*cria)(E&)) {
  std::vector<TColunaDoEvento<E>> colunas;
  colunas.push_back(
      {"IDETRABALHADOR_INFOMV_INDMV",
       [infoMV](const E& e) -> std::optional<QVariant> {
         const TInfoMV* mv = infoMV(e);
         if (mv == nullptr) return std::nullopt;
         const int valor = static_cast<int>(mv->indMV);
         if (valor < 0 || valor > static_cast<int>(tpIndMV::v3)) return std::nullopt;
         return IndMVToStr(mv->indMV);
       },
       [cria](E& e, const TLinha& linha) {
         if (!Preenchida(linha, "IDETRABALHADOR_INFOMV_INDMV")) return;
         BRISCA_CODIGO(tpIndMV, IndMV)::Le(linha.Valor(QStringLiteral("IDETRABALHADOR_INFOMV_INDMV")),
                                           cria(e)->indMV);
       }});
  static const char* const kNomes[2][4] = {
      {"INFOMVREMUNOUTREMPR1_TPINSC", "INFOMVREMUNOUTREMPR1_NRINSC", "INFOMVREMUNOUTREMPR1_CODCATEG",
       "INFOMVREMUNOUTREMPR1_VLRREMUNOE"},
      {"INFOMVREMUNOUTREMPR2_TPINSC", "INFOMVREMUNOUTREMPR2_NRINSC", "INFOMVREMUNOUTREMPR2_CODCATEG",
       "INFOMVREMUNOUTREMPR2_VLRREMUNOE"}};
  for (int n = 0; n < 2; ++n) {
    const auto item = [infoMV, n](const E& e) -> const TRemunOutrEmprCollectionItem* {
      const TInfoMV* mv = infoMV(e);
      if (mv == nullptr || mv->remunOutrEmpr.Count() <= n) return nullptr;
      const TRemunOutrEmprCollectionItem& i = mv->remunOutrEmpr.Item(n);
      return i.nrInsc.trimmed().isEmpty() ? nullptr : &i;
    };
    const char* const* nomes = kNomes[n];
    colunas.push_back({nomes[0],
                       [item](const E& e) -> std::optional<QVariant> {
                         const auto* i = item(e);
                         if (i == nullptr) return std::nullopt;
                         return BRISCA_CODIGO(tpTpInsc, TpInsc)::Grava(i->tpInsc);
                       },
                       [cria, nomes, n](E& e, const TLinha& linha) {
                         if (!Preenchida(linha, nomes[1])) return;
                         TInfoMV* mv = cria(e);
                         while (mv->remunOutrEmpr.Count() <= n) mv->remunOutrEmpr.Novo();
                         TRemunOutrEmprCollectionItem& i = mv->remunOutrEmpr.Item(n);
                         BRISCA_CODIGO(tpTpInsc, TpInsc)::Le(linha.Valor(QLatin1String(nomes[0])), i.tpInsc);
                         Digitos::Le(linha.Valor(QLatin1String(nomes[1])), i.nrInsc);
                         Inteiro::Le(linha.Valor(QLatin1String(nomes[2])), i.codCateg);
                         Decimal<2>::Le(linha.Valor(QLatin1String(nomes[3])), i.vlrRemunOE);
                       }});
    const auto soGrava = [](const char* nome, auto valor) -> TColunaDoEvento<E> {
      return {nome, valor, [](E&, const TLinha&) {}};
    };
    colunas.push_back(soGrava(nomes[1], [item](const E& e) -> std::optional<QVariant> {
      const auto* i = item(e);
      return i == nullptr ? std::nullopt : std::optional<QVariant>(Digitos::Grava(i->nrInsc));
    }));
    colunas.push_back(soGrava(nomes[2], [item](const E& e) -> std::optional<QVariant> {
      const auto* i = item(e);
      return i == nullptr ? std::nullopt : std::optional<QVariant>(InteiroEmTexto::Grava(i->codCateg));
    }));
    colunas.push_back(soGrava(nomes[3], [item](const E& e) -> std::optional<QVariant> {
      const auto* i = item(e);
      return i == nullptr ? std::nullopt : std::optional<QVariant>(Decimal<2>::Grava(i->vlrRemunOE));
    }));
  }
  return colunas;
}

// S-1200 ---------------------------------------------------------------------

namespace remun {
using E = TEvtRemun;
using T = esS1200::TeS1200IdeTrabalhador;
using C = esS1200::TInfoComplem;
using S = esS1200::TSucessaoVinc;

constexpr TGrupo<E, T> kTrabalhador{[](const E& e) -> const T* { return &e.ideTrabalhador; },
                                    [](E& e, const TLinha&) -> T* { return &e.ideTrabalhador; }};
// The worker's name makes the complement (a worker without an admission
// sends his name and birth date with the pay): without it the row's other
// complement columns are no complement at all.
constexpr TGrupo<E, C> kComplem{
    [](const E& e) -> const C* { return e.ideTrabalhador.infoComplemCriado(); },
    [](E& e, const TLinha& l) -> C* {
      return Preenchida(l, "INFOCOMPL_NMTRAB") ? &e.ideTrabalhador.infoComplem() : nullptr;
    }};
bool NascimentoNaLinha(const TLinha& l) {
  const QVariant data = l.Valor(QStringLiteral("INFOCOMPL_DTNASCTO"));
  return !data.isNull() && data.toDate().isValid() && data.toDate().year() > 1900;
}
// The birth date and the predecessor only with a birth date after 1900.
constexpr TGrupo<E, C> kNascimento{
    [](const E& e) -> const C* {
      const C* c = e.ideTrabalhador.infoComplemCriado();
      return c != nullptr && c->dtNascto.isValid() && c->dtNascto.year() > 1900 ? c : nullptr;
    },
    [](E& e, const TLinha& l) -> C* {
      return Preenchida(l, "INFOCOMPL_NMTRAB") && NascimentoNaLinha(l) ? &e.ideTrabalhador.infoComplem() : nullptr;
    }};
constexpr TGrupo<E, S> kSucessao{
    [](const E& e) -> const S* {
      const C* c = kNascimento.ParaGravar(e);
      return c != nullptr ? c->sucessaoVincCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> S* {
      return Preenchida(l, "INFOCOMPL_NMTRAB") && Preenchida(l, "INFOCOMPLSUCVINC_CNPJEMPREGANT")
                 ? &e.ideTrabalhador.infoComplem().sucessaoVinc()
                 : nullptr;
    }};

const std::vector<TColunaDoEvento<E>>& Colunas() {
  static const std::vector<TColunaDoEvento<E>> colunas = [] {
    auto c = Cabeca<E, TIdeEvento3>(true, false);
    c.push_back(Col<Digitos>("CPFTRAB", kTrabalhador, &T::cpfTrab));
    c.push_back(Col<Digitos>("NISTRAB", kTrabalhador, &T::nisTrab));
    c = Junta(std::move(c), MultiplosVinculos<E>([](const E& e) { return e.ideTrabalhador.infoMVCriado(); },
                                                 [](E& e) { return &e.ideTrabalhador.infoMV(); }));
    c.push_back(Col<Texto>("INFOCOMPL_NMTRAB", kComplem, &C::nmTrab));
    c.push_back(Col<Data>("INFOCOMPL_DTNASCTO", kNascimento, &C::dtNascto));
    c.push_back(Col<BRISCA_CODIGO(tpTpInsc, TpInsc)>("INFOCOMPLSUCVINC_TPINSCANT", kSucessao, &S::tpInsc));
    c.push_back(Col<Digitos>("INFOCOMPLSUCVINC_CNPJEMPREGANT", kSucessao, &S::nrInsc));
    c.push_back(Col<Texto>("INFOCOMPLSUCVINC_MATRICANT", kSucessao, &S::matricAnt));
    c.push_back(Col<Data>("INFOCOMPLSUCVINC_DTADM", kSucessao, &S::dtAdm));
    c.push_back(Col<Texto>("INFOCOMPLSUCVINC_OBSERVACAO", kSucessao, &S::observacao));
    // The intermittent worker's days exist from the second layout on.
    c.push_back({"INFOINTERM_QTDDIASTRAB",
                 [](const E& e) -> std::optional<QVariant> {
                   const auto* interm = e.ideTrabalhador.infoIntermCriado();
                   if (e.VersaoDF == TVersaoeSocial::ve02_04_01 || interm == nullptr || interm->Count() == 0)
                     return std::nullopt;
                   return QVariant(static_cast<int>(interm->Item(0).qtdDiasInterm));
                 },
                 [](E& e, const TLinha& l) {
                   if (!Preenchida(l, "INFOINTERM_QTDDIASTRAB")) return;
                   auto& interm = e.ideTrabalhador.infoInterm();
                   auto& item = interm.Count() > 0 ? interm.Item(0) : interm.Novo();
                   int dias = 0;
                   Inteiro::Le(l.Valor(QStringLiteral("INFOINTERM_QTDDIASTRAB")), dias);
                   item.qtdDiasInterm = static_cast<quint8>(dias);
                 }});
    return c;
  }();
  return colunas;
}
}  // namespace remun

// S-2299 ---------------------------------------------------------------------

namespace deslig {
using E = TEvtDeslig;
using D = s2299::TInfoDeslig;

constexpr TGrupo<E, TIdeVinculo> kVinculo{[](const E& e) -> const TIdeVinculo* { return &e.ideVinculo; },
                                          [](E& e, const TLinha&) -> TIdeVinculo* { return &e.ideVinculo; }};
constexpr TGrupo<E, D> kDeslig{[](const E& e) -> const D* { return &e.infoDeslig; },
                               [](E& e, const TLinha&) -> D* { return &e.infoDeslig; }};
constexpr TGrupo<E, D> kAvisoIndenizado{
    [](const E& e) -> const D* { return e.infoDeslig.indPagtoAPI == tpSimNao::vS ? &e.infoDeslig : nullptr; },
    [](E& e, const TLinha&) -> D* { return &e.infoDeslig; }};
bool TemPensao(const D& d) { return d.pensAlim != tpPensaoAlim::v0 && d.pensAlim != tpPensaoAlim::vNaoInformado; }
constexpr TGrupo<E, D> kPensao{[](const E& e) -> const D* { return TemPensao(e.infoDeslig) ? &e.infoDeslig : nullptr; },
                               [](E& e, const TLinha&) -> D* { return &e.infoDeslig; }};
// The successor is stored only when it has an inscription: its kind alone
// would name a successor that does not exist.
constexpr TGrupo<E, TSucessaoVinc2> kSucessora{
    [](const E& e) -> const TSucessaoVinc2* {
      return e.infoDeslig.sucessaoVinc.nrInsc.trimmed().isEmpty() ? nullptr : &e.infoDeslig.sucessaoVinc;
    },
    [](E& e, const TLinha& l) -> TSucessaoVinc2* {
      return Preenchida(l, "INFOCOMPLSUCVINC_CNPJSUCESSORA") ? &e.infoDeslig.sucessaoVinc : nullptr;
    }};

const std::vector<TColunaDoEvento<E>>& Colunas() {
  static const std::vector<TColunaDoEvento<E>> colunas = [] {
    auto c = Cabeca<E, TIdeEvento2>(false, false);
    c.push_back(Col<Digitos>("CPFTRAB", kVinculo, &TIdeVinculo::cpfTrab));
    c.push_back(Col<Digitos>("NISTRAB", kVinculo, &TIdeVinculo::nisTrab));
    c.push_back(Col<Texto>("MATRICULA", kVinculo, &TIdeVinculo::matricula));
    c.push_back(Col<Texto>("INFODESLIGMTVDESLIG", kDeslig, &D::mtvDeslig));
    c.push_back(Col<Data>("INFODESLIGDTDESLIG", kDeslig, &D::dtDeslig));
    c.push_back(Col<BRISCA_CODIGO(tpSimNao, SimNao)>("INFODESLIGINDPAGTOAPI", kDeslig, &D::indPagtoAPI));
    c.push_back(Col<Data>("INFODESLIGDTPROJFIMAPI", kAvisoIndenizado, &D::dtProjFimAPI));
    c.push_back({"INFODESLIGPENSALIM",
                 [](const E& e) -> std::optional<QVariant> {
                   if (!TemPensao(e.infoDeslig)) return std::nullopt;
                   return QString::number(static_cast<int>(e.infoDeslig.pensAlim));
                 },
                 [](E& e, const TLinha& l) {
                   const QString texto = TextoDaColuna(l.Valor(QStringLiteral("INFODESLIGPENSALIM"))).trimmed();
                   if (!texto.isEmpty()) e.infoDeslig.pensAlim = StrToPensaoAlim(texto);
                 }});
    c.push_back(Col<Decimal<2>>("INFODESLIGPERCALIMENT", kPensao, &D::percAliment));
    c.push_back(Col<Decimal<2>>("INFODESLIGVRALIM", kPensao, &D::vrAlim));
    c.push_back({"INFODESLIGOBSERVACAO",
                 [](const E& e) -> std::optional<QVariant> {
                   const D& d = e.infoDeslig;
                   if (d.observacoes.Count() > 0) return QVariant(d.observacoes.Item(0).observacao);
                   if (!d.observacao.trimmed().isEmpty()) return QVariant(d.observacao);
                   return std::nullopt;
                 },
                 [](E& e, const TLinha& l) {
                   const QString texto = TextoDaColuna(l.Valor(QStringLiteral("INFODESLIGOBSERVACAO")));
                   if (!texto.trimmed().isEmpty()) e.infoDeslig.observacoes.Novo().observacao = texto;
                 }});
    c.push_back(Col<BRISCA_CODIGO(tpTpInsc, TpInsc)>("INFOCOMPLSUCVINC_TPINSCSUC", kSucessora, &TSucessaoVinc2::tpInsc));
    c.push_back(Col<Digitos>("INFOCOMPLSUCVINC_CNPJSUCESSORA", kSucessora, &TSucessaoVinc2::nrInsc));
    c = Junta(std::move(c), MultiplosVinculos<E>(
                                [](const E& e) -> const TInfoMV* {
                                  // The group offers no const access; an existing one is only read.
                                  const s2299::TVerbasRescS2299* v = e.infoDeslig.verbasRescCriado();
                                  if (v == nullptr || !v->TemInfoMV()) return nullptr;
                                  return &const_cast<s2299::TVerbasRescS2299*>(v)->infoMV();
                                },
                                [](E& e) { return &e.infoDeslig.verbasResc().infoMV(); }));
    return c;
  }();
  return colunas;
}
}  // namespace deslig

// S-1210 ---------------------------------------------------------------------

namespace pgtos {
using E = TEvtPgtos;
using B = esS1210::TIdeBenef;

constexpr TGrupo<E, B> kBenef{[](const E& e) -> const B* { return &e.ideBenef; },
                              [](E& e, const TLinha&) -> B* { return &e.ideBenef; }};
// A beneficiary without deductions stores 0.
constexpr TGrupo<E, esS1210::TDeps> kDeps{
    [](const E& e) -> const esS1210::TDeps* {
      static const esS1210::TDeps kSemDeducao{};
      const esS1210::TDeps* d = e.ideBenef.depsCriado();
      return d != nullptr ? d : &kSemDeducao;
    },
    [](E& e, const TLinha&) -> esS1210::TDeps* { return &e.ideBenef.deps(); }};

const std::vector<TColunaDoEvento<E>>& Colunas() {
  static const std::vector<TColunaDoEvento<E>> colunas = [] {
    auto c = Cabeca<E, TIdeEvento3>(true, true);
    c.push_back(Col<Digitos>("CPFBENEF", kBenef, &B::cpfBenef));
    c.push_back(Col<Decimal<2>>("DEPS_VRDEDDEP", kDeps, &esS1210::TDeps::vrDedDep));
    return c;
  }();
  return colunas;
}
}  // namespace pgtos

template <typename TItem, typename E, typename L>
void Grava(const std::vector<TColunaDoEvento<E>>& colunas, L& linha, const TeSocialCollectionItem& item) {
  const auto* proprio = dynamic_cast<const TItem*>(&item);
  if (proprio == nullptr) throw EeSocialException(QStringLiteral("O evento não é o da tabela ") + linha.NomeDaTabela());
  if constexpr (std::is_same_v<L, TLinhaNaInsercao>)
    linha.GravaColunas(colunas, proprio->Evento());
  else
    GravaColunas(colunas, linha, proprio->Evento());
}

template <typename TItem, typename E>
void Le(const std::vector<TColunaDoEvento<E>>& colunas, const TLinha& linha, TeSocialCollectionItem& item) {
  auto* proprio = dynamic_cast<TItem*>(&item);
  if (proprio == nullptr) throw EeSocialException(QStringLiteral("O evento não é o da linha lida"));
  LeColunas(colunas, linha, proprio->Evento());
}

template <typename L>
void GravaNaLinha(TTabelaDoESocial tabela, L& linha, const TeSocialCollectionItem& item) {
  switch (tabela) {
    case TTabelaDoESocial::S1200_1:
      return Grava<TS1200CollectionItem>(remun::Colunas(), linha, item);
    case TTabelaDoESocial::S2299_1:
      return Grava<TS2299CollectionItem>(deslig::Colunas(), linha, item);
    case TTabelaDoESocial::S1210_1:
      return Grava<TS1210CollectionItem>(pgtos::Colunas(), linha, item);
    default:
      return;
  }
}

}  // namespace

bool TemColunasDePeriodico(TTabelaDoESocial tabela) {
  return tabela == TTabelaDoESocial::S1200_1 || tabela == TTabelaDoESocial::S2299_1 ||
         tabela == TTabelaDoESocial::S1210_1;
}

void GravaColunasDoPeriodico(TTabelaDoESocial tabela, TTabela& linha, const TeSocialCollectionItem& item) {
  GravaNaLinha(tabela, linha, item);
}

void GravaColunasDoPeriodico(TTabelaDoESocial tabela, TLinhaNaInsercao& linha, const TeSocialCollectionItem& item) {
  GravaNaLinha(tabela, linha, item);
}

void LeColunasDoPeriodico(TTabelaDoESocial tabela, const TCursorDeDados& linha, TeSocialCollectionItem& item) {
  switch (tabela) {
    case TTabelaDoESocial::S1200_1:
      return Le<TS1200CollectionItem>(remun::Colunas(), linha, item);
    case TTabelaDoESocial::S2299_1:
      return Le<TS2299CollectionItem>(deslig::Colunas(), linha, item);
    case TTabelaDoESocial::S1210_1:
      return Le<TS1210CollectionItem>(pgtos::Colunas(), linha, item);
    default:
      return;
  }
}

bool EmpresaGravaIndSimples() {
  const TClssCadPerfilEmpresa& perfil = EmpresaAtual().Perfil;
  return perfil.OptaSimples.trimmed() == QLatin1String("2") && perfil.ESocialClassTrib.trimmed() == QLatin1String("03");
}
