#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "database/Conexao.h"
#include "database/ModelosDaEmpresa.h"
#include "payroll/ConsultasDaFolha.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }

// One company database, made by the builder, with the entries of a first
// quarter: worker 1 has every kind of event, worker 2 one large amount,
// worker 3 nothing that averages.
class ListaMedias : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_pasta = new QTemporaryDir;
    const QString base = s_pasta->path() + "/";
    CriaModelosDaEmpresa(base);
    QDir().mkpath(base + "Dados");
    QFile::copy(ModeloDaEmpresaDe(base), base + "Dados/ZEV001.FDB");
    s_empresa = new TConexao(QStringLiteral("medias-empresa"));
    s_empresa->DefineBanco(base + "Dados/ZEV001.FDB");
    s_empresa->DefineCredenciais("SYSDBA", "");
    s_empresa->Conecta();

    for (int funcionario : {1, 2, 3})
      s_empresa->Executa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME) VALUES (?, ?, ?)",
                         {funcionario, QString::number(funcionario), QStringLiteral("TRABALHADOR %1").arg(funcionario)});
    const char* eventos[] = {
        // id, code, description, calculation type, rate, vacation mode, 13th mode
        "1, 10, 'GRATIFICACAO', 'V', 0, '3', '1'",
        "2, 20, 'HORAS EXTRAS', 'H', 150, '2', NULL",
        "3, 30, 'ADICIONAL', 'V', 0, '2', NULL",
        "4, 40, 'DIARIAS', 'D', 0, '2', ''",
        "5, 50, 'SALARIO', 'H', 100, NULL, NULL",
    };
    for (const char* evento : eventos)
      s_empresa->Executa(QStringLiteral("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, COEFICIENTE, QUANTIDADE, "
                                        "MEDIAFERIA, MEDIA13SAL) VALUES (%1)")
                             .arg(QString::fromLatin1(evento)));
    struct TLinha {
      int funcionario;
      const char* tipo;
      QDate data;
      int evento;
      const char* quantidade;
      const char* valor;
    };
    const TLinha linhas[] = {
        {1, "N", {2024, 1, 31}, 1, "0", "100.00"},  {1, "N", {2024, 2, 29}, 1, "0", "250.00"},
        {1, "N", {2024, 3, 31}, 1, "0", "180.00"},  {1, "F", {2024, 2, 15}, 1, "0", "999.00"},
        {1, "N", {2024, 4, 30}, 1, "0", "7777.00"}, {1, "N", {2023, 12, 31}, 1, "0", "8888.00"},
        {1, "N", {2024, 1, 31}, 2, "10", "150.00"}, {1, "N", {2024, 2, 29}, 2, "20", "300.00"},
        {1, "N", {2024, 3, 31}, 2, "30", "450.00"}, {1, "N", {2024, 1, 31}, 3, "5", "50.00"},
        {1, "N", {2024, 2, 29}, 4, "3", "220.00"},  {1, "N", {2024, 1, 31}, 5, "220", "2200.00"},
        {2, "N", {2024, 1, 31}, 1, "0", "5000.00"}, {3, "N", {2024, 1, 31}, 5, "220", "2200.00"},
    };
    int id = 0;
    for (const TLinha& l : linhas)
      s_empresa->Executa(
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {++id, l.funcionario, l.data.toString("yyyyMM"), QString::fromLatin1(l.tipo), l.data, l.evento,
           QString::fromLatin1(l.quantidade), QString::fromLatin1(l.valor)});
  }
  static void TearDownTestSuite() {
    delete s_empresa;
    delete s_pasta;
  }

  static QStringList Medias(qint32 funcionario, TTipoMovimento tipo, int meses = 3) {
    return TConsultasDaFolha(*s_empresa).ListaMedias(funcionario, tipo, M("2200.00"), 30, 220,
                                                     meses, QDate(2024, 3, 31), QDate(2024, 1, 1));
  }

  static QTemporaryDir* s_pasta;
  static TConexao* s_empresa;
};

QTemporaryDir* ListaMedias::s_pasta = nullptr;
TConexao* ListaMedias::s_empresa = nullptr;

// Vacation averages: highest amount, quantities at the hour or day value
// times the rate, and nothing for an event that is neither by hours nor by
// days. Entries of other types, months, workers and events without a mode
// stay out.
TEST_F(ListaMedias, FeriasPorModoDeCadaEvento) {
  EXPECT_EQ(Medias(1, TTipoMovimento::Ferias), QStringList({
                                "Media GRATIFICACAO          250.00",
                                "Media HORAS EXTRAS          300.00",
                                "Media ADICIONAL            0.00",
                                "Media DIARIAS           73.33",
                                "Total Da Media:          623.33",
                            }));
  // Any letter but "D" asks for the vacation averages.
  EXPECT_EQ(Medias(1, TTipoMovimento::Normal), Medias(1, TTipoMovimento::Ferias));
}

TEST_F(ListaMedias, DecimoTerceiroSoComEventosMarcadosParaEle) {
  EXPECT_EQ(Medias(1, TTipoMovimento::DecimoTerceiro), QStringList({
                                "Media GRATIFICACAO          176.67",
                                "Total Da Media:          176.67",
                            }));
  // Over one month the amounts add up whole, cents included.
  EXPECT_EQ(Medias(1, TTipoMovimento::DecimoTerceiro, 1).last(), "Total Da Media:          530.00");
}

TEST_F(ListaMedias, SemNadaQueConteSoALinhaDoTotal) {
  EXPECT_EQ(Medias(3, TTipoMovimento::Ferias), QStringList{"Total Da Media:            0.00"});
  EXPECT_EQ(Medias(99, TTipoMovimento::DecimoTerceiro), QStringList{"Total Da Media:            0.00"});
  EXPECT_EQ(Medias(2, TTipoMovimento::Ferias), QStringList({"Media GRATIFICACAO         5000.00", "Total Da Media:         5000.00"}));
}

TEST_F(ListaMedias, MesesZeroRecusadosAntesDeDividir) {
  for (int meses : {0, -1}) {
    try {
      Medias(1, TTipoMovimento::Ferias, meses);
      ADD_FAILURE() << meses << " months were taken";
    } catch (const EConsultaDaFolhaRecusada& erro) {
      EXPECT_EQ(erro.Texto(), TConsultasDaFolha::kMesesDaMediaInvalidos);
    }
  }
}

}  // namespace
