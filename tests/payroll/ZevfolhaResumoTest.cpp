#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "EmpresaTemporaria.h"
#include "foundation/ConfiguracaoDaInstalacao.h"

namespace {

struct TExecucao {
  int status = -1;
  QStringList linhas;
  QString erro;
};

TExecucao Roda(const QStringList& argumentos) {
  QProcess processo;
  processo.start(QStringLiteral(ZEVFOLHA), argumentos);
  TExecucao execucao;
  if (!processo.waitForFinished(120000) || processo.exitStatus() != QProcess::NormalExit) return execucao;
  execucao.status = processo.exitCode();
  execucao.linhas = QString::fromUtf8(processo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  execucao.erro = QString::fromUtf8(processo.readAllStandardError());
  return execucao;
}

// A company with one worker or dependant per case of the month summary.
class ZevfolhaResumo : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    pasta = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(CopiaInstalacaoModelo(Pasta()));
    // The summary opens only a company of the list; nothing to show yet.
    ASSERT_EQ(Roda({"resumo", Pasta(), "--data", "15/03/2024"}).status, 1);
    QProcess criacao;
    criacao.start(QStringLiteral(ZEVDB), {"criar-empresa", Pasta(), "001", "EMPRESA 001"});
    ASSERT_TRUE(criacao.waitForFinished(120000));
    ASSERT_EQ(criacao.exitCode(), 0) << criacao.readAllStandardError().toStdString();
    ASSERT_EQ(Roda({"resumo", Pasta(), "--data", "15/03/2024"}).status, 3);
    const char* trabalhadores[] = {
        // id, code, name, admission, dismissal, birth, acquisition, category
        "1001, '101', 'ADMITIDO', '2024-03-05', NULL, NULL, NULL, '101'",
        "1002, '102', 'ENTRA E SAI', '2024-03-04', '2024-03-28', NULL, NULL, '101'",
        "1003, '103', 'ANIVERSARIANTE', '2020-01-10', '1899-12-30', '1990-03-10', NULL, '101'",
        "1004, '104', 'EM FERIAS', '2020-01-10', NULL, NULL, NULL, '101'",
        "1005, '105', 'FERIAS DE JANEIRO', '2020-01-10', NULL, NULL, NULL, '101'",
        "1006, '106', 'AFASTADO', '2020-01-10', NULL, NULL, NULL, '101'",
        "1007, '107', 'FERIAS VENCENDO', '2020-01-10', NULL, NULL, '2022-06-01', NULL",
        "1008, '108', 'DIRETOR', '2020-01-10', NULL, NULL, '2022-06-01', '721'",
        "1009, '109', 'PAI', '2000-01-10', NULL, NULL, NULL, '101'",
    };
    for (const char* t : trabalhadores)
      Empresa(QStringLiteral("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO, DESLIGAMENTODTDESLIG, "
                             "NASCIMENTO_DTNASCTO, AQUISITIVOFERIAS, ICONTRCODCATEG) VALUES (%1)")
                  .arg(QString::fromLatin1(t)));
    for (const char* m : {"5001, 1004, '2024-03-31', 'F', '2024-03-11', '2024-04-09'",
                          "5002, 1005, '2024-01-31', 'F', '2024-01-01', '2024-01-30'",
                          "5003, 1006, '2024-03-31', 'A', '2024-03-05', '2024-03-20'"})
      Empresa(QStringLiteral("INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, "
                             "AFASTAMENTO_FIM) VALUES (%1)")
                  .arg(QString::fromLatin1(m)));
    for (const char* f : {"7001, 1009, 'FILHO DIA 20', '2010-03-20', 'S'", "7002, 1009, 'FILHO DIA 1', '2010-03-01', 'S'",
                          "7003, 1009, 'FILHO DE ABRIL', '2010-04-20', 'S'", "7004, 1009, 'FILHO DE 13', '2011-03-20', 'S'",
                          "7005, 1009, 'FILHO SEM SF', '2010-03-20', 'N'", "7006, 1009, 'FILHO SEM DATA', '1899-12-30', 'S'"})
      Empresa(QStringLiteral("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, NMDEP, DTNASCTO, DEPSF) VALUES (%1)")
                  .arg(QString::fromLatin1(f)));
  }
  static void TearDownTestSuite() { pasta.reset(); }
  static QString Pasta() { return pasta->path() + QLatin1Char('/'); }
  static QStringList Empresa(const QString& sql) { return ConsultaNoArquivo(Pasta() + "Dados/ZEV001.FDB", sql); }
  static std::unique_ptr<QTemporaryDir> pasta;
};

std::unique_ptr<QTemporaryDir> ZevfolhaResumo::pasta;

TEST_F(ZevfolhaResumo, CadaCasoDoMesNaSuaLinha) {
  const TExecucao e = Roda({"resumo", Pasta(), "--data", "15/03/2024"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  const QStringList esperadas{
      "Admitidos;101;ADMITIDO;Admissao: 05/03/2024",
      "Admitidos;102;ENTRA E SAI;Admissao: 04/03/2024",
      "Demitidos;102;ENTRA E SAI;Demissao: 28/03/2024",
      "Aniversariantes;103;ANIVERSARIANTE;Aniversario: 10/03",
      "Ferias;104;EM FERIAS;Ferias: de 11/03/2024 a 09/04/2024",
      "Ferias Vencidas ou Vencendo;107;FERIAS VENCENDO;Aquisitvo Ferias 01/06/2022 Limite 30/04/2024 Vence 30/05/2024",
      "Afastamentos;106;AFASTADO;Afastamento: de 05/03/2024 a 20/03/2024",
      "Filho maior 14 anos;109;FILHO DIA 20;Filho com 14 anos - Nascimento 20/03/2010",
      "Filho maior 14 anos;109;FILHO DIA 1;Filho com 14 anos - Nascimento 01/03/2010",
      "Filho maior 14 anos;109;FILHO SEM DATA;Filho com 124 anos - Nascimento 30/12/1899",
  };
  for (const QString& linha : esperadas) EXPECT_TRUE(e.linhas.contains(linha)) << qPrintable(linha) << "\n" << qPrintable(e.linhas.join('\n'));
  EXPECT_EQ(e.linhas.size(), esperadas.size()) << qPrintable(e.linhas.join('\n'));
  // The summary's order: the categories as the queries run.
  EXPECT_LT(e.linhas.indexOf(esperadas.at(0)), e.linhas.indexOf(esperadas.at(3)));
  EXPECT_LT(e.linhas.indexOf(esperadas.at(4)), e.linhas.indexOf(esperadas.at(5)));
  EXPECT_LT(e.linhas.indexOf(esperadas.at(6)), e.linhas.indexOf(esperadas.at(7)));
}

TEST_F(ZevfolhaResumo, DezembroOlhaDeNovembroAJaneiroEUsoErrado) {
  Empresa("INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO) VALUES (1010, '110', 'FERIAS DE DEZEMBRO', "
          "'2020-01-10')");
  Empresa("INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, AFASTAMENTO_FIM) "
          "VALUES (5010, 1010, '2024-12-31', 'F', '2024-11-01', '2025-01-31')");
  const TExecucao e = Roda({"resumo", Pasta(), "--data", "10/12/2024"});
  ASSERT_EQ(e.status, 0) << qPrintable(e.erro);
  EXPECT_TRUE(e.linhas.contains("Ferias;110;FERIAS DE DEZEMBRO;Ferias: de 01/11/2024 a 31/01/2025"))
      << qPrintable(e.linhas.join('\n'));
  for (const QStringList& argumentos : {QStringList{"resumo", Pasta()}, {"resumo", Pasta(), "--data", "2024-03-15"},
                                        {"resumo", Pasta(), "--data", "15/03/2024", "--tipo", "N"}})
    EXPECT_EQ(Roda(argumentos).status, 2) << qPrintable(argumentos.join(' '));
}

}  // namespace
