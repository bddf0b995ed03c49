#include "registers/forms/ConfgDoPrograma.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QValidator>

#include "datamodules/JanelaPrincipal.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ConfiguracaoDoUsuario.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/Valores.h"
#include "registers/CadEmpresa.h"

namespace {

constexpr int kFonteMinima = 8;
constexpr int kFonteMaxima = 16;

// A spin edit that lets anything be typed, as the office's old one did: the
// text is judged when it is stored, not while it is typed.
class TGiroLivre : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
  int valueFromText(const QString& texto) const override { return texto.trimmed().toInt(); }
  void fixup(QString&) const override {}
  // Leaving the field keeps what was typed instead of turning it into a value
  // of the range.
  void focusOutEvent(QFocusEvent* evento) override { QWidget::focusOutEvent(evento); }
};

}  // namespace

bool AbreRegistrosDasConfiguracoes() {
  bool abertos = false;
  {
    CursorDeEspera ampulheta;
    abertos = DMPrincipal().AbreConfiguracao() && DMPrincipal().AbreTabelas();
  }
  if (!abertos) {
    Mensagem(QStringLiteral("Nao Consegui Abrir os Arquivos"));
    return false;
  }
  DMPrincipal().TabelaCadEmpresas().Localiza({QStringLiteral("CODIGO")}, {EmpresaAtual().Codigo.trimmed()});
  return true;
}

TConfgDoPrograma::TConfgDoPrograma(QWidget* parent)
    : TFormDeAjustes(QStringLiteral("Configurações"), QStringLiteral("Configurações Gerais"),
                     QStringLiteral("Configurações gerais do programa. Escolha o modelo de apresentacao e clique em Ok."),
                     parent) {
  setObjectName(QStringLiteral("ConfgDoPrograma"));
  mTamanhoDaFonte = new TGiroLivre(this);
  mTamanhoDaFonte->setObjectName(QStringLiteral("mTamanhoDaFonte"));
  mTamanhoDaFonte->setRange(kFonteMinima, kFonteMaxima);
  mTamanhoDaFonte->setValue(10);
  mTamanhoDaFonte->setMaximumWidth(80);
  Campos()->addRow(QStringLiteral("Tamanho das letras na tela de lançamentos e cadastros"), mTamanhoDaFonte);
  VigiaEnter(mTamanhoDaFonte);

  auto marca = [this](const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, this);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setChecked(true);
    caixa->hide();
    return caixa;
  };
  mMenuFlat = marca("mMenuFlat", QStringLiteral("Menu Flat"));
  mGradienteMenuAtivo = marca("mGradienteMenuAtivo", QStringLiteral("Gradiente Ativo Menu"));
  mUsaCoresDoSistemaNoMenu = marca("mUsaCoresDoSistemaNoMenu", QStringLiteral("Usa Cores do Sistema"));
  mMenuAvancado98 = marca("mMenuAvancado98", QStringLiteral("Menu Modelo Avancado"));

  auto oculto = [this](const char* nome, const QString& texto) {
    auto* botao = new QPushButton(texto, this);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->hide();
    return botao;
  };
  Button1 = oculto("Button1", QStringLiteral("Aparencia 1"));
  Button2 = oculto("Button2", QStringLiteral("Escolher Aparencia"));
  mBotaoPadrao = oculto("mBotaoPadrao", QStringLiteral("Aparencia Padrao"));
  connect(Button1, &QPushButton::clicked, this, &TConfgDoPrograma::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TConfgDoPrograma::Button2Click);
  connect(mBotaoPadrao, &QPushButton::clicked, this, &TConfgDoPrograma::mBotaoPadraoClick);
}

void TConfgDoPrograma::FormShow() {
  DMPrincipal().LeConfiguracao();
  if (!AbreRegistrosDasConfiguracoes()) {
    close();
    return;
  }
  mTamanhoDaFonte->setValue(ConfiguracaoDoUsuario().TamanhoDaFonte);
}

QString TConfgDoPrograma::TamanhoParaGravar(const QString& digitado) {
  const QString texto = digitado.trimmed();
  const qint64 tamanho = ValorInteiro(texto);
  if (texto.isEmpty() || tamanho < 6) return QStringLiteral("10");
  if (tamanho > kFonteMaxima) return QString::number(kFonteMaxima);
  return texto;
}

void TConfgDoPrograma::mBotaoOkClick() {
  // The main window has no menu strip to re-attach here: its menus follow the
  // settings by themselves.
  const auto sn = [](const QCheckBox* caixa) { return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
  const QString secao = QStringLiteral("CONFIGURACAO");
  DMPrincipal().GravaConfiguracao(secao, QStringLiteral("MENU FLAT"), sn(mMenuFlat));
  DMPrincipal().GravaConfiguracao(secao, QStringLiteral("MENU GRADIENTE ATIVO"), sn(mGradienteMenuAtivo));
  DMPrincipal().GravaConfiguracao(secao, QStringLiteral("MENU USA CORES SISTEMA"), sn(mUsaCoresDoSistemaNoMenu));
  const QString tamanho = TamanhoParaGravar(mTamanhoDaFonte->text());
  DMPrincipal().GravaConfiguracao(secao, QStringLiteral("TAMANHO DA FONTE PADRAO"), tamanho);
  // Read back, which applies the size to the grids of the forms opened from now on.
  DMPrincipal().LeConfiguracao();
  close();
}

// "Aparencia 1": the main window has no menu strip of its own, so its menu
// bar is detached and attached again; then its status line is laid out.
void TConfgDoPrograma::Button1Click() {
  IJanelaPrincipal* janela = JanelaPrincipal();
  if (!janela) return;
  janela->RefazBarraDeMenus();
  janela->AtualizaBarraDeStatus();
}

// "Escolher Aparencia": the process back at the base folder, the status line
// laid out, the form closed.
void TConfgDoPrograma::Button2Click() {
  try {
    AtualizaListaDeDiretorios();
  } catch (const std::exception& erro) {
    Mensagem(QString::fromUtf8(erro.what()));
  }
  if (IJanelaPrincipal* janela = JanelaPrincipal()) janela->AtualizaBarraDeStatus();
  close();
}

void TConfgDoPrograma::mBotaoPadraoClick() { close(); }
