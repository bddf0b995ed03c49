#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "Capturas.h"
#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Tabela.h"
#include "foundation/Globais.h"
#include "registers/forms/CadastroEmpresas.h"
#include "registers/forms/CadastroFiliais.h"
#include "registers/forms/CadastroParticipantes.h"

namespace {

// A register window drawn inside a frame of a station's size (the offscreen
// screen is 800 x 800), with the tables open.
template <typename TJanela>
struct TJanelaNaMoldura {
  TJanelaNaMoldura() {
    moldura.resize(1366, 768);
    janela = new TJanela(&moldura);
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    janela->setGeometry(0, 0, 1366, 768);
    moldura.show();
    janela->show();
    QApplication::processEvents();
  }
  QWidget moldura;
  TJanela* janela;
};

// The open company of the pictures; the suite is shared with other cases.
struct TEmpresaDasCapturas {
  TEmpresaDasCapturas() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    // Closing the complementary data would open the company again.
    RegistraComando(TDespachante::AbreEmpresas, 5, [](const TComando&) {});
  }
  ~TEmpresaDasCapturas() { RemoveComando(TDespachante::AbreEmpresas, 5); }
  TEmpresaTemporaria empresa{"001", "PADARIA ESTRELA DO NORTE LTDA"};
};

TEST(Capturas, CadastroEmpresas) {
  TEmpresaDasCapturas a;
  TEmpresaTemporaria& empresa = a.empresa;
  empresa.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME, INATIVO) VALUES (20, '002', "
                   "'MERCADINHO BOM PRECO LTDA ME', 'N')");
  empresa.Consulta("INSERT INTO CADEMP (IDEMPRESA, CODIGO, NOME, INATIVO) VALUES (21, '003', "
                   "'AUTO PECAS RODOVIA LTDA', 'S')");
  DMPrincipal().TabelaCadEmpresas().Reler();
  TJanelaNaMoldura<TCadastroEmpresas> m;
  EXPECT_TRUE(m.janela->TabelasAbertas());
  EXPECT_TRUE(SalvaCaptura(*m.janela, "TCadastroEmpresas"));
}

TEST(Capturas, CadastroFiliais) {
  TEmpresaDasCapturas a;
  TTabela& config = DMDaEmpresa().TabelaConfigEmpresa();
  config.Edita();
  const std::pair<const char*, const char*> valores[] = {
      {"CPF_CNPJ", "11.222.333/0001-81"}, {"MATRIZFILIAL", "1"},        {"TPINSCEMPREGADOR", "1"},
      {"NRINSCEMPREGADOR", "11222333"},   {"ESOCIALTRANSMITE", "S"},    {"ESOCIALSTATUS", "5"},
      {"CEP", "01310100"},                {"ENDERECO", "AV PAULISTA"},  {"NUMERO", "1000"},
      {"BAIRRO", "BELA VISTA"},           {"CIDADE", "SAO PAULO"},      {"ESTADO", "SP"},
      {"TITULAR", "JOAO DA SILVA"},       {"TELEFONE", "1133334444"},   {"RESPNOME", "ESCRITORIO CONTABIL"},
      {"CNAEFISCAL", "1091102"},          {"INDOPTREGELETRON", "1"},    {"APRENDIZ_NRPROCJUDCONTR", ""}};
  for (const auto& [coluna, valor] : valores) config.DefineValor(coluna, valor);
  ASSERT_TRUE(config.Grava());
  TJanelaNaMoldura<TCadastroFiliais> m;
  EXPECT_TRUE(m.janela->TabelasAbertas());
  const QStringList& paginas = TCadastroFiliais::Paginas();
  for (int i = 0; i < paginas.size(); ++i) {
    m.janela->PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(SalvaCaptura(*m.janela, "TCadastroFiliais-" + paginas.at(i)));
  }
}

TEST(Capturas, CadastroParticipantes) {
  TEmpresaDasCapturas a;
  TTabela& participantes = DMDaEmpresa().TabelaCadParticipantes();
  ASSERT_TRUE(DMDaEmpresa().AbreTabelas());
  const char* linhas[][4] = {{"FORNECEDORA", "FORNECEDORA DE FARINHAS LTDA", "11.222.333/0001-81", "02"},
                             {"UNIMED", "UNIMED COOPERATIVA MEDICA", "11.444.777/0001-61", "30"},
                             {"COLEGIO", "COLEGIO TECNICO ESTADUAL", "45.997.418/0001-53", "41"}};
  for (const auto& l : linhas) {
    participantes.Insere();
    participantes.DefineValor("NOME", l[0]);
    participantes.DefineValor("RAZ_SOCIAL", l[1]);
    participantes.DefineValor("CPF_CNPJ", l[2]);
    participantes.DefineValor("TIPOPARTICIPANTE", l[3]);
    ASSERT_TRUE(participantes.Grava());
  }
  TJanelaNaMoldura<TCadastroParticipantes> m;
  EXPECT_TRUE(m.janela->TabelasAbertas());
  EXPECT_TRUE(SalvaCaptura(*m.janela, "TCadastroParticipantes"));
}

}  // namespace
