// The eSocial form's creation of table-event rows from the registers: each
// register record chosen by the report data module's selection becomes an
// event of the form's component and a waiting staging row ("2").
#include <QDate>

#include "esocial/framework/CodigoVerificado.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ContainersDeTabelas.h"
#include "esocial/framework/EvtTabRubrica.h"
#include "esocial/framework/Eventos.h"
#include "esocial/generation/CriarESocial.h"
#include "esocial/generation/uClasseseSocial.h"
#include "esocial/generation/uDMeSocial.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"
#include "registers/CadEventos.h"
#include "reports/uDMRelatorios.h"

namespace {

bool TemData(const QDate& data) { return data.isValid() && data.year() > 1900; }

// 15 March 2024 becomes "2024-03". An invalid date gives an empty text, as QDate::toString does.
QString AnoMes(const QDate& data) { return data.toString(QStringLiteral("yyyy-MM")); }

// The end of a validity goes out only when it is set and is not the
// register's "open" end.
QString FimDaValidade(const QDate& fim) {
  // 31 December 2099 gives an empty text, while 30 June 2025 gives "2025-06".
  return TemData(fim) && fim != QDate(2099, 12, 31) ? AnoMes(fim) : QString();
}

// What every table event created here carries in ideEvento and ideEmpregador.
void PreencheCabecalho(TEventoDeTabela& evento, tpModoLancamento modo, int sequencial) {
  const TClssCadEmpresa& empresa = EmpresaAtual();
  evento.Sequencial = sequencial;
  evento.ModoLancamento = modo;
  evento.ideEvento.procEmi = tpProcEmi::v1;
  evento.ideEvento.verProc = QStringLiteral("1.0");
  // A blank inscription type in the company register counts as "1"; any other value has to pass
  // the same code check as the rubrics.
  evento.ideEmpregador.tpInsc = CodigoVerificado(StrToTpInsc, empresa.TpInscEmpregador.trimmed().isEmpty()
                                                                  ? QStringLiteral("1")
                                                                  : empresa.TpInscEmpregador.trimmed());
  evento.ideEmpregador.nrInsc = RemovePontuacao(empresa.NrInscEmpregador);
}

// The codes of a rubric, decoded before any event is made: a register value
// that is no eSocial code refuses that rubric alone.
struct TCodigosDaRubrica {
  tpTpRubr tpRubr;
  tpCodIncCP codIncCP;
  tpCodIncIRRF codIncIRRF;
  tpCodIncFGTS codIncFGTS;
  int natRubr;
};

// Decodes all five codes or throws, so the caller never holds a partly decoded set.
TCodigosDaRubrica CodigosDaRubrica(const TClssCadEventos& rubrica) {
  bool numero = false;
  const int natureza = rubrica.ClasseESocial.trimmed().toInt(&numero);
  // An empty or non-numeric class, such as "12a", raises the exception type that CriaS1010 catches
  // for each rubric.
  if (!numero) throw EeSocialException(QStringLiteral("Código inválido para natRubr: ") + rubrica.ClasseESocial.trimmed());
  return {CodigoVerificado(StrToTpRubr, rubrica.TipoDeRubrica.trimmed()),
          CodigoVerificado(StrToCodIncCP, rubrica.CodIncidPrev.trimmed()),
          CodigoVerificado(StrToCodIncIRRF, rubrica.CodIncidIRRF.trimmed()),
          CodigoVerificado(StrToCodIncFGTS, rubrica.CodIncidFGTS.trimmed()), natureza};
}

}  // namespace

// Clears the events and the list of written rows, so a new batch does not carry over those of the
// previous one.
void TCriarESocial::PreparaLote(int grupo) {
  PreparaFormulario();
  EscondePanelOpcoes();
  Grupo = grupo;
  LimpaEventos();
  LinhasGravadas.clear();
}

void TCriarESocial::Cria(int codigo) {
  if (!m_aberto) return;
  switch (codigo) {
    default:
      return;
  }
}

// Works in two passes: the first turns the selected rubrics into events in memory, the second
// stores each event as a staging row. The list of written rows is kept only if the whole batch is
// confirmed.
void TCriarESocial::CriaS1010(const QString&, const QString& filtro) {
  PreparaLote(0);
  if (!m_aberto) return;
  TDadosParaRelatorio dados;
  dados.DataInicial = DataInicial;
  dados.DataFinal = DataFinal;
  dados.Codigos = filtro;
  std::vector<std::unique_ptr<TClssCadEventos>> rubricas;
  DMRelatorios().ListaRubricasESocial(dados, rubricas);
  if (rubricas.empty()) {
    Mensagem(QStringLiteral("Nao existem rubricas para gerar!"));
    return;
  }

  const TClssCadEmpresa& empresa = EmpresaAtual();
  const tpModoLancamento modo = TipoOperacao();
  // The cast to a reference throws std::bad_cast if the component holds another kind of table
  // container.
  TS1010Collection& lista = dynamic_cast<TTabelas&>(m_componente->Eventos().Tabelas()).S1010();
  QStringList recusadas;
  for (const std::unique_ptr<TClssCadEventos>& rubrica : rubricas) {
    TCodigosDaRubrica codigos{};
    try {
      // Decoding comes before lista.Novo, so a refused rubric leaves no half-filled event behind.
      codigos = CodigosDaRubrica(*rubrica);
    } catch (const EeSocialException& erro) {
      // Description and error go into one arg call, so a "%3" inside a description is not taken
      // for the error's place.
      recusadas << QStringLiteral("Rubrica %1 %2: %3").arg(rubrica->Codigo()).arg(rubrica->Descricao.trimmed(), erro.Texto());
      continue;
    }
    TEvtTabRubrica& evento = lista.Novo().evtTabRubrica();
    // Numbered from zero after the event was added: the first one gets 0, and refused rubrics
    // leave no gap.
    PreencheCabecalho(evento, modo, static_cast<int>(lista.Count()) - 1);
    s1010::TInfoRubrica& info = evento.infoRubrica;
    info.ideRubrica.codRubr = QString::number(rubrica->Codigo());
    info.ideRubrica.ideTabRubr = rubrica->TabelaDeRubricas.trimmed();
    // Nothing is sent as valid before the company's obligation began.
    const QDate obrigacao = empresa.ESocialInicioObrigatoriedade;
    // With an obligation from July 2018, a rubric valid since January 2015 goes out as "2018-07",
    // and one starting in March 2019 as "2019-03". Without an obligation date the rubric's own
    // start is used.
    info.ideRubrica.iniValid = TemData(obrigacao) && rubrica->IniValidade < obrigacao ? AnoMes(obrigacao)
                                                                                      : AnoMes(rubrica->IniValidade);
    info.ideRubrica.fimValid = FimDaValidade(rubrica->FimValidade);
    // An alteration repeats the same period as the new validity.
    if (modo == tpModoLancamento::valteracao) {
      info.novaValidade().iniValid = info.ideRubrica.iniValid;
      info.novaValidade().fimValid = info.ideRubrica.fimValid;
    }
    s1010::TDadosRubrica& dadosRubrica = info.dadosRubrica();
    dadosRubrica.dscRubr = rubrica->Descricao.trimmed();
    dadosRubrica.natRubr = codigos.natRubr;
    dadosRubrica.tpRubr = codigos.tpRubr;
    dadosRubrica.codIncCP = codigos.codIncCP;
    dadosRubrica.codIncIRRF = codigos.codIncIRRF;
    dadosRubrica.codIncFGTS = codigos.codIncFGTS;
    dadosRubrica.observacao = rubrica->Observacao.trimmed();
  }
  if (!recusadas.isEmpty()) MensagemLista(QStringLiteral("Atenção:"), recusadas);
  // If every rubric was refused, the method ends before any write is opened.
  if (lista.Count() == 0) return;

  // One waiting row per rubric and table: a row still waiting is rewritten,
  // one already sent stays and a new row follows it.
  TGravacaoESocial gravacao(DMeSocial());
  for (qsizetype i = 0; i < lista.Count(); ++i) {
    TS1010CollectionItem& item = lista.Item(i);
    const s1010::TIdeRubrica& ide = item.evtTabRubrica().infoRubrica.ideRubrica;
    TClssESocialS1010 registro;
    registro.ItemEvento = &item;
    const qint32 esperando = LinhaEsperando(TTabelaDoESocial::S1010, {{QStringLiteral("CODRUBR"), ide.codRubr},
                                                                      {QStringLiteral("IDETABRUBR"), ide.ideTabRubr}});
    // Both the search and the repositioning must succeed; otherwise the event goes into a new row.
    if (esperando > 0 && registro.Localiza(QStringLiteral("IDS1010"), esperando)) {
      registro.EditaRegistro();
      registro.Id = esperando;
    } else {
      registro.InsereRegistro();
    }
    registro.ESocialStatus = QStringLiteral("2");
    registro.ESocialDataStatus = QDate::currentDate();
    // The first failed write ends the loop, and Confirma then decides the fate of the batch.
    if (!registro.GravaRegistro()) break;
    LinhasGravadas << QStringLiteral("S-1010;IDS1010=%1").arg(registro.Id);
  }
  // Without confirmation the list is emptied, so it names no row that was not kept.
  if (!gravacao.Confirma()) {
    LinhasGravadas.clear();
    return;
  }
  Mensagem(QStringLiteral("Processamento Concluído!"));
}

// Scans the table from the top and returns the key of the first waiting row whose columns all
// match, or -1.
qint32 TCriarESocial::LinhaEsperando(TTabelaDoESocial tabela, const QList<std::pair<QString, QString>>& chave) const {
  TTabelaDePesquisa& pesquisa = DMeSocial().TabelaPesquisa(tabela);
  for (pesquisa.Primeiro(); !pesquisa.Fim() && pesquisa.Linha() >= 0; pesquisa.Proximo()) {
    const QString status = pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString().trimmed();
    // Status "1" and "2" both count as waiting; rows with another status are passed over even if
    // their key matches.
    if (status != QLatin1String("1") && status != QLatin1String("2")) continue;
    bool igual = true;
    // Both sides are trimmed, so padding in fixed-width columns does not hide a match.
    for (const auto& [coluna, valor] : chave)
      igual = igual && pesquisa.Valor(coluna).toString().trimmed() == valor.trimmed();
    if (igual) return pesquisa.Valor(QLatin1String(DescricaoDe(tabela).Chave)).toInt();
  }
  return -1;
}
