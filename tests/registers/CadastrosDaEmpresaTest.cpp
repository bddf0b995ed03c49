/*
 * Checks the company's registers (job titles, schedules, departments, dependants, worker history
 * and accounting groups) against a temporary company database. Rows usually go in through
 * InsereNoRegistro, DefineValor and GravaNoRegistro, and plain SQL then confirms what was really
 * stored. Other rows are written by direct SQL, and the table objects are reread with Reler before
 * a test relies on them. Refusals come back either as exceptions while a value is set, or as a
 * false result with the text recorded in empresa.Dialogos. The tests share process-wide state,
 * namely the data module and NivelDoUsuario, which the fixture sets up again for each test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EmpresaTemporaria.h"
#include "datamodules/CadastrosDaEmpresa.h"
#include "datamodules/ConsultasDaEmpresa.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/Globais.h"
#include "foundation/Moeda.h"
#include "registers/CadEmpresa.h"
#include "registers/HistoricoDoFuncionario.h"
#include "registers/IdadeDoDependente.h"
#include "registers/RegistrosDaEmpresa.h"
#include "registers/RotinasDosCadastros.h"

namespace {

// The same text is expected by both routes: carried by the exception when the value is set, and
// recorded by the dialogs when the save fails.
const QString kCargoRepetido = "Já Existe Um Cargo Com Esse Código !";

// The temporary company is a member, so it exists before the constructor body opens the tables,
// and each test starts with a fresh one.
class CadastrosDaEmpresa : public ::testing::Test {
 protected:
  CadastrosDaEmpresa() {
    // A global that outlives the fixture. Level 0 lets the saves through, while level 4 is refused
    // in SemPermissaoNadaEhGravado.
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
  }
  static TDMDaEmpresa& DM() { return DMDaEmpresa(); }
  // The refusals the update-error box showed.
  QString Recusas() const {
    // Joins the recorded lists and the messages into one text. No line break separates the last
    // list from the first message: a list "A" with messages "B" and "C" gives "AB", a break, then
    // "C". Callers should therefore search it with contains, not compare whole lines.
    QStringList textos;
    for (const auto& lista : empresa.Dialogos.Listas) textos << lista.second.join(" ");
    return textos.join("\n") + empresa.Dialogos.Mensagens.join("\n");
  }
  // Returns false only when the save itself is refused. A repeated code throws EErroDeBanco from
  // DefineValor before the save is reached, and that exception goes on to the caller.
  bool NovoCargo(const QString& codigo, const QString& descricao) {
    TTabela& t = DM().TabelaCadCargos();
    Registros::InsereNoRegistro(t);
    t.DefineValor("CODIGO", codigo);
    t.DefineValor("DESCRICAO", descricao);
    return Registros::GravaNoRegistro(Registros::TModulo::Empresa, t);
  }

  TEmpresaTemporaria empresa;
};

// Uniqueness is checked at two moments, because a code that was free when typed may be taken by
// the time the row is saved.
TEST_F(CadastrosDaEmpresa, CodigoRepetidoEhRecusadoAoDigitarENaGravacao) {
  ASSERT_TRUE(NovoCargo("001", "AUXILIAR"));
  TTabela& t = DM().TabelaCadCargos();

  // While typing: the value is refused and the row keeps what it had.
  Registros::InsereNoRegistro(t);
  try {
    t.DefineValor("CODIGO", "001");
    // FAIL leaves the test at once, so the checks below run only after the expected exception.
    FAIL() << "o código repetido foi aceito";
  } catch (const EErroDeBanco& erro) {
    EXPECT_EQ(erro.Texto(), kCargoRepetido);
  }
  // Null and empty text are both accepted as "no code": what matters is that the refused "001" did
  // not stay in the row.
  EXPECT_TRUE(t.Valor("CODIGO").isNull() || t.Valor("CODIGO").toString().isEmpty());
  // Drops the pending insert so that the second half starts from a new row.
  t.Cancela();

  // A row that reaches the write with a code another station saved meanwhile
  // is refused there.
  Registros::InsereNoRegistro(t);
  // "002" is still free here, so the check while typing lets it pass.
  t.DefineValor("CODIGO", "002");
  t.DefineValor("DESCRICAO", "OUTRO");
  // Direct SQL goes around the table object and stands in for the other station: the stored "001"
  // becomes "002" under the pending row.
  DM().ConnectionDaEmpresa().Executa("UPDATE CARGOS SET CODIGO = '002' WHERE CODIGO = '001'");
  EXPECT_FALSE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, t));
  EXPECT_TRUE(Recusas().contains(kCargoRepetido)) << Recusas().toStdString();
  // A single description proves that "OUTRO" was not stored beside the renamed row.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT DESCRICAO FROM CARGOS"), QStringList{"AUXILIAR"});
}

// Saving an edited row must not count that row's own code as a duplicate. The second half checks
// the record read after a successful search and after a failed one.
TEST_F(CadastrosDaEmpresa, MudarSoADescricaoPassaPeloProprioCodigo) {
  ASSERT_TRUE(NovoCargo("001", "AUXILIAR"));
  ASSERT_TRUE(ClssCadCargosLocaliza("CODIGO", "001"));
  TTabela& t = DM().TabelaCadCargos();
  t.Edita();
  t.DefineValor("DESCRICAO", "AUXILIAR ADMINISTRATIVO");
  EXPECT_TRUE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, t)) << Recusas().toStdString();
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT DESCRICAO FROM CARGOS"), QStringList{"AUXILIAR ADMINISTRATIVO"});

  TClssCadCargos cargo;
  ASSERT_TRUE(ClssCadCargosLocaliza("CODIGO", "001"));
  ClssCadCargosLeRegistro(cargo);
  EXPECT_TRUE(cargo.Encontrado);
  EXPECT_EQ(cargo.Descricao, "AUXILIAR ADMINISTRATIVO");
  EXPECT_FALSE(ClssCadCargosLocaliza("CODIGO", "999"));
  // A fresh record, so nothing can be left over from the previous read. After the failed search it
  // must hold the placeholder text, not the data of the last job title found.
  TClssCadCargos outro;
  ClssCadCargosLeRegistro(outro);
  EXPECT_EQ(outro.Descricao, "(Cargo Não Encontrado)");
  EXPECT_FALSE(outro.Encontrado);
}

// Runs the required-field checks of several registers from one table of cases, then the department
// and schedule code checks by themselves.
TEST_F(CadastrosDaEmpresa, ChecagensDeCadaCadastro) {
  struct Caso {
    TTabela* tabela;
    const char* coluna;
    // An empty string means the column is left unset, not that an empty value is assigned.
    const char* valor;
    const char* exigida;
    const char* recusa;
  };
  const Caso casos[] = {
      {&DM().TabelaCadCargos(), "CODIGO", "", "DESCRICAO", "O Codigo do Cargo Nao Pode Estar Vazio"},
      {&DM().TabelaCadHorarios(), "CODIGO", "", "DESCRICAO", "O Codigo do Horario Nao Pode Estar Vazio"},
      {&DM().TabelaCadLotacaoTribut(), "CODIGO", "", "DESCRICAO", "O Codigo da Lotacao Tributaria Nao Pode Estar Vazio"},
      {&DM().TabelaCadDepartamentos(), "CODIGO", "", "NOME", "O Codigo do Departamento Nao Pode Estar Vazio"},
      {&DM().TabelaCadHorarios(), "CODIGO", "H1", "DESCRICAO", "Erro: o campo Descricao não pode estar vazio!"},
      {&DM().TabelaCadDepartamentos(), "CODIGO", "D1", "NOME", "Erro: o campo Nome não pode estar vazio!"},
      {&DM().TabelaCadContas(), "CONTA", "", nullptr, "O Codigo da Conta Nao Pode Estar Vazio"},
  };
  for (const Caso& c : casos) {
    // Clears the earlier refusals, so a case cannot pass on the message of the one before it.
    empresa.Dialogos.Limpa();
    TTabela& t = *c.tabela;
    // Two registers appear twice in the cases with no Cancela in between, so a new insert must
    // work straight after a refused save.
    Registros::InsereNoRegistro(t);
    // Tests the first character: "" starts with the terminator and skips the assignment, while
    // "H1" is assigned.
    if (*c.valor) t.DefineValor(c.coluna, c.valor);
    EXPECT_FALSE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, t)) << c.recusa;
    EXPECT_TRUE(Recusas().contains(QString::fromUtf8(c.recusa))) << Recusas().toStdString();
  }
  // The department's own message while typing.
  Registros::InsereNoRegistro(DM().TabelaCadDepartamentos());
  DM().TabelaCadDepartamentos().DefineValor("CODIGO", "D1");
  DM().TabelaCadDepartamentos().DefineValor("NOME", "VENDAS");
  ASSERT_TRUE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, DM().TabelaCadDepartamentos()))
      << Recusas().toStdString();
  // The register still stands on the D1 row just saved, so the code found belongs to the current
  // row and is accepted.
  EXPECT_TRUE(ValidaCodigoDepartamento(QVariant("D1")));  // its own code
  // On a new row the same D1 belongs to another department, and the same call must now throw.
  Registros::InsereNoRegistro(DM().TabelaCadDepartamentos());
  try {
    ValidaCodigoDepartamento(QVariant("D1"));
    // Unlike FAIL, ADD_FAILURE does not return, so the Cancela at the end still runs.
    ADD_FAILURE() << "código repetido aceito";
  } catch (const EErroDeBanco& erro) {
    EXPECT_EQ(erro.Texto(), "Já Existe Um Departamento Com Esse Código !");
  }
  // A code made of a single space is refused as well.
  EXPECT_THROW(ValidaCodigoHorario(QVariant(" ")), EErroDeBanco);
  DM().TabelaCadDepartamentos().Cancela();
}

// InsereNoRegistro returns the new row's key, which must lead back to the code through
// CodigoDoHorario.
TEST_F(CadastrosDaEmpresa, HorarioPelaChave) {
  TTabela& t = DM().TabelaCadHorarios();
  const int id = Registros::InsereNoRegistro(t).toInt();
  t.DefineValor("CODIGO", "MANHA");
  t.DefineValor("DESCRICAO", "08:00 AS 12:00");
  ASSERT_TRUE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, t)) << Recusas().toStdString();
  EXPECT_EQ(CodigoDoHorario(id), "MANHA");
  // A key with no row gives an empty string instead of an error.
  EXPECT_EQ(CodigoDoHorario(id + 1000), "");
  TClssCadHorarios horario;
  // The search table is a separate object from the register just saved, yet it must already find
  // the new row without an explicit reread.
  ASSERT_TRUE(DM().TabelaPesquisaCadHorarios().Localiza({"CODIGO"}, {"MANHA"}));
  ClssCadHorariosLeRegistro(horario);
  EXPECT_EQ(horario.Id, id);
  EXPECT_EQ(horario.Descricao, "08:00 AS 12:00");
}

TEST_F(CadastrosDaEmpresa, SemPermissaoNadaEhGravado) {
  NivelDoUsuario = 4;
  EXPECT_FALSE(NovoCargo("002", "VENDEDOR"));
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"));
  EXPECT_TRUE(empresa.ConsultaEmpresa("SELECT CODIGO FROM CARGOS").isEmpty());
  // Puts the global back for tests that do not use this fixture. The checks above are EXPECTs, so
  // this line is reached even when one of them fails.
  NivelDoUsuario = 0;
}

// The reference date is passed in, so the results do not depend on the day the test runs. Counting
// 28 months back from 2024-06-15 gives 2022-02-15: two full years, with the other four months
// dropped. Twelve months back falls exactly on the anniversary and already counts as 1.
TEST(IdadeDoDependente, AnosCompletosNaDataDeTrabalho) {
  const QDate referencia(2024, 6, 15);
  struct {
    QDate nascimento;
    int idade;
    // From one year on the text carries the number, with "ano" in the singular for 1. Below that
    // it is just "meses" without a count, and a null date or 1899-12-30 gives the same result.
    const char* texto;
  } const casos[] = {{referencia.addMonths(-28), 2, "2 anos"},
                     {referencia.addMonths(-5), 0, "meses"},
                     {QDate(), 0, "meses"},
                     {QDate(1899, 12, 30), 0, "meses"},
                     {referencia.addMonths(-12), 1, "1 ano"}};
  for (const auto& c : casos) {
    const TIdadeDoDependente idade = IdadeDoDependente(c.nascimento, referencia);
    EXPECT_EQ(idade.Idade, c.idade) << c.nascimento.toString("dd/MM/yyyy").toStdString();
    EXPECT_EQ(idade.IdadeStr, c.texto);
  }
}

// The dependants and history tables show one worker's rows at a time. FiltraFilhos and
// FiltraHistorico choose the worker by key.
TEST_F(CadastrosDaEmpresa, DependentesEHistoricoDeUmTrabalhadorPorVez) {
  for (const char* sql : {"INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (10, '10', 'ANA')",
                          "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (11, '11', 'BETO')",
                          "INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP) VALUES (1, 10, 'JOAO')",
                          "INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP) VALUES (2, 11, 'MARIA')"})
    DM().ConnectionDaEmpresa().Executa(sql);
  // The inserts above went straight to the connection, so the worker table has to be reread before
  // Localiza can find worker 11.
  DM().TabelaCadFuncionarios().Reler();
  EXPECT_EQ(DM().TabelaCadFilhos().Quantidade(), 0);  // no worker chosen yet
  // One dependant exists for each worker, so a count of 1 shows that MARIA, who belongs to worker
  // 11, is filtered out.
  FiltraFilhos(10);
  ASSERT_EQ(DM().TabelaPesquisaCadFilhos().Quantidade(), 1);
  EXPECT_EQ(DM().TabelaPesquisaCadFilhos().Valor("NMDEP").toString(), "JOAO");
  // The insert into FILHOS gave no FUNCIONARIO column; the search table supplies it. Ana's key and
  // code are both 10, so this check does not tell which of them it shows.
  EXPECT_EQ(DM().TabelaPesquisaCadFilhos().Valor("FUNCIONARIO").toString(), "10");
  // No worker has key 0, so this filter empties the register and the search table together.
  FiltraFilhos(0);
  EXPECT_EQ(DM().TabelaCadFilhos().Quantidade(), 0);
  EXPECT_EQ(DM().TabelaPesquisaCadFilhos().Quantidade(), 0);

  // A new dependant belongs to the worker the worker register stands on; it needs a name.
  ASSERT_TRUE(DM().TabelaCadFuncionarios().Localiza({"IDFUNCIONARIO"}, {11}));
  FiltraFilhos(11);
  TTabela& filhos = DM().TabelaCadFilhos();
  Registros::InsereNoRegistro(filhos);
  EXPECT_FALSE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, filhos));
  EXPECT_TRUE(Recusas().contains("Erro: o campo Nome não pode estar vazio!")) << Recusas().toStdString();
  // The refused row is not reused: a new insert starts over, this time with a name.
  Registros::InsereNoRegistro(filhos);
  filhos.DefineValor("NMDEP", "PEDRO");
  ASSERT_TRUE(Registros::GravaNoRegistro(Registros::TModulo::Empresa, filhos));
  // The test does not set IDFUNCIONARIO, so the 11 was filled in on the way to the database.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT IDFUNCIONARIO FROM FILHOS WHERE NMDEP = 'PEDRO'"), QStringList{"11"});

  FiltraHistorico(11);
  EXPECT_EQ(DM().TabelaCadFuncionarios2().Quantidade(), 0);
}

// The payroll's month of one worker, as the history reads it.
class TMovtoDeTeste : public IMovtoFuncionarioCtrl {
 public:
  // Public and changeable, so one object can serve for two kinds of movement in the same test.
  TTipoMovimento Tipo = TTipoMovimento::Ferias;
  TTipoMovimento TipoMovtoAtual() const override { return Tipo; }
  QDate DataFinalDaCompetencia() const override { return QDate(2024, 3, 31); }
  // Amounts are given in cents: 150050 is stored as 1500.50, and 165000 below as 1650.00.
  Moeda SalarioFixoDoTrabalhador() const override { return Moeda::DeCentavos(150050); }
  Moeda SalarioDoMes() const override { return Moeda::DeCentavos(165000); }
  QDate AquisitivoInicio() const override { return QDate(2023, 1, 10); }
  QDate AquisitivoFim() const override { return QDate(2024, 1, 9); }
  int Faltas() const override { return 3; }
  int DiasDireito() const override { return 30; }
  int DiasAbonoPecun() const override { return 10; }
  QDate GozoInicio() const override { return QDate(2024, 3, 4); }
  QDate GozoFim() const override { return QDate(2024, 3, 23); }
  // A null date must reach the database as NULL, which the query shows as "sem".
  QDate Retorno() const override { return QDate(); }
  QString CodigoSefipDoAfastamento() const override { return "Q1"; }
};

// Writes two history rows from the same payroll data, changing both the movement type and the kind
// of history. The salary row carries the amounts and the acquisition start; the second has
// neither, while the absences, days, leave start and SEFIP code appear in both.
TEST_F(CadastrosDaEmpresa, HistoricoGravadoPelaFolha) {
  DM().ConnectionDaEmpresa().Executa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (10, '10', 'ANA')");
  DM().TabelaCadFuncionarios().Reler();
  ASSERT_TRUE(DM().TabelaCadFuncionarios().Localiza({"IDFUNCIONARIO"}, {10}));
  FiltraHistorico(10);
  TMovtoDeTeste movto;
  ASSERT_TRUE(GravaHistoricoFuncionario(movto, kHistoricoSalario)) << Recusas().toStdString();
  movto.Tipo = TTipoMovimento::Afastamento;
  ASSERT_TRUE(GravaHistoricoFuncionario(movto, kHistoricoFerias)) << Recusas().toStdString();
  // In SQL, joining text with NULL makes the whole result NULL, so the columns that may be empty
  // go through COALESCE. Ordering by key keeps the rows in the order they were written.
  const QStringList linhas = empresa.ConsultaEmpresa(
      "SELECT IDFUNCIONARIO || '|' || OCORRENCIA || '|' || DATA || '|' || COALESCE(VALORANTERIOR, 0) || '|' || "
      "COALESCE(VALORNOVO, 0) || '|' || COALESCE(AQUISITIVO_INI, 'sem') || '|' || FALTAS || '|' || DIASDIREITO || "
      "'|' || DIASABONOPECUN || '|' || AFASTAMENTO_INI || '|' || COALESCE(RETORNO, 'sem') || '|' || "
      "SEFIP_CODMOTAFAST FROM FUNCIONARIOS2 ORDER BY IDFUNCIONARIOS2");
  EXPECT_EQ(linhas, QStringList({"10|3|2024-03-31|1500.50|1650.00|2023-01-10|3.00|30|10|2024-03-04|sem|Q1",
                                 "10|1|2024-03-31|0.00|0.00|sem|3.00|30|10|2024-03-04|sem|Q1"}));
  // The filter is still on worker 10, so the table must show both new rows.
  EXPECT_EQ(DM().TabelaCadFuncionarios2().Quantidade(), 2);
}

// Upper and lower case are mixed on purpose. A plain byte order would give "B C a" for the codes
// and "Beta alfa gama" for the names; the expected orders ignore case.
TEST_F(CadastrosDaEmpresa, OrdensDaPesquisaDeDepartamentos) {
  for (const char* sql : {"INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME, CEI_CNPJ) VALUES (1, 'B', 'alfa', '3')",
                          "INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME, CEI_CNPJ) VALUES (2, 'a', 'Beta', '1')",
                          "INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME, CEI_CNPJ) VALUES (3, 'C', 'gama', '2')"})
    DM().ConnectionDaEmpresa().Executa(sql);
  DM().TabelaCadDepartamentos().Reler();
  // The orders are created before OrdenaPesquisaDepartamentos is asked to choose one by name.
  CriaIndicesDepartamentos();
  TTabelaDePesquisa& p = DM().TabelaPesquisaCadDepartamentos();
  // The "cnpj" order follows CEI_CNPJ, whose values 1, 2 and 3 belong to a, C and B. Its
  // lower-case name also shows that the order can be asked for that way.
  const std::pair<const char*, const char*> ordens[] = {{"CODIGO", "a B C"}, {"NOME", "alfa Beta gama"},
                                                        {"cnpj", "a C B"}};
  for (const auto& [indice, esperado] : ordens) {
    OrdenaPesquisaDepartamentos(indice);
    QStringList vistos;
    for (p.Primeiro(); !p.Fim(); p.Proximo())
      vistos << p.Valor(QString(indice).toUpper() == "NOME" ? "NOME" : "CODIGO").toString();
    EXPECT_EQ(vistos.join(' '), esperado) << indice;
  }
  // A name without an order of its own throws instead of leaving the previous order in place
  // unnoticed.
  EXPECT_THROW(OrdenaPesquisaDepartamentos("CIDADE"), EErroDeBanco);
}

// Takes two groups out to XML and back, then covers a repeated import, one the database refuses
// and a file that is not a data packet.
TEST_F(CadastrosDaEmpresa, GruposContabeisVaoEVoltamPorArquivo) {
  TTabela& t = DM().TabelaCadGruposContabeis();
  // The notes hold outer blanks, an apostrophe, an ampersand and angle brackets. The special
  // characters must survive both SQL and XML, while "  FOLHA  " comes back as "FOLHA".
  for (const auto& [tipo, formula, obs] : {std::tuple{"N", "SALARIO", "  FOLHA  "}, {"F", "FERIAS", "D'AVILA & <CIA>"}}) {
    TClssCadGrupoContabil grupo;
    grupo.Id = Registros::InsereNoRegistro(t).toInt();
    grupo.TipoMovto = tipo;
    grupo.Formula = formula;
    grupo.Debitar = "1.1.01";
    grupo.Creditar = "2.1.05";
    grupo.Observacao = obs;
    // Set directly on the row being inserted, so that the NULL check after the import has real
    // values to prove missing.
    t.DefineValor("VALOR", "12.34");
    t.DefineValor("CONTABILIZA", "S");
    ASSERT_TRUE(ClssCadGrupoContabilGravaRegistro(grupo)) << Recusas().toStdString();
  }
  ASSERT_TRUE(ExportaGruposContabeisXML());
  const QString arquivo = empresa.Pasta() + "Exporta/GrupoContabil001.XML";
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Concluido! gravado " + arquivo)) << empresa.Dialogos.Mensagens.join("\n").toStdString();
  ASSERT_TRUE(QFile::exists(arquivo));
  const QStringList originais = empresa.ConsultaEmpresa(
      "SELECT TIPOMOVTO || '|' || FORMULA || '|' || DEBITAR || '|' || CREDITAR || '|' || OBSERVACAO FROM GRUPOCONTAB1 "
      "ORDER BY TIPOMOVTO");
  // Kept from before the delete, to show later that the import gives new keys instead of reusing
  // the old ones.
  const QStringList chavesOriginais = empresa.ConsultaEmpresa("SELECT IDGRUPOCONTAB1 FROM GRUPOCONTAB1");

  // Into an empty company: the same groups under new keys, without amounts and flags.
  DM().ConnectionDaEmpresa().Executa("DELETE FROM GRUPOCONTAB1");
  t.Reler();
  // Leaves only the import's own messages for the exact comparison below.
  empresa.Dialogos.Limpa();
  ASSERT_TRUE(ImportaGruposContabeisXML(arquivo));
  EXPECT_EQ(empresa.Dialogos.Mensagens,
            QStringList({"Atenção: pronto para inciar a importação", "Concluida a importação!"}));
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT TIPOMOVTO || '|' || FORMULA || '|' || DEBITAR || '|' || CREDITAR || '|' || "
                                    "OBSERVACAO FROM GRUPOCONTAB1 ORDER BY TIPOMOVTO"),
            QStringList({"F|FERIAS|1.1.01|2.1.05|D'AVILA & <CIA>", "N|SALARIO|1.1.01|2.1.05|FOLHA"}));
  EXPECT_EQ(originais.size(), 2);
  for (const QString& chave : empresa.ConsultaEmpresa("SELECT IDGRUPOCONTAB1 FROM GRUPOCONTAB1"))
    EXPECT_FALSE(chavesOriginais.contains(chave)) << chave.toStdString();
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM GRUPOCONTAB1 WHERE VALOR IS NULL AND CONTABILIZA IS NULL"),
            QStringList{"2"});
  EXPECT_EQ(t.Quantidade(), 2);

  // The same file again doubles the groups.
  ASSERT_TRUE(ImportaGruposContabeisXML(arquivo));
  // The import adds and does not match existing groups: 2 rows plus 2 from the file give 4.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM GRUPOCONTAB1"), QStringList{"4"});

  // A file the database refuses part of leaves the groups as they were.
  DM().ConnectionDaEmpresa().Executa("ALTER TABLE GRUPOCONTAB1 ADD CONSTRAINT CK_TESTE CHECK (FORMULA <> 'FERIAS')");
  // Reconnects so that the import runs on a connection opened after the constraint was created.
  DM().ConnectionDaEmpresa().Desconecta();
  DM().ConnectionDaEmpresa().Conecta();
  EXPECT_FALSE(ImportaGruposContabeisXML(arquivo));
  // The SALARIO group satisfies the constraint and only FERIAS breaks it. A count of 5 would mean
  // half the file had stayed; 4 shows the import is all or nothing.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM GRUPOCONTAB1"), QStringList{"4"});

  // A file that is no data packet is refused before anything is said.
  empresa.Dialogos.Limpa();
  QFile ruim(empresa.Pasta() + "ruim.XML");
  ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
  ruim.write("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><DATAPACKET>&e;</DATAPACKET>");
  // Closing flushes the text to disk before the import opens the file by name.
  ruim.close();
  // An unusable file throws, whereas rows refused by the database make the function return false.
  EXPECT_THROW(ImportaGruposContabeisXML(ruim.fileName()), EErroDeArquivo);
  EXPECT_TRUE(empresa.Dialogos.Mensagens.isEmpty());
}

}  // namespace
