#include "RescisaoEGuiaDeTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ContabilidadeDeTeste.h"
#include "FolhaDeTeste.h"

QString CriaFolhaDaGuiaEm(QTemporaryDir& dir) {
  const QString pasta = CriaFolhaDeTesteEm(dir);
  SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"), QStringLiteral("UPDATE TRABALHADOR SET ICONTRCODCATEG = '101'"));
  SqlDeTeste(pasta + QStringLiteral("ZEV.FDB"),
             QStringLiteral("INSERT INTO PERFIS (IDPERFIL, CODIGO, DESCRICAO, USAPROLABORE, CALCAUTOMATICOS, "
                            "INSSTAXAEMPRESA1, COD_FPAS, INSSCODRECOLHIMENTO, CODTERCEIR, TAXATERCEIROS1, "
                            "TIPOIDENTIFICADOR) VALUES (900001, 7, 'Lucro real', 'S', 'S', 20.00, '515', '2100', "
                            "'0115', 5.80, '1')"));
  SqlDeTeste(pasta + QStringLiteral("Dados/ZEV001.FDB"), QStringLiteral("UPDATE CADEMP SET PERFIL = '7'"));
  return pasta;
}

QString CriaFolhaDaRescisaoEm(QTemporaryDir& dir) {
  const QString pasta = CriaFolhaDeTesteEm(dir);
  QFile eventos(pasta + QStringLiteral("rubricas.csv"));
  EXPECT_TRUE(eventos.open(QIODevice::WriteOnly));
  eventos.write(
      "CODIGO;DESCRICAO;TIPO;COEFICIENTE;INSS;IRRF;FGTS;SALFAMILIA;CLASSERESC\n"
      "1;SALARIO;S;V;S;S;S;S;050\n"
      "922;INSS;D;V;N;N;N;N;112.1\n"
      "912;AVISO PREVIO INDENIZADO;P;V;N;N;S;N;069\n"
      "913;13 SALARIO PROPORCIONAL;P;V;N;N;S;N;063\n");
  eventos.close();
  // The termination holds the entries typed below: the shipped vacation events of a
  // termination would add the worker's due periods.
  SqlDeTeste(pasta + QStringLiteral("ZEV.FDB"),
             QStringLiteral("DELETE FROM EVENTOS WHERE CODIGO IN (944, 945, 946, 947, 948, 949, 950, 951, 952, 953, 914)"));
  EXPECT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202401", "--codigo", "201", "--admissao", "01/02/2019",
                                         "--salario", "3000.00", "--lancamento", "1=3000.00", "--eventos",
                                         pasta + "rubricas.csv"}));
  EXPECT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202402", "--tipo", "R", "--codigo", "201", "--salario",
                                         "3000.00", "--desligamento", "15/02/2024", "--lancamento", "1:15=1500.00",
                                         "--lancamento", "912:33=3300.00", "--lancamento", "913:2=500.00"}));
  return pasta;
}
