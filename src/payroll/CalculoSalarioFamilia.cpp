// The family allowance of one part of a movement type: the quota of the band
// of the month's pay per child, in days when the worker came or left during
// the month.
#include <algorithm>

#include "foundation/Datas.h"
#include "payroll/DataDoLancamentoAutomatico.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/NumeroNaMemoria.h"
#include "registers/CadTabela1.h"

namespace {

const QChar kCR(13);

bool DataDefinida(const QDate& data) { return data.isValid() && data.year() > 1900; }

}  // namespace

bool TClssMovtoFuncionarioCtrl::CalculaSalarioFamilia(TClssCalculo& parte) {
  TClssTipoMovto* tipo = TipoMovtoAtual();
  TClssCalculoTabelaAutomatica& tab = parte.TabSalarioFamilia;
  QString& memoria = parte.Memoria;
  memoria.clear();
  if (tipo == nullptr || tipo->Codigo == QLatin1String("F")) return false;
  if (tab.BaseCreditos.EhZero() && tab.BaseDebitos.EhZero()) return false;
  const TClssCompetencia& competencia = Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TClssCadFuncionarios& funcionario = Modelo->Funcionario;

  tab.BaseLiquida = tab.BaseCreditos - tab.BaseDebitos;
  memoria += MemoriaM2(tab.BaseCreditos) + QStringLiteral(" - ") + MemoriaM2(tab.BaseDebitos) + QStringLiteral(" = ") +
             MemoriaM2(tab.BaseLiquida) + kCR;

  const QDate admissao = funcionario.Admissao;
  const QDate desligamento = funcionario.Rescisao.DataDesligamento;
  int dias = 0;
  bool proporcional = false;
  if (DataDefinida(admissao) && admissao > competencia.DataInicial && admissao <= competencia.DataFinal) {
    dias = admissao.daysInMonth() - admissao.day() + 1;
    proporcional = true;
  }
  if (DataDefinida(desligamento) && desligamento >= competencia.DataInicial && desligamento <= competencia.DataFinal) {
    dias = desligamento.day();
    if (DataDefinida(admissao) && admissao >= competencia.DataInicial) dias -= admissao.day() - 1;
    dias = std::min(dias, 30);
    proporcional = true;
  }

  // A month of a few days is banded as the whole month it stands for.
  Moeda baseDaFaixa = tab.BaseLiquida.ArredondadoMetadeLongeDoZero(2);
  if (proporcional) {
    const int trabalhados = dados.DIASTRABALHADOS > 1 ? dados.DIASTRABALHADOS : 1;
    baseDaFaixa = Moeda::DeDecimalMetadeLongeDoZero(
        tab.BaseLiquida.ProdutoExato(TNumeroDecimal::DeInteiro(30))
            .DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(trabalhados), 2),
        2);
  }
  TClssCadTabela1 faixa;
  faixa.LocalizaFaixa(QStringLiteral("4"), UltimoDiaDoMes(competencia.DataFinal), baseDaFaixa);

  tab.BaseCalculo = tab.BaseLiquida;
  tab.Faixa = faixa.Faixa;
  tab.Percentual = TNumeroDecimal();
  tab.ValorCalculado = faixa.Dependente * dados.FILHOS;
  memoria += MemoriaM2(faixa.Dependente) + QStringLiteral(" x ") + MemoriaInteiro(dados.FILHOS) +
             QStringLiteral(" filho(s) = ") + MemoriaM2(tab.ValorCalculado) + kCR;
  if (proporcional) {
    const QString dividido = QStringLiteral(" ") + QChar(0x00F6) + QStringLiteral(" ");
    memoria += MemoriaM2(tab.ValorCalculado) + dividido + MemoriaM2(Moeda::DeInteiro(30));
    const TNumeroDecimal porDia =
        tab.ValorCalculado.Decimal().DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(30), 6);
    memoria += QStringLiteral(" = ") + MemoriaM6(porDia) + kCR + MemoriaM6(porDia) + QStringLiteral(" x ") +
               MemoriaM2(Moeda::DeInteiro(dias));
    tab.ValorCalculado = Moeda::DeDecimalMetadeLongeDoZero(porDia * TNumeroDecimal::DeInteiro(dias), 2);
    memoria += QStringLiteral(" = ") + MemoriaM2(tab.ValorCalculado) + kCR;
    tab.Proporcional = true;
  }

  auto lancamento = std::make_unique<TClssLancamento>();
  lancamento->Evento.SetCodigo(924);
  if (CarregaEvento(*lancamento)) {
    lancamento->SUBTIPOMOVTO = tipo->SubTipo;
    lancamento->DATA = DataDoLancamentoAutomatico(competencia, desligamento);
    lancamento->INSS = QStringLiteral("N");
    lancamento->VALORCOEFICIENTE = Moeda();
    lancamento->QUANTIDADE = TNumeroDecimal::DeInteiro(dados.FILHOS);
    lancamento->TAXA = TNumeroDecimal();
    lancamento->VALOR = tab.ValorCalculado;
    lancamento->BASECALC = tab.BaseCalculo;
    lancamento->FAIXA = tab.Faixa;
    lancamento->COMOCALCULOU = memoria;
    if (!lancamento->VALOR.EhZero()) tipo->AdicionaLancamento(std::move(lancamento));
  }
  return true;
}
