#include "reports/TermoDeRescisao.h"

#include <algorithm>

#include "database/DadosDaTabela.h"
#include "database/EventosDoSistema.h"
#include "database/TabelasDeCodigos.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/Numeros.h"
#include "foundation/Textos.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/DadosDoMovimento.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "reports/FormatosDoRelatorio.h"
#include "reports/ValoresDaRescisao.h"
#include "reports/uDMRelatorios.h"
#include "payroll/uDMMovimento.h"

namespace {

const QString kMarca = QStringLiteral("###");

// "000": three digits with leading zeros; "###": the whole number alone,
// nothing for zero. Both round half away from zero, as the form printed.
QString Inteiro(const TNumeroDecimal& numero) {
  return numero.ArredondadoMetadeLongeDoZero(0).TextoFixo(0, QLatin1Char(','));
}
QString TresDigitos(const TNumeroDecimal& numero) {
  const QString texto = Inteiro(numero.Absoluto());
  return (numero.EhNegativo() && texto != QLatin1String("0") ? QStringLiteral("-") : QString()) +
         texto.rightJustified(3, QLatin1Char('0'));
}
QString SemZeros(const TNumeroDecimal& numero) {
  const QString texto = Inteiro(numero);
  return texto == QLatin1String("0") ? QString() : texto;
}

void TrocaPrimeira(QString& texto, const QString& por) {
  const int posicao = texto.indexOf(kMarca);
  if (posicao >= 0) texto.replace(posicao, kMarca.size(), por);
}

// "#,##0.##" style: thousands grouped with ".", a decimal comma and between
// `minimo` and `maximo` decimals.
QString Formatado(const TNumeroDecimal& numero, int minimo, int maximo) {
  QString texto = numero.ArredondadoMetadeLongeDoZero(maximo).Absoluto().TextoFixo(maximo, QLatin1Char(','));
  QString inteiro = texto.section(QLatin1Char(','), 0, 0);
  QString decimais = texto.section(QLatin1Char(','), 1);
  while (decimais.size() > minimo && decimais.endsWith(QLatin1Char('0'))) decimais.chop(1);
  for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
  const bool negativo = numero.EhNegativo() && !numero.ArredondadoMetadeLongeDoZero(maximo).EhZero();
  return (negativo ? QStringLiteral("-") : QString()) + inteiro +
         (decimais.isEmpty() ? QString() : QLatin1Char(',') + decimais);
}

bool Positivo(const TNumeroDecimal& n) { return !n.EhZero() && !n.EhNegativo(); }

bool LocalizaFuncionario(TClssMovtoFuncionarioCtrl& ctrl) {
  TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
  const QString codigo = funcionario.Codigo;
  // Codes typed on the screens are right-aligned; the ones a tool wrote are trimmed.
  const bool achou = funcionario.Localiza(QStringLiteral("CODIGO"), codigo) ||
                     funcionario.Localiza(QStringLiteral("CODIGO"), codigo.trimmed());
  funcionario.Limpa();
  if (!achou) return false;
  funcionario.LeRegistro();
  return true;
}

// The month of `anoMes` on the controller's model, without touching the
// company's working date, then the minimum wage of its first day.
void DefineCompetenciaDaRescisao(const QString& anoMes, TClssMovtoFuncionarioCtrl& ctrl) {
  TClssCompetencia& competencia = ctrl.Competencia();
  competencia.DefineDataInicial(QDate(anoMes.left(4).toInt(), anoMes.mid(4, 2).toInt(), 1));
  competencia.DefineDataFinal(UltimoDiaDoMes(competencia.LeDataInicial()));
  competencia.DefineAnoMes(competencia.LeDataFinal().toString(QStringLiteral("yyyyMM")));
  competencia.Domingos = 0;
  competencia.Feriados = 0;
  ctrl.DefineSalarioMinimo();
}

void VerificaAtivoNoMes(TClssMovtoFuncionarioCtrl& ctrl) {
  const TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
  TClssCompetencia& competencia = ctrl.Competencia();
  const QDate desligamento = funcionario.Rescisao.DataDesligamento;
  const bool demitidoAntes = desligamento.isValid() && desligamento.year() >= 1901 && desligamento < competencia.DataInicial;
  const bool admitidoDepois = funcionario.Admissao.isValid() && funcionario.Admissao > competencia.DataFinal;
  if (demitidoAntes || admitidoDepois) competencia.DadosDoMes.Processa = false;
}

// A controller on the first worker and the month of `data`, read; false
// after telling the user.
bool LeMes(TClssMovtoFuncionarioCtrl& ctrl, const QString& codigo, const QDate& data, TTipoMovimento tipo) {
  ctrl.Modelo->Limpa();
  ctrl.Competencia().EscolheOTipoDoMes(TTipoMovimento::Normal);
  ctrl.Modelo->Funcionario.Codigo = codigo;
  if (!LocalizaFuncionario(ctrl)) {
    AvisoAoUsuario(QStringLiteral("Erro: Codigo do trabalhador não encontrado!"));
    return false;
  }
  DefineCompetenciaDaRescisao(data.toString(QStringLiteral("yyyyMM")), ctrl);
  if (!TArmazemDoMes(ctrl).LeMovimentoDoMes()) return false;
  VerificaAtivoNoMes(ctrl);
  ctrl.Competencia().EscolheOTipoDoMes(tipo);
  return true;
}

}  // namespace

QString CodigoDaRubrica(const QString& codigo) {
  const QString limpo = codigo.trimmed();
  const int ponto = limpo.indexOf(QLatin1Char('.'));
  const QString inteiro = ponto < 0 ? limpo : limpo.left(ponto);
  if (inteiro.isEmpty() || inteiro.size() >= 3) return limpo;
  for (const QChar c : inteiro)
    if (!c.isDigit()) return limpo;
  return inteiro.rightJustified(3, QLatin1Char('0')) + (ponto < 0 ? QString() : limpo.mid(ponto));
}

QString CompletaDescricaoRubrica(const QString& codigo, const QString& descricao, const TNumeroDecimal& taxa,
                                 const TNumeroDecimal& quantidade, const QString& descricaoDoLancamento,
                                 const TNumeroDecimal& faltas) {
  QString texto = descricao;
  if (codigo == QLatin1String("050")) {
    TrocaPrimeira(texto, TresDigitos(quantidade));
    TrocaPrimeira(texto, TresDigitos(faltas));
  } else if ((codigo >= QLatin1String("053") && codigo < QLatin1String("055")) || codigo == QLatin1String("055")) {
    TrocaPrimeira(texto, SemZeros(quantidade));
    TrocaPrimeira(texto, SemZeros(taxa));
  } else if (codigo == QLatin1String("056")) {
    TrocaPrimeira(texto, SemZeros(quantidade));
    const std::optional<TNumeroDecimal> acima = TNumeroDecimal::DeDouble(taxa.ParaDouble() - 100.0);
    TrocaPrimeira(texto, SemZeros(acima.value_or(TNumeroDecimal())));
  } else if (codigo == QLatin1String("063") || codigo == QLatin1String("065") || codigo == QLatin1String("069") ||
             codigo == QLatin1String("103")) {
    TrocaPrimeira(texto, SemZeros(quantidade));
  } else if (codigo == QLatin1String("064")) {
    TrocaPrimeira(texto, QStringLiteral("AAAA"));
    TrocaPrimeira(texto, SemZeros(quantidade));
  } else if (codigo == QLatin1String("066")) {
    QString doLancamento = descricaoDoLancamento;
    doLancamento.replace(QStringLiteral("Ferias Vencidas Rescisao"), QStringLiteral("066 Férias Vencidas Per. Aquisitivo"));
    TrocaPrimeira(texto, doLancamento);
    TrocaPrimeira(texto, SemZeros(quantidade));
  } else if (codigo == QLatin1String("095") || codigo == QLatin1String("115")) {
    texto = texto.trimmed() + QStringLiteral(" - ") + descricaoDoLancamento;
  }
  return texto;
}

QString ReferenciaDoLancamento(const TClssLancamento& l) {
  if (l.Evento.Codigo() == EventoDoSistema::kSalarioFamilia)
    return SemZeros(l.QUANTIDADE) + QStringLiteral(" Filho(s)");
  const QString tipo = l.COEFICIENTE.trimmed();
  if (tipo == QLatin1String("H")) return Formatado(l.QUANTIDADE, 0, 2) + QStringLiteral(" Hs");
  if (tipo == QLatin1String("D")) return Formatado(l.QUANTIDADE, 0, 2) + QStringLiteral(" D");
  if (tipo == QLatin1String("T")) return Formatado(l.TAXA, 2, 2) + QStringLiteral(" %");
  QString referencia;
  if (Positivo(l.QUANTIDADE)) referencia = Formatado(l.QUANTIDADE, 2, 2);
  if (Positivo(l.TAXA)) referencia = Formatado(l.TAXA, 2, 2) + QLatin1Char('%');
  return referencia;
}

bool TTermoDeRescisao::LeRubricas() {
  QStringList linhas;
  try {
    linhas = LeLinhasDeCodigos(CaminhoDaTabelaDeCodigos(kTabelaRubricasRescisao));
  } catch (const EErroDeArquivo& erro) {
    AvisoAoUsuario(MensagemDeArquivoFaltando(kTabelaRubricasRescisao));
    return false;
  }
  TabelaAuxRescisao.clear();
  for (const QString& linha : linhas) {
    const int barra = linha.indexOf(QLatin1Char('|'));
    const QString codigo = CodigoDaRubrica(barra < 0 ? QString() : linha.left(barra));
    const QString descricao = barra < 0 ? linha : linha.mid(barra + 1);
    auto existente = std::find_if(TabelaAuxRescisao.begin(), TabelaAuxRescisao.end(),
                                  [&](const TRubricaDaRescisao& r) { return r.CODIGO == codigo; });
    // The grid is keyed by code: a repeated line replaces the one before.
    TRubricaDaRescisao rubrica{codigo, codigo + QLatin1Char(' ') + descricao, Moeda(), QStringLiteral("Proventos")};
    if (existente != TabelaAuxRescisao.end()) *existente = rubrica;
    else TabelaAuxRescisao.push_back(rubrica);
  }
  std::sort(TabelaAuxRescisao.begin(), TabelaAuxRescisao.end(),
            [](const TRubricaDaRescisao& a, const TRubricaDaRescisao& b) { return a.CODIGO < b.CODIGO; });
  return true;
}

TRubricaDaRescisao& TTermoDeRescisao::Rubrica(const QString& codigo, const QString& descricaoDoEvento) {
  auto posicao = std::lower_bound(TabelaAuxRescisao.begin(), TabelaAuxRescisao.end(), codigo,
                                  [](const TRubricaDaRescisao& r, const QString& c) { return r.CODIGO < c; });
  if (posicao != TabelaAuxRescisao.end() && posicao->CODIGO == codigo) return *posicao;
  return *TabelaAuxRescisao.insert(posicao, TRubricaDaRescisao{codigo, descricaoDoEvento, Moeda(), QString()});
}

bool TTermoDeRescisao::CalculaTermoRescisao(const QString& primeiro, const QString& ultimo, const QDate& dataInicial) {
  TValoresDaRescisao& v = ValoresDaRescisao();
  v.Faltas = Moeda();
  v.TotalProventos = Moeda();
  v.TotalDescontos = Moeda();
  v.MemoProvent1.clear();
  v.MemoProvent2.clear();
  v.MemoDescont1.clear();
  v.MemoDescont2.clear();

  QString inicial = primeiro;
  QString final = ultimo;
  if (final.trimmed().isEmpty() || final < inicial) final = inicial;
  inicial = LPad(inicial.trimmed(), 7);
  final = LPad(final.trimmed(), 7);
  CursorDeEspera ocupado;
  v.SalarioMesAnterior = Moeda();
  v.BaseFGTSMesAnterior = Moeda();
  v.ValorFGTSMesAnterior = Moeda();

  {
    TClssMovtoFuncionarioCtrl anterior;
    LigaAoMovimento(anterior, DMMovimento());
    if (!LeMes(anterior, inicial, dataInicial.addDays(-1), TTipoMovimento::Normal)) return false;
    TClssCompetencia& competencia = anterior.Competencia();
    v.SalarioMesAnterior = competencia.DadosDoMes.SALARIO;
    for (TClssTipoMovto* tipo : {&competencia.MovtoN, &competencia.MovtoF, &competencia.MovtoD}) {
      v.BaseFGTSMesAnterior += tipo->CalculoNormal.TabFGTS.BaseCalculo;
      v.ValorFGTSMesAnterior += tipo->CalculoNormal.TabFGTS.ValorCalculado;
    }
  }

  if (!LeRubricas()) return false;

  TClssMovtoFuncionarioCtrl mes;
  LigaAoMovimento(mes, DMMovimento());
  if (!LeMes(mes, inicial, dataInicial, TTipoMovimento::Rescisao)) return false;
  v.Faltas = Moeda();
  v.AvisoPrevioIdenizado = Moeda();
  const auto& lancamentos = mes.Competencia().MovtoR.Lancamentos;

  for (const auto& l : lancamentos) {
    const int evento = l->Evento.Codigo();
    if (evento == EventoDoSistema::kFaltas || evento == EventoDoSistema::kDSRPerdidoPorFaltas)
      v.Faltas += Moeda::DeDecimalMetadeLongeDoZero(l->QUANTIDADE, 4);
  }
  const TNumeroDecimal faltas = v.Faltas.Decimal();

  const auto adiciona = [&](const TClssLancamento& l, const QString& grupo) {
    const QString codigo = CodigoDaRubrica(l.Evento.ClasseResc.trimmed());
    TRubricaDaRescisao& rubrica = Rubrica(codigo, l.Evento.Descricao);
    rubrica.Descricao = CompletaDescricaoRubrica(codigo, rubrica.Descricao, l.TAXA, l.QUANTIDADE, l.DESCRICAO, faltas);
    rubrica.Valor += l.VALOR;
    rubrica.TipoProvDescontos = grupo;
  };
  const auto linhaDoMemo = [](const TClssLancamento& l, const QString& meio) {
    return RPad(FormataNumero(l.Evento.Codigo(), 3, 0) + QLatin1Char(' ') + l.DESCRICAO + meio + QStringLiteral(": "),
                36) +
           QStringLiteral("\r\n");
  };

  for (const auto& l : lancamentos) {
    const QString tipo = l->Evento.Tipo.trimmed();
    if (tipo != QLatin1String("S") && tipo != QLatin1String("P")) continue;
    const int evento = l->Evento.Codigo();
    if (evento == EventoDoSistema::kAvisoPrevioIndenizado || evento == EventoDoSistema::k13Indenizado)
      v.AvisoPrevioIdenizado += l->VALOR;
    v.TotalProventos += l->VALOR;
    adiciona(*l, QStringLiteral("(+)Proventos"));
    v.MemoProvent1 += linhaDoMemo(*l, QString());
    v.MemoProvent2 += TextoEmReais(l->VALOR) + QStringLiteral("\r\n");
  }
  for (const auto& l : lancamentos) {
    const QString tipo = l->Evento.Tipo.trimmed();
    if (tipo == QLatin1String("S") || tipo == QLatin1String("P")) continue;
    v.TotalDescontos += l->VALOR;
    adiciona(*l, QStringLiteral("Descontos"));
    v.MemoDescont1 += linhaDoMemo(*l, QLatin1Char(' ') + ReferenciaDoLancamento(*l));
    v.MemoDescont2 += TextoEmReais(l->VALOR) + QStringLiteral("\r\n");
  }
  return true;
}

bool TTermoDeRescisao::DefineValor(const QString& codigo, const Moeda& valor) {
  for (TRubricaDaRescisao& r : TabelaAuxRescisao)
    if (r.CODIGO == codigo) {
      r.Valor = valor;
      return true;
    }
  return false;
}

bool TTermoDeRescisao::ImprimeQuandoZerada(const QString& codigo) {
  return codigo <= QLatin1String("071") || (codigo >= QLatin1String("100") && codigo <= QLatin1String("105")) ||
         (codigo >= QLatin1String("112") && codigo <= QLatin1String("114.2"));
}

void TTermoDeRescisao::MontaProventosDescontos(TDMRelatorios& dm, bool imprimeZerados) const {
  TValoresDaRescisao& v = ValoresDaRescisao();
  v.TotalRescisorioBruto = Moeda();
  v.TotalDeducoes = Moeda();
  std::vector<QVariantList> proventos, descontos;
  for (const TRubricaDaRescisao& r : TabelaAuxRescisao) {
    const bool imprime = !r.Valor.ArredondadoMetadeLongeDoZero(2).EhZero() ||
                         (imprimeZerados && ImprimeQuandoZerada(r.CODIGO));
    if (!imprime) continue;
    const QVariantList linha{r.CODIGO, r.Descricao, QVariant::fromValue(r.Valor)};
    if (r.CODIGO < QLatin1String("100")) {
      proventos.push_back(linha);
      v.TotalRescisorioBruto += r.Valor;
    } else {
      descontos.push_back(linha);
      v.TotalDeducoes += r.Valor;
    }
  }
  const auto colunas = [] {
    return std::vector<TColuna>{{QStringLiteral("CODIGO"), QMetaType::QString, 7},
                                {QStringLiteral("DESCRICAO"), QMetaType::QString, 100},
                                {QStringLiteral("VALOR"), QMetaType::Double, 0, 2}};
  };
  const QStringList nomes{QStringLiteral("CODIGO"), QStringLiteral("Descricao"), QStringLiteral("Valor")};
  dm.CDSAuxRescisaoProventos.Carrega(colunas(), nomes, std::move(proventos));
  dm.CDSAuxRescisaoDescontos.Carrega(colunas(), nomes, std::move(descontos));
}
