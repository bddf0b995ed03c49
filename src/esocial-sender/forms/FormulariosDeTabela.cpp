#include "esocial-sender/forms/FormulariosDeTabela.h"

#include <QDateTime>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/uNovoCadBrowse.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Dialogos.h"
#include "foundation/Mensagens.h"

namespace {

// The frame's listed column, by a short name: these windows list many.
void Coluna(TVisaoDoCadastro& visao, const QString& campo, const QString& titulo,
            QList<QPair<QString, QString>> lista = {}) {
  AcrescentaColunaDoEvento(visao, campo, titulo, std::move(lista));
}

QStringList Faixa(int de, int ate, int largura = 1) {
  QStringList valores;
  for (int v = de; v <= ate; ++v) valores << QStringLiteral("%1").arg(v, largura, 10, QLatin1Char('0'));
  return valores;
}

}  // namespace

TeSocialS1000::TeSocialS1000(QWidget* parent) : TFormEventoDoEnvio(TTabelaDoESocial::S1000, "S-1000", parent) {
  setObjectName(QStringLiteral("TeSocialS1000"));
  DefineTitulo(QStringLiteral("S1000 Empregador"));
  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBTableView1");
  v.Tipo = TTipoDaVisao::Tabela;
  AcrescentaIdentificacaoDoEvento(v);
  const QString vazio = QStringLiteral("(Vazio)");
  Coluna(v, "INDPORTE", QStringLiteral("Porte ME/EPP"),
         {{QString(), vazio}, {"S", QStringLiteral("Sim - ME ou EPP")}, {"N", QStringLiteral("Nao")}});
  Coluna(v, "INDOPCCP", QStringLiteral("Opção Contrib. Previdenciária"), ListaDeValores({"1", "2"}, vazio));
  Coluna(v, "INDCOOP", QStringLiteral("Cooperativa"), ListaDeValores({"0", "1", "2", "3"}));
  Coluna(v, "INDCONSTR", QStringLiteral("Construtora"), ListaDeValores({"0", "1"}, vazio));
  Coluna(v, "INDDESFOLHA", QStringLiteral("Desoneração da Folha"), ListaDeValores({"0", "1"}, vazio));
  Coluna(v, "INDOPTREGELETRON", QStringLiteral("Registro Eletrônico"), ListaDeValores({"0", "1"}));
  Coluna(v, "INDACORDOISENMULTA", QStringLiteral("Acordo Isenção Multa"), ListaDeValores({"0", "1"}, vazio));
  Coluna(v, "INDENTED", QStringLiteral("Entidade Educativa"), ListaDeValores({"N", "S"}));
  Coluna(v, "INDETT", QStringLiteral("Empresa Trab. Temporário"), ListaDeValores({"N", "S"}, vazio));
  Coluna(v, "INDRPPS", QStringLiteral("Regime Próprio"), ListaDeValores({"N", "S"}, vazio));
  Coluna(v, "INDSITPJ", QStringLiteral("Situação PJ"), ListaDeValores(Faixa(0, 4), vazio));
  Coluna(v, "INDSITPF", QStringLiteral("Situação PF"), ListaDeValores({"0", "1", "2"}, vazio));
  Coluna(v, "SUBTETO", QStringLiteral("Subteto"), ListaDeValores({"1", "2", "3", "9"}, vazio));

  // "Lista" holds the frame's panel; "Ficha" a second panel on the same rows.
  PageControl1 = PoeOPainelEmPaginas(QStringLiteral("Lista"));
  mMeuBrowse2 = new TmMaisNovoMeuBrowse(PageControl1);
  mMeuBrowse2->setObjectName(QStringLiteral("mMeuBrowse2"));
  mMeuBrowse2->PodeInserir = mMaisNovoMeuBrowse->PodeInserir;
  mMeuBrowse2->PodeEliminar = mMaisNovoMeuBrowse->PodeEliminar;
  PageControl1->addTab(mMeuBrowse2, QStringLiteral("Ficha"));
  PageControl1->setCurrentIndex(1);
}

TeSocialS1000::~TeSocialS1000() { mMeuBrowse2->DefineVisao({}); }

void TeSocialS1000::AposAbrir() {
  TFormEventoDoEnvio::AposAbrir();
  mMeuBrowse2->SourcePrincipal1->DefineDataSet(TabelaDoCadastro());
  mMeuBrowse2->SourcePesquisa1->DefineDataSet(PesquisaDoCadastro());
  TVisaoDoCadastro ficha = VisaoDoCadastro();
  ficha.Nome = QStringLiteral("cxGrid1DBCardView1");
  ficha.Tipo = TTipoDaVisao::Cartoes;
  ficha.Cartoes = TCartoesDaVisao::LinhaAtual;
  mMeuBrowse2->DefineVisao(ficha);
  mMeuBrowse2->Prepara();
  // The employer's card is read as a page, 650 wide.
  mMeuBrowse2->mCartaoAtual->setMaximumWidth(650);
  MostraLinhaAtual(*mMeuBrowse2);
  PageControl1->setCurrentIndex(1);
}

void TeSocialS1000::FormClose() {
  mMeuBrowse2->SourcePrincipal1->DefineDataSet(nullptr);
  mMeuBrowse2->SourcePesquisa1->DefineDataSet(nullptr);
  TFormEventoDoEnvio::FormClose();
}

TeSocialS1005::TeSocialS1005(QWidget* parent) : TFormEventoDoEnvio(TTabelaDoESocial::S1005, "S-1005", parent) {
  setObjectName(QStringLiteral("TeSocialS1005"));
  DefineTitulo(QStringLiteral("S1005 Estabelecimento"));
  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBCardView1");
  AcrescentaIdentificacaoDoEvento(v);
  const QString vazio = QStringLiteral("(vazio)");
  Coluna(v, "PROCADMJUDRAT_TPPROC", QStringLiteral("Processo RAT: Tipo"), ListaDeValores({"1", "2"}));
  Coluna(v, "PROCADMJUDFAP_TPPROC", QStringLiteral("Processo FAP: Tipo"), ListaDeValores({"1", "2", "4"}));
  Coluna(v, "TPCAEPF", QStringLiteral("Tipo CAEPF"), ListaDeValores({"1", "2", "3"}, vazio));
  Coluna(v, "INDSUBSTPATROBRA", QStringLiteral("Substituição Patronal Obra"), ListaDeValores({"1", "2"}, vazio));
  Coluna(v, "REGPT", QStringLiteral("Registro de Ponto"), ListaDeValores(Faixa(0, 6), vazio));
  Coluna(v, "CONTAPR", QStringLiteral("Contratação de Aprendiz"), ListaDeValores({"0", "1", "2"}, vazio));
  Coluna(v, "CONTENTED", QStringLiteral("Entidade Educativa"), ListaDeValores({"S", "N"}, vazio));
  Coluna(v, "INFOPCD_CONTPCD", QStringLiteral("Contratação de PcD"), ListaDeValores({"0", "1", "2", "9"}, vazio));
}

TeSocialS1010::TeSocialS1010(QWidget* parent) : TFormEventoDoEnvio(TTabelaDoESocial::S1010, "S-1010", parent) {
  setObjectName(QStringLiteral("TeSocialS1010"));
  DefineTitulo(QStringLiteral("S1010 Rubricas"));
  // In this window the send button is the second one, worded its own way.
  BotaoEnvia->setObjectName(QStringLiteral("JvTransparentButton2"));
  BotaoEnvia->setText(QStringLiteral("En&via para o eSocial"));
  BotaoEnvia->setToolTip(QStringLiteral("Envia para o eSocial"));
  BotaoMudaStatus = AcrescentaBotao(QStringLiteral("JvTransparentButton1"), QStringLiteral("&Muda Status"),
                                    [this] { MudaStatus(); });
  BotaoMudaStatus->setToolTip(QStringLiteral("ALtera o Sttaus de Envio para o eSocial"));
  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBCardView1");
  AcrescentaIdentificacaoDoEvento(v);
  Coluna(v, "CODRUBR", QStringLiteral("Código"));
  Coluna(v, "DSCRUBR", QStringLiteral("Descricao"));
  Coluna(v, "TPRUBR", QStringLiteral("Tipo"), ListaDeValores(Faixa(1, 4)));
  Coluna(v, "CODINCCP", QStringLiteral("Incidência CP"),
         ListaDeValores({"00", "01", "11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26", "31", "32",
                         "34", "35", "51", "61", "91", "92", "93", "94", "95", "96", "97", "98"}));
  Coluna(v, "CODINCIRRF", QStringLiteral("Incidência IRRF"),
         ListaDeValores({"00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42",
                         "43", "44", "46", "47", "48", "51", "52", "53", "54", "55", "61", "62", "63", "64", "65",
                         "66", "67", "70", "71", "72", "73", "74", "75", "76", "77", "78", "79", "81"}));
  Coluna(v, "CODINCFGTS", QStringLiteral("Incidência FGTS"), ListaDeValores({"00", "11", "12", "21", "91"}));
  Coluna(v, "CODINCSIND", QStringLiteral("Incidência Sindical"), ListaDeValores({"00", "11", "31", "91"}));
  CriaEscolhedor(QStringLiteral("cxGridEscolhaRubricaView1"),
                 {{"CODRUBR", QStringLiteral("Código")}, {"DSCRUBR", QStringLiteral("Descricao")},
                  {"ESOCIALSTATUS", QStringLiteral("Status eSocial")}, {"ESOCIALIDXML", QStringLiteral("ID XML")},
                  {"ESOCIALDATASTATUS", QStringLiteral("Data Status")}, {"INIVALID", QStringLiteral("Inicio Validade")},
                  {"ID", QStringLiteral("ID")}, {"FIMVALID", QStringLiteral("Fim Validade")}},
                 QStringLiteral("IDS1010"));
}

void TeSocialS1010::MudaStatus() {
  // Retyping statuses resends accepted rubrics: only users the registers allow.
  if (!PodeAlterar()) return;
  const std::optional<QString> resposta =
      Dialogos().EntradaDeTexto(QStringLiteral("Status do Envio para eSocial"),
                                QStringLiteral("Status de Envio para eSocial a lançar para todas as Rubricas de Só Vez: "),
                                QString());
  if (!resposta) return;
  static const QStringList kValidos = {"0", "1", "2", "3", "4"};
  if (!kValidos.contains(*resposta)) {
    Mensagem(QStringLiteral("Erro: Status invalido!"));
    return;
  }
  ConfirmaCampoComFoco();
  if (!mMaisNovoMeuBrowse->Grava()) return;
  TDMeSocial& modulo = DMeSocial();
  TTabela& tabela = modulo.Tabela(TTabelaDoESocial::S1010);
  const QVariant atual = tabela.Linha() >= 0 ? tabela.Dados()->Chave(tabela.Linha()) : QVariant();
  {
    // Half a table changed would resend some rubrics and not others.
    TGravacaoESocial gravacao(modulo);
    for (tabela.Primeiro(); !tabela.Fim() && !gravacao.Falhou(); tabela.Proximo()) {
      tabela.Edita();
      tabela.DefineValor(QStringLiteral("ESOCIALSTATUS"), *resposta);
      tabela.DefineValor(QStringLiteral("ESOCIALDATASTATUS"), QDateTime::currentDateTime());
      tabela.Grava();
    }
    gravacao.Confirma();
  }
  if (!atual.isNull()) {
    const int linha = tabela.Dados()->LinhaDaChave(atual);
    if (linha >= 0) tabela.MoveParaLinha(linha);
  }
  mMaisNovoMeuBrowse->Modelo()->Sincroniza();
}

TeSocialS1020::TeSocialS1020(QWidget* parent) : TFormEventoDoEnvio(TTabelaDoESocial::S1020, "S-1020", parent) {
  setObjectName(QStringLiteral("TeSocialS1020"));
  DefineTitulo(QStringLiteral("S1020 Lotações"));
  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBCardView1");
  AcrescentaIdentificacaoDoEvento(v);
  const QList<QPair<QString, QString>> inscricao = {{"1", QStringLiteral("1 CNPJ")}, {"2", QStringLiteral("2 CPF")}};
  Coluna(v, "TPINSC", QStringLiteral("Tipo de Inscrição"), inscricao);
  Coluna(v, "TPINSCCONTRAT", QStringLiteral("Tipo Inscr. Contratante"), inscricao);
  Coluna(v, "TPINSCPROP", QStringLiteral("Tipo Inscr. Proprietário"), inscricao);
  Coluna(v, "DADOSLOTACAO_TPLOTACAO", QStringLiteral("Tipo de Lotação"),
         ListaDeValores(Faixa(1, 10, 2) + QStringList{"21", "24", "90", "91"}, QStringLiteral("(vazio)")));
  Coluna(v, "DADOSLOTACAO_TPINSC", QStringLiteral("Lotação: Tipo de Inscrição"),
         ListaDeValores(Faixa(1, 6), QStringLiteral("(vazio)")));
}

TeSocialS1030::TeSocialS1030(QWidget* parent) : TFormEventoDoEnvio(TTabelaDoESocial::S1030, "S-1030", parent) {
  setObjectName(QStringLiteral("TeSocialS1030"));
  DefineTitulo(QStringLiteral("S1030 Cargos"));
  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBCardView1");
  AcrescentaIdentificacaoDoEvento(v, QStringLiteral("IDEEVENTO_"));
  CriaEscolhedor(QStringLiteral("GridEscolhaCargosDBTableView1"),
                 {{"IDECARGO_CODCARGO", QStringLiteral("Cód.Cargo")}, {"DADOSCARGO_NMCARGO", QStringLiteral("Nome Cargo")},
                  {"DADOSCARGO_CODCBO", QStringLiteral("CBO")}},
                 QStringLiteral("IDS1030"));
}

TeSocialS1050::TeSocialS1050(QWidget* parent) : TFormEventoDoEnvio(TTabelaDoESocial::S1050, "S-1050", parent) {
  setObjectName(QStringLiteral("TeSocialS1050"));
  DefineTitulo(QStringLiteral("S1050 Horários"));
  TVisaoDoCadastro& v = VisaoDoCadastro();
  v.Nome = QStringLiteral("cxGrid1DBCardView1");
  AcrescentaIdentificacaoDoEvento(v, QStringLiteral("IDEEVENTO_"));
  CriaEscolhedor(QStringLiteral("cxGridEscolhaHorarioView1"),
                 {{"IDEHORCONTRATUAL_CODHORCONTRA", QStringLiteral("Código Horário")},
                  {"DADOSHORCONTRATUAL_HRENTR", QStringLiteral("Hora Entrada")},
                  {"DADOSHORCONTRATUAL_HRSAIDA", QStringLiteral("Hora Saída")}},
                 QStringLiteral("IDS1050"));
}
