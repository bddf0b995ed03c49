/*
 * Runs the participant import from its questions through to the rows stored in PARTICIPANTES, with
 * scripted dialogs answering for the user. The fixture opens the company's tables and writes one
 * SPED text file and one XML package into the temporary company's folder, with a different
 * participant in each, so the name found afterwards tells which path ran. A test queues its
 * answers and its file first, then calls ImportaParticipantes, then looks at the messages, the
 * proposed file names and the database.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "EmpresaTemporaria.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/ImportacaoDeParticipantes.h"
#include "registers/PacoteDeDadosXML.h"

namespace {

// The screen's file choice, answered by the scripted dialogs.
QString EscolheComoATela(const QString& proposto, const QString& filtro) {
  return Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, proposto, filtro);
}

class ImportacaoDeParticipantes : public ::testing::Test {
 protected:
  // ASSERT macros cannot be used in a constructor, so a failed open is reported here but the rest
  // of the setup still runs.
  ImportacaoDeParticipantes() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
    QFile f(efd);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("|0000|017|0|01012024|31012024|\r\n|0150|P1|EMPRESA X LTDA|1058|11222333000181||||||||\r\n");
    f.close();
    TPacoteDeDados pacote;
    pacote.Colunas = {{"IDFORNECEDOR", TColunaDoPacote::Tipo::Inteiro},
                      {"NOME", TColunaDoPacote::Tipo::Texto, 20},
                      {"RAZ_SOCIAL", TColunaDoPacote::Tipo::Texto, 50},
                      {"CPF_CNPJ", TColunaDoPacote::Tipo::Texto, 18}};
    pacote.Linhas = {{7, "BETA", "BETA SERVICOS", "529.982.247-25"}};
    pacote.Grava(xml);
  }
  QStringList Nomes() {
    return empresa.ConsultaEmpresa("SELECT NOME FROM PARTICIPANTES WHERE IDPARTICIPANTE > 1 ORDER BY NOME");
  }

  // Must stay ahead of efd and xml: members are initialised in the order they are declared, and
  // both paths start from this company's folder.
  TEmpresaTemporaria empresa;
  QString efd = empresa.Pasta() + "EFD01.TXT";
  QString xml = empresa.Pasta() + "Participantes900.XML";
};

TEST_F(ImportacaoDeParticipantes, QualquerRespostaAoSpedQueNaoSejaNLevaAoArquivoEFD) {
  // The second pass imports the same file into the same company, so the single name expected below
  // also shows that a CNPJ already registered is not added again.
  for (const char* primeira : {"S", "N"}) {
    SCOPED_TRACE(primeira);
    empresa.Dialogos.Responde(primeira, "Apenas Atualiza Codigos Contabeis ?");
    empresa.Dialogos.Responde("S", "Arquivo formato SPED ?");
    empresa.Dialogos.RespondeArquivo(efd);
    ImportaParticipantes(RespostaDoUsuario("N"), EscolheComoATela);
    EXPECT_EQ(empresa.Dialogos.ArquivosPropostos, QStringList({"EFD*.TXT", "EFD*.TXT|EFD*.TXT"}));
    EXPECT_TRUE(empresa.Dialogos.Mostrou("Concluida a importação!"));
    EXPECT_EQ(Nomes(), QStringList{"EMPRESA X LTDA"});
    empresa.Dialogos.Limpa();
  }
}

TEST_F(ImportacaoDeParticipantes, NaoAoSpedImportaOXmlDeOutraEmpresa) {
  empresa.Dialogos.Responde("N", "Apenas Atualiza Codigos Contabeis ?");
  empresa.Dialogos.Responde("N", "Arquivo formato SPED ?");
  empresa.Dialogos.RespondeArquivo(xml);
  ImportaParticipantes(RespostaDoUsuario("N"), EscolheComoATela);
  EXPECT_EQ(empresa.Dialogos.Perguntas,
            QStringList({"Apenas Atualiza Codigos Contabeis ?", "Arquivo formato SPED ?"}));
  EXPECT_EQ(empresa.Dialogos.ArquivosPropostos, QStringList({"Participantes*.XML", "*.xml|*.xml"}));
  EXPECT_EQ(Nomes(), QStringList{"BETA"});
}

TEST_F(ImportacaoDeParticipantes, EscolhaCanceladaNaoImportaNada) {
  for (const char* sped : {"S", "N"}) {
    empresa.Dialogos.Responde("N", "Apenas Atualiza Codigos Contabeis ?");
    empresa.Dialogos.Responde(sped, "Arquivo formato SPED ?");
    empresa.Dialogos.RespondeArquivo("");
    ImportaParticipantes(RespostaDoUsuario("N"), EscolheComoATela);
    // An empty path stands for a cancelled choice. The list is compared whole, so a completion
    // message after the error would fail the test as well.
    EXPECT_EQ(empresa.Dialogos.Mensagens, QStringList{"Erro: Arquivo não escolhido!"}) << sped;
    EXPECT_TRUE(Nomes().isEmpty());
    empresa.Dialogos.Limpa();
  }
}

}  // namespace
