/*
 * Checks the rules of the worker register: when a worker counts as dismissed, which categories
 * have no employment bond, which admission event is created, and how an empty MATRICULA is filled.
 * The first tests call plain functions with values, and the admission test uses scripted dialogs
 * and a fake eSocial that records calls. Only the last one opens a temporary company, since it
 * follows a filled value through the dataset into the table.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "ESocialFalso.h"
#include "EmpresaTemporaria.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/CategoriasSemVinculo.h"
#include "registers/DesligamentoDoTrabalhador.h"
#include "registers/MatriculaPadrao.h"

namespace {

TEST(RegrasDoCadastroDeTrabalhadores, SoUmaDataDeDesligamentoDe1900EmDianteTiraOTrabalhadorDaLista) {
  struct Caso {
    const char* nome;
    QVariant data;
    bool desligado;
  };
  // The limit is the first day of 1900, itself included: 31/12/1899 does not count and 01/01/1900
  // does. Null, missing, zero and empty values mean still employed. The text 08/03/2024 is read
  // with the day first.
  const Caso casos[] = {
      {"nulo", QVariant(QMetaType(QMetaType::QDate)), false},
      {"sem valor", QVariant(), false},
      {"data zero", DataZero(), false},
      {"antes de 1900", QDate(1899, 12, 31), false},
      {"texto vazio", QString(), false},
      {"1900", QDate(1900, 1, 1), true},
      {"desligado", QDate(2024, 3, 8), true},
      {"data e hora", QDateTime(QDate(2024, 3, 8), QTime(0, 0)), true},
      {"como a grade mostra", QStringLiteral("08/03/2024"), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TrabalhadorDesligado(c.data), c.desligado);
  }
}

TEST(RegrasDoCadastroDeTrabalhadores, CategoriaSemVinculoEscolheOS2300) {
  // Sixteen categories are listed below, so the size and the loop together prove that the set
  // holds these and no others.
  EXPECT_EQ(CategoriasSemVinculo().size(), 16);
  for (const char* categoria : {"201", "202", "304", "401", "410", "701", "721", "722", "723", "731", "734", "738", "761",
                                "771", "901", "902"})
    EXPECT_TRUE(CategoriaSemVinculo(QString::fromLatin1(categoria))) << categoria;
  // The whole code must match: "721 " fails for its trailing blank and "7" for being only a
  // beginning.
  for (const QVariant& categoria : {QVariant(QStringLiteral("101")), QVariant(QString()), QVariant(),
                                    QVariant(QStringLiteral("721 ")), QVariant(QStringLiteral("7"))})
    EXPECT_FALSE(CategoriaSemVinculo(categoria)) << categoria.toString().toStdString();
}

TEST(RegrasDoCadastroDeTrabalhadores, SoOSimCriaAAdmissaoNoESocialDoEventoDaCategoria) {
  TDialogosRoteirizados dialogos;
  TESocialFalso esocial;
  BDPrincipal().PastaBase.clear();  // no base folder to return to
  // The flag chooses the event, false for S-2200 and true for S-2300. Of the four answers only "S"
  // creates it; the empty one counts as no, so four questions lead to two calls.
  dialogos.Responde("S");
  CriaAdmissaoESocial(false, RespostaDoUsuario("N"));
  dialogos.Responde("S");
  CriaAdmissaoESocial(true, RespostaDoUsuario("N"));
  dialogos.Responde("N");
  CriaAdmissaoESocial(true, RespostaDoUsuario("N"));
  dialogos.Responde("");
  CriaAdmissaoESocial(false, RespostaDoUsuario("N"));
  EXPECT_EQ(esocial.Chamadas, (QStringList{"cria 2200", "cria 2300"}));
  EXPECT_EQ(dialogos.Perguntas,
            (QStringList{"Cria os registros S-2200 para o eSocial no módulo Tovan eSocial?",
                         "Cria os registros S-2300 para o eSocial no módulo Tovan eSocial?",
                         "Cria os registros S-2300 para o eSocial no módulo Tovan eSocial?",
                         "Cria os registros S-2200 para o eSocial no módulo Tovan eSocial?"}));
}

TEST(RegrasDoCadastroDeTrabalhadores, MatriculaVaziaRecebeEmpresaPontoECodigoComZeros) {
  // The blanks in front of the code become zeros: "   12-3" has three, which gives 00012-3 after
  // the company's 001 and a point. A code without blanks is joined as it is.
  EXPECT_EQ(MatriculaPadrao("001", "   12-3"), "001.00012-3");
  EXPECT_EQ(MatriculaPadrao("001", "12345-6"), "001.12345-6");

  UsuarioAtual = "FULANO    ";
  NivelDoUsuario = 0;
  TEmpresaTemporaria empresa;
  ASSERT_TRUE(DMDaEmpresa().AbreTabelas());
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (1, '   12-3', 'ANA')");
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, MATRICULA) VALUES (2, '   13-1', 'BIA', 'M-77')");
  TTabela& t = DMDaEmpresa().TabelaCadFuncionarios();
  // Both workers were inserted by SQL, so the dataset is read again before it can find them.
  t.Reler();

  // A row standing still is put in edit state and written like any change.
  ASSERT_TRUE(t.Localiza({"IDFUNCIONARIO"}, {1}));
  // Returns true when it filled the field. The row is then left in edit state and nothing is
  // stored until the caller runs Grava.
  EXPECT_TRUE(PreencheMatriculaAoEntrar(t, t.Valor("MATRICULA").toString(), "001", t.Valor("CODIGO").toString()));
  EXPECT_TRUE(t.EmEdicao());
  EXPECT_EQ(t.Valor("MATRICULA").toString(), "001.00012-3");
  ASSERT_TRUE(t.Grava());
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT MATRICULA FROM TRABALHADOR WHERE IDFUNCIONARIO = 1"),
            QStringList{"001.00012-3"});

  ASSERT_TRUE(t.Localiza({"IDFUNCIONARIO"}, {2}));
  // M-77 is already there, so the call returns false and must not open the row for editing, which
  // would leave a change pending that nobody made.
  EXPECT_FALSE(PreencheMatriculaAoEntrar(t, t.Valor("MATRICULA").toString(), "001", t.Valor("CODIGO").toString()));
  EXPECT_FALSE(t.EmEdicao());
  EXPECT_EQ(t.Valor("MATRICULA").toString(), "M-77");
}

}  // namespace
