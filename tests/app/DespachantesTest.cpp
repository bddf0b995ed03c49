#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "BaseTemporaria.h"
#include "DialogosRoteirizados.h"
#include "app/ArqMenus.h"
#include "app/JanelaPrincipal.h"
#include "foundation/Globais.h"

namespace {

// Records what the dispatchers ask of the main window.
struct TJanelaFalsa final : IJanelaPrincipal {
  TJanelaFalsa() { DefineJanelaPrincipal(this); }
  ~TJanelaFalsa() override { DefineJanelaPrincipal(nullptr); }
  void Fecha() override { pedidos.push_back("fecha"); }
  void FechaTodosForms() override { pedidos.push_back("fecha todos"); }
  void EscondeMenusDaEmpresa() override { pedidos.push_back("esconde menus"); }
  std::vector<QString> pedidos;
};

// Registers an action that records its calls and removes it at the end.
struct TRegistroDeTeste {
  TRegistroDeTeste(TDespachante d, int c, std::vector<QString>* eventos = nullptr) : despachante(d), codigo(c) {
    RegistraComando(d, c, [this, eventos](const TComando& comando) {
      recebidos.push_back(comando);
      if (eventos) eventos->push_back("acao");
    });
  }
  ~TRegistroDeTeste() { RemoveComando(despachante, codigo); }
  TDespachante despachante;
  int codigo;
  std::vector<TComando> recebidos;
};

TEST(Despachantes, CodigoConhecidoSemTelaAvisaUmaVezEDesconhecidoNaoFazNada) {
  struct Caso {
    void (*despacha)(int);
    TDespachante despachante;
    int conhecido;
    int desconhecido;
  };
  const Caso casos[] = {
      {AbreEmpresas, TDespachante::AbreEmpresas, 2, 3},
      {AbreFuncionarios, TDespachante::AbreFuncionarios, 0, 1},
      {AbreEventos, TDespachante::AbreEventos, 2, 3},
      {AbreDepartamentos, TDespachante::AbreDepartamentos, 1, 0},
      {AbreCargos, TDespachante::AbreCargos, 1, 2},
      {AbreCalculoNumMeses, TDespachante::AbreCalculoNumMeses, 1, 0},
      {AbreUsuarios, TDespachante::AbreUsuarios, 2, 3},
      {AbreRelatorio, TDespachante::AbreRelatorio, 309, 308},
      {AbreSobre, TDespachante::AbreSobre, 1, 2},
  };
  BDPrincipal().PastaBase.clear();
  for (const Caso& caso : casos) {
    TDialogosRoteirizados dialogos;
    const bool registradoAntes = ComandoRegistrado(caso.despachante, caso.conhecido);
    if (registradoAntes) continue;
    caso.despacha(caso.desconhecido);
    EXPECT_TRUE(dialogos.Mensagens.isEmpty()) << caso.desconhecido;
    caso.despacha(caso.conhecido);
    EXPECT_EQ(dialogos.Mensagens, QStringList{kOpcaoIndisponivel}) << caso.conhecido;

    TRegistroDeTeste registro(caso.despachante, caso.conhecido);
    dialogos.Limpa();
    caso.despacha(caso.conhecido);
    caso.despacha(caso.desconhecido);
    EXPECT_TRUE(dialogos.Mensagens.isEmpty());
    ASSERT_EQ(registro.recebidos.size(), 1u);
    EXPECT_EQ(registro.recebidos.front(), (TComando{caso.despachante, caso.conhecido, 1}));
  }
}

TEST(Despachantes, MovimentoPassaOModoEORegistroGeralAtendeOsCodigosSemAcaoPropria) {
  TDialogosRoteirizados dialogos;
  TRegistroDeTeste geral(TDespachante::AbreMovimento, kTodosOsCodigos);
  TRegistroDeTeste lancamentos(TDespachante::AbreMovimento, 1);
  AbreMovimento(1, 2);
  AbreMovimento(7, 1);
  AbreMovimento(2, 1);  // not a movement code
  ASSERT_EQ(lancamentos.recebidos.size(), 1u);
  EXPECT_EQ(lancamentos.recebidos.front(), (TComando{TDespachante::AbreMovimento, 1, 2}));
  ASSERT_EQ(geral.recebidos.size(), 1u);
  EXPECT_EQ(geral.recebidos.front(), (TComando{TDespachante::AbreMovimento, 7, 1}));
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(Despachantes, RelatorioAbreComOProcessoNaPastaBase) {
  TBaseTemporaria base(false);
  const QString antes = QDir::currentPath();
  QString pastaNaAbertura;
  RegistraComando(TDespachante::AbreRelatorio, 309,
                  [&](const TComando&) { pastaNaAbertura = QDir::currentPath() + "/"; });
  AbreRelatorio(309);
  RemoveComando(TDespachante::AbreRelatorio, 309);
  EXPECT_EQ(QDir(pastaNaAbertura), QDir(base.Pasta()));
  QDir::setCurrent(antes);
}

TEST(Despachantes, ESocialAceitaQualquerCodigo) {
  TDialogosRoteirizados dialogos;
  BDPrincipal().PastaBase.clear();
  AbreESocial(1234);
  EXPECT_EQ(dialogos.Mensagens, QStringList{kOpcaoIndisponivel});
  TRegistroDeTeste registro(TDespachante::AbreESocial, kTodosOsCodigos);
  AbreESocial(1000);
  AbreESocial(9999);
  ASSERT_EQ(registro.recebidos.size(), 2u);
  EXPECT_EQ(registro.recebidos.back().Codigo, 9999);
}

TEST(Despachantes, EscolhaDeEmpresaGuardaOsMenusAntesDeAbrir) {
  TDialogosRoteirizados dialogos;
  TJanelaFalsa janela;
  AbreEmpresas(1);
  EXPECT_TRUE(janela.pedidos.empty()) << "sem a tela de escolha os menus ficam";
  EXPECT_EQ(dialogos.Mensagens, QStringList{kOpcaoIndisponivel});

  std::vector<QString>& eventos = janela.pedidos;
  TRegistroDeTeste escolha(TDespachante::AbreEmpresas, 1, &eventos);
  TRegistroDeTeste confirma(TDespachante::AbreEmpresas, 5, &eventos);
  TRegistroDeTeste cadastro(TDespachante::AbreEmpresas, 2, &eventos);
  AbreEmpresas(1);
  AbreEmpresas(5);
  AbreEmpresas(2);
  EXPECT_EQ(eventos, (std::vector<QString>{"esconde menus", "acao", "esconde menus", "acao", "acao"}));
}

TEST(Despachantes, MudaDataAtualAbreODialogoSoNoTipo1EAvisaQuemSegueAData) {
  TDialogosRoteirizados dialogos;
  std::vector<QString> eventos;
  TRegistroDeTeste dialogo(TDespachante::MudaDataAtual, 1, &eventos);
  DefineAposMudarDataAtual([&](int tipo) { eventos.push_back("depois " + QString::number(tipo)); });
  for (int tipo : {1, 2, 3, 4}) MudaDataAtual(tipo);
  DefineAposMudarDataAtual({});
  EXPECT_EQ(eventos, (std::vector<QString>{"acao", "depois 1", "depois 2", "depois 3"}));
}

TEST(Despachantes, SairPerguntaEFechaSoComS) {
  TDialogosRoteirizados dialogos;
  TJanelaFalsa janela;
  dialogos.Responde("N");
  ConfirmaSaida();
  EXPECT_TRUE(janela.pedidos.empty());
  dialogos.Responde("S");
  ConfirmaSaida();
  EXPECT_EQ(janela.pedidos, std::vector<QString>{"fecha"});
  EXPECT_EQ(dialogos.Perguntas, QStringList(2, "Tem certeza que deseja encerrar o programa ?"));
}

}  // namespace
