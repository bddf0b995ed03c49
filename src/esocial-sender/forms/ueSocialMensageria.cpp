#include "esocial-sender/forms/ueSocialMensageria.h"

#include <QPushButton>

#include "datamodules/ArqMenus.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "registers/StatusESocial.h"

namespace {

// The log marks only the lot's outcome: accepted green and bold, refused red.
TAparenciaDaCelula AparenciaDoTexto(const QVariant& status) {
  const QString codigo = status.toString().trimmed();
  if (codigo != kStatusTransmissaoOk && codigo != kStatusTransmitidoComErro) return {};
  return AparenciaDoStatus(status);
}

// The square beside the status: its colour alone tells the outcome.
TAparenciaDaCelula AparenciaDoQuadrado(const QVariant& status) {
  TAparenciaDaCelula a = AparenciaDoTexto(status);
  a.Fundo = a.Texto;
  return a;
}

}  // namespace

TeSocialMensageria::TeSocialMensageria(QWidget* parent)
    : TFormEventoDoEnvio(TTabelaDoESocial::CadMsgeSocial, QString(), parent) {
  setObjectName(QStringLiteral("TeSocialMensageria"));
  DefineTitulo(QStringLiteral("eSocial Mensageria"));
  delete BotaoEnvia;
  BotaoEnvia = nullptr;
  JvTransparentButton2 = AcrescentaBotao(QStringLiteral("JvTransparentButton2"),
                                         QStringLiteral("&Consultar Procolo Selecionado"), [this] { ConsultaProtocolo(); });
  JvTransparentButton2->setToolTip(QStringLiteral("Consultar procolo selecionado e pega o recibo"));
  // Lines come only from the generation and the answers.
  mMaisNovoMeuBrowse->PodeInserir = [] { return false; };
  mMaisNovoMeuBrowse->mBotaoNovo->hide();
  mMaisNovoMeuBrowse->mBotaoGravar->hide();

  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBTableView1");
  v.Tipo = TTipoDaVisao::Tabela;
  auto coluna = [&v](const char* campo, const char* titulo, int largura = 120) -> TColunaDaVisao& {
    return v.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo), TEditorDaColuna::Texto, largura);
  };
  coluna("CODIGOEMPRESA", "Código Empresa").Oculta = true;
  coluna("TIPO", "Tipo", 70);
  coluna("DESCRICAO", "Descricao", 220);
  coluna("OPERACAO", "Operação eSocial", 130);
  coluna("ESOCIALPROTOCOLO", "Protocolo Envio", 260);
  TColunaDaVisao& quadrado = coluna("ICONESTATUS", "", 20);
  // The status icon: a picture column, so the cell shows its colour and never the digit.
  quadrado.Editor = TEditorDaColuna::Figura;
  quadrado.Aparencia = AparenciaDoQuadrado;
  quadrado.Centralizada = true;
  TColunaDaVisao& status = coluna("ESOCIALSTATUS", "Status eSocial", 220);
  status.Escolhas = ListaDeStatusDoEnvio(true);
  status.Editor = TEditorDaColuna::Escolhas;
  status.Aparencia = AparenciaDoTexto;
  coluna("ESOCIALDATASTATUS", "Data do Status eSocial ", 140);
  coluna("ESOCIALCODRESPOSTA", "Codg.Resposta", 90);
  coluna("ESOCIALRECIBO", "Recibo eSocial ", 200);
  coluna("ESOCIALHASH", "Hash eSocial ");
  coluna("ESOCIALCOMPLSTATUS", "Compl.Status eSocial", 200);
  coluna("ESOCIALDESCRESPOSTA", "Desc.Resposta", 250);
  coluna("ESOCIALNOMEXML", "Nome do XML", 250);
  coluna("ESOCIALIDXML", "ID XML eSocial ", 250);
  coluna("ESOCIALDTRECEPCAO", "Data Recepção", 140);
  coluna("ESOCIALSEQUENCIA", "Sequencial", 90);
  coluna("ESOCIALVERSAPLICRECEPCAO", "Vers.Aplic.Recepção");
  coluna("AMBIENTE", "Ambiente").Escolhas = ListaDeAmbiente();
  coluna("ID", "ID Evento").Oculta = true;
  coluna("PROCEMI", "Emissor do evento", 150);
  coluna("VERPROC", "Versão do Emissor");
  coluna("TPINSC", "Tipo de Inscricao").Oculta = true;
  coluna("NRINSC", "Num.Inscricao").Oculta = true;
  coluna("INIVALID", "Inicio Validade").Oculta = true;
  coluna("FIMVALID", "Fim Validade").Oculta = true;
  AcrescentaAuditoria(v);
  for (TColunaDaVisao& c : v.Colunas)
    if (!c.Escolhas.isEmpty()) c.Editor = TEditorDaColuna::Escolhas;
}

void TeSocialMensageria::AjustaVisao(TVisaoDoCadastro& visao) {
  // The record of what was sent is not typed over.
  for (TColunaDaVisao& c : visao.Colunas) {
    c.SomenteLeitura = true;
    // Columns the log does not name (captioned by their names) stay out of sight.
    if (c.Titulo == c.Campo) c.Oculta = true;
  }
}

void TeSocialMensageria::AposAbrir() {
  mBarraVerdeSup->SetCabecalhoTexto(Titulo());
  TTabela& tabela = DMeSocial().TabelaCadMsgeSocial();
  if (tabela.Vazia()) return;
  tabela.Ultimo();
  MostraLinhaAtual(*mMaisNovoMeuBrowse);
}

void TeSocialMensageria::ConsultaProtocolo() {
  const TTabela& tabela = DMeSocial().TabelaCadMsgeSocial();
  const bool temLinha = tabela.Ativa() && tabela.Linha() >= 0;
  const QString status = temLinha ? tabela.Valor(QStringLiteral("ESOCIALSTATUS")).toString().trimmed() : QString();
  const QString protocolo =
      temLinha ? tabela.Valor(QStringLiteral("ESOCIALPROTOCOLO")).toString().trimmed() : QString();
  if (status == kStatusTransmissaoOk &&
      Pergunta(QStringLiteral("Transmissao deste protocolo está Ok, quer consultar de novo?"), QStringLiteral("S")) !=
          QLatin1String("S"))
    return;
  if (protocolo.isEmpty()) {
    Mensagem(QStringLiteral("Atenção: nenhum protocolo selecionado!"));
    return;
  }
  AbreESocial(4, protocolo);
}
