#include "CargaDeTeste.h"
#include "esocial/events/EvtAvPrevio.h"
#include "esocial/events/EvtConvInterm.h"
#include "esocial/events/EvtReintegr.h"

// The layout gates and conditions of the reinstatement, the notice of
// termination and the intermittent call.
using V = TVersaoeSocial;

namespace {

class Reintegracao : public ComponenteDeTeste {};

}  // namespace

// Only a court decision carries its lawsuit and only an amnesty its law;
// the payment in court goes out up to layout 2.5 alone.
TEST_F(Reintegracao, NumerosPorTipoELeiaute) {
  const struct {
    V versao;
    tpTpReint tipo;
    const char* filhos;
  } casos[] = {
      {V::ve02_05_00, tpTpReint::v1, "tpReint nrProcJud dtEfetRetorno dtEfeito indPagtoJuizo"},
      {V::ve02_05_00, tpTpReint::v2, "tpReint nrLeiAnistia dtEfetRetorno dtEfeito indPagtoJuizo"},
      {V::veS01_02_00, tpTpReint::v3, "tpReint dtEfetRetorno dtEfeito"},
      {V::veS01_02_00, tpTpReint::v4, "tpReint dtEfetRetorno dtEfeito"},
      {V::veS01_02_00, tpTpReint::v5, "tpReint dtEfetRetorno dtEfeito"},
      {V::veS01_00_00, tpTpReint::v9, "tpReint dtEfetRetorno dtEfeito"},
  };
  for (const auto& caso : casos) {
    TEvtReintegr e(m_componente.get());
    e.ideEmpregador.nrInsc = "12345678";
    e.infoReintegr = {caso.tipo, "12345678901234567890", "LEI8878", QDate(2024, 8, 1), QDate(2024, 3, 15),
                      tpSimNao::vS};
    const QString xml = Gera(caso.versao, e);
    EXPECT_EQ(Filhos(xml, u"infoReintegr"), caso.filhos) << TpReintToStr(caso.tipo).toStdString();
    EXPECT_EQ(xml.contains("<indPagtoJuizo>S</indPagtoJuizo>"), caso.versao == V::ve02_05_00);
  }
}

// The payment's date came with layout 2.4.2; from then on it is required,
// and an empty one is written with an alert. Hours are required as a group
// even when empty.
TEST_F(Reintegracao, ConvocacaoPorLeiaute) {
  for (const V versao : {V::ve02_04_01, V::ve02_04_02, V::ve02_05_00}) {
    TEvtConvInterm e(m_componente.get());
    e.ideEmpregador.nrInsc = "12345678";
    e.infoConvInterm.codConv = "CONV-1";
    e.infoConvInterm.dtInicio = QDate(2024, 7, 1);
    e.infoConvInterm.dtFim = QDate(2024, 7, 5);
    e.infoConvInterm.localTrab.indLocal = "1";
    const QString xml = Gera(versao, e);
    const bool comPagamento = versao != V::ve02_04_01;
    EXPECT_EQ(Filhos(xml, u"infoConvInterm"), comPagamento ? "codConv dtInicio dtFim dtPrevPgto jornada localTrab"
                                                            : "codConv dtInicio dtFim jornada localTrab");
    EXPECT_EQ(e.Gerador.ListaDeAlertas.filter("dtPrevPgto").size(), comPagamento ? 1 : 0);
    EXPECT_EQ(Filhos(xml, u"jornada"), "");
    EXPECT_EQ(Filhos(xml, u"localTrab"), "indLocal");
  }
}

TEST_F(Reintegracao, AvisoSemDatas) {
  TEvtAvPrevio e(m_componente.get());
  e.infoAvPrevio.detAvPrevio.observacao = "SEM DATA";
  e.infoAvPrevio.cancAvPrevio.observacao = "SEM DATA";
  EXPECT_EQ(Filhos(Gera(V::ve02_05_00, e), u"infoAvPrevio"), "");
}
