#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include "DialogosRoteirizados.h"
#include "ModeloDeTeste.h"
#include "foundation/Moeda.h"
#include "reports/FormatosDoRelatorio.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/myfunctions.h"

namespace {

using T = QMetaType::Type;

class MotorDoRelatorio : public ::testing::Test {
 protected:
  MotorDoRelatorio() { RegistraFuncoesDoRelatorio(); }

  // Prepares the template text; the pages' text lines.
  QStringList Prepara(const QString& corpo, const QString& atributos = QString()) {
    relatorio.CarregaTexto(Modelo(corpo, atributos), QStringLiteral("Teste"));
    preparado = relatorio.PrepareReport();
    return TextoDasPaginas(relatorio.PreparedPages());
  }

  TDialogosRoteirizados dialogos;
  TRelatorio relatorio{QStringLiteral("relReport1")};
  bool preparado = false;
};

// Forty workers in three departments, with money that sums exactly.
std::vector<QVariantList> Trabalhadores() {
  std::vector<QVariantList> linhas;
  for (int i = 1; i <= 40; ++i)
    linhas.push_back({QStringLiteral("D%1").arg((i - 1) / 15 + 1), i, QStringLiteral("TRABALHADOR %1").arg(i, 2, 10, QChar('0')),
                      QStringLiteral("0.10"), QDate(2024, 2, i % 28 + 1)});
  return linhas;
}

TEST_F(MotorDoRelatorio, PaginasComCabecalhoRodapeETotalDePaginasEmDuasPassagens) {
  TConjuntoDeTeste dados(QStringLiteral("Pessoas"), {"DEPTO", "CODIGO", "NOME", "VALOR", "ADMISSAO"},
                         {T::QString, T::Int, T::QString, T::Double, T::QDate}, Trabalhadores());
  const QStringList linhas = Prepara(QStringLiteral(R"(
    <pagina papel="A5" margem-superior="10" margem-inferior="10"/>
    <titulo altura="8"><texto largura="100" altura="6">LISTA DE PESSOAS</texto></titulo>
    <cabecalho-pagina altura="6"><texto largura="100" altura="5">Nome</texto></cabecalho-pagina>
    <dados conjunto="Pessoas" altura="6">
      <texto x="0" largura="10" altura="5">[LINE]</texto>
      <texto x="12" largura="60" altura="5">[NOME]</texto>
      <texto x="80" largura="30" altura="5" formato="dd/mm/aaaa">[ADMISSAO]</texto>
    </dados>
    <rodape-pagina altura="6"><texto largura="100" altura="5">Página [PAGE] de [TOTALPAGES]</texto></rodape-pagina>
  )"));
  ASSERT_TRUE(preparado);
  const int paginas = relatorio.PreparedPages().Quantidade();
  ASSERT_GT(paginas, 1);
  EXPECT_EQ(linhas.count(QStringLiteral("LISTA DE PESSOAS")), 1) << "the title prints on the first page only";
  EXPECT_EQ(linhas.count(QStringLiteral("Nome")), paginas);
  for (int p = 1; p <= paginas; ++p) EXPECT_TRUE(linhas.contains(QStringLiteral("Página %1 de %2").arg(p).arg(paginas)));
  EXPECT_TRUE(linhas.contains(QStringLiteral("1 TRABALHADOR 01 02/02/2024")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("40 TRABALHADOR 40 13/02/2024")));
  // Nothing runs into the footer.
  for (int p = 0; p < paginas; ++p) {
    const TPaginaPreparada& pagina = relatorio.PreparedPages().Pagina(p);
    for (const TObjetoPreparado& o : pagina.Objetos) EXPECT_LE(o.Retangulo.bottom(), pagina.Tamanho.height() - 10 + 0.01);
  }
}

TEST_F(MotorDoRelatorio, GruposSomamOsValoresExatamenteETotalDoRelatorio) {
  TConjuntoDeTeste dados(QStringLiteral("Pessoas"), {"DEPTO", "CODIGO", "NOME", "VALOR", "ADMISSAO"},
                         {T::QString, T::Int, T::QString, T::Double, T::QDate}, Trabalhadores());
  const QStringList linhas = Prepara(QStringLiteral(R"(
    <grupo condicao="[DEPTO]">
      <cabecalho altura="6" marcador="[DEPTO]"><texto largura="60" altura="5">Departamento [DEPTO]</texto></cabecalho>
      <dados conjunto="Pessoas" altura="5" marcador="[NOME]"><texto largura="60" altura="5">[NOME]</texto></dados>
      <rodape altura="6"><texto largura="60" altura="5" formato="1.234,56">Soma [DEPTO]: [SUM(VALOR)]</texto>
        <texto x="60" largura="40" altura="5">em [COUNT] linhas</texto></rodape>
    </grupo>
    <sumario altura="6"><texto largura="100" altura="5" formato="1.234,56">Total [SUM([Pessoas.VALOR])]</texto></sumario>
  )"));
  ASSERT_TRUE(preparado) << qPrintable(dialogos.Mensagens.join('\n'));
  // 0.10 fifteen times is 1.50, not 1.4999999: money is summed exactly.
  EXPECT_TRUE(linhas.contains(QStringLiteral("Soma D1: 1,50 em 15 linhas")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("Soma D2: 1,50 em 15 linhas")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("Soma D3: 1,00 em 10 linhas")));
  EXPECT_TRUE(linhas.contains(QStringLiteral("Total 4,00")));
  EXPECT_LT(linhas.indexOf(QStringLiteral("TRABALHADOR 15")), linhas.indexOf(QStringLiteral("Soma D1: 1,50 em 15 linhas")));
  EXPECT_LT(linhas.indexOf(QStringLiteral("Soma D1: 1,50 em 15 linhas")), linhas.indexOf(QStringLiteral("Departamento D2")));
  // The outline: departments, each with its workers.
  const TItemDoMarcador& marcador = relatorio.PreparedPages().Marcador();
  ASSERT_EQ(marcador.Filhos.size(), 3u);
  EXPECT_EQ(marcador.Filhos[1].Texto, QStringLiteral("D2"));
  EXPECT_EQ(marcador.Filhos[1].Filhos.size(), 15u);
  EXPECT_EQ(marcador.Filhos[1].Filhos.front().Texto, QStringLiteral("TRABALHADOR 16"));
}

TEST_F(MotorDoRelatorio, DetalhePelosCamposDoMestreImprimeSeETextoQueCresce) {
  TConjuntoDeTeste mestre(QStringLiteral("Mestre"), {"ID", "NOME"}, {T::Int, T::QString},
                          {{1, QStringLiteral("ANA")}, {2, QStringLiteral("BIA")}, {3, QStringLiteral("CAIO")}});
  TConjuntoDeTeste detalhe(QStringLiteral("Detalhe"), {"ID", "EVENTO", "VALOR"}, {T::Int, T::QString, T::Double},
                           {{1, QStringLiteral("SALARIO"), QStringLiteral("1000.00")},
                            {3, QStringLiteral("SALARIO"), QStringLiteral("2000.00")},
                            {1, QStringLiteral("INSS"), QStringLiteral("75.00")},
                            {3, QStringLiteral("FALTAS"), QStringLiteral("0.00")}});
  const QStringList linhas = Prepara(QStringLiteral(R"(
    <dados conjunto="Mestre" altura="6">
      <texto largura="60" altura="5">[NOME]</texto>
      <dados conjunto="Detalhe" campos-mestre="ID" altura="5" imprime-se="[VALOR &lt;&gt; 0]">
        <texto x="10" largura="40" altura="5">[EVENTO]</texto>
        <texto x="50" largura="30" altura="5" formato="1.234,56" alinhamento="direita">[VALOR]</texto>
      </dados>
    </dados>
    <sumario altura="5"><texto largura="30" altura="4" cresce="sim">linha um
linha dois
linha três</texto></sumario>
  )"));
  ASSERT_TRUE(preparado) << qPrintable(dialogos.Mensagens.join('\n'));
  EXPECT_EQ(linhas.mid(0, 7), QStringList({"ANA", "SALARIO 1.000,00", "INSS 75,00", "BIA", "CAIO", "SALARIO 2.000,00",
                                           "linha um"}));
  EXPECT_EQ(linhas.mid(7), QStringList({"linha dois", "linha três"})) << "a growing text keeps every line";
}

// The first of two passes counts the pages: a text that grows pushes the
// rows after it down in that pass too, so the total printed on each page is
// the number of pages made.
TEST_F(MotorDoRelatorio, TextoQueCresceContaNoTotalDePaginas) {
  std::vector<QVariantList> linhas;
  for (int i = 1; i <= 12; ++i)
    linhas.push_back({QStringLiteral("OBSERVAÇÃO %1 que ocupa várias linhas da caixa estreita em que é impressa").arg(i)});
  TConjuntoDeTeste dados(QStringLiteral("Notas"), {"TEXTO"}, {T::QString}, linhas);
  const QStringList texto = Prepara(QStringLiteral(R"(
    <pagina papel="A5" margem-superior="10" margem-inferior="10"/>
    <dados conjunto="Notas" altura="6"><texto largura="30" altura="5" cresce="sim">[TEXTO]</texto></dados>
    <rodape-pagina altura="6"><texto largura="100" altura="5">Página [PAGE] de [TOTALPAGES]</texto></rodape-pagina>
  )"));
  ASSERT_TRUE(preparado) << qPrintable(dialogos.Mensagens.join('\n'));
  const int paginas = relatorio.PreparedPages().Quantidade();
  ASSERT_GT(paginas, 1) << "twelve rows of one line would fit one A5 page";
  for (int p = 1; p <= paginas; ++p)
    EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de %2").arg(p).arg(paginas))) << qPrintable(texto.join('\n'));
}

TEST_F(MotorDoRelatorio, ErrosDoModeloSaoListadosUmaVezENadaImprime) {
  TConjuntoDeTeste dados(QStringLiteral("Pessoas"), {"NOME"}, {T::QString}, {{QStringLiteral("ANA")}});
  struct Caso {
    const char* corpo;
    const char* trecho;
  };
  const Caso casos[] = {
      {R"(<dados conjunto="Pessoas" altura="5"><texto>[NOMEX]</texto></dados>)", "linha 3: [NOMEX]: Unknown Identifier NOMEX"},
      {R"(<dados conjunto="Ninguem" altura="5"><texto>x</texto></dados>)", "conjunto de dados desconhecido: Ninguem"},
      {R"(<dados conjunto="Pessoas" altura="5"><texto>[Pessoas.IDADE]</texto></dados>)", "Campo desconhecido: PESSOAS.IDADE"},
      {R"(<dados conjunto="Pessoas" altura="5"><texto formato="x9">[NOME]</texto></dados>)", "formato \"x9\" desconhecido"},
      {R"(<dados conjunto="Pessoas" altura="5"><texto>[1 +</texto></dados>)", "expressão sem \"]\""},
      {R"(<banda/>)", "elemento desconhecido <banda>"},
      {R"(<dados conjunto="Pessoas" altura="cinco"/>)", "altura=\"cinco\" não é um número válido"},
      {R"(<dados conjunto="Pessoas" altura="5"><texto>sem fim</dados>)", "XML inválido"},
  };
  for (const Caso& caso : casos) {
    dialogos.Limpa();
    Prepara(QString::fromUtf8(caso.corpo));
    EXPECT_FALSE(preparado) << caso.corpo;
    EXPECT_EQ(relatorio.PreparedPages().Quantidade(), 0) << caso.corpo;
    ASSERT_EQ(dialogos.Listas.size(), 1) << caso.corpo;
    EXPECT_EQ(dialogos.Listas.front().first, QStringLiteral("Erros no modelo Teste"));
    EXPECT_TRUE(dialogos.Listas.front().second.join('\n').contains(QString::fromUtf8(caso.trecho)))
        << caso.corpo << "\n" << qPrintable(dialogos.Listas.front().second.join('\n'));
  }
  // A DTD or an entity is refused, never expanded.
  dialogos.Limpa();
  relatorio.CarregaTexto(QByteArrayLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                           "<relatorio><titulo altura=\"5\"><texto>&e;</texto></titulo></relatorio>"),
                         QStringLiteral("Teste"));
  EXPECT_FALSE(relatorio.PrepareReport());
  ASSERT_EQ(dialogos.Listas.size(), 1);
  EXPECT_TRUE(dialogos.Listas.front().second.join('\n').contains(QStringLiteral("DTD")));
}

TEST_F(MotorDoRelatorio, VariaveisTipadasNuloFicaNuloETextoComoDigitado) {
  relatorio.DefineVariavel(QStringLiteral("mMsgCabecalho"), QStringLiteral("Eventos de D'Avila"));
  relatorio.DefineVariavel(QStringLiteral("mDescrDepartamento"), QVariant(QMetaType::fromType<QString>()));
  relatorio.DefineVariavel(QStringLiteral("mPaginaInicial"), QStringLiteral("7"));
  const QStringList linhas = Prepara(QStringLiteral(R"(
    <variavel nome="mPaginaInicial" tipo="inteiro" valor="1"/>
    <variavel nome="mData" tipo="data" valor="05/03/2024"/>
    <titulo altura="30">
      <texto y="0" largura="100" altura="5">[mMsgCabecalho]</texto>
      <texto y="5" largura="100" altura="5">[IF(Vazio(mDescrDepartamento), 'sem departamento', 'com')]</texto>
      <texto y="10" largura="100" altura="5">Página [PAGE + mPaginaInicial - 1]</texto>
      <texto y="15" largura="100" altura="5">[MyFormatDateTime('mm/yyyy', UltimoDiaDoMes(mData))] [UltimoDiaDoMes(mData)]</texto>
    </titulo>
  )"));
  ASSERT_TRUE(preparado) << qPrintable(dialogos.Mensagens.join('\n'));
  EXPECT_EQ(linhas, QStringList({"Eventos de D'Avila", "sem departamento", "Página 7", "03/2024 31/03/2024"}));

  relatorio.DefineVariavel(QStringLiteral("mPaginaInicial"), QStringLiteral("sete"));
  Prepara(QStringLiteral(R"(<variavel nome="mPaginaInicial" tipo="inteiro"/>)"));
  EXPECT_FALSE(preparado);
  ASSERT_EQ(dialogos.Listas.size(), 1);
  EXPECT_TRUE(dialogos.Listas.front().second.join('\n').contains(QStringLiteral("\"sete\" não é inteiro")));
}

TEST_F(MotorDoRelatorio, CancelamentoEntrePaginasGuardaAsJaFeitas) {
  std::vector<QVariantList> muitas;
  for (int i = 0; i < 400; ++i) muitas.push_back({i});
  TConjuntoDeTeste dados(QStringLiteral("Numeros"), {"N"}, {T::Int}, std::move(muitas));
  struct TParaNaTerceira : IAcompanhamentoDoRelatorio {
    QList<int> paginas;
    int inicios = 0, fins = 0;
    void RunStarted() override { ++inicios; }
    void RunProgress(int pagina) override { paginas << pagina; }
    void RunFinished() override { ++fins; }
    bool Cancelado() override { return paginas.size() >= 3; }
  } acompanhamento;
  relatorio.DefineAcompanhamento(&acompanhamento);
  Prepara(QStringLiteral(R"(<dados conjunto="Numeros" altura="10"><texto largura="20" altura="5">[N]</texto></dados>)"));
  relatorio.DefineAcompanhamento(nullptr);
  EXPECT_FALSE(preparado);
  EXPECT_TRUE(relatorio.Cancelado());
  EXPECT_EQ(acompanhamento.paginas, QList<int>({0, 1, 2}));
  EXPECT_EQ(relatorio.PreparedPages().Quantidade(), 3);
  EXPECT_EQ(acompanhamento.inicios, 1);
  EXPECT_EQ(acompanhamento.fins, 1);
}

TEST_F(MotorDoRelatorio, ModeloQueNaoExisteDeixaORelatorioVazio) {
  QTemporaryDir pasta;
  relatorio.LoadFromFile(pasta.filePath(QStringLiteral("Nao Existe.REL")));
  EXPECT_TRUE(relatorio.Vazio());
  EXPECT_EQ(relatorio.Nome(), QStringLiteral("Nao Existe"));
  EXPECT_TRUE(relatorio.PrepareReport());
  EXPECT_EQ(relatorio.PreparedPages().Quantidade(), 1);
  EXPECT_TRUE(dialogos.Mensagens.isEmpty());
}

TEST(FormatosDoRelatorio, ValoresComOFormatoDoEscritorio) {
  struct Caso {
    QVariant valor;
    const char* formato;
    const char* esperado;
  };
  const Caso casos[] = {
      {QVariant::fromValue(*Moeda::DeTexto(QStringLiteral("1234567.895"))), "1.234,56", "1.234.567,90"},
      {QVariant::fromValue(*Moeda::DeTexto(QStringLiteral("-1234.5"))), "1.234,56", "-1.234,50"},
      {QVariant::fromValue(*Moeda::DeTexto(QStringLiteral("0.005"))), "1.234,56", "0,01"},
      {QVariant(2.5), "0", "3"},
      {QVariant(1234.5678), "1234,5678", "1234,5678"},
      {QVariant(QDate(2024, 2, 29)), "dd/mm/aaaa", "29/02/2024"},
      {QVariant(QDate(2024, 2, 29)), "mm/aaaa", "02/2024"},
      {QVariant(QDate(1899, 12, 30)), "dd/mm/aaaa", ""},
      {QVariant(QMetaType::fromType<QDate>()), "dd/mm/aaaa", ""},
      {QVariant(QStringLiteral("texto")), "1.234,56", "texto"},
      {QVariant::fromValue(*Moeda::DeTexto(QStringLiteral("1234.5"))), "", "1234.50"},
      {QVariant(0.1 + 0.2), "", "0.3"},
      {QVariant(QDate(2024, 3, 5)), "", "05/03/2024"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormataValorDoRelatorio(c.valor, QString::fromLatin1(c.formato)), QString::fromUtf8(c.esperado))
        << c.formato << " " << qPrintable(c.valor.toString());
}

}  // namespace
