/*
 * Checks the rules of the event register: which codes a user may create or change, who counts as
 * privileged, the change of status for all events, and the questions asked before S-1010 records
 * are made. The fixture names CHEFE as privileged user and puts a known event 1 among those
 * already in the table. TProtecaoDeEventosReservados adds its rules to the shared dataset for as
 * long as it lives, so the tests keep it in a narrow scope. Refusals arrive as EErroDeBanco,
 * warnings as messages in base.Dialogos.
 */
#include <gtest/gtest.h>

#include <optional>

#include "BaseTemporaria.h"
#include "ESocialFalso.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/EventosReservados.h"
#include "registers/S1010DosEventos.h"
#include "registers/StatusDosEventos.h"
#include "registers/UsuarioPrivilegiado.h"

namespace {

// Serves in two ways: as the error thrown at a user without privilege, and as a mere message when
// a privileged one edits a reserved event.
const QString kNaoCrie =
    "Não crie eventos com codigo maior que 800. Os codigos acima de 800 sao reservados para o programa!";
const QString kReservados = "Os codigos acima de 800 sao reservados para o programa!";

class RegrasDoCadastroDeEventos : public ::testing::Test {
 protected:
  RegrasDoCadastroDeEventos() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    Instalacao().DefineValor("Seguranca/UsuariosPrivilegiados", "CHEFE");
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
    // Event 1 is removed first so that the insert cannot meet an existing one and its description
    // is known. The other events stay.
    base.Consulta("DELETE FROM EVENTOS WHERE CODIGO = 1");
    base.Consulta("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90001, 1, 'SALARIO', 'S')");
    Eventos().Reler();
  }
  static TTabela& Eventos() { return DMPrincipal().TabelaCadEventos(); }

  // The refusal a new event gets for `codigo`, typed as the window types it.
  std::optional<QString> Recusa(const QVariant& codigo, bool privilegiado) {
    // The protection must be in place before the value is set, and it ends with this call, so no
    // case leaves its rules to the next.
    TProtecaoDeEventosReservados protecao(Eventos(), {"CODIGO", "DESCRICAO"}, privilegiado);
    Eventos().Insere();
    // Stays without a value when the code is accepted, which keeps acceptance apart from an error
    // with an empty text.
    std::optional<QString> recusa;
    try {
      Eventos().DefineValor("CODIGO", codigo);
    } catch (const EErroDeBanco& e) {
      recusa = e.Texto();
    }
    // Stands outside the try so that the insert state ends after a refusal too; the next case
    // calls Insere again.
    Eventos().Cancela();
    return recusa;
  }

  TBaseTemporaria base;
};

TEST_F(RegrasDoCadastroDeEventos, CodigosAcimaDe799SoParaQuemEPrivilegiado) {
  struct Caso {
    QVariant codigo;
    bool privilegiado;
    std::optional<QString> recusa;
    QStringList mensagens;
  };
  const std::optional<QString> aceito;
  // 799 passes in silence for both users. With 801 they part: one is refused, the other accepted
  // with a warning. Privilege does not help with 0, negative or duplicate codes, and "960" given
  // as text is judged as the number.
  const Caso casos[] = {
      {799, false, aceito, {}},
      {799, true, aceito, {}},
      // Codes the program ships none under.
      {801, false, kNaoCrie, {}},
      {801, true, aceito, {kReservados}},
      {"960", false, kNaoCrie, {}},
      {0, false, "Codigo do evento Invalido!", {}},
      {-3, true, "Codigo do evento Invalido!", {}},
      {1, false, "Ja Existe Um Evento Com Esse Codigo !", {}},
      {1, true, "Ja Existe Um Evento Com Esse Codigo !", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo.toString().toStdString() + (c.privilegiado ? " privilegiado" : ""));
    // Messages add up in the shared dialogs, so they are cleared for each case to be compared
    // alone.
    base.Dialogos.Limpa();
    EXPECT_EQ(Recusa(c.codigo, c.privilegiado), c.recusa);
    EXPECT_EQ(base.Dialogos.Mensagens, c.mensagens);
  }
  // A text that is no number never reaches the column, but the check alone
  // refuses it as well.
  for (bool privilegiado : {false, true}) {
    try {
      ValidaCodigoDoEventoNoCadastro("abc", privilegiado);
      // Reached only if nothing was thrown. It records a failure without throwing, so the catch
      // below cannot hide it.
      ADD_FAILURE() << "aceitou abc";
    } catch (const EErroDeBanco& e) {
      EXPECT_EQ(e.Texto(), "Codigo do evento Invalido!");
    }
  }
}

TEST_F(RegrasDoCadastroDeEventos, EventoReservadoNaoMudaParaOsOutros) {
  // Written by SQL because the register's own check would be in the way of a code in the reserved
  // range.
  base.Consulta("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90002, 899, 'DO PROGRAMA', 'P')");
  Eventos().Reler();
  ASSERT_TRUE(Eventos().Localiza({"CODIGO"}, {899}));
  {
    // The blocks make sure one protection is gone before the next is set on the same dataset, and
    // that none is left for the last check.
    TProtecaoDeEventosReservados protecao(Eventos(), {"CODIGO", "DESCRICAO"}, false);
    Eventos().Edita();
    EXPECT_THROW(Eventos().DefineValor("DESCRICAO", "OUTRA"), EErroDeBanco);
    // The refusal must come before the value is taken, so the field still holds the stored text.
    EXPECT_EQ(Eventos().Valor("DESCRICAO").toString(), "DO PROGRAMA");
    Eventos().Cancela();

    // An ordinary event changes freely.
    ASSERT_TRUE(Eventos().Localiza({"CODIGO"}, {1}));
    Eventos().Edita();
    EXPECT_NO_THROW(Eventos().DefineValor("DESCRICAO", "SALARIO BASE"));
    Eventos().Cancela();
  }
  {
    TProtecaoDeEventosReservados protecao(Eventos(), {"CODIGO", "DESCRICAO"}, true);
    ASSERT_TRUE(Eventos().Localiza({"CODIGO"}, {899}));
    Eventos().Edita();
    EXPECT_NO_THROW(Eventos().DefineValor("DESCRICAO", "OUTRA"));
    EXPECT_EQ(base.Dialogos.Mensagens, QStringList{kNaoCrie});
    Eventos().Cancela();
  }
  // With the window closed the register is as the data module made it.
  ASSERT_TRUE(Eventos().Localiza({"CODIGO"}, {899}));
  Eventos().Edita();
  EXPECT_NO_THROW(Eventos().DefineValor("DESCRICAO", "OUTRA"));
  Eventos().Cancela();
}

// The setting holds CHEFE without blanks, while UsuarioAtual is filled up to ten characters. The
// whole name has to match: CHEF is only its beginning and is refused.
TEST_F(RegrasDoCadastroDeEventos, PrivilegioComparaONomeCompletadoComBrancos) {
  UsuarioAtual = "CHEFE     ";
  EXPECT_TRUE(UsuarioAtualPrivilegiado());
  UsuarioAtual = "CHEF      ";
  EXPECT_FALSE(UsuarioAtualPrivilegiado());
  UsuarioAtual = "FULANO    ";
  EXPECT_FALSE(UsuarioAtualPrivilegiado());
}

TEST_F(RegrasDoCadastroDeEventos, MudaStatusSoComUmStatusDeZeroAQuatroEmTodosOsEventos) {
  // Joins the status of every event into one text, with '-' for null, so a single comparison shows
  // whether some event changed. Statuses 1, null and 2 would give "1-2".
  const QString antes = base.Consulta("SELECT LIST(COALESCE(ESOCIALSTATUS, '-'), '') FROM EVENTOS").value(0);
  // The answer must be exactly one digit from 0 to 4. " 1" and "1 " show that blanks are not
  // trimmed away, "12" that a valid first digit is not enough, and "5" is the first value past the
  // range.
  for (const QString& resposta : {QString(" 1"), QString("5"), QString(), QString("12"), QString("1 "), QString("a")}) {
    SCOPED_TRACE(resposta.toStdString());
    base.Dialogos.Limpa();
    EXPECT_FALSE(MudaStatusDosEventos(Eventos(), resposta));
    EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Erro: Status invalido!"});
  }
  EXPECT_EQ(base.Consulta("SELECT LIST(COALESCE(ESOCIALSTATUS, '-'), '') FROM EVENTOS").value(0), antes);

  Eventos().MoveParaLinha(2);
  // Changing all events moves through the dataset or reads it again, yet the user must end on the
  // same event and out of edit state; the id kept here proves it.
  const QVariant naLinha = Eventos().Valor("IDEVENTO");
  base.Dialogos.Limpa();
  EXPECT_TRUE(MudaStatusDosEventos(Eventos(), "2"));
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  // IS DISTINCT FROM also counts a null status as different; with <> such rows would drop out and
  // a missed event would go unseen.
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM EVENTOS WHERE ESOCIALSTATUS IS DISTINCT FROM '2' "
                          "OR ESOCIALDATASTATUS IS NULL"),
            QStringList{"0"});
  // A count of zero wrong rows would hold for an empty table too, so this makes sure there were
  // events to change.
  EXPECT_GT(base.Consulta("SELECT COUNT(*) FROM EVENTOS").value(0).toInt(), 10);
  EXPECT_EQ(Eventos().Valor("IDEVENTO"), naLinha);
  EXPECT_FALSE(Eventos().EmEdicao());
}

TEST_F(RegrasDoCadastroDeEventos, S1010DoEventoAtualOuDeTodos) {
  TESocialFalso esocial;
  // Answers are used up in order, one for each question. "S" then "N" makes the record of event 1
  // only, "S" then "S" those of all marked events, and a first "N" ends the matter without the
  // second question: two, two and one make the five questions below.
  base.Dialogos.Responde("S");
  base.Dialogos.Responde("N");
  CriaS1010DoCadastroDeEventos(QVariant(1), RespostaDoUsuario("N"));
  base.Dialogos.Responde("S");
  base.Dialogos.Responde("S");
  CriaS1010DoCadastroDeEventos(QVariant(1), RespostaDoUsuario("N"));
  base.Dialogos.Responde("N");
  CriaS1010DoCadastroDeEventos(QVariant(1), RespostaDoUsuario("N"));
  EXPECT_EQ(esocial.Chamadas, (QStringList{"S-1010 N-1|", "S-1010 S-"}));
  EXPECT_EQ(base.Dialogos.Perguntas,
            (QStringList{"Cria os registros S-1010 para o eSocial no módulo Tovan eSocial?",
                         "Cria todos os eventos marcados? ou apenas o atual?",
                         "Cria os registros S-1010 para o eSocial no módulo Tovan eSocial?",
                         "Cria todos os eventos marcados? ou apenas o atual?",
                         "Cria os registros S-1010 para o eSocial no módulo Tovan eSocial?"}));
}

}  // namespace
