/*
 * Exercises the participant register on a temporary company: the SPED and XML imports, the XML
 * export, the checks made on typing, writing and deleting, and the record class that locates and
 * reads rows. Tests mostly change data through the shared company table and then query the
 * database, so they compare what was stored and not just what the dataset holds. The company
 * starts with one default participant, PADRAO, with key 1, which is why it turns up in counts and
 * lists. Dialog messages pile up until cleared, so a test clears them before a step whose messages
 * matter.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "EmpresaTemporaria.h"
#include "datamodules/VerificacoesDeParticipantes.h"
#include "datamodules/uDMEmpresa.h"
#include "database/ErroDeBanco.h"
#include "foundation/Cp1252.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/CadEmpresa.h"
#include "registers/CadParticipante.h"
#include "registers/PacoteDeDadosXML.h"
#include "registers/ParticipantesDaEmpresa.h"

namespace {

class Participantes : public ::testing::Test {
 protected:
  Participantes() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
  }
  TTabela& Tabela() { return DMDaEmpresa().TabelaCadParticipantes(); }
  // The expression goes into the SELECT as it stands, so callers can join several columns into one
  // text. Key order puts the default participant first.
  QStringList NoBanco(const QString& expressao) {
    return empresa.ConsultaEmpresa("SELECT " + expressao + " FROM PARTICIPANTES ORDER BY IDPARTICIPANTE");
  }
  // A failed ASSERT here leaves this helper and not the test that called it, so the test goes on
  // without the row.
  void Inclui(const QString& nome, const QString& cpfCnpj, const QString& razao = "RAZAO") {
    Tabela().Insere();
    Tabela().DefineValor("NOME", nome);
    Tabela().DefineValor("RAZ_SOCIAL", razao);
    Tabela().DefineValor("CPF_CNPJ", cpfCnpj);
    ASSERT_TRUE(Tabela().Grava());
  }
  // The file has no explicit close: f closes and flushes it when it goes out of scope, so the
  // returned path can be read at once.
  QString Arquivo(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = empresa.Pasta() + nome;
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
  }

  // Built before the constructor's body runs, so the temporary company already exists when the
  // tables are opened.
  TEmpresaTemporaria empresa;
};

TEST_F(Participantes, ImportacaoDoSpedTrazOsRegistros0150) {
  // This line goes into the file twice and must still give one participant.
  const QByteArray linha = "|0150|P1|EMPRESA X LTDA|1058|11222333000181||123|3550308||RUA A|10|SALA 2|CENTRO|\r\n";
  const QString efd = Arquivo(
      "EFD.TXT", "|0000|017|0|01012024|31012024|\r\n" + linha + linha +
                     "|0150|P2|FULANO DE TAL|1058||52998224725|||||||\r\n"
                     "|0150|P3|COMERCIAL SAO JOAO DA BARRA LTDA|1058|11444777000161||||||||\r\n"
                     "|0150|P4|COMERCIAL SAO JOAO DA BOA VISTA ME|1058|45997418000153||||||||\r\n" +
                     ParaCp1252("|0150|P5|AÇÚCAR É NOSSO|1058|||||||||\r\n") + "|9999|8|\r\n");
  ASSERT_TRUE(ImportaParticipantesTXT(efd));
  // The comparison is exact, so neither the repeated line nor P5, which has no CNPJ or CPF, may
  // raise a message of its own.
  EXPECT_EQ(empresa.Dialogos.Mensagens,
            QStringList({"Atenção: pronto para inciar a importação", "Concluida a importação!"}));
  // NOME takes 20 characters, so P3 is cut to "COMERCIAL SAO JOAO D". P4 would be cut to the same
  // text, which is already taken, so its formatted CNPJ becomes the trade name while RAZ_SOCIAL
  // keeps the full one. P5 is left out.
  EXPECT_EQ(NoBanco("CPF_CNPJ || '|' || COD_PART || '|' || NOME || '|' || RAZ_SOCIAL"),
            QStringList({"00.000.000/0000-00|00000000000000|PADRAO|PARTICIPANTE PADRAO",
                         "11.222.333/0001-81|P1|EMPRESA X LTDA|EMPRESA X LTDA",
                         "529.982.247-25|P2|FULANO DE TAL|FULANO DE TAL",
                         "11.444.777/0001-61|P3|COMERCIAL SAO JOAO D|COMERCIAL SAO JOAO DA BARRA LTDA",
                         "45.997.418/0001-53|P4|45.997.418/0001-53|COMERCIAL SAO JOAO DA BOA VISTA ME"}));
  // The street and its complement are joined in ENDERECO, and the seven-digit municipality 3550308
  // is stored as its first six digits, 355030. The trailing blanks in BAIRRO and IDENT_INSC are
  // part of the stored text.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT ENDERECO || '|' || NUMERO || '|' || BAIRRO || '|' || IDENT_INSC || '|' || CODMUNICIPIO "
                                    "FROM PARTICIPANTES WHERE COD_PART = 'P1'"),
            QStringList{"RUA A SALA 2|10|CENTRO |123 |355030"});
}

TEST_F(Participantes, ImportacaoQueEncontraUmaLinhaRecusadaNaoGravaNenhuma) {
  Inclui("REPETIDO", "11.444.777/0001-61");
  // P1 is a good line, but P9 has the wrong check digits, 82 where 81 would be right.
  const QString efd = Arquivo("EFD.TXT",
                              "|0150|P1|EMPRESA X LTDA|1058|11222333000181||||||||\r\n"
                              "|0150|P9|CNPJ ERRADO|1058|11222333000182||||||||\r\n");
  empresa.Dialogos.Limpa();
  EXPECT_FALSE(ImportaParticipantesTXT(efd));
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Erro: CNPJ Inválido!"));
  EXPECT_FALSE(empresa.Dialogos.Mostrou("Concluida a importação!"));
  // The two rows are PADRAO and REPETIDO: the good line that came before the bad one was not kept
  // either.
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM PARTICIPANTES"), QStringList{"2"});

  // A row the register refuses while writing (a trade name already used)
  // takes the rows written before it back out.
  TPacoteDeDados pacote;
  pacote.Colunas = {{"IDPARTICIPANTE", TColunaDoPacote::Tipo::Inteiro},
                    {"NOME", TColunaDoPacote::Tipo::Texto, 20},
                    {"RAZ_SOCIAL", TColunaDoPacote::Tipo::Texto, 50},
                    {"CPF_CNPJ", TColunaDoPacote::Tipo::Texto, 18}};
  // The second row's CPF is new to the register, so its trade name is the one thing that clashes.
  pacote.Linhas = {{2, "NOVO", "NOVO LTDA", "11.222.333/0001-81"}, {3, "REPETIDO", "OUTRO", "529.982.247-25"}};
  const QString xml = empresa.Pasta() + "Participantes999.XML";
  pacote.Grava(xml);
  empresa.Dialogos.Limpa();
  EXPECT_FALSE(ImportaParticipantesXML(xml, "N"));
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Já Existe Um Participante Com Esse Nome de Fantasia !"))
      << empresa.Dialogos.Mensagens.join("|").toStdString();
  EXPECT_EQ(NoBanco("NOME"), QStringList({"PADRAO", "REPETIDO"}));
  // The open dataset has to lose the undone row too, not just the database.
  EXPECT_EQ(Tabela().Quantidade(), 2);
}

TEST_F(Participantes, ImportacaoXmlSoDeCodigosContabeisEExportacaoQueVoltaNoutraEmpresa) {
  Inclui("ALFA", "11.222.333/0001-81", "Alfa Comercio Ltda");
  Inclui("BETA", "529.982.247-25", "BETA SERVICOS");
  TPacoteDeDados pacote;
  pacote.Colunas = {{"IDFORNECEDOR", TColunaDoPacote::Tipo::Inteiro},
                    {"RAZ_SOCIAL", TColunaDoPacote::Tipo::Texto, 50},
                    {"CODCONTABIL", TColunaDoPacote::Tipo::Texto, 23},
                    {"REDUZIDO", TColunaDoPacote::Tipo::Texto, 23}};
  // Rows are matched by company name, whatever the case: "ALFA COMERCIO LTDA" finds "Alfa Comercio
  // Ltda" and the REDUZIDO value 2101 goes into its CODCONTABIL. The row with key 1 names BETA but
  // leaves its code empty, and GAMA, which matches nobody, is not added.
  pacote.Linhas = {{1, "BETA SERVICOS", "9", "9"},
                   {7, "ALFA COMERCIO LTDA", "2.1.01", "2101"},
                   {8, "GAMA QUE NAO EXISTE", "3", "3"}};
  const QString xml = empresa.Pasta() + "Participantes900.XML";
  pacote.Grava(xml);
  ASSERT_TRUE(ImportaParticipantesXML(xml, "S"));
  // Joining a null in SQL makes the whole text null, so COALESCE is needed for the participants
  // that have no code.
  EXPECT_EQ(NoBanco("NOME || '=' || COALESCE(CODCONTABIL, '')"), QStringList({"PADRAO=", "ALFA=2101", "BETA="}));

  ASSERT_TRUE(ExportaParticipantesXML());
  const QString exportado = empresa.Pasta() + "Exporta/Participantes001.XML";
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Concluido! gravado " + exportado));
  // Taken before the delete, so that the keys given by the import can be compared with the old
  // ones.
  const QStringList antes = NoBanco("IDPARTICIPANTE || '|' || NOME || '|' || CPF_CNPJ");

  // Into the company emptied of everything but the default participant.
  DMDaEmpresa().ConnectionDaEmpresa().Executa("DELETE FROM PARTICIPANTES WHERE IDPARTICIPANTE > 1");
  // The delete went straight to the connection, so the open dataset would still hold the removed
  // rows without this.
  Tabela().Reler();
  ASSERT_TRUE(ImportaParticipantesXML(exportado, "N"));
  const QStringList depois = NoBanco("IDPARTICIPANTE || '|' || NOME || '|' || CPF_CNPJ || '|' || COALESCE(CODCONTABIL, '')");
  // The lines below index rows 1 and 2, so a wrong count must end the test here.
  ASSERT_EQ(depois.size(), 3);
  // Taking the text from piece 1 on drops the key, which is not carried over. The code 2101
  // written by the accounting import has survived the trip through the exported file.
  EXPECT_EQ(depois.at(1).section('|', 1), "ALFA|11.222.333/0001-81|2101");
  EXPECT_EQ(depois.at(2).section('|', 1), "BETA|529.982.247-25|");
  EXPECT_NE(depois.at(1).section('|', 0, 0), antes.at(1).section('|', 0, 0));  // new keys
  // Importing the same file again finds every CPF/CNPJ registered.
  ASSERT_TRUE(ImportaParticipantesXML(exportado, "N"));
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT COUNT(*) FROM PARTICIPANTES"), QStringList{"3"});
}

TEST_F(Participantes, VerificacoesAoDigitarEAoGravar) {
  Inclui("ALFA", "11.222.333/0001-81");
  struct Caso {
    const char* coluna;
    QString valor;
    QString erro;
  };
  // An empty last field means the value is accepted. Duplicates are judged against ALFA, included
  // above, and the cases share one row being inserted, so a refused value must not stop the next
  // one from being tried.
  const Caso casos[] = {
      {"NOME", "", "O Nome do Participante Nao Pode Estar Vazio"},
      {"NOME", "alfa", ""},  // compared as stored
      {"NOME", "ALFA", "Já Existe Um Participante Com Esse Nome de Fantasia !"},
      {"RAZ_SOCIAL", " ", "Erro: o campo Razão Social não pode estar vazio!"},
      {"CPF_CNPJ", "", "O CNPJ do Participante Nao Pode Estar Vazio"},
      {"CPF_CNPJ", "11.222.333/0001-82", "Erro: CNPJ Inválido!"},
      {"CPF_CNPJ", "11222333000181", "Erro: CPF Inválido!"},  // bare digits are taken for a CPF
      {"CPF_CNPJ", "529.982.247-26", "Erro: CPF Inválido!"},
      {"CPF_CNPJ", "11.222.333/0001-81", "Já Existe Um Participante Com Esse CNPJ/CPF '11.222.333/0001-81' !"},
      {"CPF_CNPJ", "529.982.247-25", ""},
  };
  Tabela().Insere();
  for (const Caso& caso : casos) {
    // Declared inside the loop so that an accepted value compares as empty instead of showing the
    // previous case's error.
    QString erro;
    try {
      Tabela().DefineValor(caso.coluna, caso.valor);
    } catch (const EErroDeBanco& e) {
      erro = e.Texto();
    }
    EXPECT_EQ(erro, caso.erro) << caso.coluna << " " << caso.valor.toStdString();
  }
  // The row served just to try the values on. It is dropped unwritten, and the list of names at
  // the end relies on that.
  Tabela().Cancela();

  empresa.Dialogos.Limpa();
  // What is tested is the dialog, so the call may throw or not. The message gives the digits
  // alone: "123.456" is shown as 123456.
  try {
    ValidaCpfCnpjParticipante("123.456");
  } catch (const EErroDeBanco&) {
  }
  EXPECT_TRUE(empresa.Dialogos.Mostrou("CPF incompleto 123456"));

  // The write-time check stops what escaped the typing (a row changed by code).
  NivelDoUsuario = 5;
  Tabela().Insere();
  Tabela().DefineValor("NOME", "GAMA");
  Tabela().DefineValor("RAZ_SOCIAL", "GAMA");
  Tabela().DefineValor("CPF_CNPJ", "529.982.247-25");
  empresa.Dialogos.Limpa();
  // These values pass the typing checks, and Inclui writes rows like this one with the level at 0.
  // With the level at 5 the write is refused.
  EXPECT_FALSE(Tabela().Grava());
  // The level is global, so it goes back to the fixture's value once the refused write is done.
  NivelDoUsuario = 0;
  EXPECT_EQ(NoBanco("NOME"), QStringList({"PADRAO", "ALFA"}));
}

TEST_F(Participantes, EliminacaoProtegeOPadraoEOsQueTemLancamentos) {
  Inclui("ALFA", "11.222.333/0001-81");
  Inclui("BETA", "529.982.247-25");
  Inclui("GAMA", "11.444.777/0001-61");
  // Gives BETA a movement. Its key is looked up by name because the register assigned it.
  DMDaEmpresa().ConnectionDaEmpresa().Executa("INSERT INTO MOVTO1 (IDMOVTO1, IDPARTICIPANTE) VALUES (1, "
                                              "(SELECT IDPARTICIPANTE FROM PARTICIPANTES WHERE NOME = 'BETA'))");
  struct Caso {
    const char* nome;
    const char* resposta;
    QString mensagem;
  };
  // A null answer means none is queued, as PADRAO and BETA are refused with a message whatever the
  // user wants. GAMA comes twice and in this order: the "N" leaves the row in place for the "S" to
  // delete.
  const Caso casos[] = {
      {"PADRAO", nullptr, "Não é possível eliminar o Participante Padrão!"},
      {"BETA", nullptr, "Erro: Participante Com Lançamentos Não Pode Ser Eliminado!"},
      {"GAMA", "N", "Registro Não Eliminado"},
      {"GAMA", "S", ""},
  };
  for (const Caso& caso : casos) {
    empresa.Dialogos.Limpa();
    if (caso.resposta) empresa.Dialogos.Responde(caso.resposta, "Deseja eliminar o registro ?");
    // Elimina works on the row where the table stands, so the participant has to be located first.
    ASSERT_TRUE(Tabela().Localiza({"NOME"}, {caso.nome}));
    EXPECT_EQ(Tabela().Elimina(), caso.mensagem.isEmpty()) << caso.nome;
    EXPECT_EQ(empresa.Dialogos.Mensagens, caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
  }
  EXPECT_EQ(NoBanco("NOME"), QStringList({"PADRAO", "ALFA", "BETA"}));
}

TEST_F(Participantes, LeituraFiltroPorTipoECorrecaoDeMaiusculas) {
  Inclui("ALFA", "11.222.333/0001-81", "ALFA DO BRASIL");
  Inclui("BETA", "529.982.247-25");
  // The doubled quote is SQL for a single one, so ALFA's type is O'X and BETA's is OX. A filter
  // that pasted the type into its text unescaped would break on the first.
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      "UPDATE PARTICIPANTES SET TIPOPARTICIPANTE = CASE NOME WHEN 'ALFA' THEN 'O''X' ELSE 'OX' END, "
      "BAIRRO = 'VILA NOVA', CEP = '11000-000', IDENT_INSC = '123' WHERE IDPARTICIPANTE > 1");
  Tabela().Reler();
  // The default participant is read with the current company's state. ALFA has none of its own and
  // reads as empty further down.
  EmpresaAtual().Endereco.Cidade.Estado.UF = "SP";

  TClssCadParticipante p;
  ASSERT_TRUE(p.Localiza("CPF_CNPJ", "00.000.000/0000-00"));
  p.LeRegistro();
  EXPECT_EQ(p.Id, 1);
  EXPECT_EQ(p.Endereco.Cidade.Estado.UF, "SP");
  // The search ignores case, unlike the duplicate check on typing, which accepts "alfa" beside
  // "ALFA".
  ASSERT_TRUE(p.Localiza("NOME", "alfa"));
  p.LeRegistro();
  EXPECT_EQ(p.RazaoSocial, "ALFA DO BRASIL");
  // The update above stored the district, the CEP and the inscription without the trailing blank
  // that all three carry once read into the record.
  EXPECT_EQ(p.Endereco.Bairro, "VILA NOVA ");
  EXPECT_EQ(p.Endereco.Cep, "11000-000 ");
  EXPECT_EQ(p.InscricaoEstadual, "123 ");
  EXPECT_EQ(p.CPFCNPJSoNumeros, "11222333000181");
  EXPECT_EQ(p.Endereco.Cidade.Estado.UF, "");

  TTabelaDePesquisa& pesquisa = DMDaEmpresa().TabelaPesquisaCadParticipantes();
  // Leaves the search cursor past its last row, so a new filter has to bring it back to the first
  // row before this is called again.
  auto nomes = [&pesquisa] {
    QStringList lista;
    for (; !pesquisa.Fim(); pesquisa.Proximo()) lista << pesquisa.Valor("NOME").toString();
    return lista;
  };
  FiltraParticipantesPorTipo("O'X");
  EXPECT_EQ(nomes(), QStringList{"ALFA"});
  FiltraParticipantesPorTipo("OX");
  EXPECT_EQ(nomes(), QStringList{"BETA"});
  // An empty type lifts the filter. PADRAO comes last here because this dataset is ordered by name
  // and not by key.
  FiltraParticipantesPorTipo("");
  EXPECT_EQ(nomes(), QStringList({"ALFA", "BETA", "PADRAO"}));

  empresa.Dialogos.Responde("N");
  CorrigeMaiusculasParticipantes(RespostaDoUsuario("N"));
  // Answering "N" leaves the text in capitals.
  EXPECT_EQ(NoBanco("RAZ_SOCIAL"), QStringList({"PARTICIPANTE PADRAO", "ALFA DO BRASIL", "RAZAO"}));
  empresa.Dialogos.Responde("S");
  CorrigeMaiusculasParticipantes(RespostaDoUsuario("N"));
  EXPECT_TRUE(empresa.Dialogos.Mostrou("Alterando Descricao!"));
  // The trade name, the company name and the district are all corrected, and the linking word
  // stays small: "ALFA DO BRASIL" becomes "Alfa do Brasil".
  EXPECT_EQ(NoBanco("NOME || '|' || RAZ_SOCIAL || '|' || COALESCE(BAIRRO, '')"),
            QStringList({"Padrao|Participante Padrao|", "Alfa|Alfa do Brasil|Vila Nova", "Beta|Razao|Vila Nova"}));
}

}  // namespace
