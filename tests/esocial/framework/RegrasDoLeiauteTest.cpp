#include <gtest/gtest.h>

#include "esocial/framework/RegrasDoLeiaute.h"
#include "esocial/framework/eSocialException.h"

namespace {

// A month's pay of one worker: two statements, the first with two rubrics
// and an earlier period, each item as the government accepts it from an
// employee (the harmful agents in the three pay items).
QByteArray Remuneracao(const QByteArray& perApur, const QByteArray& codCateg) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_02_00\">"
         "<evtRemun Id=\"ID1123456780000002024060112000000001\"><ideEvento><indRetif>1</indRetif>"
         "<indApuracao>1</indApuracao><perApur>" + perApur + "</perApur></ideEvento>"
         "<dmDev><ideDmDev>N</ideDmDev><codCateg>" + codCateg + "</codCateg><infoPerApur><ideEstabLot>"
         "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>L</codLotacao><remunPerApur>"
         "<matricula>M1</matricula><indSimples>1</indSimples>"
         "<itensRemun><codRubr>1</codRubr><vrRubr>10.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
         "<itensRemun><codRubr>2</codRubr><vrRubr>20.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
         "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerApur></ideEstabLot></infoPerApur>"
         "<infoPerAnt><ideADC><idePeriodo><perRef>2024-01</perRef><ideEstabLot><remunPerAnt>"
         "<itensRemun><codRubr>3</codRubr><vrRubr>5.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
         "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerAnt></ideEstabLot></idePeriodo></ideADC></infoPerAnt></dmDev>"
         "<dmDev><ideDmDev>D</ideDmDev><codCateg>" + codCateg + "</codCateg><infoPerApur><ideEstabLot>"
         "<remunPerApur><itensRemun><codRubr>4</codRubr><vrRubr>1.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
         "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerApur></ideEstabLot></infoPerApur></dmDev>"
         "</evtRemun></eSocial>";
}

QByteArray Sem(QByteArray xml, const QByteArray& trecho, int ocorrencia = 1) {
  qsizetype pos = -1;
  for (int i = 0; i < ocorrencia; ++i) pos = xml.indexOf(trecho, pos + 1);
  if (pos >= 0) xml.remove(pos, trecho.size());
  return xml;
}

QByteArray SemTodos(QByteArray xml, const QByteArray& trecho) { return xml.replace(trecho, QByteArray()); }

const QByteArray kIndApurIR = "<indApurIR>0</indApurIR>";
const QByteArray kAgNocivo = "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo>";
const char* kRaiz = "/eSocial/evtRemun/dmDev";

}  // namespace

// Each rule names the element the clerk has to fill or remove, by its path.
TEST(RegrasDoLeiaute, CadaRegraQuebradaApontaOElementoPeloCaminho) {
  struct Caso {
    const char* nome;
    QByteArray xml;
    TVersaoeSocial versao;
    const char* classTrib;
    QStringList caminhos;  // after /eSocial/evtRemun/dmDev
  };
  using V = TVersaoeSocial;
  const QByteArray ok = Remuneracao("2024-06", "101");
  const std::vector<Caso> casos{
      {"completo", ok, V::veS01_02_00, "03", {}},
      {"classificação desconhecida: indSimples não é julgado", ok, V::veS01_02_00, "", {}},
      {"indSimples fora da classe 03", ok, V::veS01_02_00, "99",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/indSimples"}},
      {"rubrica do período sem indApurIR", Sem(ok, kIndApurIR, 2), V::veS01_02_00, "03",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[2]/indApurIR"}},
      {"rubrica de período anterior sem indApurIR", Sem(ok, kIndApurIR, 3), V::veS01_02_00, "03",
       {"[1]/infoPerAnt/ideADC[1]/idePeriodo[1]/ideEstabLot[1]/remunPerAnt[1]/itensRemun[1]/indApurIR"}},
      {"junho de 2021: sem indApurIR", SemTodos(Remuneracao("2021-06", "101"), kIndApurIR), V::veS01_02_00, "03",
       {}},
      {"junho de 2021: indApurIR ainda não existe", Remuneracao("2021-06", "101"), V::veS01_02_00, "03",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[1]/indApurIR",
        "[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[2]/indApurIR",
        "[1]/infoPerAnt/ideADC[1]/idePeriodo[1]/ideEstabLot[1]/remunPerAnt[1]/itensRemun[1]/indApurIR",
        "[2]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[1]/indApurIR"}},
      {"julho de 2021: já é exigido", Sem(Remuneracao("2021-07", "101"), kIndApurIR, 1), V::veS01_02_00, "03",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[1]/indApurIR"}},
      {"leiaute 2.5 não tem indApurIR", Sem(ok, kIndApurIR, 1), V::ve02_05_00, "03", {}},
      {"empregado sem agente nocivo, segundo demonstrativo", Sem(ok, kAgNocivo, 3), V::veS01_02_00, "03",
       {"[2]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo"}},
      {"empregado sem agente nocivo num período anterior", Sem(ok, kAgNocivo, 2), V::veS01_02_00, "03",
       {"[1]/infoPerAnt/ideADC[1]/idePeriodo[1]/ideEstabLot[1]/remunPerAnt[1]/infoAgNocivo"}},
      {"servidor (3XX) sem agente nocivo", Sem(Remuneracao("2024-06", "301"), kAgNocivo, 1), V::veS01_02_00, "03",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo"}},
      // The cooperative members state it in the period; the earlier periods
      // name only the 1XX, 2XX and 3XX.
      {"cooperado (738) sem agente nocivo", Sem(Sem(Remuneracao("2024-06", "738"), kAgNocivo, 1), kAgNocivo, 1),
       V::veS01_02_00, "03", {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo"}},
      {"cooperado (731) com agente nocivo no período", Sem(Remuneracao("2024-06", "731"), kAgNocivo, 2),
       V::veS01_02_00, "03", {}},
      {"contribuinte individual sem agente nocivo", SemTodos(Remuneracao("2024-06", "701"), kAgNocivo),
       V::veS01_02_00, "03", {}},
      {"diretor (721) com agente nocivo", Remuneracao("2024-06", "721"), V::veS01_02_00, "03",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo",
        "[1]/infoPerAnt/ideADC[1]/idePeriodo[1]/ideEstabLot[1]/remunPerAnt[1]/infoAgNocivo",
        "[2]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo"}},
      // A worker without a bond is exposed by the category he came from,
      // which only his S-2300 knows.
      {"dirigente (401) com agente nocivo", Remuneracao("2024-06", "401"), V::veS01_02_00, "03", {}},
      {"dirigente (401) sem agente nocivo", SemTodos(Remuneracao("2024-06", "401"), kAgNocivo), V::veS01_02_00,
       "03", {}},
      {"duas regras de uma vez", Sem(Sem(ok, kAgNocivo, 1), kIndApurIR, 1), V::veS01_02_00, "99",
       {"[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/indSimples",
        "[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/itensRemun[1]/indApurIR",
        "[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const QList<TViolacaoDoLeiaute> violacoes =
        VerificaRegrasDoLeiaute(caso.xml, caso.versao, TDadosDasRegras{QString::fromLatin1(caso.classTrib)});
    QStringList caminhos;
    for (const TViolacaoDoLeiaute& v : violacoes) {
      caminhos << v.caminho.mid(static_cast<qsizetype>(qstrlen(kRaiz)));
      EXPECT_TRUE(v.caminho.startsWith(QLatin1String(kRaiz))) << v.caminho.toStdString();
      EXPECT_TRUE(v.regra.contains(v.caminho.section(QLatin1Char('/'), -1))) << v.regra.toStdString();
    }
    EXPECT_EQ(caminhos, caso.caminhos);
  }
}

TEST(RegrasDoLeiaute, ARecusaTrazOEventoARegraEOCaminho) {
  const QByteArray xml = Sem(Remuneracao("2024-06", "101"), kAgNocivo, 1);
  try {
    ExigeRegrasDoLeiaute(xml, TVersaoeSocial::veS01_02_00, QStringLiteral("ID1"), {});
    FAIL() << "aceitou um demonstrativo sem infoAgNocivo";
  } catch (const EeSocialException& erro) {
    EXPECT_EQ(erro.Texto(),
              "Evento ID1 fora das regras do leiaute:\r\n"
              "infoAgNocivo é obrigatório para a categoria 101 (categorias 1XX, 2XX, 3XX, 731, 734 e 738) "
              "(/eSocial/evtRemun/dmDev[1]/infoPerApur/ideEstabLot[1]/remunPerApur[1]/infoAgNocivo)");
  }
  EXPECT_NO_THROW(ExigeRegrasDoLeiaute(Remuneracao("2024-06", "101"), TVersaoeSocial::veS01_02_00, "ID1", {}));
}
