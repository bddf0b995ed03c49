// The worker's social security of one part of a movement type: flat rate of
// the band before March 2020, band by band from then on, the ceiling, the
// vacation already taxed in type N, and the pay from other employers.
#include "payroll/ContribuicaoINSS.h"

#include <algorithm>
#include <vector>

#include "database/EventosDoSistema.h"
#include "foundation/Valores.h"
#include "payroll/NumeroNaMemoria.h"
#include "payroll/SomaPorFaixasINSS.h"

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

std::vector<TFaixaProgressivaINSS> FaixasProgressivas(const std::vector<TFaixaDeImposto>& lista) {
  std::vector<TFaixaProgressivaINSS> faixas;
  faixas.reserve(lista.size());
  for (const TFaixaDeImposto& faixa : lista) faixas.push_back({faixa.Teto, faixa.Percentual});
  return faixas;
}

int EventoDaContribuicao(const TDadosDoINSS& d, const QString& categoria) {
  int codigo = EventoDoSistema::kINSS;
  if (categoria == QLatin1String("05") || categoria == QLatin1String("11"))
    codigo = EventoDoSistema::kINSSContribuinteIndividual;
  else if (categoria == QLatin1String("13"))
    codigo = EventoDoSistema::kINSSPrestadores;
  else if (d.TipoMovto == TTipoMovimento::Ferias)
    codigo = EventoDoSistema::kINSSProvisaoDeFerias;
  else if (d.TipoMovto == TTipoMovimento::Normal && Eh(d.SubTipo, "F"))
    codigo = EventoDoSistema::kINSSFerias;
  if (d.TipoMovto == TTipoMovimento::DecimoTerceiro || Eh(d.SubTipo, "D")) codigo = EventoDoSistema::kINSS13Salario;
  return codigo;
}

}  // namespace

TContribuicaoINSS ContribuicaoINSS(const TDadosDoINSS& d) {
  TContribuicaoINSS r;
  const QString categoria = d.Categoria.trimmed();
  const bool individual = EhContribuinteIndividual(categoria);
  const bool tipoN = d.TipoMovto == TTipoMovimento::Normal;
  const Moeda x = tipoN ? d.BaseDeFerias : Moeda();
  r.BaseLiquida = A2(d.BaseCreditos - d.BaseDebitos);
  const Moeda B = r.BaseLiquida;
  const Moeda O = d.OutrasEmpresas;
  const bool comOutraEmpresa = O > Moeda();
  r.Faixa = d.FaixaAnterior;
  r.Percentual = d.PercentualAnterior;

  QString& memoria = r.Memoria;
  memoria = QStringLiteral("Para INSS serao usadas 4 casas decimais e consideradas duas.") + kCR + kCR;
  if (!O.EhZero()) memoria += kCR + QStringLiteral("Salarios de Outras Empresas: ") + MemoriaM2(O) + kCR;
  if (!tipoN || x.EhZero()) {
    memoria += QStringLiteral("Base INSS: ") + MemoriaM2(Positivo(B - x)) + kCR;
  } else {
    memoria += QStringLiteral("Base INSS Folha de Ferias: ") + MemoriaM2(x) + kCR +
               QStringLiteral("Base INSS Folha Normal: ") + MemoriaM2(Positivo(B)) + kCR + kCR +
               QStringLiteral("Base INSS Final: ") + MemoriaM2(x + d.BaseCreditos) + QStringLiteral(" - ") +
               MemoriaM2(d.BaseDebitos) + QStringLiteral(" = ") + MemoriaM2(x + B) + kCR;
  }
  memoria += kCR;

  // The band of the whole pay, other employers included.
  const TFaixaDeImposto faixa = d.Faixas.Localiza(QStringLiteral("2"), O + B + x);
  QString faixaDaBase = faixa.Faixa;
  const Moeda C = faixa.TetoEfetivo;
  const Moeda total = x + B;
  // The contribution is due on all pay together up to the ceiling: this
  // employer's share of the base is what its pay adds above the other pay.
  const bool tetoEmOutraEmpresa = comOutraEmpresa && (d.TetoAtingidoEmOutraEmpresa || C <= O);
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
    const QString exposicao = d.ExposicaoAgenteNocivo.trimmed();
    const bool aposentadoriaEspecial = categoria == QLatin1String("13") &&
                                       (exposicao == QLatin1String("5") || exposicao == QLatin1String("6") ||
                                        exposicao == QLatin1String("7") || exposicao == QLatin1String("8"));
    taxa = aposentadoriaEspecial ? TNumeroDecimal() : TNumeroDecimal::DeInteiro(11);
  }
  TNumeroDecimal percentual = taxa;
  Moeda valor = T2(Positivo(r.BaseCalculo).PercentualExato(taxa));

  // p: the social security of the vacation base on its own.
  const TFaixaDeImposto faixaDeFerias = d.Faixas.Localiza(QStringLiteral("2"), O + x);
  Moeda p = T2(Positivo(x).PercentualExato(faixaDeFerias.Percentual.Decimal()));

  if (d.DataInicial >= kInicioDasFaixasProgressivas && !individual) {
    const std::vector<TFaixaProgressivaINSS> faixas = FaixasProgressivas(d.Faixas.Lista(QStringLiteral("2")));
    p = SomaPorFaixasINSS(x, faixas).Valor;
    Moeda devidoAqui;
    if (comOutraEmpresa) {
      // What is due on all pay, less what the other employer withholds.
      const TSomaPorFaixasINSS devido = SomaPorFaixasINSS(topo, faixas);
      const TSomaPorFaixasINSS retido = SomaPorFaixasINSS(piso, faixas);
      memoria += QStringLiteral("Todas as Empresas: ") + kCR + devido.Memoria + QStringLiteral("Outras Empresas: ") +
                 kCR + retido.Memoria;
      devidoAqui = tetoEmOutraEmpresa ? Moeda() : Positivo(devido.Valor - retido.Valor);
      memoria += QStringLiteral("Esta Empresa: ") + MemoriaM2(devido.Valor) + QStringLiteral(" - ") +
                 MemoriaM2(retido.Valor) + QStringLiteral(" = ") + MemoriaM2(devidoAqui) + kCR + kCR;
      if (devido.Percentual) r.Percentual = *devido.Percentual;
    } else {
      const TSomaPorFaixasINSS soma = SomaPorFaixasINSS(r.BaseCalculo, faixas);
      memoria += soma.Memoria;
      devidoAqui = soma.Valor;
      if (soma.Percentual) r.Percentual = *soma.Percentual;
    }
    // The band by band sum names no band: the area keeps the one it had.
    faixaDaBase = r.Faixa;
    percentual = r.Percentual;
    valor = devidoAqui;
    if (!Eh(d.SubTipo, "F")) valor -= p;
  }
  r.Faixa = faixaDaBase;
  r.Percentual = percentual;
  r.ValorCalculado = Positivo(valor);

  const bool atingiuOTeto = comOutraEmpresa ? A2(C) <= A2(O + total) : A2(C) <= A2(r.BaseCalculo);
  if (atingiuOTeto)
    memoria += MemoriaM2(O + x + B) + QStringLiteral(" ATINGIU O TETO, será usado ") + MemoriaM2(C) + kCR;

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
    QString aviso = QStringLiteral("Calculo INSS ") + d.CodigoDoTrabalhador.trimmed() + QLatin1Char(' ') +
                    d.NomeDoTrabalhador + kCR + memoria;
    r.Aviso = aviso.replace(QChar(0x00F6), QLatin1Char('/'));
  }

  if (!A2(r.ValorCalculado).EhZero()) {
    TLancamentoAutomatico l;
    l.Codigo = EventoDaContribuicao(d, categoria);
    l.SubTipo = d.SubTipo;
    l.Data = d.FimEfetivo;
    if (Eh(d.SubTipo, "F")) l.SufixoDaDescricao = QLatin1Char(' ') + d.DataFinal.toString(QStringLiteral("MM/yyyy"));
    l.Taxa = r.Percentual;
    l.Valor = r.ValorCalculado;
    l.Base = r.BaseCalculo;
    l.Faixa = r.Faixa;
    l.Memoria = memoria;
    r.Lancamento = l;
  }
  // What the vacation already paid comes back.
  if (tipoN && !x.EhZero()) {
    TLancamentoAutomatico l;
    l.Codigo = EventoDoSistema::kCompensacaoINSSDasFerias;
    l.SubTipo = QStringLiteral("F");
    l.Data = d.FimEfetivo;
    l.Valor = p;
    l.Base = x;
    l.Memoria = memoria;
    r.Compensacao = l;
  }
  return r;
}
