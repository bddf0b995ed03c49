#include <gtest/gtest.h>

#include <QSqlField>
#include <QSqlRecord>
#include <QUuid>
#include <functional>

#include "ESocialTemporario.h"
#include "MesDaFolha.h"
#include "PKIDeTeste.h"
#include "datamodules/ArqMenus.h"
#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "esocial/events/RegistraEventoseSocial.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ConfiguracoeseSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/eSocialEvento.h"
#include "esocial-company/CriarESocial.h"
#include "payroll/ESocialDoMovimento.h"
#include "esocial-company/TabelasDoESocial.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Moeda.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "registers/CadEmpresa.h"
#include "registers/LogDeProcesso.h"

// A worker's calculated month becomes the remuneration (S-1200) and the
// termination (S-2299) rows waiting to be sent: which statements, which
// items, which amounts, and what happens to a row of the same key.
namespace {

struct TComEventos {
  TComEventos() { RegistraEventoseSocial(); }
};

class CriacaoDaFolha : public ::testing::Test {
 protected:
  CriacaoDaFolha() { PreparaEmpresaDaFolha(); }
  ~CriacaoDaFolha() override {
    EmpresaAtual().Perfil.OptaSimples.clear();
    EmpresaAtual().Perfil.EmpSimplesTipoTributINSS.clear();
  }

  // The creation as the dispatcher runs it: a form of its own.
  QStringList CriaS1200(TClssMovtoFuncionarioCtrl& ctrl) {
    TCriarESocial form;
    form.CriaS1200(ctrl, log);
    return form.LinhasGravadas;
  }
  QStringList CriaS2299(TClssMovtoFuncionarioCtrl& ctrl) {
    TCriarESocial form;
    form.CriaS2299(ctrl, log);
    return form.LinhasGravadas;
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < log.Ocorrencias.Count(); ++i)
      linhas << log.Ocorrencias.Items(i).Codigo + QLatin1Char(' ') + log.Ocorrencias.Items(i).Texto;
    return linhas;
  }
  QStringList Linhas(const QString& sql) const { return empresa.ConsultaESocial(sql); }

  TComEventos eventos;
  TESocialTemporario empresa;
  TClssLogDeProcesso log;
};

// The dispatchers' hidden form opens only what a table event reads; a
// worker's month reads the workers and every eSocial table, and still gets them.
TEST_F(CriacaoDaFolha, PeloDespachanteOMesDoTrabalhadorAbreTodasAsTabelas) {
  RegistraCriarESocial();
  auto ctrl = Mes(QStringLiteral("202403"));
  Lanca(*ctrl, "N", 1, "3000.00", "11", "30");
  DMeSocial().FechaTabelas();
  CriaS1200DoMovimento(*ctrl, log);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_1"), QStringList{"1"}) << Log().join('\n').toStdString();
  for (const TDescricaoDaTabela& d : TabelasDoESocial()) EXPECT_TRUE(DMeSocial().Tabela(d.Tabela).Ativa()) << d.Nome;
}

TEST_F(CriacaoDaFolha, RemuneracaoDoMesComCadaTipoNoSeuDemonstrativoEASuaArvore) {
  auto ctrl = Mes(QStringLiteral("202403"));
  Lanca(*ctrl, "N", 1, "3000.00", "11", "30");
  Lanca(*ctrl, "N", 2, "150.00", "61");  // kept out of the event
  Lanca(*ctrl, "N", 901, "225.4567", "31", "0", "7.5");
  Lanca(*ctrl, "D", 50, "1500.00");
  Lanca(*ctrl, "M", 60, "1200.00");
  // A leave that is no maternity and no employer-paid leave gives no statement of its own.
  ctrl->Competencia().DadosDoMes.Afastamento.SEFIP_CODMOTAFAST = QStringLiteral("P1");
  Lanca(*ctrl, "A", 70, "100.00");
  Lanca(*ctrl, "G", 80, "900.00");
  ctrl->Competencia().DadosDoMes.INFOAGNOCIVOGRAUEXP = QStringLiteral("2");

  const QStringList linhas = CriaS1200(*ctrl);
  ASSERT_EQ(linhas.size(), 1) << Log().join('\n').toStdString();
  const QString id = Linhas("SELECT IDS1200_1 FROM S1200_1").value(0);
  EXPECT_EQ(linhas.first(), "S-1200;IDS1200_1=" + id + ";linhas=6");
  EXPECT_EQ(Log(), QStringList{"O000 Geração do S-1200! CPF 12345678909 ANA SOUZA"});
  EXPECT_EQ(ctrl->Competencia().TipoAtual(), TTipoMovimento::Normal);

  EXPECT_EQ(Linhas("SELECT CPFTRAB || '|' || PERAPUR || '|' || INDAPURACAO || '|' || INDRETIF || '|' || TPINSC || '|' "
                   "|| NRINSC || '|' || ESOCIALSTATUS || '|' || COALESCE(IDETRABALHADOR_INFOMV_INDMV, '-') FROM S1200_1"),
            QStringList{"12345678909|2024-03|1|1|1|12345678|2|-"});
  EXPECT_EQ(Linhas("SELECT DMDEV_IDEDMDEV || '|' || DMDEV_CODCATEG FROM S1200_2 ORDER BY IDS1200_2"),
            (QStringList{"N|101", "D|101", "M|101", "G|101"}));
  EXPECT_EQ(Linhas("SELECT DISTINCT IDEESTLOT_TPINSC || '|' || IDEESTLOT_NRINSC || '|' || IDEESTLOT_CODLOTACAO FROM "
                   "S1200_3"),
            QStringList{"1|12345678000195|LOT01"});
  EXPECT_EQ(Linhas("SELECT DISTINCT REMPERAPUR_MATRICULA || '|' || REMPERAPUR_INFOAGNOCIVO FROM S1200_3B"),
            QStringList{"M101|2"});
  EXPECT_EQ(Linhas("SELECT I.ITENSREMUN_CODRUBR || '|' || I.ITENSREMUN_IDETABRUBR || '|' || I.ITENSREMUN_QTDRUBR || "
                   "'|' || I.ITENSREMUN_FATORRUBR || '|' || I.ITENSREMUN_VRRUBR || '|' || TRIM(I.ITENSREMUN_INDAPURIR) "
                   "FROM S1200_4 I ORDER BY I.IDS1200_4"),
            (QStringList{"1|RUBR|30.00|0.00|3000.00|0", "901|RUBR|0.00|7.50|225.46|0", "50|RUBR|1.00|0.00|1500.00|0",
                         "60|RUBR|1.00|0.00|1200.00|0", "80|RUBR|1.00|0.00|900.00|0"}));
}

// What the month and the worker decide, one case a row: the period, the
// statements and what the registration carries.
TEST_F(CriacaoDaFolha, PeriodoDemonstrativosEGruposConformeOMesEOTrabalhador) {
  struct TCaso {
    const char* nome;
    const char* anoMes;
    const char* tipoAtual;
    std::function<void(TClssMovtoFuncionarioCtrl&)> prepara;
    const char* periodo;       // PERAPUR|INDAPURACAO
    const char* demonstrativos;
    const char* registro;      // matricula|grauExp|indSimples, "nulo" for none
    const char* indApurIR;
  };
  const auto normalE13 = [](TClssMovtoFuncionarioCtrl& c) {
    Lanca(c, "N", 1, "3000.00");
    Lanca(c, "D", 50, "1500.00");
  };
  const std::vector<TCaso> casos{
      // An employee with no exposure registered is not exposed: grade 1.
      {"13º de dezembro sozinho: anual", "202312", "D", normalE13, "2023|2", "D", "M101|1|nulo", "0"},
      {"dezembro comum: sem o 13º", "202312", "N", normalE13, "2023-12|1", "N", "M101|1|nulo", "0"},
      {"junho de 2021: sem indApurIR", "202106", "N", normalE13, "2021-06|1", "N,D", "M101|1|nulo", "nulo"},
      {"licença-maternidade: o seu demonstrativo", "202403", "N",
       [](TClssMovtoFuncionarioCtrl& c) {
         Lanca(c, "N", 1, "3000.00");
         c.Competencia().DadosDoMes.Afastamento.SEFIP_CODMOTAFAST = QStringLiteral("Q1");
         Lanca(c, "A", 70, "2000.00");
       },
       "2024-03|1", "N,A", "M101|1|nulo", "0"},
      {"contribuinte individual: sem matrícula nem agente nocivo", "202403", "N",
       [](TClssMovtoFuncionarioCtrl& c) {
         c.Modelo->Funcionario.ESocial.vinculo.infoContrato.codCateg = 701;
         c.Competencia().DadosDoMes.INFOAGNOCIVOGRAUEXP = QStringLiteral("3");
         Lanca(c, "P", 5, "5000.00");
       },
       "2024-03|1", "P", "nulo|nulo|nulo", "0"},
      {"Simples de classe 03: indSimples", "202403", "N",
       [](TClssMovtoFuncionarioCtrl& c) {
         EmpresaAtual().Perfil.OptaSimples = QStringLiteral("2");
         EmpresaAtual().Perfil.ESocialClassTrib = QStringLiteral("03");
         EmpresaAtual().Perfil.EmpSimplesTipoTributINSS = QStringLiteral("1");
         Lanca(c, "N", 1, "3000.00");
       },
       "2024-03|1", "N", "M101|1|1", "0"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    empresa.ExecutaNoESocial(QStringLiteral("DELETE FROM S1200_1"));
    auto ctrl = Mes(QLatin1String(caso.anoMes), QLatin1String(caso.tipoAtual));
    caso.prepara(*ctrl);
    ASSERT_EQ(CriaS1200(*ctrl).size(), 1) << Log().join('\n').toStdString();
    EXPECT_EQ(Linhas("SELECT PERAPUR || '|' || INDAPURACAO FROM S1200_1"), QStringList{caso.periodo});
    EXPECT_EQ(Linhas("SELECT LIST(DMDEV_IDEDMDEV, ',') FROM (SELECT DMDEV_IDEDMDEV FROM S1200_2 ORDER BY IDS1200_2)"),
              QStringList{caso.demonstrativos});
    EXPECT_EQ(Linhas("SELECT DISTINCT COALESCE(REMPERAPUR_MATRICULA, 'nulo') || '|' || "
                     "COALESCE(TRIM(REMPERAPUR_INFOAGNOCIVO), 'nulo') || '|' || COALESCE(TRIM(REMPERAPUR_INDSIMPLES), 'nulo') "
                     "FROM S1200_3B"),
              QStringList{caso.registro});
    EXPECT_EQ(Linhas("SELECT DISTINCT COALESCE(TRIM(ITENSREMUN_INDAPURIR), 'nulo') FROM S1200_4"), QStringList{caso.indApurIR});
    EmpresaAtual().Perfil.OptaSimples.clear();
  }
}

// A header of the same worker and period: sent or on its way, it stays
// without a question; waiting or refused, the user decides.
TEST_F(CriacaoDaFolha, CabecalhoDoMesmoPeriodoSoEhReescritoSeNaoFoiEnviadoEOUsuarioQuiser) {
  auto ctrl = Mes(QStringLiteral("202403"));
  Lanca(*ctrl, "N", 1, "3000.00");
  ASSERT_EQ(CriaS1200(*ctrl).size(), 1);
  const QStringList chave = Linhas("SELECT IDS1200_1 FROM S1200_1");

  // "N": kept, and the log says so.
  Lanca(*ctrl, "N", 2, "100.00");
  empresa.Dialogos.Responde(QStringLiteral("N"), QStringLiteral("Remuneracao 12345678909 - 2024-03 ja existe!"));
  log.Limpa();
  EXPECT_TRUE(CriaS1200(*ctrl).isEmpty());
  EXPECT_EQ(Log(), QStringList{"O000 Remuneracao 12345678909 - 2024-03 já existe: mantida"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_4"), QStringList{"1"});

  // "S" on a refused row: the same row, its tree replaced, waiting again.
  empresa.ExecutaNoESocial(QStringLiteral("UPDATE S1200_1 SET ESOCIALSTATUS = '6', ESOCIALIDXML = 'ID1'"));
  empresa.Dialogos.Responde(QStringLiteral("S"), QStringLiteral("ja existe! Gera as informacoes?"));
  log.Limpa();
  ASSERT_EQ(CriaS1200(*ctrl).size(), 1);
  EXPECT_EQ(Linhas("SELECT IDS1200_1 || '|' || ESOCIALSTATUS || '|' || COALESCE(ESOCIALIDXML, '') FROM S1200_1"),
            QStringList{chave.first() + "|2|"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_4"), QStringList{"2"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_2"), QStringList{"1"});

  // Generated, sent, accepted or awaiting its resend: never a second event.
  for (const char* status : {"3", "4", "5", "7"}) {
    SCOPED_TRACE(status);
    empresa.ExecutaNoESocial(QStringLiteral("UPDATE S1200_1 SET ESOCIALSTATUS = ?"), {QLatin1String(status)});
    const int perguntas = static_cast<int>(empresa.Dialogos.Perguntas.size());
    log.Limpa();
    EXPECT_TRUE(CriaS1200(*ctrl).isEmpty());
    EXPECT_EQ(empresa.Dialogos.Perguntas.size(), perguntas);
    EXPECT_EQ(Log(), QStringList{"O000 Remuneracao 12345678909 - 2024-03 já enviada ao eSocial: mantida"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) || '|' || MIN(ESOCIALSTATUS) FROM S1200_1"), QStringList{"1|" + QString(status)});
  }
}

// Every column of the headers but the key and the typing stamps, one text a
// row in key order: what the file holds, as any reader sees it.
QStringList CabecalhosInteiros(const TESocialTemporario& empresa) {
  TConexao conexao(QStringLiteral("cabecalhos-") + QUuid::createUuid().toString());
  conexao.DefineBanco(empresa.ArquivoESocial());
  conexao.Conecta();
  TConsulta q = conexao.Executa(QStringLiteral("SELECT * FROM S1200_1 ORDER BY IDS1200_1"));
  QStringList linhas;
  while (q.next()) {
    QStringList colunas;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
      const QString nome = r.fieldName(i).toUpper();
      if (nome == QLatin1String("IDS1200_1") || nome == QLatin1String("DIGITACAO") || nome == QLatin1String("ALTERACAO"))
        continue;
      colunas << nome + QLatin1Char('=') + (q.value(i).isNull() ? QStringLiteral("<nulo>") : q.value(i).toString());
    }
    linhas << colunas.join(QLatin1Char('|'));
  }
  return linhas;
}

// The tool's run: one form for every worker, each tree under the lot's
// savepoint. Its rows are the screen's: a header as the screen writes it, a
// later tree of the same worker and period (a second bond) rewriting the one
// before it, not yet committed, as the screen rewrites a row (what the new
// event leaves empty included); and a tree undone leaves nothing.
TEST_F(CriacaoDaFolha, NoLoteAsLinhasSaoAsDaTelaMesmoReescritasAntesDaConfirmacao) {
  auto primeiro = Mes(QStringLiteral("202403"));
  Lanca(*primeiro, "N", 1, "3000.00", "11", "30");
  TClssDadosFuncionarioNoMes& outra = primeiro->Competencia().DadosDoMes;
  outra.VINCULOOUTRAEMPRESA1_VLRREMUNOE = Moeda::DeDezMilesimos(8000000);
  outra.VINCULOOUTRAEMPRESA1_TPINSC = QStringLiteral("1");
  outra.VINCULOOUTRAEMPRESA1_NRINSC = QStringLiteral("11.222.333/0001-81");
  outra.VINCULOOUTRAEMPRESA1_CODCATEG = QStringLiteral("101");
  auto segundo = Mes(QStringLiteral("202403"));
  Lanca(*segundo, "N", 1, "3000.00", "11", "30");
  Lanca(*segundo, "N", 901, "225.00");
  auto abril = Mes(QStringLiteral("202404"));
  Lanca(*abril, "N", 1, "3000.00");
  const auto arvores = [this] {
    return Linhas("SELECT LIST(ITENSREMUN_CODRUBR, ',') FROM (SELECT ITENSREMUN_CODRUBR FROM S1200_4 ORDER BY "
                  "IDS1200_4)");
  };

  {
    TCriarESocial tela;
    tela.Reescreve = [](const QString&) { return true; };
    tela.CriaS1200(*primeiro, log);
    tela.CriaS1200(*segundo, log);
    ASSERT_EQ(tela.LinhasGravadas.size(), 1) << Log().join('\n').toStdString();
  }
  const QStringList daTela = CabecalhosInteiros(empresa);
  ASSERT_EQ(daTela.size(), 1);
  ASSERT_EQ(arvores(), QStringList{"1,901"});
  empresa.ExecutaNoESocial(QStringLiteral("DELETE FROM S1200_1"));

  log.Limpa();
  TCriarESocial form;
  form.PreparaUmaVezPorLote(TTabelaDoESocial::S1200_1, 3);
  form.Reescreve = [](const QString&) { return true; };
  {
    TLoteDeArvoresESocial lote(DMeSocial());
    lote.ConfirmaSoNoFim = true;
    const auto arvore = [&](TClssMovtoFuncionarioCtrl& mes, bool mantem) {
      form.LinhasGravadas.clear();
      lote.IniciaArvore();
      form.CriaS1200(mes, log);
      if (mantem)
        EXPECT_TRUE(lote.ConcluiArvore());
      else
        lote.DesfazArvore();
      return form.LinhasGravadas;
    };
    const QStringList primeira = arvore(*primeiro, true);
    ASSERT_EQ(primeira.size(), 1) << Log().join('\n').toStdString();
    EXPECT_EQ(arvore(*segundo, true), QStringList{QString(primeira.first()).replace("linhas=2", "linhas=3")});
    EXPECT_EQ(arvore(*abril, false).size(), 1);
    ASSERT_TRUE(lote.Confirma());
  }
  EXPECT_FALSE(log.Erro) << Log().join('\n').toStdString();
  EXPECT_EQ(CabecalhosInteiros(empresa), daTela);
  EXPECT_EQ(arvores(), QStringList{"1,901"});
}

// The rewrite question goes to the answer the caller handed down, never to a
// window: each answer decides as the user's would, and nothing is asked.
TEST_F(CriacaoDaFolha, ReescritaDoCabecalhoPelaRespostaDeQuemCria) {
  auto ctrl = Mes(QStringLiteral("202403"));
  Lanca(*ctrl, "N", 1, "3000.00");
  ASSERT_EQ(CriaS1200(*ctrl).size(), 1);
  Lanca(*ctrl, "N", 2, "100.00");
  const struct {
    bool resposta;
    int gravadas;
    const char* itens;
  } casos[] = {{false, 0, "1"}, {true, 1, "2"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.resposta);
    QStringList perguntas;
    TCriarESocial form;
    form.Reescreve = [&](const QString& pergunta) {
      perguntas << pergunta;
      return caso.resposta;
    };
    log.Limpa();
    form.CriaS1200(*ctrl, log);
    EXPECT_EQ(form.LinhasGravadas.size(), caso.gravadas);
    EXPECT_EQ(perguntas, QStringList{"Remuneracao 12345678909 - 2024-03 ja existe! Gera as informacoes?"});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_4"), QStringList{caso.itens});
  }
  EXPECT_TRUE(empresa.Dialogos.Perguntas.isEmpty());
}

TEST_F(CriacaoDaFolha, SemTrabalhadorOuSemLancamentosNadaEhGravado) {
  TClssMovtoFuncionarioCtrl vazio;
  EXPECT_TRUE(CriaS1200(vazio).isEmpty());
  EXPECT_TRUE(CriaS2299(vazio).isEmpty());
  EXPECT_TRUE(log.Erro);
  EXPECT_EQ(Log(), (QStringList{"E000 Erro: nenhum trabalhador carregado para o eSocial.",
                                "E000 Erro: nenhum trabalhador carregado para o eSocial."}));

  // A month whose every entry stays out of the event sends nothing.
  log.Limpa();
  auto ctrl = Mes(QStringLiteral("202403"));
  Lanca(*ctrl, "N", 2, "150.00", "61");
  EXPECT_TRUE(CriaS1200(*ctrl).isEmpty());
  EXPECT_FALSE(log.Erro);
  EXPECT_EQ(Log(), QStringList{"O000 Remuneracao 12345678909 - 2024-03 sem lançamentos para o eSocial: nada gerado"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_1"), QStringList{"0"});
}

TEST_F(CriacaoDaFolha, RescisaoComAvisoIndenizadoEPensaoComoARescisaoGuarda) {
  struct TCaso {
    const char* percentual;
    const char* valor;
    const char* pensao;  // PENSALIM|PERCALIMENT|VRALIM
  };
  const TCaso casos[] = {
      {"0", "0.00", "nulo"},
      {"30", "0.00", "1|30.00|0.00"},
      {"0", "850.00", "2|0.00|850.00"},
      {"30", "850.00", "3|30.00|850.00"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.pensao);
    empresa.ExecutaNoESocial(QStringLiteral("DELETE FROM S2299_1"));
    auto ctrl = Mes(QStringLiteral("202403"), QStringLiteral("R"));
    TClssRescisao& r = ctrl->Modelo->Funcionario.Rescisao;
    r.CodMtvDesligESocial = QStringLiteral("02");
    r.DataDesligamento = QDate(2024, 3, 15);
    r.TipoAviso = QStringLiteral("2");
    r.AvisoPrevio = QDate(2024, 3, 15);
    r.AvisoPrevioDias = 33;
    r.PensaoAlimenticiaPercentual = Dec(caso.percentual);
    r.PensaoAlimenticiaValor = *Moeda::DeTexto(QString::fromLatin1(caso.valor));
    Lanca(*ctrl, "R", 1, "1500.00");
    Lanca(*ctrl, "R", 3, "3000.00", "11", "30");
    Lanca(*ctrl, "N", 9, "10.00");  // another type: not in the termination
    const QStringList linhas = CriaS2299(*ctrl);
    ASSERT_EQ(linhas.size(), 1) << Log().join('\n').toStdString();
    EXPECT_TRUE(linhas.first().endsWith(";linhas=3")) << linhas.first().toStdString();
    EXPECT_EQ(Linhas("SELECT CPFTRAB || '|' || MATRICULA || '|' || INFODESLIGMTVDESLIG || '|' || INFODESLIGDTDESLIG || "
                     "'|' || INFODESLIGINDPAGTOAPI || '|' || INFODESLIGDTPROJFIMAPI || '|' || ESOCIALSTATUS FROM S2299_1"),
              QStringList{"12345678909|M101|02|2024-03-15|S|2024-04-17|2"});
    const QString pensao = Linhas(
        "SELECT COALESCE(TRIM(INFODESLIGPENSALIM) || '|' || CAST(CAST(INFODESLIGPERCALIMENT AS NUMERIC(9,2)) AS "
        "VARCHAR(20)) || '|' || CAST(CAST(INFODESLIGVRALIM AS NUMERIC(18,2)) AS VARCHAR(20)), 'nulo') FROM S2299_1")
                               .value(0);
    EXPECT_EQ(pensao, QLatin1String(caso.pensao));
    EXPECT_EQ(Linhas("SELECT D.DMDEV_IDEDMDEV || '|' || E.IDEESTLOT_CODLOTACAO || '|' || COUNT(*) FROM S2299_2 D "
                     "JOIN S2299_3 E ON E.IDS2299_2 = D.IDS2299_2 JOIN S2299_4 I ON I.IDS2299_3 = E.IDS2299_3 "
                     "GROUP BY D.DMDEV_IDEDMDEV, E.IDEESTLOT_CODLOTACAO"),
              QStringList{"R|LOT01|2"});
  }
}

// A month whose event the layout would refuse stores nothing: every field
// missing goes to the log as an error, naming the worker and where the clerk
// mends it, and the month is not told generated.
TEST_F(CriacaoDaFolha, RemuneracaoIncompletaNaoEhGravadaEOLogDizCadaFalta) {
  auto ctrl = Mes(QStringLiteral("202403"));
  ctrl->Modelo->Funcionario.Codigo = QStringLiteral("    1-9");
  ctrl->Modelo->Funcionario.IdLotacao = 0;
  Lanca(*ctrl, "N", 1, "3000.00", "11", "30");
  Lanca(*ctrl, "N", 3, "0.00", "11");
  EXPECT_TRUE(CriaS1200(*ctrl).isEmpty());
  const QStringList doLog = Log();
  EXPECT_TRUE(doLog.contains("E000 Erro: Trabalhador 1-9: Lotação Tributária (Infor.Contrato) vazio"))
      << doLog.join('\n').toStdString();
  EXPECT_TRUE(doLog.contains("E000 Erro: Trabalhador 1-9: Valor da rubrica 3 inválido: 0.00")) << doLog.join('\n').toStdString();
  for (const QString& linha : doLog) EXPECT_FALSE(linha.contains("Geração do")) << linha.toStdString();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S1200_1"), QStringList{"0"});
}

// A termination of a worker without his registration number names the field
// by its label and page, as the admission does, never by the layout's name.
TEST_F(CriacaoDaFolha, RescisaoSemMatriculaNomeiaOCampoDoCadastro) {
  auto ctrl = Mes(QStringLiteral("202403"), QStringLiteral("R"));
  TClssRescisao& r = ctrl->Modelo->Funcionario.Rescisao;
  r.CodMtvDesligESocial = QStringLiteral("02");
  r.DataDesligamento = QDate(2024, 3, 15);
  ctrl->Modelo->Funcionario.Codigo = QStringLiteral("    1-9");
  ctrl->Modelo->Funcionario.ESocial.vinculo.matricula.clear();
  Lanca(*ctrl, "R", 1, "1500.00");
  EXPECT_TRUE(CriaS2299(*ctrl).isEmpty());
  const QStringList doLog = Log();
  EXPECT_TRUE(doLog.contains("E000 Erro: Trabalhador 1-9: Matrícula (Identificação) vazio")) << doLog.join('\n').toStdString();
  for (const QString& linha : doLog) EXPECT_FALSE(linha.contains("matricula (")) << linha.toStdString();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM S2299_1"), QStringList{"0"});
}

// The employer of a CPF goes out with his 11 digits, in ideEmpregador and in
// the Id; a CNPJ company of the same installation keeps its root, whatever the
// installation's kind of employer says.
TEST_F(CriacaoDaFolha, EmpregadorDeCPFSaiComOCPFInteiroEODeCNPJComARaiz) {
  struct TCaso {
    const char* tpInsc;
    const char* nrInsc;
    const char* cpf;
    const char* empregador;
    const char* inicioDoId;
  };
  const TCaso casos[] = {
      {"2", "123.456.789-09", "111.444.777-35", "<tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc>", "ID212345678909000"},
      {"1", "12345678", "529.982.247-25", "<tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>", "ID112345678000000"},
  };
  // The installation says "person"; each company says what it is.
  TCriarESocial configuracao;
  configuracao.Opcoes.TipoEmpregador = static_cast<int>(TEmpregador::tePessoaFisica);
  configuracao.Opcoes.Caminho = ArquivoDaPKI("cliente.pfx");
  configuracao.Opcoes.Senha = SenhaDaPKI();
  configuracao.GravarConfiguracao();
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tpInsc);
    EmpresaAtual().TpInscEmpregador = QLatin1String(caso.tpInsc);
    EmpresaAtual().NrInscEmpregador = QLatin1String(caso.nrInsc);
    auto ctrl = Mes(QStringLiteral("202403"), QStringLiteral("N"), QLatin1String(caso.cpf));
    Lanca(*ctrl, "N", 1, "3000.00", "11", "30");
    ASSERT_EQ(CriaS1200(*ctrl).size(), 1) << Log().join('\n').toStdString();
    TCriarESocial form;
    form.PreparaFormulario();
    form.Marca(QStringLiteral("S-1200"));
    form.GeraArquivos(true);
    TGeradosCollection& gerados = form.ComponenteeSocial1().Eventos().Gerados();
    ASSERT_EQ(gerados.Count(), 1);
    EXPECT_TRUE(gerados.Item(0).Evento->Id.startsWith(QLatin1String(caso.inicioDoId)))
        << gerados.Item(0).Evento->Id.toStdString();
    const QByteArray xml = LeArquivoDeTeste(gerados.Item(0).NomeArquivo + QStringLiteral(".xml"));
    EXPECT_TRUE(xml.contains(QByteArray("<ideEmpregador>") + caso.empregador + "</ideEmpregador>")) << xml.toStdString();
  }
}

}  // namespace
