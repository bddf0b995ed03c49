#include "payroll/MovtoFuncionarioCtrl.h"

#include <array>

#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "payroll/SalarioMinimo.h"

namespace {

// The order of the type choice on the screens.
const std::array<const char*, 9> kTiposPorIndice{"N", "F", "G", "D", "R", "P", "A", "T", "M"};
constexpr int kIndice13Salario = 3;

// PROVISORIO: until the company routines and the company record arrive.
int ContaDomingosDoPeriodo(const QDate& inicio, const QDate& fim) {
  int domingos = 0;
  for (QDate dia = inicio; dia.isValid() && dia <= inicio.addDays(fim.day() - 1); dia = dia.addDays(1))
    if (dia.dayOfWeek() == Qt::Sunday) ++domingos;
  return domingos;
}
void DefineDataDeTrabalhoDaEmpresa(const QDate&) {}

}  // namespace

const QString TClssMovtoFuncionarioCtrl::kMovimentoNaoLido =
    QStringLiteral("Erro: movimento do mês não foi lido, nada foi gravado!");

TClssMovtoFuncionarioCtrl::TClssMovtoFuncionarioCtrl()
    : Modelo(std::make_unique<TClssMovtoFuncionarioModel>(this)) {
  Limpa();
}

TClssMovtoFuncionarioCtrl::~TClssMovtoFuncionarioCtrl() = default;

void TClssMovtoFuncionarioCtrl::Limpa() {
  Modelo->Limpa();
  CodigoTipoAtual = QStringLiteral("N");
  Acumuladores.Limpa();
  ExplicacaoSalarioMedio.clear();
  m_movimentoLido = false;
}

TClssTipoMovto* TClssMovtoFuncionarioCtrl::TipoMovtoAtual() { return Competencia().Tipo(CodigoTipoAtual); }

void TClssMovtoFuncionarioCtrl::DefineCompetencia(const QString& anoMes, int indiceTipo, int feriados) {
  m_movimentoLido = false;
  CodigoTipoAtual = QStringLiteral("N");
  if (indiceTipo >= 0 && indiceTipo < static_cast<int>(kTiposPorIndice.size()))
    CodigoTipoAtual = QString::fromLatin1(kTiposPorIndice[static_cast<std::size_t>(indiceTipo)]);
  TClssTipoMovto& tipo = *TipoMovtoAtual();
  tipo.SubTipo = CodigoTipoAtual == QLatin1String("R") ? QStringLiteral("N") : CodigoTipoAtual;

  TClssCompetencia& competencia = Competencia();
  // Through the date conversion, so a text that is no month fails here.
  competencia.DefineDataInicial(TextoParaData(QStringLiteral("01/") + anoMes.mid(4, 2) + QLatin1Char('/') +
                                              anoMes.left(4)));
  competencia.DefineDataFinal(UltimoDiaDoMes(competencia.DataInicial));
  competencia.DefineAnoMes(DataAAAAMMDD(competencia.DataFinal).left(6));
  if (indiceTipo == kIndice13Salario && competencia.DataFinal.month() == 12)
    competencia.DefineDataFinal(QDate(competencia.DataFinal.year(), 12, 20));
  competencia.Domingos = ContaDomingosDoPeriodo(competencia.DataInicial, competencia.DataFinal);
  competencia.Feriados = feriados;
  competencia.FimEfetivo = competencia.DataFinal;
  DefineDataDeTrabalhoDaEmpresa(UltimoDiaDoMes(competencia.DataFinal));
  DefineSalarioMinimo();
}

void TClssMovtoFuncionarioCtrl::DefineSalarioMinimo() { SalarioMinimoAtual = SalarioMinimoEm(Competencia().DataInicial); }

void TClssMovtoFuncionarioCtrl::TotalizaTipo(TClssTipoMovto& tipo) {
  TClssCalculo& normal = tipo.CalculoNormal;
  normal.TotalSalario = Moeda();
  normal.TotalProventos = Moeda();
  normal.TotalDescontos = Moeda();
  for (const auto& lancamento : tipo.Lancamentos) tipo.SomaNoTotal(*lancamento);
  normal.Liquido = normal.TotalSalario + normal.TotalProventos - normal.TotalDescontos;
}

void TClssMovtoFuncionarioCtrl::AtualizaAcumuladores() {
  TClssCompetencia& competencia = Competencia();
  for (TClssTipoMovto* tipo : {&competencia.MovtoN, &competencia.MovtoF, &competencia.MovtoD, &competencia.MovtoR,
                               &competencia.MovtoP, &competencia.MovtoA, &competencia.MovtoT, &competencia.MovtoM,
                               &competencia.MovtoG})
    TotalizaTipo(*tipo);
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  Acumuladores.CargaHora = dados.CARGAHORA;
  Acumuladores.CargaDia = dados.CARGADIA;
  Acumuladores.DiasTrabalhados = dados.DIASTRABALHADOS;
  Acumuladores.NumFilhos = dados.FILHOS;
  Acumuladores.NumDependentes = dados.DEPENDENTES;
  Acumuladores.DataInicial = competencia.DataInicial;
  Acumuladores.DataFinal = competencia.DataFinal;
  Acumuladores.QuantDomingos = competencia.Domingos;
  Acumuladores.QuantFeriados = competencia.Feriados;
  Acumuladores.ValorItinerario1 = dados.Itinerario1.Valor;
  Acumuladores.ValorItinerario2 = dados.Itinerario2.Valor;
  Acumuladores.SalMensal = dados.SALARIO;
  Acumuladores.SalMedio = dados.SALMEDIO;
  Acumuladores.SalMinimo = SalarioMinimoAtual;
  Acumuladores.ValorOutraEmpresa1 = dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE;
  Acumuladores.ValorOutraEmpresa2 = dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE;
  if (const TClssTipoMovto* atual = TipoMovtoAtual()) {
    const TClssCalculo& normal = atual->CalculoNormal;
    Acumuladores.TotSalario = normal.TotalSalario;
    Acumuladores.TotProv = normal.TotalProventos;
    Acumuladores.TotDesc = normal.TotalDescontos;
    Acumuladores.Liquido = normal.TotalSalario + normal.TotalProventos - normal.TotalDescontos;
  }
}

bool TClssMovtoFuncionarioCtrl::CarregaEvento(TClssLancamento& lancamento) {
  TClssCadEventos& evento = lancamento.Evento;
  // As text, so that event 0 is looked up too.
  if (evento.Localiza(QStringLiteral("CODIGO"), QString::number(evento.Codigo()))) {
    lancamento.CarregaDoEvento();
    evento.Encontrado = true;
  }
  return evento.Encontrado;
}

bool TClssMovtoFuncionarioCtrl::PodeGravar() const {
  if (m_movimentoLido) return true;
  Mensagem(kMovimentoNaoLido);
  return false;
}
