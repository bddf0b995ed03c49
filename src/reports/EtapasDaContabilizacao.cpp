/*
 * Carries a period's payroll to a journal file in guarded stages. Queried rows are copied into
 * this object as values; the formulas of the accounting groups then turn them into summary rows,
 * which become debit and credit lines and finally the file. Summary and journal rows live in the
 * accounting data module behind m_dm, so both sides have to be emptied together, which
 * LimpaDepoisDe does. m_etapa records how far the run has come: a stage checks it on entry and
 * raises it after its work is complete. Failures are mostly told to the user here and come back as
 * false or a result code.
 */
#include "reports/EtapasDaContabilizacao.h"

#include <QDir>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Globais.h"
#include "foundation/Numeros.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Textos.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/MacrosDaFormula.h"
#include "payroll/prExpr.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/RegistrosDaEmpresa.h"
#include "registers/RotinasDosCadastros.h"
#include "reports/uDMContabilizacao.h"
#include "reports/uDMRelatorios.h"

namespace {

// The payroll of the period by movement type, event, kind and description;
// discounts count negative.
const QString kTotaisDaFolha = QStringLiteral(
    "SELECT M.TIPOMOVTO, E.CODIGO AS EVENTO, M.TIPO, M.DESCRICAO, "
    "SUM(CASE WHEN M.TIPO = 'D' THEN -M.VALOR ELSE M.VALOR END) AS \"Valor\", SUM(M.BASECALC) AS BASECALC "
    "FROM MOVTO1 M LEFT OUTER JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO "
    "WHERE M.VALOR <> 0 AND M.DATA BETWEEN ? AND ? "
    "GROUP BY M.TIPOMOVTO, E.CODIGO, M.TIPO, M.DESCRICAO ORDER BY 1, 2, 3, 4");
// Every FGTS part the months stored: the 13th of the notice a termination
// indemnifies is 13th salary too, and goes with it.
const QString kFGTSDaCompetencia = QStringLiteral(
    "SELECT SUM(FGTSNORVLR) AS \"ValorFGTSNormal\", SUM(FGTSFERVLR) AS \"ValorFGTSFerias\", "
    "SUM(COALESCE(FGTS13SVLR, 0) + COALESCE(FGTS13SIDENVLR, 0)) AS \"ValorFGTS13Salario\", "
    "SUM(FGTSRESCVLR) AS \"ValorFGTSRescisao\", "
    "SUM(FGTSIDENVLR) AS \"ValorFGTSRescIndenizado\" FROM MOVTO2 WHERE COMPETENCIA = CAST(? AS VARCHAR(100))");
// The order decides an amount: GuiaINSS takes the first row, so the guide that sorts first by
// NUMERODAGPS, then by IDMOVTOGPS, is the one the formulas see.
const QString kGuiasDaCompetencia = QStringLiteral(
    "SELECT VLRLIQUIDO FROM MOVTOGPS WHERE COMPETENCIA = CAST(? AS VARCHAR(100)) ORDER BY NUMERODAGPS, IDMOVTOGPS");

// Shown whenever tables refuse to open, both in Abre and in Conecta.
const QString kSemEtapaAnterior = QStringLiteral("Nao Consegui Abrir os Arquivos");
// "1" and "2" are left out on purpose of the lookup in FazCalculos2: finding no totals for them,
// it keeps those of the letter processed before.
const QString kTiposComTotais = QStringLiteral("NFDRP");

// Takes a Moeda as it is and anything else through its text. Null, which SUM gives over no rows,
// and text that DeTexto cannot read both become zero.
Moeda MoedaDe(const QVariant& valor) {
  if (valor.userType() == qMetaTypeId<Moeda>()) return valor.value<Moeda>();
  return valor.isNull() ? Moeda() : Moeda::DeTexto(valor.toString()).value_or(Moeda());
}

// Step 1 stores discounts as negative sums, while formulas write the minus themselves: a discount
// row of -50.00 has to enter them as 50.00.
Moeda Absoluto(const Moeda& valor) { return valor.EhNegativo() ? -valor : valor; }

// A number of a formula: twelve wide, six decimals, "." as decimal point.
QString Numero(const Moeda& valor) { return FormataNumero(QVariant::fromValue(valor), 12, 6); }

}  // namespace

const QString TEtapasDaContabilizacao::kPastaPadrao = QStringLiteral("/Tarvel/KOR/");
// The order counts. "P" is the last letter, so its totals are still in m_atuais when the formulas
// of "1" and "2" run; moving those two would change what "_LIQUIDO" means in them.
const std::array<QString, 7> TEtapasDaContabilizacao::kTiposDoResumo{
    QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("D"), QStringLiteral("R"),
    QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("2")};

// Binds the module that holds the summary and journal rows; the step 1 values are members of this
// object.
TEtapasDaContabilizacao::TEtapasDaContabilizacao() : m_dm(DMContabilizacao()) {}

bool TEtapasDaContabilizacao::Abre() {
  const QDate hoje = DataAtual.isValid() ? DataAtual : QDate::currentDate();
  const QDate primeiro(hoje.year(), hoje.month(), 1);
  // The last day is found by going one month ahead and one day back: from 2024-02-01 to
  // 2024-03-01, then 2024-02-29.
  DefinePeriodo(primeiro, primeiro.addMonths(1).addDays(-1));
  // Needed besides DefinePeriodo, which returns without clearing when the month is the one already
  // set.
  LimpaDepoisDe(TEtapa::Nenhuma);
  m_eventosNovos = false;
  const TClssCadEmpresa& empresa = EmpresaAtual();
  if (!empresa.IntegraKOR) {
    // Where the office turns it on, on the screen and from the shell.
    AvisoAoUsuario(QStringLiteral("Erro: Empresa não configurada para integração com Contabilidade Fenara. Marque "
                                  "\"Integra com a Contabilidade\" em Dados Complementares da Empresa, ou use "
                                  "zevdb abrir-empresa <pasta> %1 --contabilidade S.")
                       .arg(empresa.Codigo.trimmed()));
    return false;
  }
  // Three characters are the minimum after trimming; a longer code passes too.
  if (empresa.CodigoContabil().trimmed().size() < 3) {
    AvisoAoUsuario(QStringLiteral("Erro no codigo da empresa"));
    return false;
  }
  CursorDeEspera ampulheta;
  // The chain stops at the first failure. The movement module is opened only if it already exists,
  // while the company's module must exist. The browses get January 1997 whatever the period is,
  // since step 1 queries with its own dates.
  const bool abriu =
      DMPrincipal().AbreTabelas() &&
      (!ExisteDMMovimento() ||
       (DMMovimento().AbreTabelas() &&
        DMMovimento().AbreBrowses(QStringLiteral("199701"), {QDate(1997, 1, 1), QDate(1997, 12, 31)}))) &&
      ExisteDMDaEmpresa() && DMDaEmpresa().AbreTabelas();
  if (!abriu) {
    AvisoAoUsuario(kSemEtapaAnterior);
    return false;
  }
  return true;
}

void TEtapasDaContabilizacao::DefinePeriodo(const QDate& dataInicial, const QDate& dataFinal) {
  // Setting the same dates again keeps the steps already done.
  if (dataInicial == m_dataInicial && dataFinal == m_dataFinal) return;
  m_dataInicial = dataInicial;
  m_dataFinal = dataFinal;
  LimpaDepoisDe(TEtapa::Nenhuma);
}

// From 2024-03-01 to 2024-03-31 gives "202403". The zero padding matters because the queries
// compare it as text with COMPETENCIA.
QString TEtapasDaContabilizacao::Competencia() const {
  return QString::number(m_dataFinal.year()).rightJustified(4, QLatin1Char('0')) +
         QString::number(m_dataInicial.month()).rightJustified(2, QLatin1Char('0'));
}

// " /a/b " becomes "/a/b/", and an empty text becomes "/".
QString TEtapasDaContabilizacao::PastaComBarra(const QString& pasta) {
  QString texto = pasta.trimmed();
  if (!texto.endsWith(QLatin1Char('/'))) texto += QLatin1Char('/');
  return texto;
}

// Keeps the results of `etapa` and drops those of the later steps, relying on the order of the
// enum. Nenhuma empties everything; Totais keeps the payroll rows but clears the summary and the
// journal. The file name goes in every case, as it belongs to the last stage.
void TEtapasDaContabilizacao::LimpaDepoisDe(TEtapa etapa) {
  if (etapa < TEtapa::Totais) {
    m_linhas.clear();
    m_fgts = {};
    m_guias.clear();
    m_totais.clear();
    m_atuais = {};
    if (ExisteDMRelatorios())
      for (TConjuntoDoRelatorio* c : {&DMRelatorios().ClientDataSet1, &DMRelatorios().ClientDataSet2,
                                      &DMRelatorios().ClientDataSet3})
        c->Fecha();
  }
  if (etapa < TEtapa::Resumo) m_dm.CDSTabelaContabilizaAux2.clear();
  if (etapa < TEtapa::Lancamentos) m_dm.LimpaLancamentos();
  m_arquivo.clear();
  // The stage can only go down here. Clearing back to Totais while nothing is done must not make
  // step 1 look finished.
  if (m_etapa > etapa) m_etapa = etapa;
}

bool TEtapasDaContabilizacao::Conecta(const QString& pastaKOR) {
  LimpaDepoisDe(TEtapa::Nenhuma);
  TClssCadEmpresa& empresa = EmpresaAtual();
  // The folder is set on the company record before its BDContabil is named in the module and
  // connected; the tables and step 1 need that connection open.
  empresa.DefineArquivoContabil(PastaComBarra(pastaKOR));
  m_dm.DefineNomeBDContabil(empresa.BDContabil, empresa.Codigo);
  // The connection says why it failed; the tables behind it would only repeat it.
  if (!empresa.BDContabil.Conecta()) return false;
  {
    CursorDeEspera ampulheta;
    if (!m_dm.AbreTabelasContabeis()) {
      AvisoAoUsuario(kSemEtapaAnterior);
      return false;
    }
  }
  return FazCalculos();
}

// Fills the report module's three pipelines and copies them into m_linhas, m_fgts and m_guias. On
// an error or a refused group everything read so far is dropped, so no later step meets half a
// month.
bool TEtapasDaContabilizacao::FazCalculos() {
  LimpaDepoisDe(TEtapa::Nenhuma);
  try {
    CursorDeEspera ampulheta;
    TConexao& empresa = DMDaEmpresa().ConnectionDaEmpresa();
    TDMRelatorios& relatorios = DMRelatorios();
    TConjuntoDoRelatorio& totais = relatorios.ClientDataSet1;
    totais.Abre(empresa, kTotaisDaFolha, {m_dataInicial, m_dataFinal});
    for (totais.Primeiro(); !totais.Fim(); totais.Proximo()) {
      TTotalDaFolha linha;
      linha.TipoMovto = totais.Valor(QStringLiteral("TIPOMOVTO")).toString().trimmed();
      const QVariant evento = totais.Valor(QStringLiteral("EVENTO"));
      // A row without an event still counts in the totals by kind, but no "{code}" can pick it up,
      // because an empty optional equals no number.
      if (!evento.isNull()) linha.Evento = evento.toInt();
      linha.Tipo = totais.Valor(QStringLiteral("TIPO")).toString().trimmed();
      linha.Descricao = totais.Valor(QStringLiteral("DESCRICAO")).toString().trimmed();
      linha.Valor = MoedaDe(totais.Valor(QStringLiteral("Valor")));
      linha.BaseCalc = MoedaDe(totais.Valor(QStringLiteral("BASECALC")));
      m_linhas.push_back(linha);
    }
    totais.Primeiro();
    // Runs while the rows are at hand, since the groups are made from their events. A refused
    // group undoes step 1 as a whole.
    if (ImportaCodigoEventos && !IncluiEventosNosGrupos()) {
      LimpaDepoisDe(TEtapa::Nenhuma);
      return false;
    }

    TConjuntoDoRelatorio& fgts = relatorios.ClientDataSet2;
    fgts.Abre(empresa, kFGTSDaCompetencia, {Competencia()});
    fgts.Primeiro();
    // These names follow the positions that ProcessaFormulaLancamento reads: 0 normal, 1 vacation,
    // 2 13th salary, 3 termination, 4 indemnified. Changing the order here alone would put amounts
    // under the wrong macro with no error.
    const char* colunas[] = {"ValorFGTSNormal", "ValorFGTSFerias", "ValorFGTS13Salario", "ValorFGTSRescisao",
                             "ValorFGTSRescIndenizado"};
    for (size_t i = 0; i < m_fgts.size(); ++i) m_fgts[i] = MoedaDe(fgts.Valor(QLatin1String(colunas[i])));

    TConjuntoDoRelatorio& guias = relatorios.ClientDataSet3;
    guias.Abre(empresa, kGuiasDaCompetencia, {Competencia()});
    for (guias.Primeiro(); !guias.Fim(); guias.Proximo()) m_guias.push_back(MoedaDe(guias.Valor(QStringLiteral("VLRLIQUIDO"))));
    guias.Primeiro();
  } catch (const EErroDeBanco& erro) {
    AvisoAoUsuario(erro.Texto());
    LimpaDepoisDe(TEtapa::Nenhuma);
    return false;
  } catch (const std::exception& erro) {
    AvisoAoUsuario(QString::fromUtf8(erro.what()));
    LimpaDepoisDe(TEtapa::Nenhuma);
    return false;
  }
  for (const QChar tipo : kTiposComTotais) m_totais[QString(tipo)] = TotaisDoTipo(QString(tipo));
  // Raised last, after the rows, the guides and the totals by type are all in place.
  m_etapa = TEtapa::Totais;
  return true;
}

// Rows of S 3000.00, P 200.00 and D -250.00 give 3000.00, 200.00 and 250.00. A row of another kind
// enters none of the three sums.
TEtapasDaContabilizacao::TTotais TEtapasDaContabilizacao::TotaisDoTipo(const QString& tipo) const {
  TTotais totais;
  for (const TTotalDaFolha& linha : m_linhas) {
    if (linha.TipoMovto != tipo) continue;
    if (linha.Tipo == QLatin1String("S"))
      totais.Salario += Absoluto(linha.Valor);
    else if (linha.Tipo == QLatin1String("P"))
      totais.Proventos += Absoluto(linha.Valor);
    else if (linha.Tipo == QLatin1String("D"))
      totais.Descontos += Absoluto(linha.Valor);
  }
  return totais;
}

Moeda TEtapasDaContabilizacao::GuiaINSS() const { return m_guias.empty() ? Moeda() : m_guias.front(); }

// Event 12 is looked up as the formula "{12}" within its movement type. A group found means
// nothing to do, so m_eventosNovos stays as it was.
bool TEtapasDaContabilizacao::IncluiEventoNoGrupo(int codigo, const QString& tipoMovto, const QString& descricao) {
  const QString formula = QLatin1Char('{') + QString::number(codigo) + QLatin1Char('}');
  if (ClssCadGrupoContabilLocaliza(QStringLiteral("TIPOMOVTO;FORMULA"), tipoMovto + QLatin1Char(',') + formula)) return true;
  TClssCadGrupoContabil grupo;
  ClssCadGrupoContabilInsereRegistro(grupo);
  grupo.TipoMovto = tipoMovto;
  grupo.Formula = formula;
  grupo.Observacao = descricao;
  if (!ClssCadGrupoContabilGravaRegistro(grupo)) {
    // The register told why; this says which event.
    AvisoAoUsuario(
        QStringLiteral("Erro: o evento %1 (%2) não pôde ser incluído nos Grupos Contábeis. Nenhum grupo foi gravado.")
            .arg(codigo)
            .arg(descricao));
    return false;
  }
  // This flag makes CriaLancamentosAContabilizar stop later, so that the accounts of the new group
  // can be filled in first.
  m_eventosNovos = true;
  return true;
}

bool TEtapasDaContabilizacao::IncluiEventosNosGrupos() {
  // The new groups wait in memory and reach the database together: a
  // refused one leaves the groups as they were.
  TTabela& grupos = DMDaEmpresa().TabelaCadGruposContabeis();
  // The handler is moved out of the table and has to be put back on every way out: success,
  // refusal and exception. Otherwise later posts to this table would no longer run it.
  auto gravaJa = std::move(grupos.AfterPost);
  grupos.AfterPost = nullptr;
  bool ok = true;
  try {
    for (const TTotalDaFolha& linha : m_linhas) {
      // An entry without its event gives no "{code}" a group could name.
      if (!linha.Evento) continue;
      ok = IncluiEventoNoGrupo(*linha.Evento, linha.TipoMovto, linha.Descricao);
      if (!ok) break;
    }
    if (ok && m_eventosNovos) ok = grupos.AplicaAlteracoes();
  } catch (...) {
    // Restored before the rethrow, because FazCalculos catches the error and the table goes on
    // being used.
    grupos.AfterPost = std::move(gravaJa);
    if (grupos.EmInsercao() || grupos.EmEdicao()) grupos.Cancela();
    grupos.Reler();
    m_eventosNovos = false;
    throw;
  }
  grupos.AfterPost = std::move(gravaJa);
  if (!ok) {
    // An insertion still open is cancelled before the table is reread; the reread then drops the
    // groups already posted in memory.
    if (grupos.EmInsercao() || grupos.EmEdicao()) grupos.Cancela();
    grupos.Reler();
    // None of the new groups was kept, so step 2 must not announce any.
    m_eventosNovos = false;
    return false;
  }
  if (m_eventosNovos) grupos.RelerGravadas();
  return true;
}

// Builds the whole summary or none of it: an error in one formula empties the rows that the
// earlier types had already added.
TEtapasDaContabilizacao::TResultadoDoResumo TEtapasDaContabilizacao::CriaLancamentosAContabilizar() {
  if (m_etapa < TEtapa::Totais) return TResultadoDoResumo::Falhou;
  LimpaDepoisDe(TEtapa::Totais);
  try {
    for (const QString& tipo : kTiposDoResumo) FazCalculos2(tipo);
  } catch (const EExpression& erro) {
    AvisoAoUsuario(erro.Mensagem());
    LimpaDepoisDe(TEtapa::Totais);
    return TResultadoDoResumo::Falhou;
  } catch (const EErroDeConversao& erro) {
    AvisoAoUsuario(erro.Texto());
    LimpaDepoisDe(TEtapa::Totais);
    return TResultadoDoResumo::Falhou;
  } catch (const std::exception& erro) {
    AvisoAoUsuario(QString::fromUtf8(erro.what()));
    LimpaDepoisDe(TEtapa::Totais);
    return TResultadoDoResumo::Falhou;
  }
  // Tested after the formulas have run, so a formula error is reported ahead of the new groups.
  if (m_eventosNovos) {
    AvisoAoUsuario(
        QStringLiteral("Atencao: incluídos novos eventos nos Grupos Contabeis. Configure e reinicie a operação!"));
    // Cleared once told. Step 1 must run again after this, and if it adds no group the next
    // summary goes through.
    m_eventosNovos = false;
    // Their accounts are still empty: nothing of this run may reach the books.
    LimpaDepoisDe(TEtapa::Nenhuma);
    return TResultadoDoResumo::EventosNovos;
  }
  m_etapa = TEtapa::Resumo;
  return TResultadoDoResumo::Feito;
}

void TEtapasDaContabilizacao::FazCalculos2(const QString& tipo) {
  // FGTS and social security keep the totals of the type before them.
  if (const auto totais = m_totais.find(tipo); totais != m_totais.end()) m_atuais = totais->second;
  // ProcessCodEvento filters by this type, so it is set before the first formula: "{12}" in a
  // group of type "F" sums the rows of type "F" alone.
  m_tipoAtual = tipo;
  CursorDeEspera ampulheta;
  const std::shared_ptr<TDadosDaTabela> grupos = DMDaEmpresa().TabelaCadGruposContabeis().Linhas();
  const int cTipo = grupos->ExigeColuna(QStringLiteral("TIPOMOVTO"));
  const int cFormula = grupos->ExigeColuna(QStringLiteral("FORMULA"));
  const int cDebitar = grupos->ExigeColuna(QStringLiteral("DEBITAR"));
  const int cCreditar = grupos->ExigeColuna(QStringLiteral("CREDITAR"));
  const int cObservacao = grupos->ExigeColuna(QStringLiteral("OBSERVACAO"));
  const int cContabiliza = grupos->ExigeColuna(QStringLiteral("CONTABILIZA"));
  for (int i = 0; i < grupos->Quantidade(); ++i) {
    const QVariantList& g = grupos->Valores(i);
    if (g.at(cTipo).toString().trimmed() != tipo) continue;
    // The amount the books get: two places, halves away from zero.
    const auto decimal = TNumeroDecimal::DeDouble(ProcessaFormulaLancamento(g.at(cFormula).toString()));
    // An amount that has no decimal form stops the step instead of silently leaving out one line.
    if (!decimal) throw EEstouroDeMoeda();
    // 0.125 becomes 0.13 and -0.125 becomes -0.13.
    const Moeda valor = Moeda::DeDecimalMetadeLongeDoZero(*decimal, 2);
    // Judged after rounding, so 0.004 gives no line. The formula of a group marked "N" has already
    // been evaluated by now, and an error in it stops the step as well.
    if (valor.EhZero()) continue;
    // A group not accounted gives no line at all: a pair without accounts or
    // amount would only reach the books as noise.
    if (g.at(cContabiliza).toString().trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) continue;
    TLinhaDoResumoContabil linha;
    linha.ContaDebito = LPad(g.at(cDebitar).toString(), 7);
    linha.ContaCredito = LPad(g.at(cCreditar).toString(), 7);
    linha.Valor = valor;
    linha.Observacao = g.at(cObservacao).toString();
    m_dm.CDSTabelaContabilizaAux2.push_back(linha);
  }
}

// Works on text until the last line: upper case first, so macros may be typed in any case, then
// event codes, then macros, then the evaluator. With salary 3000, provents 200 and discounts 250,
// "_LIQUIDO*0.1" gives 295.
double TEtapasDaContabilizacao::ProcessaFormulaLancamento(const QString& formula) {
  QString texto = formula.toUpper();
  while (texto.contains(QLatin1Char('{'))) texto = ProcessCodEvento(texto);
  // A date would be read as a division: 29/02/2024 is 29 / 2 / 2024.
  if (texto.contains(QLatin1String("_DATAINICIAL")) || texto.contains(QLatin1String("_DATAFINAL")))
    throw EExpression(kDataForaDeNumMeses);
  const auto troca = [&texto](const char* macro, const QString& valor) { texto.replace(QLatin1String(macro), valor); };
  // In parentheses, so that "_LIQUIDO*0.1" is a tenth of the net and not of
  // the discounts alone.
  const QString liquido = QLatin1Char('(') + Numero(m_atuais.Salario) + QLatin1Char('+') + Numero(m_atuais.Proventos) +
                          QLatin1Char('-') + Numero(m_atuais.Descontos) + QLatin1Char(')');
  troca("_LIQUIDO", liquido);
  troca("_TOT_SALARIO", Numero(m_atuais.Salario));
  troca("_TOT_PROV", Numero(m_atuais.Proventos));
  troca("_TOT_DESC", Numero(m_atuais.Descontos));
  troca("_MAIOR", QStringLiteral("Max"));
  troca("_MENOR", QStringLiteral("Min"));
  // Replacement is plain text without word limits. A macro added later whose name contains "_SE"
  // has to be replaced before this line, or "IF" would land inside it.
  troca("_SE", QStringLiteral("IF"));
  troca("_PRO_LABORE_VALOR", liquido);
  troca("_FGTS_NORMAL", Numero(m_fgts[0]));
  troca("_FGTS_FERIAS", Numero(m_fgts[1]));
  troca("_FGTS_13SALARIO", Numero(m_fgts[2]));
  troca("_FGTS_RESCISAO", Numero(m_fgts[3]));
  troca("_FGTS_INDENIZADO", Numero(m_fgts[4]));
  troca("_GUIAINSS_NORMAL", Numero(GuiaINSS()));
  return BuildExpression(texto.trimmed())->ReadFloat();
}

// With two rows of event 12 worth 100.00 and 50.00, "{12}*2" becomes "150.000000*2". An event
// without rows becomes zero.
QString TEtapasDaContabilizacao::ProcessCodEvento(const QString& texto) {
  const qsizetype abre = texto.indexOf(QLatin1Char('{'));
  if (abre < 0) return texto;
  const qsizetype fecha = texto.indexOf(QLatin1Char('}'));
  // Also covers a missing "}", where the index is -1. Returning the text unchanged instead would
  // keep the caller's loop on "{" running forever.
  if (fecha < abre) throw EExpression(QStringLiteral("Erro de Sintaxe Na Formula!"));
  const int codigo = CodigoDoEvento(texto.mid(abre + 1, fecha - abre - 1));
  // Every row of the event counts: an event typed with two descriptions has two.
  Moeda soma;
  for (const TTotalDaFolha& linha : m_linhas)
    if (linha.TipoMovto == m_tipoAtual && linha.Evento == codigo) soma += Absoluto(linha.Valor);
  return texto.left(abre) + Numero(soma).trimmed() + texto.mid(fecha + 1);
}

bool TEtapasDaContabilizacao::GeraLancamentosDoDiario() {
  if (m_etapa < TEtapa::Resumo) return false;
  // Emptied first, so that repeating the step does not double the journal.
  m_dm.LimpaLancamentos();
  for (const TLinhaDoResumoContabil& linha : m_dm.CDSTabelaContabilizaAux2) {
    m_dm.LancaDebito(linha, m_dataInicial, m_dataFinal);
    m_dm.LancaCredito(linha, m_dataInicial, m_dataFinal);
  }
  m_etapa = TEtapa::Lancamentos;
  return true;
}

TEtapasDaContabilizacao::TResultadoDoArquivo TEtapasDaContabilizacao::GeraArquivo(
    const std::function<bool(const QString& pergunta)>& confirma) {
  // Cleared before any check: after a refusal or a failure ArquivoGerado is empty and cannot name
  // an earlier file.
  m_arquivo.clear();
  if (m_etapa < TEtapa::Lancamentos) return TResultadoDoArquivo::Falhou;
  if (m_dm.CDSTempContabAux.empty()) {
    AvisoAoUsuario(QStringLiteral("Não há registros para executar!"));
    return TResultadoDoArquivo::Vazio;
  }
  // Asked before the folder is made, so a "no" leaves nothing on the disk.
  if (!confirma(QStringLiteral("Confirma a Contabilização ?"))) return TResultadoDoArquivo::NaoConfirmado;
  // Without its folder no file is written, and none is announced.
  if (!QDir().mkpath(BDPrincipal().PastaBase + QStringLiteral("Contabilizar"))) {
    AvisoAoUsuario(QStringLiteral("Erro: não achei o diretorio ZEV\\Contabilizar temporário"));
    return TResultadoDoArquivo::Falhou;
  }
  try {
    // The name is kept only if the writing succeeds. The stage does not change, so the file can be
    // generated again from the same journal.
    m_arquivo = m_dm.GeraArquivoContabil(m_dataInicial, m_dataFinal);
  } catch (const EErroDeArquivo& erro) {
    AvisoAoUsuario(erro.Texto());
    return TResultadoDoArquivo::Falhou;
  }
  AvisoAoUsuario(QStringLiteral("Arquivo Gerado!"));
  return TResultadoDoArquivo::Gravado;
}
