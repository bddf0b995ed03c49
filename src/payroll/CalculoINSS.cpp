// The worker's social security of one part of a movement type: flat rate of
// the band before March 2020, band by band from then on, the ceiling, the
// vacation already taxed in type N, and the pay from other employers.
#include <algorithm>

#include "foundation/Datas.h"
#include "foundation/Valores.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/NumeroNaMemoria.h"
#include "payroll/SomaPorFaixasINSS.h"
#include "registers/CadTabela1.h"

namespace {

const QChar kCR(13);
const QDate kInicioDasFaixasProgressivas(2020, 3, 1);

bool Eh(const QString& texto, const char* letra) { return texto == QLatin1String(letra); }

// Individual contributors pay a flat 11 % whatever the bands say.
bool EhContribuinteIndividual(const QString& categoria) {
  return categoria == QLatin1String("05") || categoria == QLatin1String("11") || categoria == QLatin1String("13");
}

Moeda T2(const TNumeroDecimal& valor) { return Moeda::DeDecimalQuatroCasasETruncadoEmDuas(valor); }
Moeda A2(const Moeda& valor) { return valor.ArredondadoMetadeLongeDoZero(2); }
Moeda Positivo(const Moeda& valor) { return valor.EhNegativo() ? Moeda() : valor; }

std::vector<TFaixaProgressivaINSS> FaixasProgressivas(const TListaDeFaixas& lista) {
  std::vector<TFaixaProgressivaINSS> faixas;
  faixas.reserve(lista.size());
  for (const auto& faixa : lista) faixas.push_back({faixa->Teto, faixa->Percentual});
  return faixas;
}

}  // namespace

void TClssMovtoFuncionarioCtrl::SomaFaixasINSS(TClssCalculo& parte, const TListaDeFaixas& faixas) {
  TClssCalculoTabelaAutomatica& tab = parte.TabINSS;
  const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(tab.BaseCalculo, FaixasProgressivas(faixas));
  parte.Memoria += soma.Memoria;
  tab.ValorCalculado = soma.Valor;
  if (soma.Percentual) tab.Percentual = *soma.Percentual;
  tab.BaseCalculo = soma.Base;
}

bool TClssMovtoFuncionarioCtrl::CalculaINSS(TClssCalculo& parte) {
  TClssTipoMovto* tipo = TipoMovtoAtual();
  // A vacation keeps the social security it was paid with.
  if (tipo == nullptr || Eh(tipo->Codigo, "F")) return true;
  TClssCalculoTabelaAutomatica& tab = parte.TabINSS;
  TRcdAuxCalculo r = tab.Auxiliar();
  const TClssCompetencia& competencia = Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const TClssCadFuncionarios& funcionario = Modelo->Funcionario;
  const QString categoria = funcionario.CatNoFGTS.trimmed();
  const bool individual = EhContribuinteIndividual(categoria);
  const bool tipoN = Eh(tipo->Codigo, "N");
  const QDate dataDasFaixas = UltimoDiaDoMes(competencia.DataFinal);

  // x: the vacation base carried into the month.
  Moeda x;
  if (tipoN)
    for (const auto& lancamento : tipo->Lancamentos) {
      const int codigo = lancamento->Evento.Codigo();
      if ((codigo == 965 || codigo == 966 || codigo == 967) && EhSim(lancamento->Evento.INSS)) {
        if (Eh(lancamento->Evento.Tipo, "D"))
          x -= lancamento->VALOR;
        else
          x += lancamento->VALOR;
      }
    }
  tab.BaseLiquida = A2(tab.BaseCreditos - tab.BaseDebitos);
  const Moeda B = tab.BaseLiquida;
  const Moeda O = dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE + dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE;
  const bool comOutraEmpresa = O > Moeda();

  QString& memoria = parte.Memoria;
  memoria = QStringLiteral("Para INSS serao usadas 4 casas decimais e consideradas duas.") + kCR + kCR;
  if (!O.EhZero()) memoria += kCR + QStringLiteral("Salarios de Outras Empresas: ") + MemoriaM2(O) + kCR;
  if (!tipoN || x.EhZero()) {
    memoria += QStringLiteral("Base INSS: ") + MemoriaM2(Positivo(B - x)) + kCR;
  } else {
    memoria += QStringLiteral("Base INSS Folha de Ferias: ") + MemoriaM2(x) + kCR +
               QStringLiteral("Base INSS Folha Normal: ") + MemoriaM2(Positivo(B)) + kCR + kCR +
               QStringLiteral("Base INSS Final: ") + MemoriaM2(x + tab.BaseCreditos) + QStringLiteral(" - ") +
               MemoriaM2(tab.BaseDebitos) + QStringLiteral(" = ") + MemoriaM2(x + B) + kCR;
  }
  memoria += kCR;

  // The band of the whole pay, other employers included.
  TClssCadTabela1 faixa;
  faixa.LocalizaFaixa(QStringLiteral("2"), dataDasFaixas, O + B + x);
  r.Faixa = faixa.Faixa;
  const Moeda C = faixa.TetoEfetivo;
  const Moeda total = x + B;
  // The contribution is due on all pay together up to the ceiling: this
  // employer's share of the base is what its pay adds above the other pay.
  const bool tetoEmOutraEmpresa = comOutraEmpresa && (dados.ATINGIUTETOINSSEMOUTRAEMPRESA || C <= O);
  const Moeda topo = std::min(O + total, C);
  const Moeda piso = std::min(O, C);
  if (comOutraEmpresa) {
    r.BaseCalculo = tetoEmOutraEmpresa ? Moeda() : A2(Positivo(topo - piso));
  } else {
    r.BaseCalculo = A2(total);
    if (EhSim(faixa.TetoFinal) && (C <= B || C <= total)) r.BaseCalculo = A2(C);
  }
  TNumeroDecimal taxa = faixa.Percentual.Decimal();
  if (individual) {
    const QString exposicao = funcionario.SefipExpostoAgtNocivo.trimmed();
    const bool aposentadoriaEspecial = categoria == QLatin1String("13") &&
                                       (exposicao == QLatin1String("5") || exposicao == QLatin1String("6") ||
                                        exposicao == QLatin1String("7") || exposicao == QLatin1String("8"));
    taxa = aposentadoriaEspecial ? TNumeroDecimal() : TNumeroDecimal::DeInteiro(11);
  }
  r.Percentual = taxa;
  r.ValorCalculado = T2(Positivo(r.BaseCalculo).PercentualExato(taxa));

  // p: the social security of the vacation base on its own.
  TClssCadTabela1 faixaDeFerias;
  faixaDeFerias.LocalizaFaixa(QStringLiteral("2"), dataDasFaixas, O + x);
  Moeda p = T2(Positivo(x).PercentualExato(faixaDeFerias.Percentual.Decimal()));

  if (competencia.DataInicial >= kInicioDasFaixasProgressivas) {
    TListaDeFaixas lista;
    std::vector<TFaixaProgressivaINSS> faixas;
    if (!individual) {
      ListaFaixasTabela1(QStringLiteral("2"), lista, dataDasFaixas);
      faixas = FaixasProgressivas(lista);
      p = SomaPorFaixasINSS(x, faixas).Valor;
    }
    tab.BaseCalculo = r.BaseCalculo;
    if (!individual) {
      if (comOutraEmpresa) {
        // What is due on all pay, less what the other employer withholds.
        const TSomaPorFaixasINSS devido = SomaPorFaixasINSS(topo, faixas);
        const TSomaPorFaixasINSS retido = SomaPorFaixasINSS(piso, faixas);
        memoria += QStringLiteral("Todas as Empresas: ") + kCR + devido.Memoria +
                   QStringLiteral("Outras Empresas: ") + kCR + retido.Memoria;
        tab.ValorCalculado = tetoEmOutraEmpresa ? Moeda() : Positivo(devido.Valor - retido.Valor);
        memoria += QStringLiteral("Esta Empresa: ") + MemoriaM2(devido.Valor) + QStringLiteral(" - ") +
                   MemoriaM2(retido.Valor) + QStringLiteral(" = ") + MemoriaM2(tab.ValorCalculado) + kCR + kCR;
        if (devido.Percentual) tab.Percentual = *devido.Percentual;
      } else {
        SomaFaixasINSS(parte, lista);
      }
      r.Faixa = tab.Faixa;
      r.Percentual = tab.Percentual;
      r.ValorCalculado = tab.ValorCalculado;
      if (!Eh(tipo->SubTipo, "F")) r.ValorCalculado -= p;
    }
  }
  r.ValorCalculado = Positivo(r.ValorCalculado);

  const bool atingiuOTeto = comOutraEmpresa ? A2(C) <= A2(O + total) : A2(C) <= A2(r.BaseCalculo);
  if (atingiuOTeto)
    memoria += MemoriaM2(O + x + B) + QStringLiteral(" ATINGIU O TETO, será usado ") + MemoriaM2(C) + kCR;

  // FinalizaMemoriaINSS
  memoria += QStringLiteral("Valor Final da Base ") + MemoriaM2(r.BaseCalculo) + QStringLiteral("  Atingiu ") +
             MemoriaM2(r.Percentual) + QStringLiteral("% INSS = ") + MemoriaM2(r.ValorCalculado) + kCR + kCR;
  if (tipoN && !x.EhZero()) {
    if (A2(p) > Moeda())
      memoria += QStringLiteral("Valor INSS Folha de Ferias: ") + MemoriaM2(p) + kCR +
                 QStringLiteral("Valor do INSS Final - INSS pago nas Ferias: ") + MemoriaM2(r.ValorCalculado + p) +
                 QStringLiteral(" - ") + MemoriaM2(p) + QStringLiteral(" = ") + MemoriaM2(r.ValorCalculado) + kCR +
                 QStringLiteral("Valor do INSS Final = ") + MemoriaM2(r.ValorCalculado);
    else
      memoria += kCR + QStringLiteral("Valor do INSS = ") + MemoriaM2(r.ValorCalculado);
  }
  if (atingiuOTeto) {
    QString aviso = QStringLiteral("Calculo INSS ") + funcionario.Codigo.trimmed() + QLatin1Char(' ') +
                    funcionario.Nome + kCR + memoria;
    Avisa(aviso.replace(QChar(0x00F6), QLatin1Char('/')));
  }

  // AdicionaLancamentoINSS
  if (!A2(r.ValorCalculado).EhZero()) {
    int codigo = 922;
    if (categoria == QLatin1String("05") || categoria == QLatin1String("11"))
      codigo = 925;
    else if (categoria == QLatin1String("13"))
      codigo = 920;
    else if (Eh(tipo->Codigo, "F"))
      codigo = 923;
    else if (tipoN && Eh(tipo->SubTipo, "F"))
      codigo = 926;
    if (Eh(tipo->Codigo, "D") || Eh(tipo->SubTipo, "D")) codigo = 927;
    auto lancamento = std::make_unique<TClssLancamento>();
    lancamento->Evento.SetCodigo(codigo);
    if (CarregaEvento(*lancamento)) {
      lancamento->SUBTIPOMOVTO = tipo->SubTipo;
      lancamento->DATA = competencia.FimEfetivo;
      if (Eh(tipo->SubTipo, "F"))
        lancamento->DESCRICAO += QLatin1Char(' ') + competencia.DataFinal.toString(QStringLiteral("MM/yyyy"));
      lancamento->INSS = QStringLiteral("N");
      lancamento->VALORCOEFICIENTE = Moeda();
      lancamento->QUANTIDADE = TNumeroDecimal();
      lancamento->TAXA = r.Percentual;
      lancamento->VALOR = r.ValorCalculado;
      lancamento->BASECALC = r.BaseCalculo;
      lancamento->FAIXA = r.Faixa;
      lancamento->COMOCALCULOU = memoria;
      if (!lancamento->VALOR.EhZero()) tipo->AdicionaLancamento(std::move(lancamento));
    }
  }

  // AdicionaCompensacaoINSSFerias: what the vacation already paid comes back.
  if (tipoN && !x.EhZero()) {
    auto lancamento = std::make_unique<TClssLancamento>();
    lancamento->Evento.SetCodigo(968);
    if (CarregaEvento(*lancamento)) {
      lancamento->SUBTIPOMOVTO = QStringLiteral("F");
      lancamento->DATA = competencia.FimEfetivo;
      lancamento->INSS = QStringLiteral("N");
      lancamento->VALORCOEFICIENTE = Moeda();
      lancamento->QUANTIDADE = TNumeroDecimal();
      lancamento->TAXA = TNumeroDecimal();
      lancamento->VALOR = p;
      lancamento->BASECALC = x;
      lancamento->FAIXA.clear();
      lancamento->COMOCALCULOU = memoria;
      if (!lancamento->VALOR.EhZero()) tipo->AdicionaLancamento(std::move(lancamento));
    }
  }

  tab.BaseCalculo = r.BaseCalculo;
  tab.Faixa = r.Faixa;
  tab.Percentual = r.Percentual;
  tab.ValorCalculado = r.ValorCalculado;
  return true;
}
