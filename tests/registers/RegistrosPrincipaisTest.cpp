/*
 * Checks the registers of the main database, among them companies, unions, company profiles and
 * cities, against a temporary database. The fixture sets the user and opens the tables through
 * DMPrincipal(). A test then usually writes rows by SQL, calls Reler so that the open dataset sees
 * them, drives the dataset or a record class, and compares error texts, dialogs, rows and files. A
 * derived fixture adds the two files of a company on disk, and one of its tests lets a child
 * process hold one of them, the two sides signalling through marker files. User, level and data
 * module are globals that outlive a single test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "BaseTemporaria.h"
#include "ProcessoFilho.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/CriaBanco.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/CadPerfilEmpresa.h"
#include "registers/CadSindicatos.h"
#include "registers/Endereco.h"

namespace {

class RegistrosPrincipais : public ::testing::Test {
 protected:
  // The member `base` is built before this body runs, so the temporary database is there when the
  // tables open. The check is an EXPECT because the ASSERT macros return from the function, which
  // a constructor does not allow.
  RegistrosPrincipais() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
  }

  // The error `rotina` throws, or "" when it accepts.
  template <typename F>
  static QString Erro(F&& rotina) {
    // Only EErroDeBanco is turned into text; another exception leaves this helper and fails the
    // test.
    try {
      rotina();
      return QString();
    } catch (const EErroDeBanco& erro) {
      return erro.Texto();
    }
  }

  TBaseTemporaria base;
};

TEST_F(RegistrosPrincipais, CodigoDaEmpresa) {
  base.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (10, '002', 'Outra')");
  base.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (11, 'aBc', 'Com Letras')");
  // The two rows went in by SQL, past the dataset, so it is read again before Localiza has to find
  // them below.
  DMPrincipal().TabelaCadEmpresas().Reler();
  const QString invalido = "Codigo da Empresa Inválido :%1:";
  const QString simbolos = "O Codigo da Empresa Nao Pode Conter Espacos ou Simbolos Especiais";
  // Each pair is a code and the text it must be refused with, "" meaning accepted. "01" fails for
  // its length and "000" although it has three digits, while "0 1" has the right length and fails
  // for the blank. The exact duplicate "002" gets the plain text; "ABC" and "abc" get the one that
  // ends with the stored spelling, aBc.
  const std::pair<const char*, QString> casos[] = {
      {"", invalido.arg("")},   {"000", invalido.arg("000")}, {"01", invalido.arg("01")},
      {"0 1", simbolos},        {"0.1", simbolos},            {"A/B", simbolos},
      {"A\\B", simbolos},       {"002", "Ja Existe Uma Empresa Com Esse Codigo !"},
      {"001", ""},              {"A1Z", ""},
      // Files named by codes that differ only in case are one file where
      // names ignore case: the listed company holds the code.
      {"ABC", "Ja Existe Uma Empresa Com Esse Codigo ! (aBc)"},
      {"abc", "Ja Existe Uma Empresa Com Esse Codigo ! (aBc)"},
      // The code becomes a file name: only plain letters and digits make one
      // whose files can be made and found.
      {"0'2", simbolos},        {"0\"2", simbolos},          {"0*2", simbolos},
      {"0?2", simbolos},        {"0$2", simbolos},           {"0%2", simbolos},
      {"é02", simbolos},        {"0-2", simbolos},           {"0_2", simbolos},
      {"0:2", simbolos},        {"0|2", simbolos},           {"0`2", simbolos},
  };
  TTabela& t = DMPrincipal().TabelaCadEmpresas();
  t.Insere();
  // All the codes are tried in one insert state, so a refused value must leave the dataset able to
  // take the next one. Cancela then drops the row, and none of them reaches CADEMP.
  for (const auto& [codigo, erro] : casos)
    EXPECT_EQ(Erro([&] { t.DefineValor("CODIGO", codigo); }), erro) << codigo;
  t.Cancela();

  // The company's own row keeps its code.
  ASSERT_TRUE(t.Localiza({"CODIGO"}, {"002"}));
  // The check is given only the code, so it takes the row to leave out from where Localiza put the
  // dataset. The same "002" was refused above while a new row was being inserted.
  EXPECT_EQ(Erro([] { DMPrincipal().ValidaCodigoEmpresa("002"); }), "");
  ASSERT_TRUE(t.Localiza({"CODIGO"}, {"aBc"}));
  EXPECT_EQ(Erro([] { DMPrincipal().ValidaCodigoEmpresa("aBc"); }), "");
  // A code longer than the column is refused as given, not cut to it.
  EXPECT_EQ(Erro([] { DMPrincipal().ValidaCodigoEmpresa("ABCD"); }), invalido.arg("ABCD"));
}

// A name made only of blanks counts as empty. The rule acts twice: DefineValor throws the text,
// and Grava on the row still without a name returns false and stores nothing.
TEST_F(RegistrosPrincipais, RazaoSocialVaziaERecusadaAoGravar) {
  TTabela& t = DMPrincipal().TabelaCadEmpresas();
  t.Insere();
  t.DefineValor("CODIGO", "003");
  EXPECT_EQ(Erro([&] { t.DefineValor("NOME", "  "); }), "Erro: o campo Razao Social não pode estar vazio!");
  EXPECT_FALSE(t.Grava());
  EXPECT_TRUE(base.Consulta("SELECT CODIGO FROM CADEMP").isEmpty());
}

// One blank is as good as no code, and a code already in SOFTHOUSE is refused. "OUTRA" is accepted
// by the column check only; Cancela keeps it out of the table.
TEST_F(RegistrosPrincipais, CodigoDaSoftwareHouse) {
  base.Consulta("INSERT INTO SOFTHOUSE (IDSOFTHOUSE, CODIGO, NOME) VALUES (5, 'BRISCA', 'Brisca')");
  DMPrincipal().TabelaCadSoftHouse().Reler();
  TTabela& t = DMPrincipal().TabelaCadSoftHouse();
  t.Insere();
  EXPECT_EQ(Erro([&] { t.DefineValor("CODIGO", " "); }), "O Codigo da Software House Nao Pode Estar Vazio");
  EXPECT_EQ(Erro([&] { t.DefineValor("CODIGO", "BRISCA"); }), "Já Existe Uma Software House Com Esse Código !");
  EXPECT_EQ(Erro([&] { t.DefineValor("CODIGO", "OUTRA"); }), "");
  t.Cancela();
}

// Holds a company file open until the parent lets it go.
int SeguraOBanco(const QStringList& args) {
  // The arguments are the database to hold, the marker to create once connected, and the marker to
  // wait for.
  TConexao conexao("segura");
  conexao.DefineBanco(args.at(0));
  conexao.Conecta();
  // The marker is made after Conecta, so a parent that sees it knows the file is already held.
  // Opening for writing creates it, and the temporary QFile closes it at the end of the statement.
  QFile(args.at(1)).open(QIODevice::WriteOnly);
  // The wait is at most 1200 turns of 50 ms, about 60 seconds, so the child ends by itself if the
  // parent stops before creating the marker.
  for (int espera = 0; espera < 1200 && !QFile::exists(args.at(2)); ++espera) QThread::msleep(50);
  conexao.Desconecta();
  return 0;
}

// The comma expression makes the registration run as this constant is initialised, before the
// tests start. The name must be the one later given to TProcessoFilho.
const bool registrado = (RegistraProcessoFilho("segura-o-banco", SeguraOBanco), true);

// Adds company 001 with its two database files. The base fixture's constructor has already opened
// the tables, so the row inserted by SQL here needs a Reler.
class EliminacaoDeEmpresa : public RegistrosPrincipais {
 protected:
  EliminacaoDeEmpresa() {
    // The folder has to exist before the database files can be created in it.
    QDir().mkpath(base.Pasta() + "Dados");
    const TConfiguracaoDaInstalacao instalacao(base.Pasta());
    for (const QString& arquivo : {Arquivo(), ArquivoES()})
      CriaArquivoDeBanco(arquivo, instalacao.UsuarioDoBanco(), instalacao.SenhaDoBanco());
    base.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (10, '001', 'Empresa')");
    DMPrincipal().TabelaCadEmpresas().Reler();
  }
  // The company's code is part of both file names, which is how a row of CADEMP and its files
  // belong together.
  QString Arquivo() const { return base.Pasta() + "Dados/ZEV001.FDB"; }
  QString ArquivoES() const { return base.Pasta() + "Dados/ZEV001ES.FDB"; }
  // Deletes company 001 through the dataset, which acts on the current row, hence the Localiza.
  // The answer to the question must be queued with Responde before this is called.
  bool Elimina() {
    TTabela& t = DMPrincipal().TabelaCadEmpresas();
    EXPECT_TRUE(t.Localiza({"CODIGO"}, {"001"}));
    return t.Elimina();
  }
  // Reads the table itself and not the dataset, so it shows what is really stored.
  QStringList Empresas() { return base.Consulta("SELECT CODIGO FROM CADEMP"); }
};

TEST_F(EliminacaoDeEmpresa, SimApagaALinhaEOsArquivos) {
  QString fechada;
  RegistraFechamentoDaEmpresa([&fechada](const QString& codigo) { fechada = codigo; });
  base.Dialogos.Responde("S");
  EXPECT_TRUE(Elimina());
  // The callback refers to the local `fechada`, so it is replaced by an empty one before the test
  // ends. This stands ahead of the ASSERT, which could leave the test early.
  RegistraFechamentoDaEmpresa({});
  ASSERT_EQ(base.Dialogos.Perguntas.size(), 1);
  EXPECT_EQ(base.Dialogos.Perguntas.first(),
            "Ao Cancelar a  Empresa seus Arquivos Correspondentes Serao Eliminados. \nDeseja eliminar a Empresa?");
  EXPECT_EQ(fechada, "001");
  EXPECT_TRUE(Empresas().isEmpty());
  EXPECT_FALSE(QFile::exists(Arquivo()));
  EXPECT_FALSE(QFile::exists(ArquivoES()));
}

// Row and files must stay or go together. The files may therefore be removed only after the
// database has accepted the delete of the row, as the second half shows.
TEST_F(EliminacaoDeEmpresa, NaoOuRecusaGuardamLinhaEArquivos) {
  base.Dialogos.Responde("N");
  EXPECT_FALSE(Elimina());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Registro não Eliminado"});

  // A user without rights: the database refuses the delete and the files stay.
  NivelDoUsuario = 4;
  base.Dialogos.Responde("S");
  Elimina();
  // The level is a global, so it is put back before the checks.
  NivelDoUsuario = 0;
  EXPECT_TRUE(base.Dialogos.Mostrou("Atencao: USUARIO NAO TEM PERMISSAO PARA ALTERAR INFORMACOES!"));
  EXPECT_EQ(Empresas(), QStringList{"001"});
  EXPECT_TRUE(QFile::exists(Arquivo()));
  EXPECT_TRUE(QFile::exists(ArquivoES()));
}

TEST_F(EliminacaoDeEmpresa, ArquivosAbertosEmOutroProgramaNaoSaem) {
  const QString conectado = base.Pasta() + "conectado";
  const QString solta = base.Pasta() + "solta";
  // The child holds only the ES file. The deletion must still spare the main file and the row, so
  // both files have to be tested before either is touched.
  TProcessoFilho filho("segura-o-banco", {ArquivoES(), conectado, solta});
  for (int espera = 0; espera < 1200 && !QFile::exists(conectado); ++espera) QThread::msleep(50);
  ASSERT_TRUE(QFile::exists(conectado));

  base.Dialogos.Responde("S");
  EXPECT_FALSE(Elimina());
  // This marker lets the child go and must come before Espera, which would otherwise last until
  // the child's own time limit.
  QFile(solta).open(QIODevice::WriteOnly);
  EXPECT_EQ(filho.Espera().status, 0);
  EXPECT_TRUE(base.Dialogos.Mostrou("Erro: a Empresa 001 está aberta em outro programa."));
  EXPECT_EQ(Empresas(), QStringList{"001"});
  EXPECT_TRUE(QFile::exists(Arquivo()));
  EXPECT_TRUE(QFile::exists(ArquivoES()));

  // Once the other program let go, the delete goes through.
  base.Dialogos.Responde("S");
  EXPECT_TRUE(Elimina());
  EXPECT_FALSE(QFile::exists(ArquivoES()));
}

// A connection of this same program (a window left open on the company) is
// on the file's one attachment, which the check itself uses: it counts too.
TEST_F(EliminacaoDeEmpresa, ArquivosAbertosNesteProgramaNaoSaem) {
  {
    // The block ends the life of this connection, so the second deletion finds nobody on the file.
    TConexao aberta("segura-o-banco-aqui");
    aberta.DefineBanco(ArquivoES());
    aberta.Conecta();
    base.Dialogos.Responde("S");
    EXPECT_FALSE(Elimina());
    EXPECT_TRUE(base.Dialogos.Mostrou("Erro: a Empresa 001 está aberta em outro programa."));
    EXPECT_TRUE(QFile::exists(ArquivoES()));
  }
  base.Dialogos.Responde("S");
  EXPECT_TRUE(Elimina());
  EXPECT_FALSE(QFile::exists(Arquivo()));
  EXPECT_FALSE(QFile::exists(ArquivoES()));
}

TEST_F(RegistrosPrincipais, SindicatoNovoLidoESalvo) {
  TClssCadSindicatos novo;
  // The texts of a new object are blanks of a fixed length, not empty strings, so a missing name
  // cannot be told by isEmpty alone.
  EXPECT_EQ(novo.Nome, QString(40, ' '));
  EXPECT_EQ(novo.CNPJ, QString(18, ' '));
  EXPECT_EQ(novo.NumMesesMedia, 12);
  EXPECT_EQ(novo.MesDataBase, 11);

  // In insert state with no name: nothing written, nothing shown.
  novo.InsereRegistro();
  novo.Codigo = "S1";
  novo.Nome = "  ";
  novo.Salva(RespostaDoUsuario("N"));
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  // Salva wrote nothing, so the insert state is ended here before the next InsereRegistro.
  DMPrincipal().TabelaCadSindicatos().Cancela();
  EXPECT_TRUE(base.Consulta("SELECT CODIGO FROM SINDICATOS").isEmpty());

  novo.InsereRegistro();
  // Codigo is not set again: InsereRegistro leaves the object's fields alone, and the row is found
  // under S1 below. The message shows the name with its two blanks on each side, while LeRegistro
  // gives it back trimmed.
  novo.Nome = "  Comerciarios  ";
  novo.Endereco.Cidade.Nome = "CAMPINAS";
  novo.Endereco.Cidade.Estado.UF = "SP";
  novo.Salva(RespostaDoUsuario("N"));
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Atenção:   Comerciarios   cadastrado!"});

  TClssCadSindicatos lido;
  ASSERT_TRUE(lido.Localiza("CODIGO", "S1"));
  lido.LeRegistro();
  EXPECT_EQ(lido.Nome, "Comerciarios");
  EXPECT_EQ(lido.Endereco.Cidade.Nome, "CAMPINAS");
  // The test set only the letters SP; the name of the state is looked up from them on reading.
  EXPECT_EQ(lido.Endereco.Cidade.Estado.Nome, "SAO PAULO");
  EXPECT_EQ(lido.Endereco.Cidade.Estado.UF, "SP");
  // Reading a union leaves Id at -1, unlike the profile below, whose Id becomes the stored 9.
  EXPECT_EQ(lido.Id, -1);

  // A state missing from ESTADOS keeps its letters.
  base.Consulta("UPDATE SINDICATOS SET ESTADO = 'ZZ' WHERE CODIGO = 'S1'");
  ASSERT_TRUE(lido.Localiza("CODIGO", "S1"));
  // The UPDATE went past the dataset, so the old letters would still be read without this. The row
  // is then located again rather than counting on Reler to keep the position.
  DMPrincipal().TabelaCadSindicatos().Reler();
  ASSERT_TRUE(lido.Localiza("CODIGO", "S1"));
  lido.LeRegistro();
  EXPECT_EQ(lido.Endereco.Cidade.Estado.UF, "ZZ");
  EXPECT_EQ(lido.Endereco.Cidade.Estado.Nome, "");

  // Editing asks before it overwrites.
  base.Dialogos.Limpa();
  lido.EditaRegistro();
  lido.Email = "sind@example.com";
  base.Dialogos.Responde("S");
  lido.Salva(RespostaDoUsuario("N"));
  EXPECT_EQ(base.Dialogos.Perguntas, QStringList{"Atenção: cadastro já existe! Atualiza e sobrescreve?"});
  EXPECT_EQ(base.Consulta("SELECT EMAIL FROM SINDICATOS WHERE CODIGO = 'S1'"), QStringList{"sind@example.com"});
}

TEST_F(RegistrosPrincipais, PerfilDaEmpresaLido) {
  TClssCadPerfilEmpresa perfil;
  EXPECT_EQ(perfil.TipoIdentificador, "1");
  EXPECT_TRUE(perfil.UsaProLabore);
  EXPECT_TRUE(perfil.CalculosAutomaticos);

  // USAPROLABORE 'N' and TIPOIDENTIFICADOR '2' are the opposite of the defaults checked above, so
  // they can only come out right if LeRegistro really reads them.
  base.Consulta(
      "INSERT INTO PERFIS (IDPERFIL, CODIGO, DESCRICAO, USAPROLABORE, CALCAUTOMATICOS, INSSTAXAEMPRESA1, "
      "INSSTAXAEMPRESA2, FGTSACRESCIMO, COD_FPAS, EMPSIMPLESTIPOTRIBUTINSS, TIPOIDENTIFICADOR) "
      "VALUES (9, 7, 'Lucro real', 'N', 'S', 20.5, 3, 0.5, '515', '2', '2')");
  DMPrincipal().TabelaCadPerfisEmpresa().Reler();
  ASSERT_TRUE(perfil.Localiza("CODIGO", 7));
  perfil.LeRegistro();
  EXPECT_EQ(perfil.Id, 9);
  EXPECT_EQ(perfil.Descricao, "Lucro real");
  EXPECT_FALSE(perfil.UsaProLabore);
  EXPECT_TRUE(perfil.CalculosAutomaticos);
  EXPECT_EQ(perfil.INSSTaxaEmpresa1, 20.5);
  EXPECT_EQ(perfil.FGTSAcrescimo, 0.5);
  EXPECT_EQ(perfil.CodFPAS, "515");
  EXPECT_EQ(perfil.EmpSimplesTipoTributINSS, "2");
  EXPECT_EQ(perfil.TipoIdentificador, "2");
}

TEST_F(RegistrosPrincipais, CidadeGravadaELidaPeloNomeDoEndereco) {
  TClssCadCidade cidade;
  cidade.InsereRegistro();
  cidade.Codigo = "3509502";
  cidade.Nome = "CAMPINAS";
  cidade.Estado.UF = "SP";
  ASSERT_TRUE(cidade.GravaRegistro());

  TClssEndereco endereco;
  // The city was stored as CAMPINAS and is asked for in small letters, so the search must ignore
  // case.
  endereco.LeCidadePeloNome("campinas");
  EXPECT_EQ(endereco.Cidade.Id, cidade.Id);
  EXPECT_EQ(endereco.Cidade.Codigo, "3509502");
  EXPECT_EQ(endereco.Cidade.Estado.UF, "SP");
  // A city not registered keeps only its name.
  endereco.LeCidadePeloNome("ATLANTIDA");
  EXPECT_EQ(endereco.Cidade.Nome, "ATLANTIDA");
  EXPECT_EQ(endereco.Cidade.Id, -1);
  EXPECT_EQ(endereco.Cidade.Codigo, "");
}

TEST_F(RegistrosPrincipais, ListaDeEmpresasPorNome) {
  base.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (1, '001', 'zeta')");
  base.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (2, '002', 'Alfa')");
  base.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (3, '003', 'beta')");
  DMPrincipal().TabelaCadEmpresas().Reler();
  DMPrincipal().CriaIndicesEmpresas();
  DMPrincipal().OrdenaPesquisaEmpresas("NOME");
  TTabelaDePesquisa& p = DMPrincipal().TabelaPesquisaCadEmpresas();
  QStringList codigos;
  for (p.Primeiro(); !p.Fim(); p.Proximo()) codigos << p.Valor("CODIGO").toString();
  EXPECT_EQ(codigos, QStringList({"002", "003", "001"}));
  // The edit dataset keeps the select's order.
  TTabela& t = DMPrincipal().TabelaCadEmpresas();
  t.Primeiro();
  EXPECT_EQ(t.Valor("CODIGO").toString(), "001");

  // A company written later takes its place in the order.
  t.Insere();
  t.DefineValor("CODIGO", "004");
  t.DefineValor("NOME", "Gama");
  ASSERT_TRUE(t.Grava());
  codigos.clear();
  // There is no Reler before this walk: the search table must take in the row written through the
  // edit dataset by itself.
  for (p.Primeiro(); !p.Fim(); p.Proximo()) codigos << p.Valor("CODIGO").toString();
  EXPECT_EQ(codigos, QStringList({"002", "003", "004", "001"}));
  QStringList deTrasParaFrente;
  // Inicio may turn true only after a step back from the first row; if it did so on that row, 002
  // would be missing.
  for (p.Ultimo(); !p.Inicio(); p.Anterior()) deTrasParaFrente << p.Valor("CODIGO").toString();
  EXPECT_EQ(deTrasParaFrente, QStringList({"001", "004", "003", "002"}));
}

}  // namespace
