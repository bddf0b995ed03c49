#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "EmpresaTemporaria.h"
#include "FolhaPeloZevfolha.h"

namespace {

// A new office's first months through zevfolha, as users run it: an empty
// folder, the bands repeated by `repete-tabelas`, the shipped catalogue and
// no events imported.
class PrimeiroMes : public ::testing::Test {
 protected:
  // The installation made as the README's walk makes it: zevdb first.
  void SetUp() override {
    ASSERT_TRUE(pasta.isValid());
    QProcess criacao;
    criacao.start(QStringLiteral(ZEVDB), {"criar-principal", Pasta()});
    ASSERT_TRUE(criacao.waitForFinished(300000));
    ASSERT_EQ(criacao.exitCode(), 0) << criacao.readAllStandardError().toStdString();
  }
  QString Pasta() const { return pasta.path() + QLatin1Char('/'); }
  QStringList Empresa(const QString& sql, const QVariantList& parametros = {}) const {
    return ConsultaNoArquivo(Pasta() + "Dados/ZEV001.FDB", sql, parametros);
  }
  QStringList Principal(const QString& sql, const QVariantList& parametros = {}) const {
    return ConsultaNoArquivo(Pasta() + "ZEV.FDB", sql, parametros);
  }
  void Repete(const char* de, const char* para) const {
    const TExecucao e = Zevfolha({"repete-tabelas", Pasta(), "--de", de, "--para", para});
    ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  }
  // The month of one worker, his salary by the shipped salary event (1).
  TExecucao Calcula(const QString& codigo, const QString& competencia, const QString& salario,
                    const QStringList& mais = {}) const {
    return Zevfolha(QStringList{"calcula", Pasta(), "--cria-trabalhador", "--codigo", codigo, "--competencia", competencia, "--salario",
                                salario, "--lancamento", "1", "--memoria"} +
                    mais);
  }
  // The amounts of the entries by event, as printed.
  static std::map<int, QString> Valores(const TExecucao& e) {
    std::map<int, QString> valores;
    for (const QString& linha : e.linhas) {
      const QStringList campos = linha.split(';');
      bool numero = false;
      const int codigo = campos.value(0).toInt(&numero);
      if (numero && campos.size() == 8) valores[codigo] = campos.at(7);
    }
    return valores;
  }
  static QString Linha(const TExecucao& e, const QString& inicio) {
    for (const QString& linha : e.linhas)
      if (linha.startsWith(inicio)) return linha;
    return {};
  }
  // What the month stored, event by event.
  QStringList Guardados(const QString& codigo, const QString& competencia) const {
    return Empresa("SELECT E.CODIGO || '=' || M.VALOR FROM MOVTO1 M JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO "
                   "JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO WHERE TRIM(T.CODIGO) = ? AND "
                   "M.COMPETENCIA = ? ORDER BY E.CODIGO",
                   {codigo, competencia});
  }

  QTemporaryDir pasta;
};

TEST_F(PrimeiroMes, JunhoDe2025DeUmaPastaVaziaAoCentavo) {
  Repete("202505", "202506");
  // 2 500,00: INSS 113,85 + 88,38; the simplified discount leaves 1 892,80, under 2 428,80.
  const TExecucao primeiro = Calcula("1", "202506", "2500");
  ASSERT_EQ(primeiro.status, 0) << qPrintable(primeiro.erro);
  EXPECT_EQ(Valores(primeiro), (std::map<int, QString>{{1, "2500.00"}, {922, "202.23"}}))
      << qPrintable(primeiro.linhas.join('\n'));
  EXPECT_EQ(Linha(primeiro, "FGTS;"), "FGTS;2500.00;8.00;200.00");
  // 1 800,00 and a child under 14: INSS 113,85 + 25,38, family allowance 65,00.
  const TExecucao segundo = Calcula("2", "202506", "1800", {"--filhos", "1"});
  ASSERT_EQ(segundo.status, 0) << qPrintable(segundo.erro);
  EXPECT_EQ(Valores(segundo), (std::map<int, QString>{{1, "1800.00"}, {922, "139.23"}, {924, "65.00"}}))
      << qPrintable(segundo.linhas.join('\n'));
  EXPECT_EQ(Linha(segundo, "FGTS;"), "FGTS;1800.00;8.00;144.00");

  // The workers made by the tool are coded as the register codes them.
  EXPECT_EQ(Guardados("1-9", "202506"), QStringList({"1=2500.00", "922=202.23"}));
  EXPECT_EQ(Guardados("2-7", "202506"), QStringList({"1=1800.00", "922=139.23", "924=65.00"}));
  EXPECT_EQ(Empresa("SELECT T.CODIGO || '=' || M.DIASTRABALHADOS || '/' || M.CARGAHORA FROM MOVTO2 M JOIN TRABALHADOR T "
                    "ON T.IDFUNCIONARIO = M.IDFUNCIONARIO WHERE M.COMPETENCIA = '202506' ORDER BY 1"),
            QStringList({"    1-9=30/220", "    2-7=30/220"}));
  // The company received the catalogue it calculated with.
  EXPECT_EQ(Empresa("SELECT COUNT(*) FROM EVENTOS WHERE CODIGO IN (1, 2, 3, 800, 921, 922, 924, 809, 912, 956)"),
            QStringList{"10"});
}

TEST_F(PrimeiroMes, FevereiroDe2026ComORedutorDaLei15270) {
  Repete("202505", "202602");
  // The office types the 2026 social security bands.
  const char* const teto[] = {"1621.00", "2902.84", "4354.27", "8475.55"};
  for (int faixa = 1; faixa <= 4; ++faixa)
    Principal("UPDATE TABELA1 SET TETO = ? WHERE DATA = '2026-02-28' AND TIPO = 2 AND FAIXA = ? RETURNING TETO",
              {QString::fromLatin1(teto[faixa - 1]), QString::number(faixa)});

  // 4 000,00: the table's 114,76 goes whole.
  const TExecucao quatroMil = Calcula("3", "202602", "4000");
  ASSERT_EQ(quatroMil.status, 0) << qPrintable(quatroMil.erro);
  EXPECT_EQ(Valores(quatroMil).count(921), 0u) << qPrintable(quatroMil.linhas.join('\n'));

  // 6 000,00: the table's tax on 6 000,00 less the INSS, less 978,62 - 0,133145 x 6 000,00.
  const TExecucao seisMil = Calcula("4", "202602", "6000");
  ASSERT_EQ(seisMil.status, 0) << qPrintable(seisMil.erro);
  const std::map<int, QString> valores = Valores(seisMil);
  ASSERT_EQ(valores.count(922), 1u) << qPrintable(seisMil.linhas.join('\n'));
  const qint64 inss = qRound64(valores.at(922).toDouble() * 100);
  const qint64 base = 600000 - inss;
  const qint64 tabela = (base * 275 + 500) / 1000 - 90873;
  ASSERT_EQ(valores.count(921), 1u) << qPrintable(seisMil.linhas.join('\n'));
  EXPECT_EQ(qRound64(valores.at(921).toDouble() * 100), tabela - 17975) << qPrintable(seisMil.linhas.join('\n'));
  EXPECT_TRUE(seisMil.linhas.join('\n').contains("Redutor Lei 15.270/2025: -179,75"));
}

TEST_F(PrimeiroMes, SemOEventoDoINSSOMesEhRecusadoENadaSeGuarda) {
  Repete("202505", "202506");
  Principal("DELETE FROM EVENTOS WHERE CODIGO = 922 RETURNING CODIGO");
  const TExecucao e = Calcula("1", "202506", "2500");
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.erro.trimmed().split('\n').last(),
            "zevfolha: Erro: o evento 922 (INSS) não existe no cadastro de eventos da empresa.")
      << qPrintable(e.erro);
  EXPECT_TRUE(e.linhas.isEmpty()) << qPrintable(e.linhas.join('\n'));
  EXPECT_EQ(Empresa("SELECT COUNT(*) FROM MOVTO1 WHERE COMPETENCIA = '202506'"), QStringList{"0"});
  EXPECT_EQ(Empresa("SELECT COUNT(*) FROM MOVTO2 WHERE COMPETENCIA = '202506'"), QStringList{"0"});
}

}  // namespace

namespace {

// The vacation, termination and 13th-salary events of the catalogue price
// what the calculation gives them (days, avos, periods) by their formulas.
TEST_F(PrimeiroMes, FeriasRescisaoE13ComOsEventosDoCatalogo) {
  Repete("202505", "202506");
  Repete("202505", "202512");
  const auto calcula = [this](const QStringList& opcoes) {
    const TExecucao e = Zevfolha(QStringList{"calcula", Pasta(), "--cria-trabalhador", "--salario", "3000"} + opcoes);
    EXPECT_EQ(e.status, 0) << qPrintable(e.erro);
    return Valores(e);
  };
  const std::map<int, QString> ferias =
      calcula({"--codigo", "5", "--competencia", "202506", "--tipo", "F", "--admissao", "01/01/2024", "--aquisitivo",
               "01/01/2024", "--gozo", "01/06/2025-30/06/2025"});
  EXPECT_EQ(ferias.at(809), "3000.00");
  EXPECT_EQ(ferias.at(905), "1000.00");

  const std::map<int, QString> rescisao =
      calcula({"--codigo", "6", "--competencia", "202506", "--tipo", "R", "--admissao", "01/01/2024", "--aquisitivo",
               "01/01/2025", "--aviso-tipo", "2", "--aviso", "30/06/2025", "--causa", "SJ2"});
  EXPECT_EQ(rescisao.at(913), "1500.00");  // 6 avos of 2025
  EXPECT_EQ(rescisao.at(912), "3300.00");  // 33 days of notice
  ASSERT_EQ(rescisao.count(947), 1u);
  ASSERT_EQ(rescisao.count(948), 1u);
  EXPECT_EQ(qRound64(rescisao.at(947).toDouble() * 100 / 3), qRound64(rescisao.at(948).toDouble() * 100));
  EXPECT_EQ(rescisao.count(949), 1u);

  const std::map<int, QString> decimo = calcula(
      {"--codigo", "7", "--competencia", "202512", "--tipo", "D", "--lancamento", "954", "--lancamento", "956"});
  EXPECT_EQ(decimo.at(954), "1500.00");
  EXPECT_EQ(decimo.at(956), "3000.00");
}

}  // namespace
