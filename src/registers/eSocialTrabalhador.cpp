/*
 * Describes the worker's eSocial record as one table of elements, each holding the functions that
 * clear, copy, read and list one field or list, and the row columns it reads. Clearing, copying,
 * listing and reading a record are plain walks over that table, so a new field is one new entry.
 * The order of the entries is that of the listing and of the reading, where the job's name needs
 * the job's code first. Codes outside their list are gathered as texts in CodigosInvalidos. The
 * event and employer identification stays outside the table, with its own reader.
 */
#include "registers/eSocialTrabalhador.h"

#include <algorithm>

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "datamodules/ConsultasDaEmpresa.h"
#include "database/DadosDaTabela.h"
#include "esocial/framework/CodigoVerificado.h"
#include "foundation/DataZero.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"
#include "registers/CadFuncionarios.h"
#include "registers/RotinasDosCadastros.h"
#include "registers/ValoresDaLinha.h"

namespace {

using H = TClsseSocialTrabalhador;

// The lines of the answers' listing. Its own class cannot be used here: the
// framework's reader tables take the name of the database layer's table.
class TListagem {
 public:
  // Each value must stay on one line of the listing, so line breaks are written as two characters.
  // The backslash is doubled first: done last, it would also double the ones just put in for the
  // breaks, and a real break could not be told from a typed backslash followed by "n".
  void Linha(const QString& caminho, QString valor) {
    valor.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    valor.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    valor.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    Linhas.append(caminho + QLatin1Char('=') + valor);
  }
  QStringList Linhas;
};

namespace listagem {
QString Caminho(const QString& caminho, const QString& nome) { return caminho + QLatin1Char('.') + nome; }
// Positions count from 0 and are one more step of the path: the first dependant's name is listed
// as "trabalhador.dependente.0.nmDep".
QString Caminho(const QString& caminho, qsizetype posicao) { return Caminho(caminho, QString::number(posicao)); }
// A date not filled in, whether invalid or the zero date, is listed as an empty value, so the two
// look the same in the listing.
QString Valor(const QDate& data) {
  return data.isValid() && !EhDataZero(data) ? data.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}
QString Valor(const TNumeroDecimal& numero, int casas) { return numero.TextoFixo(casas, QLatin1Char('.')); }
}  // namespace listagem

// What a reading needs besides the row: the worker record (its dependants,
// job and participants) and where unknown codes are told.
struct TLeitura {
  // Only references are held, so a TLeitura must not outlive the call that made it. Invalidos is
  // the CodigosInvalidos of the very record being filled.
  const TCursorDeDados& Linha;
  TClssCadFuncionarios& Funcionario;
  QStringList& Invalidos;
};

// One element of the tables: how it is cleared (null: kept), copied (null:
// not copied), read from the row (null: by a rule of its own) and listed.
struct TElemento {
  // Limpa, Copia and Le are tested for null before each call, and an empty one means that the walk
  // passes the element by.
  std::function<void(H&)> Limpa;
  std::function<void(H&, const H&)> Copia;
  std::function<void(H&, const TLeitura&)> Le;
  // Called without a null test by TClsseSocialTrabalhador::Lista, so every element needs one, even
  // where nothing is read or copied.
  std::function<void(const H&, TListagem&)> Lista;
  // The columns of the worker row its reading may ask for.
  QStringList Colunas;
};

// The first year accepted is 1901: 31/12/1900 counts as no date, and so does an invalid one.
bool HaData(const QDate& data) { return data.isValid() && data.year() > 1900; }


// ---------------------------------------------------------------------------
// Conversions of a column's text

// CHAR columns come padded: the blanks on the right are no part of the text.
QString SemBrancosADireita(QString texto) {
  while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
  return texto;
}

// The converters share one shape, which Campo calls through its parameter C: Le fills the field
// from a column and Mostra gives the text for the listing. This one takes off the blanks on the
// right only, so "AB  " reads as "AB" while blanks on the left stay.
struct Texto {
  static void Le(const TLeitura& l, const char* coluna, QString& v) {
    v = SemBrancosADireita(TextoDaLinha(l.Linha, coluna));
  }
  static QString Mostra(const QString& v) { return v; }
};
struct Inteiro {
  // Goes through the column's text, trimmed on both sides, so a number kept in a padded CHAR
  // column can be read as well as one in a numeric column. A null column reaches ValorInteiro as
  // an empty text.
  static void Le(const TLeitura& l, const char* coluna, int& v) {
    v = static_cast<int>(ValorInteiro(TextoDaLinha(l.Linha, coluna).trimmed()));
  }
  static QString Mostra(int v) { return QString::number(v); }
};
struct Data {
  // DataDaLinha gives the zero date for a null column, the same value that the date fields take
  // when they are cleared.
  static void Le(const TLeitura& l, const char* coluna, QDate& v) { v = DataDaLinha(l.Linha, coluna); }
  static QString Mostra(const QDate& v) { return listagem::Valor(v); }
};
// Amounts and hours exact, never through double.
struct Decimal {
  static void Le(const TLeitura& l, const char* coluna, TNumeroDecimal& v) { v = DecimalDaLinha(l.Linha, coluna); }
  // The listing asks for two decimals whatever the field holds; the field itself keeps the number
  // as it was read.
  static QString Mostra(const TNumeroDecimal& v) { return listagem::Valor(v, 2); }
};
// An empty code takes the list's own rule: "not informed" where the list has
// it, else its first value. A filled one that is no code of the list reads as
// the first value and is told: no event is made of it.
template <typename E, QString (*ParaTexto)(E), E (*DoTexto)(bool&, const QString&)>
struct Codigo {
  // The text is trimmed and put in capitals before decoding, so " s " is looked up as "S". The
  // field takes what DoTexto answers even when the code is refused; the refusal only adds a text
  // to Invalidos, and the reading goes on with the next element.
  static void Le(const TLeitura& l, const char* coluna, E& v) {
    const QString texto = TextoDaLinha(l.Linha, coluna).trimmed().toUpper();
    bool ok = true;
    v = DoTexto(ok, texto);
    if (ok || texto.isEmpty()) return;
    try {
      // Called only for the exception it throws, whose text names the refused code for the user;
      // its result is dropped, since v already has its value.
      CodigoVerificado(DoTexto, texto);
    } catch (const EeSocialException& erro) {
      l.Invalidos << erro.Texto();
    }
  }
  static QString Mostra(E v) { return ParaTexto(v); }
};
// Builds both function names from one stem: COD(tpSimNao, SimNao) becomes Codigo<tpSimNao,
// &SimNaoToStr, &StrToSimNao>. A code type can be used here only if the framework has both
// functions under that pattern.
#define COD(tipo, conversao) Codigo<tipo, &conversao##ToStr, &StrTo##conversao>

// ---------------------------------------------------------------------------
// Groups and elements

template <typename G>
struct TGrupo {
  // Kept as a bare pointer and copied with the group into the elements' functions, so it must be a
  // literal or something else that lives as long as the table.
  const char* Caminho;
  // Takes a record that can be changed, because clearing and reading write through it. Copying and
  // listing have only a const record, so they cast the const away and then just read.
  G& (*Acesso)(H&);
  // Null: always. A group read or copied only when it says something.
  bool (*LeSe)(const TCursorDeDados&) = nullptr;
  // Judged on the record copied from, not on the one copied to. When it says no, the target's
  // field keeps the value it had.
  bool (*CopiaSe)(const H&) = nullptr;
};

// The values are bits and may be joined: kMantem | kNaoCopia is 3, a field that neither Limpa nor
// Copia touches. The rule is a plain unsigned in Campo because two joined values no longer form a
// TRegra. Reading and listing do not look at it.
enum TRegra : unsigned { kLimpaECopia = 0, kMantem = 1, kNaoCopia = 2 };

// Builds the element of one field. Only the converter C is named by the caller; the rest is
// deduced. M is deduced from both the member and the cleared value, so the two must have exactly
// the same type: a text field needs QString(), not a literal. B may be the group's type or a base
// of it that declares the member.
template <typename C, typename G, typename B, typename M>
TElemento Campo(const TGrupo<G>& grupo, const char* nome, M B::*membro, const char* coluna, M aposLimpa,
                unsigned regra = kLimpaECopia) {
  const QString caminho = listagem::Caminho(QLatin1String(grupo.Caminho), QLatin1String(nome));
  TElemento e;
  // With kMantem no function is made, so the field goes through Limpa unchanged and its aposLimpa
  // is not used.
  if ((regra & kMantem) == 0) e.Limpa = [grupo, membro, aposLimpa](H& h) { grupo.Acesso(h).*membro = aposLimpa; };
  if ((regra & kNaoCopia) == 0)
    e.Copia = [grupo, membro](H& h, const H& origem) {
      // Example: a source whose class is "99" fails the test of kClasseDoEstrangeiro, and the
      // target's class stays as it was, while the arrival date, in a group without that test, is
      // copied all the same.
      if (grupo.CopiaSe == nullptr || grupo.CopiaSe(origem))
        grupo.Acesso(h).*membro = grupo.Acesso(const_cast<H&>(origem)).*membro;
    };
  // Only the field's own column is noted, not the one that LeSe looks at. That is enough as long
  // as each column tested by a LeSe is also the column of some field, as TRABESTRANGEIR_DTCHEGADA
  // is of dtChegada; otherwise ColunasDoESocialDoFuncionario would leave it out.
  if (coluna != nullptr) e.Colunas << QLatin1String(coluna);
  // Without a column there is no Le, and the caller must give the element one or let another
  // element fill the field. When LeSe refuses the row the field is not cleared: it keeps what it
  // held before the reading.
  if (coluna != nullptr)
    e.Le = [grupo, membro, coluna](H& h, const TLeitura& l) {
      if (grupo.LeSe == nullptr || grupo.LeSe(l.Linha)) C::Le(l, coluna, grupo.Acesso(h).*membro);
    };
  // Does not ask LeSe or CopiaSe: a group with nothing in it is listed too, with its cleared
  // values, so each plain field has its line in every listing.
  e.Lista = [grupo, membro, caminho](const H& h, TListagem& listagem) {
    listagem.Linha(caminho, C::Mostra(grupo.Acesso(const_cast<H&>(h)).*membro));
  };
  return e;
}

// A list: emptied by Limpa, rebuilt item by item by Copia, listed with each
// item's position; `item` lists one item under its path.
template <typename L, typename I>
TElemento Lista(const char* caminho, L& (*acesso)(H&), void (*item)(const I&, const QString&, TListagem&),
                std::function<void(H&, const TLeitura&)> le) {
  // The path is captured as a pointer and turned into text only when listing, so it has to be a
  // literal. Colunas stays empty here: whoever gives a `le` that reads the row must name its
  // columns as well.
  TElemento e;
  e.Limpa = [acesso](H& h) { acesso(h).Limpa(); };
  e.Copia = [acesso](H& h, const H& origem) {
    L& lista = acesso(h);
    const L& daOrigem = acesso(const_cast<H&>(origem));
    lista.Limpa();
    // Novo adds an item and gives it back by reference, so each pass adds one item and fills it by
    // assignment. The target was emptied before, so nothing of its old items is left among the new
    // ones.
    for (qsizetype i = 0; i < daOrigem.Count(); ++i) lista.Novo() = daOrigem.Item(i);
  };
  e.Le = std::move(le);
  e.Lista = [acesso, item, caminho](const H& h, TListagem& listagem) {
    const L& lista = acesso(const_cast<H&>(h));
    // An empty list adds no line at all, unlike an empty field, which still shows its path.
    for (qsizetype i = 0; i < lista.Count(); ++i)
      item(lista.Item(i), listagem::Caminho(QLatin1String(caminho), i), listagem);
  };
  return e;
}

// Defines a group that is always read and always copied, since the two conditions stay null. The
// lambda captures nothing, so the plus sign can turn it into the plain function pointer that
// Acesso needs. The macro ends with its own semicolon, so its uses carry none.
#define GRUPO(nome, tipo, caminho, membro) \
  const TGrupo<tipo> nome{caminho, +[](H& h) -> tipo& { return h.membro; }};

// The worker -----------------------------------------------------------------

GRUPO(kTrabalhador, TTrabalhador, "trabalhador", trabalhador)
GRUPO(kNascimento, TNascimento, "trabalhador.nascimento", trabalhador.nascimento)
GRUPO(kCTPS, TCTPS, "trabalhador.documentos.CTPS", trabalhador.documentos.CTPS)
GRUPO(kRIC, TRIC, "trabalhador.documentos.RIC", trabalhador.documentos.RIC)
GRUPO(kRG, TRG, "trabalhador.documentos.RG", trabalhador.documentos.RG)
GRUPO(kRNE, TRNE, "trabalhador.documentos.RNE", trabalhador.documentos.RNE)
GRUPO(kOC, TOC, "trabalhador.documentos.OC", trabalhador.documentos.OC)
GRUPO(kCNH, TCNH, "trabalhador.documentos.CNH", trabalhador.documentos.CNH)
GRUPO(kBrasil, TBrasil, "trabalhador.endereco.brasil", trabalhador.endereco.brasil)
GRUPO(kExterior, TExterior, "trabalhador.endereco.exterior", trabalhador.endereco.exterior)
GRUPO(kImig, TtrabImig, "trabalhador.trabImig", trabalhador.trabImig)
GRUPO(kDeficiencia, TInfoDeficiencia, "trabalhador.infoDeficiencia", trabalhador.infoDeficiencia)
GRUPO(kAposentadoria, TAposentadoria, "trabalhador.aposentadoria", trabalhador.aposentadoria)
GRUPO(kContato, TContatoTrabalhador, "trabalhador.contato", trabalhador.contato)
// A foreign worker only with an arrival date after 1900; its class is copied
// only when it says something other than "99".
const TGrupo<TTrabEstrangeiro> kEstrangeiro{
    "trabalhador.trabEstrangeiro", +[](H& h) -> TTrabEstrangeiro& { return h.trabalhador.trabEstrangeiro; },
    +[](const TCursorDeDados& l) { return HaData(DataDaLinha(l, "TRABESTRANGEIR_DTCHEGADA")); }};
// Shares path and access with kEstrangeiro, which must be defined above it because its values are
// copied here. The class needs both an arrival date and a text of its own: with a date but a blank
// class, the class is not read and keeps its value, "99" after a Limpa.
const TGrupo<TTrabEstrangeiro> kClasseDoEstrangeiro{
    kEstrangeiro.Caminho, kEstrangeiro.Acesso,
    +[](const TCursorDeDados& l) {
      return HaData(DataDaLinha(l, "TRABESTRANGEIR_DTCHEGADA")) &&
             !TextoDaLinha(l, "TRABESTRANGEIR_CLASSTRABESTRANG").trimmed().isEmpty();
    },
    +[](const H& h) { return h.trabalhador.trabEstrangeiro.classTrabEstrang != tpClassTrabEstrang::v99; }};

// Codes are listed by the text that the event uses, not by their place in the enumeration, so the
// listing does not depend on the order of the enumeration's values.
void ListaDependente(const TDependenteCollectionItem& d, const QString& caminho, TListagem& l) {
  l.Linha(listagem::Caminho(caminho, QStringLiteral("tpDep")), TpDepToStr(d.tpDep));
  l.Linha(listagem::Caminho(caminho, QStringLiteral("nmDep")), d.nmDep);
  l.Linha(listagem::Caminho(caminho, QStringLiteral("dtNascto")), listagem::Valor(d.dtNascto));
  l.Linha(listagem::Caminho(caminho, QStringLiteral("cpfDep")), d.cpfDep);
  l.Linha(listagem::Caminho(caminho, QStringLiteral("depIRRF")), SimNaoToStr(d.depIRRF));
  l.Linha(listagem::Caminho(caminho, QStringLiteral("depSF")), SimNaoToStr(d.depSF));
  l.Linha(listagem::Caminho(caminho, QStringLiteral("incTrab")), SimNaoToStr(d.incTrab));
}

// A code the register holds for a dependant, through the same rule as a column.
template <typename E>
E CodigoDoCadastro(E (*decodifica)(bool&, const QString&), const QString& texto, QStringList& invalidos) {
  // The same rule as Codigo::Le for a text that is already in memory: a blank text takes what the
  // decoder answers and is not reported, while a filled text that the decoder refuses keeps that
  // answer and adds the message to `invalidos`.
  bool ok = true;
  const E valor = decodifica(ok, texto.trimmed().toUpper());
  if (!ok && !texto.trimmed().isEmpty()) {
    try {
      CodigoVerificado(decodifica, texto.trimmed().toUpper());
    } catch (const EeSocialException& erro) {
      invalidos << erro.Texto();
    }
  }
  return valor;
}

// Takes the dependants from the worker record and not from the row, so they must be loaded into it
// before the reading starts. The element therefore names no column, which also keeps it out of the
// identification's short reading.
void LeDependentes(H& h, const TLeitura& l) {
  TDependenteCollection& lista = h.trabalhador.dependente;
  // Emptied first, since the same record is read for one worker after another and the items would
  // pile up.
  lista.Limpa();
  for (const auto& cadastro : l.Funcionario.Dependentes) {
    TDependenteCollectionItem& d = lista.Novo();
    d.tpDep = CodigoDoCadastro(&StrToTpDep, cadastro->TpDep, l.Invalidos);
    d.nmDep = cadastro->NmDep;
    d.dtNascto = cadastro->DtNascto;
    d.cpfDep = cadastro->CPFDep;
    d.depIRRF = CodigoDoCadastro(&StrToSimNao, cadastro->DepIRRF, l.Invalidos);
    d.depSF = CodigoDoCadastro(&StrToSimNao, cadastro->DepSF, l.Invalidos);
    d.incTrab = CodigoDoCadastro(&StrToSimNao, cadastro->IncTrab, l.Invalidos);
  }
}

TDependenteCollection& Dependentes(H& h) { return h.trabalhador.dependente; }

// The worker's own part of the table. The last value of each Campo is what Limpa leaves, and it is
// not always empty: race and marital status become 1, the state of the address and of the driving
// licence "BA", and reabReadap yes. The two trabImig codes are read and listed but neither cleared
// nor copied; infoCota is copied but not cleared.
std::vector<TElemento> ElementosDoTrabalhador() {
  using T = TTrabalhador;
  // Taken once and then held by value in each date element, so clearing a date needs no further
  // call to DataZero.
  const QDate zero = DataZero();
  return {
      Campo<Texto>(kTrabalhador, "cpfTrab", &T::cpfTrab, "CPFTRAB", QString()),
      Campo<Texto>(kTrabalhador, "nisTrab", &T::nisTrab, "NISTRAB", QString()),
      Campo<Texto>(kTrabalhador, "nmTrab", &T::nmTrab, "NOME", QString()),
      Campo<Texto>(kTrabalhador, "sexo", &T::sexo, "SEXO", QString()),
      Campo<Inteiro>(kTrabalhador, "racaCor", &T::racaCor, "RACACOR", 1),
      Campo<Inteiro>(kTrabalhador, "estCiv", &T::estCiv, "ESTCIV", 1),
      Campo<Texto>(kTrabalhador, "grauInstr", &T::grauInstr, "GRAUINSTR", QString()),
      Campo<COD(tpSimNao, SimNao)>(kTrabalhador, "indPriEmpr", &T::indPriEmpr, "INDPRIEMPR", tpSimNao::vN),
      Campo<Texto>(kTrabalhador, "nmSoc", &T::nmSoc, "NMSOC", QString()),
      Campo<Data>(kNascimento, "dtNascto", &TNascimento::dtNascto, "NASCIMENTO_DTNASCTO", zero),
      Campo<Inteiro>(kNascimento, "codMunic", &TNascimento::codMunic, "NASCIMENTO_CODMUNIC", 0),
      Campo<Texto>(kNascimento, "uf", &TNascimento::uf, "NASCIMENTO_UF", QString()),
      Campo<Texto>(kNascimento, "paisNascto", &TNascimento::paisNascto, "NASCIMENTO_PAISNASCTO", QString()),
      Campo<Texto>(kNascimento, "paisNac", &TNascimento::paisNac, "NASCIMENTO_PAISNAC", QString()),
      Campo<Texto>(kNascimento, "nmMae", &TNascimento::nmMae, "NASCIMENTO_NMMAE", QString()),
      Campo<Texto>(kNascimento, "nmPai", &TNascimento::nmPai, "NASCIMENTO_NMPAI", QString()),
      Campo<Texto>(kCTPS, "nrCtps", &TCTPS::nrCtps, "DOCUMENTOS_CTPS_NRCTPS", QString()),
      Campo<Texto>(kCTPS, "serieCtps", &TCTPS::serieCtps, "DOCUMENTOS_CTPS_SERIECTPS", QString()),
      Campo<Texto>(kCTPS, "ufCtps", &TCTPS::ufCtps, "DOCUMENTOS_CTPS_UFCTPS", QString()),
      Campo<Texto>(kRIC, "nrRic", &TRIC::nrRic, "DOCUMENTOS_RIC_NRRIC", QString()),
      Campo<Texto>(kRIC, "orgaoEmissor", &TRIC::orgaoEmissor, "DOCUMENTOS_RIC_ORGAOEMISSOR", QString()),
      Campo<Data>(kRIC, "dtExped", &TRIC::dtExped, "DOCUMENTOS_RIC_DTEXPED", zero),
      Campo<Texto>(kRG, "nrRg", &TRG::nrRg, "DOCUMENTOS_RG_NRRG", QString()),
      Campo<Texto>(kRG, "orgaoEmissor", &TRG::orgaoEmissor, "DOCUMENTOS_RG_ORGAOEMISSOR", QString()),
      Campo<Data>(kRG, "dtExped", &TRG::dtExped, "DOCUMENTOS_RG_DTEXPED", zero),
      Campo<Texto>(kRNE, "nrRne", &TRNE::nrRne, "DOCUMENTOS_RNE_NRRNE", QString()),
      Campo<Texto>(kRNE, "orgaoEmissor", &TRNE::orgaoEmissor, "DOCUMENTOS_RNE_ORGAOEMISSOR", QString()),
      Campo<Data>(kRNE, "dtExped", &TRNE::dtExped, "DOCUMENTOS_RNE_DTEXPED", zero),
      Campo<Texto>(kOC, "nrOc", &TOC::nrOc, "DOCUMENTOS_OC_NROC", QString()),
      Campo<Texto>(kOC, "orgaoEmissor", &TOC::orgaoEmissor, "DOCUMENTOS_OC_ORGAOEMISSOR", QString()),
      Campo<Data>(kOC, "dtExped", &TOC::dtExped, "DOCUMENTOS_OC_DTEXPED", zero),
      Campo<Data>(kOC, "dtValid", &TOC::dtValid, "DOCUMENTOS_OC_DTVALID", zero),
      Campo<Texto>(kCNH, "nrRegCnh", &TCNH::nrRegCnh, "DOCUMENTOS_CNH_NRREGCNH", QString()),
      Campo<Data>(kCNH, "dtExped", &TCNH::dtExped, "DOCUMENTOS_CNH_DTEXPED", zero),
      Campo<Texto>(kCNH, "ufCnh", &TCNH::ufCnh, "DOCUMENTOS_CNH_UFCNH", QStringLiteral("BA")),
      Campo<Data>(kCNH, "dtValid", &TCNH::dtValid, "DOCUMENTOS_CNH_DTVALID", zero),
      Campo<Data>(kCNH, "dtPriHab", &TCNH::dtPriHab, "DOCUMENTOS_CNH_DTPRIHAB", zero),
      Campo<COD(tpCategoriaCnh, CategoriaCnh)>(kCNH, "categoriaCnh", &TCNH::categoriaCnh,
                                               "DOCUMENTOS_CNH_CATEGORIACNH", tpCategoriaCnh{}),
      Campo<Texto>(kBrasil, "tpLograd", &TBrasil::tpLograd, "ENDERECO_BRASIL_TPLOGRAD", QString()),
      Campo<Texto>(kBrasil, "dscLograd", &TBrasil::dscLograd, "ENDERECO_BRASIL_DSCLOGRAD", QString()),
      Campo<Texto>(kBrasil, "nrLograd", &TBrasil::nrLograd, "ENDERECO_BRASIL_NRLOGRAD", QString()),
      Campo<Texto>(kBrasil, "complemento", &TBrasil::complemento, "ENDERECO_BRASIL_COMPLEMENTO", QString()),
      Campo<Texto>(kBrasil, "bairro", &TBrasil::bairro, "ENDERECO_BRASIL_BAIRRO", QString()),
      Campo<Texto>(kBrasil, "cep", &TBrasil::cep, "ENDERECO_BRASIL_CEP", QString()),
      Campo<Inteiro>(kBrasil, "codMunic", &TBrasil::codMunic, "ENDERECO_BRASIL_CODMUNIC", 0),
      Campo<Texto>(kBrasil, "uf", &TBrasil::uf, "ENDERECO_BRASIL_UF", QStringLiteral("BA")),
      Campo<Texto>(kExterior, "paisResid", &TExterior::paisResid, "ENDERECO_EXTERIOR_PAISRESID", QString()),
      Campo<Texto>(kExterior, "dscLograd", &TExterior::dscLograd, "ENDERECO_EXTERIOR_DSCLOGRAD", QString()),
      Campo<Texto>(kExterior, "nrLograd", &TExterior::nrLograd, "ENDERECO_EXTERIOR_NRLOGRAD", QString()),
      Campo<Texto>(kExterior, "complemento", &TExterior::complemento, "ENDERECO_EXTERIOR_COMPLEMENTO", QString()),
      Campo<Texto>(kExterior, "bairro", &TExterior::bairro, "ENDERECO_EXTERIOR_BAIRRO", QString()),
      Campo<Texto>(kExterior, "nmCid", &TExterior::nmCid, "ENDERECO_EXTERIOR_NMCID", QString()),
      Campo<Texto>(kExterior, "codPostal", &TExterior::codPostal, "ENDERECO_EXTERIOR_CODPOSTAL", QString()),
      Campo<COD(tpTmpResid, TmpResid)>(kImig, "tmpResid", &TtrabImig::tmpResid, "TRABIMIG_TMPRESID", tpTmpResid{},
                                       kMantem | kNaoCopia),
      Campo<COD(tpCondIng, CondIng)>(kImig, "condIng", &TtrabImig::condIng, "TRABIMIG_CONDING", tpCondIng{},
                                     kMantem | kNaoCopia),
      Campo<Data>(kEstrangeiro, "dtChegada", &TTrabEstrangeiro::dtChegada, "TRABESTRANGEIR_DTCHEGADA", zero),
      Campo<COD(tpClassTrabEstrang, ClassTrabEstrang)>(kClasseDoEstrangeiro, "classTrabEstrang",
                                                       &TTrabEstrangeiro::classTrabEstrang,
                                                       "TRABESTRANGEIR_CLASSTRABESTRANG", tpClassTrabEstrang::v99),
      Campo<Texto>(kEstrangeiro, "casadoBr", &TTrabEstrangeiro::casadoBr, "TRABESTRANGEIR_CASADOBR", QString()),
      Campo<Texto>(kEstrangeiro, "filhosBr", &TTrabEstrangeiro::filhosBr, "TRABESTRANGEIR_FILHOSBR", QString()),
      Campo<COD(tpSimNao, SimNao)>(kDeficiencia, "defFisica", &TInfoDeficiencia::defFisica,
                                   "INFODEFICIENCIA_DEFFISICA", tpSimNao::vN),
      Campo<COD(tpSimNao, SimNao)>(kDeficiencia, "defVisual", &TInfoDeficiencia::defVisual,
                                   "INFODEFICIENCIA_DEFVISUAL", tpSimNao::vN),
      Campo<COD(tpSimNao, SimNao)>(kDeficiencia, "defAuditiva", &TInfoDeficiencia::defAuditiva,
                                   "INFODEFICIENCIA_DEFAUDITIVA", tpSimNao::vN),
      Campo<COD(tpSimNao, SimNao)>(kDeficiencia, "defMental", &TInfoDeficiencia::defMental,
                                   "INFODEFICIENCIA_DEFMENTAL", tpSimNao::vN),
      Campo<COD(tpSimNao, SimNao)>(kDeficiencia, "defIntelectual", &TInfoDeficiencia::defIntelectual,
                                   "INFODEFICIENCIA_DEFINTELECTUAL", tpSimNao::vN),
      Campo<COD(tpSimNao, SimNao)>(kDeficiencia, "reabReadap", &TInfoDeficiencia::reabReadap,
                                   "INFODEFICIENCIA_REABREADAP", tpSimNao::vS),
      Campo<COD(tpSimNaoFacultativo, SimNaoFacultativo)>(kDeficiencia, "infoCota", &TInfoDeficiencia::infoCota,
                                                         "INFODEFICIENCIA_INFOCOTA", tpSimNaoFacultativo{}, kMantem),
      Campo<Texto>(kDeficiencia, "observacao", &TInfoDeficiencia::observacao, "INFODEFICIENCIA_OBSERVACAO",
                   QString()),
      Lista<TDependenteCollection, TDependenteCollectionItem>("trabalhador.dependente", &Dependentes,
                                                              &ListaDependente, &LeDependentes),
      Campo<COD(tpSimNao, SimNao)>(kAposentadoria, "trabAposent", &TAposentadoria::trabAposent,
                                   "APOSENTADORIA_TRABAPOSENT", tpSimNao::vN),
      Campo<Texto>(kContato, "fonePrinc", &TContatoTrabalhador::fonePrinc, "CONTATO_FONEPRINC", QString()),
      Campo<Texto>(kContato, "foneAlternat", &TContatoTrabalhador::foneAlternat, "CONTATO_FONEALTERNAT", QString()),
      Campo<Texto>(kContato, "emailPrinc", &TContatoTrabalhador::emailPrinc, "CONTATO_EMAILPRINC", QString()),
      Campo<Texto>(kContato, "emailAlternat", &TContatoTrabalhador::emailAlternat, "CONTATO_EMAILALTERNAT",
                   QString()),
  };
}

// The bond ------------------------------------------------------------------

GRUPO(kVinculo, TVinculo, "vinculo", vinculo)
GRUPO(kCeletista, TInfoCeletista, "vinculo.infoRegimeTrab.infoCeletista", vinculo.infoRegimeTrab.infoCeletista)
GRUPO(kFGTS, TFGTS, "vinculo.infoRegimeTrab.infoCeletista.FGTS", vinculo.infoRegimeTrab.infoCeletista.FGTS)
GRUPO(kTemporario, TTrabTemporario, "vinculo.infoRegimeTrab.infoCeletista.trabTemporario",
      vinculo.infoRegimeTrab.infoCeletista.trabTemporario)
GRUPO(kTomador, TIdeTomadorServ, "vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ",
      vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ)
GRUPO(kEstabVinc, TIdeEstabVinc,
      "vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ.ideEstabVinc",
      vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTomadorServ.ideEstabVinc)
GRUPO(kAprend, TAprend, "vinculo.infoRegimeTrab.infoCeletista.aprend", vinculo.infoRegimeTrab.infoCeletista.aprend)
GRUPO(kEstatutario, TInfoEstatutario, "vinculo.infoRegimeTrab.infoEstatutario",
      vinculo.infoRegimeTrab.infoEstatutario)
GRUPO(kDecJud, TInfoDecJud, "vinculo.infoRegimeTrab.infoEstatutario.infoDecJud",
      vinculo.infoRegimeTrab.infoEstatutario.infoDecJud)
GRUPO(kContrato, TInfoContrato, "vinculo.infoContrato", vinculo.infoContrato)
GRUPO(kRemuneracao, TRemuneracao, "vinculo.infoContrato.remuneracao", vinculo.infoContrato.remuneracao)
GRUPO(kDuracao, TDuracao, "vinculo.infoContrato.duracao", vinculo.infoContrato.duracao)
GRUPO(kLocalGeral, TLocalTrabGeral, "vinculo.infoContrato.localTrabalho.localTrabGeral",
      vinculo.infoContrato.localTrabalho.localTrabGeral)
GRUPO(kLocalDom, TLocalTrabDom, "vinculo.infoContrato.localTrabalho.localTrabDom",
      vinculo.infoContrato.localTrabalho.localTrabDom)
GRUPO(kHorContratual, THorContratual, "vinculo.infoContrato.horContratual", vinculo.infoContrato.horContratual)
GRUPO(kAlvara, TAlvaraJudicial, "vinculo.infoContrato.alvaraJudicial", vinculo.infoContrato.alvaraJudicial)
GRUPO(kSucessao, TSucessaoVinc, "vinculo.sucessaoVinc", vinculo.sucessaoVinc)
GRUPO(kTransfDom, TtransfDom, "vinculo.transfDom", vinculo.transfDom)
GRUPO(kAfastamento, TAfastamento, "vinculo.afastamento", vinculo.afastamento)
GRUPO(kDesligamento, TDesligamento, "vinculo.desligamento", vinculo.desligamento)

TIdeTrabSubstituidoCollection& Substituidos(H& h) {
  // A function with a name, because the table entry needs a plain function pointer and the
  // clearing and reading rules of the same list use it too.
  return h.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido;
}
void ListaSubstituido(const TIdeTrabSubstituidoCollectionItem& s, const QString& caminho, TListagem& l) {
  l.Linha(listagem::Caminho(caminho, QStringLiteral("cpfTrabSubst")), s.cpfTrabSubst);
}
THorarioCollection& Horarios(H& h) { return h.vinculo.infoContrato.horContratual.horario; }
void ListaHorario(const THorarioCollectionItem& s, const QString& caminho, TListagem& l) {
  l.Linha(listagem::Caminho(caminho, QStringLiteral("dia")), DiaToStr(s.dia));
  l.Linha(listagem::Caminho(caminho, QStringLiteral("codHorContrat")), s.codHorContrat);
}
TFiliacaoSindical& Filiacoes(H& h) { return h.vinculo.infoContrato.filiacaoSindical; }
void ListaFiliacao(const TFiliacaoSindicalItem& s, const QString& caminho, TListagem& l) {
  l.Linha(listagem::Caminho(caminho, QStringLiteral("cnpjSindTrab")), s.cnpjSindTrab);
}
TObservacoesCollection& Observacoes(H& h) { return h.vinculo.infoContrato.observacoes; }
void ListaObservacao(const TObservacoesCollectionItem& s, const QString& caminho, TListagem& l) {
  l.Linha(listagem::Caminho(caminho, QStringLiteral("observacao")), s.observacao);
}

// The number always takes two digits: "ICONTRHORARIO%1DIA" with 3 gives "ICONTRHORARIO03DIA".
QString Coluna(const char* formato, int n) {
  return QString::fromLatin1(formato).arg(n, 2, 10, QLatin1Char('0'));
}
// The same name made once for the thread and kept: read for every worker,
// by a name that stays at one address as a literal does.
const char* ColunaGuardada(const char* formato, int n) {
  // The format's address is part of the key, so it must be a literal; the same text at another
  // address only makes a second entry. Nodes of a std::map do not move when others are added and a
  // stored name is not changed again, so the pointer given back stays good until the thread ends.
  // It must not be handed to another thread.
  thread_local std::map<std::pair<const char*, int>, QByteArray> nomes;
  QByteArray& nome = nomes[{formato, n}];
  if (nome.isEmpty()) nome = Coluna(formato, n).toLatin1();
  return nome.constData();
}
// Makes the names with the same Coluna that the readers use, so the columns declared for an
// element and those it asks for are spelled alike.
QStringList Colunas(const char* formato, std::initializer_list<int> numeros) {
  QStringList colunas;
  for (const int n : numeros) colunas << Coluna(formato, n);
  return colunas;
}

// Days 01 to 07, then 00; a day whose schedule id is 0 or empty adds nothing.
void LeHorarios(H& h, const TLeitura& l) {
  THorarioCollection& lista = Horarios(h);
  lista.Limpa();
  // The loop's order is the order of the items: with schedules only in columns 02 and 00, the list
  // has day 02 at position 0 and day 00 at position 1.
  for (const int n : {1, 2, 3, 4, 5, 6, 7, 0}) {
    const char* id = ColunaGuardada("ICONTRHORARIO%1IDHORCONTRAT", n);
    // The id is looked at before Novo is called, so a day without a schedule leaves no empty item
    // behind. A negative id is passed over as well.
    const int idHorario = static_cast<int>(ValorInteiro(TextoDaLinha(l.Linha, id).trimmed()));
    if (idHorario <= 0) continue;
    THorarioCollectionItem& item = lista.Novo();
    // Calls the converter directly, since the field belongs to an item made just now and not to a
    // fixed place in the record. An unknown day is reported like any other code, and its item
    // stays in the list.
    Codigo<tpDia, &DiaToStr, &StrToDia>::Le(l, ColunaGuardada("ICONTRHORARIO%1DIA", n), item.dia);
    // The row holds only the schedule's id; the item carries what CodigoDoHorario answers for that
    // id.
    item.codHorContrat = CodigoDoHorario(idHorario);
  }
}

void LeFiliacoes(H& h, const TLeitura& l) {
  TFiliacaoSindical& lista = Filiacoes(h);
  lista.Limpa();
  for (const int n : {1, 2, 3}) {
    // Read as a QVariant, not through TextoDaLinha, because Vazio has to judge the raw value.
    const QVariant valor = l.Linha.Valor(QLatin1String(ColunaGuardada("ICONTRFILISINDIC%1IDSINDTRAB", n)));
    // The list closes up over empty columns: with 01 and 03 filled, the unions stand at positions
    // 0 and 1.
    if (Vazio(valor)) continue;
    lista.Novo().cnpjSindTrab = CnpjDoSindicato(static_cast<int>(ValorInteiro(valor)));
  }
}

// Always five, empty texts included.
void LeObservacoes(H& h, const TLeitura& l) {
  TObservacoesCollection& lista = Observacoes(h);
  lista.Limpa();
  for (int n = 1; n <= 5; ++n) {
    // Each item is added before its text is known to be empty or not, so the item's position plus
    // 1 is the number of its column: the text of column 04 is always at position 3.
    lista.Novo().observacao = TextoDaLinha(l.Linha, ColunaGuardada("ICONTROBSERVACOES%1OBSERVACAO", n)).trimmed();
  }
}

// The union of the category: its CNPJ when the worker names one.
void LeSindicatoDaCategoria(H& h, const TLeitura& l) {
  // The column holds the union's id, while the record needs its CNPJ. With no id the field is set
  // to an empty text, so the union of the worker read before does not remain.
  const QVariant id = l.Linha.Valor(QStringLiteral("CELETISTIDSINDCATEGPROF"));
  h.vinculo.infoRegimeTrab.infoCeletista.cnpjSindCategProf =
      Vazio(id) ? QString() : CnpjDoSindicato(static_cast<int>(ValorInteiro(id)));
}

// The job's name and CBO come from the job register; the record's own job is
// the same one.
void LeCargo(H& h, const TLeitura& l) {
  // Cleared before anything is looked up, so a worker whose job is missing from the register does
  // not keep the job of the one read before.
  TClssCadCargos& cargo = l.Funcionario.Cargo;
  cargo.Limpa();
  // Taken from the record and not from the row: the codCargo element must already have run, which
  // is why it stands before nmCargo in the table.
  const QString codigo = h.vinculo.infoContrato.codCargo;
  // Localiza places the job register on the row and LeRegistro then reads the row it stands on, so
  // the order matters and a failed search must leave here. In that case nmCargo and CBOCargo are
  // not written and keep their values.
  if (codigo.isEmpty() || !ClssCadCargosLocaliza(QStringLiteral("CODIGO"), codigo)) return;
  ClssCadCargosLeRegistro(cargo);
  h.vinculo.infoContrato.nmCargo = cargo.Descricao;
  h.vinculo.infoContrato.CBOCargo = cargo.CBO;
}

// The bond's part of the table. Elements whose reading is more than one column to one field are
// made first as variables, given their own Le and columns, and then put in their place in the list
// below, so that the listing still follows the order of the record.
std::vector<TElemento> ElementosDoVinculo() {
  using V = TVinculo;
  using C = TInfoCeletista;
  using K = TInfoContrato;
  const QDate zero = DataZero();
  // With a null column Campo still makes the clearing, copying and listing; only Le and Colunas
  // remain to be set by hand. Leaving out Colunas would hide the column from those who ask which
  // ones the reading needs.
  TElemento sindicato = Campo<Texto>(kCeletista, "cnpjSindCategProf", &C::cnpjSindCategProf, nullptr, QString());
  sindicato.Le = &LeSindicatoDaCategoria;
  sindicato.Colunas = {QStringLiteral("CELETISTIDSINDCATEGPROF")};
  TElemento nmCargo = Campo<Texto>(kContrato, "nmCargo", &K::nmCargo, nullptr, QString());
  // This reading also fills CBOCargo, so that element has no column and no Le. No columns are
  // named here: the only value used is codCargo, whose own element declares its column.
  nmCargo.Le = &LeCargo;
  TElemento substituidos = Lista<TIdeTrabSubstituidoCollection, TIdeTrabSubstituidoCollectionItem>(
      "vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido", &Substituidos, &ListaSubstituido,
      [](H& h, const TLeitura& l) {
        // The row has place for one substituted worker only. The item is made even when the column
        // is blank, so after a reading the list has exactly one entry, as it has after a Limpa.
        Substituidos(h).Limpa();
        Substituidos(h).Novo().cpfTrabSubst = TextoDaLinha(l.Linha, "CELETISTTRABSUBSTITCPFTRABSUBST").trimmed();
      });
  substituidos.Colunas = {QStringLiteral("CELETISTTRABSUBSTITCPFTRABSUBST")};
  TElemento horarios = Lista<THorarioCollection, THorarioCollectionItem>(
      "vinculo.infoContrato.horContratual.horario", &Horarios, &ListaHorario, &LeHorarios);
  // Both columns of all eight days are declared, although LeHorarios asks for a day's second
  // column only when the first holds a schedule: which days are filled is not known before the row
  // is read.
  horarios.Colunas = Colunas("ICONTRHORARIO%1IDHORCONTRAT", {1, 2, 3, 4, 5, 6, 7, 0}) +
                     Colunas("ICONTRHORARIO%1DIA", {1, 2, 3, 4, 5, 6, 7, 0});
  TElemento filiacoes = Lista<TFiliacaoSindical, TFiliacaoSindicalItem>(
      "vinculo.infoContrato.filiacaoSindical", &Filiacoes, &ListaFiliacao, &LeFiliacoes);
  filiacoes.Colunas = Colunas("ICONTRFILISINDIC%1IDSINDTRAB", {1, 2, 3});
  TElemento observacoes = Lista<TObservacoesCollection, TObservacoesCollectionItem>(
      "vinculo.infoContrato.observacoes", &Observacoes, &ListaObservacao, &LeObservacoes);
  observacoes.Colunas = Colunas("ICONTROBSERVACOES%1OBSERVACAO", {1, 2, 3, 4, 5});
  // Cleared, the substituted workers keep one entry with an empty CPF.
  substituidos.Limpa = [](H& h) {
    // Replaces the Limpa that Lista made, which would leave no entry. Copia still uses the
    // source's count, so it brings over exactly the entries that the source has.
    Substituidos(h).Limpa();
    Substituidos(h).Novo();
  };
  return {
      Campo<Texto>(kVinculo, "matricula", &V::matricula, "MATRICULA", QString()),
      Campo<COD(tpTpRegTrab, TpRegTrab)>(kVinculo, "tpRegTrab", &V::tpRegTrab, "TPREGTRAB", tpTpRegTrab::v1),
      Campo<COD(tpTpRegPrev, TpRegPrev)>(kVinculo, "tpRegPrev", &V::tpRegPrev, "TPREGPREV", tpTpRegPrev::v1),
      Campo<Texto>(kVinculo, "nrRecInfPrelim", &V::nrRecInfPrelim, "NRRECINFPRELIM", QString()),
      Campo<COD(tpSimNao, SimNao)>(kVinculo, "cadIni", &V::cadIni, "CADINI", tpSimNao::vN),
      Campo<Data>(kCeletista, "dtAdm", &C::dtAdm, "ADMISSAO", zero),
      Campo<COD(tpTpAdmissao, TpAdmissao)>(kCeletista, "tpAdmissao", &C::tpAdmissao, "CELETISTTPADMISSAO",
                                           tpTpAdmissao::v1),
      Campo<COD(tpIndAdmissao, IndAdmissao)>(kCeletista, "indAdmissao", &C::indAdmissao, "CELETISTINDADMISSAO",
                                             tpIndAdmissao::v1),
      Campo<COD(tpTpRegJor, TpRegJor)>(kCeletista, "tpRegJor", &C::tpRegJor, "CELETISTTPREGJOR", tpTpRegJor{},
                                       kMantem),
      Campo<COD(tpNatAtividade, NatAtividade)>(kCeletista, "natAtividade", &C::natAtividade, "CELETISTNATATIVIDADE",
                                               tpNatAtividade::v1),
      Campo<Inteiro>(kCeletista, "dtBase", &C::dtBase, "CELETISTDTBASE", 5),
      sindicato,
      Campo<Texto>(kCeletista, "nrProcTrab", &C::nrProcTrab, "CELETISTNRPROCTRAB", QString(), kMantem | kNaoCopia),
      Campo<Data>(kFGTS, "dtOpcFGTS", &TFGTS::dtOpcFGTS, "CELETISTDTOPCFGTS", zero),
      Campo<Inteiro>(kTemporario, "hipLeg", &TTrabTemporario::hipLeg, "CELETISTTRABTEMPHIPLEG", 1),
      Campo<Texto>(kTemporario, "justContr", &TTrabTemporario::justContr, "CELETISTTRABTEMPJUSTCONTR", QString()),
      Campo<COD(tpTpInsc, TpInsc)>(kTomador, "tpInsc", &TIdeTomadorServ::tpInsc, "CELETISTTOMSERVTPINSC",
                                   tpTpInsc::v1),
      Campo<Texto>(kTomador, "nrInsc", &TIdeTomadorServ::nrInsc, "CELETISTTOMSERVNRINSC", QString()),
      Campo<COD(tpTpInsc, TpInsc)>(kEstabVinc, "tpInsc", &TIdeEstabVinc::tpInsc, "CELETISTTOMSERVESTABVINCTPINSC",
                                   tpTpInsc::v1),
      Campo<Texto>(kEstabVinc, "nrInsc", &TIdeEstabVinc::nrInsc, "CELETISTTOMSERVESTABVINCNRINSC", QString()),
      substituidos,
      Campo<COD(tpTpInsc, TpInsc)>(kAprend, "tpInsc", &TAprend::tpInsc, "INFREGTRABCELETISTAPRENDTPINSC",
                                   tpTpInsc::v1),
      Campo<Texto>(kAprend, "nrInsc", &TAprend::nrInsc, "INFREGTRABCELETISTAPRENDNRINSC", QString()),
      Campo<COD(tpIndProvim, IndProvim)>(kEstatutario, "indProvim", &TInfoEstatutario::indProvim,
                                         "INFOESTATUTARIOINDPROVIM", tpIndProvim{}, kMantem),
      Campo<COD(tpTpProv, TpProv)>(kEstatutario, "tpProv", &TInfoEstatutario::tpProv, "INFOESTATUTARIOTPPROV",
                                   tpTpProv{}, kMantem),
      Campo<Data>(kEstatutario, "dtNomeacao", &TInfoEstatutario::dtNomeacao, "INFOESTATUTARIODTNOMEACAO", zero,
                  kMantem),
      Campo<Data>(kEstatutario, "dtPosse", &TInfoEstatutario::dtPosse, "INFOESTATUTARIODTPOSSE", zero, kMantem),
      Campo<Data>(kEstatutario, "dtExercicio", &TInfoEstatutario::dtExercicio, "INFOESTATUTARIODTEXERCICIO", zero,
                  kMantem),
      Campo<COD(tpTpPlanRP, TpPlanRP)>(kEstatutario, "tpPlanRP", &TInfoEstatutario::tpPlanRP,
                                       "INFOESTATUTARIOTPPLANRP", tpTpPlanRP{}, kMantem | kNaoCopia),
      Campo<Texto>(kDecJud, "nrProcJud", &TInfoDecJud::nrProcJud, "INFOESTATUTARIONRPROCJUD", QString(),
                   kMantem | kNaoCopia),
      Campo<Texto>(kContrato, "codCargo", &K::codCargo, "ICONTRCODCARGO", QString()),
      nmCargo,
      Campo<Texto>(kContrato, "CBOCargo", &K::CBOCargo, nullptr, QString()),
      Campo<Texto>(kContrato, "codFuncao", &K::codFuncao, "ICONTRCODFUNCAO", QString()),
      Campo<Inteiro>(kContrato, "codCateg", &K::codCateg, "ICONTRCODCATEG", 0),
      Campo<Texto>(kContrato, "codCarreira", &K::codCarreira, "ICONTRCODCARREIRA", QString()),
      Campo<Data>(kContrato, "dtIngrCarr", &K::dtIngrCarr, "ICONTRDTINGRCARR", zero),
      Campo<Decimal>(kRemuneracao, "vrSalFx", &TRemuneracao::vrSalFx, "ICONTRREMUNERACAOVRSALFX", TNumeroDecimal()),
      Campo<COD(tpUndSalFixo, UndSalFixo)>(kRemuneracao, "undSalFixo", &TRemuneracao::undSalFixo,
                                           "ICONTRREMUNERACAOUNDSALFIXO", tpUndSalFixo::v5),
      Campo<Texto>(kRemuneracao, "dscSalVar", &TRemuneracao::dscSalVar, "ICONTRREMUNERACAODSCSALVAR", QString()),
      Campo<COD(tpTpContr, TpContr)>(kDuracao, "tpContr", &TDuracao::tpContr, "ICONTRDURACAOTPCONTR", tpTpContr::v1),
      Campo<Data>(kDuracao, "dtTerm", &TDuracao::dtTerm, "ICONTRDURACAODTTERM", zero),
      Campo<Texto>(kDuracao, "objDet", &TDuracao::objDet, "ICONTRDURACAOOBJDET", QString(), kMantem | kNaoCopia),
      Campo<COD(tpTpInsc, TpInsc)>(kLocalGeral, "tpInsc", &TLocalTrabGeral::tpInsc, "ICONTRLOCTRABGERALTPINSC",
                                   tpTpInsc::v1),
      Campo<Texto>(kLocalGeral, "nrInsc", &TLocalTrabGeral::nrInsc, "ICONTRLOCTRABGERALNRINSC", QString()),
      Campo<Texto>(kLocalGeral, "descComp", &TLocalTrabGeral::descComp, "ICONTRLOCTRABGERALDESCCOMP", QString()),
      Campo<Texto>(kLocalDom, "tpLograd", &TLocalTrabDom::tpLograd, "ICONTRLOCTRABDOMESTTPLOGRAD", QString()),
      Campo<Texto>(kLocalDom, "dscLograd", &TLocalTrabDom::dscLograd, "ICONTRLOCTRABDOMESTDSCLOGRAD", QString()),
      Campo<Texto>(kLocalDom, "nrLograd", &TLocalTrabDom::nrLograd, "ICONTRLOCTRABDOMESTNRLOGRAD", QString()),
      Campo<Texto>(kLocalDom, "complemento", &TLocalTrabDom::complemento, "ICONTRLOCTRABDOMESTCOMPLEMENTO",
                   QString()),
      Campo<Texto>(kLocalDom, "bairro", &TLocalTrabDom::bairro, "ICONTRLOCTRABDOMESTBAIRRO", QString()),
      Campo<Texto>(kLocalDom, "cep", &TLocalTrabDom::cep, "ICONTRLOCTRABDOMESTCEP", QString()),
      Campo<Inteiro>(kLocalDom, "codMunic", &TLocalTrabDom::codMunic, "ICONTRLOCTRABDOMESTCODMUNIC", 0),
      Campo<Texto>(kLocalDom, "uf", &TLocalTrabDom::uf, "ICONTRLOCTRABDOMESTUF", QStringLiteral("BA")),
      Campo<Decimal>(kHorContratual, "qtdHrsSem", &THorContratual::qtdHrsSem, "ICONTRHORCONTRATUALQTDHRSSEM",
                     TNumeroDecimal::DeInteiro(44)),
      Campo<COD(tpTpJornada, TpJornada)>(kHorContratual, "tpJornada", &THorContratual::tpJornada,
                                         "ICONTRHORCONTRATUALTPJORNADA", tpTpJornada::vNaoInformado),
      Campo<Texto>(kHorContratual, "dscTpJorn", &THorContratual::dscTpJorn, "ICONTRHORCONTRATUALDSCTPJORN",
                   QString()),
      Campo<COD(tpTmpParc, TmpParc)>(kHorContratual, "tmpParc", &THorContratual::tmpParc,
                                     "ICONTRHORCONTRATUALTMPPARC", tpTmpParc::v0),
      Campo<Texto>(kHorContratual, "dscJorn", &THorContratual::dscJorn, "ICONTRHORCONTRATUALDSCJORN", QString()),
      Campo<COD(tpSimNao, SimNao)>(kHorContratual, "horNoturno", &THorContratual::horNoturno,
                                   "ICONTRHORCONTRATUALHORNOTURNO", tpSimNao::vN),
      horarios,
      filiacoes,
      Campo<Texto>(kAlvara, "nrProcJud", &TAlvaraJudicial::nrProcJud, "ICONTRALVARAJUDICIALNRPROCJUD", QString()),
      observacoes,
      Campo<COD(tpTpInsc, TpInsc)>(kSucessao, "tpInscAnt", &TSucessaoVinc::tpInsc, "SUCESSAOVINCTPINSCANT",
                                   tpTpInsc::v1),
      Campo<Texto>(kSucessao, "cnpjEmpregAnt", &TSucessaoVinc::nrInsc, "SUCESSAOVINCCNPJEMPREGANT", QString()),
      Campo<Texto>(kSucessao, "matricAnt", &TSucessaoVinc::matricAnt, "SUCESSAOVINCMATRICANT", QString()),
      Campo<Data>(kSucessao, "dtTransf", &TSucessaoVinc::dtTransf, "SUCESSAOVINCDTTRANSF", zero),
      Campo<Texto>(kSucessao, "observacao", &TSucessaoVinc::observacao, "SUCESSAOVINCOBSERVACAO", QString()),
      Campo<Texto>(kTransfDom, "cpfSubstituido", &TtransfDom::cpfSubstituido, "TRANSFDOMESTCPFSUBSTITUIDO",
                   QString()),
      Campo<Texto>(kTransfDom, "matricAnt", &TtransfDom::matricAnt, "TRANSFDOMESTMATRICANT", QString()),
      Campo<Data>(kTransfDom, "dtTransf", &TtransfDom::dtTransf, "TRANSFDOMESTDTTRANSF", zero),
      Campo<Data>(kAfastamento, "dtIniAfast", &TAfastamento::dtIniAfast, "AFASTAMENTODTINIAFAST", zero),
      Campo<COD(tpCodMotAfast, CodMotAfast)>(kAfastamento, "codMotAfast", &TAfastamento::codMotAfast,
                                             "AFASTAMENTOCODMOTAFAST", tpCodMotAfast{}),
      Campo<Data>(kDesligamento, "dtDeslig", &TDesligamento::dtDeslig, "DESLIGAMENTODTDESLIG", zero),
  };
}

// Without a bond ------------------------------------------------------------

using s2300::TinfoDirSind;
using s2300::TinfoTrabCedido;

// Reading goes by the column having some text, copying by the number that came out of it: a
// category of "0" lets the group be read, yet a record holding 0 is not a source for this group in
// a copy. The categOrig of the source thus decides for all the group's fields.
const TGrupo<TinfoDirSind> kDirigente{
    "infoTSVInicio.infoComplementares.infoDirigenteSindical",
    +[](H& h) -> TinfoDirSind& { return h.infoTSVInicio.infoComplementares.infoDirigenteSindical; },
    +[](const TCursorDeDados& l) { return !TextoDaLinha(l, "TSVDIRSINDCATEGORIG").trimmed().isEmpty(); },
    +[](const H& h) { return h.infoTSVInicio.infoComplementares.infoDirigenteSindical.categOrig > 0; }};
// An elected official's mandate, when the register names the category he came from.
const TGrupo<s2300::TinfoMandElet> kMandato{
    "infoTSVInicio.infoComplementares.infoMandElet",
    +[](H& h) -> s2300::TinfoMandElet& { return h.infoTSVInicio.infoComplementares.infoMandElet; },
    +[](const TCursorDeDados& l) { return !TextoDaLinha(l, "TSVMANDELETCATEGORIG").trimmed().isEmpty(); },
    +[](const H& h) { return h.infoTSVInicio.infoComplementares.infoMandElet.categOrig > 0; }};
// The same test serves both ways, on the column when reading and on dtAdmCed when copying: an
// assignment without an admission date after 1900 is neither read nor copied, whatever its other
// columns hold.
const TGrupo<TinfoTrabCedido> kCedido{
    "infoTSVInicio.infoComplementares.infoTrabCedido",
    +[](H& h) -> TinfoTrabCedido& { return h.infoTSVInicio.infoComplementares.infoTrabCedido; },
    +[](const TCursorDeDados& l) { return HaData(DataDaLinha(l, "TSVTRABCEDIDOTADMCED")); },
    +[](const H& h) { return HaData(h.infoTSVInicio.infoComplementares.infoTrabCedido.dtAdmCed); }};
// Whether a worker is a trainee is told by this one column. The trainee's own fields, the
// supervisor and the search for school and agent all depend on it, so they are read together or
// not at all.
bool EhEstagiario(const TCursorDeDados& l) { return !TextoDaLinha(l, "ESTAGNATESTAGIO").trimmed().isEmpty(); }
// Has no condition for copying, so a copy also carries the empty trainee fields of someone who is
// no trainee.
const TGrupo<TinfoEstagiario> kEstagiario{
    "infoTSVInicio.infoComplementares.infoEstagiario",
    +[](H& h) -> TinfoEstagiario& { return h.infoTSVInicio.infoComplementares.infoEstagiario; }, &EhEstagiario};
// Needs no reading condition: its fields have no column of their own, and LeInstituicaoEAgente,
// which fills them, makes the trainee test itself.
const TGrupo<TinstEnsino> kInstEnsino{
    "infoTSVInicio.infoComplementares.infoEstagiario.instEnsino",
    +[](H& h) -> TinstEnsino& { return h.infoTSVInicio.infoComplementares.infoEstagiario.instEnsino; }};
const TGrupo<TageIntegracao> kAgente{
    "infoTSVInicio.infoComplementares.infoEstagiario.ageIntegracao",
    +[](H& h) -> TageIntegracao& { return h.infoTSVInicio.infoComplementares.infoEstagiario.ageIntegracao; }};
// The supervisor comes from columns of the worker's row, unlike the school and the agent, and so
// it needs the trainee test here.
const TGrupo<TsupervisorEstagio> kSupervisor{
    "infoTSVInicio.infoComplementares.infoEstagiario.supervisorEstagio",
    +[](H& h) -> TsupervisorEstagio& {
      return h.infoTSVInicio.infoComplementares.infoEstagiario.supervisorEstagio;
    },
    &EhEstagiario};
// Another place in the record for the workplace that kLocalGeral holds under the bond; both are
// filled from the same three columns, whichever kind of worker the row describes.
const TGrupo<TLocalTrabGeral> kLocalSemVinculo{
    "infoTSVInicio.infoComplementares.localTrabGeral",
    +[](H& h) -> TLocalTrabGeral& { return h.infoTSVInicio.infoComplementares.localTrabGeral; }};

// A trainee's school or agent: the participant of that id, read into the
// worker record's own participant.
template <typename G>
void LeParticipante(G& grupo, TClssCadParticipante& participante, const TLeitura& l, const char* coluna) {
  // A template because the school and the agent are separate types that merely share the names of
  // these fields. The participant is emptied first, so one that is not found leaves no data of the
  // trainee before.
  participante.Limpa();
  const int id = static_cast<int>(ValorInteiro(l.Linha.Valor(QLatin1String(coluna))));
  participante.Id = id;
  // An id of 0 or below is not searched for. On leaving here the participant has only its Id set
  // and `grupo` is untouched, so the address in the record stays as it was.
  if (id <= 0 || !participante.Localiza(QStringLiteral("IDPARTICIPANTE"), QString::number(id))) return;
  participante.LeRegistro();
  grupo.nmRazao = participante.RazaoSocial;
  grupo.dscLograd = participante.Endereco.Logradouro;
  grupo.nrLograd = participante.Endereco.Numero;
  grupo.bairro = participante.Endereco.Bairro;
  grupo.cep = participante.Endereco.Cep;
  // The city's code is a text in the participant's address and a number in the record.
  grupo.codMunic = static_cast<int>(ValorInteiro(participante.Endereco.Cidade.Codigo));
  grupo.uf = participante.Endereco.Cidade.Estado.UF;
}

void LeInstituicaoEAgente(H& h, const TLeitura& l) {
  // For anyone who is no trainee nothing is touched, neither the record's school and agent nor the
  // two participants of the worker record.
  if (!EhEstagiario(l.Linha)) return;
  TinfoEstagiario& estagio = h.infoTSVInicio.infoComplementares.infoEstagiario;
  LeParticipante(estagio.instEnsino, l.Funcionario.InstituicaoDeEnsino, l, "ESTAGIDINSTENSINO");
  // Set here and not in LeParticipante, since the CNPJ has a different field name in each of the
  // two types. It is stored without punctuation, and only when the participant was found.
  if (l.Funcionario.InstituicaoDeEnsino.Encontrado)
    estagio.instEnsino.cnpjInstEnsino = RemovePontuacao(l.Funcionario.InstituicaoDeEnsino.CPFCNPJ);
  LeParticipante(estagio.ageIntegracao, l.Funcionario.AgenteDeIntegracao, l, "ESTAGIDAGEINTEGRACAO");
  if (l.Funcionario.AgenteDeIntegracao.Encontrado)
    estagio.ageIntegracao.cnpjAgntInteg = RemovePontuacao(l.Funcionario.AgenteDeIntegracao.CPFCNPJ);
}

// The part for workers without a bond. The plain fields are listed at once; the addresses and the
// workplace, which follow a pattern, are appended after them, so the order of the calls below is
// also the order of the listing.
std::vector<TElemento> ElementosSemVinculo() {
  using D = TinfoDirSind;
  using M = s2300::TinfoMandElet;
  using C = TinfoTrabCedido;
  using S = TinfoEstagiario;
  const QDate zero = DataZero();
  // The participants are read once, by the first element of the school.
  TElemento escola = Campo<Texto>(kInstEnsino, "cnpjInstEnsino", &TinstEnsino::cnpjInstEnsino, nullptr, QString());
  // One reading serves all the fields of school and agent, so it hangs on a single element; put on
  // each field, it would repeat both searches for every one of them.
  escola.Le = &LeInstituicaoEAgente;
  // The trainee column is named again because LeInstituicaoEAgente tests it;
  // ColunasDoESocialDoFuncionario drops the repetition.
  escola.Colunas = {QStringLiteral("ESTAGNATESTAGIO"), QStringLiteral("ESTAGIDINSTENSINO"),
                    QStringLiteral("ESTAGIDAGEINTEGRACAO")};
  std::vector<TElemento> elementos{
      Campo<Inteiro>(kDirigente, "categOrig", &D::categOrig, "TSVDIRSINDCATEGORIG", 0),
      Campo<Texto>(kDirigente, "cnpjOrigem", &D::nrInsc, "TSVDIRSINDCNPJORIG", QString()),
      Campo<Data>(kDirigente, "dtAdmOrig", &D::dtAdmOrig, "TSVDIRSINDDTADMORIG", zero),
      Campo<Texto>(kDirigente, "matricOrig", &D::matricOrig, "TSVDIRSINDMATRICORIG", QString()),
      Campo<COD(tpTpRegTrab, TpRegTrab)>(kDirigente, "tpRegTrab", &D::tpRegTrab, "TSVDIRSINDTPREGTRAB",
                                         tpTpRegTrab::v0),
      Campo<COD(tpTpRegPrev, TpRegPrev)>(kDirigente, "tpRegPrev", &D::tpRegPrev, "TSVDIRSINDTPREGPREV",
                                         tpTpRegPrev::v0),
      Campo<Inteiro>(kMandato, "categOrig", &M::categOrig, "TSVMANDELETCATEGORIG", 0),
      Campo<Texto>(kMandato, "cnpjOrig", &M::cnpjOrig, "TSVMANDELETCNPJORIG", QString()),
      Campo<Texto>(kMandato, "matricOrig", &M::matricOrig, "TSVMANDELETMATRICORIG", QString()),
      Campo<Data>(kMandato, "dtExercOrig", &M::dtExercOrig, "TSVMANDELETDTEXERCORIG", zero),
      Campo<COD(tpSimNaoFacultativo, SimNaoFacultativo)>(kMandato, "indRemunCargo", &M::indRemunCargo,
                                                         "TSVMANDELETINDREMUNCARGO", tpSimNaoFacultativo{}),
      Campo<COD(tpTpRegTrab, TpRegTrab)>(kMandato, "tpRegTrab", &M::tpRegTrab, "TSVMANDELETTPREGTRAB",
                                         tpTpRegTrab::v0),
      Campo<COD(tpTpRegPrev, TpRegPrev)>(kMandato, "tpRegPrev", &M::tpRegPrev, "TSVMANDELETTPREGPREV",
                                         tpTpRegPrev::v0),
      Campo<Inteiro>(kCedido, "categOrig", &C::categOrig, "TSVTRABCEDIDOCATEGORIG", 0),
      Campo<Texto>(kCedido, "cnpjCednt", &C::cnpjCednt, "TSVTRABCEDIDOCNPJTRABCEDNT", QString()),
      Campo<Texto>(kCedido, "matricCed", &C::matricCed, "TSVTRABCEDIDOMATRICCED", QString()),
      Campo<Data>(kCedido, "dtAdmCed", &C::dtAdmCed, "TSVTRABCEDIDOTADMCED", zero),
      Campo<COD(tpTpRegTrab, TpRegTrab)>(kCedido, "tpRegTrab", &C::tpRegTrab, "TSVTRABCEDIDOTPREGTRAB",
                                         tpTpRegTrab::v1),
      Campo<COD(tpTpRegPrev, TpRegPrev)>(kCedido, "tpRegPrev", &C::tpRegPrev, "TSVTRABCEDIDOTPREGPREV",
                                         tpTpRegPrev::v1),
      Campo<COD(tpInfOnus, InfOnus)>(kCedido, "infOnus", &C::infOnus, "TSVTRABCEDIDOINFONUS", tpInfOnus::v1),
      Campo<COD(tpNatEstagio, NatEstagio)>(kEstagiario, "natEstagio", &S::natEstagio, "ESTAGNATESTAGIO",
                                           tpNatEstagio{}, kMantem),
      Campo<COD(tpNivEstagio, NivEstagio)>(kEstagiario, "nivEstagio", &S::nivEstagio, "ESTAGNIVESTAGIO",
                                           tpNivEstagio{}, kMantem),
      Campo<Texto>(kEstagiario, "areaAtuacao", &S::areaAtuacao, "ESTAGAREAATUACAO", QString()),
      Campo<Texto>(kEstagiario, "nrApol", &S::nrApol, "ESTAGNRAPOL", QString()),
      Campo<Decimal>(kEstagiario, "vlrBolsa", &S::vlrBolsa, "ESTAGVLRBOLSA", TNumeroDecimal()),
      Campo<Data>(kEstagiario, "dtPrevTerm", &S::dtPrevTerm, "ESTAGDTPREVTERM", zero),
      escola,
  };
  // The school and the agent are participants; only their Limpa and listing
  // walk these entries.
  const auto endereco = [&elementos](const auto& grupo, auto tipo, const QString& uf) {
    using G = typename decltype(tipo)::type;
    // The group's type arrives as a std::type_identity object, which lets G be named without
    // making a school or an agent. With a null column each entry gets Limpa, Copia and Lista but
    // no Le, so these fields stay out of the reading walk.
    elementos.push_back(Campo<Texto>(grupo, "nmRazao", &G::nmRazao, nullptr, QString()));
    elementos.push_back(Campo<Texto>(grupo, "dscLograd", &G::dscLograd, nullptr, QString()));
    elementos.push_back(Campo<Texto>(grupo, "nrLograd", &G::nrLograd, nullptr, QString()));
    elementos.push_back(Campo<Texto>(grupo, "bairro", &G::bairro, nullptr, QString()));
    elementos.push_back(Campo<Texto>(grupo, "cep", &G::cep, nullptr, QString()));
    elementos.push_back(Campo<Inteiro>(grupo, "codMunic", &G::codMunic, nullptr, 0));
    elementos.push_back(Campo<Texto>(grupo, "uf", &G::uf, nullptr, uf));
  };
  // Only the cleared state differs between the two: empty for the school, "BA" for the agent.
  endereco(kInstEnsino, std::type_identity<TinstEnsino>{}, QString());
  // Kept apart from `endereco` because the name of the CNPJ field differs, and placed before it so
  // that the listing shows the CNPJ first, as it does for the school.
  elementos.push_back(
      Campo<Texto>(kAgente, "cnpjAgntInteg", &TageIntegracao::cnpjAgntInteg, nullptr, QString()));
  endereco(kAgente, std::type_identity<TageIntegracao>{}, QStringLiteral("BA"));
  elementos.push_back(Campo<Texto>(kSupervisor, "cpfSupervisor", &TsupervisorEstagio::cpfSupervisor,
                                   "ESTAGSUPERVISORCPFSUPERVISOR", QString()));
  elementos.push_back(Campo<Texto>(kSupervisor, "nmSuperv", &TsupervisorEstagio::nmSuperv,
                                   "ESTAGSUPERVISORNMSUPERV", QString()));
  // The workplace is the bond's own columns; a copy starts it afresh.
  for (TElemento e : {Campo<COD(tpTpInsc, TpInsc)>(kLocalSemVinculo, "tpInsc", &TLocalTrabGeral::tpInsc,
                                                     "ICONTRLOCTRABGERALTPINSC", tpTpInsc::v1),
                      Campo<Texto>(kLocalSemVinculo, "nrInsc", &TLocalTrabGeral::nrInsc, "ICONTRLOCTRABGERALNRINSC",
                                   QString()),
                      Campo<Texto>(kLocalSemVinculo, "descComp", &TLocalTrabGeral::descComp,
                                   "ICONTRLOCTRABGERALDESCCOMP", QString())}) {
    // Taken by value before e is moved into the table, so that the new Copia has a function of its
    // own to call.
    const auto limpa = e.Limpa;
    // The source is ignored: copying a record whose workplace has a number leaves the target with
    // an empty nrInsc and with tpInsc at v1, the values of a Limpa.
    e.Copia = [limpa](H& h, const H&) { limpa(h); };
    elementos.push_back(std::move(e));
  }
  return elementos;
}

// The table is built on the first call and shared by all records and threads from then on.
// Building it is safe to start from several threads, as the language runs such an initialisation
// once. It must not change afterwards, since LeIdentificacaoDoTrabalhador keeps pointers into it.
const std::vector<TElemento>& Elementos() {
  static const std::vector<TElemento> elementos = [] {
    std::vector<TElemento> todos = ElementosDoTrabalhador();
    // The parts are joined as worker, bond, no bond. This order is seen outside, in the listing
    // and in the list of columns.
    for (auto&& parte : {ElementosDoVinculo(), ElementosSemVinculo()})
      todos.insert(todos.end(), parte.begin(), parte.end());
    return todos;
  }();
  return elementos;
}

}  // namespace

// A new record is brought to the cleared values, which are not the default values of the types:
// weekly hours, for one, start at 44.
TClsseSocialTrabalhador::TClsseSocialTrabalhador() { Limpa(); }

// Touches only what the table describes and does not keep: fields marked kMantem and the record's
// Id, ideEvento and ideEmpregador go through unchanged.
void TClsseSocialTrabalhador::Limpa() {
  for (const TElemento& e : Elementos())
    if (e.Limpa) e.Limpa(*this);
  CodigosInvalidos.clear();
}

// Not a whole copy: fields marked kNaoCopia, groups that the source does not fill, and the
// identification outside the table keep the target's own values. It is therefore no substitute for
// an assignment.
void TClsseSocialTrabalhador::Copia(const TClsseSocialTrabalhador& origem) {
  for (const TElemento& e : Elementos())
    if (e.Copia) e.Copia(*this, origem);
  // The refused codes go along with the values they were found for, so the copy still tells that
  // no event can be made of them.
  CodigosInvalidos = origem.CodigosInvalidos;
}

// The lines come in the order of the table, so two records can be compared line by line as long as
// their lists have the same number of items.
QStringList TClsseSocialTrabalhador::Lista() const {
  TListagem listagem;
  for (const TElemento& e : Elementos()) e.Lista(*this, listagem);
  return listagem.Linhas;
}

// Fills the worker's eSocial record from the row that the cursor stands on. The fields are not
// cleared first: whatever the row's conditions leave out keeps its earlier value, so a record used
// again for another worker needs a Limpa before this.
void LeESocialDoFuncionario(TClssCadFuncionarios& funcionario, const TCursorDeDados& linha) {
  TClsseSocialTrabalhador& h = funcionario.ESocial;
  // Codes only append to this list during the walk, so it is emptied first; the messages left at
  // the end belong to this row alone.
  h.CodigosInvalidos.clear();
  const TLeitura leitura{linha, funcionario, h.CodigosInvalidos};
  for (const TElemento& e : Elementos())
    if (e.Le) e.Le(h, leitura);
}

// The columns that a row must have for LeIdentificacaoDoTrabalhador. They also choose its
// elements, so adding one here makes the fields that read it part of the identification.
const QStringList& ColunasDaIdentificacaoDoTrabalhador() {
  static const QStringList colunas{QStringLiteral("CPFTRAB"), QStringLiteral("NISTRAB"), QStringLiteral("MATRICULA"),
                                   QStringLiteral("ICONTRCODCATEG")};
  return colunas;
}

// The short form of LeESocialDoFuncionario, for a row that holds only the few columns above. It
// fills cpfTrab, nisTrab, matricula and codCateg and leaves the rest of the record as it was.
void LeIdentificacaoDoTrabalhador(TClssCadFuncionarios& funcionario, const TCursorDeDados& linha) {
  // The elements read from those columns alone, found once.
  static const std::vector<const TElemento*> daIdentificacao = [] {
    std::vector<const TElemento*> lidos;
    const QStringList& colunas = ColunasDaIdentificacaoDoTrabalhador();
    // An element is taken when all its columns are among the chosen ones. The test for an empty
    // list is needed because all_of is true of nothing: without it the dependants and the job
    // would be taken too and looked for in other places. The pointers stay good because the table
    // lasts as long as the program.
    for (const TElemento& e : Elementos())
      if (e.Le && !e.Colunas.isEmpty() &&
          std::all_of(e.Colunas.cbegin(), e.Colunas.cend(), [&colunas](const QString& c) { return colunas.contains(c); }))
        lidos.push_back(&e);
    return lidos;
  }();
  TClsseSocialTrabalhador& h = funcionario.ESocial;
  // The refused codes of an earlier full reading go as well, although the fields they speak of are
  // not read again here.
  h.CodigosInvalidos.clear();
  const TLeitura leitura{linha, funcionario, h.CodigosInvalidos};
  for (const TElemento* e : daIdentificacao) e->Le(h, leitura);
}

// The union of all columns that the reading may ask for, each named once and in the order of its
// first use. The workplace columns, for example, belong both to the bond and to workers without
// one.
const QStringList& ColunasDoESocialDoFuncionario() {
  static const QStringList colunas = [] {
    QStringList todas;
    for (const TElemento& e : Elementos())
      for (const QString& c : e.Colunas)
        if (!todas.contains(c)) todas << c;
    return todas;
  }();
  return colunas;
}

// Reads the fields that the table leaves out, from a row that need not have all the columns. A
// missing column counts as an empty text, so TemColuna is asked before each read, and `h` is
// written directly, without a worker record.
void LeIdentificacaoDaLinha(TClsseSocialTrabalhador& h, const TCursorDeDados& linha) {
  const auto texto = [&linha](const char* coluna) {
    return linha.TemColuna(QLatin1String(coluna)) ? SemBrancosADireita(TextoDaLinha(linha, coluna)) : QString();
  };
  // Only a filled ID replaces the one the record has. The other fields below are overwritten in
  // any case, with an empty text or the default code where the row says nothing.
  if (!texto("ID").trimmed().isEmpty()) h.Id = texto("ID");
  bool ok = false;
  h.ideEvento.procEmi = StrToProcEmi(ok, texto("PROCEMI").trimmed());
  // An unknown code is set to the enumeration's zero value, whatever the conversion gave back.
  // Unlike the codes read through the table, it is not reported in CodigosInvalidos.
  if (!ok) h.ideEvento.procEmi = tpProcEmi{};
  h.ideEvento.verProc = texto("VERPROC");
  h.ideEmpregador.tpInsc = StrToTpInsc(ok, texto("TPINSC").trimmed());
  if (!ok) h.ideEmpregador.tpInsc = tpTpInsc{};
  h.ideEmpregador.nrInsc = texto("NRINSC");
}
