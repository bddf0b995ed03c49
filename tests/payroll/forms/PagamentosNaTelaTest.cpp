// The payments window of the month (grouped by what they pay, with their
// sums, one date for the normal payroll's rows), the closing window of a
// competence and the change lock, opened from the movement menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "Capturas.h"
#include "FolhaNaTela.h"
#include "datamodules/ArqMenus.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/RodapeDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Globais.h"
#include "foundation/forms/EditorDeData.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/FecharFolha.h"
#include "payroll/forms/uBloqueiaAlteracoes.h"
#include "payroll/forms/uPgtosDaFolha.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"

namespace {

template <typename T>
T* Aberta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* janela = qobject_cast<T*>(w); janela && janela->isVisible()) return janela;
  return nullptr;
}

// February's payments of "    1-9" (the normal payroll and the 13th salary's
// advance), a second worker's normal payment, and January's, which February
// does not show.
void PagamentosDeFevereiro(TFolhaNaTela& folha) {
  folha.NovoTrabalhador(QStringLiteral("    2-7"), QStringLiteral("BRUNO SEGUNDO"), Moeda::DeInteiro(2500));
  folha.Empresa("UPDATE TRABALHADOR SET CPFTRAB = '52998224725' WHERE CODIGO = '    1-9'");
  folha.Empresa("UPDATE TRABALHADOR SET CPFTRAB = '39053344705' WHERE CODIGO = '    2-7'");
  const QString insere = QStringLiteral(
      "INSERT INTO MOVTO4 (IDMOVTO4, IDFUNCIONARIO, IDMOVTO2, CPFBENEF, INFOPGTO_DTPGTO, INFOPGTO_TPPGTO, "
      "DETPGTOFL_PERREF, DETPGTOFL_IDEDMDEV, DETPGTOFL_VRLIQ, ESOCIALSTATUS) SELECT ?, IDFUNCIONARIO, -1, CPFTRAB, ?, "
      "'1', ?, ?, ?, ? FROM TRABALHADOR WHERE CODIGO = ?");
  struct Linha {
    int id;
    QDate data;
    const char* periodo;
    const char* identificador;
    const char* valor;
    const char* status;
    const char* codigo;
  };
  for (const Linha& l : {Linha{9001, QDate(2024, 2, 29), "2024-02", "N", "2714.19", "1", "    1-9"},
                         Linha{9002, QDate(2024, 2, 29), "2024-02", "D", "1500.00", "5", "    1-9"},
                         Linha{9003, QDate(2024, 2, 29), "2024-02", "N", "2283.45", "1", "    2-7"},
                         Linha{9004, QDate(2024, 1, 31), "2024-01", "N", "2714.19", "5", "    1-9"}})
    folha.Empresa(insere, {l.id, l.data, l.periodo, l.identificador, l.valor, l.status, l.codigo});
}

TPgtoDaFolha& AbrePagamentos() {
  AbreMovimento(8, 1);
  TFolhaNaTela::Processa();
  TPgtoDaFolha* janela = Aberta<TPgtoDaFolha>();
  EXPECT_NE(janela, nullptr);
  return *janela;
}

// The grid as shown: group rows "[caption] sum", data rows "code date value", in
// the browse's order inside each group.
QStringList GradeDosPagamentos(TPgtoDaFolha& janela) {
  QStringList linhas;
  TAgrupamentoDaGrade* grade = janela.mMeuBrowse1->Agrupamento();
  TFiltroDaGrade* filtro = janela.mMeuBrowse1->Filtro();
  const int codigo = filtro->ColunaDoCampo(QStringLiteral("CODIGO"));
  const int data = filtro->ColunaDoCampo(QStringLiteral("INFOPGTO_DTPGTO"));
  const int valor = filtro->ColunaDoCampo(QStringLiteral("DETPGTOFL_VRLIQ"));
  for (int l = 0; l < grade->rowCount(); ++l) {
    if (grade->EhGrupo(l)) {
      linhas << QLatin1Char('[') + grade->index(l, 0).data(TAgrupamentoDaGrade::kPapelDoGrupo).toString() + "] " +
                    grade->index(l, valor).data(TAgrupamentoDaGrade::kPapelDaSoma).toString().trimmed();
      continue;
    }
    linhas << grade->index(l, codigo).data().toString().trimmed() + QLatin1Char(' ') +
                  grade->index(l, data).data().toString() + QLatin1Char(' ') +
                  grade->index(l, valor).data().toString().trimmed();
  }
  return linhas;
}

TEST(PagamentosNaTela, OMesAgrupadoPeloQuePagaComSuasSomas) {
  TFolhaNaTela folha;
  PagamentosDeFevereiro(folha);
  folha.Empresa("INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME) VALUES (8701, '00010', 'PRODUCAO')");
  folha.Empresa("UPDATE TRABALHADOR SET IDDEPARTAMENTO = 8701 WHERE CODIGO = '    1-9'");
  folha.Empresa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, DIASTRABALHADOS) "
                "SELECT 8801, IDFUNCIONARIO, '202402', 30 FROM TRABALHADOR WHERE CODIGO = '    1-9'");
  folha.Empresa("UPDATE MOVTO4 SET IDMOVTO2 = 8801 WHERE IDMOVTO4 = 9001");
  TPgtoDaFolha& janela = AbrePagamentos();
  EXPECT_EQ(janela.mCompetencia->text(), "202402");
  EXPECT_EQ(janela.mTitulo->text(), "Pagamento da Folha 02/2024");
  EXPECT_EQ(janela.mMesPgtoDaFolha->currentText(), "1. Ultimo dia do mesmo mês não paga no Sábado");
  EXPECT_FALSE(janela.mMesPgtoDaFolha->isEnabled());
  EXPECT_EQ(GradeDosPagamentos(janela),
            (QStringList{"[Identificador do Movimento: D - 13ºSalário] 1.500,00", "1-9 29/02/2024 1.500,00",
                         "[Identificador do Movimento: N - Folha Normal] 4.997,64", "2-7 29/02/2024 2.283,45",
                         "1-9 29/02/2024 2.714,19"}));
  const int valor = janela.mMeuBrowse1->Filtro()->ColunaDoCampo(QStringLiteral("DETPGTOFL_VRLIQ"));
  EXPECT_EQ(janela.mMeuBrowse1->mRodape->Texto(valor).trimmed(), "6.497,64");

  // Hidden, for the office to bring into view: the worker's department by its
  // code and the days worked of the month the payment belongs to.
  const TVisaoDoCadastro& visao = janela.mMeuBrowse1->Visao();
  for (const char* campo : {"CODDEPARTA", "DIASTRABALHADOS"}) {
    ASSERT_NE(visao.Coluna(campo), nullptr) << campo;
    EXPECT_TRUE(visao.Coluna(campo)->Oculta) << campo;
  }
  EXPECT_EQ(visao.Coluna("CODDEPARTA")->Titulo, "Departamento");
  EXPECT_EQ(visao.Coluna("CODDEPARTA")->ColunasDaPesquisa, QStringList({"CODIGO", "NOME"}));
  TTabela& pagamentos = DMMovimento().Tabelas().TabelaMovto4Browse();
  ASSERT_TRUE(pagamentos.Localiza({"IDMOVTO4"}, {9001}));
  EXPECT_EQ(pagamentos.Valor("CODDEPARTA").toString(), "00010");
  EXPECT_EQ(pagamentos.Valor("DIASTRABALHADOS").toInt(), 30);
  ASSERT_TRUE(pagamentos.Localiza({"IDMOVTO4"}, {9003}));
  EXPECT_TRUE(pagamentos.Valor("CODDEPARTA").isNull()) << "a worker without a department";
  EXPECT_TRUE(pagamentos.Valor("DIASTRABALHADOS").isNull()) << "a payment of no month header";

  // The left arrow: January's row alone, and the working date on its last day.
  janela.mBotaoMesAnterior->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(DataAtual, QDate(2024, 1, 31));
  EXPECT_EQ(janela.mTitulo->text(), "Pagamento da Folha 01/2024");
  EXPECT_EQ(GradeDosPagamentos(janela),
            (QStringList{"[Identificador do Movimento: N - Folha Normal] 2.714,19", "1-9 31/01/2024 2.714,19"}));
}

// "Preenche a Mesma Data de Pgto": the normal payroll's rows of the month take
// the date typed; the others, and every row on an answer that is no date, stay.
TEST(PagamentosNaTela, UmaDataParaAFolhaNormal) {
  TFolhaNaTela folha;
  PagamentosDeFevereiro(folha);
  TPgtoDaFolha& janela = AbrePagamentos();
  const QString datas = QStringLiteral("SELECT IDMOVTO4 || ' ' || INFOPGTO_DTPGTO FROM MOVTO4 ORDER BY IDMOVTO4");
  const QStringList antes = folha.Empresa(datas);
  folha.Base.Dialogos.RespondeEntrada(QStringLiteral("31/02/2024"));
  janela.mBotaoMesmaData->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(datas), antes);
  EXPECT_EQ(folha.Base.Dialogos.Mensagens, QStringList{"'31/02/2024' não é uma data válida"});
  folha.Base.Dialogos.Limpa();
  folha.Base.Dialogos.RespondeEntrada(QStringLiteral("30/12/1899"));
  janela.mBotaoMesmaData->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(datas), antes);
  EXPECT_EQ(folha.Base.Dialogos.Mensagens, QStringList{"'30/12/1899' é anterior a 01/01/1900"});
  folha.Base.Dialogos.CancelaEntrada();
  janela.mBotaoMesmaData->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(datas), antes);

  folha.Base.Dialogos.RespondeEntrada(QStringLiteral(" 05/03/2024 "));
  janela.mBotaoMesmaData->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Base.Dialogos.Entradas.value(0), "Data de pagamento a lançar para os funcionários: ");
  EXPECT_EQ(folha.Empresa(datas),
            (QStringList{"9001 2024-03-05", "9002 2024-02-29", "9003 2024-03-05", "9004 2024-01-31"}));
  // Moved out of February, they leave its list.
  EXPECT_EQ(GradeDosPagamentos(janela),
            (QStringList{"[Identificador do Movimento: D - 13ºSalário] 1.500,00", "1-9 29/02/2024 1.500,00"}));
}

// Menu code 7: the workers with a header in the working month; its lock
// button opens the lock, which stores the day only for who may write the
// movement.
TEST(PagamentosNaTela, FechamentoEBloqueio) {
  TFolhaNaTela folha;
  folha.Empresa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO) SELECT 8001, IDFUNCIONARIO, "
                "'202402', 3000 FROM TRABALHADOR WHERE CODIGO = '    1-9'");
  AbreMovimento(7, 1);
  TFolhaNaTela::Processa();
  TFechamentoDaFolha* fechamento = Aberta<TFechamentoDaFolha>();
  ASSERT_TRUE(fechamento);
  EXPECT_EQ(fechamento->mTitulo->text(), "Fechar Folha 02/2024");
  TTabela* mes = fechamento->mMeuBrowse1->Tabela();
  ASSERT_TRUE(mes);
  ASSERT_EQ(mes->Quantidade(), 1);
  EXPECT_EQ(mes->Valor(QStringLiteral("NOME")).toString().trimmed(), "ANA PRIMEIRA");

  fechamento->mBotaoBloquear->click();
  TFolhaNaTela::Processa();
  TBloqueiaAlteracoes* bloqueio = Aberta<TBloqueiaAlteracoes>();
  ASSERT_TRUE(bloqueio);
  const QString gravado = QStringLiteral("SELECT COALESCE(CAST(BLOQUEIAALTERACOES AS VARCHAR(10)), '') FROM CADEMP");
  const QStringList antes = folha.Empresa(gravado);
  bloqueio->mDataFinal->DefineData(QDate(2024, 2, 29));
  NivelDoUsuario = 5;
  bloqueio->mBotaoOk->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(gravado), antes);
  EXPECT_EQ(folha.Base.Dialogos.Mensagens, QStringList{"Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"});
  EXPECT_TRUE(bloqueio->isVisible());

  NivelDoUsuario = 0;
  folha.Base.Dialogos.Limpa();
  bloqueio->mBotaoOk->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(gravado), QStringList{"2024-02-29"});
  EXPECT_EQ(EmpresaAtual().BloqueiaAlteracoes, QDate(2024, 2, 29));
  EXPECT_EQ(folha.Base.Dialogos.Mensagens,
            QStringList{"Pronto, não aceitrá mais lançamentos antes de 29/02/2024. Se precisar fazer lançamentos "
                        "retroativos, mude o fechamento para uma data maior que a dos lançamentos"});
  EXPECT_EQ(Aberta<TBloqueiaAlteracoes>(), nullptr);

  // Reopening (an earlier date) asks the same level, and both moves stay recorded.
  fechamento->mBotaoBloquear->click();
  TFolhaNaTela::Processa();
  bloqueio = Aberta<TBloqueiaAlteracoes>();
  ASSERT_TRUE(bloqueio);
  bloqueio->mDataFinal->DefineData(QDate(2024, 1, 31));
  NivelDoUsuario = 5;
  folha.Base.Dialogos.Limpa();
  bloqueio->mBotaoOk->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(gravado), QStringList{"2024-02-29"});
  EXPECT_EQ(folha.Base.Dialogos.Mensagens, QStringList{"Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"});
  NivelDoUsuario = 0;
  bloqueio->mBotaoOk->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(gravado), QStringList{"2024-01-31"});
  EXPECT_EQ(folha.Empresa("SELECT COALESCE(CAST(ANTERIOR AS VARCHAR(12)), '-') || ';' || CAST(NOVO AS VARCHAR(12)) "
                          "FROM BLOQUEIOSALTERADOS ORDER BY NOVO DESC"),
            (QStringList{"-;2024-02-29", "2024-02-29;2024-01-31"}));
}

// A lock that would close a month whose normal run did not end is refused
// by the lock window, naming the month and the worker left: nothing stored,
// the window stays to choose an earlier day.
TEST(PagamentosNaTela, BloqueioRecusaUmMesPelaMetade) {
  TFolhaNaTela folha;
  folha.NovoTrabalhador(QStringLiteral("    2-7"), QStringLiteral("BRUNO SEGUNDO"), Moeda::DeInteiro(2500));
  folha.Empresa("INSERT INTO GERACAODAFOLHA (COMPETENCIA, EXECUCAO, FEITOS, TOTAL, SITUACAO) "
                "VALUES ('202401', 'N', 1, 2, 'I')");
  folha.Empresa("INSERT INTO GERACAODOTRABALHADOR (COMPETENCIA, EXECUCAO, IDFUNCIONARIO, SITUACAO) "
                "SELECT '202401', 'N', IDFUNCIONARIO, 'G' FROM TRABALHADOR WHERE CODIGO = '    1-9'");
  AbreMovimento(5, 1);
  TFolhaNaTela::Processa();
  TBloqueiaAlteracoes* bloqueio = Aberta<TBloqueiaAlteracoes>();
  ASSERT_TRUE(bloqueio);
  const QString gravado = QStringLiteral("SELECT COALESCE(CAST(BLOQUEIAALTERACOES AS VARCHAR(10)), '') || ';' || "
                                         "(SELECT COUNT(*) FROM BLOQUEIOSALTERADOS) FROM CADEMP");
  const QStringList antes = folha.Empresa(gravado);
  bloqueio->mDataFinal->DefineData(QDate(2024, 2, 29));
  bloqueio->mBotaoOk->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(gravado), antes);
  EXPECT_EQ(folha.Base.Dialogos.Mensagens,
            QStringList{"O bloqueio até 29/02/2024 fecharia um mês que não terminou de ser gerado. A geração de "
                        "01/2024 não terminou (1 de 2 trabalhadores); gere de novo. Faltam: 2-7."});
  EXPECT_TRUE(bloqueio->isVisible());

  folha.Base.Dialogos.Limpa();
  bloqueio->mDataFinal->DefineData(QDate(2023, 12, 31));
  bloqueio->mBotaoOk->click();
  TFolhaNaTela::Processa();
  EXPECT_EQ(folha.Empresa(gravado), QStringList{"2023-12-31;1"});
}

}  // namespace

TEST(Capturas, TPgtoDaFolha) {
  TFolhaNaTela folha;
  PagamentosDeFevereiro(folha);
  TPgtoDaFolha& janela = AbrePagamentos();
  janela.setWindowState(Qt::WindowNoState);
  janela.resize(1366, 600);
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(janela, QStringLiteral("TPgtoDaFolha")));
}

TEST(Capturas, TFechamentoDaFolhaETBloqueiaAlteracoes) {
  TFolhaNaTela folha;
  folha.NovoTrabalhador(QStringLiteral("    2-7"), QStringLiteral("BRUNO SEGUNDO"), Moeda::DeInteiro(2500));
  folha.Empresa("UPDATE TRABALHADOR SET CPFTRAB = '52998224725' WHERE CODIGO = '    1-9'");
  folha.Empresa("INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO) SELECT 8000 + IDFUNCIONARIO, "
                "IDFUNCIONARIO, '202402', ICONTRREMUNERACAOVRSALFX FROM TRABALHADOR");
  folha.TravaAte(QDate(2024, 1, 31));
  AbreMovimento(7, 1);
  TFolhaNaTela::Processa();
  TFechamentoDaFolha* fechamento = Aberta<TFechamentoDaFolha>();
  ASSERT_TRUE(fechamento);
  fechamento->setWindowState(Qt::WindowNoState);
  fechamento->resize(1100, 500);
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(*fechamento, QStringLiteral("TFechamentoDaFolha")));
  AbreMovimento(5, 1);
  TFolhaNaTela::Processa();
  TBloqueiaAlteracoes* bloqueio = Aberta<TBloqueiaAlteracoes>();
  ASSERT_TRUE(bloqueio);
  TFolhaNaTela::Processa();
  EXPECT_TRUE(SalvaCaptura(*bloqueio, QStringLiteral("TBloqueiaAlteracoes")));
}
