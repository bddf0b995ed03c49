/*
 * Builds the payments window and carries out its actions through the shared movement module. The
 * constructor lays out the controls and connects the signals; the tables are opened and the grid
 * is bound on the first show. The global DataAtual decides the month: MostraPagamentos turns it
 * into the text of mCompetencia and the date range of the query, so it has to run after a change
 * of that date and before GeraPagamentos, which takes its month from that text. Generating,
 * filling in an accepted date and changing month all end in that reload.
 */
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/uPgtosDaFolha.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Tabela.h"
#include "database/VisaoDoCadastro.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"
#include "foundation/forms/BarraVerde.h"
#include "payroll/GerarPgtosFolha.h"
#include "payroll/forms/JanelaDeLote.h"
#include "payroll/forms/TextoDoErro.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

// Keeps the order of the list, so the choices appear as written in the call. The literals go
// through fromUtf8 because the captions carry accents.
QList<QPair<QString, QString>> Pares(std::initializer_list<std::pair<const char*, const char*>> lista) {
  QList<QPair<QString, QString>> pares;
  for (const auto& [valor, texto] : lista) pares.append({QString::fromUtf8(valor), QString::fromUtf8(texto)});
  return pares;
}

// Acrescenta returns a reference to the column it added. Each one is finished with before the next
// column is added, so nothing here depends on a reference staying good while the list grows; keep
// that order when adding settings.
TVisaoDoCadastro VisaoDosPagamentos() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("mMeuBrowse1DBTableView1");
  v.Acrescenta(QStringLiteral("CPFBENEF"), QStringLiteral("CPF do Beneficiário"), TEditorDaColuna::Texto, 110);
  // The field name picks the editor: ADMISSAO and DESLIGAMENTODTDESLIG (which contains DTDESLIG)
  // get the date editor, while CODIGO, NOME and ICONTRCODCARGO get text. A further date field in
  // this list needs its name added to that test, or it is shown as plain text.
  for (const auto& [campo, titulo, largura] :
       {std::tuple{"CODIGO", "Codigo", 70}, std::tuple{"NOME", "Funcionário", 240},
        std::tuple{"ADMISSAO", "Admissão", 85}, std::tuple{"DESLIGAMENTODTDESLIG", "Desligamento", 85},
        std::tuple{"ICONTRCODCARGO", "Cargo", 70}})
    v.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo),
                 QByteArray(campo).contains("ADMISSAO") || QByteArray(campo).contains("DTDESLIG") ? TEditorDaColuna::Data
                                                                                                 : TEditorDaColuna::Texto,
                 largura)
        .SomenteLeitura = true;
  v.Acrescenta(QStringLiteral("INFOPGTO_DTPGTO"), QStringLiteral("Data do Pagamento"), TEditorDaColuna::Data, 95);
  v.Acrescenta(QStringLiteral("DETPGTOFL_PERREF"), QStringLiteral("Periodo de Referencia (Competencia)"),
               TEditorDaColuna::Texto, 110);
  TColunaDaVisao& valor =
      v.Acrescenta(QStringLiteral("DETPGTOFL_VRLIQ"), QStringLiteral("Valor Líquido Pago"), TEditorDaColuna::Moeda, 110);
  valor.Formato = QStringLiteral(" ,0.00;( ,0.00); ");
  // The one column with a sum; the totals of the grouped grid rest on it.
  valor.Soma = true;
  v.Acrescenta(QStringLiteral("INFOPGTO_TPPGTO"), QStringLiteral("Tipo do Pagamento"), TEditorDaColuna::Escolhas, 260)
      .Escolhas = Pares({{"1", "1 - Pagamento de remuneração, conforme apurado em ideDmDev do S-1200"},
                         {"2", "2 - Pagamento de verbas rescisorias conforme apurado em ideDmDev do S-2299"},
                         {"3", "3 - Pagamento de verbas rescisorias conforme apurado em ideDmDev do S-2399"},
                         {"4", "4 - Pagamento de remuneração conforme apurado em ideDmDev do S-1202"},
                         {"5", "5 - Pagamento de beneficios previdenciarios, conforme apurado em ideDmDev do S-1207"}});
  v.Acrescenta(QStringLiteral("ESOCIALSTATUS"), QStringLiteral("Status eSocial"), TEditorDaColuna::Escolhas, 170)
      .Escolhas = Pares({{"0", "0.Não Transmite; "},
                         {"1", "1.Esperando Transmitir;"},
                         {"2", "2.Criado o registro Para Transmitir;"},
                         {"3", "3.Gerado o XML;"},
                         {"4", "4.Transmitido esperando recibo;"},
                         {"5", "5.Transmissao Ok;"},
                         {"6", "6.Transmitido com erro;"},
                         {"7", "7.Retransmitir;"}});
  v.Acrescenta(QStringLiteral("ESOCIALDATASTATUS"), QStringLiteral("Data Status eSocial"), TEditorDaColuna::Data, 95);
  TColunaDaVisao& identificador = v.Acrescenta(QStringLiteral("DETPGTOFL_IDEDMDEV"),
                                               QStringLiteral("Identificador do Movimento"), TEditorDaColuna::Escolhas);
  identificador.Escolhas = Pares({{"N", "N - Folha Normal"},
                                  {"F", "F - Férias"},
                                  {"G", "G - Pagamento das Férias"},
                                  {"D", "D - 13ºSalário"},
                                  {"R", "R - Rescisao"},
                                  {"P", "P - Pro Labore"},
                                  {"A", "A - Afastamento"},
                                  {"T", "T - Prestadores de Serviço"},
                                  {"M", "M - Adiantamento"}});
  // Hidden as a column but still needed: Agrupamento below groups the rows by this field, and the
  // choices above give a text for each one-letter code.
  identificador.Oculta = true;
  v.Acrescenta(QStringLiteral("IDDEPARTAMENTO"), QStringLiteral("IDDEPARTAMENTO")).Oculta = true;
  // The worker's department, by its code: shown from the worker, never typed here.
  TColunaDaVisao& departamento =
      v.Acrescenta(QStringLiteral("CODDEPARTA"), QStringLiteral("Departamento"), TEditorDaColuna::Pesquisa, 90);
  // The view is built inside the window's constructor, so the company module may not exist yet. In
  // that case the lookup table stays unset, and it is not set later, because the view is made once
  // per window.
  if (ExisteDMDaEmpresa()) departamento.Pesquisa = &DMDaEmpresa().TabelaPesquisaCadDepartamentos();
  departamento.ChaveDaPesquisa = QStringLiteral("CODIGO");
  departamento.ColunasDaPesquisa = {QStringLiteral("CODIGO"), QStringLiteral("NOME")};
  departamento.SomenteLeitura = true;
  departamento.Oculta = true;
  for (const auto& [campo, titulo] :
       {std::pair{"CPFTRAB", "CPF"}, std::pair{"COMPETENCIA", "Competencia"},
        std::pair{"DIASTRABALHADOS", "DIASTRABALHADOS"}, std::pair{"ICONTRCODCATEG", "Cod.Categoria do Trabalhador"},
        std::pair{"ENDERECO_EXTERIOR_PAISRESID", "País de Residencia"}, std::pair{"DIGITADOR", "DIGITADOR"},
        std::pair{"DIGITACAO", "DIGITACAO"}, std::pair{"ALTERACAO", "ALTERACAO"}})
    v.Acrescenta(QString::fromLatin1(campo), QString::fromUtf8(titulo)).Oculta = true;
  // Must name a field that was added above; it is DETPGTOFL_IDEDMDEV, the movement each payment
  // belongs to.
  v.Agrupamento = {QStringLiteral("DETPGTOFL_IDEDMDEV")};
  return v;
}

// The parent passed as dono owns the button, so nobody deletes it by hand.
QPushButton* Botao(const char* nome, const QString& texto, const QString& dica, QWidget* dono) {
  auto* botao = new QPushButton(texto, dono);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setToolTip(dica);
  return botao;
}

}  // namespace

TPgtoDaFolha::TPgtoDaFolha(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("TPgtoDaFolha"));
  setWindowTitle(QStringLiteral("Pagamento da Folha"));
  // Closing destroys the window, so it has to be created with new and a pointer to it must not be
  // used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  // The common frame supplies the header, the title label and the body layout that the rest of the
  // constructor fills. Its close callback ends in close(), which also deletes the window.
  TJanelaDeLote j = MontaJanelaDeLote(this, QStringLiteral("Pagamento da Folha"), QStringLiteral("Pagamentos do mês"),
                                      QStringLiteral("Lança os pagamentos e totalizações do fim da competência"),
                                      [this] { close(); });
  j.Cabecalho.Barra->SetTipoOpcao(QStringLiteral("10"));
  mTitulo = j.Titulo;
  // The frame's own OK and Cancel are hidden because the work starts from the three buttons of the
  // bar below.
  j.mBotaoOk->hide();
  j.mBotaoCancela->hide();
  mBotaoMesAnterior = new QToolButton(this);
  mBotaoMesAnterior->setObjectName(QStringLiteral("mBotaoMesAnterior"));
  mBotaoMesAnterior->setArrowType(Qt::LeftArrow);
  mBotaoMesAnterior->setToolTip(QStringLiteral("Mês anterior"));
  mBotaoMesSeguinte = new QToolButton(this);
  mBotaoMesSeguinte->setObjectName(QStringLiteral("mBotaoMesSeguinte"));
  mBotaoMesSeguinte->setArrowType(Qt::RightArrow);
  mBotaoMesSeguinte->setToolTip(QStringLiteral("Mês seguinte"));
  // Arrows take no mnemonic: the keys of the entry screen's month arrows.
  mBotaoMesAnterior->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
  mBotaoMesSeguinte->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
  // Inserting at count() - 1 puts each arrow just before the last item. With three items the first
  // arrow goes to index 2 and the second to index 3, so they read previous, next, and the old last
  // item stays at the end. Linha may be null, hence the test.
  if (j.Cabecalho.Linha) {
    j.Cabecalho.Linha->insertWidget(j.Cabecalho.Linha->count() - 1, mBotaoMesAnterior);
    j.Cabecalho.Linha->insertWidget(j.Cabecalho.Linha->count() - 1, mBotaoMesSeguinte);
  }
  // Never shown: it holds the month as yyyyMM for the title, which follows its textChanged, and
  // for GeraPagamentos.
  mCompetencia = new QLineEdit(this);
  mCompetencia->setObjectName(QStringLiteral("mCompetencia"));
  mCompetencia->hide();

  auto* barra = new QHBoxLayout;
  mBotaoGeraPagamentos = Botao("mBotaoGeraPagamentos", QStringLiteral("Gera p&agamentos pela folha do mês"),
                               QStringLiteral("Le o movimento da folha e cria os pagamentos"), this);
  mBotaoMesmaData = Botao("mBotaoMesmaData", QStringLiteral("&Preenche a Mesma Data de Pgto"),
                          QStringLiteral("Pede e lança uma data igual para todos os funcionarios"), this);
  mBotaoS1210 = Botao("mBotaoS1210", QStringLiteral("Criar S-&1210 eSocial"), QStringLiteral("Gerar eSocial S-1210"),
                      this);
  mMesPgtoDaFolha = new QComboBox(this);
  mMesPgtoDaFolha->setObjectName(QStringLiteral("mMesPgtoDaFolha"));
  // The order is fixed: showEvent selects an item by the company's rule number minus one, so a new
  // rule can only go at the end, with the next number.
  mMesPgtoDaFolha->addItems({QStringLiteral("1. Ultimo dia do mesmo mês não paga no Sábado"),
                             QStringLiteral("2. Ultimo dia do mesmo mês paga no Sábado"),
                             QStringLiteral("3. Dia útil do proximo mês"),
                             QStringLiteral("4. Dia Especifico do proximo mês")});
  // Shown, not chosen here: the rule is the company's.
  mMesPgtoDaFolha->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(mBotaoGeraPagamentos), static_cast<QWidget*>(mBotaoMesmaData),
                     static_cast<QWidget*>(mBotaoS1210), static_cast<QWidget*>(mMesPgtoDaFolha)})
    barra->addWidget(w);
  barra->addStretch();
  j.Corpo->addLayout(barra);
  auto* rotulo = new QLabel(QStringLiteral("Pagamentos da Folha"), this);
  j.Corpo->addWidget(rotulo);
  mMeuBrowse1 = new TmMaisNovoMeuBrowse(this);
  mMeuBrowse1->setObjectName(QStringLiteral("mMeuBrowse1"));
  mMeuBrowse1->DefineVisao(VisaoDosPagamentos());
  mMeuBrowse1->DefineTextoSemLinhas(QStringLiteral("<Vazio>"));
  j.Corpo->addWidget(mMeuBrowse1, 1);

  // Turns yyyyMM into MM/yyyy: for "202403", mid(4, 2) is "03" and left(4) is "2024", giving
  // "Pagamento da Folha 03/2024".
  connect(mCompetencia, &QLineEdit::textChanged, this, [this](const QString& c) {
    mTitulo->setText(QStringLiteral("Pagamento da Folha ") + c.mid(4, 2) + QLatin1Char('/') + c.left(4));
  });
  connect(mBotaoMesAnterior, &QToolButton::clicked, this, [this] { MudaMes(-1); });
  connect(mBotaoMesSeguinte, &QToolButton::clicked, this, [this] { MudaMes(1); });
  connect(mBotaoGeraPagamentos, &QPushButton::clicked, this, &TPgtoDaFolha::GeraPagamentos);
  connect(mBotaoMesmaData, &QPushButton::clicked, this, &TPgtoDaFolha::PreencheAMesmaData);
  // The range is worked out at the click, not when the window is built, so it follows the month
  // arrows. With DataAtual at 15/02/2024 it runs from 01/02/2024 to 29/02/2024.
  connect(mBotaoS1210, &QPushButton::clicked, this, [this] {
    const QDate inicio = PrimeiroDiaDoMes(DataAtual);
    GeraS1210(inicio, UltimoDiaDoMes(inicio));
  });
}

void TPgtoDaFolha::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  if (m_aberta) return;
  // Qt sends a show event each time the window is shown again. The flag is set before the tables
  // are opened, so a failed opening is not tried again on a later show.
  m_aberta = true;
  if (!AbreTabelasDaJanelaDoMes(*this)) return;
  // The grid gets its data set only after the tables have opened, and before Prepara is called on
  // it.
  mMeuBrowse1->SourcePrincipal1->DefineDataSet(&DMMovimento().Tabelas().TabelaMovto4Browse());
  mMeuBrowse1->Prepara();
  // Rules 1 to 4 become indexes 0 to 3: rule 3 selects index 2, the "Dia útil do proximo mês"
  // item. A value of 0 gives -1, which leaves the combo box with no selection.
  mMesPgtoDaFolha->setCurrentIndex(static_cast<int>(ValorInteiro(EmpresaAtual().MesPgtoDaFolha)) - 1);
}

void TPgtoDaFolha::MostraPagamentos() {
  // An invalid working date falls back to today for this query only; DataAtual itself is not
  // changed.
  const QDate hoje = DataAtual.isValid() ? DataAtual : QDate::currentDate();
  mCompetencia->setText(hoje.toString(QStringLiteral("yyyyMM")));
  DMMovimento().Pagamentos().AbrePagamentosBrowse({PrimeiroDiaDoMes(hoje), UltimoDiaDoMes(hoje)});
}

void TPgtoDaFolha::MudaMes(int meses) {
  const QDate hoje = DataAtual.isValid() ? DataAtual : QDate::currentDate();
  // Counting from the first day makes the current day of the month irrelevant. From 31/01/2024 one
  // month on: 01/01, then 01/02, then 29/02/2024; one month back gives 31/12/2023.
  DataAtual = UltimoDiaDoMes(PrimeiroDiaDoMes(hoje).addMonths(meses));
  // Called once DataAtual holds the new date; the reload comes last so that it reads the new
  // month.
  MudaDataAtual(2);
  MostraPagamentos();
}

void TPgtoDaFolha::GeraPagamentos() {
  TGeracaoDosPagamentos geracao;
  geracao.AoAvisar = [](const QString& texto) { Mensagem(texto); };
  bool gerou = false;
  try {
    // Lives only inside the try block, so it is already destroyed when the catch below shows its
    // message.
    CursorDeEspera espera;
    gerou = geracao.Gera(DMMovimento(), mCompetencia->text());
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
  // A valid MesSeguinte is used only as a signal to turn one month forward; its own value is not
  // read here. MudaMes reloads the list itself, hence the return. After an exception gerou is
  // still false, so the current month is reloaded instead.
  if (gerou && geracao.MesSeguinte.isValid()) {
    MudaMes(1);
    return;
  }
  MostraPagamentos();
}

void TPgtoDaFolha::PreencheAMesmaData() {
  const QString resposta = Dialogos()
                               .CaixaDeEntrada(QStringLiteral("Pagto da Folha"),
                                               QStringLiteral("Data de pagamento a lançar para os funcionários: "),
                                               QString())
                               .trimmed();
  // An invalid result covers two cases, told apart below by a second, plain parse. "31/12/1850"
  // parses, so once refused it is reported as too early; "31/02/2024" does not parse and is
  // reported as no date. An empty answer, blanks included because of the trim, ends without a
  // message.
  const QDate dia = DataDigitada(resposta);
  if (!dia.isValid()) {
    // Nothing changes on a date that is none (a cancelled box included), nor
    // on a day of the zero date's ground, which stored means "no date".
    if (QDate::fromString(resposta, QStringLiteral("dd/MM/yyyy")).isValid())
      Mensagem(QStringLiteral("'") + resposta + QStringLiteral("' é anterior a 01/01/1900"));
    else if (!resposta.isEmpty())
      Mensagem(QStringLiteral("'") + resposta + QStringLiteral("' não é uma data válida"));
    return;
  }
  try {
    PreencheAMesmaDataDePagamento(DMMovimento(), dia);
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
  // Reached after a failure too, so the grid shows what the tables hold at that point and not what
  // it showed before.
  MostraPagamentos();
}
