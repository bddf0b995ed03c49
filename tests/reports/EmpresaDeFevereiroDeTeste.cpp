#include "EmpresaDeFevereiroDeTeste.h"

#include <QDate>
#include <QFile>
#include <QVariant>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ArquivosLegaisDeTeste.h"
#include "ContabilidadeDeTeste.h"

QString CriaEmpresaDeFevereiroEm(QTemporaryDir& dir) {
  const QString pasta = CriaFolhaDosArquivosLegaisEm(dir);
  const QString empresa = BancoDaEmpresa(pasta);
  SqlDeTeste(pasta + QStringLiteral("ZEV.FDB"),
             QStringLiteral("UPDATE PERFIS SET COD_FPAS = '507', CODTERCEIR = '0079', TAXATERCEIROS1 = 5.80 WHERE CODIGO = 7"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE CADEMP SET ALIQ_RAT = 3, ALIQ_FAP = 1"));

  QFile eventos(pasta + QStringLiteral("rescisao.csv"));
  EXPECT_TRUE(eventos.open(QIODevice::WriteOnly));
  eventos.write("CODIGO;DESCRICAO;TIPO;COEFICIENTE;INSS;IRRF;FGTS;SALFAMILIA;RAIS;E13NARESCI;CLASSERESC\n"
                "1;SALARIO;S;V;S;S;S;S;S;N;050\n"
                "927;INSS 13 SALARIO;D;V;N;N;N;N;N;N;112.2\n"
                "912;AVISO PREVIO INDENIZADO;P;V;N;N;S;N;S;N;069\n"
                "913;13 SALARIO PROPORCIONAL;P;V;S;S;S;N;S;S;063\n"
                "914;13 SALARIO INDENIZADO;P;V;S;S;S;N;S;S;070\n"
                "945;FERIAS INDENIZADAS;P;V;N;N;N;N;S;N;066\n");
  eventos.close();
  EXPECT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202402", "--codigo", "104", "--admissao", "01/06/2023",
                                         "--categoria", "07", "--salario", "1412.00", "--lancamento", "1=1412.00"}));
  // The termination holds the entries typed below: the shipped termination events
  // would add the balance, the indemnified 13th and the worker's due periods again.
  SqlDeTeste(pasta + QStringLiteral("ZEV.FDB"),
             QStringLiteral("DELETE FROM EVENTOS WHERE CODIGO IN (944, 945, 946, 947, 948, 949, 950, 951, 952, 953)"));
  EXPECT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202401", "--codigo", "204", "--admissao", "01/03/2022",
                                         "--salario", "2500.00", "--lancamento", "1=2500.00", "--eventos",
                                         pasta + "rescisao.csv"}));
  EXPECT_TRUE(CalculaComZevfolha(pasta, {"--competencia", "202402", "--tipo", "R", "--codigo", "204", "--salario",
                                         "2500.00", "--desligamento", "15/02/2024", "--aviso-tipo", "2", "--aviso",
                                         "15/02/2024", "--causa", "SJ2", "--lancamento", "1:15=1250.00",
                                         "--lancamento", "912:36=3000.00", "--lancamento", "913:2=416.67", "--lancamento",
                                         "914:1=208.33", "--lancamento", "945:10=2777.77"}));
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET ICONTRCODCATEG = '103', NISTRAB = '12034567813',"
                                     " CPFTRAB = '12345678909', ICONTRCODCARGO = '1', CELETISTDTOPCFGTS = ADMISSAO, RAIS_VINCULO = '55',"
                                     " ICONTRREMUNERACAOUNDSALFIXO = '5', CELETISTIDSINDCATEGPROF = 900001,"
                                     " NASCIMENTO_DTNASCTO = '2006-04-02' WHERE TRIM(CODIGO) = '104'"));
  SqlDeTeste(empresa, QStringLiteral("UPDATE TRABALHADOR SET NOME = 'CARLOS DISPENSADO', ICONTRCODCATEG = '101',"
                                     " CATNOFGTS = '01', NISTRAB = '13045678903', CPFTRAB = '98765432100',"
                                     " ICONTRCODCARGO = '1', CELETISTDTOPCFGTS = ADMISSAO, NASCIMENTO_DTNASCTO = '1988-09-20', RAIS_VINCULO = '10',"
                                     " SEFIP_CODMOTAFAST = 'I1', FGTSCODSAQUE = '01', TIPOAVISO = '2', SEXO = 'M',"
                                     " GRAUINSTR = '07', RAIS_CODCAUSDESLIG = '11', ICONTRREMUNERACAOUNDSALFIXO = '5',"
                                     " CELETISTIDSINDCATEGPROF = 900001 WHERE TRIM(CODIGO) = '204'"));
  // The month's leaves as the leave panel stores them (MOVTO3 type A): 103
  // off sick from 10/02 with no return yet, 102 back on 05/02 from a
  // maternity leave typed in October, 101 on unpaid leave from 05/02 to 09/02.
  const struct {
    const char *Id, *Codigo, *Data, *Motivo, *Inicio, *Fim, *Retorno;
  } afastamentos[] = {{"900101", "103", "2024-02-29", "P1", "2024-02-10", nullptr, nullptr},
                      {"900102", "102", "2023-10-31", "Q1", "2023-10-08", "2024-02-04", "2024-02-05"},
                      {"900103", "101", "2024-02-29", "X", "2024-02-05", "2024-02-09", "2024-02-10"}};
  const auto data = [](const char* d) { return d ? QVariant(QDate::fromString(QString::fromLatin1(d), Qt::ISODate)) : QVariant(QMetaType::fromType<QDate>()); };
  for (const auto& a : afastamentos)
    SqlDeTeste(empresa,
               QStringLiteral("INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, TIPOMOVTO, DATA, SEFIP_CODMOTAFAST, AFASTAMENTO_INI,"
                              " AFASTAMENTO_FIM, RETORNO) SELECT ?, IDFUNCIONARIO, 'A', ?, ?, ?, ?, ? FROM TRABALHADOR"
                              " WHERE TRIM(CODIGO) = ?"),
               {QString::fromLatin1(a.Id).toInt(), data(a.Data), QString::fromLatin1(a.Motivo), data(a.Inicio), data(a.Fim),
                data(a.Retorno), QString::fromLatin1(a.Codigo)});
  return pasta;
}
