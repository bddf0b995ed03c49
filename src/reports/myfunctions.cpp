/*
 * Provides the functions that report scripts can call and the registry that creates script
 * modules. Creators are registered in a shared list, from which modules are built on demand and
 * their declarations gathered. TFunctions is one such module: it announces its functions, possibly
 * shortened or redescribed by the program's edition, and CallMethod converts the variant arguments
 * and dispatches by name. Conversion failures reach the caller as EExpression.
 */
#include "reports/myfunctions.h"

#include <QDate>
#include <QDateTime>

#include "datamodules/ConsultasDaEmpresa.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/Datas.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Extenso.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Numeros.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"
#include "reports/FormatosDoRelatorio.h"

namespace {

// The list is a local static, built on first use, so a registration made while other static
// objects are still being initialised finds it ready.
std::vector<TCriadorDeModuloDeScript>& Criadores() {
  static std::vector<TCriadorDeModuloDeScript> criadores;
  return criadores;
}

[[noreturn]] void Erro(const QString& texto) { throw EExpression(texto); }

// The conversions the functions ask of their arguments, as the engine makes them.
QString ComoTexto(const QVariant& valor) {
  // Money, floating-point numbers and dates take the program's own text form instead of
  // QVariant's. An invalid variant falls through to toString() and becomes an empty text.
  if (valor.userType() == qMetaTypeId<Moeda>() || valor.typeId() == QMetaType::Double ||
      valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
    return TextoSimplesDoValor(valor);
  return valor.toString();
}

qint32 ComoInteiro(const QVariant& valor) {
  // The cast drops the fraction: 2.75 gives 2 and -2.75 gives -2.
  if (valor.userType() == qMetaTypeId<Moeda>()) return static_cast<qint32>(valor.value<Moeda>().ParaDouble());
  if (valor.typeId() == QMetaType::QString) {
    bool ok = false;
    // Outer blanks are accepted, so " 12 " gives 12; an empty text, "1,5" or a number beyond 32
    // bits raises the error below.
    const qint32 n = valor.toString().trimmed().toInt(&ok);
    if (!ok) Erro(QStringLiteral("'%1' is not a valid integer value").arg(valor.toString()));
    return n;
  }
  return valor.toInt();
}

double ComoNumero(const QVariant& valor) {
  if (valor.userType() == qMetaTypeId<Moeda>()) return valor.value<Moeda>().ParaDouble();
  if (valor.typeId() == QMetaType::QString) {
    const std::optional<TNumeroDecimal> d = TNumeroDecimal::DeTexto(valor.toString().trimmed());
    if (!d) Erro(QStringLiteral("'%1' is not a valid floating point value").arg(valor.toString()));
    return d->ParaDouble();
  }
  return valor.toDouble();
}

Moeda ComoMoeda(const QVariant& valor) {
  // Returns a Moeda untouched, which spares it a trip through double.
  if (valor.userType() == qMetaTypeId<Moeda>()) return valor.value<Moeda>();
  return Moeda::DeDouble(ComoNumero(valor));
}

// A date, a day count from 30/12/1899 (a date that went through arithmetic)
// or a "dd/mm/aaaa" text.
QDate ComoData(const QVariant& valor) {
  // A missing date is not an error: it becomes DataZero, while a text that cannot be read as a
  // date raises one.
  if (valor.isNull() || !valor.isValid()) return DataZero();
  if (valor.typeId() == QMetaType::QDate) return valor.toDate();
  if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime().date();
  if (valor.typeId() == QMetaType::QString) {
    try {
      return TextoParaData(valor.toString());
    } catch (const EErroDeConversao&) {
      Erro(QStringLiteral("'%1' is not a valid date").arg(valor.toString()));
    }
  }
  // The fraction, which is the time of day, is dropped: 2.75 becomes day count 2, that is
  // 01/01/1900.
  return SerialParaData(static_cast<qint64>(ComoNumero(valor)));
}

// A call with too few arguments reads a null variant for the rest, which the conversions turn into
// "", 0 or DataZero. The null is static because a reference is returned; other references are
// valid only while the list lives.
const QVariant& Arg(const QVariantList& parametros, int i) {
  static const QVariant nenhum;
  return i < parametros.size() ? parametros.at(i) : nenhum;
}

}  // namespace

void RegistraModuloDeScript(TCriadorDeModuloDeScript criador) { Criadores().push_back(std::move(criador)); }

// Builds new modules on each call, in registration order, and hands their ownership to the caller.
std::vector<std::unique_ptr<IModuloDeScript>> CriaModulosDeScript() {
  std::vector<std::unique_ptr<IModuloDeScript>> modulos;
  for (const TCriadorDeModuloDeScript& criador : Criadores()) modulos.push_back(criador());
  return modulos;
}

std::vector<TFuncaoDoScript> FuncoesDosModulosDeScript() {
  std::vector<TFuncaoDoScript> funcoes;
  // The modules last only until the loop ends, so their declarations are copied into the result.
  for (const auto& modulo : CriaModulosDeScript())
    for (const TFuncaoDoScript& f : modulo->Funcoes()) funcoes.push_back(f);
  return funcoes;
}

const QString TFunctions::kCategoria = QStringLiteral("Brisca");

namespace {
const std::vector<TFuncaoDoScript>& TodasAsFuncoes();
}

// Returns a reference, either to the shared static list or to this object's own copy. The copy is
// rebuilt by the next call that needs it, so callers should not hold the reference across calls.
const std::vector<TFuncaoDoScript>& TFunctions::Funcoes() const {
  const TEdicaoDoPrograma& edicao = Edicao();
  const std::vector<TFuncaoDoScript>& todas = TodasAsFuncoes();
  const int quantas = edicao.FuncoesDoScript;
  // Zero, a negative number or one that reaches the list's 18 entries means the whole list. With
  // 12, the list stops after CalcProxAquisitivoFerias.
  const bool todasAsFuncoes = quantas <= 0 || quantas >= static_cast<int>(todas.size());
  if (todasAsFuncoes && edicao.DescricaoDeValorNoScript.isEmpty()) return todas;
  // An edition registers the first functions of the list, described as it
  // has always described them.
  m_funcoesDaEdicao.assign(todas.begin(), todasAsFuncoes ? todas.end() : todas.begin() + quantas);
  // Changes the description in the copy, leaving the shared list as it was.
  if (!edicao.DescricaoDeValorNoScript.isEmpty())
    for (TFuncaoDoScript& f : m_funcoesDaEdicao)
      if (f.Nome == QLatin1String("Valor")) f.Descricao = edicao.DescricaoDeValorNoScript;
  return m_funcoesDaEdicao;
}

namespace {

const std::vector<TFuncaoDoScript>& TodasAsFuncoes() {
  using K = TValueKind;
  // Declarations and descriptions as registered, blanks included.
  static const std::vector<TFuncaoDoScript> funcoes = [] {
    // The field data marks a result that is a date: those rows are K::Float too, as is Valor,
    // whose result is a currency, so the kind alone cannot tell them apart.
    struct Linha {
      const char* nome;
      const char* declaracao;
      const char* descricao;
      int parametros;
      K resultado;
      bool data;
    };
    // Order matters, because an edition takes the first rows: one inserted in the middle would
    // shift what a given count covers. A new row also needs a branch in CallMethod under its
    // upper-case name.
    static const Linha linhas[] = {
        {"RPad", "function RPad(mTexto: String; mTamanho: Integer):String", " RPad function trim string to lenght", 2, K::String, false},
        {"Vazio", "function Vazio(mDados: Variant): Boolean", " Vazio function testa se vazio", 1, K::Boolean, false},
        {"Valor", "function Valor(mValor: String):Currency", "", 1, K::Float, false},
        {"Extenso", "function Extenso(mValor: Currency; mMoeda1: String;  mMoeda2: String; mSemAsteriscos: String):String",
         " Extenso function", 4, K::String, false},
        {"StrZero", "function StrZero(N: Double; Tamanho: integer): String", " StrZero function", 2, K::String, false},
        {"Espaceja", "function Espaceja(S: variant): String", " Espaceja function", 1, K::String, false},
        {"CharRem", "function CharRem(mTextoRemover: String; mVariavel: variant): String", " CharRem function", 2, K::String, false},
        {"ReplaceStr", "function ReplaceStr(mVariavel: variant; mTextoTrocar: String; ; mNovoTexto: String): String",
         " ReplaceStr function", 3, K::String, false},
        {"MyFormatDateTime", "function MyFormatDateTime(mFormatString: String; mData: TDateTime): String",
         " MyFormatDateTime function", 2, K::String, false},
        {"PrimeiroDiaDoMes", "function PrimeiroDiaDoMes(mData: TDateTime): TDateTime", " PrimeiroDiaDoMes function", 1, K::Float, true},
        {"UltimoDiaDoMes", "function UltimoDiaDoMes(mData: TDateTime): TDateTime", " UltimoDiaDoMes function", 1, K::Float, true},
        {"CalcProxAquisitivoFerias", "function CalcProxAquisitivoFerias(mData: TDateTime): TDateTime",
         " CalcProxAquisitivoFerias function", 1, K::Float, true},
        {"FiltraHistFuncionario", "function FiltraHistFuncionario(mOcorrencia: Integer): Integer",
         " FiltraHistFuncionario function Filtra Historico do funcionario para parte da ficha de registro", 1, K::Integer, false},
        {"DescrGrauInstrucao", "function DescrGrauInstrucao(mCodigo, mTabela, mApenasDescricao: String): String",
         " DescrGrauInstrucao function", 3, K::String, false},
        {"DescrEstCivil", "function DescrEstCivil(mCodigo, mTabela, mApenasDescricao: String): String",
         " DescrEstCivil function", 3, K::String, false},
        {"DescrRacaCor", "function DescrRacaCor(mCodigo, mTabela, mApenasDescricao: String): String",
         " DescrRacaCor function", 3, K::String, false},
        {"DescrTipoSalario", "function DescrTipoSalario(mCodigo, mTabela, mApenasDescricao: String): String",
         " DescrTipoSalario function", 3, K::String, false},
        {"AchaNomeMunicipio", "function AchaNomeMunicipio(mCodigo: String): String", " AchaNomeMunicipio function", 1,
         K::String, false},
    };
    std::vector<TFuncaoDoScript> lista;
    for (const Linha& l : linhas)
      lista.push_back({QLatin1String(l.nome), QLatin1String(l.declaracao), QLatin1String(l.descricao), TFunctions::kCategoria,
                       l.parametros, l.resultado, l.data});
    return lista;
  }();
  return funcoes;
}

}  // namespace

// The names are compared in upper case and case-sensitively, so the caller must pass them that
// way. An unknown name gives an invalid QVariant, not an error.
QVariant TFunctions::CallMethod(const QString& nome, const QVariantList& p) {
  try {
    if (nome == QLatin1String("RPAD")) return RPad(ComoTexto(Arg(p, 0)), ComoInteiro(Arg(p, 1)));
    // The variant is passed unconverted, so Vazio can judge the value in its original type.
    if (nome == QLatin1String("VAZIO")) return Vazio(Arg(p, 0));
    if (nome == QLatin1String("VALOR")) return Valor(Arg(p, 0));
    if (nome == QLatin1String("EXTENSO"))
      return Extenso(ComoMoeda(Arg(p, 0)), ComoTexto(Arg(p, 1)), ComoTexto(Arg(p, 2)), ComoTexto(Arg(p, 3)));
    if (nome == QLatin1String("STRZERO")) return StrZero(Arg(p, 0), ComoInteiro(Arg(p, 1)));
    if (nome == QLatin1String("ESPACEJA")) return Espaceja(Arg(p, 0));
    if (nome == QLatin1String("CHARREM")) return CharRem(ComoTexto(Arg(p, 0)), Arg(p, 1));
    if (nome == QLatin1String("REPLACESTR"))
      return ReplaceStr(ComoTexto(Arg(p, 0)), ComoTexto(Arg(p, 1)), ComoTexto(Arg(p, 2)));
    if (nome == QLatin1String("MYFORMATDATETIME")) return MyFormatDateTime(ComoTexto(Arg(p, 0)), ComoData(Arg(p, 1)));
    if (nome == QLatin1String("PRIMEIRODIADOMES")) return PrimeiroDiaDoMes(ComoData(Arg(p, 0)));
    if (nome == QLatin1String("ULTIMODIADOMES")) return UltimoDiaDoMes(ComoData(Arg(p, 0)));
    if (nome == QLatin1String("CALCPROXAQUISITIVOFERIAS")) return CalcProxAquisitivoFerias(ComoData(Arg(p, 0)));
    if (nome == QLatin1String("FILTRAHISTFUNCIONARIO")) return FiltraHistFuncionario(ComoInteiro(Arg(p, 0)));
    // The third argument is accepted and changes nothing.
    if (nome == QLatin1String("DESCRGRAUINSTRUCAO")) return DescrGrauInstrucao(ComoTexto(Arg(p, 0)), ComoTexto(Arg(p, 1)));
    if (nome == QLatin1String("DESCRRACACOR")) return DescrRacaCor(ComoTexto(Arg(p, 0)), ComoTexto(Arg(p, 1)));
    if (nome == QLatin1String("DESCRESTCIVIL")) return DescrEstCivil(ComoTexto(Arg(p, 0)), ComoTexto(Arg(p, 1)));
    if (nome == QLatin1String("DESCRTIPOSALARIO")) return DescrTipoSalario(ComoTexto(Arg(p, 0)), ComoTexto(Arg(p, 1)));
    if (nome == QLatin1String("ACHANOMEMUNICIPIO")) {
      // Answers an empty code with one blank before any conversion, since ComoInteiro would raise
      // an error on an empty text.
      if (Vazio(Arg(p, 0))) return QStringLiteral(" ");
      return AchaNomeMunicipio(static_cast<int>(ComoInteiro(Arg(p, 0).typeId() == QMetaType::QString
                                                                ? QVariant(Arg(p, 0).toString().trimmed())
                                                                : Arg(p, 0))));
    }
  } catch (const EErroDeConversao& erro) {
    // Turns a conversion error from the called function into the same exception type that the
    // argument conversions raise, keeping its text.
    Erro(erro.Texto());
  }
  return QVariant();
}

void RegistraFuncoesDoRelatorio() {
  // Lets repeated calls do nothing; without it, a second one would register another TFunctions and
  // list its functions twice.
  static bool registrado = false;
  if (registrado) return;
  registrado = true;
  RegistraModuloDeScript([] { return std::make_unique<TFunctions>(); });
}
