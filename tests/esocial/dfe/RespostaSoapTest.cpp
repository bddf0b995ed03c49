#include <gtest/gtest.h>

#include "esocial/dfe/RespostaSoap.h"

using namespace dfe;

namespace {

const QString kLoteInline = QStringLiteral(
    "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
    "<EnviarLoteEventosResponse xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\">"
    "<EnviarLoteEventosResult><eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
    "<retornoEnvioLoteEventos><status><cdResposta>201</cdResposta><descResposta>Lote Recebido &amp; Aceito</descResposta>"
    "</status></retornoEnvioLoteEventos></eSocial></EnviarLoteEventosResult></EnviarLoteEventosResponse></s:Body></s:Envelope>");

const QString kESocialInline = QStringLiteral(
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
    "<retornoEnvioLoteEventos><status><cdResposta>201</cdResposta><descResposta>Lote Recebido &amp; Aceito</descResposta>"
    "</status></retornoEnvioLoteEventos></eSocial>");

}  // namespace

TEST(RespostaSoap, ResultadoInlineVoltaComoVeioEEscapadoEDecodificado) {
  struct Caso {
    const char* nome;
    QString resposta;
    QString elemento;
    QString esperado;
  };
  const Caso casos[] = {
      // An "&amp;" inside XML must stay, or the saved file is malformed.
      {"inline", kLoteInline, "EnviarLoteEventosResult", kESocialInline},
      {"sem caixa", kLoteInline, "enviarloteeventosresult", kESocialInline},
      {"prefixado", "<s:Body><r:ConsultarLoteEventosResult xmlns:r=\"u\">\n  <eSocial/>\n</r:ConsultarLoteEventosResult>",
       "ConsultarLoteEventosResult", "<eSocial/>"},
      {"escapado", "<x:Body><ConsultarLoteEventosResult>&lt;eSocial&gt;A &amp;amp; B&lt;/eSocial&gt;</ConsultarLoteEventosResult>",
       "ConsultarLoteEventosResult", "<eSocial>A &amp; B</eSocial>"},
      {"cdata", "<Result><![CDATA[<eSocial>a</eSocial>]]></Result>", "Result", "<eSocial>a</eSocial>"},
      {"nome mais longo não serve", "<ResultadoFinal>x</ResultadoFinal>", "Resultado", ""},
      {"ausente", kLoteInline, "ConsultarLoteEventosResult", ""},
      {"vazio", "<a><Result/></a>", "Result", ""},
      {"sem fechamento", "<Result>texto", "Result", ""},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(ExtraiResultado(caso.resposta, caso.elemento), caso.esperado) << caso.nome;
}

TEST(RespostaSoap, TextoDaFalhaSoap11E12) {
  EXPECT_EQ(TextoDaFalhaSoap("<s:Envelope><s:Body><s:Fault><faultcode>s:Server</faultcode>"
                             "<faultstring xml:lang=\"pt-BR\">Falha &amp; simulada</faultstring></s:Fault></s:Body></s:Envelope>"),
            "Falha & simulada");
  EXPECT_EQ(TextoDaFalhaSoap("<env:Fault><env:Code><env:Value>env:Receiver</env:Value></env:Code>"
                             "<env:Reason><env:Text xml:lang=\"en\">Servico parado</env:Text></env:Reason></env:Fault>"),
            "Servico parado");
  EXPECT_EQ(TextoDaFalhaSoap("<html><body>Bad gateway</body></html>"), "");
}
