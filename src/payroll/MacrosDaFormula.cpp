#include "payroll/MacrosDaFormula.h"

#include <array>
#include <cstdlib>

#include "datamodules/UtilitariosDaEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Datas.h"
#include "foundation/ErroDeConversao.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/prExpr.h"

namespace {

const QString kNumMeses = QStringLiteral("_NUMMESES");

QString Numero(const TNumeroDecimal& valor, int casas) { return valor.TextoFixo(casas, QLatin1Char('.')); }
QString Numero(const Moeda& valor, int casas) { return Numero(valor.Decimal(), casas); }
QString Numero(int valor) { return QString::number(valor); }
QString Data(const QDate& data) { return DataDDMMAAAA(SemDataNula(data)); }

// The text of the "_NUMMESES(...)" call that starts at `inicio`, up to the ")"
// closing its parenthesis (the rest of the text when it is never closed).
qsizetype FimDaChamada(const QString& texto, qsizetype inicio) {
  return inicio + FimDoPrimeiroParentese(texto.mid(inicio));
}

// The dates are literal text meant for "_NUMMESES" alone: anywhere else the
// evaluator would divide them.
void ExigeDatasDentroDeNumMeses(QString texto) {
  for (qsizetype i = texto.indexOf(kNumMeses); i >= 0; i = texto.indexOf(kNumMeses))
    texto = texto.left(i) + texto.mid(FimDaChamada(texto, i));
  for (const char* macro : {"_ADMISSAO", "_DEMISSAO", "_DATAINICIAL", "_DATAFINAL"})
    if (texto.contains(QLatin1String(macro))) throw EExpression(kDataForaDeNumMeses);
}

// Whole years of 365.25 days from the admission to the termination, when it
// came before the period's end, or else to the period's end.
QString AnosNaEmpresa(const TClssAcumuladoresBasesParaFormulas& a) {
  const QDate demissao = SemDataNula(a.Demissao);
  const QDate fim = SemDataNula(a.DataFinal);
  const QDate referencia = demissao.year() > 1900 && demissao < fim ? demissao : fim;
  const qint64 dias = std::llabs(SemDataNula(a.Admissao).daysTo(referencia));
  const qint64 anos = dias * 100 / 36525;
  return Numero(TNumeroDecimal::DeInteiro(anos), 2);
}

// "_NUMMESES(start, end, mode)": the months the shared counter finds from
// start to end by the mode ("'13SALARIO'", "'TESTAQUINZENA'"...).
int NumMeses(const QString& chamada) {
  const qsizetype fecha = chamada.indexOf(QLatin1Char(')'));
  const QString ateFechar = fecha < 0 ? chamada : chamada.left(fecha);
  const qsizetype abre = ateFechar.indexOf(QLatin1Char('('));
  const QString argumentos = abre < 0 ? QString() : ateFechar.mid(abre + 1);
  const qsizetype virgula1 = argumentos.indexOf(QLatin1Char(','));
  const qsizetype virgula2 = virgula1 < 0 ? -1 : argumentos.indexOf(QLatin1Char(','), virgula1 + 1);
  const QString inicio = virgula1 < 0 ? argumentos : argumentos.left(virgula1);
  const QString fim = virgula1 < 0 ? QString()
                      : virgula2 < 0 ? argumentos.mid(virgula1 + 1)
                                     : argumentos.mid(virgula1 + 1, virgula2 - virgula1 - 1);
  QString modo = virgula2 < 0 ? QString() : argumentos.mid(virgula2 + 1).trimmed();
  const qsizetype aspa = modo.indexOf(QLatin1Char('\''));
  if (aspa >= 0) {
    const qsizetype outra = modo.indexOf(QLatin1Char('\''), aspa + 1);
    modo = outra < 0 ? modo.mid(aspa + 1) : modo.mid(aspa + 1, outra - aspa - 1);
  }
  return ContaMesesAvos(modo, TextoParaData(inicio.trimmed()), TextoParaData(fim.trimmed()));
}

QString SubstituiNumMeses(QString texto) {
  for (qsizetype i = texto.indexOf(kNumMeses); i >= 0; i = texto.indexOf(kNumMeses)) {
    const QString chamada = texto.mid(i);
    texto = texto.left(i) + Numero(NumMeses(chamada)) + texto.mid(FimDaChamada(texto, i));
  }
  return texto;
}

}  // namespace

QString SubstituiMacrosDaFormula(TClssMovtoFuncionarioCtrl& ctrl, const TClssLancamento& lancamento,
                                 QString texto) {
  ExigeDatasDentroDeNumMeses(texto);
  const TClssAcumuladoresBasesParaFormulas& a = ctrl.Acumuladores;
  const TClssTipoMovto* atual = ctrl.TipoMovtoAtual();
  const TClssCalculo vazio;
  const TClssCalculo& vivo = atual ? atual->CalculoNormal : vazio;
  // A value is written only for a macro the formula names: a formula names
  // few of them, and each worker's entries are evaluated every month.
  const auto troca = [&texto](const char* macro, const auto& valor) {
    const QLatin1String nome(macro);
    if (texto.contains(nome)) texto.replace(nome, valor());
  };

  troca("_ADMISSAO", [&] { return Data(a.Admissao); });
  troca("_DEMISSAO", [&] { return Data(a.Demissao); });
  troca("_DIASTRABALHADOS", [&] { return Numero(a.DiasTrabalhados); });
  troca("_SAL_MENSAL", [&] { return Numero(a.SalMensal, 2); });
  troca("_SAL_MINIMO", [&] { return Numero(a.SalMinimo, 2); });
  troca("_SAL_MEDIO", [&] { return Numero(a.SalMedio, 2); });
  troca("_DATAINICIAL", [&] { return Data(a.DataInicial); });
  troca("_DATAFINAL", [&] { return Data(a.DataFinal); });
  troca("_TOT_SALARIO", [&] { return Numero(vivo.TotalSalario, 2); });
  troca("_TOT_PROV", [&] { return Numero(vivo.TotalProventos, 2); });
  troca("_TOT_DESC", [&] { return Numero(vivo.TotalDescontos, 2); });
  // In parentheses, so that "_LIQUIDO*0.1" is a tenth of the net and not of
  // the discounts alone.
  troca("_LIQUIDO", [&] {
    return QLatin1Char('(') + Numero(vivo.TotalSalario, 2) + QLatin1Char('+') + Numero(vivo.TotalProventos, 2) +
           QLatin1Char('-') + Numero(vivo.TotalDescontos, 2) + QLatin1Char(')');
  });
  troca("_QUANTDOMINGOS", [&] { return Numero(a.QuantDomingos); });
  troca("_QUANTFERIADOS", [&] { return Numero(a.QuantFeriados); });
  troca("_DIASUTEIS",
        [&] { return Numero(SemDataNula(a.DataFinal).daysInMonth() - a.QuantFeriados - a.QuantDomingos); });
  while (texto.contains(QLatin1Char('{'))) texto = SomaDoEventoNaFormula(ctrl, texto);
  troca("_VALORITINERARIO1", [&] { return Numero(a.ValorItinerario1, 2); });
  troca("_VALORITINERARIO2", [&] { return Numero(a.ValorItinerario2, 2); });
  troca("_NUMFILHOS", [&] { return Numero(a.NumFilhos); });
  troca("_NUMDEPENDENTES", [&] { return Numero(a.NumDependentes); });
  troca("_QUANTIDADE", [&] { return Numero(lancamento.QUANTIDADE, 6); });
  troca("_TAXA", [&] { return Numero(lancamento.TAXA, 6); });
  troca("_MAIOR", [] { return QStringLiteral("Max"); });
  troca("_MENOR", [] { return QStringLiteral("Min"); });
  troca("_INTEIRO", [] { return QStringLiteral("Trunc"); });
  troca("_ANOSNAEMPRESA", [&] { return AnosNaEmpresa(a); });
  texto = SubstituiNumMeses(texto);
  troca("_SE", [] { return QStringLiteral("IF"); });
  return texto;
}

int CodigoDoEvento(const QString& texto) {
  bool ok = false;
  const int codigo = texto.trimmed().toInt(&ok, 10);
  if (!ok) throw EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é um inteiro válido"));
  return codigo;
}

QString SomaDoEventoNaFormula(TClssMovtoFuncionarioCtrl& ctrl, const QString& texto) {
  const qsizetype abre = texto.indexOf(QLatin1Char('{'));
  if (abre < 0) return texto;
  const qsizetype fecha = texto.indexOf(QLatin1Char('}'));
  QString codigo;
  if (fecha < abre)
    AvisoAoUsuario(QStringLiteral("Erro de Sintaxe Na Formula!"));
  else
    codigo = texto.mid(abre + 1, fecha - abre - 1);
  TExecucaoDaFolha execucao(ValoresDaFolhaDe(ctrl));
  Moeda soma;
  if (const TClssCadEventos* evento = execucao.Eventos().PorCodigo(CodigoDoEvento(codigo))) {
    if (const TClssTipoMovto* atual = ctrl.TipoMovtoAtual())
      for (const auto& lancamento : atual->Lancamentos)
        if (lancamento->Evento.Id == evento->Id) soma += lancamento->VALOR;
  }
  return texto.left(abre) + soma.Decimal().TextoFixo(2, QLatin1Char('.')) + texto.mid(fecha + 1);
}

int FimDoPrimeiroParentese(const QString& texto) {
  int abertos = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto.at(i) == QLatin1Char('(')) {
      ++abertos;
    } else if (texto.at(i) == QLatin1Char(')') && abertos > 0) {
      if (--abertos == 0) return static_cast<int>(i + 1);
    }
  }
  return static_cast<int>(texto.size() + 1);
}
