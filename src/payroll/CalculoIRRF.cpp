// The income tax withheld on one part of a movement type: dependants, the
// simplified discount when it beats the legal deductions, the band's rate and
// deduction, and the 10.00 below which nothing is withheld.
#include "foundation/Datas.h"
#include "payroll/DataDoLancamentoAutomatico.h"
#include "payroll/DescontoSimplificado.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/NumeroNaMemoria.h"
#include "registers/CadTabela1.h"

namespace {

const QChar kCR(13);

bool Eh(const QString& texto, const char* letra) { return texto == QLatin1String(letra); }
Moeda A2(const Moeda& valor) { return valor.ArredondadoMetadeLongeDoZero(2); }

}  // namespace

bool TClssMovtoFuncionarioCtrl::CalculaIRRF(TClssCalculo& parte) {
  TClssTipoMovto* tipo = TipoMovtoAtual();
  if (tipo == nullptr) return true;
  TClssCalculoTabelaAutomatica& tab = parte.TabIRRF;
  const TClssCompetencia& competencia = Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TClssCadFuncionarios& funcionario = Modelo->Funcionario;
  const QDate dataDasFaixas = UltimoDiaDoMes(competencia.DataFinal);
  const QDate dataFinal = competencia.DataFinal;

  QString& memoria = parte.Memoria;
  memoria.clear();
  tab.BaseLiquida = tab.BaseCreditos - tab.BaseDebitos;
  memoria += MemoriaM2(tab.BaseCreditos) + QStringLiteral(" - ") + MemoriaM2(tab.BaseDebitos) + QStringLiteral(" = ") +
             MemoriaM2(tab.BaseLiquida) + kCR;
  tab.BaseCalculo = tab.BaseLiquida - tab.DeducaoINSS;
  memoria += MemoriaM2(tab.BaseLiquida) + QStringLiteral(" - ") + MemoriaM2(tab.DeducaoINSS) + QStringLiteral(" = ") +
             MemoriaM2(tab.BaseCalculo) + kCR;

  TClssCadTabela1 primeira;
  primeira.LocalizaFaixa(QStringLiteral("1"), dataDasFaixas, Moeda());
  const Moeda porDependente = primeira.Dependente;
  const Moeda dependentes = porDependente * dados.DEPENDENTES;
  memoria += MemoriaM2(tab.BaseCalculo);
  tab.BaseCalculo -= dependentes;
  memoria += QStringLiteral(" - (") + MemoriaM2(Moeda::DeInteiro(dados.DEPENDENTES)) + QStringLiteral(" x ") +
             MemoriaM2(porDependente) + QStringLiteral(") = ") + MemoriaM2(tab.BaseCalculo) + kCR;

  if (dataFinal > QDate(2004, 9, 1) && dataFinal < QDate(2005, 1, 1)) {
    memoria += MemoriaM2(tab.BaseCalculo);
    tab.BaseCalculo -= Moeda::DeInteiro(100);
    memoria += QStringLiteral(" - (") + MemoriaM2(Moeda::DeInteiro(100)) + QStringLiteral(") = ") +
               MemoriaM2(tab.BaseCalculo) + kCR;
  }

  if (const std::optional<Moeda> simplificado = DescontoSimplificadoEm(dataFinal)) {
    const Moeda legal = A2(dependentes + tab.DeducaoINSS);
    if (*simplificado > legal) {
      tab.BaseCalculo = A2(tab.BaseLiquida - *simplificado);
      memoria += MemoriaM2(tab.BaseLiquida) + QStringLiteral(" - ") + MemoriaM2(*simplificado) +
                 QStringLiteral(" = ") + MemoriaM2(tab.BaseCalculo) + QStringLiteral(" Desconto Simplificado ") + kCR;
    }
  }

  TClssCadTabela1 faixa;
  faixa.LocalizaFaixa(QStringLiteral("1"), dataDasFaixas, tab.BaseCalculo);
  tab.Faixa = faixa.Faixa;
  tab.Percentual = faixa.Percentual.Decimal();
  if (tab.BaseCalculo.EhNegativo()) tab.BaseCalculo = Moeda();
  tab.ValorCalculado = Moeda::DeDecimalMetadeLongeDoZero(tab.BaseCalculo.PercentualExato(tab.Percentual), 2);
  memoria += MemoriaM2(tab.BaseCalculo) + QStringLiteral(" x ") + MemoriaM2(tab.Percentual) + QStringLiteral("% = ") +
             MemoriaM2(tab.ValorCalculado) + kCR;
  memoria += MemoriaM2(tab.ValorCalculado);
  tab.ValorCalculado -= faixa.Deducao;
  // A tax of 10.00 or less is not withheld.
  if (tab.ValorCalculado <= Moeda::DeInteiro(10)) tab.ValorCalculado = Moeda();
  memoria += QStringLiteral(" - ") + MemoriaM2(faixa.Deducao) + QStringLiteral(" = ") + MemoriaM2(tab.ValorCalculado) +
             kCR;

  const QString categoria = funcionario.CatNoFGTS.trimmed();
  int codigo = 921;
  if (categoria == QLatin1String("05") || categoria == QLatin1String("11")) {
    codigo = 928;
  } else {
    if (Eh(tipo->Codigo, "G") || (Eh(tipo->Codigo, "R") && Eh(tipo->SubTipo, "F"))) codigo = 929;
    if (Eh(tipo->Codigo, "F")) codigo = 973;
    if (Eh(tipo->Codigo, "D") || Eh(tipo->SubTipo, "D")) codigo = 930;
  }
  auto lancamento = std::make_unique<TClssLancamento>();
  lancamento->Evento.SetCodigo(codigo);
  if (CarregaEvento(*lancamento)) {
    lancamento->SUBTIPOMOVTO = tipo->SubTipo;
    lancamento->DATA = DataDoLancamentoAutomatico(competencia, funcionario.Rescisao.DataDesligamento);
    lancamento->INSS = QStringLiteral("N");
    lancamento->IRRF = QStringLiteral("N");
    lancamento->VALORCOEFICIENTE = Moeda();
    lancamento->QUANTIDADE = TNumeroDecimal();
    lancamento->TAXA = tab.Percentual;
    lancamento->VALOR = tab.ValorCalculado;
    lancamento->BASECALC = tab.BaseCalculo;
    lancamento->FAIXA = tab.Faixa;
    lancamento->COMOCALCULOU = memoria;
    if (!lancamento->VALOR.EhZero()) tipo->AdicionaLancamento(std::move(lancamento));
  }
  return true;
}
