#include "EventosDeTeste.h"
#include "dfe/EventoDeTeste.h"
#include "esocial/events/NaoPeriodicos.h"
#include "esocial/framework/Eventos.h"

namespace {

class NaoPeriodicos : public ComponenteDeTeste {
 protected:
  TNaoPeriodicos& Container() { return static_cast<TNaoPeriodicos&>(m_componente->Eventos().NaoPeriodicos()); }
};

}  // namespace

TEST_F(NaoPeriodicos, VazioNadaFazNemSalva) {
  TEventos& eventos = m_componente->Eventos();
  EXPECT_EQ(Container().Count(), 0);
  eventos.Gera(true);
  eventos.Salva();
  EXPECT_EQ(eventos.Gerados().Count(), 0);
  EXPECT_TRUE(Salvos().isEmpty());
  // A periodic event is not this container's.
  const QString remuneracao =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_02_00\"><evtRemun Id=\"" +
      QString::fromLatin1(IdDeTeste(9)) + "\"/></eSocial>";
  EXPECT_FALSE(Container().CarregaXML(remuneracao));
  EXPECT_EQ(Container().Count(), 0);
}

// Each list counts its own events from 0; the admissions' entries keep the
// event, which the generation reads back.
TEST_F(NaoPeriodicos, NomesPorListaEEventoGuardado) {
  TEventos& eventos = m_componente->Eventos();
  eventos.Carrega(Grava("a.ini", AdmissaoINI(IdDeTeste(1))), false);
  eventos.Carrega(Grava("x.xml", ExclusaoDeTeste(IdDeTeste(2))), true);
  eventos.Carrega(Grava("b.ini", EstrangeiroINI(IdDeTeste(3))), false);
  eventos.Salva();
  const QString digitos = QString::fromLatin1(IdDeTeste(0)).mid(2, 29);
  EXPECT_EQ(Salvos(), QStringList({digitos + "00001-S-2200-0.xml", digitos + "00002-S-3000-0.xml",
                                   digitos + "00003-S-2200-1.xml"}));
  ASSERT_EQ(eventos.Gerados().Count(), 3);
  EXPECT_EQ(eventos.Gerados().Item(0).Evento, &Container().S2200().Item(0).evtAdmissao());
  EXPECT_EQ(eventos.Gerados().Item(1).Evento, &Container().S2200().Item(1).evtAdmissao());
  EXPECT_EQ(eventos.Gerados().Item(2).TipoEvento, TTipoEvento::teS3000);
  EXPECT_EQ(eventos.Gerados().Item(2).Evento, nullptr);
  EXPECT_EQ(Container().S3000().Item(0).TipoEvento, TTipoEvento::teS3000);
  eventos.Limpa();
  EXPECT_EQ(Container().Count(), 0);
}

// A signed admission loaded from XML fills its objects and stays as it came
// through the passes; rebuilding it is asked for.
TEST_F(NaoPeriodicos, AdmissaoCarregadaFicaComoVeio) {
  TEventos& eventos = m_componente->Eventos();
  eventos.Carrega(Grava("a.ini", AdmissaoINI(IdDeTeste(1))), false);
  const QString assinado = Container().S2200().Item(0).evtAdmissao().XML();
  eventos.Limpa();

  ASSERT_TRUE(Container().CarregaXML(assinado));
  TEvtAdmissao& carregado = Container().S2200().Item(0).evtAdmissao();
  EXPECT_EQ(carregado.trabalhador.nmTrab, "MARIA DA SILVA");
  EXPECT_EQ(carregado.trabalhador.dependente.Count(), 3);
  EXPECT_EQ(carregado.vinculo.infoContrato.remuneracao.vrSalFx.TextoFixo(2, QLatin1Char('.')), "2500.00");
  carregado.trabalhador.nmTrab = "OUTRO NOME";
  eventos.Gera(true);
  EXPECT_EQ(carregado.XML(), assinado);
  EXPECT_TRUE(carregado.ProntoParaEnvio());

  eventos.Refaz();
  EXPECT_TRUE(carregado.XML().contains("<nmTrab>OUTRO NOME</nmTrab>"));
  EXPECT_EQ(carregado.Id, QString::fromLatin1(IdDeTeste(1)));
  EXPECT_TRUE(carregado.ProntoParaEnvio());
  // Now made here: the passes build it again.
  carregado.trabalhador.nmTrab = "TERCEIRO NOME";
  eventos.Gera(true);
  EXPECT_TRUE(carregado.XML().contains("<nmTrab>TERCEIRO NOME</nmTrab>"));
}
