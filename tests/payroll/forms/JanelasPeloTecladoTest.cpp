// Every window the menus open, walked offscreen as a clerk at the keyboard
// finds it: Tab from its first control reaches every control that takes
// typing or a choice, no two of its buttons share a mnemonic, and it asks for
// no more than a 1366×768 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include "FolhaNaTela.h"
#include "TecladoDaJanela.h"
#include "app/ArqMenus.h"
#include "registers/forms/RegistroDosCadastros.h"
#include "registers/forms/RegistroDosCadastrosDaEmpresa.h"
#include "registers/forms/RegistroDosCadastrosDePessoal.h"

namespace {

QString NomeDaJanela(const QWidget& janela) { return QString::fromLatin1(janela.metaObject()->className()); }

QSet<QWidget*> JanelasVisiveis() {
  QSet<QWidget*> janelas;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->windowFlags().testFlag(Qt::Popup) && !w->windowFlags().testFlag(Qt::ToolTip))
      janelas.insert(w);
  return janelas;
}

// What one window breaks of the keyboard rules, one line each.
QStringList Falhas(QWidget& janela, bool percorreOTab) {
  QStringList falhas;
  const QString nome = NomeDaJanela(janela);
  for (const QString& repetido : MnemonicosRepetidos(janela)) falhas << nome + ": mnemônico repetido " + repetido;
  const QSize minimo = TamanhoMinimo(janela);
  if (minimo.width() > kTelaPequena.width() || minimo.height() > kTelaPequena.height())
    falhas << nome + QStringLiteral(": pede %1x%2").arg(minimo.width()).arg(minimo.height());
  if (percorreOTab)
    for (const QString& campo : CamposForaDoTab(janela)) falhas << nome + ": Tab não chega a " + campo;
  return falhas;
}

TEST(JanelasPeloTeclado, CadaJanelaDosMenusPeloTeclado) {
  TFolhaNaTela folha;
  RegistraCadastros();
  RegistraCadastrosDeEmpresas();
  RegistraCadastrosDePessoal();
  QStringList falhas;
  QStringList vistas;
  // A window that opens modally is judged while it waits, then closed.
  QTimer vigia;
  vigia.setInterval(30);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialogo || !dialogo->isVisible()) return;
    vistas << NomeDaJanela(*dialogo);
    falhas << Falhas(*dialogo, false);
    dialogo->reject();
  });
  vigia.start();

  const TDespachante despachantes[] = {
      TDespachante::AbreFuncionarios,      TDespachante::AbreEventos,           TDespachante::AbreDepartamentos,
      TDespachante::AbreLotacaoTributaria, TDespachante::AbreSoftwareHouses,    TDespachante::AbreSindicatos,
      TDespachante::AbrePerfisEmpresas,    TDespachante::AbrePerfisFuncionarios, TDespachante::AbreHistoricoFuncionario,
      TDespachante::AbreCargos,            TDespachante::AbreHorarios,          TDespachante::AbreItinerarios,
      TDespachante::AbreEstados,           TDespachante::AbreCidades,           TDespachante::AbreTabelasDeCalculo,
      TDespachante::AbreParticipantes,     TDespachante::AbreCalculoNumMeses,   TDespachante::AbreUsuarios,
      TDespachante::AbreConfiguracoes,     TDespachante::AbreConfiguracaoLancamentos, TDespachante::AbreMovimento,
  };
  for (const TDespachante despachante : despachantes) {
    for (int codigo = kSemCodigo; codigo <= 12; ++codigo) {
      if (!ComandoRegistrado(despachante, codigo)) continue;
      // The batch generation and the closing of the month ask before any
      // window: walked by their own tests.
      if (despachante == TDespachante::AbreMovimento && (codigo == 3 || codigo == 6 || codigo == 7)) continue;
      const QSet<QWidget*> antes = JanelasVisiveis();
      folha.Base.Dialogos.Limpa();
      ExecutaComando(TComando{despachante, codigo, 1});
      TFolhaNaTela::Processa();
      for (QWidget* janela : JanelasVisiveis()) {
        if (antes.contains(janela)) continue;
        vistas << NomeDaJanela(*janela);
        // The entry screen refuses to leave an empty worker code: its walk,
        // with a worker typed, is the month's walk by keyboard.
        falhas << Falhas(*janela, NomeDaJanela(*janela) != QLatin1String("TMovtoLctoView"));
        QPointer<QWidget> vigiada(janela);
        janela->close();
        TFolhaNaTela::Processa();
        if (vigiada && vigiada->isVisible()) vigiada->hide();
      }
    }
  }
  vigia.stop();
  EXPECT_GE(vistas.size(), 15) << vistas.join(", ").toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
