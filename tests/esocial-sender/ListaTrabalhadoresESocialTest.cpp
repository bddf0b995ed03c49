// The worker the sending program sends: the row chosen in its window, kept
// only when its category, its status and its identification allow.
#include <gtest/gtest.h>

#include "ESocialTemporario.h"
#include "esocial-sender/ListaTrabalhadoresESocial.h"
#include "esocial/events/EvtAdmissao.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial-company/uDMeSocial.h"
#include "reports/DadosParaRelatorio.h"

namespace {

class ListaDoEnvio : public ::testing::Test {
 protected:
  void Admissao(int id, const QString& categoria, const QString& status, const QString& matricula) {
    empresa.ExecutaNoESocial(
        "INSERT INTO S2200 (IDS2200, CPFTRAB, NMTRAB, MATRICULA, ICONTRCODCATEG, ESOCIALSTATUS) "
        "VALUES (?, ?, 'MARIA', ?, ?, ?)",
        {id, QStringLiteral("%1").arg(id, 11, 10, QLatin1Char('0')), matricula, categoria, status});
  }
  void Inicio(int id, const QString& categoria, const QString& status, const QString& cpf) {
    empresa.ExecutaNoESocial(
        "INSERT INTO S2300 (IDS2300, CPFTRAB, NMTRAB, TSVCODCATEG, ESOCIALSTATUS) VALUES (?, ?, 'JOSE', ?, ?)",
        {id, cpf, categoria, status});
  }
  // The list for `evento` with the table standing on the row of `chave`.
  std::vector<TTrabalhadorESocial> Lista(const QString& evento, const QString& categorias, int chave) {
    EXPECT_TRUE(DMeSocial().AbreTabelas());
    TTabela& tabela = DMeSocial().Tabela(evento == "S-2300" ? TTabelaDoESocial::S2300 : TTabelaDoESocial::S2200);
    EXPECT_TRUE(tabela.Localiza({tabela.NomeDaChave()}, {chave}));
    TDadosParaRelatorio dados;
    dados.DataInicial = QDate(2024, 3, 1);
    dados.DataFinal = QDate(2024, 3, 31);
    dados.Categorias = categorias;
    std::vector<TTrabalhadorESocial> lista;
    ListaTrabalhadoresESocial(dados, lista, evento, componente);
    return lista;
  }

  TESocialTemporario empresa;
  TComponenteeSocial componente;
};

const QString kCategoriasDaAdmissao = QStringLiteral("|101|102|103|104|105|106|111|301|302|303|306|307|309|");
const QString kCategoriasSemVinculo = QStringLiteral("|201|202|401|410|701|721|722|723|731|734|738|761|771|901|902|");

TEST_F(ListaDoEnvio, SoALinhaDaCategoriaEsperandoComIdentificacao) {
  struct Caso {
    const char* evento;
    const char* categorias;
    const char* categoria;
    const char* status;
    const char* identificacao;  // registration (S-2200) or CPF (S-2300)
    bool listada;
  };
  const Caso casos[] = {
      {"S-2200", "|101|", "101", "2", "M1", true},
      {"S-2200", "|101|", "10", "2", "M1", false},  // "|10|" is no code of the list
      {"S-2200", "", "10", "2", "M1", true},       // no list: any category
      {"S-2200", "", "", "1", "M1", true},
      {"S-2200", "|101|", "", "2", "M1", false},
      {"S-2200", "|101|", "101", "3", "M1", false},
      {"S-2200", "|101|", "101", "0", "M1", false},
      {"S-2200", "|101|", "101", "2", "", false},
      {"S-2200", "|101|", "101", "2", "  ", false},
      {"S-2300", "|721|", "721", "1", "12345678909", true},
      {"S-2300", "|721|", "721", "2", "", false},
      {"S-2300", "|721|", "901", "2", "12345678909", false},
      {"S-1200", "", "101", "2", "M1", false},
  };
  int chave = 0;
  for (const Caso& c : casos) {
    ++chave;
    const bool admissao = QLatin1String(c.evento) != QLatin1String("S-2300");
    if (admissao)
      Admissao(chave, c.categoria, c.status, c.identificacao);
    else
      Inicio(chave, c.categoria, c.status, c.identificacao);
    const auto lista = Lista(c.evento, c.categorias, chave);
    const std::string caso = std::string(c.evento) + " " + c.categorias + " " + c.categoria + " " + c.status + " [" +
                             c.identificacao + "]";
    ASSERT_EQ(lista.size(), c.listada ? 1u : 0u) << caso;
    if (!c.listada) continue;
    const TTrabalhadorESocial& t = lista.front();
    EXPECT_EQ(t.Registro->Id, chave) << caso;
    EXPECT_EQ(t.Registro->ESocialStatus, c.status) << caso;
    EXPECT_EQ(t.Registro->ItemEvento, t.Item.get());
    if (admissao) {
      EXPECT_EQ(t.Tabela, TTabelaDoESocial::S2200);
      EXPECT_EQ(dynamic_cast<TS2200CollectionItem&>(*t.Item).evtAdmissao().vinculo.matricula, c.identificacao);
    } else {
      EXPECT_EQ(t.Tabela, TTabelaDoESocial::S2300);
      EXPECT_EQ(dynamic_cast<TS2300CollectionItem&>(*t.Item).evtTSVInicio().trabalhador.cpfTrab, c.identificacao);
    }
  }
}

TEST_F(ListaDoEnvio, OsTrabalhadoresDeCadaEventoComSuasCategorias) {
  Admissao(1, "101", "2", "M1");
  Admissao(2, "721", "2", "M2");  // a director is no employee
  Inicio(1, "721", "2", "12345678909");
  Inicio(2, "101", "2", "11144477735");
  EXPECT_EQ(Lista("S-2200", kCategoriasDaAdmissao, 1).size(), 1u);
  EXPECT_TRUE(Lista("S-2200", kCategoriasDaAdmissao, 2).empty());
  EXPECT_EQ(Lista("S-2300", kCategoriasSemVinculo, 1).size(), 1u);
  EXPECT_TRUE(Lista("S-2300", kCategoriasSemVinculo, 2).empty());
}

// The window's row is the one tested and read, wherever the search copy
// stood; what is typed there and not saved yet is what is read.
TEST_F(ListaDoEnvio, ATabelaEACopiaDePesquisaFalamDaMesmaLinha) {
  Admissao(1, "101", "2", "M1");
  Admissao(2, "721", "2", "M2");
  ASSERT_TRUE(DMeSocial().AbreTabelas());
  TTabelaDePesquisa& pesquisa = DMeSocial().TabelaPesquisaS2200();

  ASSERT_TRUE(pesquisa.Localiza({"IDS2200"}, {1}));
  EXPECT_TRUE(Lista("S-2200", kCategoriasDaAdmissao, 2).empty());
  ASSERT_TRUE(pesquisa.Localiza({"IDS2200"}, {2}));
  auto lista = Lista("S-2200", kCategoriasDaAdmissao, 1);
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista.front().Registro->Id, 1);
  EXPECT_EQ(dynamic_cast<TS2200CollectionItem&>(*lista.front().Item).evtAdmissao().vinculo.matricula, "M1");

  // The stored row says "2"; the window's row, being edited, "5": dropped.
  TTabela& tabela = DMeSocial().TabelaS2200();
  ASSERT_TRUE(tabela.Localiza({"IDS2200"}, {1}));
  tabela.Edita();
  tabela.DefineValor(QStringLiteral("ESOCIALSTATUS"), QStringLiteral("5"));
  TDadosParaRelatorio dados;
  dados.Categorias = kCategoriasDaAdmissao;
  lista.clear();
  ListaTrabalhadoresESocial(dados, lista, QStringLiteral("S-2200"), componente);
  EXPECT_TRUE(lista.empty());
  EXPECT_EQ(pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString(), "2");
  tabela.Cancela();

  // Past the last row there is no row chosen.
  tabela.Ultimo();
  tabela.Proximo();
  ASSERT_TRUE(tabela.Fim());
  ListaTrabalhadoresESocial(dados, lista, QStringLiteral("S-2200"), componente);
  EXPECT_TRUE(lista.empty());
}

}  // namespace
