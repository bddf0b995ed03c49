// The controller's social security of one part: the part's bases, the
// month's pay at other employers, the worker's category and the month's
// bands go to ContribuicaoINSS; its figures come back into the part's area
// and its entries into the type.
#include "foundation/Datas.h"
#include "foundation/Valores.h"
#include "payroll/ContribuicaoINSS.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/SomaPorFaixasINSS.h"
#include "registers/CadTabela1.h"

namespace {

bool Eh(const QString& texto, const char* letra) { return texto == QLatin1String(letra); }

// The vacation amounts carried into a month of type N: its social security
// base of their own.
Moeda BaseDeFeriasNoMes(const TClssTipoMovto& tipo) {
  Moeda x;
  for (const auto& lancamento : tipo.Lancamentos) {
    const int codigo = lancamento->Evento.Codigo();
    if ((codigo == 965 || codigo == 966 || codigo == 967) && EhSim(lancamento->Evento.INSS)) {
      if (Eh(lancamento->Evento.Tipo, "D"))
        x -= lancamento->VALOR;
      else
        x += lancamento->VALOR;
    }
  }
  return x;
}

}  // namespace

void TClssMovtoFuncionarioCtrl::SomaFaixasINSS(TClssCalculo& parte, const TListaDeFaixas& faixas) {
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

bool TClssMovtoFuncionarioCtrl::CalculaINSS(TClssCalculo& parte) {
  TClssTipoMovto* tipo = TipoMovtoAtual();
  // A vacation keeps the social security it was paid with.
  if (tipo == nullptr || Eh(tipo->Codigo, "F")) return true;
  TExecucaoDaFolha execucao;
  TClssCalculoTabelaAutomatica& tab = parte.TabINSS;
  const TClssCompetencia& competencia = Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TClssCadFuncionarios& funcionario = Modelo->Funcionario;

  TDadosDoINSS d;
  d.TipoMovto = tipo->Codigo;
  d.SubTipo = tipo->SubTipo;
  d.BaseCreditos = tab.BaseCreditos;
  d.BaseDebitos = tab.BaseDebitos;
  d.FaixaAnterior = tab.Faixa;
  d.PercentualAnterior = tab.Percentual;
  if (Eh(tipo->Codigo, "N")) d.BaseDeFerias = BaseDeFeriasNoMes(*tipo);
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
  if (r.Aviso) Avisa(*r.Aviso);
  if (r.Lancamento) LancaAutomatico(*tipo, *r.Lancamento);
  if (r.Compensacao) LancaAutomatico(*tipo, *r.Compensacao);
  tab.BaseCalculo = r.BaseCalculo;
  tab.Faixa = r.Faixa;
  tab.Percentual = r.Percentual;
  tab.ValorCalculado = r.ValorCalculado;
  return true;
}
