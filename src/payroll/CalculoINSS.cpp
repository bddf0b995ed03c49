// The controller's social security of one part: the part's bases, the
// month's pay at other employers, the worker's category and the month's
// bands go to ContribuicaoINSS; its figures come back into the part's area
// and its entries into the type.
#include "database/EventosDoSistema.h"
#include "foundation/Datas.h"
#include "foundation/Valores.h"
#include "payroll/ContribuicaoINSS.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/FeriasNosMeses.h"
#include "payroll/CalculoDosEventosAutomaticos.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/SomaPorFaixasINSS.h"
#include "payroll/EntradasDoMes.h"
#include "registers/CadTabela1.h"

namespace {

bool Eh(const QString& texto, const char* letra) { return texto == QLatin1String(letra); }

// The vacation amounts carried into a month of type N: its social security
// base of their own.
Moeda BaseDeFeriasNoMes(const TClssTipoMovto& tipo) {
  Moeda x;
  for (const auto& lancamento : tipo.Lancamentos) {
    const int codigo = lancamento->Evento.Codigo();
    if ((codigo == EventoDoSistema::kFeriasNoMes || codigo == EventoDoSistema::kTercoDeFeriasNoMes ||
         codigo == EventoDoSistema::kDescontoDeFeriasNoMes) &&
        EhSim(lancamento->Evento.INSS)) {
      if (Eh(lancamento->Evento.Tipo, "D"))
        x -= lancamento->VALOR;
      else
        x += lancamento->VALOR;
    }
  }
  return x;
}

}  // namespace

void TCalculoDosEventosAutomaticos::SomaFaixasINSS(TClssCalculo& parte, const TListaDeFaixas& faixas) {
  TClssCalculoTabelaAutomatica& tab = parte.TabINSS;
  std::vector<TFaixaProgressivaINSS> progressivas;
  progressivas.reserve(faixas.size());
  for (const auto& faixa : faixas) progressivas.push_back({faixa->Teto, faixa->Percentual});
  const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(tab.BaseCalculo, progressivas);
  parte.Memoria += soma.Memoria;
  tab.ValorCalculado = soma.Valor;
  if (soma.Percentual) tab.Percentual = *soma.Percentual;
  tab.BaseCalculo = soma.Base;
}

bool TCalculoDosEventosAutomaticos::CalculaINSSDasFerias(TClssCalculo& parte) {
  TClssTipoMovto& tipo = *m_ctrl.TipoMovtoAtual();
  // A vacation stored with a social security of its own keeps it.
  for (const auto& lancamento : tipo.Lancamentos)
    if (lancamento->Evento.Codigo() == EventoDoSistema::kINSS) return true;
  TClssCalculoTabelaAutomatica& tab = parte.TabINSS;
  tab.BaseCalculo = Moeda();
  tab.ValorCalculado = Moeda();
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TClssFeriasItem& ferias = dados.Ferias;
  if (ferias.DiasGozo <= 0 || !DataPreenchida(ferias.AFASTAMENTO_INI) || !DataPreenchida(ferias.AFASTAMENTO_FIM))
    return true;
  const TFeriasNosMeses meses(ferias.AFASTAMENTO_INI, ferias.AFASTAMENTO_FIM, competencia.TextoAnoMes);
  const TValoresDasFerias valores = ValoresDasFerias(tipo.Lancamentos);
  const TClssCadFuncionarios& funcionario = m_ctrl.Modelo->Funcionario;
  TExecucaoDaFolha execucao(ValoresDaFolhaDe(m_ctrl));
  // Each month of the enjoyment works out the social security of its share
  // as that month's payroll does (its vacation part, 926): by its own bands,
  // with the pay the worker has at other employers that month.
  for (int i = 0; i < static_cast<int>(meses.Meses().size()); ++i) {
    const TMesDoGozo& mes = meses.Meses()[static_cast<std::size_t>(i)];
    TDadosDoINSS d;
    d.TipoMovto = TTipoMovimento::Normal;
    d.SubTipo = QStringLiteral("F");
    d.BaseDeFerias = meses.Parte(valores.Ferias, i) + meses.Parte(valores.Terco, i);
    if (d.BaseDeFerias.ArredondadoMetadeLongeDoZero(2).EhZero()) continue;
    if (mes.AnoMes == competencia.TextoAnoMes) {
      d.OutrasEmpresas = dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE + dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE;
      d.TetoAtingidoEmOutraEmpresa = dados.ATINGIUTETOINSSEMOUTRAEMPRESA;
    } else {
      const TOutrasEmpresasDoMes outras = EntradasDe(m_ctrl).OutrasEmpresas(m_ctrl.IdFuncionario(), mes.AnoMes);
      d.OutrasEmpresas = outras.Valor;
      d.TetoAtingidoEmOutraEmpresa = outras.TetoAtingido;
    }
    d.Categoria = funcionario.CatNoFGTS;
    d.ExposicaoAgenteNocivo = funcionario.SefipExpostoAgtNocivo;
    d.CodigoDoTrabalhador = funcionario.Codigo;
    d.NomeDoTrabalhador = funcionario.Nome;
    d.DataInicial = mes.Inicio;
    d.DataFinal = mes.Fim;
    d.FimEfetivo = mes.DataDosLancamentos;
    d.Faixas = execucao.Faixas(mes.Fim);
    const TContribuicaoINSS r = ContribuicaoINSS(d);
    if (r.Aviso) m_ctrl.Avisa(*r.Aviso);
    tab.BaseCalculo += r.BaseCalculo;
    if (!r.Lancamento) continue;
    TLancamentoAutomatico l = *r.Lancamento;
    // Individual contributors keep their own event (925, 920).
    if (l.Codigo == EventoDoSistema::kINSSFerias) l.Codigo = EventoDoSistema::kINSSProvisaoDeFerias;
    tab.ValorCalculado += l.Valor;
    tab.Faixa = r.Faixa;
    tab.Percentual = r.Percentual;
    parte.Memoria = r.Memoria;
    LancaAutomatico(tipo, l);
  }
  return true;
}

bool TCalculoDosEventosAutomaticos::CalculaINSS(TClssCalculo& parte) {
  TClssTipoMovto* tipo = m_ctrl.TipoMovtoAtual();
  if (tipo == nullptr) return true;
  if (tipo->Codigo == TTipoMovimento::Ferias) return CalculaINSSDasFerias(parte);
  TExecucaoDaFolha execucao(ValoresDaFolhaDe(m_ctrl));
  TClssCalculoTabelaAutomatica& tab = parte.TabINSS;
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TClssCadFuncionarios& funcionario = m_ctrl.Modelo->Funcionario;

  TDadosDoINSS d;
  d.TipoMovto = tipo->Codigo;
  d.SubTipo = tipo->SubTipo;
  d.BaseCreditos = tab.BaseCreditos;
  d.BaseDebitos = tab.BaseDebitos;
  d.FaixaAnterior = tab.Faixa;
  d.PercentualAnterior = tab.Percentual;
  if (tipo->Codigo == TTipoMovimento::Normal) d.BaseDeFerias = BaseDeFeriasNoMes(*tipo);
  d.OutrasEmpresas = dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE + dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE;
  d.TetoAtingidoEmOutraEmpresa = dados.ATINGIUTETOINSSEMOUTRAEMPRESA;
  d.Categoria = funcionario.CatNoFGTS;
  d.ExposicaoAgenteNocivo = funcionario.SefipExpostoAgtNocivo;
  d.CodigoDoTrabalhador = funcionario.Codigo;
  d.NomeDoTrabalhador = funcionario.Nome;
  d.DataInicial = competencia.DataInicial;
  d.DataFinal = competencia.DataFinal;
  d.FimEfetivo = competencia.FimEfetivo;
  d.Faixas = execucao.Faixas(UltimoDiaDoMes(competencia.DataFinal));

  const TContribuicaoINSS r = ContribuicaoINSS(d);
  tab.BaseLiquida = r.BaseLiquida;
  parte.Memoria = r.Memoria;
  if (r.Aviso) m_ctrl.Avisa(*r.Aviso);
  if (r.Lancamento) LancaAutomatico(*tipo, *r.Lancamento);
  if (r.Compensacao) LancaAutomatico(*tipo, *r.Compensacao);
  tab.BaseCalculo = r.BaseCalculo;
  tab.Faixa = r.Faixa;
  tab.Percentual = r.Percentual;
  tab.ValorCalculado = r.ValorCalculado;
  return true;
}
