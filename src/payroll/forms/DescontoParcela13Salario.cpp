/*
 * Runs the window that collects two dates, a range of workers, two event codes and a number of
 * holidays, and hands them to Desconto, which does the calculation. The constructor only builds
 * widgets and connects Desconto's callbacks; the first show event opens the tables and fills in
 * the defaults, so the fields aren't ready before then. Each click on OK normalises the fields,
 * copies them into Desconto, runs it and shows its history in the memo. The window stays open
 * afterwards, so another run can follow with other values.
 */
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/DescontoParcela13Salario.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "database/EventosDoSistema.h"
#include "datamodules/UtilitariosDaEmpresa.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"
#include "foundation/Valores.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll/forms/JanelaDeLote.h"
#include "payroll/forms/ListaDeFuncionarios.h"
#include "payroll/uDMMovimento.h"

namespace {

QLineEdit* CampoDeDigitos(const char* nome, int digitos, QWidget* dono) {
  auto* campo = new QLineEdit(dono);
  campo->setObjectName(QString::fromLatin1(nome));
  // With digitos at 3 the pattern becomes ^\s*\d{0,3}$, so an empty text, "7" and " 12" pass while
  // "1234" is refused. The leading blanks leave room for padded codes.
  campo->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\s*\\d{0,%1}$").arg(digitos)), campo));
  campo->setMaximumWidth(60);
  return campo;
}

}  // namespace

TDescontoParcela13Sal::TDescontoParcela13Sal(QWidget* parent) : TFormBasico(parent) {
  setObjectName(QStringLiteral("TDescontoParcela13Sal"));
  setWindowTitle(QStringLiteral("Desconto 1ª Parcela13º Salário"));
  // Closing destroys the window, so it has to be created with new and its pointer must not be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // The returned struct gives the places to fill: Campos takes the labelled rows, in the order
  // they are added, and Corpo takes the memo below.
  const TJanelaDeLote j = MontaJanelaDeLote(
      this, QStringLiteral("13º Salário"), QStringLiteral("Desconto 1ª parcela 13º Salário"),
      QStringLiteral("Permite gerar o desconto da 1ª parcela de 13º salário para o mes 12 automaticamente. Escolha o "
                     "período desejado e os funcionário a calcular."),
      [this] { close(); });
  mData1Parcela = new TEditorDeData(this);
  mData1Parcela->setObjectName(QStringLiteral("mData1Parcela"));
  mDataALancar = new TEditorDeData(this);
  mDataALancar->setObjectName(QStringLiteral("mDataALancar"));
  j.Campos->addRow(QStringLiteral("Data &já lançada:"), mData1Parcela);
  j.Campos->addRow(QStringLiteral("Data a &lançar:"), mDataALancar);
  const TFaixaDeFuncionarios faixa = CriaFaixaDeFuncionarios(this, j.Campos);
  mFuncionarioInicial = faixa.Inicial;
  mFuncionarioFinal = faixa.Final;
  mEvento1aParcela13 = CampoDeDigitos("mEvento1aParcela13", 3, this);
  mEventoDesconto1aparcela = CampoDeDigitos("mEventoDesconto1aparcela", 3, this);
  mQuantFeriados = CampoDeDigitos("mQuantFeriados", 2, this);
  j.Campos->addRow(QStringLiteral("Evento 1ª &Parcela 13º"), mEvento1aParcela13);
  j.Campos->addRow(QStringLiteral("Evento &Desconto 1ª Parcela"), mEventoDesconto1aparcela);
  j.Campos->addRow(QStringLiteral("N° de Feria&dos"), mQuantFeriados);
  mMostraFuncionarios = new QCheckBox(QStringLiteral("&Mostra Funcionarios"), this);
  mMostraFuncionarios->setObjectName(QStringLiteral("mMostraFuncionarios"));
  mMostraFuncionarios->setChecked(true);
  j.Campos->addRow(QString(), mMostraFuncionarios);
  Memo1 = CriaHistorico(this);
  j.Corpo->addWidget(Memo1, 1);
  mBotaoOk = j.mBotaoOk;
  mBotaoCancela = j.mBotaoCancela;
  connect(mBotaoOk, &QPushButton::clicked, this, &TDescontoParcela13Sal::Ok);
  Desconto.Limpa();
  Desconto.AoAvisar = [](const QString& texto) { Mensagem(texto); };
  Desconto.AoMostrarOLog = MensagemLista;
}

void TDescontoParcela13Sal::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  // Qt sends a show event again whenever the window reappears; without this guard the defaults
  // would overwrite what the user had typed.
  if (m_aberta) return;
  m_aberta = true;
  const QDate hoje = DataAtual.isValid() ? DataAtual : QDate::currentDate();
  if (!AbreTabelasDoLote(hoje)) {
    // Closing waits for the next turn of the event loop, because the window is still in the middle
    // of being shown here.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  AbreFuncionariosDoMes(hoje);
  // Both dates follow the year of hoje: for any day in 2024 they start as 30/11/2024 and
  // 20/12/2024, and the user may change them.
  mData1Parcela->DefineData(QDate(hoje.year(), 11, 30));
  mDataALancar->DefineData(QDate(hoje.year(), 12, 20));
  TFaixaDeFuncionarios{mFuncionarioInicial, mFuncionarioFinal}.Carrega();
  mEvento1aParcela13->setText(QString::number(EventoDoSistema::k13PrimeiraParcela));
  mEventoDesconto1aparcela->setText(QString::number(EventoDoSistema::kDesconto13PrimeiraParcela));
  mData1Parcela->setFocus();
}

void TDescontoParcela13Sal::Ok() {
  const QString inicial = FormataCodigoComDigito(mFuncionarioInicial->Codigo());
  QString final = mFuncionarioFinal->Codigo();
  // A final code that is blank, or that sorts before the initial one as text, becomes the initial
  // one, which reduces the range to a single code.
  if (final.trimmed().isEmpty() || final < inicial) final = inicial;
  mFuncionarioInicial->DefineCodigo(inicial);
  mFuncionarioFinal->DefineCodigo(FormataCodigoComDigito(final));
  mEvento1aParcela13->setText(LPad(mEvento1aParcela13->text(), 3));
  mEventoDesconto1aparcela->setText(LPad(mEventoDesconto1aparcela->text(), 3));

  // Values are read back from the fields after the rewriting above, so the run uses exactly the
  // codes the user now sees.
  Desconto.DataPrimeiraParcela = mData1Parcela->Data();
  Desconto.DataALancar = mDataALancar->Data();
  Desconto.FuncionarioInicial = mFuncionarioInicial->Codigo();
  Desconto.FuncionarioFinal = mFuncionarioFinal->Codigo();
  Desconto.EventoPrimeiraParcela = static_cast<int>(ValorInteiro(mEvento1aParcela13->text()));
  Desconto.EventoDesconto = static_cast<int>(ValorInteiro(mEventoDesconto1aparcela->text()));
  Desconto.NumFeriados = static_cast<int>(ValorInteiro(mQuantFeriados->text()));
  Desconto.MostraFuncionarios = mMostraFuncionarios->isChecked();
  bool houve = false;
  {
    // The inner block destroys espera as soon as the run ends, before the closing message waits
    // for the user.
    CursorDeEspera espera;
    houve = Desconto.GeraDescontos(DMMovimento());
  }
  // The whole text is replaced by Historico, before the refusal and failure test, so the lines of
  // an unsuccessful run are shown too.
  Memo1->setPlainText(Desconto.Historico.join(QLatin1Char('\n')));
  // A refusal was told; a worker's error is in the history the run showed.
  if (Desconto.Recusada() || Desconto.Falhou()) return;
  Mensagem(houve ? QStringLiteral("Processamento concluído!") : QStringLiteral("Não há registros para executar!"));
}
