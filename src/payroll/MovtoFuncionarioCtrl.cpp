#include "payroll/MovtoFuncionarioCtrl.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "datamodules/CadastrosDaEmpresa.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "payroll/DiasTrabalhados.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/SalarioMinimo.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

// The order of the type choice on the screens.
const std::array<const char*, 9> kTiposPorIndice{"N", "F", "G", "D", "R", "P", "A", "T", "M"};
constexpr int kIndice13Salario = 3;


QString TextoDaExcecao(const std::exception& erro) {
  if (const auto* banco = dynamic_cast<const EErroDeBanco*>(&erro)) return banco->Texto();
  if (const auto* conversao = dynamic_cast<const EErroDeConversao*>(&erro)) return conversao->Texto();
  return QString::fromUtf8(erro.what());
}

void DoMovimento(const TLancamentoDoMovimento& linha, const TEventosDaFolha& eventos, TClssLancamento& lancamento) {
  lancamento.IDMOVTO1 = linha.IDMOVTO1;
  lancamento.DATA = SemDataNula(linha.DATA);
  lancamento.SUBTIPOMOVTO = linha.SUBTIPOMOVTO;
  // The event's definition first; the row's own columns then replace it.
  if (const TClssCadEventos* evento = eventos.PorId(linha.IDEVENTO))
    lancamento.CarregaDoEvento(*evento);
  else
    lancamento.Evento.Encontrado = false;
  lancamento.DESCRICAO = linha.DESCRICAO;
  lancamento.TIPO = linha.TIPO;
  lancamento.COEFICIENTE = linha.COEFICIENTE;
  lancamento.VALORCOEFICIENTE = linha.VALORCOEFICIENTE;
  lancamento.QUANTIDADE = linha.QUANTIDADE;
  lancamento.TAXA = linha.TAXA;
  lancamento.VALOR = linha.VALOR;
  lancamento.BASECALC = linha.BASECALC;
  lancamento.FAIXA = linha.FAIXA;
  lancamento.IRRF = linha.IRRF;
  lancamento.INSS = linha.INSS;
  lancamento.FGTS = linha.FGTS;
  lancamento.SALFAMILIA = linha.SALFAMILIA;
  lancamento.RAIS = linha.RAIS;
  lancamento.CODFPAS = linha.CODFPAS;
  lancamento.FERIASTERC = linha.FERIASTERC;
  lancamento.E13NARESCI = linha.E13NARESCI;
  lancamento.COMOCALCULOU = linha.COMOCALCULOU;
}

TLancamentoDoMovimento ParaMovimento(const TClssLancamento& lancamento) {
  TLancamentoDoMovimento linha;
  linha.IDMOVTO1 = lancamento.IDMOVTO1;
  linha.SUBTIPOMOVTO = lancamento.SUBTIPOMOVTO;
  linha.DATA = lancamento.DATA;
  linha.IDEVENTO = lancamento.Evento.Id;
  linha.DESCRICAO = lancamento.DESCRICAO;
  linha.TIPO = lancamento.TIPO;
  linha.COEFICIENTE = lancamento.COEFICIENTE;
  linha.VALORCOEFICIENTE = lancamento.VALORCOEFICIENTE;
  // Two places in the table, halves away from zero.
  linha.QUANTIDADE = lancamento.QUANTIDADE.ArredondadoMetadeLongeDoZero(2);
  linha.TAXA = lancamento.TAXA.ArredondadoMetadeLongeDoZero(2);
  linha.VALOR = lancamento.VALOR;
  linha.BASECALC = lancamento.BASECALC;
  linha.FAIXA = lancamento.FAIXA;
  linha.COMOCALCULOU = lancamento.COMOCALCULOU;
  linha.IRRF = lancamento.IRRF;
  linha.INSS = lancamento.INSS;
  linha.FGTS = lancamento.FGTS;
  linha.SALFAMILIA = lancamento.SALFAMILIA;
  linha.RAIS = lancamento.RAIS;
  linha.CODFPAS = lancamento.CODFPAS;
  linha.FERIASTERC = lancamento.FERIASTERC;
  linha.E13NARESCI = lancamento.E13NARESCI;
  return linha;
}

TAreaFGTSDoMovimento AreaFGTS(const TClssCalculoTabelaAutomatica& area) {
  return {area.BaseCalculo, area.ValorCalculado, area.Percentual};
}

void DaAreaFGTS(const TAreaFGTSDoMovimento& lida, TClssCalculoTabelaAutomatica& area) {
  area.BaseCalculo = lida.BaseCalculo;
  area.ValorCalculado = lida.ValorCalculado;
  area.Percentual = lida.Percentual;
}


void DeFeriasDoMovimento(const TFeriasDoMovimento& lida, TClssFeriasItem& ferias) {
  ferias.AQUISITIVO_INI = SemDataNula(lida.AQUISITIVO_INI);
  ferias.AQUISITIVO_FIM = SemDataNula(lida.AQUISITIVO_FIM);
  ferias.FALTAS = lida.FALTAS;
  ferias.DIASABONOPECUN = lida.DIASABONOPECUN;
  ferias.DIASDIREITO = lida.DIASDIREITO;
  ferias.DiasGozo = lida.DiasGozo;
  ferias.AFASTAMENTO_INI = SemDataNula(lida.AFASTAMENTO_INI);
  ferias.AFASTAMENTO_FIM = SemDataNula(lida.AFASTAMENTO_FIM);
  ferias.RETORNO = SemDataNula(lida.RETORNO);
  ferias.FERIASDATAPGTO = SemDataNula(lida.FERIASDATAPGTO);
}

void DeAfastamentoDoMovimento(const TAfastamentoDoMovimento& lido, TClssAfastamentosItem& afastamento) {
  afastamento.AFASTAMENTO_INI = SemDataNula(lido.AFASTAMENTO_INI);
  afastamento.AFASTAMENTO_FIM = SemDataNula(lido.AFASTAMENTO_FIM);
  afastamento.RETORNO = SemDataNula(lido.RETORNO);
  afastamento.SEFIP_CODMOTAFAST = lido.SEFIP_CODMOTAFAST;
}

TFeriasDoMovimento ParaFeriasDoMovimento(const TClssFeriasItem& ferias) {
  TFeriasDoMovimento linha;
  linha.AQUISITIVO_INI = ferias.AQUISITIVO_INI;
  linha.AQUISITIVO_FIM = ferias.AQUISITIVO_FIM;
  linha.FALTAS = ferias.FALTAS;
  linha.DIASABONOPECUN = ferias.DIASABONOPECUN;
  linha.DIASDIREITO = ferias.DIASDIREITO;
  linha.DiasGozo = ferias.DiasGozo;
  linha.AFASTAMENTO_INI = ferias.AFASTAMENTO_INI;
  linha.AFASTAMENTO_FIM = ferias.AFASTAMENTO_FIM;
  linha.RETORNO = ferias.RETORNO;
  linha.FERIASDATAPGTO = ferias.FERIASDATAPGTO;
  return linha;
}

TAfastamentoDoMovimento ParaAfastamentoDoMovimento(const TClssAfastamentosItem& afastamento) {
  TAfastamentoDoMovimento linha;
  linha.AFASTAMENTO_INI = afastamento.AFASTAMENTO_INI;
  linha.AFASTAMENTO_FIM = afastamento.AFASTAMENTO_FIM;
  linha.RETORNO = afastamento.RETORNO;
  linha.SEFIP_CODMOTAFAST = afastamento.SEFIP_CODMOTAFAST;
  return linha;
}

// Over the company's dependants lookup, which the loading has restricted to
// the worker; none when no company is open.
int ContaDosDependentes(const std::function<int(TCursorDeDados&)>& conta) {
  if (!ExisteDMDaEmpresa()) return 0;
  return conta(DMDaEmpresa().TabelaPesquisaCadFilhos());
}

// The types in the order the month is read.
std::vector<TClssTipoMovto*> TiposNaOrdemDeLeitura(TClssCompetencia& c) {
  return {&c.MovtoN, &c.MovtoF, &c.MovtoD, &c.MovtoR, &c.MovtoA, &c.MovtoP, &c.MovtoT, &c.MovtoM, &c.MovtoG};
}

}  // namespace

TClssMovtoFuncionarioCtrl::TClssMovtoFuncionarioCtrl()
    : Modelo(std::make_unique<TClssMovtoFuncionarioModel>()), CodigoTipoAtual(Modelo->Competencia.CodigoTipoAtual) {
  Limpa();
}

TClssMovtoFuncionarioCtrl::~TClssMovtoFuncionarioCtrl() = default;

void TClssMovtoFuncionarioCtrl::Limpa() {
  Modelo->Limpa();
  CodigoTipoAtual = QStringLiteral("N");
  Acumuladores.Limpa();
  ExplicacaoSalarioMedio.clear();
  Modelo->Competencia.DadosDoMes.MovimentoLido = false;
}

TClssTipoMovto* TClssMovtoFuncionarioCtrl::TipoMovtoAtual() { return Competencia().Tipo(CodigoTipoAtual); }

void TClssMovtoFuncionarioCtrl::DefineCompetencia(const QString& anoMes, int indiceTipo, int feriados) {
  Modelo->Competencia.DadosDoMes.MovimentoLido = false;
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
  competencia.Domingos = ContaDomingos(competencia.DataInicial, competencia.DataFinal);
  competencia.Feriados = feriados;
  competencia.FimEfetivo = competencia.DataFinal;
  EmpresaAtual().DataDeTrabalho = UltimoDiaDoMes(competencia.DataFinal);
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
  Acumuladores.Admissao = Modelo->Funcionario.Admissao;
  Acumuladores.Demissao = Modelo->Funcionario.Rescisao.DataDesligamento;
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
  TExecucaoDaFolha execucao;
  if (const TClssCadEventos* evento = execucao.Eventos().PorCodigo(lancamento.Evento.Codigo())) {
    lancamento.CarregaDoEvento(*evento);
    return true;
  }
  lancamento.Evento.Encontrado = false;
  return false;
}

bool TClssMovtoFuncionarioCtrl::CarregaEvento(TClssLancamento& lancamento, int codigo) {
  lancamento.Evento.DefineCodigoSemProcurar(codigo);
  return CarregaEvento(lancamento);
}

// ---------------------------------------------------------------- loading

bool TClssMovtoFuncionarioCtrl::LeMovimentoDoMes() {
  Modelo->Competencia.DadosDoMes.MovimentoLido = false;
  const QString tipoGuardado = CodigoTipoAtual;
  const QString subTipoGuardado = TipoMovtoAtual() ? TipoMovtoAtual()->SubTipo : QString();
  bool lido = false;
  try {
    // Each entry read takes its event: the events as one reading gave them.
    TExecucaoDaFolha execucao;
    CarregaMovimentoDoMes();
    lido = true;
  } catch (const std::exception& erro) {
    Mensagem(TextoDaExcecao(erro));
  }
  CodigoTipoAtual = tipoGuardado;
  if (TClssTipoMovto* tipo = TipoMovtoAtual()) tipo->SubTipo = subTipoGuardado;
  Modelo->Competencia.DadosDoMes.MovimentoLido = lido;
  return lido;
}

bool TClssMovtoFuncionarioCtrl::LeLancamentosDoMes() {
  const QString tipoGuardado = CodigoTipoAtual;
  const QString subTipoGuardado = TipoMovtoAtual() ? TipoMovtoAtual()->SubTipo : QString();
  bool lido = false;
  try {
    TExecucaoDaFolha execucao;
    CarregaLancamentosDoMes();
    lido = true;
  } catch (const std::exception& erro) {
    Mensagem(TextoDaExcecao(erro));
  }
  CodigoTipoAtual = tipoGuardado;
  if (TClssTipoMovto* tipo = TipoMovtoAtual()) tipo->SubTipo = subTipoGuardado;
  if (!lido) Modelo->Competencia.DadosDoMes.MovimentoLido = false;
  return lido;
}

bool TClssMovtoFuncionarioCtrl::LeLancamentosDoTipo(TClssTipoMovto& tipo) {
  try {
    CarregaTipo(tipo);
    return true;
  } catch (const std::exception& erro) {
    Mensagem(TextoDaExcecao(erro));
  }
  Modelo->Competencia.DadosDoMes.MovimentoLido = false;
  return false;
}

int TClssMovtoFuncionarioCtrl::DiasTrabalhadosDoMes() {
  const TClssCompetencia& competencia = Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  const QDate fim = UltimoDiaDoMes(competencia.DataFinal);
  return DiasTrabalhadosNoMes(QDate(fim.year(), fim.month(), 1), fim, Modelo->Funcionario.Admissao,
                              Modelo->Funcionario.Rescisao.DataDesligamento, dados.DiasFerias + dados.DiasAfastamento);
}

void TClssMovtoFuncionarioCtrl::CarregaMovimentoDoMes() {
  TClssCompetencia& competencia = Competencia();
  TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  TDMMovimento& movimento = DMMovimento();
  const TClssCadFuncionarios& funcionario = Modelo->Funcionario;
  // The company's dependants lookup holds this worker's only.
  if (ExisteDMDaEmpresa()) FiltraFilhos(funcionario.Id);
  Acumuladores.Limpa();

  // What the register says of the worker, until the month header says otherwise.
  dados.CARGAHORA = CargaHorariaDoMes(funcionario.CargaHora);
  dados.CARGADIA = funcionario.CargaDia;
  dados.DIASTRABALHADOS = 0;
  dados.SALARIO = funcionario.SalarioFixo;
  dados.SALMEDIO = funcionario.SalarioFixo;
  dados.Itinerario1.Id = funcionario.Itinerario1.Id;
  dados.Itinerario2.Id = funcionario.Itinerario2.Id;
  dados.VINCULOOUTRAEMPRESA1_VLRREMUNOE = Moeda();
  dados.VINCULOOUTRAEMPRESA2_VLRREMUNOE = Moeda();
  dados.NUMVALETRANSPORTE1 = 0;
  dados.Faltas = 0;
  dados.INFOAGNOCIVOGRAUEXP = funcionario.Perfil.InfoAgNocivoGrauExp;

  // The month header holds the month's own values; without one (or with one
  // that has no salary) the worker's register and dependants give them.
  const bool temCabecalho = movimento.AbreCabecalho(IdFuncionario(), competencia.TextoAnoMes);
  const bool doCadastro = !temCabecalho || !dados.LeDoCabecalho();
  if (doCadastro) {
    ContaFilhos();
    ContaDependentesIRRF();
  }

  // A vacation month reads its vacation row, a leave month its leave row;
  // the other types the first row of the month.
  const QString tipoDoAfastamento =
      CodigoTipoAtual == QLatin1String("F") || CodigoTipoAtual == QLatin1String("A") ? CodigoTipoAtual : QString();
  movimento.AbreFeriasAfastamento(IdFuncionario(), tipoDoAfastamento, competencia.DataFinal);
  TFeriasAfastamentosDoMes lidos;
  movimento.LeFeriasAfastamentos({competencia.DataInicial, competencia.DataFinal}, lidos);
  DeFeriasDoMovimento(lidos.Ferias, dados.Ferias);
  DeAfastamentoDoMovimento(lidos.Afastamento, dados.Afastamento);
  dados.TemFerias = lidos.TemFerias;

  // Entry dates stop at the vacation's start day in a vacation month and at
  // the termination.
  if (CodigoTipoAtual == QLatin1String("F"))
    competencia.FimEfetivo = DataNoMes(QStringLiteral("SE_MAIOR_USA_FIM_DO_MES"), dados.Ferias.AFASTAMENTO_INI,
                                       competencia.DataFinal);
  else if (CodigoTipoAtual == QLatin1String("D"))
    competencia.FimEfetivo = competencia.DataFinal;
  const QDate desligamento = funcionario.Rescisao.DataDesligamento;
  if (DataPreenchida(desligamento) && competencia.DataFinal > desligamento) competencia.FimEfetivo = desligamento;

  competencia.DiasDeAfastamentoNoMes();
  competencia.DiasDeFeriasNoMes();
  // A month without its own header works the days the month gives.
  if (doCadastro) dados.DIASTRABALHADOS = DiasTrabalhadosDoMes();
  CarregaLancamentosDoMes();

  for (TClssTipoMovto* tipo : {&competencia.MovtoN, &competencia.MovtoF, &competencia.MovtoD, &competencia.MovtoR,
                               &competencia.MovtoA}) {
    TFGTSDoTipoDoMovimento fgts;
    fgts.Codigo = tipo->Codigo;
    fgts.SubTipo = tipo->SubTipo;
    fgts.TabFGTS.Percentual = tipo->CalculoNormal.TabFGTS.Percentual;
    fgts.TabFGTS13S = AreaFGTS(tipo->CalculoNormal.TabFGTS13S);
    fgts.TabFGTSIden = AreaFGTS(tipo->CalculoNormal.TabFGTSIden);
    fgts.TabFGTS13SIden = AreaFGTS(tipo->CalculoNormal.TabFGTS13SIden);
    movimento.LeFGTSDoTipo(fgts);
    DaAreaFGTS(fgts.TabFGTS, tipo->CalculoNormal.TabFGTS);
    DaAreaFGTS(fgts.TabFGTS13S, tipo->CalculoNormal.TabFGTS13S);
    DaAreaFGTS(fgts.TabFGTSIden, tipo->CalculoNormal.TabFGTSIden);
    DaAreaFGTS(fgts.TabFGTS13SIden, tipo->CalculoNormal.TabFGTS13SIden);
  }
}

void TClssMovtoFuncionarioCtrl::CarregaLancamentosDoMes() {
  TClssCompetencia& competencia = Competencia();
  TDMMovimento& movimento = DMMovimento();
  const auto porTipo = movimento.LeLancamentosDoMes(IdFuncionario(), competencia.TextoAnoMes);
  static const std::vector<TLancamentoDoMovimento> kNenhum;
  // The entries browse goes back to the row it stood on only when every type
  // has that many rows, as when it was opened for each type in turn.
  TTabela& browse = movimento.Tabelas().TabelaMovBrowse();
  const int registro = browse.Ativa() ? browse.Linha() : -1;
  bool voltaAoRegistro = registro > 0;
  for (TClssTipoMovto* tipo : TiposNaOrdemDeLeitura(competencia)) {
    const auto lidos = porTipo.find(tipo->Codigo);
    const std::vector<TLancamentoDoMovimento>& linhas = lidos == porTipo.end() ? kNenhum : lidos->second;
    voltaAoRegistro = voltaAoRegistro && registro < static_cast<int>(linhas.size());
    CarregaTipo(*tipo, linhas);
  }
  // The browse shows the current type (the last one read when there is
  // none) to the screens; a batch shows nothing.
  if (!movimento.EmLote()) {
    if (!voltaAoRegistro) browse.Fecha();
    const TClssTipoMovto* atual = TipoMovtoAtual();
    movimento.AbreLancamentosBrowse(IdFuncionario(), competencia.TextoAnoMes,
                                    atual ? atual->Codigo : competencia.MovtoG.Codigo);
  }
  AtualizaAcumuladores();
}

void TClssMovtoFuncionarioCtrl::CarregaTipo(TClssTipoMovto& tipo) {
  TDMMovimento& movimento = DMMovimento();
  movimento.AbreLancamentosBrowse(IdFuncionario(), Competencia().TextoAnoMes, tipo.Codigo);
  CarregaTipo(tipo, movimento.LeLancamentos());
}

void TClssMovtoFuncionarioCtrl::CarregaTipo(TClssTipoMovto& tipo, const std::vector<TLancamentoDoMovimento>& linhas) {
  const int indice = tipo.Indice;
  tipo.Limpa();
  TExecucaoDaFolha execucao;
  const TEventosDaFolha& eventos = execucao.Eventos();
  for (const TLancamentoDoMovimento& linha : linhas) {
    // Added empty, as a new entry is, then filled: a stored description is
    // kept as it was written.
    DoMovimento(linha, eventos, tipo.AdicionaLancamento());
  }
  tipo.Indice = std::max(0, std::min(indice, tipo.Quantidade() - 1));
}

void TClssMovtoFuncionarioCtrl::ContaFilhos() {
  TClssCompetencia& competencia = Competencia();
  competencia.DadosDoMes.FILHOS = ContaDosDependentes(
      [&](TCursorDeDados& filhos) {
        return DMMovimento().Funcionarios().ContaFilhosSalarioFamilia(filhos, {competencia.DataInicial, competencia.DataFinal});
      });
}

void TClssMovtoFuncionarioCtrl::ContaDependentesIRRF() {
  TClssCompetencia& competencia = Competencia();
  competencia.DadosDoMes.DEPENDENTES = ContaDosDependentes(
      [&](TCursorDeDados& filhos) { return DMMovimento().Funcionarios().ContaDependentesIRRF(filhos, competencia.DataFinal); });
}

void TClssMovtoFuncionarioCtrl::AbreFuncionariosDoPeriodo(const QString& modo) {
  const TClssCompetencia& competencia = Competencia();
  CursorDeEspera espera;
  TDMMovimento& movimento = DMMovimento();
  movimento.Funcionarios().AbreFuncionariosBrowse(modo, {competencia.DataInicial, competencia.DataFinal});
  movimento.Tabelas().TabelaFuncionariosBrowse().Primeiro();
}

// ---------------------------------------------------------------- saving

TMesDoMovimento TClssMovtoFuncionarioCtrl::MesDoMovimento() {
  const TClssCompetencia& competencia = Competencia();
  TMesDoMovimento mes;
  mes.IDFuncionario = IdFuncionario();
  mes.Competencia = competencia.TextoAnoMes;
  mes.DataInicial = competencia.DataInicial;
  mes.DataFinal = competencia.DataFinal;
  mes.TipoMovto = CodigoTipoAtual;
  mes.SubTipo = TipoMovtoAtual() ? TipoMovtoAtual()->SubTipo : CodigoTipoAtual;
  return mes;
}

bool TClssMovtoFuncionarioCtrl::PreparaCabecalhoDoMes() {
  if (!PodeGravar()) return false;
  return DMMovimento().LocalizaOuCriaCabecalho(MesDoMovimento()) > 0;
}

bool TClssMovtoFuncionarioCtrl::GravaLancamentos() {
  if (!PodeGravar()) return false;
  std::vector<TLancamentoDoMovimento> linhas;
  if (const TClssTipoMovto* atual = TipoMovtoAtual())
    for (const auto& lancamento : atual->Lancamentos) linhas.push_back(ParaMovimento(*lancamento));
  return DMMovimento().GravaLancamentos(MesDoMovimento(), linhas);
}

bool TClssMovtoFuncionarioCtrl::GravaFGTSDoTipo(const TClssCalculo& parte) {
  if (!PodeGravar()) return false;
  const TClssTipoMovto* atual = TipoMovtoAtual();
  if (atual == nullptr) return false;
  // Each part of a termination keeps its own FGTS areas (the 13th's in its
  // part, the balance and the notice in the normal one); every other type
  // has one calculation.
  const TClssCalculo& normal = atual->Codigo == QLatin1String("R") ? parte : atual->CalculoNormal;
  TFGTSDoTipoDoMovimento fgts;
  fgts.Codigo = atual->Codigo;
  fgts.SubTipo = atual->SubTipo;
  fgts.TabFGTS = AreaFGTS(normal.TabFGTS);
  fgts.TabFGTS13S = AreaFGTS(normal.TabFGTS13S);
  fgts.TabFGTSIden = AreaFGTS(normal.TabFGTSIden);
  fgts.TabFGTS13SIden = AreaFGTS(normal.TabFGTS13SIden);
  fgts.BaseLiquidaINSS = normal.TabINSS.BaseLiquida;
  return DMMovimento().GravaFGTSDoTipo(fgts);
}

bool TClssMovtoFuncionarioCtrl::GravaFerias() {
  if (!PodeGravar()) return false;
  return DMMovimento().GravaFerias(MesDoMovimento(), ParaFeriasDoMovimento(Competencia().DadosDoMes.Ferias));
}

bool TClssMovtoFuncionarioCtrl::GravaAfastamento() {
  if (!PodeGravar()) return false;
  return DMMovimento().GravaAfastamento(MesDoMovimento(),
                                        ParaAfastamentoDoMovimento(Competencia().DadosDoMes.Afastamento));
}

bool TClssMovtoFuncionarioCtrl::PodeGravar() const { return Modelo->Competencia.DadosDoMes.PodeGravar(); }
