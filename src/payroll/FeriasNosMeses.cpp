#include "payroll/FeriasNosMeses.h"

#include <QSet>
#include <iterator>

#include "database/EventosDoSistema.h"
#include "foundation/Datas.h"
#include "foundation/Valores.h"
#include "payroll/Lancamento.h"

namespace {

QString AnoMesDe(const QDate& data) { return data.toString(QStringLiteral("yyyyMM")); }

}  // namespace

TFeriasNosMeses::TFeriasNosMeses(const QDate& inicioDoGozo, const QDate& fimDoGozo, const QString& competencia) {
  if (!inicioDoGozo.isValid() || !fimDoGozo.isValid() || fimDoGozo < inicioDoGozo) return;
  for (QDate mes = PrimeiroDiaDoMes(inicioDoGozo); mes <= fimDoGozo; mes = mes.addMonths(1)) {
    TMesDoGozo m;
    m.AnoMes = AnoMesDe(mes);
    m.Inicio = mes;
    m.Fim = UltimoDiaDoMes(mes);
    const QDate de = std::max(m.Inicio, inicioDoGozo);
    const QDate ate = std::min(m.Fim, fimDoGozo);
    m.Dias = static_cast<int>(de.daysTo(ate)) + 1;
    m.DataDosLancamentos = DataNoMes(QStringLiteral("SE_MAIOR_USA_FIM_DO_MES"),
                                     m.AnoMes == competencia ? inicioDoGozo : fimDoGozo, mes);
    m_diasDeGozo += m.Dias;
    m_meses.push_back(m);
  }
}

int TFeriasNosMeses::IndiceDoMes(const QString& anoMes) const {
  for (std::size_t i = 0; i < m_meses.size(); ++i)
    if (m_meses[i].AnoMes == anoMes) return static_cast<int>(i);
  return -1;
}

Moeda TFeriasNosMeses::Parte(const Moeda& total, int indice) const {
  if (indice < 0 || indice >= static_cast<int>(m_meses.size()) || m_diasDeGozo <= 0) return Moeda();
  const auto doMes = [&](int i) {
    return Moeda::DeDecimalMetadeLongeDoZero(
        total.ProdutoExato(TNumeroDecimal::DeInteiro(m_meses[static_cast<std::size_t>(i)].Dias))
            .DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(m_diasDeGozo), 2),
        2);
  };
  const int ultimo = static_cast<int>(m_meses.size()) - 1;
  if (indice < ultimo) return doMes(indice);
  Moeda antes;
  for (int i = 0; i < ultimo; ++i) antes += doMes(i);
  return total - antes;
}

TValoresDasFerias ValoresDasFerias(const std::vector<std::unique_ptr<TClssLancamento>>& lancamentos) {
  // What the calculation adds on its own, never part of the vacation's pay.
  static const QSet<int> kAutomaticos = [] {
    QSet<int> codigos(std::begin(EventoDoSistema::kTributosDoCalculo), std::end(EventoDoSistema::kTributosDoCalculo));
    codigos.insert(EventoDoSistema::kIRRFProvisaoDeFerias);
    return codigos;
  }();
  static const QSet<int> kTercos{EventoDoSistema::kTercoDeFerias, EventoDoSistema::kTercoDeFeriasEmDobro};
  TValoresDasFerias v;
  for (const auto& l : lancamentos) {
    const int codigo = l->Evento.Codigo();
    if (kAutomaticos.contains(codigo)) continue;
    const Moeda valor = l->TIPO == QLatin1String("D") ? -l->VALOR : l->VALOR;
    // The days sold and their third are neither social security nor income
    // tax bases, whatever an office marked: they are carried apart.
    if (codigo == EventoDoSistema::kAbonoPecuniario) {
      v.Abono += valor;
      continue;
    }
    if (codigo == EventoDoSistema::kTercoDoAbonoPecuniario) {
      v.TercoDoAbono += valor;
      continue;
    }
    const bool terco = kTercos.contains(codigo);
    if (EhSim(l->INSS)) (terco ? v.Terco : v.Ferias) += valor;
    if (EhSim(l->IRRF)) (terco ? v.TercoNoIRRF : v.FeriasNoIRRF) += valor;
  }
  return v;
}
