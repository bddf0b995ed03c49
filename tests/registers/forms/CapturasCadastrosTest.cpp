#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "Capturas.h"
#include "EmpresaTemporaria.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/TabelasDeCodigos.h"
#include "database/Tabela.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Globais.h"
#include "foundation/HashSenha.h"
#include "foundation/Textos.h"
#include "registers/CadEmpresa.h"
#include "registers/forms/AlteraSenhaUsuario.h"
#include "registers/forms/CadastroCargos.h"
#include "registers/forms/CadastroCidades.h"
#include "registers/forms/CadastroDepartamentos.h"
#include "registers/forms/CadastroEstados.h"
#include "registers/forms/CadastroHistoricoFunc.h"
#include "registers/forms/CadastroHorarios.h"
#include "registers/forms/CadastroItinerarios.h"
#include "registers/forms/CadastroLotacTributarias.h"
#include "registers/forms/CadastroPerfil1Funcionarios.h"
#include "registers/forms/CadastroPerfisEmpresas.h"
#include "registers/forms/CadastroSindicatos.h"
#include "registers/forms/CadastroSoftHouse.h"
#include "registers/forms/CadastroUsuarios.h"
#include "registers/forms/ConfgDeLancamentos.h"
#include "registers/forms/ConfgDoPrograma.h"

namespace {

// A form fills the screen, and the offscreen screen is 800 x 800: drawn inside
// a frame of a station's size it lays out as users see it.
template <typename TJanela>
void Captura(const QString& classe, const std::function<void(TJanela&)>& antes = {}) {
  QWidget moldura;
  moldura.resize(1366, 768);
  QPointer<TJanela> janela = new TJanela;
  janela->setParent(&moldura);
  janela->setGeometry(0, 0, 1366, 768);
  moldura.show();
  janela->show();
  ASSERT_TRUE(janela) << classe.toStdString();
  if (antes) antes(*janela);
  QApplication::processEvents();
  EXPECT_TRUE(SalvaCaptura(*janela, classe)) << classe.toStdString();
  janela->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Executa(TConexao& c, const QString& sql, const QVariantList& valores) { c.Executa(sql, valores); }

void LinhasPrincipais() {
  TConexao& c = DMPrincipal().ConnectionPrincipal();
  int id = 70000;
  for (const auto& [codigo, nome, uf] : {std::tuple{"2611606", "RECIFE", "PE"}, std::tuple{"2607901", "JABOATAO DOS GUARARAPES", "PE"},
                                         std::tuple{"2604106", "CARUARU", "PE"}, std::tuple{"2408102", "NATAL", "RN"},
                                         std::tuple{"2927408", "SALVADOR", "BA"}})
    Executa(c, "INSERT INTO CIDADES (IDCIDADE, CODCIDADE, NOME, UF) VALUES (?, ?, ?, ?)",
            {++id, QString(codigo), QString(nome), QString(uf)});
  for (const auto& [codigo, nome, valor] : {std::tuple{1, "CENTRO - BOA VIAGEM", "4.30"},
                                            std::tuple{2, "TERMINAL CAXANGA", "4.30"}, std::tuple{3, "METRO LINHA CENTRO", "4.25"}})
    Executa(c, "INSERT INTO ITINERARIOS (IDITINERARIO, CODIGO, NOME, VALOR) VALUES (?, ?, ?, ?)",
            {++id, codigo, QString(nome), QString(valor)});
  Executa(c, "INSERT INTO SOFTHOUSE (IDSOFTHOUSE, CODIGO, NOME, TPINSC, INSCRI, CONTATO, TELEFONE, EMAIL, ESOCIALSTATUS) "
             "VALUES (?, '1', 'BRISCA SISTEMAS LTDA', '1', '11222333000181', 'SUPORTE', '8133334444', "
             "'suporte@brisca.com.br', '5')",
          {++id});
  Executa(c, "INSERT INTO SINDICATOS (IDSINDICATO, CODIGO, NOME, CPF_CNPJ, MESDATABASE, NUMMESESMEDIA, CIDADE, ESTADO) "
             "VALUES (?, '01', 'SIND. COMERCIARIOS DO RECIFE', '10.999.888/0001-10', 5, 12, 'RECIFE', 'PE')",
          {++id});
  Executa(c, "INSERT INTO PERFIL1FUNCIONARIO (IDPERFIL1, CODIGO, DESCRICAO, REMUNERACAOUNDSALFIXO, INFOAGNOCIVOGRAUEXP) "
             "VALUES (?, 1, 'MENSALISTA', '5', '1')",
          {++id});
  Executa(c, "INSERT INTO PERFIL1FUNCIONARIO (IDPERFIL1, CODIGO, DESCRICAO, REMUNERACAOUNDSALFIXO, INFOAGNOCIVOGRAUEXP) "
             "VALUES (?, 2, 'HORISTA', '1', '1')",
          {++id});
  Executa(c, "INSERT INTO PERFIS (IDPERFIL, CODIGO, DESCRICAO, ESOCIALCLASSTRIB, NATJURIDIC, TIPOTRIBUTACAO, "
             "CALCAUTOMATICOS, FGTSCENTRALIZADORA) VALUES (?, 1, 'SIMPLES NACIONAL - ME', '01', '2062', '3', 'S', '0')",
          {++id});
  Executa(c, "INSERT INTO PERFIS (IDPERFIL, CODIGO, DESCRICAO, ESOCIALCLASSTRIB, NATJURIDIC, TIPOTRIBUTACAO, "
             "CALCAUTOMATICOS, FGTSCENTRALIZADORA) VALUES (?, 2, 'LUCRO PRESUMIDO', '99', '2062', '2', 'S', '0')",
          {++id});
  Executa(c, "INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NVLUSR, NHAUSR, ARQVCONFIG) VALUES (?, 'MARIA', 1, ?, '')",
          {++id, CalculaHashSenha(RPad("MARIA", 10), RPad("", 10))});
  Executa(c, "INSERT INTO CADUSUARIO (IDUSR, NMEUSR, NVLUSR, NHAUSR, ARQVCONFIG) VALUES (?, 'JOAO', 3, ?, '')",
          {++id, CalculaHashSenha(RPad("JOAO", 10), RPad("", 10))});
}

void LinhasDaEmpresa() {
  TConexao& c = DMDaEmpresa().ConnectionDaEmpresa();
  int id = 80000;
  Executa(c, "INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME, TIPOIDENTIFICACAO, CEI_CNPJ, CIDADE, ESTADO) "
             "VALUES (?, '01', 'ADMINISTRACAO', '1', '11222333000181', 'RECIFE', 'PE')",
          {++id});
  Executa(c, "INSERT INTO DEPARTAMENTOS (IDDEPARTAMENTO, CODIGO, NOME, TIPOIDENTIFICACAO, CEI_CNPJ, CIDADE, ESTADO) "
             "VALUES (?, '02', 'PRODUCAO', '1', '11222333000262', 'RECIFE', 'PE')",
          {++id});
  for (const auto& [codigo, cbo, nome] : {std::tuple{"01", "411005", "Auxiliar de escritório"},
                                          std::tuple{"02", "848305", "Padeiro"}, std::tuple{"03", "421125", "Operador de caixa"}})
    Executa(c, "INSERT INTO CARGOS (IDCARGO, CODIGO, CBO, DESCRICAO, ESOCIALSTATUS) VALUES (?, ?, ?, ?, '1')",
            {++id, QString(codigo), QString(cbo), QString::fromUtf8(nome)});
  Executa(c, "INSERT INTO HORARIOS (IDHORARIO, CODIGO, DESCRICAO, HRENTR, HRSAIDA, DURJORNADA, PERHORFLEX, TPINTERVALO, "
             "DURINTERVALO, INIINTERVALO, TERMINTERVALO, ESOCIALSTATUS) "
             "VALUES (?, '01', 'COMERCIAL', '08:00', '17:00', 480, 'N', '1', 60, '12:00', '13:00', '1')",
          {++id});
  Executa(c, "INSERT INTO LOTACAOTRIBUT (IDLOTACAO, CODIGO, DESCRICAO, TIPOLOTACAO, TPINSC, INSCRI, FPAS, CODTERCEIROS, "
             "ESOCIALSTATUS) VALUES (?, '01', 'ESTABELECIMENTO MATRIZ', '01', '1', '11222333000181', '515', '0115', '1')",
          {++id});
  Executa(c, "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (?, '    1-9', 'JOSE CARLOS DA SILVA')", {90});
  for (const auto& [ocorrencia, data, anterior, novo, motivo] :
       {std::tuple{3, "2023-05-01", "1500.00", "1650.00", "Dissidio coletivo"},
        std::tuple{3, "2024-05-01", "1650.00", "1780.00", "Dissidio coletivo"},
        std::tuple{3, "2024-08-01", "1780.00", "2100.00", "Promocao"}})
    Executa(c, "INSERT INTO FUNCIONARIOS2 (IDFUNCIONARIOS2, IDFUNCIONARIO, OCORRENCIA, DATA, VALORANTERIOR, VALORNOVO, "
               "DESCRICAONOVA, MOTIVO) VALUES (?, 90, ?, ?, ?, ?, 'Mes', ?)",
            {++id, ocorrencia, QString(data), QString(anterior), QString(novo), QString(motivo)});
}

TEST(Capturas, CadastrosEAjustes) {
  TEmpresaTemporaria empresa("001", "PADARIA ESTRELA DO NORTE LTDA");
  CopiaTabelasDeCodigos(empresa.Pasta());
  LinhasPrincipais();
  ASSERT_TRUE(DMPrincipal().AbreTabelas());
  ASSERT_TRUE(DMDaEmpresa().AbreTabelas());
  LinhasDaEmpresa();
  // Written behind the registers' back: read again, as another station's rows would be.
  for (TTabela* t : {&DMDaEmpresa().TabelaCadFuncionarios(), &DMDaEmpresa().TabelaCadDepartamentos(),
                     &DMDaEmpresa().TabelaCadCargos(), &DMDaEmpresa().TabelaCadHorarios(),
                     &DMDaEmpresa().TabelaCadLotacaoTribut()})
    t->Reler();
  ASSERT_TRUE(DMDaEmpresa().TabelaCadFuncionarios().Localiza({"IDFUNCIONARIO"}, {90}));

  Captura<TCadastroCidades>("TCadastroCidades");
  Captura<TCadastroEstados>("TCadastroEstados");
  Captura<TCadastroItinerarios>("TCadastroItinerarios");
  Captura<TCadastroSoftHouse>("TCadastroSoftHouse");
  Captura<TCadastroSindicatos>("TCadastroSindicatos");
  Captura<TCadastroPerfil1Funcionarios>("TCadastroPerfil1Funcionarios");
  Captura<TCadastroPerfisEmpresas>("TCadastroPerfisEmpresas");
  Captura<TCadastroUsuarios>("TCadastroUsuarios");
  Captura<TCadastroDepartamentos>("TCadastroDepartamentos");
  Captura<TCadastroCargos>("TCadastroCargos");
  Captura<TCadastroHorarios>("TCadastroHorarios");
  Captura<TCadastroLotacTributarias>("TCadastroLotacTributarias");
  Captura<TCadastroHistoricoFunc>("TCadastroHistoricoFunc", [](TCadastroHistoricoFunc& janela) {
    janela.cxComboBoxTipo->setCurrentIndex(2);
  });
  Captura<TConfgDoPrograma>("TConfgDoPrograma");
  Captura<TConfgDeLancamentos>("TConfgDeLancamentos");
  UsuarioAtual = RPad("MARIA", 10);
  Captura<TAlteraSenhaUsuario>("TAlteraSenhaUsuario", [](TAlteraSenhaUsuario& janela) {
    janela.mSenhaAnterior->setText("senha");
  });
  EXPECT_TRUE(empresa.Dialogos.Mensagens.isEmpty()) << empresa.Dialogos.Mensagens.join('|').toStdString();
}

}  // namespace
