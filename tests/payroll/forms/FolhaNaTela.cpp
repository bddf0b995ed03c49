#include "FolhaNaTela.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <tuple>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "datamodules/ArqMenus.h"
#include "datamodules/ArvoreDoMenu.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/GeradorDeID.h"
#include "database/TabelasDeCodigos.h"
#include "registers/FaixasDeImposto.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Globais.h"
#include "foundation/forms/ComboComLista.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/RegistroDaFolha.h"
#include "payroll/forms/uAdicionaLancamento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/CadEventos.h"
#include "registers/RotinasPrincipais.h"
#include "registers/SementesPrincipais.h"

namespace {

const TItemDeMenu* ItemComAtalho(const QList<TItemDeMenu>& itens, const QString& atalho) {
  for (const TItemDeMenu& item : itens) {
    if (item.Atalho == atalho) return &item;
    if (const TItemDeMenu* achado = ItemComAtalho(item.Itens, atalho)) return achado;
  }
  return nullptr;
}

}  // namespace

TFolhaNaTela::TFolhaNaTela() : m_pastaAntes(QDir::currentPath()) {
  UsuarioAtual = QStringLiteral("TESTE     ");
  NivelDoUsuario = 0;
  DataAtual = QDate(2024, 2, 15);
  CopiaTabelasDeCodigos(Base.Pasta());
  CriaDMMovimento();
  RegistraFormulariosDaFolha();
  // The screen's tests type the average; the calculator's own tests open it.
  DefineAbreCalculadoraDeMedia({});
  DefineEvento(1, QStringLiteral("SALARIO"), QStringLiteral("S"), QStringLiteral("V"));
  DefineEvento(2, QStringLiteral("HORAS EXTRAS 50%"), QStringLiteral("P"), QStringLiteral("H"), 150);
  DefineEvento(921, QStringLiteral("IRRF"), QStringLiteral("D"), QStringLiteral("V"), 0, QStringLiteral("NNNN"));
  DefineEvento(922, QStringLiteral("INSS"), QStringLiteral("D"), QStringLiteral("V"), 0, QStringLiteral("NNNN"));
  DefineEvento(924, QStringLiteral("SALARIO FAMILIA"), QStringLiteral("P"), QStringLiteral("V"), 0,
               QStringLiteral("NNNN"));
  NovoTrabalhador(QStringLiteral("    1-9"), QStringLiteral("ANA PRIMEIRA"), Moeda::DeInteiro(3000));
}

TFolhaNaTela::~TFolhaNaTela() {
  for (const QPointer<QTimer>& vigia : m_vigias) delete vigia.data();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->close();
  Processa();
  RemoveComando(TDespachante::AbreMovimento, 1);
  if (ExisteDMMovimento()) DestroiDMMovimento();
  QDir::setCurrent(m_pastaAntes);
}

TMovtoLctoView& TFolhaNaTela::AbreComCtrlL() {
  // The menu's item with that shortcut, on a window of its own as the main
  // window carries it.
  const TItemDeMenu* item = ItemComAtalho(ItensDoMenuPrincipal(), QStringLiteral("Ctrl+L"));
  EXPECT_NE(item, nullptr);
  QWidget janela;
  QAction atalho(&janela);
  atalho.setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  janela.addAction(&atalho);
  QObject::connect(&atalho, &QAction::triggered, [item] { ExecutaComando(*item->Comando); });
  janela.show();
  janela.activateWindow();
  Processa();
  QTest::keyClick(&janela, Qt::Key_L, Qt::ControlModifier);
  Processa();
  TMovtoLctoView* tela = TelaDeLancamentosAberta();
  EXPECT_NE(tela, nullptr);
  tela->activateWindow();
  Processa();
  return *tela;
}

void TFolhaNaTela::Processa() {
  for (int i = 0; i < 6; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void TFolhaNaTela::Digita(const QString& texto) {
  for (const QChar c : texto) {
    if (!QApplication::focusWidget()) {
      ADD_FAILURE() << "nada tem o foco para receber \"" << texto.toStdString() << "\"";
      return;
    }
    QTest::keyClicks(QApplication::focusWidget(), QString(c));
    Processa();
  }
}

void TFolhaNaTela::Tecla(int tecla, Qt::KeyboardModifiers modificadores) {
  if (!QApplication::focusWidget()) {
    ADD_FAILURE() << "nada tem o foco para receber a tecla " << tecla;
    return;
  }
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla), modificadores);
  Processa();
}

void TFolhaNaTela::NoDialogo(std::function<void(TAdicionarLancamento&)> acao) {
  auto* espera = new QTimer;
  espera->setInterval(20);
  QObject::connect(espera, &QTimer::timeout, [espera, acao] {
    auto* dialogo = qobject_cast<TAdicionarLancamento*>(QApplication::activeModalWidget());
    if (!dialogo || !dialogo->isVisible()) return;
    espera->stop();
    espera->deleteLater();
    Processa();
    acao(*dialogo);
    // A dialog the action left open would hold the test forever.
    if (dialogo->isVisible()) {
      ADD_FAILURE() << "o diálogo do lançamento ficou aberto";
      dialogo->reject();
    }
  });
  espera->start();
  m_vigias << espera;
}

void TFolhaNaTela::RecusaDialogos() {
  auto* vigia = new QTimer;
  vigia->setInterval(20);
  QObject::connect(vigia, &QTimer::timeout, [this] {
    if (auto* dialogo = qobject_cast<TAdicionarLancamento*>(QApplication::activeModalWidget())) {
      ++DialogosRecusados;
      dialogo->reject();
    }
  });
  vigia->start();
  m_vigias << vigia;
}

QStringList TFolhaNaTela::Empresa(const QString& sql, const QVariantList& parametros) const {
  return Base.ConsultaEmpresa(sql, parametros);
}

qint32 TFolhaNaTela::NovoTrabalhador(const QString& codigo, const QString& nome, const Moeda& salario,
                                     const QDate& admissao, const QString& categoria) {
  TConexao& conexao = DMDaEmpresa().ConnectionDaEmpresa();
  const qint32 id = static_cast<qint32>(Incrementa(conexao, QStringLiteral("TRABALHADOR"), QStringLiteral("IDFUNCIONARIO")));
  conexao.Executa(QStringLiteral("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, CATNOFGTS, ADMISSAO, "
                                 "ICONTRREMUNERACAOVRSALFX, CARGAHORA, CARGADIA, AQUISITIVOFERIAS, CPFTRAB) "
                                 "VALUES (?, ?, ?, ?, ?, CAST(CAST(? AS VARCHAR(20)) AS NUMERIC(18,2)), 220, 30, ?, ?)"),
                  {id, codigo, nome, categoria, admissao, salario.Texto(2, QLatin1Char('.')), admissao,
                   QStringLiteral("52998224725")});
  ReleTrabalhadores();
  return id;
}

void TFolhaNaTela::ReleTrabalhadores() {
  DMDaEmpresa().AbreTabelas();
  DMDaEmpresa().TabelaCadFuncionarios().Reler();
}

void TFolhaNaTela::DefineEvento(int codigo, const QString& descricao, const QString& tipo, const QString& coeficiente,
                                double taxa, const QString& incidencias, const QString& formula, bool pedeQuantidade) {
  TRegistrosPrincipais& registros = DMPrincipal().Registros();
  TClssCadEventos evento(&registros);
  PreparaEventoPadrao(evento);
  evento.SetCodigo(codigo);
  evento.Descricao = descricao;
  evento.Tipo = tipo;
  evento.Coeficiente = coeficiente;
  evento.Taxa = taxa;
  const auto sim = [&incidencias](int i) { return QString(incidencias.at(i)); };
  evento.INSS = sim(0);
  evento.IRRF = sim(1);
  evento.FGTS = sim(2);
  evento.SalFamilia = sim(3);
  evento.Formula = formula;
  evento.PedeQuantidade = pedeQuantidade;
  EXPECT_TRUE(GravaEventoPorCodigo(evento, &registros)) << codigo;
}

void TFolhaNaTela::TravaAte(const QDate& data) {
  DMDaEmpresa().ConnectionDaEmpresa().Executa(QStringLiteral("UPDATE CADEMP SET BLOQUEIAALTERACOES = ?"), {data});
  EmpresaAtual().BloqueiaAlteracoes = data;
}

QStringList LinhasDaGrade(TMovtoLctoView& tela) {
  QStringList linhas;
  TAgrupamentoDaGrade* grade = tela.cxGrid1->Agrupamento();
  TFiltroDaGrade* filtro = tela.cxGrid1->Filtro();
  if (!grade || !filtro) return linhas;
  const int evento = filtro->ColunaDoCampo(QStringLiteral("EVENTO"));
  const int proventos = filtro->ColunaDoCampo(QStringLiteral("PROVENTOS"));
  const int descontos = filtro->ColunaDoCampo(QStringLiteral("DESCONTOS"));
  for (int l = 0; l < grade->rowCount(); ++l) {
    if (grade->EhGrupo(l)) {
      linhas << QLatin1Char('[') + grade->index(l, 0).data(TAgrupamentoDaGrade::kPapelDoGrupo).toString() + QLatin1Char(']');
      continue;
    }
    const QString valor = grade->index(l, proventos).data().toString().trimmed();
    linhas << grade->index(l, evento).data().toString() + QLatin1Char(' ') +
                  (valor.isEmpty() ? grade->index(l, descontos).data().toString().trimmed() : valor);
  }
  return linhas;
}

QStringList TExecucaoDoZevfolha::Lancamento(int evento) const { return Linha(QString::number(evento) + QLatin1Char(';')); }

QStringList TExecucaoDoZevfolha::Linha(const QString& inicio) const {
  for (const QString& linha : Linhas)
    if (linha.startsWith(inicio)) return linha.split(QLatin1Char(';'));
  return {};
}

TExecucaoDoZevfolha RodaZevfolha(const QStringList& argumentos) {
  QProcess processo;
  processo.start(QStringLiteral(ZEVFOLHA), argumentos);
  TExecucaoDoZevfolha execucao;
  if (!processo.waitForFinished(180000) || processo.exitStatus() != QProcess::NormalExit) return execucao;
  execucao.Status = processo.exitCode();
  execucao.Linhas = QString::fromUtf8(processo.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  execucao.Erro = QString::fromUtf8(processo.readAllStandardError());
  return execucao;
}

bool EnterAte(TFolhaNaTela& folha, QWidget* alvo, int maximo) {
  QStringList caminho;
  for (int i = 0; i < maximo && QApplication::focusWidget() != alvo; ++i) {
    folha.Tecla(Qt::Key_Return);
    caminho << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(nada)"));
  }
  if (QApplication::focusWidget() != alvo) ADD_FAILURE() << "Enter passou por: " << caminho.join(" > ").toStdString();
  return QApplication::focusWidget() == alvo;
}

namespace {

bool TeclaAte(TFolhaNaTela& folha, int tecla, Qt::KeyboardModifiers modificadores, QWidget* alvo, int maximo) {
  QStringList caminho;
  for (int i = 0; i < maximo && QApplication::focusWidget() != alvo; ++i) {
    folha.Tecla(tecla, modificadores);
    caminho << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(nada)"));
  }
  if (QApplication::focusWidget() != alvo) ADD_FAILURE() << "as teclas passaram por: " << caminho.join(" > ").toStdString();
  return QApplication::focusWidget() == alvo;
}

}  // namespace

bool TabAte(TFolhaNaTela& folha, QWidget* alvo, int maximo) { return TeclaAte(folha, Qt::Key_Tab, Qt::NoModifier, alvo, maximo); }

bool AcimaAte(TFolhaNaTela& folha, QWidget* alvo, int maximo) { return TeclaAte(folha, Qt::Key_Up, Qt::NoModifier, alvo, maximo); }

void DigitaFevereiro(TFolhaNaTela& folha, TMovtoLctoView& tela,
                     const std::function<void(TAdicionarLancamento&)>& comAsHoras) {
  folha.Digita(QStringLiteral("19"));
  folha.Tecla(Qt::Key_Return);
  EXPECT_TRUE(EnterAte(folha, tela.mBotaoGravaCabecalho));
  folha.Tecla(Qt::Key_Return);
  folha.NoDialogo([&folha](TAdicionarLancamento&) {
    for (int i = 0; i < 3; ++i) folha.Tecla(Qt::Key_Return);
    folha.Digita(QStringLiteral("3000"));
    folha.Tecla(Qt::Key_Return);
    folha.Tecla(Qt::Key_Return);
  });
  folha.Tecla(Qt::Key_Insert);
  folha.NoDialogo([&folha, comAsHoras](TAdicionarLancamento& dialogo) {
    folha.Digita(QStringLiteral("2"));
    folha.Tecla(Qt::Key_Return);
    folha.Digita(QStringLiteral("10"));
    folha.Tecla(Qt::Key_Return);
    folha.Tecla(Qt::Key_Return);
    if (comAsHoras) comAsHoras(dialogo);
    folha.Tecla(Qt::Key_Return);
    folha.Tecla(Qt::Key_Return);
  });
  folha.Tecla(Qt::Key_Insert);
  folha.Tecla(Qt::Key_Escape);
}

namespace {

struct TEventoDeTeste {
  int Codigo;
  const char* Descricao;
  const char* Tipo;
  const char* Formula;
};

// March from the worker's code on, in the type `indiceDoTipo` of the list,
// with the events the type's calculation generates.
void AbreMarco(TFolhaNaTela& folha, TMovtoLctoView& tela, int indiceDoTipo, std::initializer_list<TEventoDeTeste> eventos) {
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      QStringLiteral("UPDATE TRABALHADOR SET AQUISITIVOFERIAS = '2023-02-01' WHERE CODIGO = '    1-9'"));
  TFolhaNaTela::ReleTrabalhadores();
  TRegistrosPrincipais& registros = DMPrincipal().Registros();
  for (const TEventoDeTeste& e : eventos) {
    TClssCadEventos evento(&registros);
    PreparaEventoPadrao(evento);
    evento.SetCodigo(e.Codigo);
    evento.Descricao = QString::fromLatin1(e.Descricao);
    evento.Tipo = QString::fromLatin1(e.Tipo);
    evento.Coeficiente = QStringLiteral("V");
    evento.INSS = evento.IRRF = evento.FGTS = QStringLiteral("S");
    evento.Formula = QString::fromLatin1(e.Formula);
    EXPECT_TRUE(GravaEventoPorCodigo(evento, &registros)) << e.Codigo;
  }
  // March calculated with February's tables (April keeps none: the vacation
  // that reaches it is asked for them).
  EXPECT_TRUE(RepeteTabelas(QDate(2024, 3, 31), QDate(2024, 2, 29)));
  for (int i = 0; i < 4; ++i) folha.Tecla(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), tela.mMesLancamento);
  folha.Digita(QStringLiteral("03"));
  folha.Tecla(Qt::Key_Return);
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), tela.mComboTipoMovto);
  for (int i = 0; i < indiceDoTipo; ++i) folha.Tecla(Qt::Key_Down);
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(tela.mComboTipoMovto->currentIndex(), indiceDoTipo);
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), tela.mCodFuncionario);
  folha.Digita(QStringLiteral("19"));
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), tela.mNumFilhos);
}

}  // namespace

void AbreFeriasDeMarco(TFolhaNaTela& folha, TMovtoLctoView& tela) {
  AbreMarco(folha, tela, 1,
            {{809, "FERIAS", "P", "_SAL_MENSAL/30*_QUANTIDADE"}, {905, "TERCO DE FERIAS", "P", "({809})/3"}});
  EXPECT_EQ(tela.mComboTipoMovto->currentText(), QStringLiteral("Ferias"));
}

void AbreRescisaoDeMarco(TFolhaNaTela& folha, TMovtoLctoView& tela) {
  AbreMarco(folha, tela, 4,
            {{912, "AVISO PREVIO INDENIZADO", "P", "_SAL_MENSAL/30*_QUANTIDADE"},
             {913, "13 PROPORCIONAL", "P", "_SAL_MENSAL/12*_QUANTIDADE"},
             {914, "13 INDENIZADO", "P", "_SAL_MENSAL/12*_QUANTIDADE"},
             {944, "FERIAS EM DOBRO", "P", "_SAL_MENSAL*_QUANTIDADE"},
             {945, "FERIAS INDENIZADAS", "P", "_SAL_MENSAL/12*_QUANTIDADE"},
             {946, "FERIAS VENCIDAS", "P", "_SAL_MENSAL*_QUANTIDADE"},
             {947, "FERIAS PROPORCIONAIS", "P", "_SAL_MENSAL/12*_QUANTIDADE"},
             {949, "SALDO DE SALARIO", "P", "_SAL_MENSAL/30*_QUANTIDADE"},
             {950, "AVISO PREVIO DESCONTADO", "D", "_SAL_MENSAL/30*_QUANTIDADE"}});
}

void Abre13DeMarco(TFolhaNaTela& folha, TMovtoLctoView& tela) {
  AbreMarco(folha, tela, 3, {{954, "13 SALARIO 1A PARCELA", "P", "_SAL_MEDIO/12*_QUANTIDADE/2"}});
}

void DigitaGozo(TFolhaNaTela& folha, TMovtoLctoView& tela, const QString& inicio, const QString& fim) {
  EXPECT_TRUE(TabAte(folha, tela.mFeriasGozoInicio));
  folha.Digita(inicio);
  folha.Tecla(Qt::Key_Return);
  folha.Digita(fim);
  folha.Tecla(Qt::Key_Return);
  folha.Tecla(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), tela.mFeriasDataPgto);
}

// The arrow down the list to the item of `codigo`, then Enter.
void Escolhe(TFolhaNaTela& folha, TComboComLista* lista, const QString& codigo) {
  ASSERT_EQ(QApplication::focusWidget(), lista) << qPrintable(lista->objectName());
  ASSERT_GE(lista->findData(codigo), 0) << qPrintable(codigo);
  for (int i = 0; i < 200 && lista->currentData().toString() != codigo; ++i) folha.Tecla(Qt::Key_Down);
  ASSERT_EQ(lista->currentData().toString(), codigo);
  folha.Tecla(Qt::Key_Return);
}

// The cause, the notice and its type, as a clerk types a resignation with
// worked notice from 01/03/2024; the focus ends on the dismissal date.
void DigitaAvisoDeMarco(TFolhaNaTela& folha, TMovtoLctoView& tela) {
  ASSERT_TRUE(TabAte(folha, tela.mAvisoPrevio));
  folha.Base.Dialogos.Responde("S", "Lança a rescisão?");
  folha.Digita("01032024");
  folha.Tecla(Qt::Key_Return);
  // No type nor cause yet: thirty days, the dismissal on the notice date, and no question.
  EXPECT_FALSE(folha.Base.Dialogos.Perguntas.contains("Lança a rescisão?"));
  EXPECT_FALSE(tela.mPanelDadosDaRescisao->isVisible());
  EXPECT_EQ(tela.mDiasDeAvisoPrevio->text(), "30");
  EXPECT_EQ(tela.mDataDesligamento->Data().toString(QStringLiteral("dd/MM/yyyy")), "01/03/2024");
  Escolhe(folha, tela.mTipoAvisoPrevio, "1");
  ASSERT_EQ(QApplication::focusWidget(), tela.mDiasDeAvisoPrevio);
  folha.Tecla(Qt::Key_Return);
  Escolhe(folha, tela.mCodAfastamentoHomolognet, QStringLiteral("SJ1"));
  EXPECT_EQ(tela.mDescrCausaAfastamentoHomolognet->text(), "Rescisão contratual a pedido do empregado");
  // The three there, the question: the termination's panel opens.
  EXPECT_TRUE(folha.Base.Dialogos.Perguntas.contains("Lança a rescisão?"));
  EXPECT_TRUE(tela.mPanelDadosDaRescisao->isVisible());
  EXPECT_FALSE(tela.LabelRescisaoProjetada1->isVisible());
  // The worked notice of a resignation: the dismissal thirty days after it.
  EXPECT_EQ(tela.mDataDesligamento->Data().toString(QStringLiteral("dd/MM/yyyy")), "31/03/2024");
  EXPECT_EQ(tela.LabelRescisaoProjetada2->text(), "31/03/2024");
  ASSERT_EQ(QApplication::focusWidget(), tela.mDescrCausaAfastamentoHomolognet);
  folha.Tecla(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), tela.mDataDesligamento);
}

