/*
 * Maps six eSocial events (S-1000, S-1005, S-1010, S-1020, S-1030, S-1050) to the columns of their
 * staging rows and back. Each event has one list of columns, and each column names a group: a pair
 * of functions that find its part of the event, one for writing the row and one for reading it.
 * The same list serves both GravaColunasDoEvento and LeColunasDoEvento, which choose it by table
 * and check the item's type before any column moves. The lists are built once and shared. Reading
 * S-1000 ends with a step that also consults the current company.
 */
#include "esocial-company/ColunasDosEventosDeTabela.h"

#include <vector>

#include "database/Tabela.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ContainersDeTabelas.h"
#include "esocial/framework/Eventos.h"
#include "esocial-company/ColunasDoEvento.h"
#include "registers/CadEmpresa.h"

namespace {

using namespace colunas_do_evento;

// The columns every employer and table row has, under the names of its table.
struct TNomesComuns {
  // These point to string literals, so they stay good after a temporary TNomesComuns, such as the
  // one NomesComunsPrefixados returns, is gone.
  const char* Id;
  const char* ProcEmi;
  const char* VerProc;
  const char* TpInsc;
  const char* NrInsc;
};
// The S-1000, S-1005, S-1010 and S-1020 rows use these plain names.
constexpr TNomesComuns kNomesComuns{"ID", "PROCEMI", "VERPROC", "TPINSC", "NRINSC"};
// The job and schedule rows name them after their groups.
constexpr TNomesComuns NomesComunsPrefixados(const char* id) {
  // Four of the names are the same for both tables. The identifier alone differs, EVTTABCARGO_ID
  // for jobs and EVTTABHORTUR_ID for schedules, so the caller passes it.
  return {id, "IDEEVENTO_PROCEMI", "IDEEVENTO_VERPROC", "IDEEMPREGADOR_TPINSC", "IDEEMPREGADOR_NRINSC"};
}

// Builds the six columns that begin each event's list, with the names given and the groups of
// event type E. A change here reaches all six events at once. The names are read during the call,
// so a temporary will do for `nomes`.
template <typename E>
std::vector<TColunaDoEvento<E>> Comuns(const TNomesComuns& nomes) {
  // Both groups are templates on the event type: they lead to the same structs, but the way there
  // starts from a different event class each time.
  const auto& ideEvento = kIdeEvento<E>;
  const auto& ideEmpregador = kIdeEmpregador<E>;
  // The operation and the identifier sit on the event itself, hence kOProprioEvento; the other
  // four sit in its two identification structs.
  return {
      Col<Operacao>("OPERACAO", kOProprioEvento<E>, &E::ModoLancamento),
      Col<Texto>(nomes.Id, kOProprioEvento<E>, &E::Id, kLeSePreenchida),
      Col<BRISCA_CODIGO(tpProcEmi, ProcEmi)>(nomes.ProcEmi, ideEvento, &TIdeEvento::procEmi),
      Col<Texto>(nomes.VerProc, ideEvento, &TIdeEvento::verProc),
      Col<BRISCA_CODIGO(tpTpInsc, TpInsc)>(nomes.TpInsc, ideEmpregador, &TIdeEmpregador::tpInsc),
      Col<Texto>(nomes.NrInsc, ideEmpregador, &TIdeEmpregador::nrInsc),
  };
}


// An inscription the rows may hold punctuated (the sending program's forms
// edit them): digits on both roads.
struct InscricaoEmDigitos {
  // Writing cleans as well as reading, so a punctuated number in the event still lands in the row
  // as digits.
  static QVariant Grava(const QString& v) { return RemovePontuacao(v); }
  static void Le(const QVariant& coluna, QString& v) { v = RemovePontuacao(TextoDaColuna(coluna)); }
};

// S-1000 ---------------------------------------------------------------------

namespace emp {
using E = TevtInfoEmpregador;
using namespace s1000;

// The period is a plain member of the event, so both functions take its address and neither can
// give null.
constexpr TGrupo<E, TIdePeriodo> kPeriodo{
    [](const E& e) -> const TIdePeriodo* { return &e.infoEmpregador.idePeriodo; },
    [](E& e, const TLinha&) -> TIdePeriodo* { return &e.infoEmpregador.idePeriodo; }};
// An event being written may have no registration, and infoCadastroCriado() then gives null.
// Reading calls infoCadastro() whatever the row holds, so an event read from a row has a
// registration even when these columns are empty.
constexpr TGrupo<E, TInfoCadastro> kCadastro{
    [](const E& e) -> const TInfoCadastro* { return e.infoEmpregador.infoCadastroCriado(); },
    [](E& e, const TLinha&) -> TInfoCadastro* { return &e.infoEmpregador.infoCadastro(); }};
// The certificate number decides on reading: with NRCERTIF empty the group is refused, and the
// other seven exemption columns, DTDOU for instance, do not reach the event even if filled.
constexpr TGrupo<E, TDadosIsencao> kIsencao{
    [](const E& e) -> const TDadosIsencao* {
      // Two things may be missing, the registration and the exemption inside it, so the first is
      // tested before the second is asked for. The groups below that live in the registration
      // repeat this test.
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr ? c->dadosIsencaoCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TDadosIsencao* {
      return Preenchida(l, "NRCERTIF") ? &e.infoEmpregador.infoCadastro().dadosIsencao() : nullptr;
    }};
// The contact is held by value in the registration: it exists as soon as the registration does,
// empty or not, and needs no test of its own.
constexpr TGrupo<E, TContato> kContato{
    [](const E& e) -> const TContato* {
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr ? &c->contato : nullptr;
    },
    [](E& e, const TLinha&) -> TContato* { return &e.infoEmpregador.infoCadastro().contato; }};
// Held by value like the contact. NRSIAFI is the one column that uses this group directly; infoEFR
// and infoEnte, which lie inside it, have groups with tests of their own.
constexpr TGrupo<E, TInfoOP> kInfoOP{
    [](const E& e) -> const TInfoOP* {
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr ? &c->infoOP : nullptr;
    },
    [](E& e, const TLinha&) -> TInfoOP* { return &e.infoEmpregador.infoCadastro().infoOP; }};
// The struct is there whenever the registration is, so it cannot show its own absence: cnpjEFR
// does. An event with ideEFR set and no CNPJ gives the writer no group. Reading needs no test,
// since the struct is already inside infoOP.
constexpr TGrupo<E, TInfoEFR> kInfoEFR{
    [](const E& e) -> const TInfoEFR* {
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr && !c->infoOP.infoEFR.cnpjEFR.isEmpty() ? &c->infoOP.infoEFR : nullptr;
    },
    [](E& e, const TLinha&) -> TInfoEFR* { return &e.infoEmpregador.infoCadastro().infoOP.infoEFR; }};
// Same rule, with the entity's name as the sign: without nmEnte, the UF, the municipality, INDRPPS
// and VRSUBTETO are not taken from the event.
constexpr TGrupo<E, TInfoEnte> kInfoEnte{
    [](const E& e) -> const TInfoEnte* {
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr && !c->infoOP.infoEnte.nmEnte.isEmpty() ? &c->infoOP.infoEnte : nullptr;
    },
    [](E& e, const TLinha&) -> TInfoEnte* { return &e.infoEmpregador.infoCadastro().infoOP.infoEnte; }};
// INDACORDOISENMULTA is both the key and the single column of this group. When it is empty,
// infoOrgInternacional() is not called and the event does not gain the group.
constexpr TGrupo<E, TInfoOrgInternacional> kOrgInternacional{
    [](const E& e) -> const TInfoOrgInternacional* {
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr ? c->infoOrgInternacionalCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TInfoOrgInternacional* {
      return Preenchida(l, "INDACORDOISENMULTA") ? &e.infoEmpregador.infoCadastro().infoOrgInternacional() : nullptr;
    }};
// The option for the payroll contribution belongs only to the classes that
// may make it: any other class ignores the column, whatever it holds.
bool ClasseComOpcaoCP(const TLinha& l) {
  // Trimmed so that a padded "07 " still counts as 07. The comparison is by text, so a "7" without
  // its zero does not.
  const QString classe = TextoDaColuna(l.Valor(QStringLiteral("CLASSTRIB"))).trimmed();
  return classe == QLatin1String("07") || classe == QLatin1String("08") || classe == QLatin1String("21");
}
// The same struct as kCadastro, with a class test on reading. The writer has no such test: it
// offers the option under any class, and it is the reader that ignores it. With CLASSTRIB at "99"
// and INDOPCCP filled, the reading function gives null and the column is left out.
constexpr TGrupo<E, TInfoCadastro> kOpcaoCP{
    [](const E& e) -> const TInfoCadastro* { return e.infoEmpregador.infoCadastroCriado(); },
    [](E& e, const TLinha& l) -> TInfoCadastro* {
      return ClasseComOpcaoCP(l) ? &e.infoEmpregador.infoCadastro() : nullptr;
    }};

// What the row alone does not decide: the option read only for its classes
// (the row's own value, not a fixed "1"), and the small-company flag, which a
// company whose own profile is of class 21 or 22 never has.
void RegrasDaLeitura(E& e, const TLinha& l) {
  TInfoCadastro& cadastro = e.infoEmpregador.infoCadastro();
  // Leaving the column out is not enough: the item would keep whatever option it held before the
  // reading. This puts it at "not informed".
  if (!ClasseComOpcaoCP(l)) cadastro.indOpcCP = tpIndOpcCP::vNaoInformado;
  // This class comes from the current company's profile and not from the row, so the same row can
  // read differently under another company. With the row at "21" and the company at "01", the
  // option is read and indPorte stays as the row gave it; with the company at "21", indPorte
  // becomes vN whatever INDPORTE holds.
  const QString classeDaEmpresa = EmpresaAtual().Perfil.ESocialClassTrib.trimmed();
  if (classeDaEmpresa == QLatin1String("21") || classeDaEmpresa == QLatin1String("22"))
    cadastro.indPorte = tpSimNao::vN;
}

// The row keeps the first software house.
constexpr TGrupo<E, TSoftwareHouseCollectionItem> kSoftwareHouse{
    [](const E& e) -> const TSoftwareHouseCollectionItem* {
      // Count() is tested before Item(0), because a registration may have an empty list. An event
      // with three software houses puts one in the row, and the other two do not come back on
      // reading.
      const TInfoCadastro* c = e.infoEmpregador.infoCadastroCriado();
      return c != nullptr && c->softwareHouse.Count() > 0 ? &c->softwareHouse.Item(0) : nullptr;
    },
    [](E& e, const TLinha& l) -> TSoftwareHouseCollectionItem* {
      // The CNPJ is the key on reading: a row with just the name, the contact or the phone of a
      // software house gives no item.
      return Preenchida(l, "CNPJSOFTHOUSE") ? PrimeiroItem(e.infoEmpregador.infoCadastro().softwareHouse) : nullptr;
    }};

// Each event namespace has its own E, groups and Colunas(), so short names such as kDados repeat
// with other types. The reference returned is to a static vector, and callers may hold on to it
// while the program runs.
const std::vector<TColunaDoEvento<E>>& Colunas() {
  using C = TInfoCadastro;
  // Built on the first call and kept; C++ runs this initialization once even when several threads
  // arrive together. The registration's NMRAZAO and the contact's EMAIL take the plain names, so
  // the software house's own name and e-mail carry the prefix SOFTWAREHOUSE_.
  static const std::vector<TColunaDoEvento<E>> colunas = Junta(
      Comuns<E>(kNomesComuns),
      {
          Col<Texto>("INIVALID", kPeriodo, &TIdePeriodo::iniValid),
          Col<Texto>("FIMVALID", kPeriodo, &TIdePeriodo::fimValid, kGravaSePreenchido | kLeSePreenchida),
          Col<Texto>("NMRAZAO", kCadastro, &C::nmRazao),
          Col<Texto>("NATJURID", kCadastro, &C::natJurid),
          Col<Texto>("NRREGETT", kCadastro, &C::nrRegEtt),
          Col<BRISCA_CODIGO(tpClassTrib, ClassTrib)>("CLASSTRIB", kCadastro, &C::classTrib),
          Col<BRISCA_CODIGO(tpIndCoop, IndCoop)>("INDCOOP", kCadastro, &C::indCoop),
          Col<BRISCA_CODIGO(tpIndConstr, IndConstr)>("INDCONSTR", kCadastro, &C::indConstr),
          Col<BRISCA_CODIGO(tpIndDesFolha, IndDesFolha)>("INDDESFOLHA", kCadastro, &C::indDesFolha),
          Col<BRISCA_CODIGO(tpIndOptRegEletron, IndOptRegEletron)>("INDOPTREGELETRON", kCadastro,
                                                                  &C::indOptRegEletron),
          Col<BRISCA_CODIGO(tpSimNao, SimNao)>("INDPORTE", kCadastro, &C::indPorte),
          // "Not informed" has no code: it empties the column, and an empty
          // column reads as "not informed".
          Col<BRISCA_CODIGO(tpIndOpcCP, IndOpcCP)>("INDOPCCP", kOpcaoCP, &C::indOpcCP),
          Col<BRISCA_CODIGO(tpSimNaoFacultativo, SimNaoFacultativo)>("INDENTED", kCadastro, &C::indEntEd),
          Col<BRISCA_CODIGO(tpSimNaoFacultativo, SimNaoFacultativo)>("INDETT", kCadastro, &C::indEtt),
          Col<Texto>("IDEMINLEI", kIsencao, &TDadosIsencao::ideMinLei),
          Col<Texto>("NRCERTIF", kIsencao, &TDadosIsencao::nrCertif),
          Col<Texto>("NRPROTRENOV", kIsencao, &TDadosIsencao::nrProtRenov),
          Col<Texto>("PAGDOU", kIsencao, &TDadosIsencao::pagDou),
          Col<Data>("DTEMISCERTIF", kIsencao, &TDadosIsencao::dtEmisCertif),
          Col<Data>("DTVENCCERTIF", kIsencao, &TDadosIsencao::dtVencCertif),
          Col<Data>("DTPROTRENOV", kIsencao, &TDadosIsencao::dtProtRenov),
          Col<Data>("DTDOU", kIsencao, &TDadosIsencao::dtDou),
          Col<Texto>("NMCTT", kContato, &TContato::nmCtt),
          Col<Texto>("CPFCTT", kContato, &TContato::cpfCtt),
          Col<Texto>("EMAIL", kContato, &TContato::email),
          Col<Digitos>("FONEFIXO", kContato, &TContato::foneFixo),
          Col<Digitos>("FONECEL", kContato, &TContato::foneCel),
          Col<Texto>("NRSIAFI", kInfoOP, &TInfoOP::nrSiafi, kGravaSePreenchido),
          Col<BRISCA_CODIGO(tpSimNao, SimNao)>("IDEEFR", kInfoEFR, &TInfoEFR::ideEFR),
          Col<InscricaoEmDigitos>("CNPJEFR", kInfoEFR, &TInfoEFR::cnpjEFR),
          Col<Texto>("NMENTE", kInfoEnte, &TInfoEnte::nmEnte),
          Col<Texto>("UF", kInfoEnte, &TInfoEnte::uf, kLeSePreenchida),
          Col<InteiroEmTexto>("CODMUNIC", kInfoEnte, &TInfoEnte::codMunic, kLeSePreenchida),
          Col<BRISCA_CODIGO(tpSimNao, SimNao)>("INDRPPS", kInfoEnte, &TInfoEnte::indRPPS),
          Col<Decimal<2>>("VRSUBTETO", kInfoEnte, &TInfoEnte::vrSubteto),
          Col<BRISCA_CODIGO(tpIndAcordoIsenMulta, IndAcordoIsenMulta)>("INDACORDOISENMULTA", kOrgInternacional,
                                                                      &TInfoOrgInternacional::indAcordoIsenMulta),
          Col<InscricaoEmDigitos>("CNPJSOFTHOUSE", kSoftwareHouse, &TSoftwareHouseCollectionItem::cnpjSoftHouse),
          Col<Texto>("SOFTWAREHOUSE_NMRAZAO", kSoftwareHouse, &TSoftwareHouseCollectionItem::nmRazao),
          Col<Texto>("NMCONT", kSoftwareHouse, &TSoftwareHouseCollectionItem::nmCont),
          Col<Texto>("TELEFONE", kSoftwareHouse, &TSoftwareHouseCollectionItem::telefone),
          Col<Texto>("SOFTWAREHOUSE_EMAIL", kSoftwareHouse, &TSoftwareHouseCollectionItem::email),
      });
  return colunas;
}
}  // namespace emp

// S-1005 ---------------------------------------------------------------------

namespace estab {
using E = TEvtTabEstab;
using namespace s1005;

// The validity period is part of this struct, while S-1000 has a separate one for it. The struct
// is a plain member, so its four columns are reached without any test.
constexpr TGrupo<E, TIdeEstab> kIdeEstab{[](const E& e) -> const TIdeEstab* { return &e.infoEstab.ideEstab; },
                                         [](E& e, const TLinha&) -> TIdeEstab* { return &e.infoEstab.ideEstab; }};
// The remaining groups of this event live inside this block, which is why their writing functions
// all begin by testing dadosEstabCriado(). Reading asks for the block on any row, so an event read
// back has it even when the columns are empty.
constexpr TGrupo<E, TDadosEstab> kDados{
    [](const E& e) -> const TDadosEstab* { return e.infoEstab.dadosEstabCriado(); },
    [](E& e, const TLinha&) -> TDadosEstab* { return &e.infoEstab.dadosEstab(); }};
// The rates are a value inside the data block: if the block exists, so do they.
constexpr TGrupo<E, TAliqGilRat> kAliq{
    [](const E& e) -> const TAliqGilRat* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      return d != nullptr ? &d->aliqGilrat : nullptr;
    },
    [](E& e, const TLinha&) -> TAliqGilRat* { return &e.infoEstab.dadosEstab().aliqGilrat; }};
// The process number is the sign of this group. PROCADMJUDRAT_TPPROC or PROCADMJUDRAT_CODSUSP
// filled without PROCADMJUDRAT_NRPROC gives nothing, so the event does not gain a process without
// a number.
constexpr TGrupo<E, TProcAdmJudRat> kProcRat{
    [](const E& e) -> const TProcAdmJudRat* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      return d != nullptr ? d->aliqGilrat.procAdmJudRatCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TProcAdmJudRat* {
      return Preenchida(l, "PROCADMJUDRAT_NRPROC") ? &e.infoEstab.dadosEstab().aliqGilrat.procAdmJudRat() : nullptr;
    }};
// The same rule as kProcRat on its own number column: a row may bring back either process without
// the other.
constexpr TGrupo<E, TProcAdmJudFap> kProcFap{
    [](const E& e) -> const TProcAdmJudFap* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      return d != nullptr ? d->aliqGilrat.procAdmJudFapCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TProcAdmJudFap* {
      return Preenchida(l, "PROCADMJUDFAP_NRPROC") ? &e.infoEstab.dadosEstab().aliqGilrat.procAdmJudFap() : nullptr;
    }};
// TPCAEPF is the group's single column and decides by itself whether infoCaepf() is called.
constexpr TGrupo<E, TinfoCaepf> kCaepf{
    [](const E& e) -> const TinfoCaepf* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      return d != nullptr ? d->infoCaepfCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TinfoCaepf* {
      return Preenchida(l, "TPCAEPF") ? &e.infoEstab.dadosEstab().infoCaepf() : nullptr;
    }};
// The first value is "not informed": it is no work.
constexpr TGrupo<E, TInfoObra> kObra{
    [](const E& e) -> const TInfoObra* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      const TInfoObra* obra = d != nullptr ? d->infoObraCriado() : nullptr;
      // A group that exists but holds v0 is treated as absent, so the writer takes no code from
      // it. The reader matches this by asking for the group only when the column is filled.
      return obra != nullptr && obra->indSubstPatrObra != tpIndSubstPatrObra::v0 ? obra : nullptr;
    },
    [](E& e, const TLinha& l) -> TInfoObra* {
      return Preenchida(l, "INDSUBSTPATROBRA") ? &e.infoEstab.dadosEstab().infoObra() : nullptr;
    }};
// Two columns can call for this group because the teaching entities live inside it. With NRPROCJUD
// empty and INFOENTEDUC_NRINSC filled, the group still comes back, with one entity and no process
// number. Testing NRPROCJUD alone would tie the entity to a column that has nothing to do with it.
constexpr TGrupo<E, TInfoApr> kApr{
    [](const E& e) -> const TInfoApr* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      return d != nullptr ? d->infoTrab.infoAprCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TInfoApr* {
      return Preenchida(l, "NRPROCJUD") || Preenchida(l, "INFOENTEDUC_NRINSC")
                 ? &e.infoEstab.dadosEstab().infoTrab.infoApr()
                 : nullptr;
    }};
// The row keeps the last entity.
constexpr TGrupo<E, TInfoEntEducCollectionItem> kEntEduc{
    [](const E& e) -> const TInfoEntEducCollectionItem* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      const TInfoApr* apr = d != nullptr ? d->infoTrab.infoAprCriado() : nullptr;
      // With two entities in the event, the second goes to the row and the first does not; reading
      // then gives a list of one.
      return UltimoItem(apr != nullptr ? &apr->infoEntEduc : nullptr);
    },
    [](E& e, const TLinha& l) -> TInfoEntEducCollectionItem* {
      // The way to the list goes through infoApr(), so this column reaches the entity by itself
      // and does not depend on NRPROCJUD having been read before it.
      return Preenchida(l, "INFOENTEDUC_NRINSC") ? PrimeiroItem(e.infoEstab.dadosEstab().infoTrab.infoApr().infoEntEduc)
                                                  : nullptr;
    }};
// The process number is all the row keeps of this group, so an empty INFOPCD_NRPROCJUD means the
// group is not asked for on reading.
constexpr TGrupo<E, TInfoPCD> kPCD{
    [](const E& e) -> const TInfoPCD* {
      const TDadosEstab* d = e.infoEstab.dadosEstabCriado();
      return d != nullptr ? d->infoTrab.infoPCDCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TInfoPCD* {
      return Preenchida(l, "INFOPCD_NRPROCJUD") ? &e.infoEstab.dadosEstab().infoTrab.infoPCD() : nullptr;
    }};

const std::vector<TColunaDoEvento<E>>& Colunas() {
  // The prefix IDEESTAB_ keeps the establishment's inscription apart from the employer's TPINSC
  // and NRINSC, which come from Comuns. FAP and ALIQRATAJUST go through Decimal<4> and not the
  // Decimal<2> of the S-1000 amount: a factor such as 1.2345 needs all four places.
  static const std::vector<TColunaDoEvento<E>> colunas = Junta(
      Comuns<E>(kNomesComuns),
      {
          Col<BRISCA_CODIGO(tpTpInsc, TpInsc)>("IDEESTAB_TPINSC", kIdeEstab, &TIdeEstab::tpInsc),
          Col<Texto>("IDEESTAB_NRINSC", kIdeEstab, &TIdeEstab::nrInsc),
          Col<Texto>("INIVALID", kIdeEstab, &TIdeEstab::iniValid),
          Col<Texto>("FIMVALID", kIdeEstab, &TIdeEstab::fimValid, kGravaSePreenchido | kLeSePreenchida),
          Col<Texto>("CNAEPREP", kDados, &TDadosEstab::cnaePrep),
          Col<BRISCA_CODIGO(tpAliqRat, AliqRat)>("ALIQRAT", kAliq, &TAliqGilRat::aliqRat),
          Col<Decimal<4>>("FAP", kAliq, &TAliqGilRat::fap),
          Col<Decimal<4>>("ALIQRATAJUST", kAliq, &TAliqGilRat::aliqRatAjust),
          Col<BRISCA_CODIGO(tpTpProc, TpProc)>("PROCADMJUDRAT_TPPROC", kProcRat, &TProcAdmJudRat::tpProc),
          Col<Texto>("PROCADMJUDRAT_NRPROC", kProcRat, &TProcAdmJudRat::nrProc),
          Col<Texto>("PROCADMJUDRAT_CODSUSP", kProcRat, &TProcAdmJudRat::codSusp),
          Col<BRISCA_CODIGO(tpTpProc, TpProc)>("PROCADMJUDFAP_TPPROC", kProcFap, &TProcAdmJudFap::tpProc),
          Col<Texto>("PROCADMJUDFAP_NRPROC", kProcFap, &TProcAdmJudFap::nrProc),
          Col<Texto>("PROCADMJUDFAP_CODSUSP", kProcFap, &TProcAdmJudFap::codSusp),
          Col<BRISCA_CODIGO(tpTpCaepf, TpCaepf)>("TPCAEPF", kCaepf, &TinfoCaepf::tpCaepf),
          Col<BRISCA_CODIGO(tpIndSubstPatrObra, IndSubstPatrObra)>("INDSUBSTPATROBRA", kObra,
                                                                  &TInfoObra::indSubstPatrObra),
          Col<Texto>("NRPROCJUD", kApr, &TInfoApr::nrProcJud),
          Col<Texto>("INFOENTEDUC_NRINSC", kEntEduc, &TInfoEntEducCollectionItem::nrInsc),
          Col<Texto>("INFOPCD_NRPROCJUD", kPCD, &TInfoPCD::nrProcJud),
      });
  return colunas;
}
}  // namespace estab

// S-1010 ---------------------------------------------------------------------

namespace rubr {
using E = TEvtTabRubrica;
using namespace s1010;

// The code, its table and the validity period are in a plain member of the event, so these columns
// have their group on both roads.
constexpr TGrupo<E, TIdeRubrica> kIde{[](const E& e) -> const TIdeRubrica* { return &e.infoRubrica.ideRubrica; },
                                      [](E& e, const TLinha&) -> TIdeRubrica* { return &e.infoRubrica.ideRubrica; }};
// On writing the block may be missing, and the process groups below test for it too. On reading it
// is asked for on any row.
constexpr TGrupo<E, TDadosRubrica> kDados{
    [](const E& e) -> const TDadosRubrica* { return e.infoRubrica.dadosRubricaCriado(); },
    [](E& e, const TLinha&) -> TDadosRubrica* { return &e.infoRubrica.dadosRubrica(); }};
// Each process list keeps its last item in the row, and is read back from a
// filled process number.
constexpr TGrupo<E, TIdeProcessoCPCollectionItem> kCP{
    [](const E& e) -> const TIdeProcessoCPCollectionItem* {
      const TDadosRubrica* d = e.infoRubrica.dadosRubricaCriado();
      // Two absences, of the block and of the list inside it, become one null pointer for
      // UltimoItem.
      return UltimoItem(d != nullptr ? d->ideProcessoCPCriado() : nullptr);
    },
    [](E& e, const TLinha& l) -> TIdeProcessoCPCollectionItem* {
      return Preenchida(l, "IDEPROCESSOCP_NRPROC") ? PrimeiroItem(e.infoRubrica.dadosRubrica().ideProcessoCP())
                                                    : nullptr;
    }};
// One definition for the three lists whose items are TProcesso. The list's accessor, the test that
// the list exists and the name of its number column are template arguments, so the two lambdas
// need no captures. The CP list has a group of its own because its items are of another class,
// with a process type and the extent of the decision.
template <TProcessoCollection& (TDadosRubrica::*Lista)(), bool (TDadosRubrica::*Tem)() const, const char* Numero>
constexpr TGrupo<E, TProcesso> kProcesso{
    [](const E& e) -> const TProcesso* {
      const TDadosRubrica* d = e.infoRubrica.dadosRubricaCriado();
      // Tem is asked before Lista because Lista is a non-const accessor: calling it on an event
      // without the list could change an event that is only being written to the row.
      if (d == nullptr || !(d->*Tem)()) return nullptr;
      // The const is cast away just to call that accessor. The item goes back as a pointer to
      // const, and nothing is changed through it here.
      return UltimoItem(&(const_cast<TDadosRubrica*>(d)->*Lista)());
    },
    [](E& e, const TLinha& l) -> TProcesso* {
      return Preenchida(l, Numero) ? PrimeiroItem((e.infoRubrica.dadosRubrica().*Lista)()) : nullptr;
    }};
// A string literal cannot be a template argument, but the address of a static array can, hence
// these three. Each must spell the same column that Colunas() lists for that process number, or
// the reader would test one column and fill from another.
constexpr char kNrIRRF[] = "IDEPROCESSOIRRF_NRPROC";
constexpr char kNrFGTS[] = "IDEPROCESSOFGTS_NRPROC";
constexpr char kNrSIND[] = "IDEPROCESSOSIND_NRPROC";
// The three differ just in their arguments. Of these lists, IRRF is the one with a CODSUSP column
// in the row; the codSusp of an FGTS or SIND process is not kept.
constexpr auto kIRRF = kProcesso<&TDadosRubrica::ideProcessoIRRF, &TDadosRubrica::TemIdeProcessoIRRF, kNrIRRF>;
constexpr auto kFGTS = kProcesso<&TDadosRubrica::ideProcessoFGTS, &TDadosRubrica::TemIdeProcessoFGTS, kNrFGTS>;
constexpr auto kSIND = kProcesso<&TDadosRubrica::ideProcessoSIND, &TDadosRubrica::TemIdeProcessoSIND, kNrSIND>;

const std::vector<TColunaDoEvento<E>>& Colunas() {
  using D = TDadosRubrica;
  using P = TIdeProcessoCPCollectionItem;
  // FIMVALID has kGravaSePreenchido alone here, as in the job and schedule lists, while the
  // employer, establishment and allotment lists add kLeSePreenchida. Mind the difference when
  // copying a line from one list to another.
  static const std::vector<TColunaDoEvento<E>> colunas = Junta(
      Comuns<E>(kNomesComuns),
      {
          Col<Texto>("CODRUBR", kIde, &TIdeRubrica::codRubr),
          Col<Texto>("IDETABRUBR", kIde, &TIdeRubrica::ideTabRubr),
          Col<Texto>("INIVALID", kIde, &TIdeRubrica::iniValid),
          Col<Texto>("FIMVALID", kIde, &TIdeRubrica::fimValid, kGravaSePreenchido),
          Col<Texto>("DSCRUBR", kDados, &D::dscRubr),
          Col<Texto>("OBSERVACAO", kDados, &D::observacao),
          Col<InteiroEmTexto>("NATRUBR", kDados, &D::natRubr),
          Col<BRISCA_CODIGO(tpTpRubr, TpRubr)>("TPRUBR", kDados, &D::tpRubr),
          Col<BRISCA_CODIGO(tpCodIncCP, CodIncCP)>("CODINCCP", kDados, &D::codIncCP),
          Col<BRISCA_CODIGO(tpCodIncIRRF, CodIncIRRF)>("CODINCIRRF", kDados, &D::codIncIRRF),
          Col<BRISCA_CODIGO(tpCodIncFGTS, CodIncFGTS)>("CODINCFGTS", kDados, &D::codIncFGTS),
          Col<BRISCA_CODIGO(tpTpProc, TpProc)>("IDEPROCESSOCP_TPPROC", kCP, &P::tpProc),
          Col<Texto>("IDEPROCESSOCP_NRPROC", kCP, &P::nrProc),
          Col<BRISCA_CODIGO(tpExtDecisao, ExtDecisao)>("IDEPROCESSOCP_EXTDECISAO", kCP, &P::extDecisao),
          Col<Texto>("IDEPROCESSOCP_CODSUSP", kCP, &P::codSusp),
          Col<Texto>("IDEPROCESSOIRRF_NRPROC", kIRRF, &TProcesso::nrProc),
          Col<Texto>("IDEPROCESSOIRRF_CODSUSP", kIRRF, &TProcesso::codSusp),
          Col<Texto>("IDEPROCESSOFGTS_NRPROC", kFGTS, &TProcesso::nrProc),
          Col<Texto>("IDEPROCESSOSIND_NRPROC", kSIND, &TProcesso::nrProc),
      });
  return colunas;
}
}  // namespace rubr

// S-1020 ---------------------------------------------------------------------

namespace lot {
using E = TevtTabLotacao;
using namespace s1020;

// The code and the validity period are in a plain member of the event, so neither function can
// give null.
constexpr TGrupo<E, TIdeLotacao> kIde{[](const E& e) -> const TIdeLotacao* { return &e.infoLotacao.ideLotacao; },
                                      [](E& e, const TLinha&) -> TIdeLotacao* { return &e.infoLotacao.ideLotacao; }};
// Used for the allotment type alone. The inscription lies in the same struct but goes through
// kInscricao, which is stricter on reading.
constexpr TGrupo<E, TDadosLotacao> kDados{
    [](const E& e) -> const TDadosLotacao* { return e.infoLotacao.dadosLotacaoCriado(); },
    [](E& e, const TLinha&) -> TDadosLotacao* { return &e.infoLotacao.dadosLotacao(); }};
// The allotment's inscription is read only as a pair.
constexpr TGrupo<E, TDadosLotacao> kInscricao{
    [](const E& e) -> const TDadosLotacao* { return e.infoLotacao.dadosLotacaoCriado(); },
    [](E& e, const TLinha& l) -> TDadosLotacao* {
      // With DADOSLOTACAO_TPINSC filled and DADOSLOTACAO_NRINSC empty, both are left out of the
      // event. The writer has no such rule: it offers the pair whenever the data block exists.
      return Preenchida(l, "DADOSLOTACAO_TPINSC") && Preenchida(l, "DADOSLOTACAO_NRINSC")
                 ? &e.infoLotacao.dadosLotacao()
                 : nullptr;
    }};
// A value inside the data block, so the test for the block is enough.
constexpr TGrupo<E, TFPasLotacao> kFpas{
    [](const E& e) -> const TFPasLotacao* {
      const TDadosLotacao* d = e.infoLotacao.dadosLotacaoCriado();
      return d != nullptr ? &d->fpasLotacao : nullptr;
    },
    [](E& e, const TLinha&) -> TFPasLotacao* { return &e.infoLotacao.dadosLotacao().fpasLotacao; }};
constexpr TGrupo<E, TProcJudTerceiroCollectionItem> kTerceiro{
    [](const E& e) -> const TProcJudTerceiroCollectionItem* {
      const TDadosLotacao* d = e.infoLotacao.dadosLotacaoCriado();
      // The block, the group of processes and the items of its list may each be missing, and each
      // test guards the next step. The row keeps the last process of the list.
      const TInfoProcJudTerceiros* p = d != nullptr ? d->fpasLotacao.infoProcJudTerceirosCriado() : nullptr;
      return UltimoItem(p != nullptr ? &p->procJudTerceiro : nullptr);
    },
    [](E& e, const TLinha& l) -> TProcJudTerceiroCollectionItem* {
      // Without the code, infoProcJudTerceiros() is not called either, so an event with no
      // third-party process does not gain an empty group.
      return Preenchida(l, "PROCJUDTERCEIRO_CODTERC")
                 ? PrimeiroItem(e.infoLotacao.dadosLotacao().fpasLotacao.infoProcJudTerceiros().procJudTerceiro)
                 : nullptr;
    }};
// Each inscription of a partial contract is kept whenever its number is.
template <QString TInfoEmprParcial::*Numero>
constexpr TGrupo<E, TInfoEmprParcial> kEmprParcial{
    [](const E& e) -> const TInfoEmprParcial* {
      const TDadosLotacao* d = e.infoLotacao.dadosLotacaoCriado();
      // The struct exists whenever the data block does, so the number tells whether it is in use;
      // blanks count as empty. The choice is made for each inscription: with nrInscContrat filled
      // and nrInscProp blank, the contracting party's two columns are taken from the event and the
      // owner's two are not.
      return d != nullptr && !(d->infoEmprParcial.*Numero).trimmed().isEmpty() ? &d->infoEmprParcial : nullptr;
    },
    [](E& e, const TLinha&) -> TInfoEmprParcial* { return &e.infoLotacao.dadosLotacao().infoEmprParcial; }};
// Two groups over one struct, told apart by the number each one tests. A type code therefore goes
// to the row along with its own number or not at all.
constexpr auto kContratante = kEmprParcial<&TInfoEmprParcial::nrInscContrat>;
constexpr auto kProprietario = kEmprParcial<&TInfoEmprParcial::nrInscProp>;

const std::vector<TColunaDoEvento<E>>& Colunas() {
  using P = TProcJudTerceiroCollectionItem;
  using I = TInfoEmprParcial;
  // The inscription's two columns must stay on kInscricao: under kDados a type without a number
  // would be read. Their prefix DADOSLOTACAO_ sets them apart from the employer's TPINSC and
  // NRINSC.
  static const std::vector<TColunaDoEvento<E>> colunas = Junta(
      Comuns<E>(kNomesComuns),
      {
          Col<Texto>("CODLOTACAO", kIde, &TIdeLotacao::codLotacao),
          Col<Texto>("INIVALID", kIde, &TIdeLotacao::iniValid),
          Col<Texto>("FIMVALID", kIde, &TIdeLotacao::fimValid, kGravaSePreenchido | kLeSePreenchida),
          Col<Texto>("DADOSLOTACAO_TPLOTACAO", kDados, &TDadosLotacao::tpLotacao),
          Col<BRISCA_CODIGO(tpTpInsc, TpInsc)>("DADOSLOTACAO_TPINSC", kInscricao, &TDadosLotacao::tpInsc),
          Col<Texto>("DADOSLOTACAO_NRINSC", kInscricao, &TDadosLotacao::nrInsc),
          Col<Texto>("FPAS", kFpas, &TFPasLotacao::fpas),
          Col<Texto>("CODTERCS", kFpas, &TFPasLotacao::codTercs),
          Col<Texto>("CODTERCSSUSP", kFpas, &TFPasLotacao::codTercsSusp, kLeSePreenchida),
          Col<Texto>("PROCJUDTERCEIRO_CODTERC", kTerceiro, &P::codTerc),
          Col<Texto>("PROCJUDTERCEIRO_NRPROCJUD", kTerceiro, &P::nrProcJud),
          Col<Texto>("PROCJUDTERCEIRO_CODSUSP", kTerceiro, &P::codSusp),
          // An empty number reads back as no partial contract.
          Col<BRISCA_CODIGO(tpTpInscContrat, TpInscContrat)>("TPINSCCONTRAT", kContratante, &I::tpInscContrat),
          Col<Texto>("NRINSCCONTRAT", kContratante, &I::nrInscContrat),
          Col<BRISCA_CODIGO(tpTpInscProp, TpInscProp)>("TPINSCPROP", kProprietario, &I::tpInscProp),
          Col<Texto>("NRINSCPROP", kProprietario, &I::nrInscProp),
      });
  return colunas;
}
}  // namespace lot

// S-1030 ---------------------------------------------------------------------

namespace cargo {
using E = TEvtTabCargo;
using namespace s1030;

// The code and the validity period are in a plain member of the event and are reached on both
// roads without a test.
constexpr TGrupo<E, TIdeCargo> kIde{[](const E& e) -> const TIdeCargo* { return &e.infoCargo.ideCargo; },
                                    [](E& e, const TLinha&) -> TIdeCargo* { return &e.infoCargo.ideCargo; }};
// The name and the occupation code come from here. The public office lies inside this block, so
// its groups test the block first.
constexpr TGrupo<E, TDadosCargo> kDados{
    [](const E& e) -> const TDadosCargo* { return e.infoCargo.dadosCargoCriado(); },
    [](E& e, const TLinha&) -> TDadosCargo* { return &e.infoCargo.dadosCargo(); }};
// A public office is read back from its accumulation: left out, the job of a
// public body would go out as a private one.
constexpr TGrupo<E, TCargoPublico> kPublico{
    [](const E& e) -> const TCargoPublico* {
      const TDadosCargo* d = e.infoCargo.dadosCargoCriado();
      return d != nullptr ? d->cargoPublicoCriado() : nullptr;
    },
    [](E& e, const TLinha& l) -> TCargoPublico* {
      // CARGOPUBLICO_CONTAGEMESP and CARGOPUBLICO_DEDICEXCL come back only along with a filled
      // accumulation, which is the key for the whole office.
      return Preenchida(l, "CARGOPUBLICO_ACUMCARGO") ? &e.infoCargo.dadosCargo().cargoPublico() : nullptr;
    }};
// The law is a value inside the public office, so reaching it on reading goes through
// cargoPublico() and gives the event an office. It therefore hangs on the office's own key and not
// on LEICARGO_NRLEI: a row with a law number and no accumulation gives neither, and a private job
// stays private.
constexpr TGrupo<E, TLeiCargo> kLei{
    [](const E& e) -> const TLeiCargo* {
      const TDadosCargo* d = e.infoCargo.dadosCargoCriado();
      const TCargoPublico* c = d != nullptr ? d->cargoPublicoCriado() : nullptr;
      return c != nullptr ? &c->leiCargo : nullptr;
    },
    [](E& e, const TLinha& l) -> TLeiCargo* {
      return Preenchida(l, "CARGOPUBLICO_ACUMCARGO") ? &e.infoCargo.dadosCargo().cargoPublico().leiCargo : nullptr;
    }};

const std::vector<TColunaDoEvento<E>>& Colunas() {
  using P = TCargoPublico;
  // The prefixed common names are made just for this first call. DTLEI has no prefix although it
  // belongs with LEICARGO_NRLEI; both go through kLei.
  static const std::vector<TColunaDoEvento<E>> colunas = Junta(
      Comuns<E>(NomesComunsPrefixados("EVTTABCARGO_ID")),
      {
          Col<Texto>("IDECARGO_CODCARGO", kIde, &TIdeCargo::codCargo),
          Col<Texto>("IDECARGO_INIVALID", kIde, &TIdeCargo::iniValid),
          Col<Texto>("IDECARGO_FIMVALID", kIde, &TIdeCargo::fimValid, kGravaSePreenchido),
          Col<Texto>("DADOSCARGO_NMCARGO", kDados, &TDadosCargo::nmCargo),
          Col<Texto>("DADOSCARGO_CODCBO", kDados, &TDadosCargo::codCBO),
          Col<BRISCA_CODIGO(tpAcumCargo, AcumCargo)>("CARGOPUBLICO_ACUMCARGO", kPublico, &P::acumCargo),
          Col<BRISCA_CODIGO(tpContagemEsp, ContagemEsp)>("CARGOPUBLICO_CONTAGEMESP", kPublico, &P::contagemEsp),
          Col<BRISCA_CODIGO(tpSimNao, SimNao)>("CARGOPUBLICO_DEDICEXCL", kPublico, &P::dedicExcl),
          Col<Texto>("LEICARGO_NRLEI", kLei, &TLeiCargo::nrLei),
          Col<Data>("DTLEI", kLei, &TLeiCargo::dtLei),
      });
  return colunas;
}
}  // namespace cargo

// S-1050 ---------------------------------------------------------------------

namespace horario {
using E = TEvtTabHorTur;
using namespace s1050;

// The code and the validity period are in a plain member of the event, so neither function can
// give null.
constexpr TGrupo<E, TideHorContratual> kIde{
    [](const E& e) -> const TideHorContratual* { return &e.infoHorContratual.ideHorContratual; },
    [](E& e, const TLinha&) -> TideHorContratual* { return &e.infoHorContratual.ideHorContratual; }};
// Holds the entry and exit times, the length of the day and the flexible flag; the intervals are a
// list inside it with a group of their own.
constexpr TGrupo<E, TDadosHorContratual> kDados{
    [](const E& e) -> const TDadosHorContratual* { return e.infoHorContratual.dadosHorContratualCriado(); },
    [](E& e, const TLinha&) -> TDadosHorContratual* { return &e.infoHorContratual.dadosHorContratual(); }};
// The row keeps the last interval; it is read back only when its start is
// filled (a duration or an end alone is no interval).
constexpr TGrupo<E, THorarioIntervaloCollectionItem> kIntervalo{
    [](const E& e) -> const THorarioIntervaloCollectionItem* {
      const TDadosHorContratual* d = e.infoHorContratual.dadosHorContratualCriado();
      // An event with three intervals puts the third in the row. A missing block reaches
      // UltimoItem as a null pointer, so there is no second branch for it.
      return UltimoItem(d != nullptr ? &d->horarioIntervalo : nullptr);
    },
    [](E& e, const TLinha& l) -> THorarioIntervaloCollectionItem* {
      // Preenchida is not used here: the start is first stripped of punctuation and then of
      // blanks, so a time field with separators and no digits counts as empty and makes no
      // interval.
      if (RemovePontuacao(TextoDaColuna(l.Valor(QStringLiteral("HORARIOINTERVALO_INIINTERV")))).trimmed().isEmpty())
        return nullptr;
      // The list gets one item back, whatever number of intervals the event had when it was
      // written.
      return PrimeiroItem(e.infoHorContratual.dadosHorContratual().horarioIntervalo);
    }};

const std::vector<TColunaDoEvento<E>>& Colunas() {
  using D = TDadosHorContratual;
  using I = THorarioIntervaloCollectionItem;
  // Two names break the pattern of their neighbours: IDEHORCONTRATUAL_CODHORCONTRA stops one
  // letter short of codHorContrat, and DADOSHORCONTRAT_PERHORFLEXIVEL has a shorter prefix.
  // Columns are found by name, so neither may be made regular here unless the table changes too.
  static const std::vector<TColunaDoEvento<E>> colunas = Junta(
      Comuns<E>(NomesComunsPrefixados("EVTTABHORTUR_ID")),
      {
          Col<Texto>("IDEHORCONTRATUAL_CODHORCONTRA", kIde, &TideHorContratual::codHorContrat),
          Col<Texto>("IDEHORCONTRATUAL_INIVALID", kIde, &TideHorContratual::iniValid),
          Col<Texto>("IDEHORCONTRATUAL_FIMVALID", kIde, &TideHorContratual::fimValid, kGravaSePreenchido),
          Col<Texto>("DADOSHORCONTRATUAL_HRENTR", kDados, &D::hrEntr),
          Col<Texto>("DADOSHORCONTRATUAL_HRSAIDA", kDados, &D::hrSaida),
          Col<Inteiro>("DADOSHORCONTRATUAL_DURJORNADA", kDados, &D::durJornada),
          Col<BRISCA_CODIGO(tpSimNao, SimNao)>("DADOSHORCONTRAT_PERHORFLEXIVEL", kDados, &D::perHorFlexivel),
          Col<Inteiro>("HORARIOINTERVALO_DURINTERV", kIntervalo, &I::durInterv),
          Col<Texto>("HORARIOINTERVALO_INIINTERV", kIntervalo, &I::iniInterv),
          Col<Texto>("HORARIOINTERVALO_TERMINTERV", kIntervalo, &I::termInterv),
      });
  return colunas;
}
}  // namespace horario

// ---------------------------------------------------------------------------
// The tables by staging table

template <typename TItem, typename E>
struct TEventoDaTabela {
  // TItem is the item class that goes with the table and E the type of its event. The item arrives
  // as its base class, so the cast checks that caller and table agree; a wrong item raises
  // EeSocialException, naming the table, before any column is written.
  static void Grava(const std::vector<TColunaDoEvento<E>>& colunas, TTabela& linha, const TeSocialCollectionItem& item) {
    const auto* proprio = dynamic_cast<const TItem*>(&item);
    if (proprio == nullptr) throw EeSocialException(QStringLiteral("O evento não é o da tabela ") + linha.NomeDaTabela());
    GravaColunas(colunas, linha, proprio->Evento());
  }
  // Fills the event of an item that already exists, after the same check of its class. `regras` is
  // for what the columns cannot express; S-1000 is the one table that passes it, and the others
  // leave it null.
  static void Le(const std::vector<TColunaDoEvento<E>>& colunas, const TLinha& linha, TeSocialCollectionItem& item,
                 void (*regras)(E&, const TLinha&) = nullptr) {
    auto* proprio = dynamic_cast<TItem*>(&item);
    if (proprio == nullptr) throw EeSocialException(QStringLiteral("O evento não é o da linha lida"));
    LeColunas(colunas, linha, proprio->Evento());
    // Must come after LeColunas, because the rules replace values the columns have just given. Run
    // first, the vN set for a class 21 company would be overwritten by INDPORTE.
    if (regras != nullptr) regras(proprio->Evento(), linha);
  }
};

// A cast to a reference throws std::bad_cast when the container is of another class, so callers
// have no null to test. S-1000 and S-1005 hang from this container.
TIniciais& Iniciais(TComponenteeSocial& componente) {
  return dynamic_cast<TIniciais&>(componente.Eventos().Iniciais());
}
// Same cast for the container of S-1010, S-1020, S-1030 and S-1050.
TTabelas& Tabelas(TComponenteeSocial& componente) { return dynamic_cast<TTabelas&>(componente.Eventos().Tabelas()); }

}  // namespace

// S2200 and S2300 answer true although GravaColunasDoEvento and LeColunasDoEvento have no case for
// them. A true answer is therefore not enough to call those two: worker rows go through the
// functions of ColunasDoTrabalhador.
bool TemColunasDeEvento(TTabelaDoESocial tabela) {
  switch (tabela) {
    case TTabelaDoESocial::S1000:
    case TTabelaDoESocial::S1005:
    case TTabelaDoESocial::S1010:
    case TTabelaDoESocial::S1020:
    case TTabelaDoESocial::S1030:
    case TTabelaDoESocial::S1050:
    // The worker rows' columns live with the worker (ColunasDoTrabalhador).
    case TTabelaDoESocial::S2200:
    case TTabelaDoESocial::S2300:
      return true;
    default:
      return false;
  }
}

// The item must be of the class that goes with `tabela`, or EeSocialException is raised. A table
// outside the six returns with the row untouched and no error. A new table needs its case here, in
// LeColunasDoEvento, in TemColunasDeEvento and in NovoItemDaTabela, and its line in EventoDoItem
// and ItensDeTabela.
void GravaColunasDoEvento(TTabelaDoESocial tabela, TTabela& linha, const TeSocialCollectionItem& item) {
  switch (tabela) {
    case TTabelaDoESocial::S1000:
      return TEventoDaTabela<TS1000CollectionItem, emp::E>::Grava(emp::Colunas(), linha, item);
    case TTabelaDoESocial::S1005:
      return TEventoDaTabela<TS1005CollectionItem, estab::E>::Grava(estab::Colunas(), linha, item);
    case TTabelaDoESocial::S1010:
      return TEventoDaTabela<TS1010CollectionItem, rubr::E>::Grava(rubr::Colunas(), linha, item);
    case TTabelaDoESocial::S1020:
      return TEventoDaTabela<TS1020CollectionItem, lot::E>::Grava(lot::Colunas(), linha, item);
    case TTabelaDoESocial::S1030:
      return TEventoDaTabela<TS1030CollectionItem, cargo::E>::Grava(cargo::Colunas(), linha, item);
    case TTabelaDoESocial::S1050:
      return TEventoDaTabela<TS1050CollectionItem, horario::E>::Grava(horario::Colunas(), linha, item);
    default:
      return;
  }
}

// The reverse road, over the same lists as the writer, so a column added to a list is served both
// ways. As there, a table outside the six does nothing and leaves the item as it was.
void LeColunasDoEvento(TTabelaDoESocial tabela, const TCursorDeDados& linha, TeSocialCollectionItem& item) {
  switch (tabela) {
    case TTabelaDoESocial::S1000:
      // The one case with rules after the columns: they settle the payroll option and the
      // small-company flag.
      return TEventoDaTabela<TS1000CollectionItem, emp::E>::Le(emp::Colunas(), linha, item, emp::RegrasDaLeitura);
    case TTabelaDoESocial::S1005:
      return TEventoDaTabela<TS1005CollectionItem, estab::E>::Le(estab::Colunas(), linha, item);
    case TTabelaDoESocial::S1010:
      return TEventoDaTabela<TS1010CollectionItem, rubr::E>::Le(rubr::Colunas(), linha, item);
    case TTabelaDoESocial::S1020:
      return TEventoDaTabela<TS1020CollectionItem, lot::E>::Le(lot::Colunas(), linha, item);
    case TTabelaDoESocial::S1030:
      return TEventoDaTabela<TS1030CollectionItem, cargo::E>::Le(cargo::Colunas(), linha, item);
    case TTabelaDoESocial::S1050:
      return TEventoDaTabela<TS1050CollectionItem, horario::E>::Le(horario::Colunas(), linha, item);
    default:
      return;
  }
}

// Adds an empty item to the component's list for that table and gives its address. The list keeps
// the item, so the caller must not delete it. Null means a table outside the six, S2200 and S2300
// included, and has to be tested before use.
TeSocialCollectionItem* NovoItemDaTabela(TComponenteeSocial& componente, TTabelaDoESocial tabela) {
  switch (tabela) {
    case TTabelaDoESocial::S1000:
      return &Iniciais(componente).S1000().Novo();
    case TTabelaDoESocial::S1005:
      return &Iniciais(componente).S1005().Novo();
    case TTabelaDoESocial::S1010:
      return &Tabelas(componente).S1010().Novo();
    case TTabelaDoESocial::S1020:
      return &Tabelas(componente).S1020().Novo();
    case TTabelaDoESocial::S1030:
      return &Tabelas(componente).S1030().Novo();
    case TTabelaDoESocial::S1050:
      return &Tabelas(componente).S1050().Novo();
    default:
      return nullptr;
  }
}

// Goes from an item to its event as the common base TEventoDeTabela. The item is known here just
// by its base class, so the six item classes are tried in turn. The event belongs to the item, and
// the reference is good only while the item exists.
TEventoDeTabela& EventoDoItem(TeSocialCollectionItem& item) {
  if (auto* i = dynamic_cast<TS1000CollectionItem*>(&item)) return i->Evento();
  if (auto* i = dynamic_cast<TS1005CollectionItem*>(&item)) return i->Evento();
  if (auto* i = dynamic_cast<TS1010CollectionItem*>(&item)) return i->Evento();
  if (auto* i = dynamic_cast<TS1020CollectionItem*>(&item)) return i->Evento();
  if (auto* i = dynamic_cast<TS1030CollectionItem*>(&item)) return i->Evento();
  if (auto* i = dynamic_cast<TS1050CollectionItem*>(&item)) return i->Evento();
  // An item of any other class ends here: a function that returns a reference has no null to
  // answer with.
  throw EeSocialException(QStringLiteral("O item não é de um evento de tabela"));
}

// Gathers the items table by table, in the order of the event numbers, and in list order inside
// each table. One S-1000 item and two S-1010 items give three pairs: S1000, S1010, S1010. Empty
// lists add nothing. The pointers lead to items the component still holds, so they serve only
// while those items exist.
QList<std::pair<TTabelaDoESocial, TeSocialCollectionItem*>> ItensDeTabela(TComponenteeSocial& componente) {
  QList<std::pair<TTabelaDoESocial, TeSocialCollectionItem*>> itens;
  // Generic because the six lists have different types; all it asks of them is Count() and
  // Item(i). The table goes in each pair so that the caller need not find it again from the item's
  // class.
  const auto junta = [&itens](TTabelaDoESocial tabela, auto& lista) {
    for (qsizetype i = 0; i < lista.Count(); ++i) itens.append({tabela, &lista.Item(i)});
  };
  junta(TTabelaDoESocial::S1000, Iniciais(componente).S1000());
  junta(TTabelaDoESocial::S1005, Iniciais(componente).S1005());
  junta(TTabelaDoESocial::S1010, Tabelas(componente).S1010());
  junta(TTabelaDoESocial::S1020, Tabelas(componente).S1020());
  junta(TTabelaDoESocial::S1030, Tabelas(componente).S1030());
  junta(TTabelaDoESocial::S1050, Tabelas(componente).S1050());
  return itens;
}
