#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/JanelaDeLote.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Datas.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/FormBase.h"
#include "payroll/forms/ListaDeFuncionarios.h"
#include "payroll/forms/TextoDoErro.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"

TJanelaDeLote MontaJanelaDeLote(TFormBasico* janela, const QString& barra, const QString& titulo, const QString& texto,
                                std::function<void()> aoFechar) {
  TJanelaDeLote j;
  auto* layout = new QVBoxLayout(janela);
  layout->setContentsMargins(0, 0, 0, 0);
  j.Cabecalho = CriaCabecalhoDaJanela(janela, barra, std::move(aoFechar));
  layout->addWidget(j.Cabecalho.Barra);

  auto* area = new QWidget(janela);
  auto* conteudo = new QVBoxLayout(area);
  conteudo->setContentsMargins(16, 8, 16, 12);
  j.Titulo = new QLabel(titulo, area);
  j.Titulo->setObjectName(QStringLiteral("Label5"));
  QFont fonte = j.Titulo->font();
  fonte.setBold(true);
  fonte.setPointSizeF(fonte.pointSizeF() * 1.4);
  j.Titulo->setFont(fonte);
  j.Texto = new QLabel(texto, area);
  j.Texto->setObjectName(QStringLiteral("Label6"));
  j.Texto->setWordWrap(true);
  conteudo->addWidget(j.Titulo);
  conteudo->addWidget(j.Texto);
  j.Campos = new QFormLayout;
  j.Campos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  conteudo->addLayout(j.Campos);
  j.Corpo = new QVBoxLayout;
  conteudo->addLayout(j.Corpo, 1);

  auto* botoes = new QHBoxLayout;
  j.mBotaoOk = new QPushButton(QStringLiteral("&Ok"), area);
  j.mBotaoOk->setObjectName(QStringLiteral("mBotaoOk"));
  j.mBotaoCancela = new QPushButton(QStringLiteral("&Cancela"), area);
  j.mBotaoCancela->setObjectName(QStringLiteral("mBotaoCancela"));
  botoes->addStretch();
  botoes->addWidget(j.mBotaoOk);
  botoes->addWidget(j.mBotaoCancela);
  conteudo->addLayout(botoes);
  layout->addWidget(area, 1);
  QObject::connect(j.mBotaoCancela, &QPushButton::clicked, janela, &QWidget::close);
  return j;
}

QPlainTextEdit* CriaHistorico(QWidget* dono) {
  auto* memo = new QPlainTextEdit(QStringLiteral("Histórico do Processamento"), dono);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setTabChangesFocus(true);
  return memo;
}

void AcrescentaAoHistorico(QPlainTextEdit& historico, const QString& linha) {
  const bool falha = linha.contains(QStringLiteral(": erro: ")) || linha.contains(QStringLiteral(" não gerado: "));
  QTextCharFormat formato;
  if (falha) formato.setForeground(QColor(Qt::red));
  QTextCursor cursor(historico.document());
  cursor.movePosition(QTextCursor::End);
  if (!historico.document()->isEmpty()) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  cursor.insertText(linha, formato);
  historico.ensureCursorVisible();
  // The box repaints while the run goes on to the next worker.
  historico.viewport()->repaint();
}

void MostraHistorico(QPlainTextEdit& historico, const QStringList& linhas) {
  historico.clear();
  for (const QString& linha : linhas) AcrescentaAoHistorico(historico, linha);
}

TFaixaDeFuncionarios CriaFaixaDeFuncionarios(QWidget* dono, QFormLayout* campos) {
  TFaixaDeFuncionarios f;
  f.Inicial = new TListaDeFuncionarios(QStringLiteral("mFuncionarioInicial"), dono);
  f.Final = new TListaDeFuncionarios(QStringLiteral("mFuncionarioFinal"), dono);
  campos->addRow(QStringLiteral("Funcionário &Inicial:"), f.Inicial);
  campos->addRow(QStringLiteral("Funcionário &Final:"), f.Final);
  // Leaving a code empty puts the browse's first code there, or the initial code in the final one.
  QObject::connect(f.Inicial->lineEdit(), &QLineEdit::editingFinished, f.Inicial, [f] {
    if (f.Inicial->Codigo().trimmed().isEmpty())
      f.Inicial->DefineCodigo(ExisteDMMovimento() ? DMMovimento().Funcionarios().FaixaDoBrowse().first : QString());
  });
  QObject::connect(f.Final->lineEdit(), &QLineEdit::editingFinished, f.Final, [f] {
    if (f.Final->Codigo().trimmed().isEmpty()) f.Final->DefineCodigo(f.Inicial->Codigo());
  });
  return f;
}

void TFaixaDeFuncionarios::Carrega() const {
  const QPair<QString, QString> faixa =
      ExisteDMMovimento() ? DMMovimento().Funcionarios().FaixaDoBrowse() : QPair<QString, QString>();
  Inicial->Carrega();
  Final->Carrega();
  Inicial->DefineCodigo(faixa.first);
  Final->DefineCodigo(faixa.second);
}

QString TFaixaDeFuncionarios::FinalEscolhido() const {
  const QString inicial = Inicial->Codigo();
  const QString final = Final->Codigo();
  return final.trimmed().isEmpty() || final < inicial ? inicial : final;
}

namespace {

bool AbreComAviso(const std::function<bool()>& abre) {
  CursorDeEspera espera;
  bool aberta = false;
  try {
    aberta = abre();
  } catch (const std::exception& erro) {
    Mensagem(TextoDoErro(erro));
  }
  if (!aberta) Mensagem(QStringLiteral("Nao Consegui Abrir os Arquivos"));
  return aberta;
}

}  // namespace

bool AbreTabelasDoLote(const QDate& dia) {
  return AbreComAviso([&dia] {
    return DMPrincipal().AbreTabelas() && DMMovimento().AbreTabelas() &&
           DMMovimento().AbreBrowses(dia.toString(QStringLiteral("yyyyMM")), {dia, dia}) &&
           DMDaEmpresa().AbreTabelas();
  });
}

bool AbreTabelasDaJanelaDoMes(QWidget& janela) {
  if (!AbreTabelasDoLote(DataAtual.isValid() ? DataAtual : QDate::currentDate())) {
    QTimer::singleShot(0, &janela, &QWidget::close);
    return false;
  }
  DMPrincipal().TabelaPesquisaCadEmpresas().Localiza({QStringLiteral("CODIGO")}, {EmpresaAtual().Codigo});
  return true;
}

bool AbreTabelasPrincipais() {
  return AbreComAviso([] { return DMPrincipal().AbreTabelas(); });
}

void AbreFuncionariosDoMes(const QDate& dia) {
  DMMovimento().Funcionarios().AbreFuncionariosBrowse(QString(), {PrimeiroDiaDoMes(dia), UltimoDiaDoMes(dia)});
}
