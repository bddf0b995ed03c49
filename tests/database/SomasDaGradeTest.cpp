// The sums a browse grid keeps under its summed columns: per group and in the
// footer, following the rows as they change.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTableView>
#include <QUuid>

#include "BaseTemporaria.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/RodapeDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"

namespace {

// The tax bands a fresh main database is seeded with, by kind.
class SomasDaGrade : public ::testing::Test {
 protected:
  // The panel is bound to a table that is already open, over a connection whose random name keeps
  // each test's apart.
  SomasDaGrade()
      : base(false),
        c("somas-" + QUuid::createUuid().toString()),
        tabela(c, "TabelaCadTabela1", "SELECT * FROM TABELA1 WHERE DATA = '2024-02-29' ORDER BY TIPO, FAIXA", "TABELA1",
               "IDTABELA1") {
    c.DefineBanco(base.ArquivoPrincipal());
    c.Conecta();
    tabela.Abre();
    dono.resize(900, 400);
    painel = new TmMaisNovoMeuBrowse(&dono);
    painel->SourcePrincipal1->DefineDataSet(&tabela);
  }

  // An empty list of groups gives the same columns and sums without grouping.
  TVisaoDoCadastro Visao(const QStringList& grupos) const {
    TVisaoDoCadastro v;
    v.Acrescenta("TIPO", "Tipo", TEditorDaColuna::Texto, 60);
    v.Acrescenta("FAIXA", "Faixa", TEditorDaColuna::Texto, 60);
    TColunaDaVisao& teto = v.Acrescenta("TETO", "Teto", TEditorDaColuna::Moeda, 120);
    teto.Soma = true;
    TColunaDaVisao& deducao = v.Acrescenta("DEDUCAO", "Dedução", TEditorDaColuna::Moeda, 120);
    deducao.Soma = true;
    // The third section is what a zero sum shows, a lone blank; the blank opening the first puts
    // one before each positive sum.
    deducao.Formato = " ,0.00; ,0.00; ";
    v.Agrupamento = grupos;
    return v;
  }

  // What the database says each kind's bands add up to, as the grid writes it.
  QString SomaNoBanco(const QString& coluna, const QString& tipo = QString()) const {
    // The kind goes into the SQL unquoted, so it must read as a valid literal; left empty, the sum
    // covers all the kinds, as the footer does.
    const QString onde = tipo.isEmpty() ? QString() : " AND TIPO = " + tipo;
    return base.Consulta("SELECT CAST(SUM(" + coluna + ") AS NUMERIC(18,2)) FROM TABELA1 WHERE DATA = '2024-02-29'" + onde)
        .value(0);
  }
  // Expects a non-negative number with a decimal point. Dots go in from the right, so an insertion
  // never shifts the places still to come: "1234567.89" takes one at 4, then at 1, and returns
  // "1.234.567,89".
  static QString Brasileiro(QString ponto) {
    const int virgula = ponto.indexOf('.');
    QString inteiro = ponto.left(virgula);
    for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, '.');
    return inteiro + "," + ponto.mid(virgula + 1);
  }

  // Members are destroyed in reverse order: dono goes before the table, the table before its
  // connection, and the database last.
  TBaseTemporaria base;
  TConexao c;
  TTabela tabela;
  QWidget dono;
  TmMaisNovoMeuBrowse* painel = nullptr;
};

TEST_F(SomasDaGrade, GrupoERodapeSomamComoOBanco) {
  painel->DefineVisao(Visao({"TIPO"}));
  TAgrupamentoDaGrade* grade = painel->Agrupamento();
  // Watches the model until the test ends and aborts on any inconsistency.
  QAbstractItemModelTester consistencia(grade, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const int teto = painel->Filtro()->ColunaDoCampo("TETO");
  const int deducao = painel->Filtro()->ColunaDoCampo("DEDUCAO");
  ASSERT_TRUE(grade->TemSomas());
  QStringList grupos;
  for (int l = 0; l < grade->rowCount(); ++l) {
    if (!grade->EhGrupo(l)) continue;
    // Keeps all that follows the first ": ", so "Tipo: 1" gives "1", which then filters the
    // database's sum.
    const QString tipo = grade->index(l, 0).data(TAgrupamentoDaGrade::kPapelDoGrupo).toString().section(": ", 1);
    grupos << tipo;
    EXPECT_EQ(grade->index(l, teto).data(TAgrupamentoDaGrade::kPapelDaSoma).toString(),
              Brasileiro(SomaNoBanco("TETO", tipo)))
        << tipo.toStdString();
    const QString somaDaDeducao = Brasileiro(SomaNoBanco("DEDUCAO", tipo));
    EXPECT_EQ(grade->index(l, deducao).data(TAgrupamentoDaGrade::kPapelDaSoma).toString(),
              somaDaDeducao == "0,00" ? " " : " " + somaDaDeducao)
        << tipo.toStdString();
    // Columns without a sum carry none.
    EXPECT_FALSE(grade->index(l, painel->Filtro()->ColunaDoCampo("FAIXA")).data(TAgrupamentoDaGrade::kPapelDaSoma).isValid());
  }
  // Without this, a grid with no group rows would pass the loop unchecked.
  EXPECT_GE(grupos.size(), 2);
  EXPECT_EQ(grade->TextoDoRodape(teto), Brasileiro(SomaNoBanco("TETO")));
  EXPECT_EQ(painel->mRodape->Texto(deducao), " " + Brasileiro(SomaNoBanco("DEDUCAO")));
  // The owner is never shown, so isVisible() would be false here whatever the footer's own state.
  EXPECT_TRUE(painel->mRodape->isVisibleTo(&dono));
}

// A value changed in a row changes its group's sum and the footer at once;
// without groups the footer still sums.
TEST_F(SomasDaGrade, SomaSegueOValorMudado) {
  painel->DefineVisao(Visao({"TIPO"}));
  TAgrupamentoDaGrade* grade = painel->Agrupamento();
  const int teto = painel->Filtro()->ColunaDoCampo("TETO");
  const Moeda antes = grade->SomaDoRodape(teto);
  // Stops at the first data row; with a single grouping level, the row just above it is its
  // group's header.
  int linha = 0;
  while (grade->EhGrupo(linha)) ++linha;
  int grupo = linha - 1;
  const QString somaDoGrupo = grade->index(grupo, teto).data(TAgrupamentoDaGrade::kPapelDaSoma).toString();
  const Moeda valor = Moeda::DeTexto(grade->index(linha, teto).data(Qt::EditRole).toString()).value();
  // Group headers take up grid rows, so the position must be translated to the table's own.
  tabela.MoveParaLinha(painel->LinhaDoModelo(grade->index(linha, 0)));
  tabela.Edita();
  // The table takes a point as decimal separator and refuses a comma.
  tabela.DefineValor("TETO", (valor + Moeda::DeInteiro(100)).Texto(2, '.'));
  tabela.Grava();
  // Expected from the sum held before, not from the database: the sums follow the rows in memory,
  // and this test applies nothing itself.
  EXPECT_EQ(grade->SomaDoRodape(teto), antes + Moeda::DeInteiro(100));
  EXPECT_NE(grade->index(grupo, teto).data(TAgrupamentoDaGrade::kPapelDaSoma).toString(), somaDoGrupo);

  // Regrouping must keep the edited value, so the same total is expected.
  painel->DefineVisao(Visao({}));
  EXPECT_EQ(painel->Agrupamento()->SomaDoRodape(teto), antes + Moeda::DeInteiro(100));
}

}  // namespace
