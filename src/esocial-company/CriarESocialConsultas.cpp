// The eSocial form's commands that ask the government what it holds (the
// identifier queries and the download of events) and the loading of event
// files into the containers, to be sent with "Enviar" as generated ones are.

#include <QDateTime>
#include <QTime>
#include <optional>

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/TiposEventoeSocial.h"
#include "esocial/framework/eSocialException.h"
#include "esocial-company/CriarESocial.h"
#include "esocial-company/LinhasDoLote.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/EdicaoDoPrograma.h"
#include "foundation/ErroDeConversao.h"

namespace {

// The questions of one command, asked in turn in windows of one title;
// nothing once the user cancels one of them.
std::optional<QStringList> PerguntaTodas(const TEntradaDoUsuario& entrada, const QString& titulo,
                                         const QStringList& perguntas) {
  QStringList respostas;
  for (const QString& pergunta : perguntas) {
    const std::optional<QString> resposta = entrada(titulo, pergunta);
    if (!resposta) return std::nullopt;
    respostas << resposta->trimmed();
  }
  return respostas;
}

TTipoEvento TipoDigitado(const QString& texto) {
  bool ok = false;
  const TTipoEvento tipo = StrToTipoEvento(ok, texto);
  if (!ok || texto.isEmpty())
    throw EeSocialException(QStringLiteral("Tipo do Evento inválido: \"%1\" (use o formato S-xxxx).").arg(texto));
  return tipo;
}

// The period and limits of the table and worker queries: a text that is no
// date and time asks from the zero date, as the government reads "no limit".
QDateTime MomentoDigitado(const QString& texto) {
  try {
    const QDateTime momento = TextoParaDataHora(texto);
    return QDateTime(momento.date(), momento.time());
  } catch (const EErroDeConversao&) {
    return QDateTime(DataZero(), QTime(0, 0));
  }
}

// The service's answer on the answer page, its lines added to the data page.
void Mostra(TCriarESocial& form, const TRespostaDaConsulta& resposta) {
  form.MemoResp = resposta.Texto.split(QLatin1Char('\n'));
  form.MemoDados << resposta.Linhas;
}

}  // namespace

bool TCriarESocial::btnConsIdeEveEmpClick() {
  const std::optional<QStringList> respostas =
      PerguntaTodas(Entrada, QStringLiteral("WebServices: Consulta Identificadores Eventos Empregador"),
                    {QStringLiteral("Tipo do Evento no formato S-xxxx"),
                     QStringLiteral("Perido de apuracao no formato 01/MM/AAAA")});
  if (!respostas) return false;
  const TTipoEvento tipo = TipoDigitado(respostas->at(0));
  // A period that is no date ends the command before anything is asked of the service.
  const QDate periodo = TextoParaData(respostas->at(1));
  if (!m_componente->ConsultaIdentEventosEmpregador(Opcoes.IdEmpregador, tipo, periodo)) return false;
  Mostra(*this, RespostaDaConsultaIdent(*m_componente));
  return true;
}

bool TCriarESocial::btnConsIdeEveTabClick() {
  const std::optional<QStringList> respostas = PerguntaTodas(Entrada,
      QStringLiteral("WebServices: Consulta Identificadores Eventos Tabela"),
      {QStringLiteral("Tipo do Evento no formato S-xxxx"), QStringLiteral("Chave do Evento"),
       QStringLiteral("Data Inicial"), QStringLiteral("Data Final")});
  if (!respostas) return false;
  const TTipoEvento tipo = TipoDigitado(respostas->at(0));
  if (!m_componente->ConsultaIdentEventosTabela(Opcoes.IdEmpregador, tipo, respostas->at(1),
                                                MomentoDigitado(respostas->at(2)), MomentoDigitado(respostas->at(3))))
    return false;
  Mostra(*this, RespostaDaConsultaIdent(*m_componente));
  return true;
}

bool TCriarESocial::btnConsIdeEveTrabClick() {
  const std::optional<QStringList> respostas =
      PerguntaTodas(Entrada, QStringLiteral("WebServices: Consulta Identificadores Eventos Trabalhador"),
                    {QStringLiteral("CPF Trabalhador"), QStringLiteral("Data Inicial"), QStringLiteral("Data Final")});
  if (!respostas) return false;
  if (!m_componente->ConsultaIdentEventosTrabalhador(Opcoes.IdEmpregador, respostas->at(0),
                                                     MomentoDigitado(respostas->at(1)),
                                                     MomentoDigitado(respostas->at(2))))
    return false;
  Mostra(*this, RespostaDaConsultaIdent(*m_componente));
  return true;
}

bool TCriarESocial::btnDownloadEventosClick() {
  const std::optional<QStringList> respostas = PerguntaTodas(Entrada,
      QStringLiteral("WebServices: Download Eventos"), {QStringLiteral("Por ID"), QStringLiteral("Por Nr Recibo")});
  if (!respostas) return false;
  // A typed Id wins: the receipt is asked for only when no Id was given.
  if (!m_componente->BaixaEventos(Opcoes.IdEmpregador, respostas->at(0), respostas->at(1))) return false;
  Mostra(*this, RespostaDoDownload(*m_componente));
  return true;
}

bool TCriarESocial::CarregaArquivoDeEventos(bool xml) {
  const QString arquivo = ArquivoParaAbrir(
      xml ? QStringLiteral("Selecione o Evento (Arquivo XML)") : QStringLiteral("Selecione o Evento (Arquivo INI)"),
      m_componente->Configuracoes().Arquivos().PathSalvar,
      xml ? QStringLiteral("Arquivos XML (*.xml)|*.xml|Todos os Arquivos (*.*)|*.*")
          : QStringLiteral("Arquivos INI (*.ini)|*.ini|Todos os Arquivos (*.*)|*.*"),
      xml ? QStringLiteral("xml") : QStringLiteral("ini"));
  // Nothing chosen, nothing loaded: no success to tell.
  if (arquivo.isEmpty()) return false;
  m_componente->Eventos().CarregaArquivo(arquivo, xml);
  MemoResp = LinhasDaCarga(xml);
  PaginaAtual = 2;
  if (Edicao().FormularioDoESocial.CargaNaPaginaDeDados) {
    // Below the answers already there: what "Enviar" will send next.
    MemoDados << MemoResp;
    PaginaAtual = 6;  // tsDados
  }
  return true;
}

QStringList TCriarESocial::LinhasDaCarga(bool xml) {
  QStringList linhas{xml ? QStringLiteral("XML de Eventos Carregado com Sucesso!")
                         : QStringLiteral("INI de Eventos Carregado com Sucesso!"),
                     QStringLiteral(" ")};
  const TGeradosCollection& gerados = m_componente->Eventos().Gerados();
  for (qsizetype i = 0; i < gerados.Count(); ++i)
    linhas << QStringLiteral("Tipo Evento.: ") + TipoEventoToStr(gerados.Item(i).TipoEvento)
           << QStringLiteral("Evento Salvo: ") + gerados.Item(i).NomeArquivo + QStringLiteral(".xml");
  return linhas;
}
