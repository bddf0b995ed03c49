#include <QFile>
#include <algorithm>
#include <iterator>

#include "EventosDeTeste.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/ExemplosDeEventos.h"
#include "esocial/framework/eSocialEvento.h"
#include "esocial/framework/eSocialException.h"

// The sample events: one of each type asked, valid for the layout, built,
// signed and saved like any other event.
namespace {

class Exemplos : public ComponenteDeTeste {
 protected:
  static TDadosDoExemplo Dados(tpModoLancamento modo = tpModoLancamento::vinclusao) {
    TDadosDoExemplo dados;
    dados.ModoLancamento = modo;
    dados.NrInsc = QStringLiteral("12345678000195");
    dados.Hoje = QDate(2024, 7, 15);
    return dados;
  }
  QStringList Alertas() const {
    QStringList alertas;
    for (const TEventoNoContainer& e : m_componente->Eventos().Todos()) alertas += e.Evento->Gerador.ListaDeAlertas;
    return alertas;
  }
  // The text of the file saved for the event of position `i`.
  QString Salvo(qsizetype i) const {
    return QString::fromUtf8(LeArquivoDeTeste(m_componente->Eventos().Gerados().Item(i).NomeArquivo + ".xml"));
  }
};

}  // namespace

TEST_F(Exemplos, CadaExemploDoLeiauteEhValidoEAssinado) {
  struct Caso {
    TTipoEvento tipo;
    const char* esquema;
    const char* trecho;  // a group the sample must fill
  };
  const Caso casos[] = {
      {TTipoEvento::teS1070, "evtTabProcesso",
       "<infoSusp><codSusp>1</codSusp><indSusp>01</indSusp><dtDecisao>2024-07-15</dtDecisao>"},
      {TTipoEvento::teS2205, "evtAltCadastral", "<trabImig><tmpResid>1</tmpResid>"},
      {TTipoEvento::teS2206, "evtAltContratual", "<horContratual><qtdHrsSem>44.00</qtdHrsSem>"},
      {TTipoEvento::teS2210, "evtCAT", "<agenteCausador><codAgntCausador>302010300</codAgntCausador>"},
      {TTipoEvento::teS2220, "evtMonit", "<dtExm>2024-07-16</dtExm>"},
      {TTipoEvento::teS2221, "evtToxic", "<codSeqExame>AB123456789</codSeqExame>"},
      {TTipoEvento::teS2240, "evtExpRisco", "<dtIniCondicao>2024-07-15</dtIniCondicao>"},
      {TTipoEvento::teS2306, "evtTSVAltContr", "<cargoFuncao><nmCargo>DIRETOR DE EXEMPLO</nmCargo>"},
      {TTipoEvento::teS2399, "evtTSVTermino", "<remunOutrEmpr><tpInsc>1</tpInsc>"},
      {TTipoEvento::teS3000, "evtExclusao", "<perApur>2024-06</perApur>"},
      {TTipoEvento::teS1202, "evtRmnRPPS", "<perApur>2024-06</perApur>"},
      {TTipoEvento::teS1207, "evtBenPrRP", "<nrBeneficio>BENEXEMPLO01</nrBeneficio>"},
      {TTipoEvento::teS2190, "evtAdmPrelim",
       "<cpfTrab>12345678909</cpfTrab><dtNascto>1994-07-15</dtNascto><dtAdm>2024-07-15</dtAdm>"
       "<matricula>EXEMPLO-001</matricula><codCateg>101</codCateg>"},
      {TTipoEvento::teS2298, "evtReintegr",
       "<infoReintegr><tpReint>1</tpReint><nrProcJud>00012345620244036100</nrProcJud>"},
      {TTipoEvento::teS1270, "evtContratAvNP", "<codLotacao>LOTEXEMPLO2</codLotacao>"},
      {TTipoEvento::teS1280, "evtInfoComplPer", "<infoAtivConcom><fatorMes>80.00</fatorMes>"},
      {TTipoEvento::teS1298, "evtReabreEvPer", "<perApur>2024-06</perApur>"},
      {TTipoEvento::teS1299, "evtFechaEvPer", "<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos>"},
      {TTipoEvento::teS2501, "evtContProc", "<infoCRContrib tpCR=\"113851\" vrCR=\"385.00\""},
      {TTipoEvento::teS3500, "evtExcProcTrab",
       "<ideProcTrab><nrProcTrab>00012345620244036100</nrProcTrab><perApurPgto>2024-06</perApurPgto>"},
  };
  QList<TTipoEvento> tipos;
  for (const Caso& caso : casos) tipos << caso.tipo;
  GeraEventosExemplo(*m_componente, tipos, Dados());
  m_componente->Eventos().Gera(true);
  m_componente->Eventos().Salva();
  EXPECT_EQ(Alertas(), QStringList());

  TGeradosCollection& gerados = m_componente->Eventos().Gerados();
  ASSERT_EQ(gerados.Count(), static_cast<qsizetype>(std::size(casos)));
  for (qsizetype i = 0; i < gerados.Count(); ++i) {
    const TTipoEvento tipo = gerados.Item(i).TipoEvento;
    const Caso* caso = std::find_if(std::begin(casos), std::end(casos), [&](const Caso& c) { return c.tipo == tipo; });
    ASSERT_NE(caso, std::end(casos));
    SCOPED_TRACE(TipoEventoToStr(tipo).toStdString());
    ValidoEAssinado(gerados.Item(i).NomeArquivo + ".xml", caso->esquema);
    const QString xml = Salvo(i);
    EXPECT_TRUE(xml.contains(caso->trecho)) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
    EXPECT_TRUE(xml.contains("<procEmi>1</procEmi><verProc>1.0</verProc>"));
  }
}

// The operation of the table samples; the types that left the S-1.x layouts
// are built under 2.5, whose schemas do not ship.
TEST_F(Exemplos, OperacaoDosExemplosDeTabela) {
  struct Caso {
    tpModoLancamento modo;
    const char* aberto;
    bool comDados;
    bool comNovaValidade;
  };
  const Caso casos[] = {
      {tpModoLancamento::vinclusao, "<inclusao>", true, false},
      {tpModoLancamento::valteracao, "<alteracao>", true, true},
      {tpModoLancamento::vexclusao, "<exclusao>", false, false},
  };
  const QList<TTipoEvento> tipos25 = {TTipoEvento::teS1035, TTipoEvento::teS1040, TTipoEvento::teS1060,
                                      TTipoEvento::teS1080};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.aberto);
    m_componente->Configuracoes().Geral().VersaoDF = TVersaoeSocial::ve02_05_00;
    GeraEventosExemplo(*m_componente, tipos25, Dados(caso.modo));
    m_componente->Eventos().Gera(false);
    EXPECT_EQ(Alertas(), QStringList());
    const QList<TEventoNoContainer> eventos = m_componente->Eventos().Todos();
    ASSERT_EQ(eventos.size(), 4);
    for (const TEventoNoContainer& e : eventos) {
      const QString xml = e.Evento->XML();
      EXPECT_TRUE(xml.contains(caso.aberto)) << xml.toStdString();
      EXPECT_EQ(xml.contains("<iniValid>2024-07</iniValid>"), true) << xml.toStdString();
      EXPECT_EQ(xml.contains("<novaValidade><iniValid>2024-08</iniValid></novaValidade>"), caso.comNovaValidade)
          << xml.toStdString();
      EXPECT_EQ(xml.contains("<dados"), caso.comDados) << xml.toStdString();
    }

    // S-1070 is in every layout: valid and signed under S-1.2 in each operation.
    m_componente->Configuracoes().Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
    QDir(Arquivo("salvos")).removeRecursively();
    GeraEventosExemplo(*m_componente, {TTipoEvento::teS1070}, Dados(caso.modo));
    m_componente->Eventos().Gera(true);
    m_componente->Eventos().Salva();
    ValidoEAssinado(m_componente->Eventos().Gerados().Item(0).NomeArquivo + ".xml", "evtTabProcesso");
    EXPECT_EQ(Salvo(0).contains("<novaValidade>"), caso.comNovaValidade);
  }

  // S-2245 belongs to 2.5 as well.
  m_componente->Configuracoes().Geral().VersaoDF = TVersaoeSocial::ve02_05_00;
  GeraEventosExemplo(*m_componente, {TTipoEvento::teS2245}, Dados());
  m_componente->Eventos().Gera(false);
  EXPECT_EQ(Alertas(), QStringList());
  EXPECT_TRUE(m_componente->Eventos().Todos().value(0).Evento->XML().contains("<ideProfResp><cpfProf>11144477735"));
}

// A type the layout lacks or without a filler stops the whole request before
// the containers change; the loading keeps signing afterwards.
TEST_F(Exemplos, TipoForaDoLeiauteOuSemExemploNadaMuda) {
  GeraEventosExemplo(*m_componente, {TTipoEvento::teS3000}, Dados());
  const struct {
    QList<TTipoEvento> tipos;
    const char* texto;
  } casos[] = {
      {{TTipoEvento::teS1070, TTipoEvento::teS1035}, "S-1035 não existe no leiaute veS01_02_00."},
      {{TTipoEvento::teS1070, TTipoEvento::teS2400}, "Exemplo do S-2400 não disponível nesta versão."},
  };
  for (const auto& caso : casos) {
    try {
      GeraEventosExemplo(*m_componente, caso.tipos, Dados());
      ADD_FAILURE() << caso.texto;
    } catch (const EeSocialException& erro) {
      EXPECT_EQ(erro.Texto(), QString::fromUtf8(caso.texto));
    }
    ASSERT_EQ(m_componente->Eventos().Count(), 1);
    EXPECT_EQ(m_componente->Eventos().Todos().first().TipoEvento, TTipoEvento::teS3000);
  }
  EXPECT_TRUE(m_componente->Eventos().AssinaAoCarregar);
}

// The events of layout 2.5, whose schemas do not ship: built unsigned, each
// with its groups; S-1250 only when S-1210 is asked too, S-1210 builds
// nothing itself.
TEST_F(Exemplos, ExemplosDoLeiaute25) {
  struct Caso {
    QList<TTipoEvento> tipos;
    bool cancelaAviso;
    QStringList trechos;  // one per event built, in order
  };
  const Caso casos[] = {
      {{TTipoEvento::teS2250},
       false,
       {"<infoAvPrevio><detAvPrevio><dtAvPrv>2024-07-15</dtAvPrv><dtPrevDeslig>2024-08-14</dtPrevDeslig>"}},
      {{TTipoEvento::teS2250},
       true,
       {"<infoAvPrevio><cancAvPrevio><dtCancAvPrv>2024-07-15</dtCancAvPrv>"
        "<observacao>Observacao cancelamento aviso previo</observacao></cancAvPrevio></infoAvPrevio>"}},
      {{TTipoEvento::teS2260},
       false,
       {"<localTrab><indLocal>2</indLocal><localTrabInterm><tpLograd>R</tpLograd>"}},
      {{TTipoEvento::teS1210, TTipoEvento::teS1250, TTipoEvento::teS1295, TTipoEvento::teS1300},
       false,
       {"<nrInscAdq>12345678000195</nrInscAdq><tpAquis indAquis=\"1\"",
        "<ideRespInf><nmResp>RESPONSAVEL DE EXEMPLO</nmResp>", "<vlrContribSind>1234.56</vlrContribSind>"}},
      {{TTipoEvento::teS1250, TTipoEvento::teS1295}, false, {"<ideRespInf>"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.trechos.first().toStdString());
    m_componente->Configuracoes().Geral().VersaoDF = TVersaoeSocial::ve02_05_00;
    TDadosDoExemplo dados = Dados();
    dados.CancelaAviso = caso.cancelaAviso;
    GeraEventosExemplo(*m_componente, caso.tipos, dados);
    m_componente->Eventos().Gera(false);
    EXPECT_EQ(Alertas(), QStringList());
    const QList<TEventoNoContainer> eventos = m_componente->Eventos().Todos();
    ASSERT_EQ(eventos.size(), caso.trechos.size());
    for (qsizetype i = 0; i < eventos.size(); ++i) {
      const QString xml = eventos.at(i).Evento->XML();
      EXPECT_TRUE(xml.contains(caso.trechos.at(i))) << xml.toStdString();
      EXPECT_FALSE(xml.contains("Signature"));
    }
  }
}

// The employer's inscription decides its type and the establishments: a CPF
// sent as type 1 goes out as a person's (a rural producer's sales, S-1260), a
// CNPJ root gives its head office.
TEST_F(Exemplos, InscricaoDoEmpregadorNosExemplos) {
  m_componente->Configuracoes().Geral().TipoEmpregador = TEmpregador::tePessoaFisica;
  TDadosDoExemplo pessoa = Dados();
  pessoa.NrInsc = QStringLiteral("12345678909");
  GeraEventosExemplo(*m_componente, {TTipoEvento::teS1260}, pessoa);
  m_componente->Eventos().Gera(true);
  m_componente->Eventos().Salva();
  EXPECT_EQ(Alertas(), QStringList());
  ValidoEAssinado(m_componente->Eventos().Gerados().Item(0).NomeArquivo + ".xml", "evtComProd");
  EXPECT_TRUE(Salvo(0).contains("<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>"))
      << Salvo(0).toStdString();
  EXPECT_TRUE(Salvo(0).contains("<ideAdquir><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"));

  m_componente->Configuracoes().Geral().TipoEmpregador = TEmpregador::tePessoaJuridica;
  QDir(Arquivo("salvos")).removeRecursively();
  TDadosDoExemplo raiz = Dados();
  raiz.NrInsc = QStringLiteral("11222333");
  GeraEventosExemplo(*m_componente, {TTipoEvento::teS1270}, raiz);
  m_componente->Eventos().Gera(true);
  m_componente->Eventos().Salva();
  ValidoEAssinado(m_componente->Eventos().Gerados().Item(0).NomeArquivo + ".xml", "evtContratAvNP");
  EXPECT_EQ(Salvo(0).count("<tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"), 2) << Salvo(0).toStdString();
}
