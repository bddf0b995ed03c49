/*
 * Checks how a worker is read from the company's registers into TClssCadFuncionarios, copied and
 * written back. For each fixture test GoogleTest builds a new Funcionarios, whose constructor
 * opens the tables and seeds the rows that workers point to; the test then adds its own rows by
 * plain SQL. The path of a read is SQL first, then Reler on the open tables, then Localiza, then
 * LeRegistro, and the expected values are compared with the filled object or with the database.
 * The state shared along the way sits in the two data modules, DMPrincipal and DMDaEmpresa. The
 * later tests take a whole read as the reference and hold the narrower ones (without eSocial
 * groups, by key, in blocks) against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "EmpresaTemporaria.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/DataZero.h"
#include "foundation/Globais.h"
#include "registers/CadFuncionarios.h"
#include "registers/FuncionarioParaOESocial.h"
#include "registers/FuncionariosDaEmpresa.h"

namespace {

// An open company with its registers, and the main registers a worker points to.
class Funcionarios : public ::testing::Test {
 protected:
  // The seeded keys 7, 5, 3 and 4 are what the tests put in the worker's reference columns. Keys
  // such as 99, 88 and 404 are left out on purpose, to stand for references that lead nowhere.
  Funcionarios() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor. If the tables fail to open, the rest of the constructor still runs.
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
    Principal("INSERT INTO PERFIL1FUNCIONARIO (IDPERFIL1, CODIGO, DESCRICAO, EVENTOSALARIO) VALUES (7, 70, "
              "'MENSALISTA', '1;2')");
    Principal("INSERT INTO ITINERARIOS (IDITINERARIO, CODIGO, NOME, VALOR) VALUES (5, 50, 'LINHA 5', 4.40)");
    // Six months for the average differs from the 12 that a cleared union holds, so a test can
    // tell a union found from one that was not.
    Principal("INSERT INTO SINDICATOS (IDSINDICATO, CODIGO, NOME, NUMMESESMEDIA, MESDATABASE) VALUES "
              "(3, 'S3', 'SINDICATO DOS COMERCIARIOS', 6, 5)");
    // The rows above went in through the connection, past the table objects, so the open tables
    // have to be read again before a lookup can count on finding them.
    DMPrincipal().TabelaCadPerfil1Funcionario().Reler();
    DMPrincipal().TabelaCadItinerarios().Reler();
    DMPrincipal().TabelaCadSindicatos().Reler();
    // Not reread here: Rele, which Le calls before every locate, rereads the departments.
    Empresa("INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME, CEI_CNPJ, CIDADE) VALUES "
            "(4, '00004', 'VENDAS', '11222333000181', 'SANTOS')");
  }

  static void Principal(const QString& sql) { DMPrincipal().ConnectionPrincipal().Executa(sql); }
  // The parameters fill the question marks of the statement in their order.
  static void Empresa(const QString& sql, const QVariantList& parametros = {}) {
    DMDaEmpresa().ConnectionDaEmpresa().Executa(sql, parametros);
  }
  // Covers workers and departments. A test that adds rows to CARGOS rereads that table itself.
  static void Rele() {
    DMDaEmpresa().TabelaCadFuncionarios().Reler();
    DMDaEmpresa().TabelaCadDepartamentos().Reler();
  }
  // A worker row with what the reading needs; the rest stays Null.
  static void Trabalhador(int id, const QString& codigo, const QString& nome, const QString& outras = "",
                          const QString& valores = "") {
    // Both extra texts are spliced in as they are, so each must start with a comma, and the values
    // must match the columns in number and order. Example: outras ", IDPERFIL1" goes with valores
    // ", 7". Texts need their own quotes.
    Empresa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME" + outras + ") VALUES (" + QString::number(id) +
            ", '" + codigo + "', '" + nome + "'" + valores + ")");
  }
  // The code must be given as stored, leading blanks included, as in "    1-9". The ASSERT leaves
  // this helper and not the test that called it, so after a failed locate the test goes on with f
  // as it was.
  static void Le(TClssCadFuncionarios& f, const QString& codigo) {
    Rele();
    ASSERT_TRUE(f.Localiza("CODIGO", codigo));
    f.LeRegistro();
  }

  // Being a member, it is constructed before the constructor's body runs and destroyed after the
  // fixture's destructor body, so it is there for as long as the tests use the tables.
  TEmpresaTemporaria empresa;
};

// One row that fills most kinds of field: references that exist, references that do not, decimals,
// dates, flags and dependants.
TEST_F(Funcionarios, LeRegistroTrazOFuncionarioComTudoQueEleAponta) {
  // Itinerary 99 and union 88 exist in no register, while the other keys lead to the seeded rows.
  // The dismissal date of 1900-01-01 and the lower-case 's' are there for their special readings.
  Trabalhador(10, "    1-9", "MARIA DA SILVA",
              ", CPFTRAB, IDPERFIL1, IDDEPARTAMENTO, IDITINERARIO1, IDITINERARIO2, CARGAHORA, CARGADIA, "
              "ICONTRREMUNERACAOVRSALFX, RECEBEOUTRAEMPRESA, ADMISSAO, BANCO, AGENCIA, CONTA, "
              "CELETISTIDSINDCATEGPROF, ICONTRFILISINDIC01IDSINDTRAB, FILIADOASINDICATO, AVISPREVIO, AVISPREVDIAS, "
              "DESLIGAMENTODTDESLIG, FGTSSALDO, FGTSINDMUL, FGTSNPAGO, PENSAALIM, VALORPENSAALIM",
              ", '52998224725', 7, 4, 5, 99, 7.50, 30, 2345.67, 'S', '2020-02-03', '001', '1234', '5678-9', 3, "
              "88, 'S', '2024-03-01', 30, '1900-01-01', 10000.01, 0.400000001, 's', 30, 412.34");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, CPFDEP, DEPIRRF, DEPSF, INCTRAB) "
          "VALUES (1, 10, '03', 'JOAO', '2015-05-06', '111', 'S', 'S', 'N')");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, DEPIRRF, DEPSF, INCTRAB) "
          "VALUES (2, 10, '01', 'ANA', '1990-01-02', 'S', 'N', 'N')");

  TClssCadFuncionarios f;
  Le(f, "    1-9");
  EXPECT_TRUE(f.Encontrado);
  EXPECT_EQ(f.Id, 10);
  EXPECT_EQ(f.Nome, "MARIA DA SILVA");
  // The eleven digits of the CPF are filled with zeros on the left to fourteen, the length of a
  // CNPJ, so 52998224725 gains three zeros.
  EXPECT_EQ(f.CPFCNPJSoNumeros, "00052998224725");
  EXPECT_EQ(f.Perfil.Descricao, "MENSALISTA");
  EXPECT_EQ(f.Departamento.Id, 4);
  EXPECT_EQ(f.Departamento.Nome, "VENDAS");
  EXPECT_EQ(f.Departamento.CEI, "11222333000181");
  EXPECT_EQ(f.Itinerario1.Nome, "LINHA 5");
  EXPECT_EQ(f.Itinerario1.Valor, Moeda::DeCentavos(440));
  EXPECT_EQ(f.Itinerario2.Id, -1);  // no itinerary 99
  EXPECT_EQ(f.Itinerario2.Nome, "");
  EXPECT_EQ(f.CargaHora, 8);
  EXPECT_EQ(f.CargaDia, 30);
  EXPECT_EQ(f.SalarioFixo, Moeda::DeCentavos(234567));
  EXPECT_TRUE(f.RecebeOutraEmpresa);
  EXPECT_EQ(f.Admissao, QDate(2020, 2, 3));
  EXPECT_EQ(f.ContaBancaria.Conta, "5678-9");
  EXPECT_EQ(f.FiliadoASindicato, "S");
  EXPECT_EQ(f.SindicatoCategoria.Codigo, "S3");
  EXPECT_EQ(f.SindicatoCategoria.NumMesesMedia, 6);
  EXPECT_EQ(f.SindicatoFiliacao.Codigo, "");  // no union 88: cleared
  // Twelve is the value of a cleared union, not something read from a row.
  EXPECT_EQ(f.SindicatoFiliacao.NumMesesMedia, 12);

  ASSERT_EQ(f.Dependentes.size(), 2u);
  EXPECT_EQ(f.Dependentes[0]->NmDep, "JOAO");
  EXPECT_EQ(f.Dependentes[0]->DtNascto, QDate(2015, 5, 6));
  EXPECT_EQ(f.Dependentes[0]->Id, 1);
  EXPECT_EQ(f.Dependentes[1]->NmDep, "ANA");
  EXPECT_EQ(f.Dependentes[1]->IdFuncionario, 10);
  // The dependants register now shows this worker's rows.
  EXPECT_EQ(DMDaEmpresa().TabelaPesquisaCadFilhos().Quantidade(), 2);
  // The eSocial groups come after the dependants.
  const TTrabalhador& trabalhador = f.ESocial.trabalhador;
  ASSERT_EQ(trabalhador.dependente.Count(), 2);
  EXPECT_EQ(trabalhador.dependente.Item(0).nmDep, "JOAO");
  EXPECT_EQ(trabalhador.dependente.Item(0).tpDep, tpTpDep::v03);
  // ANA was inserted without CPFDEP: the Null comes out as an empty text.
  EXPECT_EQ(trabalhador.dependente.Item(1).cpfDep, "");
  EXPECT_EQ(trabalhador.cpfTrab, "52998224725");
  EXPECT_EQ(f.ESocial.vinculo.infoRegimeTrab.infoCeletista.dtAdm, QDate(2020, 2, 3));
  EXPECT_EQ(f.ESocial.vinculo.infoContrato.remuneracao.vrSalFx.TextoFixo(2, '.'), "2345.67");

  const TClssRescisao& r = f.Rescisao;
  EXPECT_EQ(r.AvisoPrevio, QDate(2024, 3, 1));
  // Derived, not stored: 1 March plus the 30 days of AVISPREVDIAS gives 31 March.
  EXPECT_EQ(r.FimAvisoPrevio, QDate(2024, 3, 31));
  EXPECT_TRUE(EhDataZero(r.DataDesligamento));  // 01/01/1900 is no dismissal
  EXPECT_EQ(r.FGTSSaldo, Moeda::DeCentavos(1000001));
  // The value differs from 0.4 only in the ninth decimal, so any rounding to fewer places on the
  // way would show here.
  EXPECT_EQ(r.FGTSIndMul.TextoFixo(9, '.'), "0.400000001");
  // The column holds a lower-case 's', which counts as yes just like 'S'.
  EXPECT_TRUE(r.FGTSNaoPago);
  EXPECT_EQ(r.PensaoAlimenticiaPercentual.TextoFixo(0, '.'), "30");
  EXPECT_EQ(r.PensaoAlimenticiaValor, Moeda::DeCentavos(41234));
}

// A missing department (404), a profile key of 0 and a notice length without a notice date must
// each leave defaults behind, not an error or leftovers.
TEST_F(Funcionarios, ReferenciasQueNaoExistemDeixamORegistroLimpo) {
  Trabalhador(11, "    2-7", "JOSE", ", IDDEPARTAMENTO, IDPERFIL1, AVISPREVDIAS", ", 404, 0, 30");
  TClssCadFuncionarios f;
  Le(f, "    2-7");
  EXPECT_EQ(f.Departamento.Nome, "(Departamento Não Encontrado)");
  EXPECT_EQ(f.Departamento.Id, -1);
  EXPECT_EQ(f.Perfil.Id, -1);
  // The default of a cleared profile. The seeded profile has "1;2", so a wrong match would be
  // noticed.
  EXPECT_EQ(f.Perfil.EventoSalario, "1");
  EXPECT_TRUE(f.Dependentes.empty());
  // The days are added even when there is no notice date: the zero date is 30 December 1899, and
  // 30 days later is 29 January 1900. Code that uses FimAvisoPrevio cannot take a date other than
  // zero as proof that notice was given.
  EXPECT_EQ(f.Rescisao.FimAvisoPrevio, QDate(1900, 1, 29));  // zero date + 30 days

  // A failed locate leaves nothing to read.
  EXPECT_FALSE(f.Localiza("CODIGO", "99999-7"));
  // Reading after the failed locate clears what JOSE's read had left in the object. The worker's
  // own Id goes to 0, whereas a reference that was not found has -1.
  f.LeRegistro();
  EXPECT_EQ(f.Id, 0);
  EXPECT_EQ(f.Nome, "");
}

TEST_F(Funcionarios, CargaHorariaVaiAoInteiroMaisProximoComMeioParaOPar) {
  Trabalhador(12, "    3-5", "ANA");
  // A half goes to the even neighbour: 7.50 lies between 7 and 8 and gives 8, 6.50 lies between 6
  // and 7 and gives 6. The pairs 7.49 and 7.51 show that other fractions simply go to the nearest
  // whole number.
  const std::pair<const char*, int> casos[] = {{"7.50", 8}, {"6.50", 6}, {"7.49", 7}, {"7.51", 8}, {"44.00", 44}};
  for (const auto& [horas, esperado] : casos) {
    // The hours are bound as text, so no binary floating-point number comes between the case and
    // the column.
    Empresa("UPDATE TRABALHADOR SET CARGAHORA = ? WHERE IDFUNCIONARIO = 12", {QString(horas)});
    TClssCadFuncionarios f;
    Le(f, "    3-5");
    EXPECT_EQ(f.CargaHora, esperado) << horas;
  }
}

TEST_F(Funcionarios, CopiaTrazDependentesNovosSemChaves) {
  Trabalhador(13, "    4-3", "BIA", ", IDPERFIL1, ICONTRREMUNERACAOVRSALFX", ", 7, 1500");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DEPIRRF) VALUES (5, 13, 'CAIO', 'S')");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DEPSF) VALUES (6, 13, 'LIA', 'S')");
  TClssCadFuncionarios origem;
  Le(origem, "    4-3");
  // Put in by hand after the read, to show that a copy takes the object's present state and does
  // not read the row again.
  origem.Rescisao.Linhas << "13° SALARIO";

  TClssCadFuncionarios copia;
  copia.Copia(origem);
  ASSERT_EQ(copia.Dependentes.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // The copied dependants lose both their own key and their worker's, so they no longer point at
    // the rows of the source. Names and flags stay.
    EXPECT_EQ(copia.Dependentes[i]->Id, -1);
    EXPECT_EQ(copia.Dependentes[i]->IdFuncionario, -1);
    EXPECT_EQ(copia.Dependentes[i]->NmDep, origem.Dependentes[i]->NmDep);
    // Each dependant is held by pointer. Different addresses show that the copy owns new objects,
    // so changing one side leaves the other alone.
    EXPECT_NE(copia.Dependentes[i].get(), origem.Dependentes[i].get());
  }
  EXPECT_EQ(copia.Dependentes[0]->DepIRRF, "S");
  EXPECT_EQ(copia.Perfil.Descricao, "MENSALISTA");
  EXPECT_EQ(copia.SalarioFixo, Moeda::DeInteiro(1500));
  EXPECT_EQ(copia.Rescisao.Linhas, QStringList{"13° SALARIO"});
  // Clearing the source must not empty the copy. It also shows what Limpa leaves: an Id of 0 and
  // an eSocial status of "1", not an empty one.
  origem.Limpa();
  EXPECT_EQ(copia.Dependentes.size(), 2u);
  EXPECT_EQ(origem.Id, 0);
  EXPECT_EQ(origem.ESocialStatus, "1");
}

// Two workers start with the same salary, so a write that reached the wrong row, or both rows,
// would show in the neighbour.
TEST_F(Funcionarios, AsGravacoesMudamSoOFuncionarioLocalizado) {
  Trabalhador(20, "    5-1", "PRIMEIRO", ", ICONTRREMUNERACAOVRSALFX", ", 1000");
  Trabalhador(21, "    6-0", "SEGUNDO", ", ICONTRREMUNERACAOVRSALFX, AVISPREVIO", ", 1000, '2024-01-10'");
  TClssCadFuncionarios f;
  Le(f, "    6-0");
  // The new values are set before the second Localiza and still reach the row, so Localiza moves
  // the table without refilling the object. LeRegistro is what would overwrite them.
  f.SalarioFixo = Moeda::DeCentavos(321099);
  f.AquisitivoFerias = QDate(2024, 2, 1);
  ASSERT_TRUE(f.Localiza("CODIGO", "    6-0"));
  // The table must stand on the worker's row and be in edit before these writers run; one
  // EditaRegistro serves both of them. The status write further down gets an edit of its own.
  f.EditaRegistro();
  f.GravaSalario();
  f.GravaAquisitivoFerias();

  // The row was inserted with 2024-01-10, so the NULL expected later proves that the zero date
  // replaced a real one.
  f.Rescisao.AvisoPrevio = DataZero();  // written as no date
  f.Rescisao.DataDesligamento = QDate(2024, 4, 30);
  f.Rescisao.FGTSIndAnt = *TNumeroDecimal::DeTexto(u"1.234567891");
  f.Rescisao.FGTSNaoPago = true;
  f.Rescisao.CodMtvDesligESocial = "02";
  ASSERT_TRUE(GravaDadosRescisao(f));
  f.ESocialStatus = "3";
  f.ESocialDataStatus = QDate(2024, 5, 2);
  f.EditaRegistro();
  ASSERT_TRUE(f.GravaStatusESocial());

  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT ICONTRREMUNERACAOVRSALFX FROM TRABALHADOR ORDER BY IDFUNCIONARIO"),
            QStringList({"1000.00", "3210.99"}));
  // The fields are joined into one text to compare them at once. COALESCE is needed because a Null
  // operand would make the whole joined text Null. "S023" is three fields side by side: "S" for
  // FGTS not paid, "02" for the reason, "3" for the status.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COALESCE(CAST(AVISPREVIO AS VARCHAR(10)), 'NULL') || ' ' || "
                                    "CAST(DESLIGAMENTODTDESLIG AS VARCHAR(10)) || ' ' || FGTSINDANT || ' ' || "
                                    "FGTSNPAGO || CODMTVDESLIGESOCIAL || ESOCIALSTATUS || ' ' || "
                                    "CAST(AQUISITIVOFERIAS AS VARCHAR(10)) FROM TRABALHADOR WHERE IDFUNCIONARIO = 21"),
            QStringList{"NULL 2024-04-30 1.234567891 S023 2024-02-01"});
  // Of the two workers only one may carry a change mark: the one that was written.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM TRABALHADOR WHERE ALTERACAO IS NOT NULL"),
            QStringList{"1"});

  // What was written reads back.
  TClssCadFuncionarios lido;
  Le(lido, "    6-0");
  // The Null in the column comes back as the zero date, so "no date" survives the round trip.
  EXPECT_TRUE(EhDataZero(lido.Rescisao.AvisoPrevio));
  EXPECT_EQ(lido.Rescisao.DataDesligamento, QDate(2024, 4, 30));
  EXPECT_EQ(lido.Rescisao.FGTSIndAnt.TextoFixo(9, '.'), "1.234567891");
}

// Both conversions are static and work on the code alone, so a plain TEST without the company
// fixture is enough.
TEST(GrauDeInstrucao, CodigosDaGRRFEDaRAIS) {
  struct Caso {
    const char* grau;
    const char* grrf;
    const char* rais;
  };
  // Codes 01 to 09 pass unchanged. From 10 on the two lists part: "11" gives "10" for GRRF but
  // "09" for RAIS, and "12" and "13" both give "11" and "09". Whatever is not in the list,
  // including "1" without its leading zero, gives "00" for GRRF and an empty text for RAIS.
  const Caso casos[] = {{"01", "01", "01"}, {"09", "09", "09"}, {"10", "09", "09"}, {"11", "10", "09"},
                        {"12", "11", "09"}, {"13", "11", "09"}, {"00", "00", ""},    {"", "00", ""},
                        {"14", "00", ""},   {"1", "00", ""}};
  for (const Caso& c : casos) {
    EXPECT_EQ(TClssCadFuncionarios::GrauInstrucaoGRRF(c.grau), c.grrf) << c.grau;
    EXPECT_EQ(TClssCadFuncionarios::GrauInstrucaoRAIS(c.grau), c.rais) << c.grau;
  }
}

TEST_F(Funcionarios, DadosDoESocialLidosDoCadastroPelasRegrasDaLeitura) {
  Empresa("INSERT INTO CARGOS (IDCARGO, CODIGO, DESCRICAO, CBO) VALUES (1, 'C01', 'Analista', '252105')");
  Empresa("INSERT INTO HORARIOS (IDHORARIO, CODIGO, DESCRICAO) VALUES (5, 'H05', 'COMERCIAL')");
  DMDaEmpresa().TabelaCadCargos().Reler();
  // Built to meet the special cases: day 1 points to schedule 0 and day 2 to schedule 5, the
  // foreign class has no arrival date beside it, and only the second observation is filled.
  Trabalhador(12, "    3-5", "PEDRO",
              ", CPFTRAB, ICONTRHORARIO01DIA, ICONTRHORARIO01IDHORCONTRAT, ICONTRHORARIO02DIA, "
              "ICONTRHORARIO02IDHORCONTRAT, TRABESTRANGEIR_CLASSTRABESTRANG, ICONTRCODCARGO, "
              "ICONTROBSERVACOES02OBSERVACAO, ICONTRREMUNERACAOUNDSALFIXO",
              ", '123456789-09', '1', 0, '2', 5, '03', 'C01', 'SEGUNDA', '9'");
  TClssCadFuncionarios f;
  Le(f, "    3-5");
  const TClsseSocialTrabalhador& h = f.ESocial;
  // The group keeps the CPF as typed, hyphen included.
  EXPECT_EQ(h.trabalhador.cpfTrab, "123456789-09");
  // A schedule id of 0 adds no day.
  ASSERT_EQ(h.vinculo.infoContrato.horContratual.horario.Count(), 1);
  EXPECT_EQ(h.vinculo.infoContrato.horContratual.horario.Item(0).dia, tpDia::v2);
  EXPECT_EQ(h.vinculo.infoContrato.horContratual.horario.Item(0).codHorContrat, "H05");
  // There are five entries even though one column is filled, so an entry's place tells its column:
  // Item counts from 0, which makes Item(1) the column numbered 02.
  ASSERT_EQ(h.vinculo.infoContrato.observacoes.Count(), 5);
  EXPECT_EQ(h.vinculo.infoContrato.observacoes.Item(1).observacao, "SEGUNDA");
  // No arrival date: no foreign worker, whatever the class says.
  EXPECT_EQ(h.trabalhador.trabEstrangeiro.classTrabEstrang, tpClassTrabEstrang::v99);
  // No trainee: the agent keeps what clearing gave it.
  EXPECT_EQ(h.infoTSVInicio.infoComplementares.infoEstagiario.ageIntegracao.uf, "BA");
  // A newly constructed object shows the defaults that stand wherever a read puts nothing. They
  // are not all empty, so a filled field does not prove that the clerk typed it.
  const TClsseSocialTrabalhador limpo;
  EXPECT_EQ(limpo.trabalhador.endereco.brasil.uf, "BA");
  EXPECT_EQ(limpo.trabalhador.documentos.CNH.ufCnh, "BA");
  EXPECT_EQ(limpo.vinculo.infoContrato.horContratual.qtdHrsSem.TextoFixo(2, '.'), "44.00");
  EXPECT_EQ(limpo.vinculo.infoContrato.remuneracao.undSalFixo, tpUndSalFixo::v5);
  EXPECT_EQ(limpo.vinculo.infoRegimeTrab.infoCeletista.dtBase, 5);
  EXPECT_EQ(limpo.vinculo.infoRegimeTrab.infoCeletista.trabTemporario.ideTrabSubstituido.Count(), 1);
  EXPECT_EQ(h.vinculo.infoContrato.nmCargo, "Analista");
  EXPECT_EQ(h.vinculo.infoContrato.CBOCargo, "252105");
  EXPECT_EQ(f.Cargo.Codigo, "C01");
  // A unit "9" is no code of its list: read as the first, and told.
  EXPECT_EQ(h.CodigosInvalidos, QStringList{"Código inválido para tpUndSalFixo: 9"});
  // Lista turns the groups into "path=value" lines, with the position of a list entry as part of
  // the path. The tests below use it to compare all the listed fields at once.
  const QStringList linhas = h.Lista();
  EXPECT_TRUE(linhas.contains("infoTSVInicio.infoComplementares.infoEstagiario.ageIntegracao.uf=BA"));
  EXPECT_TRUE(linhas.contains("vinculo.infoContrato.horContratual.horario.0.codHorContrat=H05"));

  // A copy carries the lists as new entries.
  TClssCadFuncionarios copia;
  copia.Copia(f);
  EXPECT_EQ(copia.ESocial.vinculo.infoContrato.observacoes.Count(), 5);
  // Equal content at a different address: the lists were copied entry by entry and are not shared.
  EXPECT_NE(&copia.ESocial.vinculo.infoContrato.observacoes.Item(1), &h.vinculo.infoContrato.observacoes.Item(1));
  EXPECT_EQ(copia.ESocial.Lista(), linhas);
}


// A payroll run reads its workers without their eSocial groups: everything
// else the same as a whole read, and the groups back once the scope ends.
TEST_F(Funcionarios, SemOESocialOTrabalhadorVemInteiroMenosSeusGruposAteOFimDoEscopo) {
  Empresa("INSERT INTO CARGOS (IDCARGO, CODIGO, DESCRICAO, CBO) VALUES (1, 'C01', 'Analista', '252105')");
  DMDaEmpresa().TabelaCadCargos().Reler();
  // The unit '9' is in no list, so the whole read leaves a notice in CodigosInvalidos. Without it,
  // the empty notices expected inside the scope would prove nothing.
  Trabalhador(13, "    4-3", "JOANA",
              ", CPFTRAB, IDPERFIL1, IDDEPARTAMENTO, ICONTRREMUNERACAOVRSALFX, ADMISSAO, CELETISTIDSINDCATEGPROF, "
              "DESLIGAMENTODTDESLIG, ICONTRCODCARGO, ICONTRREMUNERACAOUNDSALFIXO",
              ", '52998224725', 7, 4, 2345.67, '2020-02-03', 3, '2024-03-15', 'C01', '9'");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, DEPIRRF, DEPSF, INCTRAB) "
          "VALUES (1, 13, '03', 'JOAO', '2015-05-06', 'S', 'S', 'N')");
  TClssCadFuncionarios inteiro;
  Le(inteiro, "    4-3");
  // These checks guard the reference itself. If the whole read had brought no job, notice or
  // group, the comparisons with empty values below would pass for the wrong reason.
  ASSERT_EQ(inteiro.Cargo.Codigo, "C01");
  ASSERT_FALSE(inteiro.ESocial.CodigosInvalidos.isEmpty());
  const QStringList gruposVazios = TClsseSocialTrabalhador().Lista();
  ASSERT_NE(inteiro.ESocial.Lista(), gruposVazios);

  // It captures inteiro by reference, so it compares with whatever was read into it last. The flag
  // is false for the events' read, which leaves the dependants out.
  const auto mesmoForaDoESocial = [&](const TClssCadFuncionarios& f, bool comDependentes = true) {
    EXPECT_EQ(f.Id, inteiro.Id);
    EXPECT_EQ(f.Nome, inteiro.Nome);
    EXPECT_EQ(f.CPFCNPJSoNumeros, inteiro.CPFCNPJSoNumeros);
    EXPECT_EQ(f.Perfil.Descricao, inteiro.Perfil.Descricao);
    EXPECT_EQ(f.Departamento.Nome, inteiro.Departamento.Nome);
    EXPECT_EQ(f.SalarioFixo, inteiro.SalarioFixo);
    EXPECT_EQ(f.Admissao, inteiro.Admissao);
    EXPECT_EQ(f.SindicatoCategoria.Codigo, inteiro.SindicatoCategoria.Codigo);
    EXPECT_EQ(f.Rescisao.DataDesligamento, inteiro.Rescisao.DataDesligamento);
    if (!comDependentes) return;
    ASSERT_EQ(f.Dependentes.size(), 1u);
    EXPECT_EQ(f.Dependentes[0]->NmDep, "JOAO");
  };
  // A worker read before with them keeps nothing of them into the next read.
  TClssCadFuncionarios f;
  Le(f, "    4-3");
  {
    // The object's lifetime is what switches the groups off, so it needs a name: an unnamed
    // temporary would end at the semicolon, before any read. Scopes may be nested, and the groups
    // come back when the outermost one ends.
    const TTrabalhadoresSemESocial fora;
    {
      const TTrabalhadoresSemESocial dentro;
      Le(f, "    4-3");
      mesmoForaDoESocial(f);
      EXPECT_EQ(f.ESocial.Lista(), gruposVazios);
      EXPECT_TRUE(f.ESocial.CodigosInvalidos.isEmpty());
      // The job belongs to what is skipped: Cargo stays empty along with the groups, so a run
      // inside this scope cannot rely on it.
      EXPECT_EQ(f.Cargo.Codigo, "");
    }
    // The inner scope's end leaves the outer one in force.
    Le(f, "    4-3");
    EXPECT_EQ(f.Cargo.Codigo, "");
    EXPECT_EQ(f.ESocial.Lista(), gruposVazios);
  }
  Le(f, "    4-3");
  mesmoForaDoESocial(f);
  EXPECT_EQ(f.Cargo.Codigo, "C01");
  EXPECT_EQ(f.ESocial.Lista(), inteiro.ESocial.Lista());
  EXPECT_EQ(f.ESocial.CodigosInvalidos, inteiro.ESocial.CodigosInvalidos);

  // A run over many workers (the tools read them by search) reads only the
  // columns such a read takes: the same worker, and for the month's events
  // his identification in the groups; a column the reading asks for and the
  // run did not read would fail here.
  Empresa("UPDATE TRABALHADOR SET NISTRAB = '12345678919', MATRICULA = 'M-13', ICONTRCODCATEG = '101' "
          "WHERE IDFUNCIONARIO = 13");
  // Read again because the UPDATE changed the row; the comparisons below need the reference to
  // match it.
  Le(inteiro, "    4-3");
  // The order matters here: the search mode is chosen first, the tables are opened again, and only
  // then does the run start with its list of codes.
  DMDaEmpresa().LeFuncionariosPorBusca();
  ASSERT_TRUE(DMDaEmpresa().AbreTabelas());
  // Held in an optional so that reset() can end the run in the middle of the test; in_place builds
  // it there without a copy or move.
  std::optional<TTrabalhadoresDaExecucao> execucao(std::in_place, "CODIGO", QStringList{"    4-3"});
  {
    TClssCadFuncionarios doMes;
    {
      const TTrabalhadoresSemESocial semESocial;
      // Localiza is called directly instead of through Le, whose Reler would come between the
      // start of the run and this read.
      ASSERT_TRUE(doMes.Localiza("CODIGO", "    4-3"));
      // Makes sure that the row really is a narrow one. On a full row the checks after it would
      // pass without testing the smaller set of columns.
      ASSERT_TRUE(DMDaEmpresa().TabelaCadFuncionarios().LidaSemTodasAsColunas());
      doMes.LeRegistro();
    }
    mesmoForaDoESocial(doMes);
    EXPECT_EQ(doMes.ESocial.Lista(), gruposVazios);
    // With true, the groups get the worker's identification and nothing more: CPF, NIS,
    // registration and category are filled, while the name in the group and the job stay empty.
    // The earlier scope has already ended in its own block.
    const TTrabalhadoresSemESocial paraOsEventos(true);
    TClssCadFuncionarios doEvento;
    ASSERT_TRUE(doEvento.Localiza("CODIGO", "    4-3"));
    doEvento.LeRegistro();
    // The events name no dependant: they are left unread.
    EXPECT_TRUE(doEvento.Dependentes.empty());
    mesmoForaDoESocial(doEvento, false);
    EXPECT_EQ(doEvento.ESocial.trabalhador.cpfTrab, "52998224725");
    EXPECT_EQ(doEvento.ESocial.trabalhador.nisTrab, "12345678919");
    EXPECT_EQ(doEvento.ESocial.vinculo.matricula, "M-13");
    EXPECT_EQ(doEvento.ESocial.vinculo.infoContrato.codCateg, 101);
    EXPECT_EQ(doEvento.ESocial.trabalhador.nmTrab, "");
    EXPECT_EQ(doEvento.Cargo.Codigo, "");
  }
  // The run's end lets the narrow rows go: the next read is whole again.
  execucao.reset();
  Le(f, "    4-3");
  // The mark is gone, so the read above came from rows with all their columns.
  EXPECT_FALSE(DMDaEmpresa().TabelaCadFuncionarios().LidaSemTodasAsColunas());
  EXPECT_EQ(f.ESocial.Lista(), inteiro.ESocial.Lista());
}

// The schedule type as the clerk left it, read by the whole register and by
// the key alike: an empty one stays "not informed", never the list's first
// code (which the layouts before S-1 accept); each code of the list reads as
// itself; one of no list reads as the first and is told, so no event is made
// of it.
TEST_F(Funcionarios, TipoDeJornadaVazioFicaVazioEOsCodigosComoDigitados) {
  Trabalhador(12, "    3-5", "PEDRO");
  using J = tpTpJornada;
  // One case: what the column holds, the value it must read as, the text Lista must show for it,
  // and the notices it must leave.
  struct TCaso {
    QVariant coluna;
    J valor;
    const char* listado;
    QStringList invalidos;
  };
  // The list has no 8, which makes it the invalid case: it reads as v1 with a notice. Null and a
  // blank both give "not informed" with no notice. The typed null QVariant is bound as an SQL
  // Null.
  const TCaso casos[] = {
      {QVariant(QMetaType(QMetaType::QString)), J::vNaoInformado, "", {}},
      {QStringLiteral(" "), J::vNaoInformado, "", {}},
      {QStringLiteral("1"), J::v1, "1", {}},
      {QStringLiteral("2"), J::v2, "2", {}},
      {QStringLiteral("3"), J::v3, "3", {}},
      {QStringLiteral("4"), J::v4, "4", {}},
      {QStringLiteral("5"), J::v5, "5", {}},
      {QStringLiteral("6"), J::v6, "6", {}},
      {QStringLiteral("7"), J::v7, "7", {}},
      {QStringLiteral("9"), J::v9, "9", {}},
      {QStringLiteral("8"), J::v1, "1", {QStringLiteral("Código inválido para tpTpJornada: 8")}},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.coluna.isNull() ? std::string("Null") : "'" + caso.coluna.toString().toStdString() + "'");
    Empresa("UPDATE TRABALHADOR SET ICONTRHORCONTRATUALTPJORNADA = ? WHERE IDFUNCIONARIO = 12", {caso.coluna});
    TClssCadFuncionarios inteiro;
    Le(inteiro, "    3-5");
    TClssCadFuncionarios pelaChave;
    ASSERT_TRUE(LeFuncionarioParaOESocial(pelaChave, 12));
    // Both ways of reading must agree with the table of cases, not merely with each other.
    for (const TClssCadFuncionarios* f : {&inteiro, &pelaChave}) {
      EXPECT_EQ(f->ESocial.vinculo.infoContrato.horContratual.tpJornada, caso.valor);
      EXPECT_EQ(f->ESocial.CodigosInvalidos, caso.invalidos);
      // contains compares whole entries, so the line ending in "=" that is expected for an empty
      // type does not match "tpJornada=1".
      EXPECT_TRUE(f->ESocial.Lista().contains(QStringLiteral("vinculo.infoContrato.horContratual.tpJornada=") +
                                              QLatin1String(caso.listado)));
    }
  }
  // A register never read has no schedule type either.
  EXPECT_EQ(TClsseSocialTrabalhador().vinculo.infoContrato.horContratual.tpJornada, J::vNaoInformado);
}

// The eSocial events read a worker by his key with only the columns their
// groups are made of: every group must come out as the whole register row
// gives it, or an event would be sent with a field lost.
TEST_F(Funcionarios, LidoParaOESocialPelaChaveDaOMesmoQueORegistroInteiro) {
  Principal("UPDATE SINDICATOS SET CPF_CNPJ = '11444777000161' WHERE IDSINDICATO = 3");
  Empresa("INSERT INTO CARGOS (IDCARGO, CODIGO, DESCRICAO, CBO) VALUES (1, 'C01', 'Analista', '252105')");
  Empresa("INSERT INTO HORARIOS (IDHORARIO, CODIGO, DESCRICAO) VALUES (5, 'H05', 'COMERCIAL')");
  DMDaEmpresa().TabelaCadCargos().Reler();
  // The row spreads values over many groups, because a field that is empty in both reads would
  // compare equal even if the read by key had lost it. Union 88 is missing here too, so the
  // handling of a broken reference is compared as well.
  Trabalhador(10, "    1-9", "MARIA DA SILVA",
              ", CPFTRAB, NISTRAB, SEXO, CELETISTIDSINDCATEGPROF, ICONTRFILISINDIC01IDSINDTRAB, "
              "ICONTRFILISINDIC02IDSINDTRAB, ADMISSAO, ICONTRREMUNERACAOVRSALFX, ICONTRCODCARGO, "
              "ICONTRHORARIO01DIA, ICONTRHORARIO01IDHORCONTRAT, ICONTRHORARIO00DIA, ICONTRHORARIO00IDHORCONTRAT, "
              "ICONTROBSERVACOES01OBSERVACAO, CELETISTTRABSUBSTITCPFTRABSUBST, TRABESTRANGEIR_DTCHEGADA, "
              "TRABESTRANGEIR_CLASSTRABESTRANG",
              ", '529982247-25', '12345678901', 'F', 3, 3, 88, '2020-02-03', 2345.67, 'C01', '1', 5, '0', 5, "
              "'PRIMEIRA', '11122233344', '2019-05-06', '03'");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, CPFDEP, DEPIRRF, DEPSF, INCTRAB) "
          "VALUES (1, 10, '03', 'JOAO', '2015-05-06', '111', 'S', 'S', 'N')");
  Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, DEPIRRF, DEPSF, INCTRAB) "
          "VALUES (2, 10, '01', 'ANA', '1990-01-02', 'S', 'N', 'N')");
  // The opposite kind of worker: few columns filled, no dependants, and a unit outside its list,
  // so both reads must give the same notice.
  Trabalhador(12, "    3-5", "PEDRO", ", ICONTRREMUNERACAOUNDSALFIXO, ESTAGNATESTAGIO, TSVDIRSINDCATEGORIG",
              ", '9', 'O', '101'");
  for (const auto& [id, codigo] : {std::pair{10, QString("    1-9")}, std::pair{12, QString("    3-5")}}) {
    SCOPED_TRACE(codigo.toStdString());
    TClssCadFuncionarios inteiro;
    Le(inteiro, codigo);
    TClssCadFuncionarios pelaChave;
    ASSERT_TRUE(LeFuncionarioParaOESocial(pelaChave, id));
    EXPECT_EQ(pelaChave.Id, id);
    EXPECT_EQ(pelaChave.Codigo, inteiro.Codigo);
    EXPECT_EQ(pelaChave.Nome, inteiro.Nome);
    EXPECT_EQ(pelaChave.Dependentes.size(), inteiro.Dependentes.size());
    EXPECT_EQ(pelaChave.ESocial.CodigosInvalidos, inteiro.ESocial.CodigosInvalidos);
    EXPECT_EQ(pelaChave.ESocial.Lista(), inteiro.ESocial.Lista());
  }
  TClssCadFuncionarios ninguem;
  // No worker has key 99. The read by key reports that by returning false and leaving Encontrado
  // false.
  EXPECT_FALSE(LeFuncionarioParaOESocial(ninguem, 99));
  EXPECT_FALSE(ninguem.Encontrado);
}

// A run reads its workers in blocks of keys: each one, the first and last of
// a block, one whose key left the file and the workers of a partial last
// block, must come out as when he is read alone, his dependants his own and
// in their order.
TEST_F(Funcionarios, LidosEmBlocosParaOESocialDaoOMesmoQueUmAUm) {
  // One full block and a second one with six workers, so both a complete and a partial block are
  // read.
  const int n = TFuncionariosParaOESocial::kPorBloco + 6;
  QList<int> ids;
  for (int i = 0; i < n; ++i) {
    // Not in the keys' order: the list's order is the run's.
    const int id = 1000 - 7 * i;
    ids << id;
    Trabalhador(id, QString::number(i), QStringLiteral("TRABALHADOR %1").arg(i), ", CPFTRAB, SEXO",
                QStringLiteral(", '%1', '%2'").arg(10000000000LL + i).arg(QLatin1String(i % 2 ? "F" : "M")));
  }
  // The dependants of the workers at the blocks' edges, written interleaved.
  const std::vector<int> comFilhos{0, TFuncionariosParaOESocial::kPorBloco - 1, TFuncionariosParaOESocial::kPorBloco,
                                   n - 1};
  int idFilho = 1;
  // The pass is the outer loop, so the two children of one worker are not neighbours: with four
  // parents, the first one gets the keys 1 and 5. Grouping children by adjacent rows would fail.
  for (int vez = 0; vez < 2; ++vez)
    for (const int i : comFilhos)
      Empresa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, DEPIRRF, DEPSF, INCTRAB) "
              "VALUES (?, ?, '03', ?, '2015-05-06', 'S', 'S', 'N')",
              {idFilho++, ids.at(i), QStringLiteral("FILHO %1 DE %2").arg(vez).arg(i)});
  // One key of the list no longer in the file, inside the second block.
  const int saiu = TFuncionariosParaOESocial::kPorBloco + 2;
  // Deleted after the list of keys was built, so the run still asks for this key and must skip it
  // without shifting the workers after it.
  Empresa("DELETE FROM TRABALHADOR WHERE IDFUNCIONARIO = ?", {ids.at(saiu)});

  TFuncionariosParaOESocial emBlocos(ids);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    TClssCadFuncionarios doBloco;
    TClssCadFuncionarios sozinho;
    const bool lido = emBlocos.Le(doBloco, ids.at(i));
    // Found or not, both ways must agree before their contents are compared.
    ASSERT_EQ(lido, LeFuncionarioParaOESocial(sozinho, ids.at(i)));
    EXPECT_EQ(lido, i != saiu);
    if (!lido) {
      // A missing worker must not leave the object marked as found.
      EXPECT_FALSE(doBloco.Encontrado);
      continue;
    }
    EXPECT_EQ(doBloco.Id, ids.at(i));
    EXPECT_EQ(doBloco.Codigo.trimmed(), QString::number(i));
    EXPECT_EQ(doBloco.Nome, sozinho.Nome);
    EXPECT_EQ(doBloco.ESocial.Lista(), sozinho.ESocial.Lista());
    QStringList filhosDoBloco, filhosSozinho;
    for (const auto& d : doBloco.Dependentes) filhosDoBloco << d->NmDep.trimmed();
    for (const auto& d : sozinho.Dependentes) filhosSozinho << d->NmDep.trimmed();
    EXPECT_EQ(filhosDoBloco, filhosSozinho);
    const bool temFilhos = std::find(comFilhos.begin(), comFilhos.end(), i) != comFilhos.end();
    // The names are also checked against what was inserted: if both reads lost the children,
    // comparing them with each other would not show it. "FILHO 0" must come before "FILHO 1", and
    // a worker without children must not receive those of another in his block.
    const QStringList esperados = temFilhos ? QStringList{QStringLiteral("FILHO 0 DE %1").arg(i),
                                                          QStringLiteral("FILHO 1 DE %1").arg(i)}
                                            : QStringList();
    EXPECT_EQ(filhosDoBloco, esperados);
  }
}

}  // namespace
