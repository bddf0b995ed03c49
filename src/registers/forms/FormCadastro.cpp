#include "registers/forms/FormCadastro.h"

#include "foundation/forms/CabecalhoDaJanela.h"
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "database/TabelasDeCodigos.h"
#include "database/ErroDeBanco.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/CartaoDaLinhaAtual.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Dialogos.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"
#include "foundation/forms/BarraVerde.h"
#include "foundation/forms/BotaoFechar.h"
#include "foundation/forms/OrdemDeTabulacao.h"
#include "registers/StatusESocial.h"

TFormCadastro::TFormCadastro(QWidget* parent) : TFormBasico(parent) {
  const TCabecalhoDaJanela topo = CriaCabecalhoDaJanela(this, QString(), [this] { mBotaoFecharClick(); });
  mBarraVerdeSup = topo.Barra;
  mBotaoFechar = topo.Fechar;
  // The window's own buttons stand just before the close button.
  m_botoes = new QHBoxLayout;
  topo.Linha->insertLayout(topo.Linha->count() - 1, m_botoes);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(mBarraVerdeSup);
  mMaisNovoMeuBrowse = new TmMaisNovoMeuBrowse(this);
  layout->addWidget(mMaisNovoMeuBrowse, 1);
}

TFormCadastro::~TFormCadastro() = default;

QPushButton* TFormCadastro::AcrescentaBotao(const QString& nome, const QString& texto, std::function<void()> acao) {
  auto* botao = new QPushButton(texto, mBarraVerdeSup);
  botao->setObjectName(nome);
  connect(botao, &QPushButton::clicked, this, [acao = std::move(acao)] { acao(); });
  m_botoes->addWidget(botao);
  return botao;
}

void TFormCadastro::AcrescentaStatusESocial(TVisaoDoCadastro& visao) {
  TColunaDaVisao& status =
      visao.Acrescenta(QStringLiteral("ESOCIALSTATUS"), QStringLiteral("Status eSocial"), TEditorDaColuna::Escolhas, 190);
  status.Escolhas = StatusESocial();
}

void TFormCadastro::AcrescentaValidade(TVisaoDoCadastro& visao, const QString& tituloDoFim) {
  visao.Acrescenta(QStringLiteral("INIVALIDADE"), QStringLiteral("Inicio Validade"), TEditorDaColuna::Data, 100);
  visao.Acrescenta(QStringLiteral("FIMVALIDADE"), tituloDoFim, TEditorDaColuna::Data, 100);
}

void TFormCadastro::AcrescentaOcultasESocial(TVisaoDoCadastro& visao) {
  visao.Acrescenta(QStringLiteral("ESOCIALDATASTATUS"), QStringLiteral("Data Status"), TEditorDaColuna::Data).Oculta =
      true;
  visao.Acrescenta(QStringLiteral("ESOCIALRECIBO"), QStringLiteral("Recibo")).Oculta = true;
}

void TFormCadastro::ExigeTexto(TColunaDaVisao& coluna, const QString& inicio) {
  coluna.Validador = [inicio](const QVariant& digitado) {
    if (Vazio(digitado)) throw EErroDeBanco(inicio + digitado.toString() + QStringLiteral(" Inválido!"));
  };
}

void TFormCadastro::AcrescentaAuditoria(TVisaoDoCadastro& visao) {
  for (const auto& [campo, titulo] : {std::pair{"DIGITADOR", "Digitador"}, std::pair{"DIGITACAO", "Digitação"},
                                      std::pair{"ALTERACAO", "Alteração"}}) {
    TColunaDaVisao& coluna = visao.Acrescenta(QString::fromUtf8(campo), QString::fromUtf8(titulo));
    coluna.Oculta = true;
    coluna.SomenteLeitura = true;
  }
}

void TFormCadastro::DefineTitulo(const QString& titulo) {
  m_titulo = titulo;
  mMaisNovoMeuBrowse->setWindowTitle(titulo);
}

QString TFormCadastro::Titulo() const { return m_titulo; }

TColunaDaVisao* TFormCadastro::ColunaDaVisao(const QString& campo) {
  for (TColunaDaVisao& coluna : m_visao.Colunas)
    if (coluna.Campo.compare(campo, Qt::CaseInsensitive) == 0) return &coluna;
  return nullptr;
}

void TFormCadastro::showEvent(QShowEvent* evento) {
  TFormBasico::showEvent(evento);
  if (m_mostrado) return;
  m_mostrado = true;
  Aberto = true;
  FormShow();
}

void TFormCadastro::FormShow() {
  if (PainelComecaOculto()) mMaisNovoMeuBrowse->hide();
  // 1. Every file the window needs, in its order; the first one missing ends it.
  for (const QString& nome : ArquivosDeCodigos()) {
    if (!ExisteTabelaDeCodigos(nome)) {
      Mensagem(MensagemDeArquivoFaltando(nome));
      close();
      return;
    }
  }
  for (const QString& nome : ArquivosDeCodigos()) {
    try {
      m_linhas.insert(nome, LeLinhasDeCodigos(CaminhoDaTabelaDeCodigos(nome)));
    } catch (const EErroDeArquivo& erro) {
      Mensagem(erro.Texto());
      close();
      return;
    }
  }
  // 2. The remaining steps still run; the window closes once they end.
  m_tabelasAbertas = AbreATabela();
  if (!m_tabelasAbertas) Mensagem(MensagemDeTabelaFechada());
  // 3.
  mBarraVerdeSup->SetCabecalhoTexto(m_titulo);
  // 4.
  mMaisNovoMeuBrowse->SourcePrincipal1->DefineDataSet(TabelaDoCadastro());
  mMaisNovoMeuBrowse->SourcePesquisa1->DefineDataSet(PesquisaDoCadastro());
  // 5. The panel draws whatever view it shows with its own style sheet, grid
  // lines, row height, indicator and cell painting, and F3 deletes in it.
  // 6.
  PreencheEscolhas();
  // 7.
  mMaisNovoMeuBrowse->DefineVisao(m_visao);
  // 8.
  if (PainelComecaOculto()) {
    mMaisNovoMeuBrowse->Prepara();
    mMaisNovoMeuBrowse->show();
  }
  if (!m_tabelasAbertas) {
    close();
    return;
  }
  AposAbrir();
  // The window just opened takes the keys, once it stands among the others:
  // a clerk types into it at once, not into the window behind.
  QTimer::singleShot(0, this, [this] {
    if (isAncestorOf(QApplication::focusWidget())) return;
    const QList<QWidget*> paradas = ParadasNaOrdemDaTela(*this, mBarraVerdeSup);
    if (!paradas.isEmpty()) paradas.first()->setFocus(Qt::OtherFocusReason);
  });
}

bool TFormCadastro::AbreATabela() {
  CursorDeEspera ampulheta;
  return AbreTabelasDoModulo();
}

void TFormCadastro::mBotaoFecharClick() { close(); }

void TFormCadastro::ConfirmaCampoComFoco() {
  // Only the editor with the focus writes: asking every card and grid is safe.
  for (TCartaoDaLinhaAtual* cartao : findChildren<TCartaoDaLinhaAtual*>()) cartao->ConfirmaCampoComFoco();
  for (TmMaisNovoMeuBrowse* painel : findChildren<TmMaisNovoMeuBrowse*>()) painel->ConfirmaCampoComFoco();
}

bool TFormCadastro::GravaAoFechar() {
  TTabela* tabela = m_tabelasAbertas ? TabelaDoCadastro() : nullptr;
  TModeloDaTabela* modelo = mMaisNovoMeuBrowse->Modelo();
  if (!tabela || !(tabela->EmInsercao() || tabela->EmEdicao()) || !modelo || &modelo->Tabela() != tabela) return true;
  return mMaisNovoMeuBrowse->GravaMantendoARecusada();
}

void TFormCadastro::closeEvent(QCloseEvent* evento) {
  // The row being typed is saved as leaving it would save it, with the field
  // typed last: closing never drops what was typed without a word. A row the
  // register refuses is reported by its own error dialog and stays on the
  // screen to be corrected; the window stays with it.
  ConfirmaCampoComFoco();
  if (!GravaAoFechar()) {
    evento->ignore();
    return;
  }
  TFormBasico::closeEvent(evento);
  if (!evento->isAccepted()) return;
  // The panel lets go of the datasets before the window goes: they stay open
  // in their module and other windows may still show them.
  mMaisNovoMeuBrowse->SourcePrincipal1->DefineDataSet(nullptr);
  mMaisNovoMeuBrowse->SourcePesquisa1->DefineDataSet(nullptr);
  FormClose();
}

bool TFormCadastro::focusNextPrevChild(bool proximo) {
  return TabulaNaOrdemDaTela(*this, mBarraVerdeSup, proximo) || TFormBasico::focusNextPrevChild(proximo);
}
