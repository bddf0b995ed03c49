#include <gtest/gtest.h>

#include "RetornosDeTeste.h"
#include "esocial/framework/RetConsultaLote.h"
#include "esocial/framework/RetEnvioLote.h"
#include "foundation/DataZero.h"
#include "foundation/Moeda.h"

namespace {

template <typename TRetorno>
bool Le(TRetorno& retorno, const QByteArray& xml) {
  retorno.Leitor.Arquivo = QString::fromUtf8(xml);
  return retorno.LeXML();
}

}  // namespace

// One rule decides for every caller what the government took: an event with
// warnings and a receipt is taken, one without a receipt is sent again.
TEST(AceiteDoRetorno, LoteEEventoPelaRespostaEPeloRecibo) {
  struct Caso {
    int cdResposta;
    const char* nrRecibo;
    bool lote;
    bool evento;
  };
  for (const Caso& c : {Caso{201, "1.2.0000000000000000001", true, true}, Caso{202, "1.2.01", true, true},
                        Caso{201, "", true, false}, Caso{201, "  ", true, false}, Caso{200, "1.2.01", false, false},
                        Caso{401, "1.2.01", false, false}, Caso{0, "", false, false}}) {
    TStatus status;
    status.cdResposta = c.cdResposta;
    TProcessamento processamento;
    processamento.cdResposta = c.cdResposta;
    TRecibo recibo;
    recibo.nrRecibo = QString::fromLatin1(c.nrRecibo);
    EXPECT_EQ(LoteAceito(status), c.lote) << c.cdResposta;
    EXPECT_EQ(EventoAceito(processamento, recibo), c.evento) << c.cdResposta << " [" << c.nrRecibo << "]";
  }
}

TEST(Listagem, UmaLinhaPorValorComOsFormatosDoRetorno) {
  TListagem listagem;
  listagem.Linha(listagem::Caminho(listagem::Caminho(QStringLiteral("status.ocorrencias"), 2),
                                   QStringLiteral("descricao")),
                 QStringLiteral("a\\b\r\nc"));
  listagem.Linha("zero", listagem::Valor(QDateTime(DataZero(), QTime(0, 0))));
  listagem.Linha("nula", listagem::Valor(QDate()));
  listagem.Linha("data", listagem::Valor(QDate(2024, 3, 5)));
  listagem.Linha("momento", listagem::Valor(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7))));
  listagem.Linha("duas", listagem::Valor(*TNumeroDecimal::DeTexto(u"1500.505"), 2));
  listagem.Linha("quatro", listagem::Valor(*TNumeroDecimal::DeTexto(u"85.5"), 4));
  listagem.Linha("moeda", listagem::Valor(Moeda::DeDezMilesimos(15005500)));
  listagem.Linha("logico", listagem::Valor(false));
  listagem.Linha("inteiro", listagem::Valor(qint64(-7)));
  EXPECT_EQ(listagem.Linhas(), QStringList({"status.ocorrencias.2.descricao=a\\\\b\\r\\nc", "zero=", "nula=",
                                            "data=2024-03-05", "momento=2024-03-05T09:08:07", "duas=1500.51",
                                            "quatro=85.5000", "moeda=1500.5500", "logico=false", "inteiro=-7"}));
}

TEST(RetEnvioLote, OcorrenciaSemTipoERespostaDeOutroServico) {
  TRetEnvioLote retorno;
  ASSERT_TRUE(Le(retorno, "<eSocial><retornoEnvioLoteEventos><status><cdResposta>402</cdResposta><ocorrencias>"
                          "<ocorrencia><codigo>7</codigo><descricao>x</descricao></ocorrencia>"
                          "</ocorrencias></status></retornoEnvioLoteEventos></eSocial>"));
  ASSERT_EQ(retorno.status.ocorrencias.Count(), 1);
  EXPECT_EQ(retorno.status.ocorrencias.Item(0).tipo, 0);
  EXPECT_EQ(retorno.status.ocorrencias.Item(0).codigo, 7);

  TRetEnvioLote outro;
  EXPECT_FALSE(Le(outro, ProcessamentoComEventos()));
  EXPECT_EQ(outro.status.cdResposta, 0);
  EXPECT_TRUE(outro.dadosRecepcaoLote.protocoloEnvio.isEmpty());
  TRetEnvioLote vazio;
  EXPECT_FALSE(Le(vazio, ""));
}

// The contract snapshot names its function and clause as the answer's schema
// does, and hours a week may carry a fraction.
TEST(RetConsultaLote, ContratoDoReciboComHorariosEIntervalos) {
  TRetConsultaLote retorno;
  ASSERT_TRUE(Le(retorno, ProcessamentoComEventos()));
  ASSERT_EQ(retorno.retornoEventos.Count(), 2);
  const TContrato& contrato = retorno.retornoEventos.Item(0).recibo.contrato;
  EXPECT_EQ(contrato.infoContrato.funcao.nmFuncao, "Atendimento");
  EXPECT_EQ(contrato.infoContrato.cargo.codCBO, "411010");
  EXPECT_EQ(contrato.duracao.clauAssec, tpSimNao::vN);
  EXPECT_EQ(contrato.duracao.tpContr, tpTpContr::v2);
  EXPECT_EQ(contrato.duracao.dtTerm, QDate(2024, 8, 27));
  EXPECT_EQ(contrato.horContratual.qtdHrsSem, *TNumeroDecimal::DeTexto(u"44.5"));
  EXPECT_EQ(contrato.infoCeletista.dtBase, 5);
  ASSERT_EQ(contrato.horContratual.horario.Count(), 2);
  const THorarioConsultaCollectionItem& primeiro = contrato.horContratual.horario.Item(0);
  ASSERT_EQ(primeiro.horarioIntervalo.Count(), 2);
  EXPECT_EQ(primeiro.horarioIntervalo.Item(1).durInterv, 15);
  EXPECT_EQ(primeiro.horarioIntervalo.Item(1).termInterv, "1615");
  EXPECT_EQ(contrato.horContratual.horario.Item(1).dia, tpDia::v2);
  EXPECT_EQ(contrato.horContratual.horario.Item(1).horarioIntervalo.Count(), 0);
}

// A value that does not convert ends the reading: False, and what came before
// stays, the event being read included.
TEST(RetConsultaLote, DataIlegivelTerminaALeituraEGuardaOQueLeu) {
  QByteArray xml = ProcessamentoComEventos();
  xml.replace("<dhProcessamento>2024-03-05T09:10:12</dhProcessamento>", "<dhProcessamento>ontem</dhProcessamento>");
  TRetConsultaLote retorno;
  EXPECT_FALSE(Le(retorno, xml));
  ASSERT_EQ(retorno.retornoEventos.Count(), 2);
  EXPECT_EQ(retorno.retornoEventos.Item(0).recibo.nrRecibo, "1.2.0000000000012345678");
  EXPECT_EQ(retorno.retornoEventos.Item(1).processamento.cdResposta, 401);
  EXPECT_TRUE(retorno.retornoEventos.Item(1).evtDupl);
  EXPECT_EQ(retorno.retornoEventos.Item(1).processamento.ocorrencias.Count(), 0);
}
