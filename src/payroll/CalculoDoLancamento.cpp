// How each entry gets its amount: by a rate, an hour, a day or a value, with
// the memo that explains it on the screen and the receipts. Amounts come back
// into money at two places (halves away from zero); unit values stay exact
// decimals of six places, so a memo line and the amount it explains agree.

#include "payroll/CalculoDoLancamento.h"

#include <functional>
#include <memory>

#include "foundation/AvisoAoUsuario.h"
#include "payroll/FormulasDoLancamento.h"
#include "payroll/FormatosDaMemoria.h"
#include "payroll/MovtoFuncionarioCtrl.h"

namespace {

const QChar CR = kFimDeLinhaDaMemoria;

bool TemFormula(const TClssLancamento& lancamento) { return !lancamento.Evento.Formula.trimmed().isEmpty(); }

bool EhDoTipo(const TClssLancamento& lancamento, const char* coeficiente) {
  return lancamento.COEFICIENTE.trimmed() == QLatin1String(coeficiente);
}

const TNumeroDecimal& Um() {
  static const TNumeroDecimal um = TNumeroDecimal::DeInteiro(1);
  return um;
}

const TNumeroDecimal& UmCentesimo() {
  static const TNumeroDecimal centesimo = TNumeroDecimal::DeEscala(1, -2);
  return centesimo;
}

bool Positivo(const TNumeroDecimal& valor) { return !valor.EhZero() && !valor.EhNegativo(); }

// A2: an amount.
Moeda A2(const TNumeroDecimal& valor) { return Moeda::DeDecimalMetadeLongeDoZero(valor, 2); }
// A6: a unit value.
TNumeroDecimal A6(const TNumeroDecimal& valor) { return valor.ArredondadoMetadeLongeDoZero(6); }

// What the calculation writes, kept so that a refused calculation leaves the
// entry as it was.
struct TCamposCalculados {
  explicit TCamposCalculados(const TClssLancamento& l)
      : QUANTIDADE(l.QUANTIDADE), TAXA(l.TAXA), BASECALC(l.BASECALC), VALOR(l.VALOR), DESCRICAO(l.DESCRICAO),
        COMOCALCULOU(l.COMOCALCULOU) {}
  void Devolve(TClssLancamento& l) const {
    l.QUANTIDADE = QUANTIDADE;
    l.TAXA = TAXA;
    l.BASECALC = BASECALC;
    l.VALOR = VALOR;
    l.DESCRICAO = DESCRICAO;
    l.COMOCALCULOU = COMOCALCULOU;
  }
  TNumeroDecimal QUANTIDADE, TAXA;
  Moeda BASECALC, VALOR;
  QString DESCRICAO, COMOCALCULOU;
};

}  // namespace

bool TClssMovtoFuncionarioCtrl::CalculaLancamento(TClssLancamento& lancamento) {
  return TCalculoDoLancamento(*this).Calcula(lancamento);
}

bool TCalculoDoLancamento::Calcula(TClssLancamento& lancamento) {
  const TCamposCalculados antes(lancamento);
  lancamento.COMOCALCULOU.clear();
  lancamento.BASECALC = Moeda();
  const QString titulo = QStringLiteral("Calculos para ") + lancamento.DESCRICAO.trimmed();
  if (TemFormula(lancamento)) {
    lancamento.COMOCALCULOU = titulo + QStringLiteral(" Com Formula") + CR;
    TFormulasDoLancamento(m_ctrl).CalculaFormulaValor(lancamento);
  } else {
    lancamento.COMOCALCULOU = titulo + CR;
  }

  bool calculou = false;
  if (EhDoTipo(lancamento, "T"))
    calculou = CalculaPorTaxa(lancamento);
  else if (EhDoTipo(lancamento, "H"))
    calculou = CalculaPorHora(lancamento);
  else if (EhDoTipo(lancamento, "D"))
    calculou = CalculaPorDia(lancamento);
  else if (EhDoTipo(lancamento, "V"))
    calculou = CalculaPorValor(lancamento);

  if (!calculou) {
    antes.Devolve(lancamento);
    return false;
  }
  lancamento.TrocaCerquilhaPelaQuantidade();
  return true;
}

void TCalculoDoLancamento::RecusaOCalculo(const QString& texto) {
  if (m_ctrl.Faltas.Recusa)
    *m_ctrl.Faltas.Recusa = texto;
  else
    AvisoAoUsuario(texto);
}

bool TCalculoDoLancamento::CalculaPorTaxa(TClssLancamento& lancamento) {
  if (!EhDoTipo(lancamento, "T")) return true;
  // A fraction of a quantity does not reduce the amount: the factor is at least 1.
  const TNumeroDecimal fator = lancamento.QUANTIDADE.ParaDouble() > 1.0 ? lancamento.QUANTIDADE : Um();
  Moeda base = lancamento.VALORCOEFICIENTE;
  if (base.EhZero()) {
    if (lancamento.TAXA.EhZero()) {
      RecusaOCalculo(QStringLiteral("Erro: CAMPO NAO PODE ESTAR VAZIO"));
      return false;
    }
    if (TemFormula(lancamento)) {
      base = lancamento.BASECALC;
    } else {
      const TClssTipoMovto* atual = m_ctrl.TipoMovtoAtual();
      const Moeda salario = atual ? atual->CalculoNormal.TotalSalario : Moeda();
      const Moeda proventos = atual ? atual->CalculoNormal.TotalProventos : Moeda();
      base = salario + proventos;
      lancamento.COMOCALCULOU +=
          TextoM2(salario) + QStringLiteral(" + ") + TextoM2(proventos) + QStringLiteral(" = ") + TextoM2(base) + CR;
    }
  }
  lancamento.VALOR = A2(base.ProdutoExato(lancamento.TAXA * fator * UmCentesimo()));
  if (Positivo(lancamento.QUANTIDADE))
    lancamento.COMOCALCULOU += TextoM2(base) + QStringLiteral(" x (") + TextoMP(lancamento.TAXA) +
                               QStringLiteral(" x ") + TextoM2(lancamento.QUANTIDADE) + QStringLiteral(") = ") +
                               TextoM2(lancamento.VALOR) + CR;
  else
    lancamento.COMOCALCULOU += TextoM2(base) + QStringLiteral(" x ") + TextoMP(lancamento.TAXA) +
                               QStringLiteral(" = ") + TextoM2(lancamento.VALOR) + CR;
  return true;
}

namespace {

// Hours and days differ in the worker's load, the message and how the
// quantity of the last line is written.
struct TCalculoPorCarga {
  int carga;
  const char* mensagem;
  QString (*textoDaQuantidade)(const TNumeroDecimal&);
};

bool CalculaPorCarga(TClssLancamento& l, const TCalculoPorCarga& regra, const TClssTipoMovto* atual,
                     const std::function<void(const QString&)>& recusa) {
  const TNumeroDecimal taxa = l.TAXA;
  const TNumeroDecimal quantidade = l.QUANTIDADE;
  TNumeroDecimal unitario;
  if (l.VALORCOEFICIENTE.EhZero()) {
    if (regra.carga == 0) {
      recusa(QString::fromUtf8(regra.mensagem));
      return false;
    }
    const TNumeroDecimal carga = TNumeroDecimal::DeInteiro(regra.carga);
    if (TemFormula(l)) {
      unitario = l.BASECALC.Decimal().DivididoMetadeLongeDoZero(carga, 6);
      l.COMOCALCULOU += TextoM2(l.BASECALC);
    } else {
      const Moeda salario = atual ? atual->CalculoNormal.TotalSalario : Moeda();
      const Moeda proventos = atual ? atual->CalculoNormal.TotalProventos : Moeda();
      unitario = (salario + proventos).Decimal().DivididoMetadeLongeDoZero(carga, 6);
      l.COMOCALCULOU += TextoM2(salario) + QStringLiteral(" + ") + TextoM2(proventos);
    }
    l.COMOCALCULOU += QStringLiteral(" / ") + TextoDaCarga(regra.carga) + QStringLiteral(" = ") + TextoM6(unitario) + CR;
    const TNumeroDecimal comTaxa = taxa.EhZero() ? A6(unitario) : A6(taxa * unitario * UmCentesimo());
    l.VALOR = A2(comTaxa * quantidade);
    l.COMOCALCULOU += TextoM6(unitario) + QStringLiteral(" x ") + TextoMP(taxa) + QStringLiteral(" = ") +
                      TextoM6(comTaxa) + CR;
    l.COMOCALCULOU += TextoM6(comTaxa) + QStringLiteral(" x ") + regra.textoDaQuantidade(quantidade) +
                      QStringLiteral(" = ") + TextoM2(l.VALOR) + CR;
    return true;
  }
  // A fixed base is the unit value itself, rated when there is a rate.
  const TNumeroDecimal base = l.VALORCOEFICIENTE.Decimal();
  const TNumeroDecimal comTaxa = taxa.EhZero() ? A6(base) : A6(base * taxa * UmCentesimo());
  const TNumeroDecimal produto = comTaxa * quantidade;
  l.COMOCALCULOU += TextoM2(l.VALORCOEFICIENTE) + QStringLiteral(" x ") + TextoMP(taxa) + QStringLiteral(" = ") +
                    TextoM6(comTaxa) + CR;
  l.COMOCALCULOU +=
      TextoM6(comTaxa) + QStringLiteral(" x ") + TextoM2(quantidade) + QStringLiteral(" = ") + TextoM2(produto) + CR;
  l.VALOR = A2(produto);
  return true;
}

}  // namespace

bool TCalculoDoLancamento::CalculaPorHora(TClssLancamento& lancamento) {
  if (!EhDoTipo(lancamento, "H")) return true;
  return CalculaPorCarga(lancamento,
                         {m_ctrl.Acumuladores.CargaHora, "Erro: FUNCIONÁRIO NAO POSSUI CARGA DE HORAS PARA CÁLCULO",
                          [](const TNumeroDecimal& q) { return TextoMQ(q); }},
                         m_ctrl.TipoMovtoAtual(), [this](const QString& texto) { RecusaOCalculo(texto); });
}

bool TCalculoDoLancamento::CalculaPorDia(TClssLancamento& lancamento) {
  if (!EhDoTipo(lancamento, "D")) return true;
  return CalculaPorCarga(lancamento,
                         {m_ctrl.Acumuladores.CargaDia, "Erro: FUNCIONARIO NAO POSSUI CARGA DE DIAS PARA CALCULO",
                          [](const TNumeroDecimal& q) { return TextoM2(q); }},
                         m_ctrl.TipoMovtoAtual(), [this](const QString& texto) { RecusaOCalculo(texto); });
}

bool TCalculoDoLancamento::CalculaPorValor(TClssLancamento& lancamento) {
  // Without a formula the amount typed or generated stays; with one it is the
  // formula's value to the cent, as every other calculation gives an amount
  // and as it is stored: the bases, totals and memos the month adds up from
  // it are then the stored entries' own.
  if (EhDoTipo(lancamento, "V") && TemFormula(lancamento)) {
    lancamento.VALOR = lancamento.BASECALC.ArredondadoMetadeLongeDoZero(2);
    lancamento.COMOCALCULOU += QStringLiteral("Resultado = ") + TextoM2(lancamento.VALOR) + CR;
  }
  return true;
}

TClssLancamento* TClssMovtoFuncionarioCtrl::CalculaEAdiciona(TClssLancamento& lancamento, const QString& explicacao) {
  // The event's configured rate is not used here; the formulas may set one.
  lancamento.TAXA = TNumeroDecimal();
  lancamento.VALOR = Moeda();
  AtualizaAcumuladores();
  CalculaLancamento(lancamento);
  lancamento.COMOCALCULOU = explicacao + lancamento.COMOCALCULOU;
  TClssTipoMovto* atual = TipoMovtoAtual();
  if (atual == nullptr || !FicaNoTipo(lancamento)) return nullptr;
  auto copia = std::make_unique<TClssLancamento>();
  copia->Copia(lancamento);
  return &atual->AdicionaLancamento(std::move(copia));
}
