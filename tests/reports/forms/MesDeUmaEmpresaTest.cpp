// A new office's first month from the screens, with the keyboard alone, from
// an empty folder: the company, two workers typed with their hours, June 2025
// on the entry screen (its tax bands repeated by the question it asks),
// "Gerar Folha" for each worker, the month's payments, the analytic sheet and
// one receipt printed to PDF. The month must come out as the law prices it,
// to the cent, stored and printed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "Capturas.h"
#include "DialogosRoteirizados.h"
#include "Digitacao.h"
#include "ModeloDeTeste.h"
#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMPrincipal.h"
#include "shell/EscolheUsuario.h"
#include "shell/InicioDoPrograma.h"
#include "shell/MenuPrincipal.h"
#include "foundation/Globais.h"
#include "foundation/ValoresLembrados.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/RegistroDaFolha.h"
#include "payroll/forms/uPgtosDaFolha.h"
#include "payroll/uDMMovimento.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/forms/CadastroEmpresas.h"
#include "registers/forms/CadastroFiliais.h"
#include "registers/forms/CadastroFuncionariosNovo.h"
#include "registers/forms/Escemp.h"
#include "registers/forms/RegistroDosCadastros.h"
#include "registers/forms/RegistroDosCadastrosDaEmpresa.h"
#include "registers/forms/RegistroDosCadastrosDePessoal.h"
#include "reports/forms/ListaFolhaAnalitica.h"
#include "reports/forms/RegistroDosRelatorios.h"
#include "reports/forms/RelPreview.h"
#include "reports/forms/relPreview.h"
#include "reports/uDMRelatorios.h"

namespace {

// A field of the worker register reached by Enter (Enter in a page's last
// field turns to the next page), then typed.
void Campo(const QString& coluna, const QString& texto) {
  const QString& nome = coluna;
  QStringList caminho;
  for (int i = 0; i < 300 && !EmFoco(nome); ++i) {
    // The first fields passed say where the keys went, should the field never come.
    if (i < 12) caminho << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("-"));
    Tecla(Qt::Key_Return);
  }
  ASSERT_TRUE(EmFoco(nome)) << "Enter never reached " << nome.toStdString() << " " << caminho.join(",").toStdString();
  if (auto* linha = qobject_cast<QLineEdit*>(QApplication::focusWidget())) linha->selectAll();
  Digita(texto);
  Tecla(Qt::Key_Return);
}

struct TTrabalhadorDigitado {
  const char* nome;
  const char* cpf;
  const char* salario;
  const char* filho;  // a child's name, or empty
};

void DigitaTrabalhador(TCadastroFuncionariosNovo& cadastro, const TTrabalhadorDigitado& t) {
  Tecla(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), cadastro.Editor("NOME"));
  Digita(QString::fromUtf8(t.nome));
  Tecla(Qt::Key_Return);
  Campo(QStringLiteral("CPFTRAB"), QString::fromLatin1(t.cpf));
  Campo(QStringLiteral("ICONTRREMUNERACAOVRSALFX"), QString::fromLatin1(t.salario));
  Campo(QStringLiteral("CATNOFGTS"), QStringLiteral("01"));
  Campo(QStringLiteral("EVENTOSMENSAIS"), QStringLiteral("1"));
  Campo(QStringLiteral("ADMISSAO"), QStringLiteral("02012025"));
  Campo(QStringLiteral("ICONTRHORCONTRATUALQTDHRSSEM"), QStringLiteral("44"));
  Campo(QStringLiteral("CARGAHORA"), QStringLiteral("220"));
  Campo(QStringLiteral("CARGADIA"), QStringLiteral("8"));
  Tecla(Qt::Key_G, Qt::AltModifier);
}

TEST(MesDeUmaEmpresa, DaPastaVaziaAoMesGeradoSoComOTeclado) {
  QTemporaryDir temporaria;
  const QString pasta = temporaria.path() + QStringLiteral("/escritorio/");
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString pastaAntes = QDir::currentPath();

  TDialogosRoteirizados dialogos;
  ValoresLembrados(kArquivoDoLogin)->remove("ZEVLogin");
  RegistraCamadaDeRegistros();
  RegistraDMMovimento();
  RegistraDMRelatorios();
  RegistraPreviewDeRelatorios();
  RegistraRelatorios();
  RegistraEscolhaDaEmpresa();
  RegistraCadastros();
  RegistraCadastrosDeEmpresas();
  RegistraCadastrosDePessoal();
  RegistraFormulariosDaFolha();

  const auto ativa = &Ativa;
  const auto principalLivre = []() -> QWidget* {
    TMenuPrincipal* janela = MenuPrincipal();
    const bool livre = janela && janela->isVisible() && !QApplication::activeModalWidget() &&
                       !Visivel<TEscolheEmpresa>() && !Visivel<TCadastroEmpresas>() && !Visivel<TCadastroFiliais>() &&
                       !Visivel<TCadastroFuncionariosNovo>() && !Visivel<TMovtoLctoView>() &&
                       !Visivel<TPgtoDaFolha>() && !Visivel<TFormularioDeRelatorio>() && !Visivel<TRelPreviewForm>();
    return livre ? janela : nullptr;
  };
  const auto menu = &AbreNoMenu;
  const std::vector<TTrabalhadorDigitado> trabalhadores = {
      {"ANA SALARIO", "52998224725", "2500,00", ""},
      {"BRUNO COM FILHO", "11144477735", "1800,00", "CAIO"},
  };
  int entersNoLogin = 0;
  // A screen opened in the main window takes the keyboard: what is typed next is its own.
  const auto comOTeclado = [](QWidget* tela) {
    EXPECT_TRUE(QApplication::focusWidget() && tela->isAncestorOf(QApplication::focusWidget()))
        << tela->objectName().toStdString() << " opened with the keyboard on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
  };
  // The report forms: "&Ok" shows the preview, Ctrl+E its export menu, "Arquivo PDF..." the file.
  const QString pdfDaFolha = temporaria.path() + QStringLiteral("/folha.pdf");
  const QString pdfDoRecibo = temporaria.path() + QStringLiteral("/recibo.pdf");
  // The preview waits for its closing inside "&Ok": the key goes after this
  // step returns, so the walk's next step can run in the preview.
  const auto imprime = [] { QTimer::singleShot(0, [] { Tecla(Qt::Key_O, Qt::AltModifier); }); };
  const auto previewPronto = []() -> QWidget* {
    auto* janela = Visivel<TRelPreviewForm>();
    return janela && !janela->Preview()->Running() && janela->Preview()->PageCount() > 0 ? janela : nullptr;
  };
  const auto exportaEmPdf = [ativa, &dialogos](const QString& arquivo) {
    return [ativa, &dialogos, arquivo](QWidget* w) {
      ativa(w);
      dialogos.RespondeArquivo(arquivo);
      Tecla(Qt::Key_E, Qt::ControlModifier);
      if (!QApplication::activePopupWidget()) {
        QWidget* foco = QApplication::focusWidget();
        auto* exportar = w->findChild<QWidget*>(QStringLiteral("ExportB"));
        ADD_FAILURE() << "Ctrl+E opened no menu; keyboard on "
                      << (foco ? foco->metaObject()->className() + std::string("/") + foco->objectName().toStdString()
                               : std::string("nothing"))
                      << ", export button enabled " << (exportar && exportar->isEnabled());
        return;
      }
      EscolheNoMenu(QStringLiteral("Arquivo PDF..."));
      // Esc closes the preview; the report form beneath has the keyboard again.
      Tecla(Qt::Key_Escape);
    };
  };
  const auto formularioSemPreview = []() -> QWidget* {
    return Visivel<TRelPreviewForm>() ? nullptr : Visivel<TFormularioDeRelatorio>();
  };
  const auto fechaFormulario = [ativa, comOTeclado](QWidget* w) {
    ativa(w);
    comOTeclado(w);
    Tecla(Qt::Key_C, Qt::AltModifier);
  };
  const std::vector<TPasso> passos = {
      {"login", [] { return qobject_cast<TEscolhaDoUsuario*>(QApplication::activeModalWidget()); },
       [&entersNoLogin, ativa](QWidget* login) {
         ativa(login);
         // Name and password blank; the working date is the month's last day.
         for (int i = 0; i < 10 && !EmFoco(QStringLiteral("mData")); ++i) Tecla(Qt::Key_Tab);
         EXPECT_TRUE(EmFoco(QStringLiteral("mData")));
         Tecla(Qt::Key_A, Qt::ControlModifier);
         Tecla(Qt::Key_Delete);
         Digita(QStringLiteral("30062025"));
         EXPECT_EQ(login->findChild<QDateEdit*>("mData")->date(), QDate(2025, 6, 30));
         while (QApplication::activeModalWidget() == login && entersNoLogin++ < 8) Tecla(Qt::Key_Return);
       }},
      {"escolha-vazia", [] { return Visivel<TEscolheEmpresa>(); },
       [ativa](QWidget* escolha) {
         ativa(escolha);
         Tecla(Qt::Key_C, Qt::AltModifier);
       }},
      {"menu-cadastra-empresas", principalLivre,
       [menu](QWidget* w) { menu(w, Qt::Key_A, {"&Empresas", "&Cadastra Empresas"}); }},
      {"empresa", [] { return Visivel<TCadastroEmpresas>(); },
       [ativa](QWidget* w) {
         ativa(w);
         QTest::qWait(50);
         Tecla(Qt::Key_N, Qt::AltModifier);
         Digita("001");
         Tecla(Qt::Key_Return);
         Digita("PADARIA ESTRELA LTDA");
         Tecla(Qt::Key_Return);
         Tecla(Qt::Key_F, Qt::AltModifier);
       }},
      {"menu-escolhe", principalLivre, [menu](QWidget* w) { menu(w, Qt::Key_A, {"&Empresas", "&Escolhe..."}); }},
      {"escolhe", [] { return Visivel<TEscolheEmpresa>(); },
       [ativa](QWidget* w) {
         ativa(w);
         Tecla(Qt::Key_A, Qt::ControlModifier);
         Digita("001");
         Tecla(Qt::Key_O, Qt::AltModifier);
       }},
      {"menu-dados-complementares", principalLivre,
       [menu](QWidget* w) { menu(w, Qt::Key_A, {"&Empresas", "Dados Complementares da Empresa"}); }},
      {"dados-complementares", [] { return Visivel<TCadastroFiliais>(); },
       [ativa](QWidget* w) {
         ativa(w);
         TabAte("EditorTPINSCEMPREGADOR");
         Digita("1");
         Tecla(Qt::Key_Tab);
         Digita("11.222.333/0001-81");
         Tecla(Qt::Key_F, Qt::AltModifier);
       }},
      {"menu-trabalhadores", principalLivre,
       [menu](QWidget* w) { menu(w, Qt::Key_P, {"&Cadastros", "Trabalhadores", "Funcionários, Sócios e Outros"}); }},
      {"trabalhadores", [] { return Visivel<TCadastroFuncionariosNovo>(); },  // NOLINT
       [ativa, &trabalhadores](QWidget* w) {
         ativa(w);
         auto& cadastro = *static_cast<TCadastroFuncionariosNovo*>(w);
         for (const TTrabalhadorDigitado& t : trabalhadores) DigitaTrabalhador(cadastro, t);
         Tecla(Qt::Key_F, Qt::AltModifier);
       }},
      {"menu-lancamentos", principalLivre,
       [ativa](QWidget* w) {
         ativa(w);
         Tecla(Qt::Key_L, Qt::ControlModifier);
       }},
      {"lancamentos", [] { return Visivel<TMovtoLctoView>(); },
       [ativa, comOTeclado](QWidget* w) {
         ativa(w);
         comOTeclado(w);
         auto& tela = *static_cast<TMovtoLctoView*>(w);
         EXPECT_EQ(tela.mMesLancamento->text(), "06");
         EXPECT_EQ(tela.mAnoLancamento->text(), "2025");
         EXPECT_TRUE(EmFoco(QStringLiteral("mCodFuncionario")));
         for (const char* codigo : {"19", "27"}) {
           // Back to the code: the screen's Up goes a field back.
           for (int i = 0; i < 20 && !EmFoco(QStringLiteral("mCodFuncionario")); ++i) Tecla(Qt::Key_Up);
           Digita(QString::fromLatin1(codigo));
           Tecla(Qt::Key_Return);
           if (QLatin1String(codigo) == "27") {
             // His child, under 14, counted in the month's header.
             TabAte(QStringLiteral("mNumFilhos"));
             tela.mNumFilhos->selectAll();
             Digita(QStringLiteral("1"));
             TabAte(QStringLiteral("mBotaoGravaCabecalho"));
             Tecla(Qt::Key_Space);
             // The header saved puts the cursor in the entries; back a field to "Gerar Folha".
             for (int i = 0; i < 60 && !EmFoco(QStringLiteral("mBotaoGeraFolhaDoFunc")); ++i)
               Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
           }
           TabAte(QStringLiteral("mBotaoGeraFolhaDoFunc"));
           Tecla(Qt::Key_Space);
           EXPECT_EQ(tela.mCargaHoras->text(), "220") << codigo;
           EXPECT_EQ(tela.mDiasTrabalhados->text(), "30") << codigo;
         }
         // "| &Fechar" closes the screen on the normal type too.
         Tecla(Qt::Key_F, Qt::AltModifier);
       }},
      {"menu-pagamentos", principalLivre,
       [menu](QWidget* w) { menu(w, Qt::Key_P, {"&Movimento", "Pagamentos da Folha"}); }},
      {"pagamentos", [] { return Visivel<TPgtoDaFolha>(); },
       [ativa, comOTeclado](QWidget* w) {
         ativa(w);
         comOTeclado(w);
         // "Gera p&agamentos pela folha do mês", then "| &Fechar".
         Tecla(Qt::Key_A, Qt::AltModifier);
         Tecla(Qt::Key_F, Qt::AltModifier);
       }},
      {"menu-folha-analitica", principalLivre,
       [menu](QWidget* w) {
         menu(w, Qt::Key_P, {"&Relatorios", "Folhas de Pagamento - Normais", "Folha Mensal Analitica"});
       }},
      {"folha-analitica", [] { return Visivel<TListagemDaFolhaAnalitica>(); },
       [ativa, comOTeclado, imprime](QWidget* w) {
         ativa(w);
         comOTeclado(w);
         imprime();
       }},
      {"folha-em-pdf", previewPronto, exportaEmPdf(pdfDaFolha)},
      {"fecha-folha-analitica", formularioSemPreview, fechaFormulario},
      {"menu-recibo", principalLivre,
       [menu](QWidget* w) { menu(w, Qt::Key_P, {"&Relatorios", "Recibos", "Recibo Mensal"}); }},
      {"recibo", [] { return Visivel<TListagemDaFolhaAnalitica>(); },
       [ativa, comOTeclado, imprime](QWidget* w) {
         ativa(w);
         comOTeclado(w);
         // Bruno's receipt alone: his code as the first and the last of the range.
         for (const char* campo : {"mFuncionarioInicial", "mFuncionarioFinal"}) {
           TabAte(QString::fromLatin1(campo));
           Tecla(Qt::Key_A, Qt::ControlModifier);
           Digita(QStringLiteral("2-7"));
           Tecla(Qt::Key_Tab);
         }
         imprime();
       }},
      {"recibo-em-pdf", previewPronto, exportaEmPdf(pdfDoRecibo)},
      {"fecha-recibo", formularioSemPreview, fechaFormulario},
      {"menu-sair", principalLivre, [menu](QWidget* w) { menu(w, Qt::Key_A, {"&Sair.."}); }},
  };

  size_t passo = 0;
  QTimer roteiro;
  QTimer::connect(&roteiro, &QTimer::timeout, [&] {
    if (passo >= passos.size() || QApplication::activePopupWidget()) return;
    QWidget* janela = passos[passo].janela();
    if (!janela) return;
    QApplication::processEvents();
    const TPasso& atual = passos[passo++];
    if (passo == passos.size()) dialogos.Responde("S", "encerrar");
    atual.age(janela);
  });
  QTimer limite;
  limite.setSingleShot(true);
  QTimer::connect(&limite, &QTimer::timeout, [&] {
    ADD_FAILURE() << "parou antes do passo " << (passo < passos.size() ? passos[passo].nome.toStdString() : "fim");
    ADD_FAILURE() << "foco: "
                  << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nenhum");
    ADD_FAILURE() << "mensagens: " << dialogos.Mensagens.join(" | ").toStdString();
    if (auto* previa = Visivel<TRelPreviewForm>())
      ADD_FAILURE() << "previa: " << previa->Preview()->Running() << " " << previa->Preview()->PageCount();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isModal() && w->isVisible()) w->close();
    QCoreApplication::exit(98);
  });
  // June 2025 has no bands of its own: the entry screen offers May's, the latest.
  dialogos.Responde("S", "para 06/2025. Repete as tabelas de 31/05/2025 (as últimas cadastradas)?");
  // The child is counted in the month's header, not in the register's list of children.
  dialogos.Responde("S", "N° de filhos e dependentes diferente do calculado, mantem?");
  roteiro.start(50);
  limite.start(240000);
  const int status = RodaZev800a({pasta}, QDir::currentPath());
  roteiro.stop();
  limite.stop();
  QDir::setCurrent(pastaAntes);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(passo, passos.size());

  const QString empresa = pasta + "Dados/ZEV001.FDB";
  EXPECT_EQ(ConsultaNoArquivo(empresa, "SELECT TRIM(CODIGO) || '|' || CARGAHORA || '|' || ICONTRHORCONTRATUALQTDHRSSEM "
                                       "|| '|' || CARGADIA FROM TRABALHADOR ORDER BY CODIGO"),
            QStringList({"1-9|220.00|44.00|8", "2-7|220.00|44.00|8"}));
  EXPECT_EQ(ConsultaNoArquivo(empresa, "SELECT TRIM(T.CODIGO) || ':' || E.CODIGO || '=' || M.VALOR FROM MOVTO1 M JOIN "
                                       "EVENTOS E ON E.IDEVENTO = M.IDEVENTO JOIN TRABALHADOR T ON T.IDFUNCIONARIO = "
                                       "M.IDFUNCIONARIO WHERE M.COMPETENCIA = '202506' ORDER BY T.CODIGO, E.CODIGO"),
            QStringList({"1-9:1=2500.00", "1-9:922=202.23", "2-7:1=1800.00", "2-7:922=139.23", "2-7:924=65.00"}));
  EXPECT_TRUE(dialogos.Mostrou("Processamento concluído!")) << dialogos.Mensagens.join(" | ").toStdString();
  EXPECT_TRUE(dialogos.Mostrou("1-9 ANA SALARIO: gerado")) << dialogos.Mensagens.join(" | ").toStdString();
  // The log of each run: the worker's outcome and the totals.
  EXPECT_TRUE(dialogos.Mostrou("2-7 BRUNO COM FILHO: gerado\nTotal: 1 trabalhador(es), 1 gerado(s), 0 ignorado(s), 0 "
                               "com erro"))
      << dialogos.Mensagens.join(" | ").toStdString();
  // FGTS is the month's informative, kept with the month's totals.
  EXPECT_EQ(ConsultaNoArquivo(empresa, "SELECT TRIM(T.CODIGO) || '=' || M.FGTSNORBAS || '|' || M.FGTSNORVLR FROM MOVTO2 M "
                                       "JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO WHERE M.COMPETENCIA "
                                       "LIKE '202506%' ORDER BY T.CODIGO"),
            QStringList({"1-9=2500.00|200.00", "2-7=1800.00|144.00"}));
  // Each worker's net paid, dated in the month, as the payment event will send it.
  EXPECT_EQ(ConsultaNoArquivo(empresa, "SELECT TRIM(T.CODIGO) || ':' || P.DETPGTOFL_IDEDMDEV || '|' || "
                                       "P.DETPGTOFL_PERREF || '|' || P.DETPGTOFL_VRLIQ || '|' || "
                                       "EXTRACT(MONTH FROM P.INFOPGTO_DTPGTO) FROM MOVTO4 P JOIN TRABALHADOR T ON "
                                       "T.IDFUNCIONARIO = P.IDFUNCIONARIO ORDER BY T.CODIGO"),
            QStringList({"1-9:N|2025-06|2297.77|6", "2-7:N|2025-06|1725.77|6"}));
  // The analytic sheet as printed to PDF: each worker's totals and the month's.
  const QString folha = TextoDoPdf(pdfDaFolha);
  for (const char* total : {"2.500,00      202,23        2.297,77", "1.865,00      139,23        1.725,77",
                            "Salário Família                           1,00           65,00",
                            "4.365,00       341,46     4.023,54"})
    EXPECT_TRUE(folha.contains(QString::fromUtf8(total))) << total << "\n" << folha.toStdString();
  // Bruno's receipt: his salary, INSS, family allowance and net, and nobody else's.
  const QString recibo = TextoDoPdf(pdfDoRecibo);
  for (const char* linha : {"BRUNO COM FILHO", "1.800,00", "139,23", "65,00", "1.725,77"})
    EXPECT_TRUE(recibo.contains(QString::fromUtf8(linha))) << linha << "\n" << recibo.toStdString();
  EXPECT_FALSE(recibo.contains(QStringLiteral("ANA SALARIO"))) << recibo.toStdString();
  // The month's bands came from May's by the question, whole.
  EXPECT_EQ(ConsultaNoArquivo(pasta + "ZEV.FDB", "SELECT COUNT(*) FROM TABELA1 WHERE DATA = '2025-06-30'"),
            ConsultaNoArquivo(pasta + "ZEV.FDB", "SELECT COUNT(*) FROM TABELA1 WHERE DATA = '2025-05-31'"));
}

}  // namespace
