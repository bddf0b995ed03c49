// The health-plan payments of an employee's month, from the grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>

#include "FolhaNaTela.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ModeloDaTabela.h"
#include "database/Tabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/forms/AberturasDaFolha.h"
#include "payroll/forms/GradeDeFuncionarios.h"
#include "payroll/forms/Moviment.h"
#include "payroll/forms/uMovPlanoSaude.h"
#include "payroll/uDMMovimento.h"

namespace {

TMovPlanoSaude* PlanosAbertos() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* form = qobject_cast<TMovPlanoSaude*>(w); form && form->isVisible()) return form;
  return nullptr;
}

// The lookup editor of `campo` in the grid's row `linha`, open.
QComboBox* AbreLista(TMovPlanoSaude& form, int linha, const QString& campo) {
  form.cxGrid1->FocaCelula(linha, campo);
  form.cxGrid1->mMeuBrowse1DBTableView1->edit(form.cxGrid1->mMeuBrowse1DBTableView1->currentIndex());
  TFolhaNaTela::Processa();
  return qobject_cast<QComboBox*>(QApplication::focusWidget());
}

QStringList Itens(const QComboBox& lista) {
  QStringList itens;
  for (int i = 1; i < lista.count(); ++i) itens << lista.itemText(i);
  return itens;
}

}  // namespace

// Two operators among other participants, two dependants of the worker and a
// saved payment for the first one: the screen offers only the operators while
// the list is open, a pick of an operator shows its document and is saved at
// once, and a pick of a dependant brings that dependant's own plan value.
TEST(PlanoDeSaude, OperadorasDependentesEValores) {
  TFolhaNaTela folha;
  const qint32 id = folha.Empresa("SELECT IDFUNCIONARIO FROM TRABALHADOR WHERE CODIGO = '    1-9'").value(0).toInt();
  folha.Empresa(QStringLiteral("UPDATE TRABALHADOR SET CPFTRAB = '52998224725' WHERE IDFUNCIONARIO = %1").arg(id));
  for (const QString& sql :
       {QStringLiteral("INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, RAZ_SOCIAL, TIPOPARTICIPANTE, CPF_CNPJ, REGANS) "
                       "VALUES (7101, 'SAUDE BOA', 'SAUDE BOA OPERADORA LTDA', '30', '11222333000181', '123456')"),
        QStringLiteral("INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, RAZ_SOCIAL, TIPOPARTICIPANTE, CPF_CNPJ, REGANS) "
                       "VALUES (7102, 'VIDA PLENA', 'VIDA PLENA SAUDE S/A', '30', '04252011000110', '654321')"),
        QStringLiteral("INSERT INTO PARTICIPANTES (IDPARTICIPANTE, NOME, RAZ_SOCIAL, TIPOPARTICIPANTE, CPF_CNPJ) "
                       "VALUES (7103, 'PAPELARIA', 'PAPELARIA CENTRAL LTDA', '01', '11444777000161')"),
        QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, CPFDEP, VLRPLANODESAUDE) "
                       "VALUES (7201, %1, 'ANA TESTE', '39053344705', 100.00)")
            .arg(id),
        QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, CPFDEP, VLRPLANODESAUDE) "
                       "VALUES (7202, %1, 'BIA TESTE', '11144477735', 150.00)")
            .arg(id),
        QStringLiteral("INSERT INTO MOVTO5PLANOSAUDE (IDMOVTO5PLANOSAUDE, IDFUNCIONARIO, COMPETENCIA, IDPARTICIPANTE, "
                       "VRPGTIT, IDFILHO, VLRPGDEP) VALUES (7301, %1, '202402', 7101, 300.00, 7201, 100.00)")
            .arg(id)})
    folha.Empresa(sql);
  folha.AbreComCtrlL();
  DMDaEmpresa().TabelaCadParticipantes().Reler();
  ASSERT_TRUE(AbrePlanoDeSaude(id, QStringLiteral("202402")));
  TFolhaNaTela::Processa();
  TMovPlanoSaude* form = PlanosAbertos();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->mLabelMes->text(), "Planos de Saude no mês 02/2024\n");
  EXPECT_EQ(form->mLabelFuncionario->text(), "ANA PRIMEIRA 1-9");
  EXPECT_EQ(form->mLabelDocumentos->text(), "CPF 52998224725    Admissao 02/01/2020");
  TTabela& planos = DMMovimento().Tabelas().TabelaMovto5PlanSaudeBrowse();
  ASSERT_EQ(planos.Quantidade(), 1);

  // The operator list: only type "30" while it is open, every participant after.
  form->cxGrid1->Novo();
  QComboBox* operadoras = AbreLista(*form, 1, QStringLiteral("IDPARTICIPANTE"));
  ASSERT_TRUE(operadoras);
  EXPECT_EQ(Itens(*operadoras),
            (QStringList{"SAUDE BOA OPERADORA LTDA - SAUDE BOA", "VIDA PLENA SAUDE S/A - VIDA PLENA"}));
  operadoras->setCurrentIndex(operadoras->findData(7102));
  folha.Tecla(Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(DMDaEmpresa().TabelaPesquisaCadParticipantes().Filtrada());
  // Saved at once, with the operator's document in its column, not its key.
  EXPECT_EQ(folha.Empresa(QStringLiteral("SELECT IDPARTICIPANTE FROM MOVTO5PLANOSAUDE WHERE IDFUNCIONARIO = %1 "
                                         "ORDER BY IDMOVTO5PLANOSAUDE")
                              .arg(id)),
            (QStringList{"7101", "7102"}));
  planos.Ultimo();
  EXPECT_EQ(planos.Valor(QStringLiteral("OPERADORACPF_CNPJ")).toString().trimmed(), "04252011000110");

  // The saved row's dependant changed to the other: his own value, not the first one's.
  planos.Primeiro();
  QComboBox* dependentes = AbreLista(*form, 0, QStringLiteral("IDFILHO"));
  ASSERT_TRUE(dependentes);
  EXPECT_EQ(Itens(*dependentes), (QStringList{"ANA TESTE", "BIA TESTE"}));
  dependentes->setCurrentIndex(dependentes->findData(7202));
  folha.Tecla(Qt::Key_Return);
  ASSERT_TRUE(form->cxGrid1->Grava());
  EXPECT_EQ(folha.Empresa("SELECT IDFILHO || ';' || VLRPGDEP FROM MOVTO5PLANOSAUDE WHERE IDMOVTO5PLANOSAUDE = 7301"),
            QStringList{"7202;150.00"});
  form->close();
}

TEST(PlanoDeSaude, LarguraDaListaPelaJanelaPrincipal) {
  for (const auto& [janela, lista] : {std::pair{800, 160}, {1024, 160}, {1025, 210}, {1365, 210}, {1366, 300},
                                      {1399, 300}, {1400, 350}, {1920, 350}})
    EXPECT_EQ(LarguraDaListaDeFuncionarios(janela), lista) << janela;
}
