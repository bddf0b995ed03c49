// The controller's income tax of one part: the part's bases and deduction,
// the dependants and the month's bands go to ImpostoDeRenda; its figures come
// back into the part's area and its entry into the type.
#include "foundation/Datas.h"
#include "payroll/DataDoLancamentoAutomatico.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/ImpostoDeRenda.h"
#include "payroll/CalculoDosEventosAutomaticos.h"
#include "payroll/MovtoFuncionarioCtrl.h"

bool TCalculoDosEventosAutomaticos::CalculaIRRF(TClssCalculo& parte) {
  TClssTipoMovto* tipo = m_ctrl.TipoMovtoAtual();
  if (tipo == nullptr) return true;
  TExecucaoDaFolha execucao(ValoresDaFolhaDe(m_ctrl));
  TClssCalculoTabelaAutomatica& tab = parte.TabIRRF;
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  const TClssCadFuncionarios& funcionario = m_ctrl.Modelo->Funcionario;

  TDadosDoIRRF d;
  d.TipoMovto = tipo->Codigo;
  d.SubTipo = tipo->SubTipo;
  d.BaseCreditos = tab.BaseCreditos;
  d.BaseDebitos = tab.BaseDebitos;
  d.DeducaoINSS = tab.DeducaoINSS;
  d.Dependentes = competencia.DadosDoMes.DEPENDENTES;
  d.Categoria = funcionario.CatNoFGTS;
  d.DataFinal = competencia.DataFinal;
  d.DataDoLancamento = DataDoLancamentoAutomatico(competencia, funcionario.Rescisao.DataDesligamento);
  const QDate pagamento = competencia.DadosDoMes.Ferias.FERIASDATAPGTO;
  if (tipo->Codigo == TTipoMovimento::Ferias && DataPreenchida(pagamento)) d.DiaDoPagamento = pagamento;
  d.Faixas = execucao.Faixas(m_ctrl.FimDoMesDoIRRF());

  const TImpostoDeRenda r = ImpostoDeRenda(d);
  tab.BaseLiquida = r.BaseLiquida;
  tab.BaseCalculo = r.BaseCalculo;
  tab.Faixa = r.Faixa;
  tab.Percentual = r.Percentual;
  tab.ValorCalculado = r.ValorCalculado;
  parte.Memoria = r.Memoria;
  LancaAutomatico(*tipo, r.Lancamento);
  return true;
}
