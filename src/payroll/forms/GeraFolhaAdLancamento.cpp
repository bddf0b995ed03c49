#include "payroll/forms/GeraFolhaAdLancamento.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "foundation/Mensagens.h"
#include "foundation/Numeros.h"
#include "foundation/Valores.h"
#include "foundation/forms/AbreCalculadora.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/CabecalhoDaJanela.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/Lancamento.h"

namespace {

// Up to `inteiros` digits, then a comma or point and up to `casas` more.
QValidator* Numero(int inteiros, int casas, QObject* dono) {
  return new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("^\\s*-?\\d{0,%1}([.,]\\d{0,%2})?\\s*$").arg(inteiros).arg(casas)), dono);
}

QLineEdit* Campo(const char* nome, QWidget* dono) {
  auto* campo = new QLineEdit(dono);
  campo->setObjectName(QString::fromLatin1(nome));
  return campo;
}

TNumeroDecimal DecimalDoTexto(const QString& texto) {
  if (texto.trimmed().isEmpty()) return TNumeroDecimal();
  try {
    return NumeroDoValor(texto.trimmed());
  } catch (const std::exception&) {
    return TNumeroDecimal();
  }
}

}  // namespace

TGeraFolhaAdicLancamento::TGeraFolhaAdicLancamento(TClssLancamento& lancamento, const QDate& inicio, const QDate& fim,
                                                   const QString& nome, QWidget* parent)
    : QDialog(parent), m_lancamento(lancamento), m_inicio(inicio), m_fim(fim) {
  setObjectName(QStringLiteral("TGeraFolhaAdicLancamento"));
  setWindowTitle(QStringLiteral("Geração Automática Lançamento"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const TCabecalhoDaJanela cabecalho = CriaCabecalhoDaJanela(this, nome.trimmed(), [this] { reject(); });
  mBarraVerdeSup = cabecalho.Barra;
  mBotaoFechar = cabecalho.Fechar;
  layout->addWidget(mBarraVerdeSup);

  auto* area = new QWidget(this);
  auto* conteudo = new QVBoxLayout(area);
  conteudo->setContentsMargins(16, 8, 16, 12);
  auto* campos = new QFormLayout;
  mData = new TEditorDeData(area);
  mData->setObjectName(QStringLiteral("mData"));
  mCodEvento = Campo("mCodEvento", area);
  mCodEvento->setReadOnly(true);
  mCodEvento->setMaximumWidth(60);
  mCodEvento->setFocusPolicy(Qt::NoFocus);
  mDescricaoEvento = Campo("mDescricaoEvento", area);
  mDescricaoEvento->setReadOnly(true);
  mDescricaoEvento->setFocusPolicy(Qt::NoFocus);
  mDescricaoEvento->setMinimumWidth(320);
  auto* evento = new QHBoxLayout;
  evento->addWidget(mCodEvento);
  evento->addWidget(mDescricaoEvento, 1);
  mQuantidade = Campo("mQuantidade", area);
  mQuantidade->setValidator(Numero(4, 4, mQuantidade));
  mTaxa = Campo("mTaxa", area);
  mTaxa->setValidator(Numero(4, 4, mTaxa));
  mValor = Campo("mValor", area);
  mValor->setValidator(Numero(9, 2, mValor));
  for (QLineEdit* numero : {mQuantidade, mTaxa, mValor}) {
    numero->setAlignment(Qt::AlignRight);
    numero->setMaximumWidth(140);
  }
  campos->addRow(QStringLiteral("&Data"), mData);
  campos->addRow(QStringLiteral("Evento"), evento);
  campos->addRow(QStringLiteral("&Quantidade"), mQuantidade);
  campos->addRow(QStringLiteral("&Taxa"), mTaxa);
  campos->addRow(QStringLiteral("&Valor"), mValor);
  conteudo->addLayout(campos);
  mLabelObs = new QLabel(QStringLiteral("Obs.: Preencha apenas os campos que você precisa"), area);
  mLabelObs->setObjectName(QStringLiteral("mLabelObs"));
  conteudo->addWidget(mLabelObs);
  auto* botoes = new QHBoxLayout;
  mBotaoOk = new QPushButton(QStringLiteral("&Ok"), area);
  mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  mBotaoCancela = new QPushButton(QStringLiteral("&Cancela"), area);
  mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  botoes->addStretch();
  botoes->addWidget(mBotaoOk);
  botoes->addWidget(mBotaoCancela);
  conteudo->addLayout(botoes);
  layout->addWidget(area, 1);
  connect(mBotaoOk, &QPushButton::clicked, this, &TGeraFolhaAdicLancamento::Ok);
  connect(mBotaoCancela, &QPushButton::clicked, this, &QDialog::reject);

  m_campos = {mData, mQuantidade, mTaxa, mValor};
  for (QWidget* campo : m_campos) campo->installEventFilter(this);
  MostraLancamento();
  mQuantidade->setFocus();
}

void TGeraFolhaAdicLancamento::LeTela() {
  m_lancamento.DATA = mData->Data();
  m_lancamento.QUANTIDADE = DecimalDoTexto(mQuantidade->text());
  m_lancamento.TAXA = DecimalDoTexto(mTaxa->text());
  m_lancamento.VALOR = ValorEmMoeda(mValor->text().trimmed());
}

void TGeraFolhaAdicLancamento::MostraLancamento() {
  const TClssLancamento& l = m_lancamento;
  mData->DefineData(l.DATA);
  mCodEvento->setText(QString::number(std::max(l.Evento.Codigo(), 0)));
  mDescricaoEvento->setText(l.DESCRICAO);
  mQuantidade->setText(FormataValor(10, 2, Valor(l.QUANTIDADE.TextoFixo(4, QLatin1Char(',')))).trimmed());
  mTaxa->setText(l.TAXA.EhZero() ? QStringLiteral("0")
                                 : FormataNumero(Valor(l.TAXA.TextoFixo(4, QLatin1Char(','))), 6, 2).trimmed());
  mValor->setText(FormataValor(14, 2, Valor(l.VALOR.Texto(2, QLatin1Char(',')))).trimmed());
}

void TGeraFolhaAdicLancamento::SaiDoCampo(QWidget* campo) {
  LeTela();
  // The quantity takes the place of "#" in the description (924 keeps it).
  if (campo == mQuantidade) m_lancamento.TrocaCerquilhaPelaQuantidade();
  MostraLancamento();
}

void TGeraFolhaAdicLancamento::Ok() {
  LeTela();
  if (m_lancamento.DATA.isValid() && m_inicio <= m_lancamento.DATA && m_lancamento.DATA <= m_fim) {
    if (mValor->text().trimmed().isEmpty()) mValor->setText(QStringLiteral("0"));
    if (m_lancamento.INSS.trimmed().isEmpty()) Mensagem(QStringLiteral("Atencao: Incidencia sobre INSS vazia no evento"));
    if (m_lancamento.FGTS.trimmed().isEmpty()) Mensagem(QStringLiteral("Atencao: Incidencia sobre FGTS vazia no evento"));
    accept();
    return;
  }
  mData->DefineData(m_fim);
  m_lancamento.DATA = m_fim;
  Mensagem(QStringLiteral("Erro: data fora do periodo informado!"));
  mData->setFocus();
}

bool TGeraFolhaAdicLancamento::eventFilter(QObject* objeto, QEvent* evento) {
  auto* campo = qobject_cast<QWidget*>(objeto);
  if (!campo || !m_campos.contains(campo)) return QDialog::eventFilter(objeto, evento);
  if (evento->type() == QEvent::FocusOut) {
    const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) SaiDoCampo(campo);
  } else if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_F10) return AbreCalculadora(this), true;
    if ((campo == mTaxa || campo == mValor) && tecla->text() == QLatin1String(".")) {
      static_cast<QLineEdit*>(campo)->insert(QStringLiteral(","));
      return true;
    }
    if (tecla->key() == Qt::Key_Up && tecla->modifiers() == Qt::NoModifier) {
      focusPreviousChild();
      return true;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      // Entering the value selects it, as the screens do.
      focusNextChild();
      if (focusWidget() == mValor) mValor->selectAll();
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn && campo == mValor) {
    mValor->selectAll();
  }
  return QDialog::eventFilter(objeto, evento);
}
