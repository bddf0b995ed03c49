/*
 * Checks how a company or union is filled in from a CNPJ lookup page. The lookup is passed in as a
 * function that fills a TClssAux, so each test supplies either EMPRESA X's page or none at all.
 * The result is then compared in three places: the main database's lists, the company's own
 * database and the open record EmpresaAtual. The fixture gives the open company values that differ
 * from the page, so data leaking in either direction shows up.
 */
#include <gtest/gtest.h>

#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/CadCidade.h"
#include "registers/CadEmpresa.h"
#include "registers/CadastrosPeloCNPJ.h"
#include "registers/ClssAux.h"
#include "registers/PaginaDaConsultaCNPJ.h"
#include "registers/RotinasDaEmpresa.h"

namespace {

// The screen's input box, answered by the scripted dialogs.
QString TextoComoATela(const QString& pergunta, const QString& padrao) {
  // The question is passed for both of the first two arguments, and the scripted answer must be
  // queued before the call.
  return Dialogos().CaixaDeEntrada(pergunta, pergunta, padrao);
}

namespace R = RotulosDaConsultaCNPJ;

// What the lookup window leaves in the holder after reading EMPRESA X's page.
TConsultaDoCNPJ PaginaDaEmpresaX() {
  // The page names the city but no state, so the "SP" expected by the tests is not taken from
  // here; it matches the city that the fixture registers.
  return [](TClssAux& aux) {
    RepassaParaClasse({{R::Inscricao, "11.222.333/0001-81"},
                       {R::Nome, "EMPRESA X LTDA"},
                       {R::Logradouro, "AV PAULISTA"},
                       {R::Numero, "1000"},
                       {R::Cep, "01.310-100"},
                       {R::Bairro, "BELA VISTA"},
                       {R::Municipio, "SAO PAULO"},
                       {R::Atividade, "62.01-5-01 - Desenvolvimento de programas de computador sob encomenda"}},
                      aux);
  };
}

// The window closed before a page was read: the holder stays cleared.
void SemPagina(TClssAux&) {}

// Prepares a registered city, a configured company 001 and the command that opens a chosen
// company. The global user, the command and the open record are shared by the process, so they are
// set again for each test.
class CadastrosPeloCNPJ : public ::testing::Test {
 protected:
  CadastrosPeloCNPJ() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
    TClssCadCidade cidade;
    cidade.InsereRegistro();
    cidade.Codigo = "3550308";
    cidade.Nome = "SAO PAULO";
    cidade.Estado.UF = "SP";
    EXPECT_TRUE(cidade.GravaRegistro());
    // The open company has a responsible person and eSocial settings of its own.
    TTabela& config = DMDaEmpresa().TabelaConfigEmpresa();
    config.Edita();
    // None of these values matches the page, so a mix-up between the open company and the new one
    // cannot go unnoticed.
    config.DefineValor("RESPNOME", "CONTADOR DA 001");
    config.DefineValor("ESOCIALTRANSMITE", "S");
    config.DefineValor("NRINSCEMPREGADOR", "99888777");
    config.DefineValor("CNAEPREPOD", "1111111");
    config.DefineValor("CPF_CNPJ", "99.888.777/0001-00");
    EXPECT_TRUE(config.Grava());
    // Saving changes the database; this brings the saved values into the record in memory, which
    // the tests compare as well.
    EmpresaAtual().LeConfiguracao();
    // The company choice in confirm mode, as its window runs it.
    RegistraComando(TDespachante::AbreEmpresas, 5, [](const TComando&) {
      // The chosen row is read into the open record first, because that record is what the next
      // call opens.
      EmpresaAtual().LeRegistro();
      AbreEmpresaEscolhida(EmpresaAtual());
    });
  }
  // The command is registered outside the fixture, so it is removed here and does not stay behind
  // for later tests.
  ~CadastrosPeloCNPJ() override { RemoveComando(TDespachante::AbreEmpresas, 5); }

  TEmpresaTemporaria empresa;
};

// With the list in insertion, the lookup saves the new company, announces it and opens it with a
// database of its own.
TEST_F(CadastrosPeloCNPJ, EmpresaEmInclusaoEGravadaAnunciadaEAbertaSemOsDadosDaAnterior) {
  TTabela& lista = DMPrincipal().TabelaCadEmpresas();
  EmpresaAtual().InsereRegistro();
  lista.DefineValor("CODIGO", "002");
  CadastraEmpresaPeloCNPJ(PaginaDaEmpresaX());

  EXPECT_TRUE(empresa.Dialogos.Mostrou("Atenção: EMPRESA X LTDA cadastrado!"));
  // Company 001 has no CNPJ in this list, because the fixture wrote it only to the company's own
  // configuration.
  EXPECT_EQ(empresa.Consulta("SELECT CODIGO || '|' || NOME || '|' || TRIM(CPF_CNPJ) FROM CADEMP ORDER BY CODIGO"),
            QStringList({"001|EMPRESA TESTE LTDA|", "002|EMPRESA X LTDA|11.222.333/0001-81"}));
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "002");
  // The new company's own database, read straight from its file and not through the open
  // connection.
  const QString banco = empresa.Pasta() + "Dados/ZEV002.FDB";
  // The values are reshaped on the way: street and number are joined as "AV PAULISTA 1000",
  // "01.310-100" loses its punctuation, and "62.01-5-01" becomes "6201501" followed by a blank.
  EXPECT_EQ(ConsultaNoArquivo(banco, "SELECT CODIGO || '|' || CPF_CNPJ || '|' || ENDERECO || '|' || CEP || '|' || "
                                     "CIDADE || '|' || ESTADO || '|' || CNAEFISCAL FROM CADEMP"),
            QStringList{"002|11.222.333/0001-81|AV PAULISTA 1000|01310100|SAO PAULO|SP|6201501 "});
  // Nothing of company 001 went into the new one.
  EXPECT_EQ(ConsultaNoArquivo(banco, "SELECT COALESCE(TRIM(RESPNOME), '') || '|' || ESOCIALTRANSMITE FROM CADEMP"),
            QStringList{"|N"});
  // The record in memory must be free of the previous company's data too, not just the file.
  EXPECT_EQ(EmpresaAtual().Responsavel.Nome.trimmed(), "");
}

// With the list not in insertion, a page that was read must change neither the open record nor the
// list.
TEST_F(CadastrosPeloCNPJ, EmpresaForaDeInclusaoNaoMudaNadaNemORegistroAberto) {
  // A copy taken before the call, whereas depois below refers to the live record. A reference here
  // would compare the record with itself.
  const TClssCadEmpresa antes(EmpresaAtual());
  CadastraEmpresaPeloCNPJ(PaginaDaEmpresaX());
  const TClssCadEmpresa& depois = EmpresaAtual();
  EXPECT_EQ(depois.Codigo, antes.Codigo);
  EXPECT_EQ(depois.Nome, "EMPRESA TESTE LTDA");
  EXPECT_EQ(depois.CPF_CNPJ, "99.888.777/0001-00");
  EXPECT_EQ(depois.Endereco.Logradouro, antes.Endereco.Logradouro);
  EXPECT_EQ(depois.Endereco.Cidade.Nome, antes.Endereco.Cidade.Nome);
  EXPECT_EQ(depois.CNAEFiscal, antes.CNAEFiscal);
  EXPECT_EQ(depois.CNAEPrepod, "1111111");
  EXPECT_EQ(depois.Responsavel.Nome.trimmed(), "CONTADOR DA 001");
  EXPECT_EQ(depois.Id, antes.Id);
  EXPECT_TRUE(empresa.Dialogos.Mensagens.isEmpty());
  EXPECT_EQ(empresa.Consulta("SELECT COUNT(*) FROM CADEMP"), QStringList{"1"});
}

// When the list refuses the new company, the open record must return from the cleared insertion
// state to company 001, settings included.
TEST_F(CadastrosPeloCNPJ, EmpresaRecusadaPelaListaDeixaORegistroAbertoComoEstava) {
  EmpresaAtual().InsereRegistro();
  DMPrincipal().TabelaCadEmpresas().DefineValor("CODIGO", "002");
  // No page read: an empty name, which the list refuses.
  CadastraEmpresaPeloCNPJ(SemPagina);
  EXPECT_EQ(empresa.Dialogos.Mensagens, QStringList{"Erro: o campo Razao Social não pode estar vazio!"});
  EXPECT_EQ(EmpresaAtual().Codigo.trimmed(), "001");
  EXPECT_EQ(EmpresaAtual().Nome, "EMPRESA TESTE LTDA");
  EXPECT_EQ(EmpresaAtual().Responsavel.Nome.trimmed(), "CONTADOR DA 001");
  EXPECT_EQ(EmpresaAtual().ESocialTransmite, "S");
  // The refused row is still pending in the list, so it is dropped before the rows are counted.
  DMPrincipal().TabelaCadEmpresas().Cancela();
  EXPECT_EQ(empresa.Consulta("SELECT COUNT(*) FROM CADEMP"), QStringList{"1"});
}

// The data must go to the open company 001, whatever row the lists stand on, and the pending phone
// number must be saved along with it.
TEST_F(CadastrosPeloCNPJ, DadosComplementaresGravamNaEmpresaAbertaEGuardamOQueFoiDigitado) {
  // The list stands on another company, and the cards hold a change not yet posted.
  empresa.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME) VALUES (50, '777', 'OUTRA')");
  // The row was inserted by direct SQL, so the list is reread before the search for it.
  DMPrincipal().TabelaCadEmpresas().Reler();
  // Both the list and its search table are moved to 777, so a save that followed either one would
  // change the wrong company.
  ASSERT_TRUE(DMPrincipal().TabelaCadEmpresas().Localiza({"CODIGO"}, {"777"}));
  ASSERT_TRUE(DMPrincipal().TabelaPesquisaCadEmpresas().Localiza({"CODIGO"}, {"777"}));
  TTabela& config = DMDaEmpresa().TabelaConfigEmpresa();
  // Left in edition without Grava: the phone number exists only in the pending row when the lookup
  // runs.
  config.Edita();
  config.DefineValor("TELEFONE", "1133334444");

  CompletaEmpresaPeloCNPJ(PaginaDaEmpresaX());
  // NRINSCEMPREGADOR and CNAEPREPOD keep their old values in the database, although the record in
  // memory takes those of the page.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT CODIGO || '|' || NOME || '|' || CPF_CNPJ || '|' || CEP || '|' || "
                                    "CIDADE || '|' || TRIM(CNAEFISCAL) || '|' || NRINSCEMPREGADOR || '|' || "
                                    "CNAEPREPOD || '|' || TELEFONE || '|' || TRIM(RESPNOME) FROM CADEMP"),
            QStringList{"001|EMPRESA X LTDA|11.222.333/0001-81|01310100|SAO PAULO|6201501|99888777|1111111|"
                        "1133334444|CONTADOR DA 001"});
  // The record holds them until the configuration is read again.
  EXPECT_EQ(EmpresaAtual().NrInscEmpregador, "11.222.333/0001-81");
  // Only the start is compared, so anything that follows the seven digits in the field does not
  // matter.
  EXPECT_TRUE(EmpresaAtual().CNAEPrepod.startsWith("6201501"));
  EXPECT_EQ(empresa.Consulta("SELECT NOME FROM CADEMP WHERE CODIGO = '777'"), QStringList{"OUTRA"});
}

// Without a page nothing is saved. ALTERACAO is compared as well, so a save that touched just that
// column would show.
TEST_F(CadastrosPeloCNPJ, DadosComplementaresSemPaginaNaoGravamNada) {
  const QStringList antes = empresa.ConsultaEmpresa("SELECT NOME || '|' || CPF_CNPJ || '|' || ALTERACAO FROM CADEMP");
  CompletaEmpresaPeloCNPJ(SemPagina);
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT NOME || '|' || CPF_CNPJ || '|' || ALTERACAO FROM CADEMP"), antes);
  EXPECT_EQ(EmpresaAtual().CPF_CNPJ, "99.888.777/0001-00");
}

// Takes over the whole company setup, including the registered city, and adds shortcuts for the
// union list.
class SindicatoPeloCNPJ : public CadastrosPeloCNPJ {
 protected:
  TTabela& Sindicatos() { return DMPrincipal().TabelaCadSindicatos(); }
  // The ASSERT leaves only this helper when the save fails; the calling test continues with the
  // failure recorded.
  void Inclui(const QString& codigo, const QString& nome) {
    Sindicatos().Insere();
    Sindicatos().DefineValor("CODIGO", codigo);
    Sindicatos().DefineValor("NOME", nome);
    ASSERT_TRUE(Sindicatos().Grava());
  }
  // Unions added by Inclui have no CNPJ, city or state. COALESCE turns those into empty text,
  // since a single NULL would blank the whole line.
  QStringList NoBanco() {
    return empresa.Consulta("SELECT CODIGO || '|' || NOME || '|' || COALESCE(CPF_CNPJ, '') || '|' || "
                            "COALESCE(CIDADE, '') || '|' || TRIM(COALESCE(ESTADO, '')) FROM SINDICATOS ORDER BY CODIGO");
  }
};

TEST_F(SindicatoPeloCNPJ, NovoPedeOCodigoEGrava) {
  Sindicatos().Insere();
  // Queued before the call, because the code is asked for while the lookup runs. The "7" then
  // appears as the code of the stored row.
  empresa.Dialogos.RespondeEntrada("7");
  CadastraSindicatoPeloCNPJ(PaginaDaEmpresaX(), TextoComoATela, RespostaDoUsuario("N"));
  EXPECT_EQ(empresa.Dialogos.Entradas, QStringList{"Novo sindicato. Digite um codigo para o sindicato:"});
  EXPECT_EQ(empresa.Dialogos.Mensagens, QStringList{"Atenção: EMPRESA X LTDA cadastrado!"});
  EXPECT_EQ(NoBanco(), QStringList{"7|EMPRESA X LTDA|11.222.333/0001-81|SAO PAULO|SP"});
}

// An existing union is overwritten only after the answer "S". The row changed is the one the
// search table stands on, not the one in the grid.
TEST_F(SindicatoPeloCNPJ, ExistenteSoEReescritoComSimEOutroNaoEMexido) {
  Inclui("A", "COMERCIARIOS");
  Inclui("B", "METALURGICOS");
  // The grid stands on B, the search on A: A is the union read and the one overwritten.
  ASSERT_TRUE(DMPrincipal().TabelaPesquisaCadSindicatos().Localiza({"CODIGO"}, {"A"}));
  ASSERT_TRUE(Sindicatos().Localiza({"CODIGO"}, {"B"}));

  empresa.Dialogos.Responde("N", "Atualiza e sobrescreve?");
  CadastraSindicatoPeloCNPJ(PaginaDaEmpresaX(), TextoComoATela, RespostaDoUsuario("N"));
  EXPECT_EQ(NoBanco(), QStringList({"A|COMERCIARIOS|||", "B|METALURGICOS|||"}));
  // Answering "N" must not leave the register in edition, or a later save could store a half-made
  // change.
  EXPECT_FALSE(Sindicatos().EmEdicao());
  EXPECT_TRUE(empresa.Dialogos.Entradas.isEmpty());

  empresa.Dialogos.Responde("S", "Atualiza e sobrescreve?");
  CadastraSindicatoPeloCNPJ(PaginaDaEmpresaX(), TextoComoATela, RespostaDoUsuario("N"));
  // Row A takes the page's data but keeps its own code, and B is still untouched although the grid
  // stands on it.
  EXPECT_EQ(NoBanco(), QStringList({"A|EMPRESA X LTDA|11.222.333/0001-81|SAO PAULO|SP", "B|METALURGICOS|||"}));
}

TEST_F(SindicatoPeloCNPJ, SemPaginaNaoGravaNada) {
  Sindicatos().Insere();
  // A code is offered so that its absence cannot be the reason nothing is saved; the missing page
  // has to be.
  empresa.Dialogos.RespondeEntrada("1");
  CadastraSindicatoPeloCNPJ(SemPagina, TextoComoATela, RespostaDoUsuario("N"));
  // Ends the insertion opened above before the stored rows are read.
  Sindicatos().Cancela();
  EXPECT_TRUE(NoBanco().isEmpty());
  EXPECT_TRUE(empresa.Dialogos.Mensagens.isEmpty());
}

}  // namespace
