// The event formulas of an entry: the lists FORMULA (each calculation) and
// FORMULAINICIAL (when the entry is first prepared), evaluated one formula at
// a time. Nothing here catches an error: the screen or batch that started the
// calculation shows it, and the entry keeps what the formulas before the
// failing one gave it.

#include "payroll/FormulasDoLancamento.h"

#include "foundation/ErroDeConversao.h"
#include "payroll/MacrosDaFormula.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/prExpr.h"

namespace {

const QString kFimDaLinhaDoTexto = QStringLiteral("\r\n");

}  // namespace

bool TFormulasDoLancamento::CalculaFormulaValor(TClssLancamento& lancamento) {
  return CalculaFormulas(lancamento, QStringLiteral("FORMULAVALOR"));
}

bool TFormulasDoLancamento::CalculaFormulasIniciais(TClssLancamento& lancamento) {
  return CalculaFormulas(lancamento, QStringLiteral("FORMULAINICIAL"));
}

bool TFormulasDoLancamento::CalculaFormulas(TClssLancamento& lancamento, const QString& lista) {
  QString resto;
  if (lista == QLatin1String("FORMULAVALOR"))
    resto = lancamento.Evento.Formula;
  else if (lista == QLatin1String("FORMULAINICIAL"))
    resto = lancamento.Evento.FormulaInicial;
  if (resto.trimmed().isEmpty()) return false;

  while (true) {
    QString formula;
    const qsizetype separador = resto.indexOf(QLatin1Char(';'));
    if (separador > 0) {
      formula = resto.left(separador);
      resto = resto.mid(separador);
      // A run of ";" (blanks between them included) is one separator.
      while (resto.trimmed().startsWith(QLatin1Char(';'))) resto.remove(0, 1);
    } else {
      formula = resto;
      resto.clear();
    }
    // The evaluator computes in floating point; BASECALC keeps the value at
    // the ten-thousandth, halves to the even neighbour.
    lancamento.BASECALC = Moeda::DeDoubleMetadeParaPar(AvaliaFormula(lancamento, formula));
    if (resto.isEmpty()) return true;
  }
}

double TFormulasDoLancamento::AvaliaFormula(TClssLancamento& lancamento, const QString& formula) {
  QString texto = formula.toUpper();
  QString alvo;
  const auto tiraAlvo = [&texto, &alvo](const char* comEspaco, const char* semEspaco, const char* nome) {
    while (texto.contains(QLatin1String(comEspaco)) || texto.contains(QLatin1String(semEspaco))) {
      texto = texto.mid(texto.indexOf(QLatin1String(":=")) + 2);
      alvo = QLatin1String(nome);
    }
  };
  tiraAlvo("_QUANTIDADE :=", "_QUANTIDADE:=", "_QUANTIDADE");
  tiraAlvo("_TAXA :=", "_TAXA:=", "_TAXA");

  texto = SubstituiMacrosDaFormula(m_ctrl, lancamento, texto).trimmed();
  // An empty text goes to the evaluator too, which refuses it.
  const double valor = BuildExpression(texto)->ReadFloat();

  lancamento.COMOCALCULOU += texto + kFimDaLinhaDoTexto;
  if (alvo == QLatin1String("_QUANTIDADE"))
    lancamento.QUANTIDADE = TNumeroDecimal::DeDouble(valor).value_or(TNumeroDecimal());
  else if (alvo == QLatin1String("_TAXA"))
    lancamento.TAXA = TNumeroDecimal::DeDouble(valor).value_or(TNumeroDecimal());
  return valor;
}

QString TFormulasDoLancamento::SomaEventoDaFormula(const QString& texto) {
  return SomaDoEventoNaFormula(m_ctrl, texto);
}

int TFormulasDoLancamento::FimDoParentese(const QString& texto) { return FimDoPrimeiroParentese(texto); }
