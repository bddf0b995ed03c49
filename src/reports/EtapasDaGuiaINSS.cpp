/*
 * Computes, edits, stores and prints the monthly social security guide (GPS). While being worked
 * on, the guide is a set of texts in m_textos, keyed by control name; one field table ties them to
 * the columns of the guide table and says how to convert them. Escolhe turns the typed period into
 * Competencia and decides between a new and a stored guide, Calcula fills the texts from sums over
 * MOVTO1, and CalculaTotais derives the totals from those texts. Grava checks and writes the
 * result, and PreparaImpressao works from the guide's key, so it comes after the saving. Methods
 * that read the stored guide rely on LocalizaGuia having placed the table on its record.
 */
#include "reports/EtapasDaGuiaINSS.h"

#include <QDate>
#include <QRegularExpression>
#include <optional>

#include "database/Conexao.h"
#include "database/EventosDoSistema.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Numeros.h"
#include "foundation/Valores.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/BloqueioDoMes.h"
#include "payroll/RegistroDaGeracao.h"
#include "payroll/RescisoesDoMes.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/TipoMovimento.h"
#include "reports/ConferenciaDeIdentificadores.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/uDMRelatorios.h"

namespace {

using K = TTipoDoCampoDaGuia;
// Two amounts of four decimals times two rates of four decimals, exact.
__extension__ typedef __int128 TProdutoExato;

// A row ties a control name to its column, its kind and its label. The kind steers the conversions
// in LeGuiaGPS, MudaAGuiaGravada, Grava and LinhaGravada, so a field added here is loaded,
// compared, stored and listed without touching those loops.
std::vector<TCampoDaGuia> MontaCampos() {
  return {
      {QStringLiteral("competencia"), QStringLiteral("COMPETENCIA"), K::Competencia, QStringLiteral("Competência"), 6},
      {QStringLiteral("mNumeroDaGPS"), QStringLiteral("NUMERODAGPS"), K::Texto, QStringLiteral("Nº da GPS"), 2},
      {QStringLiteral("mPeriodo"), QStringLiteral("PERIODO"), K::Texto, QStringLiteral("Competência"), 7},
      {QStringLiteral("mNumeroDeEmpregados"), QStringLiteral("NUMFUNCIONARIOS"), K::Inteiro, QStringLiteral("Nº de Empregados")},
      {QStringLiteral("mTipoIdentificacao"), QStringLiteral("TIPO_IDENT"), K::Texto, QStringLiteral("Tipo de Identificação"), 1},
      {QStringLiteral("mIdentificacao"), QStringLiteral("IDENTIFICADOR"), K::Texto, QStringLiteral("Identificação"), 18},
      {QStringLiteral("mCodigoFPAS"), QStringLiteral("COD_FPAS"), K::Texto, QStringLiteral("Código FPAS"), 5},
      {QStringLiteral("mCodigoPagamentoINSS"), QStringLiteral("CODPAGAMENTO"), K::Texto, QStringLiteral("Código Pagamento"), 4},
      {QStringLiteral("mCodigoTerceiros"), QStringLiteral("CODOUTENTIDADES"), K::Texto, QStringLiteral("Cód.Terceiros"), 4},
      {QStringLiteral("mSalarioFolha"), QStringLiteral("VLRFOLHA"), K::Valor, QStringLiteral("Empregados")},
      {QStringLiteral("mSalarioFolhaExtra"), QStringLiteral("VLRFOLHAEXTRA"), K::Valor, QStringLiteral("Outros Valores")},
      {QStringLiteral("mProlaboreAutonomos"), QStringLiteral("VLRAUTONOMOS"), K::Valor, QStringLiteral("Empregadores/Autônomos")},
      {QStringLiteral("mProlaboreAutonomosExtra"), QStringLiteral("VLRAUTONEXTRA"), K::Valor, QStringLiteral("Outros Valores")},
      {QStringLiteral("mBaseCalcSegurados"), QStringLiteral("BASECALCSEGURADOS"), K::Valor, QStringLiteral("Segurados")},
      {QStringLiteral("mValorDescontadoSegurados"), QStringLiteral("VLRDESCONTSEGURADOS"), K::Valor, QStringLiteral("Valor Calculado")},
      {QStringLiteral("mINSSParteEmpresaSobreEmpregados"), QStringLiteral("TXPARTEEMPRESA1"), K::Taxa, QStringLiteral("Empresa (%) s/ Empregados")},
      {QStringLiteral("mINSSParteEmpresaSobreEmpregador"), QStringLiteral("TXPARTEEMPRESA2"), K::Taxa, QStringLiteral("Empresa (%) s/ Empregadores")},
      {QStringLiteral("mParteDaEmpresa"), QStringLiteral("VLRPARTEEMPRESA"), K::Valor, QStringLiteral("Valor Calculado")},
      {QStringLiteral("mDeducoesFPAS"), QStringLiteral("VLRDEDUCFPAS"), K::Valor, QStringLiteral("(-) Deduções FPAS")},
      {QStringLiteral("mTotalBruto"), QStringLiteral("VLRTOTALBRUTO"), K::Valor, QStringLiteral("Total Bruto")},
      {QStringLiteral("mPercentualOutrasEntidades"), QStringLiteral("OUTENTIDTAXA1"), K::Taxa, QStringLiteral("Vlr.Out.Entidades (%)")},
      {QStringLiteral("mValorOutrasEntidades"), QStringLiteral("VLROUTENTID"), K::Valor, QStringLiteral("Vlr.Out.Entidades")},
      {QStringLiteral("mAtualizacaoMonetaria"), QStringLiteral("VLRATUALIZMONET"), K::Valor, QStringLiteral("Atualizacao Monetaria")},
      {QStringLiteral("mJuros"), QStringLiteral("VLRJUROS"), K::Valor, QStringLiteral("Juros/Multa")},
      {QStringLiteral("mTotalLiquido"), QStringLiteral("VLRLIQUIDO"), K::Valor, QStringLiteral("Total Líquido")},
      {QStringLiteral("mObservacao1"), QStringLiteral("OBSLINHA1"), K::Texto, QStringLiteral("Observação"), 50},
  };
}

// "#0.00" with the decimal comma.
QString DuasCasas(const Moeda& valor) { return valor.ArredondadoMetadeLongeDoZero(2).Texto(2, QLatin1Char(',')); }

const QString kCompetenciaInvalida = QStringLiteral("Erro: Competencia Invalida!");

// The sums of the guide, each over the month's entries of the workers of
// the department (all when none), with the type rule of the guide. The
// department and every value go bound.
struct TSomasDaGuia {
  // "YYYYMM" as the payroll entries carry it. For the 13th salary's guide this is December, not
  // the guide's own month 13.
  QString Competencia;
  std::optional<qint32> Departamento;  // none: the whole company
  // True sums the 13th salary entries alone; false leaves out both the 13th salary and the
  // vacation entries.
  bool Guia13 = false;

  // The list comes by value, so Sql can complete this copy and the caller may use the same values
  // for another sum.
  QVariant Valor(const QString& selecao, const QString& condicao, QVariantList parametros) const {
    const QString sql = Sql(selecao, condicao, parametros);
    return DMDaEmpresa().ConnectionDaEmpresa().Valor(sql, parametros);
  }

  // The statement of a sum, its parameters completed in `parametros`.
  QString Sql(const QString& selecao, const QString& condicao, QVariantList& parametros) const {
    // Parameters are positional, in the order of the text: the competence, those of `condicao`,
    // the department, then the movement types. `selecao` must hold no "?", as that would take the
    // competence's place. `condicao` may not be empty, because an AND stands on both sides of it;
    // Calcula passes "1 = 1" to count everyone.
    QString sql = QStringLiteral("SELECT ") + selecao +
                  QStringLiteral(" FROM MOVTO1 Movto1 LEFT OUTER JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Movto1.IDFUNCIONARIO"
                                 " WHERE Movto1.COMPETENCIA = CAST(? AS VARCHAR(6)) AND ") +
                  condicao;
    parametros.prepend(Competencia);
    if (Departamento) {
      sql += QStringLiteral(" AND F.IDDEPARTAMENTO = ?");
      parametros << *Departamento;
    }
    // The 13th type is bound for both guides; the vacation type follows only where the text has a
    // second "?" for it.
    parametros << TextoDoTipo(TTipoMovimento::DecimoTerceiro);
    if (!Guia13) parametros << TextoDoTipo(TTipoMovimento::Ferias);
    // ForaDoMesNormalDoDesligado receives the parameter list as well. It is called after the types
    // were added, so that any value it appends matches its place at the end of the statement.
    sql += Guia13 ? QStringLiteral(" AND Movto1.TIPOMOVTO = ?")
                  : QStringLiteral(" AND Movto1.TIPOMOVTO <> ? AND Movto1.TIPOMOVTO <> ? AND ") +
                        ForaDoMesNormalDoDesligado(QStringLiteral("Movto1"), parametros);
    return sql;
  }
};

// The pay of the employees the guide's payroll ("Empregados") adds up.
const QString kFolhaDosEmpregados =
    QStringLiteral("F.ICONTRCODCATEG IN ('101', '105', '104', '103') AND Movto1.INSS = 'S'");

// The pay an entry subject to INSS makes: a deduction with the incidence
// (absences, lost rest) takes its amount off the pay actually due, as the
// worker's own INSS base does; summed as it stands it would charge the
// company on absences.
const QString kSomaDaRemuneracao =
    QStringLiteral("SUM(CASE WHEN Movto1.TIPO = 'D' THEN -Movto1.VALOR ELSE Movto1.VALOR END)");

// A sum as the edits take it: empty for no entry.
QString TextoDaSoma(const QVariant& soma) {
  if (!soma.isValid() || soma.isNull()) return QString();
  return DuasCasas(ValorEmMoeda(soma));
}

}  // namespace

const std::vector<TCampoDaGuia>& CamposDaGuiaINSS() {
  // Built on the first call and kept for the life of the program, so the pointers CampoDaGuiaINSS
  // returns stay valid.
  static const std::vector<TCampoDaGuia> campos = MontaCampos();
  return campos;
}

const TCampoDaGuia* CampoDaGuiaINSS(const QString& controle) {
  for (const TCampoDaGuia& c : CamposDaGuiaINSS())
    if (c.Controle == controle) return &c;
  // A name outside the table gives null, which DefineTexto tests for.
  return nullptr;
}

// Adds both products before cutting, so the guide loses at most one fraction of a cent: 10.09 at
// 10 % twice is 2.018 and gives 2.01, where cutting each part would give 2.00. A single 1000.99 at
// 20 % is 200.198 and gives 200.19.
Moeda CortaEmDuasCasas(const Moeda& valor, const Moeda& taxa, const Moeda& outroValor, const Moeda& outraTaxa) {
  // In units of 10^-10 (four decimals each, then the percent): exact, then
  // to four decimals half away from zero, then cut at two.
  const TProdutoExato produto = static_cast<TProdutoExato>(valor.DezMilesimos()) * taxa.DezMilesimos() +
                                static_cast<TProdutoExato>(outroValor.DezMilesimos()) * outraTaxa.DezMilesimos();
  const bool negativo = produto < 0;
  // The sign is set aside because adding half before an integer division rounds correctly for
  // positive numbers alone; -200.198 thus gives -200.19, the mirror of the positive case.
  const TProdutoExato absoluto = negativo ? -produto : produto;
  const TProdutoExato quatroCasas = (absoluto + 500000) / 1000000;  // 10^-4 units, after the percent's /100
  const qint64 centavos = static_cast<qint64>(quatroCasas / 100);
  return Moeda::DeCentavos(negativo ? -centavos : centavos);
}

// Gives an empty code without a profile, which the four-digit check in Calcula then receives.
QString CodigoDePagamentoDaGPS(const TClssCadPerfilEmpresa& perfil, bool temPerfil) {
  if (!temPerfil) return QString();
  const QString doPerfil = perfil.INSSCodRecolhimento.trimmed();
  static const QStringList kGerais{QStringLiteral("2100"), QStringLiteral("2208"), QStringLiteral("2003"),
                                   QStringLiteral("2011")};
  // A particular code typed in the profile wins. The four general ones are worked out again from
  // the Simples option and the identifier, so a profile with "2100" that is in the Simples yields
  // "2003", or "2011" when its identifier type is "3".
  if (!doPerfil.isEmpty() && !kGerais.contains(doPerfil)) return doPerfil;
  const bool cei = perfil.TipoIdentificador.trimmed() == QLatin1String("3");
  if (perfil.OptaSimples.trimmed() == QLatin1String("2")) return cei ? QStringLiteral("2011") : QStringLiteral("2003");
  return cei ? QStringLiteral("2208") : QStringLiteral("2100");
}

// Rounds once, straight to the cent, halves away from zero: 1000.99 at 5.80 % is 58.05742 and
// gives 58.06, where CortaEmDuasCasas would give 58.05.
Moeda ArredondaEmDuasCasas(const Moeda& valor, const Moeda& taxa) {
  const TProdutoExato produto = static_cast<TProdutoExato>(valor.DezMilesimos()) * taxa.DezMilesimos();
  const bool negativo = produto < 0;
  const TProdutoExato absoluto = negativo ? -produto : produto;
  // 10^-10 units to cents: half a cent is 5 x 10^7.
  const qint64 centavos = static_cast<qint64>((absoluto + 50000000) / 100000000);
  return Moeda::DeCentavos(negativo ? -centavos : centavos);
}

// Starts on the month of the working date with guide number 1. The remaining texts are not touched
// here; Escolhe clears or loads them.
void TEtapasDaGuiaINSS::Abre() {
  Competencia = DataAtual.toString(QStringLiteral("yyyyMM"));
  m_textos[QStringLiteral("mPeriodo")] = DataAtual.toString(QStringLiteral("MM/yyyy"));
  m_textos[QStringLiteral("mNumeroDaGPS")] = QStringLiteral("1");
  CalculaProLabore = EmpresaAtual().Perfil.UsaProLabore;
}

// Marking also writes the period, such as "13/2024", and the guide number "13". Unmarking changes
// the flag and leaves both texts as they are.
void TEtapasDaGuiaINSS::Marca13Salario(bool marcado) {
  Guia13Salario = marcado;
  if (!marcado) return;
  m_textos[QStringLiteral("mPeriodo")] = QStringLiteral("13/") + QString::number(DataAtual.year());
  m_textos[QStringLiteral("mNumeroDaGPS")] = QStringLiteral("13");
}

// The competence has a member of its own and is answered from there; a control that was not filled
// yet reads as empty.
QString TEtapasDaGuiaINSS::Texto(const QString& controle) const {
  if (controle == QLatin1String("competencia")) return Competencia;
  const auto t = m_textos.find(controle);
  return t == m_textos.end() ? QString() : t->second;
}

// Amounts and rates are kept with a comma, as DuasCasas writes them, so "1234.5" is stored as
// "1234,5". Other kinds, and names outside the field table, are stored as given.
void TEtapasDaGuiaINSS::DefineTexto(const QString& controle, const QString& texto) {
  const TCampoDaGuia* campo = CampoDaGuiaINSS(controle);
  QString valor = texto;
  if (campo && (campo->Tipo == K::Valor || campo->Tipo == K::Taxa)) valor.replace(QLatin1Char('.'), QLatin1Char(','));
  m_textos[controle] = valor;
}

Moeda TEtapasDaGuiaINSS::Numero(const QString& controle) const { return ValorEmMoeda(Texto(controle)); }

// Computed amounts are put back as text with two decimals, so the next step of a calculation works
// on the rounded figure the user sees, not on a hidden exact one.
void TEtapasDaGuiaINSS::DefineNumero(const QString& controle, const Moeda& valor) { m_textos[controle] = DuasCasas(valor); }

// Although const, this moves the table to the record found. LeGuiaGPS, MudaAGuiaGravada, Grava and
// LinhaGravada then read or edit the record it stands on, so nothing may move the table in
// between.
bool TEtapasDaGuiaINSS::LocalizaGuia() const {
  TTabela& guias = DMMovimento().Tabelas().TabelaMovtoGPS();
  return guias.Localiza({QStringLiteral("COMPETENCIA"), QStringLiteral("NUMERODAGPS")},
                        {Competencia, Texto(QStringLiteral("mNumeroDaGPS")).trimmed()});
}

// Reads the period as "MM/YYYY". The answer tells the caller whether to calculate (Nova), to show
// the loaded texts (Existente) or to stop (Invalida).
TEtapasDaGuiaINSS::TEscolha TEtapasDaGuiaINSS::Escolhe(const std::function<bool(const QString& pergunta)>& recalcula) {
  const QString periodo = Texto(QStringLiteral("mPeriodo")).trimmed();
  const qint64 mes = ValorInteiro(periodo.left(2));
  const QString ano = periodo.mid(3, 4);
  // Month 13 is the 13th salary's guide; a month above it would be stored
  // as a competence no payroll has.
  bool anoValido = ano.size() == 4;
  // Four characters are not enough, as the year becomes part of a key. The month needs its two
  // digits as well: "3/2024" leaves "024" as the year and is refused.
  for (const QChar c : ano) anoValido = anoValido && c.isDigit();
  if (mes < 1 || mes > 13 || !anoValido) {
    AvisoAoUsuario(kCompetenciaInvalida);
    return TEscolha::Invalida;
  }
  // "03/2024" becomes "202403" and "13/2024" becomes "202413". Competencia keeps its former value
  // when the period is refused above.
  Competencia = ano + periodo.left(2);
  // The guide is summed from the month's workers: all of them, or none.
  if (mes <= 12) {
    const QString incompleta = MotivoDaGeracaoIncompleta(DMDaEmpresa().ConnectionDaEmpresa(),
                                                         QDate(ano.toInt(), static_cast<int>(mes), 1));
    if (!incompleta.isEmpty()) {
      AvisoAoUsuario(incompleta);
      return TEscolha::Invalida;
    }
  }
  if (!LocalizaGuia()) {
    LimpaTela();
    return TEscolha::Nova;
  }
  if (recalcula(QStringLiteral("GPS j? existe deseja recalcular ?"))) {
    // Only replacing a stored guide is barred by the closing; a month without this guide has
    // already left as Nova. The same rule holds in Grava.
    if (const QDate fechado = FechadoEm(DMMovimento(), UltimoDia()); fechado.isValid()) {
      AvisoAoUsuario(QStringLiteral("Erro: mês fechado em %1: a GPS gravada de %2 não é recalculada.")
                         .arg(DataDDMMAAAA(fechado), periodo));
      return TEscolha::Invalida;
    }
    // Competence and guide number survive the clearing, so Grava will find the same record and
    // edit it instead of inserting a second one.
    LimpaTela();
    return TEscolha::Nova;
  }
  LeGuiaGPS();
  return TEscolha::Existente;
}

// "202402" gives 2024-02-29 and "202413" gives 2024-12-31. This is the date the closing of the
// month is asked for.
QDate TEtapasDaGuiaINSS::UltimoDia() const {
  const int ano = Competencia.left(4).toInt();
  const int mes = Competencia.mid(4, 2).toInt();
  // The 13th salary's guide belongs to December.
  return UltimoDiaDoMes(QDate(ano, mes >= 1 && mes <= 12 ? mes : 12, 1));
}

// Needs the table on the guide's record. Both sides are brought to the form of the field's kind
// before comparing, so a difference of format alone is no change; the first real difference ends
// the search.
bool TEtapasDaGuiaINSS::MudaAGuiaGravada() const {
  const TTabela& guias = DMMovimento().Tabelas().TabelaMovtoGPS();
  for (const TCampoDaGuia& c : CamposDaGuiaINSS()) {
    const QVariant gravado = guias.Valor(c.Coluna);
    const QString texto = Texto(c.Controle);
    switch (c.Tipo) {
      case K::Competencia:
        if (gravado.toString().trimmed() != Competencia) return true;
        break;
      case K::Inteiro:
        // A stored null counts as zero employees.
        if (static_cast<qint64>(Valor(texto)) != (gravado.isNull() ? 0 : ValorInteiro(TextoDoValor(gravado)))) return true;
        break;
      case K::Valor:
      case K::Taxa:
        // Compared at two decimals because the texts hold no more: a stored 10.0040 equals
        // "10,00".
        if (ValorEmMoeda(texto).ArredondadoMetadeLongeDoZero(2) != ValorEmMoeda(gravado).ArredondadoMetadeLongeDoZero(2))
          return true;
        break;
      case K::Texto:
        if (texto.trimmed() != gravado.toString().trimmed()) return true;
        break;
    }
  }
  return false;
}

// Period and number name the guide being worked on and must outlive the clearing; the competence
// is not kept in m_textos at all.
void TEtapasDaGuiaINSS::LimpaTela() {
  for (const TCampoDaGuia& c : CamposDaGuiaINSS())
    if (c.Controle != QLatin1String("mPeriodo") && c.Controle != QLatin1String("mNumeroDaGPS") &&
        c.Tipo != K::Competencia)
      m_textos[c.Controle].clear();
}

// Call it after LocalizaGuia has succeeded. Null amounts and counts become empty texts, so a field
// never filled is not shown as "0,00".
void TEtapasDaGuiaINSS::LeGuiaGPS() {
  const TTabela& guias = DMMovimento().Tabelas().TabelaMovtoGPS();
  for (const TCampoDaGuia& c : CamposDaGuiaINSS()) {
    const QVariant valor = guias.Valor(c.Coluna);
    switch (c.Tipo) {
      case K::Competencia:
        Competencia = valor.toString().trimmed();
        break;
      case K::Inteiro:
        m_textos[c.Controle] = valor.isNull() ? QString() : QString::number(ValorInteiro(TextoDoValor(valor)));
        break;
      case K::Valor:
      case K::Taxa:
        m_textos[c.Controle] = valor.isNull() ? QString() : DuasCasas(ValorEmMoeda(valor));
        break;
      case K::Texto:
        m_textos[c.Controle] = valor.toString().trimmed();
        break;
    }
  }
}

namespace {

TSomasDaGuia SomasDaGuia(const QString& competencia, bool guia13, const QString& departamentoDigitado) {
  TSomasDaGuia somas;
  somas.Guia13 = guia13;
  // The 13th salary's entries are looked for in December: "202413" becomes "202412", and the type
  // rule in Sql separates them from that month's ordinary pay.
  somas.Competencia = guia13 ? competencia.left(4) + QStringLiteral("12") : competencia;
  const QString departamento = departamentoDigitado.trimmed();
  // An empty department means the whole company, so no filter is added.
  if (!departamento.isEmpty()) {
    const QVariant id = DMDaEmpresa().ConnectionDaEmpresa().Valor(
        QStringLiteral("SELECT IDDEPARTAMENTO FROM DEPARTAMENTOS WHERE CODIGO = CAST(? AS VARCHAR(100))"), {departamento});
    // A code no department has matches no worker, as the lookup left it.
    somas.Departamento = id.isValid() && !id.isNull() ? id.toInt() : -1;
  }
  return somas;
}

// The codes of the month's workers that no sum of the guide takes: their
// pay is left out while their deductions (family allowance) are not.
// `soAsVazias`: only those whose category nobody typed, as "funcionário
// 1-9 ANA SALARIO" (a category the guide does not take is the clerk's choice).
QStringList TrabalhadoresSemCategoria(const TSomasDaGuia& somas, bool soAsVazias = false) {
  // Repeats the competence, department and type rules of TSomasDaGuia::Sql, so that the workers
  // named are the ones behind the sums. A change to those rules there has to be made here too.
  QString sql = QStringLiteral(
      "SELECT DISTINCT F.CODIGO, F.NOME FROM MOVTO1 Movto1 JOIN TRABALHADOR F ON F.IDFUNCIONARIO = Movto1.IDFUNCIONARIO"
      " WHERE Movto1.COMPETENCIA = CAST(? AS VARCHAR(6))");
  // The null test stands apart because NOT IN is not true for a null. The categories listed are
  // those of kFolhaDosEmpregados together with those of the pro-labore sum in Calcula; one added
  // there belongs here as well.
  sql += soAsVazias ? QStringLiteral(" AND COALESCE(TRIM(F.ICONTRCODCATEG), '') = ''")
                    : QStringLiteral(" AND (F.ICONTRCODCATEG IS NULL OR TRIM(F.ICONTRCODCATEG) NOT IN "
                                     "('101', '105', '104', '103', '721', '723', '13'))");
  // Filled in the order of the "?" in the text: competence, department, types, then whatever the
  // last condition adds.
  QVariantList parametros{somas.Competencia};
  if (somas.Departamento) {
    sql += QStringLiteral(" AND F.IDDEPARTAMENTO = ?");
    parametros << *somas.Departamento;
  }
  parametros << TextoDoTipo(TTipoMovimento::DecimoTerceiro);
  if (!somas.Guia13) parametros << TextoDoTipo(TTipoMovimento::Ferias);
  sql += somas.Guia13 ? QStringLiteral(" AND Movto1.TIPOMOVTO = ?")
                      : QStringLiteral(" AND Movto1.TIPOMOVTO <> ? AND Movto1.TIPOMOVTO <> ? AND ") +
                            ForaDoMesNormalDoDesligado(QStringLiteral("Movto1"), parametros);
  sql += QStringLiteral(" ORDER BY 1");
  QStringList codigos;
  TConsulta consulta = DMDaEmpresa().ConnectionDaEmpresa().Executa(sql, parametros);
  while (consulta.next())
    codigos << (soAsVazias ? NomeDoFuncionarioNaConferencia(consulta.value(0).toString(), consulta.value(1).toString())
                           : consulta.value(0).toString().trimmed());
  return codigos;
}

}  // namespace

// Uses the statement behind the guide's "Empregados" amount, split by worker, so the map adds up
// to the same payroll. A worker without a matching entry has no key in it.
std::map<qint64, Moeda> FolhaDaGuiaDo13PorTrabalhador(int ano, const QString& idDepartamento) {
  TSomasDaGuia somas;
  somas.Guia13 = true;
  somas.Competencia = QString::number(ano) + QStringLiteral("12");
  // The department's id comes here directly as text, whereas SomasDaGuia receives a code and looks
  // the id up.
  if (!idDepartamento.trimmed().isEmpty()) somas.Departamento = idDepartamento.trimmed().toInt();
  QVariantList parametros;
  const QString sql =
      somas.Sql(QStringLiteral("Movto1.IDFUNCIONARIO, ") + kSomaDaRemuneracao, kFolhaDosEmpregados, parametros) +
      QStringLiteral(" GROUP BY Movto1.IDFUNCIONARIO");
  std::map<qint64, Moeda> folha;
  TConsulta consulta = DMDaEmpresa().ConnectionDaEmpresa().Executa(sql, parametros);
  while (consulta.next()) folha[consulta.value(0).toLongLong()] = ValorEmMoeda(consulta.value(1));
  return folha;
}

// The questions and the register checks come first and the texts are filled afterwards, so
// SemTrabalhadores and Recusada leave the screen's values untouched. The rates are written before
// CalculaTotais, which reads them back from the texts.
TEtapasDaGuiaINSS::TCalculo TEtapasDaGuiaINSS::Calcula(
    const std::function<bool(const QString& pergunta)>& emiteZerada) {
  TDMRelatorios& dm = DMRelatorios();
  // Turns event codes into the ids MOVTO1 stores, in the order given; a condition using the list
  // needs one "?" for each.
  const auto ids = [&dm](std::initializer_list<int> codigos) {
    QVariantList lista;
    for (int codigo : codigos) lista << dm.IdDoEvento(QString::number(codigo));
    return lista;
  };
  const TSomasDaGuia somas = SomasDaGuia(Competencia, Guia13Salario, Departamento);
  // A month nobody was calculated in gives a zero guide: the user may be
  // on the wrong month, so it is asked before anything is filled.
  const QVariant calculados = somas.Valor(QStringLiteral("COUNT(DISTINCT Movto1.IDFUNCIONARIO)"), QStringLiteral("1 = 1"), {});
  if (calculados.toLongLong() == 0 &&
      !emiteZerada(QStringLiteral("Nenhum trabalhador calculado na competência %1. Deseja emitir a GPS zerada ?")
                       .arg(Texto(QStringLiteral("mPeriodo")).trimmed())))
    return TCalculo::SemTrabalhadores;

  // A worker paid by his termination is in the guide once: his normal month, where an older base holds it, is not.
  if (!somas.Guia13)
    if (const QStringList deixados = MesesNormaisDeixadosDeFora(DMDaEmpresa().ConnectionDaEmpresa(), Competencia);
        !deixados.isEmpty())
      AvisoAoUsuario(deixados.join(QLatin1Char('\n')));
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const TClssCadPerfilEmpresa& perfil = empresa.Perfil;
  // A negative Codigo marks a company without a profile; its fields are then not relied on.
  const bool temPerfil = perfil.Codigo >= 0;
  // Outside the Simples the company owes its 20 %, RAT x FAP and the third
  // parties on the employees' pay; in the Simples with the contribution
  // substituted (annexes I to III) only the employees' own INSS is
  // collected; annex IV (not substituted) owes its part and RAT x FAP but
  // no third parties. With both kinds of activity (type 3) the company's
  // part follows the revenue of the activities not substituted, which no
  // register here keeps: that guide is refused rather than charged whole.
  const bool noSimples = perfil.OptaSimples.trimmed() == QLatin1String("2");
  const QString tipoNoSimples = perfil.EmpSimplesTipoTributINSS.trimmed();
  // Any type other than "2" and "3", a blank one included, counts as substituted and so brings no
  // company part. Type "3" is not substituted here but is refused further down.
  const bool substituida = noSimples && tipoNoSimples != QLatin1String("2") && tipoNoSimples != QLatin1String("3");
  const QString pagamento = CodigoDePagamentoDaGPS(perfil, temPerfil);
  {
    TConferenciaDeIdentificadores c;
    // Each field named where the clerk types it, by its label there.
    const QString perfis = QStringLiteral(" do perfil da empresa, em Arquivo > Empresas > Perfis de Empresas");
    const QString complementares = QStringLiteral(" em Arquivo > Empresas > Dados Complementares da Empresa");
    c.Onde(QStringLiteral("perfil"), QStringLiteral("\"Perfil\" da página Principal") + complementares +
                                         QStringLiteral("; os perfis se cadastram em Perfis de Empresas"));
    c.Onde(QStringLiteral("FPAS"), QStringLiteral("\"Codigo FPAS\"") + perfis);
    c.Onde(QStringLiteral("código de pagamento"), QStringLiteral("\"INSS Cod.Recolhimento\"") + perfis);
    c.Onde(QStringLiteral("RAT"), QStringLiteral("\"Alíquota RAT\" da página Outros Dados") + complementares);
    // A worker of the month without his category has his pay left out of
    // every sum of the guide: no guide is computed without it.
    c.Onde(QStringLiteral("categoria"), QStringLiteral("\"Categoria do Trabalhador\" da página Infor.Contrato em Gestao "
                                                       "de Pessoal > Cadastros > Trabalhadores"));
    for (const QString& trabalhador : TrabalhadoresSemCategoria(somas, true)) c.Vazio(trabalhador, QStringLiteral("categoria"));
    const QString quem = QStringLiteral("empresa ") + empresa.Codigo.trimmed();
    if (!temPerfil) c.Vazio(quem, QStringLiteral("perfil"));
    c.Digitos(quem, QStringLiteral("FPAS"), perfil.CodFPAS, 3, true);
    c.Digitos(quem, QStringLiteral("código de pagamento"), pagamento, 4, true);
    // Asked for only where the company owes its own part, as the rate goes unused otherwise. Zero
    // and negative values count as missing.
    if (temPerfil && !substituida && !(empresa.AliqRAT > 0)) c.Vazio(quem, QStringLiteral("RAT"));
    if (noSimples && tipoNoSimples == QLatin1String("3"))
      c.Falta(quem, QStringLiteral("a receita de cada atividade do Simples tipo 3 (substituídas e não substituídas), "
                                   "pela qual a parte da empresa se proporcionaliza"));
    // The findings are gathered before this point, so that a register with several gaps is
    // reported in one go.
    if (!c.MostraProblemas(QStringLiteral("GPS não calculada"))) return TCalculo::Recusada;
  }

  CursorDeEspera ocupado;
  m_textos[QStringLiteral("mTipoIdentificacao")] = perfil.TipoIdentificador.trimmed();
  // Chosen by the same identifier type that CodigoDePagamentoDaGPS tests, which keeps the payment
  // code and the number printed beside it in agreement.
  m_textos[QStringLiteral("mIdentificacao")] =
      (perfil.TipoIdentificador.trimmed() == QLatin1String("3") ? empresa.COD_CEI : empresa.CPF_CNPJ).trimmed();
  m_textos[QStringLiteral("mCodigoFPAS")] = perfil.CodFPAS.trimmed();
  m_textos[QStringLiteral("mCodigoPagamentoINSS")] = pagamento;
  m_textos[QStringLiteral("mCodigoTerceiros")] = perfil.CodTerceiros.trimmed();
  double taxaSobreEmpregados = 0;
  double taxaSobreEmpregador = 0;
  double taxaTerceiros = 0;
  // With the contribution substituted the three rates stay at zero, so the company's part and the
  // third parties come out as 0,00 and the insured's own INSS remains.
  if (!substituida) {
    // The FAP ranges from 0,5 to 2,0: a register that leaves it blank gets
    // the neutral factor, never a RAT cancelled by a missing multiplier.
    const double fap = empresa.AliqFAP > 0 ? empresa.AliqFAP : 1.0;
    // RAT times FAP falls on the employees' pay alone: with 20 %, a RAT of 2 and a FAP of 1.5, the
    // employees' rate is 23 and the employers' stays 20.
    taxaSobreEmpregados = perfil.INSSTaxaEmpresa1 + empresa.AliqRAT * fap;
    taxaSobreEmpregador = perfil.INSSTaxaEmpresa1;
    if (!noSimples) taxaTerceiros = perfil.TaxaTerceiros1;
  }
  // The rate is rounded to two decimals before use: 20 + 1 x 1.2345 becomes "21,23", and the
  // totals are computed from that text, so the printed rate explains the printed amount.
  const auto taxa = [](double valor) { return FormataNumero(Arredonda(2, valor), 6, 2).trimmed(); };
  DefineTexto(QStringLiteral("mINSSParteEmpresaSobreEmpregados"), taxa(taxaSobreEmpregados));
  DefineTexto(QStringLiteral("mINSSParteEmpresaSobreEmpregador"), taxa(taxaSobreEmpregador));
  DefineTexto(QStringLiteral("mPercentualOutrasEntidades"), taxa(taxaTerceiros));

  // Every employee whose pay the guide's payroll sums, apprentices too.
  const QVariant empregados =
      somas.Valor(QStringLiteral("COUNT(DISTINCT Movto1.IDFUNCIONARIO)"), kFolhaDosEmpregados, {});
  m_textos[QStringLiteral("mNumeroDeEmpregados")] = QString::number(empregados.toLongLong());
  m_textos[QStringLiteral("mSalarioFolha")] =
      TextoDaSoma(somas.Valor(kSomaDaRemuneracao, kFolhaDosEmpregados, {}));
  // Five ids for the five "?" of condicaoSegurados. An event added here needs another "?" there,
  // or the following parameters would shift.
  const QVariantList segurados =
      ids({EventoDoSistema::kINSS, EventoDoSistema::kINSSPrestadores, EventoDoSistema::kINSSContribuinteIndividual,
           EventoDoSistema::kINSSFerias, EventoDoSistema::kINSS13Salario});
  // Shared by the amount withheld and its base, so both cover the same workers and events.
  const QString condicaoSegurados =
      QStringLiteral("F.ICONTRCODCATEG IN ('101', '105', '104', '103', '723') AND Movto1.IDEVENTO IN (?, ?, ?, ?, ?)");
  // Summed as stored, without the sign change of kSomaDaRemuneracao, which would turn entries of
  // kind 'D' negative when the guide has to collect them.
  m_textos[QStringLiteral("mValorDescontadoSegurados")] =
      TextoDaSoma(somas.Valor(QStringLiteral("SUM(Movto1.VALOR)"), condicaoSegurados, segurados));
  // The month's social security (922) is calculated on the whole pay, the
  // share of a vacation it carries included; that share's own entry (926)
  // keeps it as its base too, and counts alone only in a month whose 922
  // came to nothing.
  QVariantList daBase = segurados;
  // Four more values for the NOT condition below, in its order: the vacation event and its type,
  // then the type and the event looked for in the subquery.
  daBase << dm.IdDoEvento(QString::number(EventoDoSistema::kINSSFerias)) << TextoDoTipo(TTipoMovimento::Normal)
         << TextoDoTipo(TTipoMovimento::Normal) << dm.IdDoEvento(QString::number(EventoDoSistema::kINSS));
  // A worker whose month has a 922 with base 3000.00 and a 926 with base 1000.00 counts 3000.00,
  // not 4000.00. The amounts withheld above are still added for both entries.
  m_textos[QStringLiteral("mBaseCalcSegurados")] = TextoDaSoma(somas.Valor(
      QStringLiteral("SUM(Movto1.BASECALC)"),
      condicaoSegurados +
          QStringLiteral(" AND NOT (Movto1.IDEVENTO = ? AND Movto1.TIPOMOVTO = ? AND EXISTS (SELECT 1 FROM MOVTO1 Mes"
                         " WHERE Mes.IDFUNCIONARIO = Movto1.IDFUNCIONARIO AND Mes.COMPETENCIA = Movto1.COMPETENCIA"
                         " AND Mes.TIPOMOVTO = ? AND Mes.IDEVENTO = ?))"),
      daBase));
  // The parentheses are essential: Sql joins its own filters with AND, and a bare OR would let in
  // family allowance or marked entries from outside the month.
  m_textos[QStringLiteral("mDeducoesFPAS")] = TextoDaSoma(
      somas.Valor(QStringLiteral("SUM(Movto1.VALOR)"), QStringLiteral("(Movto1.CODFPAS = 'S' OR Movto1.IDEVENTO = ?)"),
                  ids({EventoDoSistema::kSalarioFamilia})));
  // Without the option the field is left alone, so an amount typed by hand stays and enters the
  // total.
  if (CalculaProLabore)
    m_textos[QStringLiteral("mProlaboreAutonomos")] = TextoDaSoma(
        somas.Valor(kSomaDaRemuneracao,
                    QStringLiteral("F.ICONTRCODCATEG IN ('721', '723', '13') AND Movto1.INSS = 'S'"), {}));
  // Level 0 derives every total, which is why the sums and rates have to be in the texts by now.
  CalculaTotais(0);
  return TCalculo::Feita;
}

// Last barrier before saving: refuses a guide without an identification or with a negative total,
// and tells the reason.
bool TEtapasDaGuiaINSS::Confere() const {
  const QString tipo = Texto(QStringLiteral("mTipoIdentificacao")).trimmed();
  QString identificacao = Texto(QStringLiteral("mIdentificacao"));
  identificacao.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  // Punctuation is removed first, so "00.000.000/0000-00" counts as no number just like an empty
  // field.
  if (identificacao.isEmpty() || identificacao.count(QLatin1Char('0')) == identificacao.size()) {
    AvisoAoUsuario(QStringLiteral("Erro: a empresa não tem %1 cadastrado: a GPS não pode ser emitida.")
                       .arg(tipo == QLatin1String("3") ? QStringLiteral("CEI/CAEPF") : QStringLiteral("CNPJ")));
    return false;
  }
  for (const char* controle : {"mTotalBruto", "mTotalLiquido"}) {
    const Moeda valor = Numero(QString::fromLatin1(controle));
    // Zero passes, since the user may have agreed to a zero guide in Calcula.
    if (valor >= Moeda()) continue;
    QString texto = QStringLiteral("Erro: a GPS ficaria com valor negativo (%1): ").arg(DuasCasas(valor));
    // Takes the wider list, which includes categories typed but not summed by the guide: such pay
    // is missing from the contributions, which may explain the negative total.
    const QStringList semCategoria = TrabalhadoresSemCategoria(SomasDaGuia(Competencia, Guia13Salario, Departamento));
    texto += semCategoria.isEmpty()
                 ? QStringLiteral("as deduções passam das contribuições do mês.")
                 : QStringLiteral("falta a categoria dos trabalhadores %1.").arg(semCategoria.join(QStringLiteral(", ")));
    AvisoAoUsuario(texto);
    return false;
  }
  return true;
}

// `nivel` is the first step to redo, and all later ones follow. With pay 3000.00 at 23 %, insured
// 300.00, deductions 50.00 and third parties at 5.80 %, the company's part is 690.00, the gross
// 990.00 then 940.00, the third parties 174.00 and the net 1114.00.
void TEtapasDaGuiaINSS::CalculaTotais(int nivel) {
  const auto n = [this](const char* controle) { return Numero(QString::fromLatin1(controle)); };
  if (nivel <= 0) {
    DefineNumero(QStringLiteral("mParteDaEmpresa"),
                 CortaEmDuasCasas(n("mSalarioFolha") + n("mSalarioFolhaExtra"), n("mINSSParteEmpresaSobreEmpregados"),
                                  n("mProlaboreAutonomos") + n("mProlaboreAutonomosExtra"),
                                  n("mINSSParteEmpresaSobreEmpregador")));
    DefineNumero(QStringLiteral("mTotalBruto"), n("mValorDescontadoSegurados") + n("mParteDaEmpresa"));
  }
  if (nivel <= 1) DefineNumero(QStringLiteral("mTotalBruto"), n("mValorDescontadoSegurados") + n("mParteDaEmpresa"));
  // Subtracts from the total already on the screen, so it is right only straight after the line
  // above has rebuilt it. Starting at level 2 would take the deductions off twice.
  if (nivel <= 2) DefineNumero(QStringLiteral("mTotalBruto"), n("mTotalBruto") - n("mDeducoesFPAS"));
  // The third parties are rounded to the cent, as the government's own
  // programs round them: cut, 1 049,25 would be one cent short of 1 049,26.
  if (nivel <= 3)
    DefineNumero(QStringLiteral("mValorOutrasEntidades"),
                 ArredondaEmDuasCasas(n("mSalarioFolha") + n("mSalarioFolhaExtra"), n("mPercentualOutrasEntidades")));
  if (nivel <= 4)
    DefineNumero(QStringLiteral("mTotalLiquido"),
                 n("mTotalBruto") + n("mValorOutrasEntidades") + n("mAtualizacaoMonetaria") + n("mJuros"));
}

void TEtapasDaGuiaINSS::SaiDoCampo(const QString& controle) {
  // A field maps to the first step that depends on it without overwriting what was just typed: the
  // company's part enters at 1, after the step that computes it, and the third parties' amount at
  // 4. The deductions enter at 1, not 2, so that the gross total is rebuilt first. A control not
  // listed here recalculates nothing.
  static const std::map<QString, int> kNiveis{
      {QStringLiteral("mValorDescontadoSegurados"), 0}, {QStringLiteral("mINSSParteEmpresaSobreEmpregados"), 0},
      {QStringLiteral("mINSSParteEmpresaSobreEmpregador"), 0}, {QStringLiteral("mParteDaEmpresa"), 1},
      {QStringLiteral("mDeducoesFPAS"), 1}, {QStringLiteral("mPercentualOutrasEntidades"), 3},
      {QStringLiteral("mValorOutrasEntidades"), 4}, {QStringLiteral("mAtualizacaoMonetaria"), 4},
      {QStringLiteral("mJuros"), 4}};
  const auto nivel = kNiveis.find(controle);
  if (nivel != kNiveis.end()) CalculaTotais(nivel->second);
}

// Returns true when the table holds the guide as shown, which includes an unchanged guide of a
// closed month. False comes after a failed check, a closed month or a refused write.
bool TEtapasDaGuiaINSS::Grava() {
  if (!Confere()) return false;
  TTabela& guias = DMMovimento().Tabelas().TabelaMovtoGPS();
  // Both the choice between editing and inserting and the comparison below depend on this call,
  // which also places the table on the record.
  const bool gravada = LocalizaGuia();
  // A closed month's guide stays as it was closed: printed again, never changed.
  if (const QDate fechado = FechadoEm(DMMovimento(), UltimoDia()); gravada && fechado.isValid()) {
    // Nothing differs, so success is reported without writing and the caller can go on to print.
    if (!MudaAGuiaGravada()) return true;
    AvisoAoUsuario(QStringLiteral("Erro: mês fechado em %1: a GPS gravada de %2 não muda.")
                       .arg(DataDDMMAAAA(fechado), Texto(QStringLiteral("mPeriodo")).trimmed()));
    return false;
  }
  if (gravada)
    guias.Edita();
  else
    guias.Insere();
  for (const TCampoDaGuia& c : CamposDaGuiaINSS()) {
    const QString texto = Texto(c.Controle);
    switch (c.Tipo) {
      case K::Competencia:
        guias.DefineValor(c.Coluna, Competencia);
        break;
      case K::Inteiro:
        guias.DefineValor(c.Coluna, static_cast<qint64>(Valor(texto)));
        break;
      case K::Valor:
      case K::Taxa:
        guias.DefineValor(c.Coluna, QVariant::fromValue(ValorEmMoeda(texto)));
        break;
      case K::Texto:
        // Stored as typed; LeGuiaGPS and MudaAGuiaGravada trim what they read, so outer spaces do
        // not count as a change.
        guias.DefineValor(c.Coluna, texto);
        break;
    }
  }
  if (!guias.Grava()) return false;
  // Posting may already have sent the row on. Changes still pending are applied now, and their
  // failure is the result of the whole saving.
  return !guias.TemAlteracoesPendentes() || guias.AplicaAlteracoes();
}

// Gives the stored values, not the texts on the screen, as pairs of column and text in the order
// of the field table. Amounts use a decimal point here instead of the screen's comma, null becomes
// empty, and without a stored guide the list is empty.
QList<QPair<QString, QString>> TEtapasDaGuiaINSS::LinhaGravada() const {
  QList<QPair<QString, QString>> linha;
  if (!LocalizaGuia()) return linha;
  const TTabela& guias = DMMovimento().Tabelas().TabelaMovtoGPS();
  for (const TCampoDaGuia& c : CamposDaGuiaINSS()) {
    const QVariant valor = guias.Valor(c.Coluna);
    QString texto;
    if (c.Tipo == K::Valor || c.Tipo == K::Taxa)
      texto = valor.isNull() ? QString() : ValorEmMoeda(valor).ArredondadoMetadeLongeDoZero(2).Texto(2, QLatin1Char('.'));
    else if (c.Tipo == K::Inteiro)
      texto = valor.isNull() ? QString() : QString::number(ValorInteiro(TextoDoValor(valor)));
    else
      texto = valor.toString().trimmed();
    linha.append({c.Coluna, texto});
  }
  return linha;
}

// Hands over the competence and the guide number, none of the amounts on the screen. The company
// and department variables are set once the model is loaded, and the report returned is the one
// CarregaModelo gave.
TRelatorio& TEtapasDaGuiaINSS::PreparaImpressao(TDMRelatorios& dm, const QString& modelo) const {
  dm.ListaGuiaGPS(Competencia, Texto(QStringLiteral("mNumeroDaGPS")).trimmed());
  TRelatorio& relatorio = dm.CarregaModelo(modelo);
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const QString departamento = Departamento.trimmed();
  const QList<QPair<QString, QVariant>> variaveis{
      {QStringLiteral("mNomEmpresa"), empresa.Nome},
      {QStringLiteral("mCNPJEmpresa"), empresa.CPF_CNPJ},
      {QStringLiteral("mDepartamento"), Departamento},
      {QStringLiteral("mDescrDepartamento"), NomeDoDepartamento(departamento)},
      {QStringLiteral("mMsgCabecalho"), departamento.isEmpty() ? QStringLiteral("GPS Normal")
                                                                : QStringLiteral("GPS Normal Depto ") + departamento},
      {QStringLiteral("mDataAtual"), DataAtual.toString(QStringLiteral("dd/MM/yyyy"))},
      {QStringLiteral("mNomCliente"), QString(QLatin1String(""))},
  };
  for (const auto& [nome, valor] : variaveis) dm.DefineVariavelRelatorio(nome, valor);
  dm.DefineVariaveisEmpresa();
  return relatorio;
}
