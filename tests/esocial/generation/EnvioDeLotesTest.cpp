/*
 * Runs the sending from staging rows to receipts against a temporary database and a fake HTTPS
 * service on 127.0.0.1. A test inserts rows, starts the service with a scenario, calls Configura
 * with its port and then creates the form, so that the form works with the new address. It then
 * compares the returned result, the requests the service recorded and the columns in the database.
 * The row status runs through the checks: "2" waiting, "3" generated, "4" still processing, "5"
 * accepted, "6" refused, "7" sent without an answer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

#include "ESocialTemporario.h"
#include "IniDoTrabalhador.h"
#include "PKIDeTeste.h"
#include "ServicoFalso.h"
#include "esocial/dfe/DFeException.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/events/EvtTSVInicio.h"
#include "esocial/framework/eSocialEvento.h"
#include "esocial/generation/CriarESocial.h"
#include "esocial/generation/EnviaPendentes.h"
#include "esocial/generation/uDMeSocial.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"

// Waiting rows sent in lots to the fake service and consulted: every answer
// ends on the event's MSGESOCIAL row and on its staging row, and no answer
// lost on the way leaves a row looking sent or sends an accepted event twice.
namespace {

// The line feed that ends the output would otherwise add an empty last item to the list.
QStringList Linhas(const QByteArray& texto) { return QString::fromUtf8(texto).split('\n', Qt::SkipEmptyParts); }

class EnvioDeLotes : public ::testing::Test {
 protected:
  // The company is global state and is set before the settings are saved. The starting address is
  // a closed port, so a test that starts no fake service gets a failed connection; the lost-answer
  // test depends on that.
  EnvioDeLotes() {
    EmpresaAtual().CPF_CNPJ = QStringLiteral("12.345.678/0001-95");
    Configura(PortaFechada());
  }

  // The company's settings: the test certificate, every service address on
  // `porta` of 127.0.0.1.
  void Configura(int porta) {
    const QByteArray url = "https://127.0.0.1:" + QByteArray::number(porta);
    const QString servicos = m_pasta.filePath("servicos.ini");
    GravaArquivoDeTeste(servicos, "[eSocial_H]\nEnviarLoteEventos=" + url +
                                      "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc\n"
                                      "ConsultarLoteEventos=" + url +
                                      "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc\n");
    TCriarESocial configuracao;
    configuracao.Opcoes.Caminho = ArquivoDaPKI("cliente.pfx");
    configuracao.Opcoes.Senha = SenhaDaPKI();
    configuracao.Opcoes.IniServicos = servicos;
    configuracao.Opcoes.ArquivoCA = ArquivoDaPKI("ca.pem");
    // The tests expect one send and one consultation per accepted lot, so raising this number
    // could change the request counts they check.
    configuracao.Opcoes.Tentativas = QStringLiteral("1");
    configuracao.Opcoes.TimeOut = 20000;
    EXPECT_TRUE(configuracao.GravarConfiguracao());
  }

  // Settings saved by Configura are meant for forms created after it, so tests that change the
  // port ask for a new form instead of keeping the old one.
  std::unique_ptr<TCriarESocial> Form() {
    auto form = std::make_unique<TCriarESocial>();
    form->PreparaFormulario();
    return form;
  }

  // Rubric rows waiting to be sent, each with its own code.
  void InsereRubricas(int quantas) {
    // Row i gets key i and code 1000 + i, so the first rubric is 1001. Keys start again at 1 on
    // each call, so one test cannot call this twice without repeating them.
    for (int i = 1; i <= quantas; ++i)
      empresa.ExecutaNoESocial(
          "INSERT INTO S1010 (IDS1010, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CODRUBR, IDETABRUBR, "
          "INIVALID, DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS, ESOCIALSTATUS) "
          "VALUES (?, 'I', '1', '1', '1.0', '1', '12345678000195', ?, 'RUBR', '2024-03', 'Salario base', '1000', '1', "
          "'11', '11', '11', '2')",
          {i, QString::number(1000 + i)});
    // The rows were inserted by direct SQL, so the tables are opened afterwards. A failed ASSERT
    // leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(DMeSocial().AbreTabelas());
  }

  // The rows generated ("3") without being sent: their Ids in row order.
  QStringList GeraSemEnviar() {
    // Lets a test learn the Ids before anything is sent, which it needs to tell the fake service
    // which event to refuse.
    auto form = Form();
    form->Marca(QStringLiteral("S-1010"));
    form->GeraArquivos(true);
    return Coluna("SELECT ESOCIALIDXML FROM S1010 ORDER BY IDS1010");
  }

  QStringList Coluna(const QString& sql) const { return empresa.ConsultaESocial(sql); }

  // Both members are built before the constructor's body runs, and Configura already writes the
  // service file into m_pasta there.
  TESocialTemporario empresa;
  QTemporaryDir m_pasta;
};

TEST_F(EnvioDeLotes, AceitosGuardamReciboNaLinhaENaMensagemEDepoisNadaSai) {
  InsereRubricas(3);
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());

  auto form = Form();
  const TResultadoDoEnvio r = EnviaPendentes(*form);
  EXPECT_TRUE(r.Falha.isEmpty()) << r.Falha.toStdString();
  // Guards the calls to first() below, which need a list that is not empty.
  ASSERT_EQ(r.Lotes.size(), 1);
  EXPECT_EQ(r.Lotes.first().Grupo, 1);
  EXPECT_EQ(r.Lotes.first().CdResposta, 201);
  EXPECT_EQ(r.Lotes.first().Protocolo, "1.2.202612.0000000000000000001");
  ASSERT_EQ(r.Lotes.first().Eventos.size(), 3);
  EXPECT_TRUE(r.TudoAceito());
  EXPECT_EQ(r.Lotes.first().Eventos.at(1).Tipo, "S-1010");
  // The fake service numbers its receipts in order, so the second event carries the one ending in
  // 2.
  EXPECT_EQ(r.Lotes.first().Eventos.at(1).Recibo, "1.2.0000000000000000002");

  // One send, one consultation; the lot of group 1 holds the three events.
  const QList<TRequisicaoGravada> pedidos = falso.Requisicoes();
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_TRUE(pedidos.first().corpo.contains("<envioLoteEventos grupo=\"1\">"));
  EXPECT_EQ(pedidos.first().corpo.count("<evento Id="), 3);

  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS || ':' || ESOCIALRECIBO FROM S1010 ORDER BY IDS1010"),
            (QStringList{"5:1.2.0000000000000000001", "5:1.2.0000000000000000002", "5:1.2.0000000000000000003"}));
  // Joining with || gives NULL as soon as one column is NULL, so this single comparison also
  // catches a field that was never filled.
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS || ':' || ESOCIALRECIBO || ':' || ESOCIALHASH || ':' || ESOCIALPROTOCOLO || "
                   "':' || EXTRACT(YEAR FROM ESOCIALDTRECEPCAO) FROM MSGESOCIAL ORDER BY ESOCIALRECIBO"),
            (QStringList{"5:1.2.0000000000000000001:aGFzaA==:1.2.202612.0000000000000000001:2026",
                         "5:1.2.0000000000000000002:aGFzaA==:1.2.202612.0000000000000000001:2026",
                         "5:1.2.0000000000000000003:aGFzaA==:1.2.202612.0000000000000000001:2026"}));
  // The answer is kept beside the event files.
  QStringList logs;
  // Without the Subdirectories flag the search covers PathSalvar itself and not the folders below
  // it.
  for (QDirIterator i(form->ComponenteeSocial1().Configuracoes().Arquivos().PathSalvar, {"eSocialRecLog*.TXT"},
                      QDir::Files);
       i.hasNext();)
    logs << i.next();
  ASSERT_EQ(logs.size(), 1);
  EXPECT_TRUE(LeArquivoDeTeste(logs.first()).contains("<cdResposta>201</cdResposta>"));
  // The log must not be written to the directory the process happens to run in.
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QFileInfo(logs.first()).fileName())));

  // Nothing pending: no request.
  const TResultadoDoEnvio denovo = EnviaPendentes(*form);
  // With no lots at all TudoAceito() is still true, so callers need Enviados() to tell "nothing to
  // send" from "everything accepted".
  EXPECT_EQ(denovo.Enviados(), 0);
  EXPECT_TRUE(denovo.TudoAceito());
  EXPECT_EQ(falso.Requisicoes().size(), 2);
}

// The table events and the workers' go in lots of their own groups; the
// worker's row keeps the status, its receipt stays in the message.
TEST_F(EnvioDeLotes, TrabalhadoresVaoNoGrupoDois) {
  InsereRubricas(1);
  const int chave = LinhaDoTrabalhador<TS2300CollectionItem>(CabecaINI("evtTSVInicio", "") + kDiretorINI);
  // InsereRubricas opened the tables before the worker's row was inserted, so they are opened once
  // more.
  ASSERT_TRUE(DMeSocial().AbreTabelas());
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());

  auto form = Form();
  const TResultadoDoEnvio r = EnviaPendentes(*form);
  EXPECT_TRUE(r.Falha.isEmpty()) << r.Falha.toStdString();
  ASSERT_EQ(r.Lotes.size(), 2);
  EXPECT_EQ(r.Lotes.at(0).Grupo, 1);
  EXPECT_EQ(r.Lotes.at(1).Grupo, 2);
  ASSERT_EQ(r.Lotes.at(1).Eventos.size(), 1);
  EXPECT_EQ(r.Lotes.at(1).Eventos.first().Tipo, "S-2300");
  EXPECT_TRUE(r.TudoAceito());
  // Gets one entry per request for group 2, holding its number of S-2300 events. The expected list
  // {"1"} therefore checks two things: one such request, with one event in it.
  QStringList grupos;
  for (const TRequisicaoGravada& pedido : falso.Requisicoes())
    if (pedido.corpo.contains("<envioLoteEventos grupo=\"2\">")) grupos << QString::number(pedido.corpo.count("<evtTSVInicio "));
  EXPECT_EQ(grupos, QStringList{"1"});
  EXPECT_EQ(Coluna(QStringLiteral("SELECT ESOCIALSTATUS FROM S2300 WHERE IDS2300 = %1").arg(chave)), QStringList{"5"});
  // The receipt number depends on what the service accepted before, so the check is that there is
  // one, not which one.
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS || ':' || IIF(CHAR_LENGTH(TRIM(ESOCIALRECIBO)) > 0, 'recibo', '-') "
                   "FROM MSGESOCIAL WHERE TIPO = 'S-2300'"),
            QStringList{"5:recibo"});
}

// Each refusal keeps every reason: an event refused at processing on its own
// rows, a refused lot on all of them.
TEST_F(EnvioDeLotes, RecusasGuardamTodasAsOcorrenciasEStatusSeis) {
  InsereRubricas(3);
  // The scenario names the refused event by its Id, so the Ids must exist before the service
  // starts. The rows are then at "3", and EnviaPendentes sends them with those same Ids.
  const QStringList ids = GeraSemEnviar();
  ASSERT_EQ(ids.size(), 3);
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS FROM S1010"), QStringList{"3"});
  {
    TServicoFalso::TCenario cenario;
    cenario.lote = true;
    cenario.recusados[ids.at(1)] = {{1001, "Primeiro erro"}, {1002, "Segundo erro"}};
    const TServicoFalso falso(cenario);
    Configura(falso.Porta());
    auto form = Form();
    const TResultadoDoEnvio r = EnviaPendentes(*form);
    EXPECT_FALSE(r.TudoAceito());
    EXPECT_EQ(r.ComStatus("5"), 2);
    EXPECT_EQ(r.ComStatus("6"), 1);
    EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1010 ORDER BY IDS1010"), (QStringList{"5", "6", "5"}));
    // The reasons are stored as code:text joined by CR LF, so the second one must not overwrite
    // the first.
    EXPECT_EQ(empresa.ConsultaESocial("SELECT ESOCIALSTATUS || '|' || ESOCIALCOMPLSTATUS FROM MSGESOCIAL "
                                      "WHERE ESOCIALIDXML = ?",
                                      {ids.at(1)}),
              QStringList{"6|1001:Primeiro erro\r\n1002:Segundo erro"});
  }

  // A lot refused at once: every row "6", each block after CR LF.
  empresa.ExecutaNoESocial("UPDATE S1010 SET ESOCIALSTATUS = '2'");
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  cenario.recusaLote = 401;
  cenario.ocorrenciasDoLote = {{11, "Erro um"}, {12, "Erro dois"}};
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  auto form = Form();
  const TResultadoDoEnvio r = EnviaPendentes(*form, {"S-1010"});
  ASSERT_EQ(r.Lotes.size(), 1);
  EXPECT_EQ(r.Lotes.first().CdResposta, 401);
  EXPECT_EQ(r.ComStatus("6"), 3);
  // A lot refused on arrival leaves nothing to consult, so the send is the sole request.
  EXPECT_EQ(falso.Requisicoes().size(), 1);
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS FROM S1010"), QStringList{"6"});
  const QString bloco1 = " Ocorrencia 0\r\n   Código.....: 11\r\n   Descrição..: Erro um\r\n   Tipo.......: 1\r\n"
                         "   Localização: /eSocial\r\n";
  const QString bloco2 = " Ocorrencia 1\r\n   Código.....: 12\r\n   Descrição..: Erro dois\r\n   Tipo.......: 1\r\n"
                         "   Localização: /eSocial\r\n";
  // A refused lot gets no protocol, and this separates its message rows from those of the first
  // round. DISTINCT folds equal rows into one.
  const QStringList novas = Coluna("SELECT DISTINCT ESOCIALSTATUS || '|' || ESOCIALCOMPLSTATUS || '|' || "
                                   "ESOCIALCODRESPOSTA FROM MSGESOCIAL WHERE ESOCIALPROTOCOLO IS NULL OR "
                                   "ESOCIALPROTOCOLO = ''");
  // The text opens with CR LF. The first block already ends in CR LF, so the one added before the
  // second leaves a blank line between them.
  EXPECT_TRUE(novas.contains("6|\r\n" + bloco1 + "\r\n" + bloco2 + "|401")) << novas.join("#").toStdString();
}

// A send whose answer never came: "7" with the reason; sent again later with
// the very same files, and a resend of events already taken comes back
// evtDupl with their first receipts, never a second message row.
TEST_F(EnvioDeLotes, RespostaPerdidaNuncaDeixaLinhaComoEnviadaNemDuplicaOAceito) {
  // No service has been started: the address is still the closed port from the constructor, so the
  // send fails.
  InsereRubricas(2);
  auto form = Form();
  TResultadoDoEnvio r = EnviaPendentes(*form);
  ASSERT_FALSE(r.Falha.isEmpty());
  EXPECT_TRUE(r.Falha.contains("- Inativo ou Inoperante tente novamente.")) << r.Falha.toStdString();
  EXPECT_EQ(r.ComStatus("7"), 2);
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS FROM S1010"), QStringList{"7"});
  // Even a failed send must leave its date on the message row.
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM MSGESOCIAL WHERE ESOCIALDATASTATUS IS NULL"), QStringList{"0"});
  const QStringList ids = Coluna("SELECT ESOCIALIDXML FROM S1010 ORDER BY IDS1010");
  const QStringList mensagens = empresa.ConsultaESocial("SELECT ESOCIALSTATUS || '|' || ESOCIALCOMPLSTATUS FROM MSGESOCIAL");
  ASSERT_EQ(mensagens.size(), 2);
  // The whole failure text is stored on both message rows, not a shortened form.
  for (const QString& m : mensagens) EXPECT_EQ(m, "7|" + r.Falha);
  // The files as they were signed.
  QMap<QString, QByteArray> arquivos;
  for (QDirIterator i(form->ComponenteeSocial1().Configuracoes().Arquivos().PathSalvar, {"*-S-1010-*.xml"},
                      QDir::Files, QDirIterator::Subdirectories);
       i.hasNext();) {
    const QString arquivo = i.next();
    arquivos[arquivo] = LeArquivoDeTeste(arquivo);
  }
  ASSERT_EQ(arquivos.size(), 2);

  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  // A new form, because the old one was prepared while the address still pointed at the closed
  // port.
  form = Form();
  r = EnviaPendentes(*form);
  EXPECT_TRUE(r.TudoAceito()) << r.Falha.toStdString();
  // The same Ids, now with "5" joined at the end: had the events been generated again, new Ids
  // would show here.
  EXPECT_EQ(Coluna("SELECT ESOCIALIDXML || ESOCIALSTATUS FROM S1010 ORDER BY IDS1010"),
            (QStringList{ids.at(0) + "5", ids.at(1) + "5"}));
  const QByteArray lote = falso.Requisicoes().first().corpo;
  for (auto i = arquivos.cbegin(); i != arquivos.cend(); ++i) {
    QByteArray assinado = i.value();
    // The lot embeds the event without its XML declaration, so the file's text is cut at the root
    // element. What remains must appear in the request byte for byte, because changing signed
    // content breaks its signature.
    assinado.remove(0, assinado.indexOf("<eSocial"));
    EXPECT_TRUE(lote.contains(assinado.trimmed())) << i.key().toStdString();
    EXPECT_EQ(LeArquivoDeTeste(i.key()), i.value());
  }
  const QStringList recibos = Coluna("SELECT ESOCIALRECIBO FROM S1010 ORDER BY IDS1010");

  // The answer to that lot lost as well: the rows back at "7" go again, and
  // the government's evtDupl with the first receipts makes them "5".
  empresa.ExecutaNoESocial("UPDATE S1010 SET ESOCIALSTATUS = '7', ESOCIALRECIBO = NULL");
  empresa.ExecutaNoESocial("UPDATE MSGESOCIAL SET ESOCIALSTATUS = '7', ESOCIALRECIBO = NULL");
  form = Form();
  r = EnviaPendentes(*form);
  EXPECT_TRUE(r.TudoAceito()) << r.Falha.toStdString();
  // Two requests from the first accepted lot and two from this one.
  EXPECT_EQ(falso.Requisicoes().size(), 4);
  EXPECT_EQ(Coluna("SELECT ESOCIALRECIBO FROM S1010 ORDER BY IDS1010"), recibos);
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM MSGESOCIAL"), QStringList{"2"});
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS FROM MSGESOCIAL"), QStringList{"5"});
}

// A lot not processed yet stays "4"; consulted later, its events get their receipts.
TEST_F(EnvioDeLotes, LoteEmProcessamentoFicaQuatroAteAConsulta) {
  InsereRubricas(2);
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  // The first consultation is answered as still processing and the next one with the result.
  cenario.emProcessamento = 1;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  auto form = Form();
  TResultadoDoEnvio r = EnviaPendentes(*form);
  EXPECT_EQ(r.ComStatus("4"), 2);
  EXPECT_FALSE(r.TudoAceito());
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS FROM S1010"), QStringList{"4"});
  // The text starts with the status "4", directly followed by the protocol "1.2...". Without the
  // protocol on the row the later consultation could not name its lot.
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS || ESOCIALPROTOCOLO FROM MSGESOCIAL"),
            QStringList{"41.2.202612.0000000000000000001"});

  // The new form never sent this lot, so the consultation has to find it from what the database
  // holds.
  form = Form();
  r = ConsultaPendentes(*form);
  ASSERT_EQ(r.Lotes.size(), 1);
  EXPECT_EQ(r.Lotes.first().Protocolo, "1.2.202612.0000000000000000001");
  EXPECT_TRUE(r.TudoAceito());
  EXPECT_EQ(Coluna("SELECT DISTINCT ESOCIALSTATUS FROM S1010"), QStringList{"5"});
  // One send and two consultations: the lot is not sent a second time.
  EXPECT_EQ(falso.Requisicoes().size(), 3);
}

// 51 waiting rows: a lot of 50, then one of 1.
TEST_F(EnvioDeLotes, CinquentaEUmEmDoisLotes) {
  InsereRubricas(51);
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  auto form = Form();
  const TResultadoDoEnvio r = EnviaPendentes(*form);
  ASSERT_EQ(r.Lotes.size(), 2);
  EXPECT_EQ(r.Lotes.at(0).Eventos.size(), 50);
  EXPECT_EQ(r.Lotes.at(1).Eventos.size(), 1);
  EXPECT_TRUE(r.TudoAceito());
  // Counts the rows too, so that the 51st, alone in the second lot, is known to have got its
  // answer.
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM S1010 WHERE ESOCIALSTATUS = '5'"), QStringList{"51"});
}

// Events of another group never leave: no request, the rows as they were.
TEST_F(EnvioDeLotes, LoteDeOutroGrupoRecusadoAntesDeSair) {
  InsereRubricas(1);
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  auto form = Form();
  form->Marca("S-1010");
  form->GeraArquivos(true);
  const QString id = Coluna("SELECT ESOCIALIDXML FROM S1010").value(0);
  // Grupo counts from zero: 1 stands for group 2, as the message below shows, while S-1010 belongs
  // to group 1.
  form->Grupo = 1;
  try {
    form->btnEnviarClick();
    // Reached when no exception came; without it the test would pass even though the lot had gone
    // out.
    FAIL() << "enviou";
  } catch (const dfe::EDFeException& erro) {
    EXPECT_EQ(erro.Texto(), "Evento " + id + " (S-1010) não pertence ao grupo 2.");
  }
  EXPECT_TRUE(falso.Requisicoes().isEmpty());
  EXPECT_EQ(Coluna("SELECT ESOCIALSTATUS FROM S1010"), QStringList{"3"});
  // The refused event must not stay loaded, or the form's next lot would begin with it.
  EXPECT_EQ(form->ComponenteeSocial1().Eventos().Count(), 0);
}

// As administrators run it: the lines and the exit status.
TEST_F(EnvioDeLotes, EsocialctlEnviaPendentes) {
  InsereRubricas(2);
  const QStringList ids = GeraSemEnviar();
  TServicoFalso::TCenario cenario;
  cenario.lote = true;
  cenario.recusados[ids.at(0)] = {{1001, "Primeiro\terro"}, {1002, "Segundo erro"}};
  const TServicoFalso falso(cenario);
  Configura(falso.Porta());
  // The command runs in a process of its own and does not see the EmpresaAtual() set by the
  // constructor, so the number has to be in the company's table.
  empresa.ConsultaEmpresa("UPDATE CADEMP SET CPF_CNPJ = '12.345.678/0001-95'");
  // The database is closed here before another process opens the same folder.
  empresa.FechaEmpresa();
  TSaidaDoComando s = RodaComando(QStringLiteral(ESOCIALCTL), {"envia-pendentes", empresa.Pasta(), "001"});
  // One refused event is enough for exit status 1, although the other was accepted.
  EXPECT_EQ(s.status, 1) << s.erros.toStdString();
  // Fields are separated by tabs and events by lines, so a tab or CR LF inside a reason is printed
  // as a backslash sequence. That keeps an event on one line with a fixed number of fields.
  EXPECT_EQ(Linhas(s.saida),
            (QStringList{"lote\t1\t1.2.202612.0000000000000000001\t201",
                         "evento\t" + ids.at(0) + "\tS-1010\t6\t1001:Primeiro\\terro\\r\\n1002:Segundo erro",
                         "evento\t" + ids.at(1) + "\tS-1010\t5\t1.2.0000000000000000001",
                         "enviados=2 aceitos=1 recusados=1 aguardando=0"}));
  // The refused row stays at "6" and is not sent again by itself: nothing is pending, and the exit
  // status is 0.
  s = RodaComando(QStringLiteral(ESOCIALCTL), {"envia-pendentes", empresa.Pasta(), "001"});
  EXPECT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_EQ(s.saida, "enviados=0 aceitos=0 recusados=0 aguardando=0\n");
  s = RodaComando(QStringLiteral(ESOCIALCTL), {"consulta-pendentes", empresa.Pasta(), "001"});
  EXPECT_EQ(s.status, 0);
  // Wrong usage has its own exit status, 2, apart from the 1 for refusals: a missing company code,
  // an unknown event name and an extra argument.
  for (const QStringList& uso : {QStringList{"envia-pendentes", empresa.Pasta()},
                                 QStringList{"envia-pendentes", empresa.Pasta(), "001", "--eventos", "X"},
                                 QStringList{"consulta-pendentes", empresa.Pasta(), "001", "1", "2"}})
    EXPECT_EQ(RodaComando(QStringLiteral(ESOCIALCTL), uso).status, 2) << uso.join(' ').toStdString();
}

}  // namespace
