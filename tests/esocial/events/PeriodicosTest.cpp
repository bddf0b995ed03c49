#include "EventosDeTeste.h"
#include "RemuneracaoDeTeste.h"
#include "esocial/events/Periodicos.h"
#include "esocial/framework/Eventos.h"

namespace {

QString Documento(const char* elemento, const QByteArray& id, const QByteArray& corpo) {
  return QString::fromLatin1("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/") + elemento +
         "/v_S_01_02_00\"><" + elemento + " Id=\"" + QString::fromLatin1(id) +
         "\"><ideEvento><indApuracao>1</indApuracao><perApur>2024-06</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
         "<verProc>Brisca 8.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
         "</ideEmpregador>" +
         QString::fromLatin1(corpo) + "</" + elemento + "></eSocial>";
}

QString Reabertura(const QByteArray& id) { return Documento("evtReabreEvPer", id, ""); }

QString Fechamento(const QByteArray& id) {
  return Documento("evtFechaEvPer", id,
                   "<infoFech><evtRemun>S</evtRemun><evtPgtos>N</evtPgtos><evtComProd>N</evtComProd>"
                   "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech>");
}

class Periodicos : public ComponenteDeTeste {
 protected:
  TPeriodicos& Container() { return static_cast<TPeriodicos&>(m_componente->Eventos().Periodicos()); }
};

}  // namespace

TEST_F(Periodicos, VazioNadaFazNemSalva) {
  TEventos& eventos = m_componente->Eventos();
  EXPECT_EQ(Container().Count(), 0);
  eventos.Gera(true);
  eventos.Salva();
  EXPECT_EQ(eventos.Gerados().Count(), 0);
  EXPECT_TRUE(Salvos().isEmpty());
  // Neither an admission nor its INI is this container's.
  EXPECT_FALSE(Container().CarregaINI(QString::fromLatin1(AdmissaoINI(IdDeTeste(1)))));
  EXPECT_EQ(Container().Count(), 0);
}

// Each list counts its own events from 0; only the pay and payment entries
// keep their event, which the generation reads back.
TEST_F(Periodicos, NomesPorListaEEventoGuardado) {
  TEventos& eventos = m_componente->Eventos();
  eventos.Carrega(Grava("a.ini", RemuneracaoINI(IdDeTeste(1))), false);
  eventos.Carrega(Grava("f.xml", Fechamento(IdDeTeste(2)).toUtf8()), true);
  eventos.Carrega(Grava("b.ini", RemuneracaoAnualINI(IdDeTeste(3))), false);
  // S-1298's schema file is spelled "evtReabreEvper": found all the same.
  eventos.Carrega(Grava("r.xml", Reabertura(IdDeTeste(4)).toUtf8()), true);
  EXPECT_TRUE(Container().S1298().Item(0).Evento().ProntoParaEnvio());
  EXPECT_EQ(Container().Count(), 4);
  eventos.Salva();
  const QString digitos = QString::fromLatin1(IdDeTeste(0)).mid(2, 29);
  EXPECT_EQ(Salvos(), QStringList({digitos + "00001-S-1200-0.xml", digitos + "00002-S-1299-0.xml",
                                   digitos + "00003-S-1200-1.xml", digitos + "00004-S-1298-0.xml"}));
  ASSERT_EQ(eventos.Gerados().Count(), 4);
  // In pass order: the pay list first, the reopening before the closing.
  EXPECT_EQ(eventos.Gerados().Item(0).Evento, &Container().S1200().Item(0).evtRemun());
  EXPECT_EQ(eventos.Gerados().Item(1).Evento, &Container().S1200().Item(1).evtRemun());
  EXPECT_EQ(eventos.Gerados().Item(2).TipoEvento, TTipoEvento::teS1298);
  EXPECT_EQ(eventos.Gerados().Item(3).TipoEvento, TTipoEvento::teS1299);
  EXPECT_EQ(eventos.Gerados().Item(3).Evento, nullptr);
  EXPECT_EQ(Container().S1299().Item(0).TipoEvento, TTipoEvento::teS1299);
  eventos.Limpa();
  EXPECT_EQ(Container().Count(), 0);
}

// The passes build, sign and validate what was made here and leave the
// loaded documents as they came; a loading that signs nothing keeps a
// document unsigned.
TEST_F(Periodicos, PassesECargaSemAssinatura) {
  TEventos& eventos = m_componente->Eventos();
  TEvtRemun& feito = Container().S1200().Novo().evtRemun();
  feito.ideEvento.perApur = "2024-06";
  feito.ideEvento.verProc = "Brisca 8.0";
  feito.ideEmpregador.nrInsc = "12345678";
  feito.ideTrabalhador.cpfTrab = "12345678909";
  esS1200::TDMDevCollectionItemS1200& dm = feito.dmDev.Novo();
  dm.ideDmDev = "FOLHA";
  dm.codCateg = 101;
  ASSERT_TRUE(Container().CarregaXML(Fechamento(IdDeTeste(5))));
  const QString fechamento = Container().S1299().Item(0).Evento().XML();
  eventos.Gera(true);
  EXPECT_TRUE(feito.ProntoParaEnvio());
  EXPECT_TRUE(feito.XML().contains("<Signature"));
  EXPECT_EQ(Container().S1299().Item(0).Evento().XML(), fechamento);

  eventos.Limpa();
  eventos.AssinaAoCarregar = false;
  ASSERT_TRUE(Container().CarregaXML(Fechamento(IdDeTeste(6))));
  EXPECT_EQ(Container().S1299().Item(0).Evento().XML(), Fechamento(IdDeTeste(6)));
  EXPECT_EQ(Container().S1299().Item(0).Evento().Id, QString::fromLatin1(IdDeTeste(6)));
  EXPECT_FALSE(Container().S1299().Item(0).Evento().ProntoParaEnvio());
  // An INI is then only built.
  eventos.Carrega(Grava("a.ini", RemuneracaoINI(IdDeTeste(7))), false);
  EXPECT_FALSE(Container().S1200().Item(0).evtRemun().XML().contains("<Signature"));
}
