/*
 * Runs the modal dialog that adds or changes one payroll entry. Prepara comes first and fills
 * m_lancamento, a working copy; Executa then shows the dialog and tells whether it was saved.
 * LeTela moves the fields into the copy, ValidaLancamento checks it and MostraLancamento writes it
 * back, with ValidaCampo joining the three whenever the event filter sees a field left. Ok prices
 * the copy and Grava puts it into the current type and saves the month. Refusals travel through
 * the Validacao shared with the controller's model.
 */
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/uAdicionaLancamento.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

#include "database/EventosDoSistema.h"
#include "database/Tabela.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/Fontes.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Numeros.h"
#include "foundation/Valores.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "foundation/forms/EditorDeData.h"
#include "foundation/forms/ListaSuspensa.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/Lancamento.h"
#include "payroll/FormulasDoLancamento.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/forms/ControlesDaTela.h"
#include "payroll/forms/EsperaDeJanela.h"
#include "payroll/forms/FormatosDaTela.h"
#include "payroll/forms/TextoDoErro.h"
#include "payroll/uDMMovimento.h"

namespace {

// More than a caption: Prepara compares its title with this text to tell a new entry from a
// change.
const QString kNovoLancamento = QStringLiteral("Novo Lançamento");
const QString kSemPermissao = QStringLiteral("Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!");

// The event each type's new entry starts with.
int EventoPadrao(TTipoMovimento tipo) {
  // Zero, the result for a type not listed such as Rescisao, means no default, and Prepara then
  // leaves the event unset.
  if (tipo == TTipoMovimento::Adiantamento) return EventoDoSistema::kAdiantamento;
  if (tipo == TTipoMovimento::Normal) return 1;
  if (tipo == TTipoMovimento::Ferias) return EventoDoSistema::kFerias;
  if (tipo == TTipoMovimento::ProLabore) return EventoDoSistema::kProLabore;
  if (tipo == TTipoMovimento::DecimoTerceiro) return EventoDoSistema::k13Salario;
  return 0;
}

// A number typed with either separator; what is no number is 0.
TNumeroDecimal NumeroDoTexto(const QString& texto) {
  // LeTela is called outside any try block, so a conversion that throws must end here; otherwise
  // one half-typed number would keep the remaining fields from being read.
  if (texto.trimmed().isEmpty()) return TNumeroDecimal();
  try {
    return NumeroDoValor(texto.trimmed());
  } catch (const std::exception&) {
    return TNumeroDecimal();
  }
}

// Builds the rows of both drop-down lists from the event table already in memory; with the table
// inactive the list is simply empty. value() gives empty text for an index outside the row.
QList<QStringList> LinhasDosEventos(bool porDescricao) {
  QList<QStringList> linhas;
  const TTabela& eventos = DMPrincipal().TabelaCadEventos();
  if (!eventos.Ativa()) return linhas;
  const TDadosDaTabela& dados = *eventos.Dados();
  const int codigo = dados.IndiceDaColuna(QStringLiteral("CODIGO")),
            descricao = dados.IndiceDaColuna(QStringLiteral("DESCRICAO")),
            tipo = dados.IndiceDaColuna(QStringLiteral("TIPO")),
            coeficiente = dados.IndiceDaColuna(QStringLiteral("COEFICIENTE"));
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QVariantList& v = dados.Valores(i);
    const QStringList linha{v.value(codigo).toString().trimmed(), v.value(descricao).toString().trimmed(),
                            v.value(tipo).toString().trimmed(), v.value(coeficiente).toString().trimmed()};
    // The searched column goes first, so the description list swaps the first two columns and has
    // the code at index 1.
    linhas << (porDescricao ? QStringList{linha.at(1), linha.at(0), linha.at(2), linha.at(3)} : linha);
  }
  // Codes are compared as numbers, so 9 comes before 10, where text order would put "10" first. A
  // code that is no number counts as 0 and goes to the top.
  std::sort(linhas.begin(), linhas.end(), [porDescricao](const QStringList& a, const QStringList& b) {
    return porDescricao ? a.first().compare(b.first(), Qt::CaseInsensitive) < 0
                        : a.first().toInt() < b.first().toInt();
  });
  return linhas;
}

}  // namespace

TAdicionarLancamento::TAdicionarLancamento(QWidget* dono, TClssMovtoFuncionarioCtrl& controlador,
                                           TAvisaAbridor avisa)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_ctrl(controlador),
      m_avisa(std::move(avisa)),
      m_lancamento(std::make_unique<TClssLancamento>()) {
  setObjectName(QStringLiteral("AdicionarLancamento"));
  setModal(true);
  setFont(FonteEmPontos(QStringLiteral("Segoe UI"), ConfiguracaoDoUsuario().TamanhoDaFonte));
  auto* coluna = new QVBoxLayout(this);
  coluna->setContentsMargins(0, 0, 0, 12);
  const TCabecalhoDaJanela cabecalho = CriaCabecalhoDaJanela(this, kNovoLancamento, [this] { reject(); });
  mBarraVerdeSup = cabecalho.Barra;
  mBotaoFechar = cabecalho.Fechar;
  coluna->addWidget(mBarraVerdeSup);

  auto* campos = new QGridLayout;
  campos->setContentsMargins(16, 8, 16, 8);
  campos->setHorizontalSpacing(8);
  campos->setVerticalSpacing(6);
  coluna->addLayout(campos);

  mCodEvento = CampoDeTexto(this, QStringLiteral("mCodEvento"), 5, true);
  mCodEvento->setMaxLength(3);
  mCodEvento->setToolTip(QStringLiteral("Código do Evento"));
  mBotaoCadEvento = new QPushButton(QStringLiteral(".."), this);
  mBotaoCadEvento->setObjectName(QStringLiteral("mBotaoCadEvento"));
  mBotaoCadEvento->setToolTip(QStringLiteral("Abre o cadastro de eventos"));
  mBotaoCadEvento->setFixedWidth(28);
  mDescricaoEvento = CampoDeTexto(this, QStringLiteral("mDescricaoEvento"), 40);
  mDescricaoEvento->setToolTip(QStringLiteral("Descrição do histórico"));
  mData = new TEditorDeData(this);
  mData->setObjectName(QStringLiteral("mData"));
  mData->setToolTip(QStringLiteral("Data do lançamento"));
  mQuantidade = CampoDeTexto(this, QStringLiteral("mQuantidade"), 10);
  mQuantidade->setToolTip(QStringLiteral("Quantidade"));
  // Up to four digits, then optionally a comma or point with up to four more: "1234,5678" can be
  // typed, "12345" cannot. Each part may be empty, so a blank field or a lone comma also gets
  // through and is left to NumeroDoTexto.
  mQuantidade->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}([,.]\\d{0,4})?")), mQuantidade));
  mTaxa = CampoDeTexto(this, QStringLiteral("mTaxa"), 8);
  mTaxa->setToolTip(QStringLiteral("Taxa/Percentual"));
  mTaxa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}([,.]\\d{0,4})?")), mTaxa));
  mValor = CampoDeTexto(this, QStringLiteral("mValor"), 14);
  mValor->setToolTip(QStringLiteral("Valor do Documento"));
  // No key filter on the amount: a date typed here is refused whole, never kept as its digits.
  for (QLineEdit* numero : {mQuantidade, mTaxa, mValor}) numero->setAlignment(Qt::AlignRight);
  mLabelSubTipoMovto = Rotulo(this, QStringLiteral("Subtipo do Movimento"), QStringLiteral("mLabelSubTipoMovto"));
  mComboSubTipoMovto = new QComboBox(this);
  mComboSubTipoMovto->setObjectName(QStringLiteral("mComboSubTipoMovto"));
  // The second argument is what SUBTIPOMOVTO stores; LeTela reads it and MostraLancamento searches
  // by it, so the visible text can change without touching saved entries.
  mComboSubTipoMovto->addItem(QStringLiteral("Normal"), QStringLiteral("N"));
  mComboSubTipoMovto->addItem(QStringLiteral("Férias"), QStringLiteral("F"));
  mComboSubTipoMovto->addItem(QStringLiteral("13º Salário"), QStringLiteral("D"));
  mLabelSubTipoMovto->hide();
  mComboSubTipoMovto->hide();

  campos->addWidget(Rotulo(this, QStringLiteral("Código do Evento")), 0, 0);
  campos->addWidget(Rotulo(this, QStringLiteral("Descrição do histórico")), 0, 2);
  campos->addWidget(mCodEvento, 1, 0);
  campos->addWidget(mBotaoCadEvento, 1, 1);
  campos->addWidget(mDescricaoEvento, 1, 2, 1, 3);
  campos->addWidget(Rotulo(this, QStringLiteral("Data do lançamento")), 2, 0, 1, 2);
  campos->addWidget(Rotulo(this, QStringLiteral("Quantidade")), 2, 2);
  campos->addWidget(Rotulo(this, QStringLiteral("Taxa/Percentual")), 2, 3);
  campos->addWidget(Rotulo(this, QStringLiteral("Valor do Documento")), 2, 4);
  campos->addWidget(mData, 3, 0, 1, 2);
  campos->addWidget(mQuantidade, 3, 2);
  campos->addWidget(mTaxa, 3, 3);
  campos->addWidget(mValor, 3, 4);
  campos->addWidget(mLabelSubTipoMovto, 4, 0, 1, 2);
  campos->addWidget(mComboSubTipoMovto, 4, 2);

  auto* botoes = new QHBoxLayout;
  botoes->setContentsMargins(16, 0, 16, 0);
  ImageCalculadora = new QPushButton(QStringLiteral("▦"), this);
  ImageCalculadora->setObjectName(QStringLiteral("ImageCalculadora"));
  ImageCalculadora->setToolTip(QStringLiteral("Calculadora BriscaCalc"));
  // Without a focus policy a click leaves the cursor in its field, so opening the calculator does
  // not count as leaving that field.
  ImageCalculadora->setFocusPolicy(Qt::NoFocus);
  ImageCalculadora->setFlat(true);
  mBotaoOk = new QPushButton(QStringLiteral("&Ok"), this);
  mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  mBotaoCancela = new QPushButton(QStringLiteral("&Cancela"), this);
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  // Enter walks the fields; a button is pressed only where the focus is.
  for (QPushButton* b : {mBotaoOk, mBotaoCancela, mBotaoCadEvento}) b->setAutoDefault(false);
  botoes->addWidget(ImageCalculadora);
  botoes->addStretch();
  botoes->addWidget(mBotaoOk);
  botoes->addWidget(mBotaoCancela);
  coluna->addLayout(botoes);

  connect(mBotaoOk, &QPushButton::clicked, this, &TAdicionarLancamento::Ok);
  connect(mBotaoCancela, &QPushButton::clicked, this, &QDialog::reject);
  connect(ImageCalculadora, &QPushButton::clicked, this, [this] { AbreCalculadora(this); });
  // Ends exec() with a result of its own, which Executa recognises as a request to open the
  // register and come back, not as a cancel.
  connect(mBotaoCadEvento, &QPushButton::clicked, this, [this] {
    mCodEvento->setFocus();
    done(kAbreCadastroDeEventos);
  });

  // The titles must follow the column order LinhasDosEventos returns for the same flag; the
  // description list below swaps its first two likewise.
  m_listaDeCodigos = new TListaSuspensa(*mCodEvento, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"),
                                                      QStringLiteral("TIPO"), QStringLiteral("COEFICIENT")},
                                        [] { return LinhasDosEventos(false); });
  m_listaDeDescricoes = new TListaSuspensa(*mDescricaoEvento, {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"),
                                                               QStringLiteral("TIPO"), QStringLiteral("COEFICIENT")},
                                           [] { return LinhasDosEventos(true); });
  // Closing the list without a choice checks nothing; the code is then checked when the field is
  // left.
  connect(m_listaDeCodigos, &TListaSuspensa::Fechada, this, [this](bool escolheu) {
    if (escolheu) SaiDoCodigo();
  });
  connect(m_listaDeDescricoes, &TListaSuspensa::Fechada, this, [this](bool escolheu) {
    if (!escolheu) return;
    // The description chosen names its event: its code comes with it.
    const QString descricao = mDescricaoEvento->text();
    for (const QStringList& linha : LinhasDosEventos(true))
      if (linha.first() == descricao) mCodEvento->setText(linha.at(1));
    SaiDoCodigo();
  });

  // This list serves twice: as the tab order and as the set of widgets whose keys and focus the
  // event filter handles. A field left out of it would get neither Enter as "next" nor a check on
  // leaving.
  m_campos = {mCodEvento, mDescricaoEvento, mData, mQuantidade, mTaxa, mValor, mComboSubTipoMovto,
              mBotaoOk, mBotaoCancela, mBotaoCadEvento};
  for (int i = 1; i < m_campos.size(); ++i) setTabOrder(m_campos.at(i - 1), m_campos.at(i));
  for (QWidget* campo : m_campos) campo->installEventFilter(this);
}

TAdicionarLancamento::~TAdicionarLancamento() = default;

// Any title but kNovoLancamento means a change, provided the current type has entries; without
// them the dialog falls back to a new one. For a change the type's Indice is forced into range:
// with three entries, 7 becomes 2 and -1 becomes 0.
void TAdicionarLancamento::Prepara(const QString& titulo) {
  m_titulo = titulo;
  mBarraVerdeSup->SetCabecalhoTexto(titulo);
  TClssTipoMovto* tipo = m_ctrl.TipoMovtoAtual();
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  m_lancamento = std::make_unique<TClssLancamento>();
  if (titulo != kNovoLancamento && tipo && tipo->Quantidade() > 0) {
    // A change works on a copy: the type's entry changes only on "&Ok".
    m_indice = std::clamp(tipo->Indice, 0, tipo->Quantidade() - 1);
    m_lancamento->Copia(tipo->Lancamento(m_indice));
  } else {
    // Tells Grava to append instead of overwriting.
    m_indice = -1;
    const TTipoMovimento codigo = tipo ? tipo->Codigo : m_ctrl.Competencia().TipoAtual();
    m_lancamento->SUBTIPOMOVTO = codigo == TTipoMovimento::Rescisao ? QStringLiteral("N") : TextoDoTipo(codigo);
    // When the worker left before the period ends, the entry takes the day of leaving and no
    // default event. With a period ending on 31 March and a dismissal on 10 March, it is dated 10
    // March.
    const QDate desligamento = m_ctrl.Modelo->Funcionario.Rescisao.DataDesligamento;
    if (DataPreenchida(desligamento) && competencia.DataFinal > desligamento) {
      m_lancamento->DATA = desligamento;
    } else {
      if (const int evento = EventoPadrao(codigo); evento > 0) m_lancamento->Evento.SetCodigo(evento);
      // An advance falls on the fifteenth day of the period: from 1 March, 14 days on is 15 March.
      // Other types take the last day.
      m_lancamento->DATA = codigo == TTipoMovimento::Adiantamento ? competencia.DataInicial.addDays(14) : competencia.DataFinal;
    }
  }
  const bool rescisao = m_ctrl.Competencia().TipoAtual() == TTipoMovimento::Rescisao;
  mLabelSubTipoMovto->setVisible(rescisao);
  mComboSubTipoMovto->setVisible(rescisao);
  adjustSize();
}

// Repeats exec() for as long as the user asks for the event register; any other result ends the
// loop. The answer is m_gravado, which becomes true only after Grava succeeded, so a cancelled
// dialog gives no false "saved".
bool TAdicionarLancamento::Executa() {
  while (exec() == kAbreCadastroDeEventos) {
    // The register cannot open behind a modal dialog: the dialog steps aside
    // until it is closed, then comes back with what was typed.
    AbreEEspera([] { AbreEventos(1); });
    mCodEvento->setFocus(Qt::TabFocusReason);
  }
  return m_gravado;
}

void TAdicionarLancamento::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The dialog is shown again after each visit to the event register. Filling the fields only the
  // first time is what keeps the text typed before that visit.
  if (m_mostrado) return;
  m_mostrado = true;
  LimpaTela();
  MostraLancamento(QString());
  m_ctrl.AtualizaAcumuladores();
  // The code opens selected: typing replaces it.
  mCodEvento->setFocus(Qt::TabFocusReason);
  mCodEvento->selectAll();
}

// Touches the widgets only, not m_lancamento; showEvent therefore calls it before
// MostraLancamento, which puts the entry's values on top.
void TAdicionarLancamento::LimpaTela() {
  mData->DefineData(m_ctrl.Competencia().DataFinal);
  mCodEvento->setText(QStringLiteral("1"));
  mDescricaoEvento->clear();
  mQuantidade->setText(QStringLiteral("0"));
  mTaxa->clear();
  mValor->setText(QStringLiteral("0"));
}

// An empty name reads the whole screen; otherwise only the field with that object name is read. A
// name that belongs to no field, such as "LeEvento", reads nothing.
void TAdicionarLancamento::LeTela(const QString& campo) {
  TClssLancamento& l = *m_lancamento;
  const auto e = [&campo](const char* nome) { return campo.isEmpty() || campo == QLatin1String(nome); };
  if (e("mCodEvento")) l.Evento.SetCodigo(static_cast<int>(ValorInteiro(mCodEvento->text().trimmed())));
  if (e("mDescricaoEvento")) l.DESCRICAO = mDescricaoEvento->text();
  if (e("mData")) l.DATA = mData->Data();
  if (e("mQuantidade")) l.QUANTIDADE = NumeroDoTexto(mQuantidade->text());
  if (e("mTaxa")) l.TAXA = NumeroDoTexto(mTaxa->text());
  // Text that is no amount leaves the previous VALOR in the copy. The copy alone cannot show the
  // mistake, so the checks look at the field's text again.
  if (e("mValor") && EhTextoDeValor(mValor->text())) l.VALOR = ValorEmMoeda(mValor->text().trimmed());
  // While the combo is hidden the subtype set by Prepara or by the event's own rule must stand,
  // not the combo's current item.
  if (e("mComboSubTipoMovto") && mComboSubTipoMovto->isVisible())
    l.SUBTIPOMOVTO = mComboSubTipoMovto->currentData().toString();
}

// The counterpart of LeTela, with the same meaning for the name: empty for the whole screen,
// otherwise one field.
void TAdicionarLancamento::MostraLancamento(const QString& campo) {
  const TClssLancamento& l = *m_lancamento;
  const auto e = [&campo](const char* nome) { return campo.isEmpty() || campo == QLatin1String(nome); };
  if (e("mCodEvento")) mCodEvento->setText(QString::number(std::max(l.Evento.Codigo(), 0)));
  if (e("mDescricaoEvento")) mDescricaoEvento->setText(l.DESCRICAO);
  if (e("mData")) mData->DefineData(l.DATA);
  if (e("mQuantidade")) mQuantidade->setText(l.QUANTIDADE.TextoFixo(2, QLatin1Char(',')));
  // The quantity uses a comma and the rate a point: 1.5 is shown as "1,50" in one and "1.50" in
  // the other, and a zero rate as plain "0".
  if (e("mTaxa")) mTaxa->setText(l.TAXA.EhZero() ? QStringLiteral("0") : l.TAXA.TextoFixo(2, QLatin1Char('.')));
  if (e("mValor")) mValor->setText(TextoDoValor(l.VALOR));
  if (e("mComboSubTipoMovto")) {
    // A subtype the combo does not know leaves its current item as it was.
    const int indice = mComboSubTipoMovto->findData(l.SUBTIPOMOVTO.trimmed());
    if (indice >= 0) mComboSubTipoMovto->setCurrentIndex(indice);
  }
}

// Only records the refusal; the caller still has to return. An empty message means a silent
// refusal, which ValidaCampo answers without a message box or a change of focus.
void TAdicionarLancamento::Invalida(const QString& mensagem) {
  m_ctrl.Modelo->Validacao.Valido = false;
  m_ctrl.Modelo->Validacao.Mensagem = mensagem;
}

// Checks the copy for one field, or for all when the name is empty. Each refusal returns at once,
// so a later check cannot replace its message. "LeEvento" is no field but the step SaiDoCodigo
// asks for once the event is loaded.
void TAdicionarLancamento::ValidaLancamento(const QString& campo) {
  TClssLancamento& l = *m_lancamento;
  TClssCadEventos& evento = l.Evento;
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  const auto e = [&campo](const char* nome) { return campo.isEmpty() || campo == QLatin1String(nome); };
  if (e("mCodEvento")) {
    if (evento.Codigo() <= 0) {
      if (l.DESCRICAO.trimmed().isEmpty()) {
        Invalida(QStringLiteral("Erro: Codigo do Evento não pode estar vazio!"));
        evento.Limpa();
      } else {
        // The event is looked up by the description when that field is left.
        Invalida(QString());
      }
      return;
    }
    if (!evento.Localiza(QStringLiteral("CODIGO"), QString::number(evento.Codigo()))) {
      Invalida(QStringLiteral("Erro: Codigo do Evento não encontrado!"));
      evento.Limpa();
      return;
    }
    evento.LeRegistro();
    // The event can settle the subtype by itself, as "F" or "D"; for other events the subtype
    // already in the entry is kept.
    if (EhVerbaDeFerias(evento.Codigo())) l.SUBTIPOMOVTO = QStringLiteral("F");
    else if (EhVerbaDe13NaRescisao(evento.Codigo(), evento.E13NaResci))
      l.SUBTIPOMOVTO = QStringLiteral("D");
  }
  // The initial formulas work on the entry as a whole, so the whole screen is written again
  // afterwards.
  if (e("LeEvento")) {
    TFormulasDoLancamento(m_ctrl).CalculaFormulasIniciais(l);
    MostraLancamento(QString());
  }
  // With an event code present the description is free text and is not searched for. Without one,
  // part of a description is enough to find the event, whose code then appears on screen. Even a
  // find ends in Invalida, so its message is shown and the focus goes back to the description.
  if (e("mDescricaoEvento") && evento.Codigo() <= 0) {
    if (l.DESCRICAO.trimmed().isEmpty()) {
      Invalida(QStringLiteral("Erro: Descricao do evento inválida!"));
      return;
    }
    if (evento.LocalizaParcial(QStringLiteral("DESCRICAO"), l.DESCRICAO.trimmed())) {
      evento.LeRegistro();
      m_ctrl.CarregaEvento(l);
      MostraLancamento(QStringLiteral("mCodEvento"));
      MostraLancamento(QStringLiteral("mDescricaoEvento"));
      // Said, so that the user confirms the event found.
      Invalida(QStringLiteral("Evento ") + evento.Descricao);
    } else {
      Invalida(QStringLiteral("Erro: Evento não localizado!"));
    }
    return;
  }
  if (e("mData")) {
    // Both ends of the period are accepted: for March, the 1st and the 31st pass and 1 April is
    // refused.
    if (!DataPreenchida(l.DATA) || l.DATA < competencia.DataInicial || l.DATA > competencia.DataFinal) {
      Invalida(QStringLiteral("Erro: Data fora da competencia!"));
      return;
    }
  }
  if (e("mValor") && !EhTextoDeValor(mValor->text())) {
    Invalida(TextoQueNaoEhValor(QStringLiteral("Valor do Documento"), mValor->text()));
    return;
  }
  if (e("mQuantidade") && evento.Codigo() != EventoDoSistema::kSalarioFamilia) {
    // LeTela read only the quantity in this pass. Without taking the description from the screen
    // first, the redraw below would put an older text over what was typed.
    l.DESCRICAO = mDescricaoEvento->text();
    l.TrocaCerquilhaPelaQuantidade();
    MostraLancamento(QStringLiteral("mDescricaoEvento"));
  }
}

// Reads, checks and shows one field, in that order. An exception from the checks becomes an
// ordinary refusal. The field is rewritten only when valid, so a refused text stays on screen to
// be corrected, while an accepted quantity "2" turns into "2,00".
bool TAdicionarLancamento::ValidaCampo(QWidget* controle, const QString& campo) {
  // The result lives in the shared model between calls; without this an earlier refusal would
  // condemn the next field too.
  m_ctrl.Modelo->Validacao.Limpa();
  LeTela(campo);
  try {
    ValidaLancamento(campo);
  } catch (const std::exception& erro) {
    Invalida(TextoDoErro(erro));
  }
  if (m_ctrl.Modelo->Validacao.Valido) {
    MostraLancamento(campo);
    return true;
  }
  // A refusal without a text is no error: a code 0 with a description lets
  // the user go on to the description, which finds the event.
  if (m_ctrl.Modelo->Validacao.Mensagem.isEmpty()) return false;
  Mensagem(m_ctrl.Modelo->Validacao.Mensagem);
  // When the call came from SaiDoCampo, m_saindo is still set, so giving the focus back starts no
  // second check and no new pricing.
  if (controle && controle->isVisible()) controle->setFocus(Qt::TabFocusReason);
  return false;
}

void TAdicionarLancamento::SaiDoCodigo() {
  // Must be taken before ValidaCampo, whose LeTela writes the typed code into this same entry.
  // Going from 1 to 25 then loads event 25's definition, while leaving the field with the same
  // code and a description loads nothing.
  const int anterior = m_lancamento->Evento.Codigo();
  if (!ValidaCampo(mCodEvento, QStringLiteral("mCodEvento"))) return;
  // A new event brings its definition; a kept one keeps what was typed.
  if (m_lancamento->Evento.Codigo() != anterior || m_lancamento->DESCRICAO.trimmed().isEmpty()) {
    m_ctrl.CarregaEvento(*m_lancamento);
    MostraLancamento(QString());
  }
  // Runs after the definition is in place, because the formulas start from the loaded entry.
  ValidaCampo(mCodEvento, QStringLiteral("LeEvento"));
}

// Entering the amount prices the entry. The whole screen is read first so that the calculation
// sees the latest quantity and rate, and the accumulators are refreshed before it. Only the amount
// is written back, selected, so that typing replaces the calculated figure.
void TAdicionarLancamento::EntraNoValor() {
  LeTela(QString());
  try {
    m_ctrl.AtualizaAcumuladores();
    m_ctrl.CalculaLancamento(*m_lancamento);
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
  Mensagem(QStringLiteral("CÁLCULO: ") + m_lancamento->COMOCALCULOU);
  MostraLancamento(QStringLiteral("mValor"));
  mValor->selectAll();
}

// Checks the entry again as a whole, since Enter on the button can come without each field having
// been visited. A date outside the period is replaced by the period's last day, but the save stops
// there and the user has to press the button again with the new date in view.
void TAdicionarLancamento::Ok() {
  LeTela(QString());
  TClssLancamento& l = *m_lancamento;
  const TClssCompetencia& competencia = m_ctrl.Competencia();
  if (!DataPreenchida(l.DATA) || l.DATA < competencia.DataInicial || l.DATA > competencia.DataFinal) {
    mData->DefineData(competencia.DataFinal);
    l.DATA = competencia.DataFinal;
    Mensagem(QStringLiteral("Erro: data fora do periodo informado!"));
    mData->setFocus(Qt::TabFocusReason);
    return;
  }
  // A blank amount is turned into zero so that the check below does not refuse it.
  if (mValor->text().trimmed().isEmpty()) mValor->setText(QStringLiteral("0"));
  if (!EhTextoDeValor(mValor->text())) {
    Mensagem(TextoQueNaoEhValor(QStringLiteral("Valor do Documento"), mValor->text()));
    mValor->setFocus(Qt::TabFocusReason);
    return;
  }
  // Priced as zevfolha calcula prices it, whatever field the keys left last;
  // an entry that cannot be priced was told and stays here to be corrected.
  bool fica = false;
  // An exception leaves fica false, so it ends the same way as a refused price: the screen is
  // redrawn, the focus goes to the quantity and nothing is saved.
  try {
    fica = m_ctrl.ValoraLancamento(l, false);
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
  MostraLancamento(QString());
  if (!fica) {
    mQuantidade->setFocus(Qt::TabFocusReason);
    mQuantidade->selectAll();
    return;
  }
  // These two are warnings only; the save goes on after them.
  if (l.INSS.trimmed().isEmpty()) Mensagem(QStringLiteral("Atencao: Incidencia sobre INSS vazia no evento"));
  if (l.FGTS.trimmed().isEmpty()) Mensagem(QStringLiteral("Atencao: Incidencia sobre FGTS vazia no evento"));
  if (!Grava()) return;
  // Set before accept(), because Executa returns it as soon as exec() ends.
  m_gravado = true;
  accept();
}

// Changes the type in memory first and the database after it. If the save fails, the type's
// entries are read back from the table, so the list does not keep a change that was not stored.
bool TAdicionarLancamento::Grava() {
  TClssTipoMovto* tipo = m_ctrl.TipoMovtoAtual();
  if (!tipo) return false;
  // Nothing of a refused save stays in the type: the level is asked first,
  // the lock by the save itself.
  if (!TemPermissao(4, kSemPermissao)) return false;
  // Index 2 in a type of three entries overwrites the third; -1, or an index beyond the list,
  // appends.
  if (m_indice >= 0 && m_indice < tipo->Quantidade()) {
    tipo->Lancamento(m_indice).Copia(*m_lancamento);
    tipo->Indice = m_indice;
  } else {
    // The type takes ownership of a separate object, and the dialog keeps its working copy. After
    // a failed save the user can therefore correct it and press the button again.
    auto novo = std::make_unique<TClssLancamento>();
    novo->Copia(*m_lancamento);
    tipo->AdicionaLancamento(std::move(novo));
  }
  bool gravado = false;
  {
    TArmazemDoMes armazem(m_ctrl);
    // The month's header is prepared first; if that fails, the && skips writing the entries and
    // the save counts as failed.
    gravado = GravaOMes(DMMovimento(), armazem.MesDoMovimento(),
                        [&] { return armazem.PreparaCabecalhoDoMes() && armazem.GravaLancamentos(); });
  }
  if (!gravado) {
    // The type goes back to what the table holds; the dialog stays open.
    TArmazemDoMes(m_ctrl).LeLancamentosDoTipo(*tipo);
    m_ctrl.TotalizaTipo(*tipo);
    // The opener is told after a failure too, since the type's entries were just read again and
    // its totals recalculated. The callback may be empty, hence the test.
    if (m_avisa) m_avisa(QString());
    return false;
  }
  m_ctrl.TotalizaTipo(*tipo);
  if (m_avisa) m_avisa(QStringLiteral("SEM FGTS"));
  return true;
}

// ---------------------------------------------------------------------------
// Keys and the leaving of fields

void TAdicionarLancamento::SaiDoCampo(QWidget* campo) {
  // A check may show a message or move the focus, which makes the field lose focus again; m_saindo
  // stops that from starting another check. Hiding the dialog also takes the focus away, and then
  // there is nothing to check.
  if (m_saindo || !isVisible()) return;
  // Leaving for "&Cancela" or the close button checks nothing: the dialog goes.
  QWidget* alvo = QApplication::focusWidget();
  if (alvo == mBotaoCancela || (alvo && mBotaoFechar->isAncestorOf(alvo))) return;
  QScopedValueRollback saindo(m_saindo, true);
  if (campo == mCodEvento) {
    SaiDoCodigo();
    return;
  }
  if (campo == mData) {
    ValidaCampo(mData, QStringLiteral("mData"));
    return;
  }
  // The object name is the key the checks compare with, so renaming one of these widgets would
  // silently switch its check off. The subtype combo and the buttons match nothing here and are
  // left without a check.
  for (QWidget* c : {static_cast<QWidget*>(mDescricaoEvento), static_cast<QWidget*>(mQuantidade),
                     static_cast<QWidget*>(mTaxa), static_cast<QWidget*>(mValor)})
    if (campo == c) ValidaCampo(c, c->objectName());
}

// Returning true consumes the key; false lets Qt handle it as usual.
bool TAdicionarLancamento::Tecla(QWidget* campo, QKeyEvent* tecla) {
  if (tecla->key() == Qt::Key_F10) {
    AbreCalculadora(this);
    return true;
  }
  const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  // The buttons have autoDefault off, so Enter on a focused one is turned into a click here. Tab
  // and the arrows stay with Qt.
  if (auto* botao = qobject_cast<QPushButton*>(campo)) {
    if (!enter) return false;
    botao->click();
    return true;
  }
  // While a list is open the keys belong to it; otherwise Enter or Up would move to another field
  // instead of acting on the list.
  if (m_listaDeCodigos->Aberta() || m_listaDeDescricoes->Aberta()) return false;
  // Typing 12.50 gives 12,50. insert() also replaces selected text, so a point typed over a
  // selected amount starts a new one.
  if ((campo == mTaxa || campo == mValor) && tecla->text() == QLatin1String(".")) {
    static_cast<QLineEdit*>(campo)->insert(QStringLiteral(","));
    return true;
  }
  if (tecla->key() == Qt::Key_Up && tecla->modifiers() == Qt::NoModifier) {
    focusPreviousChild();
    return true;
  }
  // Shift+Tab does not match, so going backwards keeps Qt's own behaviour.
  const bool avanca = enter || (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier);
  if (!avanca) return false;
  // From the code the quantity comes next: the description follows the event.
  if (campo == mCodEvento)
    mQuantidade->setFocus(Qt::TabFocusReason);
  else
    focusNextChild();
  return true;
}

// Only keys that Tecla handled are swallowed. Focus events go on to the base class and the widget
// after the checks, so the cursor and selection still follow them.
bool TAdicionarLancamento::eventFilter(QObject* objeto, QEvent* evento) {
  auto* dono = qobject_cast<QWidget*>(objeto);
  if (!dono || !m_campos.contains(dono)) return QDialog::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::KeyPress:
      if (Tecla(dono, static_cast<QKeyEvent*>(evento))) return true;
      break;
    case QEvent::FocusOut: {
      const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
      // Switching to another window or opening a popup is not leaving the field: the user comes
      // back to the same place and nothing should be checked meanwhile.
      if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) SaiDoCampo(dono);
      break;
    }
    case QEvent::FocusIn: {
      const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
      // The amount is priced only when the user really arrives at it. Returning from the message
      // box EntraNoValor shows is a window activation and would otherwise price it again without
      // end; m_saindo covers the focus given back by a refused check.
      if (dono == mValor && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !m_saindo)
        EntraNoValor();
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}
