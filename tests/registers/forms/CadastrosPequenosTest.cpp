#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ModeloDaTabela.h"
#include "database/TabelasDeCodigos.h"
#include "database/Tabela.h"
#include "database/forms/AgrupamentoDaGrade.h"
#include "database/forms/FiltroDaGrade.h"
#include "database/forms/uNovoCadBrowse.h"
#include "foundation/Cp1252.h"
#include "foundation/forms/BarraVerde.h"
#include "registers/forms/CadastroCargos.h"
#include "registers/forms/CadastroHistoricoFunc.h"
#include "registers/forms/CadastroHorarios.h"
#include "registers/forms/CadastroLotacTributarias.h"
#include "registers/forms/CadastroPerfil1Funcionarios.h"
#include "registers/forms/CadastroPerfisEmpresas.h"
#include "registers/forms/CadastroUsuarios.h"
#include "registers/forms/RegistroDosCadastros.h"

namespace {

template <typename T>
T* Aberta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  return nullptr;
}

void Libera() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A cell typed as the grid's editor hands it over: through the grid's view
// of the register, on the row being typed.
bool Digita(TFormCadastro& janela, const QString& campo, const QVariant& valor) {
  TModeloDaTabela* modelo = janela.mMaisNovoMeuBrowse->Modelo();
  TFiltroDaGrade* filtro = janela.mMaisNovoMeuBrowse->Filtro();
  const int coluna = modelo->Tabela().Dados()->IndiceDaColuna(campo);
  return filtro->setData(filtro->mapFromSource(modelo->index(modelo->LinhaEmEdicao(), coluna)), valor, Qt::EditRole);
}

QStringList NaGrade(TFormCadastro& janela, const QString& campo) {
  TmMaisNovoMeuBrowse& painel = *janela.mMaisNovoMeuBrowse;
  const int coluna = painel.Filtro()->ColunaDoCampo(campo);
  QStringList valores;
  for (int l = 0; l < painel.Agrupamento()->rowCount(); ++l)
    valores << painel.Agrupamento()->index(l, coluna).data(Qt::EditRole).toString();
  return valores;
}

class CadastrosDaEmpresa : public ::testing::Test {
 protected:
  CadastrosDaEmpresa() {
    RegistraCadastros();
    CopiaTabelasDeCodigos(empresa.Pasta());
  }
  ~CadastrosDaEmpresa() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TFormCadastro*>(w)) w->close();
    Libera();
  }
  TEmpresaTemporaria empresa;
};

TEST_F(CadastrosDaEmpresa, LotacaoSemSuaTabelaDeCodigosFecha) {
  QFile::remove(empresa.Pasta() + kTabelaTiposDeLotacao);
  AbreLotacaoTributaria(1);
  Libera();
  EXPECT_EQ(empresa.Dialogos.Mensagens,
            QStringList{"Erro: Arquivo Tabela 10 - Tipos de Lotacao Tributaria.TXT Não Existe!"});
  EXPECT_EQ(Aberta<TCadastroLotacTributarias>(), nullptr);
}

TEST_F(CadastrosDaEmpresa, LotacaoComTiposDoArquivo) {
  QFile arquivo(empresa.Pasta() + kTabelaTiposDeLotacao);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
  arquivo.write(ParaCp1252("01|Atividade própria\r\n24|Empregador doméstico\r\n"));
  arquivo.close();
  AbreLotacaoTributaria(1);
  TCadastroLotacTributarias* janela = Aberta<TCadastroLotacTributarias>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Cadastro de Lotações Tributárias");
  const TColunaDaVisao* tipo = janela->mMaisNovoMeuBrowse->Visao().Coluna("TIPOLOTACAO");
  ASSERT_NE(tipo, nullptr);
  EXPECT_EQ(tipo->Escolhas, (QList<QPair<QString, QString>>{{"01", "01 Atividade própria"},
                                                            {"24", "24 Empregador doméstico"}}));
  EXPECT_EQ(janela->mMaisNovoMeuBrowse->Visao().Coluna("FIMVALIDADE")->Titulo, "Fim Validade");
  EXPECT_EQ(janela->mBotaoCriarS1020->text(), "Criar S-1020");
}

// The occupation chosen in the drop-down names the job; a description typed
// afterwards is the user's and stays.
TEST_F(CadastrosDaEmpresa, CargoTomaADescricaoDaOcupacao) {
  AbreCargos(1);
  TCadastroCargos* janela = Aberta<TCadastroCargos>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Cadastro de Cargos");
  TTabela& cargos = DMDaEmpresa().TabelaCadCargos();
  janela->mMaisNovoMeuBrowse->mBotaoNovo->click();
  ASSERT_TRUE(cargos.EmInsercao());
  ASSERT_TRUE(Digita(*janela, "CODIGO", "01"));
  ASSERT_TRUE(Digita(*janela, "CBO", "411005"));
  EXPECT_EQ(cargos.Valor("DESCRICAO").toString(), "Auxiliar de escritório");
  ASSERT_TRUE(Digita(*janela, "DESCRICAO", "Auxiliar de Departamento Pessoal"));
  ASSERT_TRUE(Digita(*janela, "CODIGO", "001"));
  EXPECT_EQ(cargos.Valor("DESCRICAO").toString(), "Auxiliar de Departamento Pessoal");
  janela->mMaisNovoMeuBrowse->mBotaoGravar->click();
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT CBO || ' ' || DESCRICAO FROM CARGOS"),
            QStringList{"411005 Auxiliar de Departamento Pessoal"});
  // On a job already written, choosing another occupation renames it.
  ASSERT_TRUE(cargos.Localiza({"CODIGO"}, {"001"}));
  auto* modelo = janela->mMaisNovoMeuBrowse->Modelo();
  const int linha = modelo->LinhaDaGrade(cargos.Linha());
  ASSERT_TRUE(modelo->setData(modelo->index(linha, cargos.Dados()->IndiceDaColuna("CBO")), "252210"));
  janela->mMaisNovoMeuBrowse->mBotaoGravar->click();
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT CBO || ' ' || DESCRICAO FROM CARGOS"), QStringList{"252210 Contador"});
  const TColunaDaVisao* cbo = janela->mMaisNovoMeuBrowse->Visao().Coluna("CBO");
  EXPECT_EQ(cbo->Texto("252210"), "252210 - Contador");
}

TEST_F(CadastrosDaEmpresa, HorariosComMascaraDeHora) {
  AbreHorarios(1);
  TCadastroHorarios* janela = Aberta<TCadastroHorarios>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Cadastro de Horarios");
  for (const char* campo : {"INIINTERVALO", "TERMINTERVALO"})
    EXPECT_EQ(janela->mMaisNovoMeuBrowse->Visao().Coluna(campo)->Mascara, "!90:00;1;_") << campo;
  EXPECT_EQ(janela->mBotaoCriarS1050->text(), "Criar S-1050");
  // Without the eSocial form the button says the option is not there yet.
  janela->mBotaoCriarS1050->click();
  EXPECT_TRUE(empresa.Dialogos.Mostrou("não está disponível")) << empresa.Dialogos.Mensagens.join('|').toStdString();
}

class HistoricoDoTrabalhador : public CadastrosDaEmpresa {
 protected:
  HistoricoDoTrabalhador() {
    EXPECT_TRUE(DMDaEmpresa().AbreTabelas());
    TConexao& c = DMDaEmpresa().ConnectionDaEmpresa();
    c.Executa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (10, '   10-1', 'ANA SILVA')");
    c.Executa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (11, '   11-0', 'BETO')");
    const struct {
      int id, funcionario;
      QVariant ocorrencia;
      const char* motivo;
    } linhas[] = {{90001, 10, 1, "ferias 2023"},  {90002, 10, 3, "dissidio"}, {90003, 10, 7, "premio"},
                  {90004, 10, QVariant(), "anotacao antiga"}, {90005, 11, 7, "de outro"}};
    for (const auto& l : linhas)
      c.Executa("INSERT INTO FUNCIONARIOS2 (IDFUNCIONARIOS2, IDFUNCIONARIO, OCORRENCIA, MOTIVO) VALUES (?, ?, ?, ?)",
                {l.id, l.funcionario, l.ocorrencia, QString::fromLatin1(l.motivo)});
    DMDaEmpresa().TabelaCadFuncionarios().Reler();
    EXPECT_TRUE(DMDaEmpresa().TabelaCadFuncionarios().Localiza({"IDFUNCIONARIO"}, {10}));
  }
};

TEST_F(HistoricoDoTrabalhador, UmTipoDeCadaVez) {
  AbreHistoricoFuncionario(1);
  TCadastroHistoricoFunc* janela = Aberta<TCadastroHistoricoFunc>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Historico de 10-1 ANA SILVA");
  EXPECT_TRUE(janela->mMaisNovoMeuBrowse->isVisible());
  const struct {
    int indice;
    QStringList motivos;
    QStringList titulos;
  } casos[] = {
      {0, {"ferias 2023"}, {"Data", "Aquisitivo Início", "Aquisitivo Fim"}},
      {1, {}, {"Data", "Descricao do Motivo"}},
      {2, {"dissidio"}, {"Data", "Valor Anterior", "Valor Novo", "Mês-Hora-Dia", "Motivo"}},
      {5, {"premio", "anotacao antiga"}, {"Ocorrencia", "Data", "Valor Anterior"}},
  };
  for (const auto& c : casos) {
    janela->cxComboBoxTipo->setCurrentIndex(c.indice);
    QStringList motivos = NaGrade(*janela, "MOTIVO");
    std::sort(motivos.begin(), motivos.end());
    QStringList esperados = c.motivos;
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(motivos, esperados) << c.indice;
    const TVisaoDoCadastro& visao = janela->mMaisNovoMeuBrowse->Visao();
    for (int i = 0; i < c.titulos.size(); ++i) EXPECT_EQ(visao.Colunas[size_t(i)].Titulo, c.titulos[i]) << c.indice;
  }
}

// "Outros" keeps what its own "Novo" wrote, though that row has no kind.
TEST_F(HistoricoDoTrabalhador, NovoDeCadaTipoFicaListadoNele) {
  AbreHistoricoFuncionario(1);
  TCadastroHistoricoFunc* janela = Aberta<TCadastroHistoricoFunc>();
  ASSERT_NE(janela, nullptr);
  TTabela& historico = DMDaEmpresa().TabelaCadFuncionarios2();

  janela->cxComboBoxTipo->setCurrentIndex(5);
  janela->mMaisNovoMeuBrowse->mBotaoNovo->click();
  ASSERT_TRUE(historico.EmInsercao());
  EXPECT_TRUE(historico.Valor("OCORRENCIA").isNull());
  ASSERT_TRUE(Digita(*janela, "MOTIVO", "advertencia verbal"));
  janela->mMaisNovoMeuBrowse->mBotaoGravar->click();
  EXPECT_FALSE(historico.EmInsercao());
  EXPECT_TRUE(NaGrade(*janela, "MOTIVO").contains("advertencia verbal"));
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT IDFUNCIONARIO || ':' || COALESCE(OCORRENCIA, -1) FROM FUNCIONARIOS2 "
                                    "WHERE MOTIVO = 'advertencia verbal'"),
            QStringList{"10:-1"});

  janela->cxComboBoxTipo->setCurrentIndex(3);
  janela->mMaisNovoMeuBrowse->mBotaoNovo->click();
  EXPECT_EQ(historico.Valor("OCORRENCIA").toInt(), 4);
  ASSERT_TRUE(Digita(*janela, "MOTIVO", "promovido"));
  janela->mMaisNovoMeuBrowse->mBotaoGravar->click();
  EXPECT_EQ(NaGrade(*janela, "MOTIVO"), QStringList{"promovido"});
  EXPECT_EQ(empresa.ConsultaEmpresa("SELECT OCORRENCIA FROM FUNCIONARIOS2 WHERE MOTIVO = 'promovido'"),
            QStringList{"4"});
}

TEST(OcorrenciaDoTipo, OutrosIncluiAsSemTipo) {
  const struct {
    QVariant ocorrencia;
    int tipo;
    bool listada;
  } casos[] = {{1, 1, true},      {1, 2, false},       {5, 5, true},  {6, 6, true},          {5, 6, false},
               {QVariant(), 6, true}, {QVariant(), 1, false}, {"", 6, true}, {QVariant(0), 6, false}};
  for (const auto& c : casos)
    EXPECT_EQ(OcorrenciaDoTipo(c.ocorrencia, c.tipo), c.listada) << c.ocorrencia.toString().toStdString() << " " << c.tipo;
}

class CadastrosPrincipais : public ::testing::Test {
 protected:
  CadastrosPrincipais() { RegistraCadastros(); }
  ~CadastrosPrincipais() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TFormCadastro*>(w)) w->close();
    Libera();
  }
  TBaseTemporaria base;
};

TEST_F(CadastrosPrincipais, PerfisDasEmpresasDizemOPrimeiroArquivoQueFalta) {
  AbrePerfisEmpresas(1);
  Libera();
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList{"Erro: Arquivo Tabela 21 - Natureza Juridica.TXT Não Existe!"});
  EXPECT_EQ(Aberta<TCadastroPerfisEmpresas>(), nullptr);
  CopiaTabelasDeCodigos(base.Pasta());
  QFile::remove(base.Pasta() + kTabelaClassificacaoTributaria);
  base.Dialogos.Limpa();
  AbrePerfisEmpresas(1);
  Libera();
  EXPECT_EQ(base.Dialogos.Mensagens,
            QStringList{"Erro: Arquivo Tabela 08 - Classificacao Tributaria.TXT Não Existe!"});
}

// Both profile registers refuse an empty code or description with their own
// words, and an empty profile is never written.
TEST_F(CadastrosPrincipais, PerfilSemCodigoOuNomeNaoEntra) {
  CopiaTabelasDeCodigos(base.Pasta());
  const struct {
    void (*abre)(int);
    const char* tabela;
  } casos[] = {{AbrePerfisEmpresas, "PERFIS"}, {AbrePerfisFuncionarios, "PERFIL1FUNCIONARIO"}};
  for (const auto& c : casos) {
    base.Dialogos.Limpa();
    c.abre(1);
    TFormCadastro* janela = Aberta<TFormCadastro>();
    ASSERT_NE(janela, nullptr) << c.tabela;
    janela->mMaisNovoMeuBrowse->mBotaoNovo->click();
    EXPECT_FALSE(Digita(*janela, "CODIGO", ""));
    EXPECT_FALSE(Digita(*janela, "DESCRICAO", ""));
    EXPECT_EQ(base.Dialogos.Mensagens, (QStringList{"Erro: Codigo  Inválido!", "Erro: Nome  Inválido!"}))
        << c.tabela;
    janela->mMaisNovoMeuBrowse->mBotaoGravar->click();
    EXPECT_EQ(base.Consulta(QString("SELECT COUNT(*) FROM ") + c.tabela), QStringList{"0"}) << c.tabela;
    janela->mMaisNovoMeuBrowse->Modelo()->Cancela();
    janela->close();
    Libera();
  }
}

TEST_F(CadastrosPrincipais, PerfisDasEmpresasComEscolhasDosArquivos) {
  CopiaTabelasDeCodigos(base.Pasta());
  AbrePerfisEmpresas(1);
  TCadastroPerfisEmpresas* janela = Aberta<TCadastroPerfisEmpresas>();
  ASSERT_NE(janela, nullptr);
  const TVisaoDoCadastro& visao = janela->mMaisNovoMeuBrowse->Visao();
  EXPECT_EQ(visao.Coluna("NATJURIDIC")->Texto("2062"), "2062 Sociedade Empresária Limitada");
  EXPECT_EQ(visao.Coluna("ESOCIALCLASSTRIB")->Texto("99"), "99 Pessoas jurídicas em geral");
  EXPECT_EQ(visao.Coluna("TIPOTRIBUTACAO")->Texto("3"), "3. Simples - ME");
  EXPECT_EQ(visao.Coluna("CALCAUTOMATICOS")->Editor, TEditorDaColuna::Marca);
  EXPECT_TRUE(visao.Coluna("IRPJALIQUOTA1")->Oculta);
}

TEST_F(CadastrosPrincipais, UsuariosSemSenha) {
  AbreUsuarios(1);
  TCadastroUsuarios* janela = Aberta<TCadastroUsuarios>();
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(janela->mBarraVerdeSup->CabecalhoTexto(), "Cadastro de Usuarios");
  const TVisaoDoCadastro& visao = janela->mMaisNovoMeuBrowse->Visao();
  QStringList campos;
  for (const TColunaDaVisao& c : visao.Colunas) campos << c.Campo + "=" + c.Titulo;
  EXPECT_EQ(campos, (QStringList{"NMEUSR=Usuário", "NVLUSR=Nível", "ARQVCONFIG=Arquivo Configuracao"}));
  EXPECT_EQ(visao.Coluna("NVLUSR")->Texto(0), "Proprietario");
  EXPECT_EQ(visao.Coluna("NVLUSR")->Texto(4), "Usuário Simples");
  // The digest is never a column of the grid.
  TFiltroDaGrade* filtro = janela->mMaisNovoMeuBrowse->Filtro();
  EXPECT_EQ(filtro->ColunaDaVisao(filtro->ColunaDoCampo("NHAUSR")), nullptr);
}

}  // namespace
