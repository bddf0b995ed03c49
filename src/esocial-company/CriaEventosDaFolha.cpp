// The eSocial form's creation of the remuneration (S-1200) and termination
// (S-2299) rows from one worker's calculated payroll month, and the reading
// of those rows back for the generation road. The statements are built as
// staging records straight from the entries and put into the event by the
// records' own reader, so what is stored and what is sent are one mapping.
#include <QDate>
#include <QDateTime>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "database/Conexao.h"
#include "database/Tabela.h"
#include "esocial/events/EvtDeslig.h"
#include "esocial/events/EvtRemun.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/RegrasDoLeiaute.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/FaltasNoEvento.h"
#include "esocial-company/IdentificacaoDoEvento.h"
#include "esocial-company/uClassesDAOeSocial_S1200.h"
#include "esocial-company/uClassesDAOeSocial_S2299.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Textos.h"
#include "datamodules/uDMEmpresa.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/RescisoesDoMes.h"
#include "payroll/RegistroDaGeracao.h"
#include "registers/CadEmpresa.h"
#include "registers/TipoMovimento.h"
#include "registers/LogDeProcesso.h"
#include "registers/RotinasDosCadastros.h"

namespace {

// Workers without a registration: the individual contributors and the like.
bool CategoriaSemMatricula(int categoria) {
  return categoria == 701 || categoria == 711 || categoria == 712 || categoria == 741;
}

// A leave whose pay is declared as a statement of its own: the SEFIP leave
// codes of maternity and of leave paid by the employer.
bool AfastamentoDeclarado(const QString& codigo) {
  static const QStringList kCodigos{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                                    QStringLiteral("Q4"), QStringLiteral("Q5"), QStringLiteral("Q6"),
                                    QStringLiteral("Z1")};
  return kCodigos.contains(codigo.trimmed().toUpper());
}

// Rubrics whose social security incidence keeps them out of the event.
bool RubricaForaDoEvento(const QString& codIncidPrev) {
  const QString c = codIncidPrev.trimmed();
  return c == QLatin1String("23") || c == QLatin1String("24") || c == QLatin1String("61");
}

void Anota(TClssLogDeProcesso& log, const QString& codigo, const QString& texto) {
  TClssLogDeProcessoOcorrenciasItem& item = log.Ocorrencias.Adiciona();
  item.Codigo = codigo;
  item.Texto = texto;
  if (codigo.startsWith(QLatin1Char('E'))) log.Erro = true;
}

// The other employers' pay of the month, when the first one declared any.
void PreencheMultiplosVinculos(const TClssDadosFuncionarioNoMes& mes, std::function<TInfoMV&()> infoMV) {
  if (!(mes.VINCULOOUTRAEMPRESA1_VLRREMUNOE > Moeda())) return;
  TInfoMV& mv = infoMV();
  mv.indMV = mes.ATINGIUTETOINSSEMOUTRAEMPRESA ? tpIndMV::v3 : tpIndMV::v2;
  mv.remunOutrEmpr.Limpa();
  const auto outra = [&mv](const QString& tpInsc, const QString& nrInsc, const QString& categoria, Moeda valor) {
    if (nrInsc.trimmed().isEmpty()) return;
    TRemunOutrEmprCollectionItem& item = mv.remunOutrEmpr.Novo();
    item.tpInsc = CodigoDoTexto(StrToTpInsc, tpInsc);
    item.nrInsc = RemovePontuacao(nrInsc);
    item.codCateg = categoria.trimmed().toInt();
    item.vlrRemunOE = valor.Decimal();
  };
  outra(mes.VINCULOOUTRAEMPRESA1_TPINSC, mes.VINCULOOUTRAEMPRESA1_NRINSC, mes.VINCULOOUTRAEMPRESA1_CODCATEG,
        mes.VINCULOOUTRAEMPRESA1_VLRREMUNOE);
  outra(mes.VINCULOOUTRAEMPRESA2_TPINSC, mes.VINCULOOUTRAEMPRESA2_NRINSC, mes.VINCULOOUTRAEMPRESA2_CODCATEG,
        mes.VINCULOOUTRAEMPRESA2_VLRREMUNOE);
}

// What every statement of one worker's month carries besides its items.
struct TDadosDoDemonstrativo {
  QString tpInsc;
  QString nrInsc;
  QString codLotacao;
  QString matricula;
  int codCateg = 0;
  QString indSimples;
  QString grauExp;
  bool apuraIR = false;  // indApurIR "0" from 07/2021 on
};

TDadosDoDemonstrativo DadosDoDemonstrativo(TClssMovtoFuncionarioCtrl& controle) {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  const TClssCadFuncionarios& funcionario = controle.Modelo->Funcionario;
  TDadosDoDemonstrativo d;
  // The establishment as its own event (S-1005) declares it.
  d.tpInsc = TpInscToStr(TipoDaIdentificacao(empresa.Identifica));
  d.nrInsc = RemovePontuacao(empresa.NrInscricao);
  if (funcionario.IdLotacao > 0 && ClssCadLotacaoTributLocaliza(QStringLiteral("IDLOTACAO"), funcionario.IdLotacao)) {
    TClssCadLotacaoTribut lotacao;
    ClssCadLotacaoTributLeRegistro(lotacao);
    d.codLotacao = lotacao.Codigo.trimmed();
  }
  d.codCateg = funcionario.ESocial.vinculo.infoContrato.codCateg;
  if (!CategoriaSemMatricula(d.codCateg)) d.matricula = funcionario.ESocial.vinculo.matricula.trimmed();
  if (empresa.Perfil.OptaSimples.trimmed() == QLatin1String("2"))
    d.indSimples = empresa.Perfil.EmpSimplesTipoTributINSS.trimmed();
  d.grauExp = controle.Competencia().DadosDoMes.INFOAGNOCIVOGRAUEXP.trimmed();
  d.apuraIR = controle.Competencia().TextoAnoMes >= QLatin1String("202107");
  return d;
}

// The entries of a type that go into the event, as items of `itens`; false
// when none does (a statement without items is refused by the government).
template <typename Lista>
bool CopiaItens(const TClssTipoMovto& tipo, bool apuraIR, Lista& itens) {
  for (const std::unique_ptr<TClssLancamento>& lancamento : tipo.Lancamentos) {
    if (RubricaForaDoEvento(lancamento->Evento.CodIncidPrev)) continue;
    auto& item = itens.Novo();
    item.codRubr = QString::number(lancamento->Evento.Codigo());
    item.ideTabRubr = lancamento->Evento.TabelaDeRubricas.trimmed();
    item.qtdRubr = lancamento->QUANTIDADE;
    item.fatorRubr = lancamento->TAXA;
    item.vrRubr = lancamento->VALOR.Decimal();
    item.indApurIR = apuraIR ? QStringLiteral("0") : QString();
  }
  return itens.Count() > 0;
}

// The types of the month whose statements the remuneration carries, in
// their order: December's 13th salary on its own is the annual event.
std::vector<TTipoMovimento> TiposDaRemuneracao(TTipoMovimento tipoAtual, const QString& mes) {
  using enum TTipoMovimento;
  if (tipoAtual == DecimoTerceiro && mes == QLatin1String("12")) return {DecimoTerceiro};
  std::vector<TTipoMovimento> tipos{Normal};
  if (mes != QLatin1String("12")) tipos.push_back(DecimoTerceiro);
  tipos.insert(tipos.end(), {ProLabore, Prestadores, Adiantamento, Afastamento, PgtoFerias});
  return tipos;
}

// One statement of `tipo` for the remuneration; false when the type gives none.
bool DemonstrativoDaRemuneracao(TClssMovtoFuncionarioCtrl& controle, TTipoMovimento tipo,
                                const TDadosDoDemonstrativo& dados, TClsseSocialS1200_1& cabecalho) {
  const TClssTipoMovto* movimento = controle.Competencia().Tipo(tipo);
  if (movimento == nullptr || movimento->Lancamentos.empty()) return false;
  if (tipo == TTipoMovimento::Afastamento && !AfastamentoDeclarado(controle.Competencia().DadosDoMes.Afastamento.SEFIP_CODMOTAFAST))
    return false;
  TClsseSocialS1200_4Collection itens;
  if (!CopiaItens(*movimento, dados.apuraIR, itens)) return false;
  TClsseSocialS1200_2Item& dmDev = cabecalho.Itens.Novo();
  dmDev.ideDmDev = TextoDoTipo(tipo);
  dmDev.codCateg = dados.codCateg;
  TClsseSocialS1200_3Item& estab = dmDev.Itens.Novo();
  estab.tpInsc = dados.tpInsc;
  estab.nrInsc = dados.nrInsc;
  estab.codLotacao = dados.codLotacao;
  TClsseSocialS1200_3BItem& remun = estab.Itens.Novo();
  remun.matricula = dados.matricula;
  remun.indSimples = dados.indSimples;
  // The exposure registered goes only where the layout takes it: a worker
  // without a bond (4XX) is exposed by the category he came from.
  const bool podeTerAgente = CategoriaExigeAgenteNocivo(dados.codCateg) || dados.codCateg / 100 == 4;
  if (!CategoriaSemMatricula(dados.codCateg) && podeTerAgente) remun.grauExp = dados.grauExp;
  // A worker of these categories with no exposure registered is not exposed.
  if (remun.grauExp.isEmpty() && CategoriaExigeAgenteNocivo(dados.codCateg)) remun.grauExp = QStringLiteral("1");
  remun.Itens = std::move(itens);
  return true;
}

// The rubrics under a level, as zevdb esocial-arvore counts a tree's lines.
template <typename Lista>
int ContaRubricas(const Lista& lista) {
  int rubricas = 0;
  for (qsizetype i = 0; i < lista.Count(); ++i) {
    if constexpr (requires { lista.Item(i).Itens; })
      rubricas += ContaRubricas(lista.Item(i).Itens);
    else
      ++rubricas;
  }
  return rubricas;
}

// Where the header of a worker's event goes: a new row, the rewrite of the
// row of that key, or nowhere: the row stays, already sent or kept by the user.
enum class TDestino { Nova, Reescreve, Enviada, Mantida };

// Every header row of the key is looked at, in the file as it is now (another
// station may have written one): a row generated, sent, accepted or waiting
// for its resend is never replaced by a second event of its period; any
// other is rewritten only when the user says so.
TDestino DestinoDoCabecalho(TTabelaDoESocial tabela, const QString& coluna2, const QString& cpf, const QString& valor2,
                            const QString& pergunta, const std::function<bool(const QString&)>& reescreve,
                            qint32& id) {
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  const QString sql = QStringLiteral("SELECT %1, ESOCIALSTATUS FROM %2 WHERE CPFTRAB = ? AND %3 = ? ORDER BY %1")
                          .arg(QLatin1String(d.Chave), QLatin1String(d.Nome), coluna2);
  // Keys and statuses of the rows, in key order. A batch's rows are in the
  // direct connection's transaction: asked there, they are seen too.
  std::vector<std::pair<qint32, QString>> linhas;
  TConexao& conexao = DMeSocial().ConnectionESocial();
  if (conexao.EscreveNaDireta()) {
    const TConexaoDireta::TLinhas lidas = conexao.ConexaoDireta().Consulta(sql, {cpf, valor2});
    for (const QVariantList& linha : lidas.Valores) linhas.emplace_back(linha.at(0).toInt(), linha.at(1).toString());
  } else {
    TConsulta lidas = conexao.Executa(sql, {cpf, valor2});
    while (lidas.next()) linhas.emplace_back(lidas.value(0).toInt(), lidas.value(1).toString());
  }
  static const QStringList kEnviadas{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("7")};
  id = -1;
  for (const auto& [chave, status] : linhas) {
    if (kEnviadas.contains(status.trimmed())) return TDestino::Enviada;
    if (id < 0) id = chave;
  }
  if (id < 0) return TDestino::Nova;
  return reescreve(pergunta) ? TDestino::Reescreve : TDestino::Mantida;
}

// The log line of a header left as it was; none when it is to be written.
QString LinhaDoCabecalhoMantido(TDestino destino, const QString& rotulo) {
  if (destino == TDestino::Enviada) return rotulo + QStringLiteral(" já enviada ao eSocial: mantida");
  if (destino == TDestino::Mantida) return rotulo + QStringLiteral(" já existe: mantida");
  return QString();
}

// Where the header record is written: by the register, on the row it was put
// on (a new one, or the one of `id` in edit state); or by the batch (the
// record's GravaPeloLote), new or the rewrite of `id`.
struct TPosicaoDoCabecalho {
  bool Achada = true;  // false when the row is gone
  bool PeloLote = false;
  qint32 Reescrita = -1;
};

// A batch's new header goes by the run's prepared insert, as its tree does;
// a header the batch wrote so, not yet committed, is in the file alone and is
// rewritten there. A rewrite of any other row, and the screens, go by the
// register.
template <typename TCabecalho>
TPosicaoDoCabecalho PosicionaCabecalho(TCabecalho& cabecalho, TTabelaDoESocial tabela, TDestino destino, qint32 id) {
  bool peloLote = false;
  if constexpr (requires { cabecalho.GravaPeloLote(); }) peloLote = DMeSocial().CabecalhoNovoPelaInsercao(tabela);
  if (destino == TDestino::Nova) {
    if (peloLote) return {true, true, -1};
    cabecalho.InsereRegistro();
    return {};
  }
  const QString chave = QLatin1String(DescricaoDe(tabela).Chave);
  if (!cabecalho.Localiza(chave, id)) {
    DMeSocial().TabelaPesquisa(tabela).Reler();
    if (!cabecalho.Localiza(chave, id)) {
      // The batch's file, where the destination was asked, holds it.
      if (peloLote) return {true, true, id};
      return {false};
    }
  }
  cabecalho.EditaRegistro();
  return {};
}

// The header with its tree, status "2": the line of the row written.
template <typename TCabecalho>
QString GravaCabecalho(TCabecalho& cabecalho, TTabelaDoESocial tabela, TDestino destino, qint32 id) {
  const TPosicaoDoCabecalho posicao = PosicionaCabecalho(cabecalho, tabela, destino, id);
  if (!posicao.Achada)
    throw EeSocialException(QStringLiteral("A linha %1 de %2 não foi achada para ser reescrita")
                                .arg(id)
                                .arg(QLatin1String(DescricaoDe(tabela).Nome)));
  cabecalho.ESocialStatus = QStringLiteral("2");
  cabecalho.ESocialDataStatus = QDate::currentDate();
  cabecalho.ESocialIdXml.clear();
  bool gravou = false;
  if constexpr (requires { cabecalho.GravaPeloLote(); })
    gravou = posicao.PeloLote ? cabecalho.GravaPeloLote(posicao.Reescrita) : cabecalho.GravaRegistro();
  else
    gravou = cabecalho.GravaRegistro();
  if (!gravou)
    throw EeSocialException(QStringLiteral("A linha de %1 não foi gravada").arg(QLatin1String(DescricaoDe(tabela).Evento)));
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  return QStringLiteral("%1;%2=%3;linhas=%4")
      .arg(QLatin1String(d.Evento), QLatin1String(d.Chave))
      .arg(cabecalho.Id)
      .arg(1 + ContaRubricas(cabecalho.Itens));
}

// The worker's header key: CPFTRAB and the event's other key column.
struct TChaveDoCabecalho {
  TTabelaDoESocial Tabela;
  QString Coluna;
  QString Cpf;
  QString Valor;
  QString Rotulo;  // "Remuneracao <cpf> - <perApur>", "Rescisao <cpf>"
  QString Registro;  // "Trabalhador <código>", where the clerk mends a field missing
};

// The tree into the event and the header onto the row its key allows, logged
// either way. The line of the row written; empty when it stayed.
template <typename TCabecalho, typename TItem>
QString GravaCabecalhoDoTrabalhador(TCabecalho& cabecalho, TItem& item, const TChaveDoCabecalho& chave,
                                    const QString& geracao, TClssLogDeProcesso& log,
                                    const std::function<bool(const QString&)>& reescreve) {
  // A row the layout would refuse is never stored, nor is anyone asked about
  // it: every field missing goes to the log as an error.
  cabecalho.PoeNoEvento(item.Evento());
  if (const QStringList faltas = FaltasNoEvento(item.Evento(), chave.Registro); !faltas.isEmpty()) {
    for (const QString& falta : faltas) Anota(log, QStringLiteral("E000"), QStringLiteral("Erro: ") + falta);
    return QString();
  }
  qint32 id = -1;
  const TDestino destino = DestinoDoCabecalho(chave.Tabela, chave.Coluna, chave.Cpf, chave.Valor,
                                              chave.Rotulo + QStringLiteral(" ja existe! Gera as informacoes?"), reescreve, id);
  if (const QString mantido = LinhaDoCabecalhoMantido(destino, chave.Rotulo); !mantido.isEmpty()) {
    Anota(log, QStringLiteral("O000"), mantido);
    return QString();
  }
  cabecalho.ItemEvento = &item;
  const QString linha = GravaCabecalho(cabecalho, chave.Tabela, destino, id);
  Anota(log, QStringLiteral("O000"), geracao);
  return linha;
}

QString Geracao(const char* evento, const QString& cpf, const TClssCadFuncionarios& funcionario) {
  return QStringLiteral("Geração do %1! CPF ").arg(QLatin1String(evento)) + cpf + QLatin1Char(' ') +
         funcionario.Nome.trimmed();
}

}  // namespace

bool TCriarESocial::PreparaCriacaoDaFolha(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  PreparaLote(1);
  if (!m_aberto) return false;
  const TClssCadFuncionarios& funcionario = controle.Modelo->Funcionario;
  if (funcionario.Id <= 0 || !controle.MovimentoLido()) {
    Anota(log, QStringLiteral("E000"), QStringLiteral("Erro: nenhum trabalhador carregado para o eSocial."));
    return false;
  }
  return true;
}

void TCriarESocial::CriaS1200(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  if (!PreparaCriacaoDaFolha(controle, log)) return;
  const TClssCadFuncionarios& funcionario = controle.Modelo->Funcionario;
  const TClssCompetencia& competencia = controle.Competencia();
  // A remuneration read from a month half generated would be sent as final.
  if (!m_umaVezPorLote || m_mesCompletoDoLote != competencia.DataInicial) {
    if (const QString incompleta =
            MotivoDaGeracaoIncompleta(DMDaEmpresa().ConnectionDaEmpresa(), competencia.DataInicial);
        !incompleta.isEmpty()) {
      Anota(log, QStringLiteral("E000"), QStringLiteral("Erro: ") + incompleta);
      return;
    }
    if (m_umaVezPorLote) m_mesCompletoDoLote = competencia.DataInicial;
  }
  TS1200CollectionItem item(m_componente.get());
  TEvtRemun& evento = item.evtRemun();
  evento.Sequencial = 0;
  PreencheIdentificacao(evento.ideEvento, evento.ideEmpregador);
  const QString cpf = RemovePontuacao(funcionario.ESocial.trabalhador.cpfTrab);
  evento.ideTrabalhador.cpfTrab = cpf;
  evento.ideTrabalhador.nisTrab = RemovePontuacao(funcionario.ESocial.trabalhador.nisTrab);
  PreencheMultiplosVinculos(competencia.DadosDoMes, [&evento]() -> TInfoMV& { return evento.ideTrabalhador.infoMV(); });

  const std::vector<TTipoMovimento> tipos = TiposDaRemuneracao(controle.Competencia().TipoAtual(), competencia.TextoMes);
  const bool anual = tipos == std::vector{TTipoMovimento::DecimoTerceiro};
  evento.ideEvento.indApuracao = anual ? tpIndApuracao::v2 : tpIndApuracao::v1;
  evento.ideEvento.perApur = anual ? competencia.TextoAno : competencia.TextoAno + QLatin1Char('-') + competencia.TextoMes;

  TClsseSocialS1200_1 cabecalho;
  const TDadosDoDemonstrativo dados = DadosDoDemonstrativo(controle);
  // A worker dismissed in the month is paid by his termination (S-2299): a
  // normal month an older base holds beside it is not sent again.
  const std::optional<TRescisaoDoMes> rescisao = RescisaoCalculadaNoMes(controle);
  if (rescisao && rescisao->ComMesNormal)
    Anota(log, QStringLiteral("O000"), MesNormalDeixadoDeFora(*rescisao, competencia.TextoAnoMes));
  for (const TTipoMovimento tipo : tipos) {
    if (rescisao && tipo == TTipoMovimento::Normal) continue;
    DemonstrativoDaRemuneracao(controle, tipo, dados, cabecalho);
  }

  const QString rotulo = QStringLiteral("Remuneracao ") + cpf + QStringLiteral(" - ") + evento.ideEvento.perApur;
  if (cabecalho.Itens.Count() == 0) {
    Anota(log, QStringLiteral("O000"), rotulo + QStringLiteral(" sem lançamentos para o eSocial: nada gerado"));
    return;
  }
  const QString linha = GravaCabecalhoDoTrabalhador(
      cabecalho, item,
      {TTabelaDoESocial::S1200_1, QStringLiteral("PERAPUR"), cpf, evento.ideEvento.perApur, rotulo,
       QStringLiteral("Trabalhador ") + funcionario.Codigo.trimmed()},
      Geracao("S-1200", cpf, funcionario), log, Reescreve);
  if (!linha.isEmpty()) LinhasGravadas << linha;
}

void TCriarESocial::CriaS2299(TClssMovtoFuncionarioCtrl& controle, TClssLogDeProcesso& log) {
  if (!PreparaCriacaoDaFolha(controle, log)) return;
  const TClssCadFuncionarios& funcionario = controle.Modelo->Funcionario;
  const TClssRescisao& rescisao = funcionario.Rescisao;
  TS2299CollectionItem item(m_componente.get());
  TEvtDeslig& evento = item.Evento();
  evento.Sequencial = 0;
  PreencheIdentificacao(evento.ideEvento, evento.ideEmpregador);
  const QString cpf = RemovePontuacao(funcionario.ESocial.trabalhador.cpfTrab);
  const QString matricula = funcionario.ESocial.vinculo.matricula.trimmed();
  evento.ideVinculo.cpfTrab = cpf;
  evento.ideVinculo.nisTrab = RemovePontuacao(funcionario.ESocial.trabalhador.nisTrab);
  evento.ideVinculo.matricula = matricula;

  s2299::TInfoDeslig& deslig = evento.infoDeslig;
  deslig.mtvDeslig = rescisao.CodMtvDesligESocial.trimmed();
  deslig.dtDeslig = rescisao.DataDesligamento;
  deslig.indPagtoAPI = rescisao.TipoAviso.trimmed() == QLatin1String("2") ? tpSimNao::vS : tpSimNao::vN;
  if (deslig.indPagtoAPI == tpSimNao::vS) deslig.dtProjFimAPI = rescisao.AvisoPrevio.addDays(rescisao.AvisoPrevioDias);
  // The alimony as the termination holds it: a percentage, an amount, or both.
  const bool percentual = !rescisao.PensaoAlimenticiaPercentual.EhZero();
  const bool valor = rescisao.PensaoAlimenticiaValor != Moeda();
  deslig.pensAlim = percentual && valor ? tpPensaoAlim::v3
                    : percentual        ? tpPensaoAlim::v1
                    : valor             ? tpPensaoAlim::v2
                                        : tpPensaoAlim::v0;
  if (percentual) deslig.percAliment = rescisao.PensaoAlimenticiaPercentual;
  if (valor) deslig.vrAlim = rescisao.PensaoAlimenticiaValor.Decimal();
  deslig.nrCertObito.clear();
  PreencheMultiplosVinculos(controle.Competencia().DadosDoMes,
                            [&deslig]() -> TInfoMV& { return deslig.verbasResc().infoMV(); });

  TClsseSocialS2299_1 cabecalho;
  const TDadosDoDemonstrativo dados = DadosDoDemonstrativo(controle);
  const TClssTipoMovto* movimento = controle.Competencia().Tipo(TTipoMovimento::Rescisao);
  TClsseSocialS2299_4Collection itens;
  if (movimento != nullptr && CopiaItens(*movimento, dados.apuraIR, itens)) {
    TClsseSocialS2299_2Item& dmDev = cabecalho.Itens.Novo();
    dmDev.ideDmDev = TextoDoTipo(TTipoMovimento::Rescisao);
    TClsseSocialS2299_3Item& estab = dmDev.Itens.Novo();
    estab.tpInsc = dados.tpInsc;
    estab.nrInsc = dados.nrInsc;
    estab.codLotacao = dados.codLotacao;
    estab.indSimples = dados.indSimples;
    estab.grauExp = dados.grauExp;
    estab.Itens = std::move(itens);
  }

  const QString linha = GravaCabecalhoDoTrabalhador(
      cabecalho, item,
      {TTabelaDoESocial::S2299_1, QStringLiteral("MATRICULA"), cpf, matricula, QStringLiteral("Rescisao ") + cpf,
       QStringLiteral("Trabalhador ") + funcionario.Codigo.trimmed()},
      Geracao("S-2299", cpf, funcionario), log, Reescreve);
  if (!linha.isEmpty()) LinhasGravadas << linha;
}

// ---------------------------------------------------------------------------
// The road: waiting pay and termination headers, each with its tree.

namespace {

// The keys of the headers of `tabela` waiting ("1" or "2"), in the search
// copy's order. Gathered first: reading a header moves the tables the walk
// would stand on.
QList<qint32> ChavesEsperando(TTabelaDoESocial tabela) {
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  QList<qint32> chaves;
  TTabelaDePesquisa& pesquisa = DMeSocial().TabelaPesquisa(tabela);
  pesquisa.Reler();
  for (pesquisa.Primeiro(); !pesquisa.Fim() && pesquisa.Linha() >= 0; pesquisa.Proximo()) {
    const QString status = pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString().trimmed();
    if (status == QLatin1String("1") || status == QLatin1String("2"))
      chaves << pesquisa.Valor(QLatin1String(d.Chave)).toInt();
  }
  return chaves;
}

template <typename TCabecalho, typename TLista>
void LeCabecalhos(TTabelaDoESocial tabela, const QList<qint32>& chaves, TLista& lista, int& tomados,
                  std::map<const TeSocialEvento*, std::pair<TTabelaDoESocial, qint32>>& origens) {
  const TDescricaoDaTabela& d = DescricaoDe(tabela);
  int doTipo = static_cast<int>(lista.Count());
  for (const qint32 chave : chaves) {
    if (tomados >= kEventosPorGeracao) return;
    TCabecalho cabecalho;
    if (!cabecalho.Localiza(QLatin1String(d.Chave), chave)) continue;
    auto& item = lista.Novo();
    cabecalho.ItemEvento = &item;
    cabecalho.LeRegistro();
    item.Evento().Sequencial = doTipo++;
    origens[&item.Evento()] = {tabela, chave};
    ++tomados;
  }
}

}  // namespace

void TCriarESocial::GeraEventosDaFolhaDoBanco(int& tomados) {
  if (Marcado(QStringLiteral("S-2299"))) TomaCabecalhosEsperando(TTabelaDoESocial::S2299_1, tomados);
  if (Marcado(QStringLiteral("S-1200"))) TomaCabecalhosEsperando(TTabelaDoESocial::S1200_1, tomados);
}

void TCriarESocial::TomaCabecalhosEsperando(TTabelaDoESocial tabela, int& tomados) {
  if (tabela == TTabelaDoESocial::S1210_1)
    TomaPagamentosEsperando(tomados);
  else
    TomaCabecalhos(tabela, ChavesEsperando(tabela), tomados);
}

void TCriarESocial::TomaCabecalhos(TTabelaDoESocial tabela, const QList<qint32>& chaves, int& tomados) {
  if (tabela == TTabelaDoESocial::S2299_1)
    LeCabecalhos<TClsseSocialS2299_1>(
        tabela, chaves, dynamic_cast<TNaoPeriodicos&>(m_componente->Eventos().NaoPeriodicos()).S2299(), tomados,
        m_origens);
  else if (tabela == TTabelaDoESocial::S1200_1)
    LeCabecalhos<TClsseSocialS1200_1>(
        tabela, chaves, dynamic_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()).S1200(), tomados, m_origens);
  else if (tabela == TTabelaDoESocial::S1210_1)
    TomaPagamentos(chaves, tomados);
}

bool TCriarESocial::GravaStatusDaFolha(TTabelaDoESocial tabela, qint32 chave, const QString& id, const QString& status) {
  const auto grava = [&](auto& registro) {
    if (!registro.Localiza(QLatin1String(DescricaoDe(tabela).Chave), chave)) return;
    registro.EditaRegistro();
    registro.ESocialStatus = status;
    registro.ESocialDataStatus = QDate::currentDate();
    registro.ESocialIdXml = id;
    registro.GravaStatus();
  };
  if (tabela == TTabelaDoESocial::S1200_1) {
    TClsseSocialS1200_1 registro;
    grava(registro);
    return true;
  }
  if (tabela == TTabelaDoESocial::S2299_1) {
    TClsseSocialS2299_1 registro;
    grava(registro);
    return true;
  }
  return false;
}
