#include <QRegularExpression>

#include "CargaDeTeste.h"

// A reinstatement (S-2298) signed under S-1.2; a notice of termination
// (S-2250) and an intermittent call (S-2260), which exist in layout 2.5
// alone, built unsigned under it.
namespace {

QByteArray Cabecalho(const char* evento, const QByteArray& id) {
  return "[" + QByteArray(evento) + "]\nId=" + id +
         "\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000195\n"
         "[ideVinculo]\ncpfTrab=12345678909\nnisTrab=12345678901\nmatricula=001.00012-3\n";
}

QByteArray ReintegracaoINI(const QByteArray& id, const QByteArray& tipo, const QByteArray& resto = "") {
  return Cabecalho("evtReintegr", id) + "[infoReintegr]\ntpReint=" + tipo + "\n" + resto +
         "dtEfetRetorno=01/08/2024\ndtEfeito=15/03/2024\n";
}

const QByteArray kNumeros = "nrProcJud=12345678901234567890\nnrLeiAnistia=LEI8878\n";

QByteArray AvisoINI(const QByteArray& id, const QByteArray& secoes) { return Cabecalho("evtAvPrevio", id) + secoes; }

QByteArray ConvocacaoINI(const QByteArray& id, const QByteArray& secoes) {
  return Cabecalho("evtConvInterm", id) +
         "[infoConvInterm]\ncodConv=CONV-2024-07\ndtInicio=01/07/2024\ndtFim=05/07/2024\ndtPrevPgto=05/08/2024\n" +
         secoes;
}

class EsocialctlReintegracao : public CargaDeTeste {
 protected:
  // Under layout 2.5, unsigned: the one document saved.
  QString Carrega25(const QByteArray& ini) {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Esocialctl({"carrega", "--sem-assinatura", Grava("v25.ini", ini)}, "2");
    EXPECT_EQ(s.status, 0) << s.erros.toStdString();
    m_erros = QString::fromUtf8(s.erros);
    const QString xml = QString::fromUtf8(LeArquivoDeTeste(Linhas(s.saida).value(0).section('\t', 2, 2)));
    EXPECT_FALSE(xml.contains("Signature"));
    return xml;
  }
  // A load that must fail, nothing saved; its stderr.
  QString Recusa(const QStringList& argumentos, const QByteArray& versao = "5") {
    QDir(Arquivo("salvos")).removeRecursively();
    const TSaidaDoComando s = Esocialctl(QStringList{"carrega"} + argumentos, versao);
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.saida.isEmpty());
    EXPECT_TRUE(Salvos().isEmpty());
    return QString::fromUtf8(s.erros);
  }
  QString m_erros;
};

}  // namespace

// Only the number its kind asks for goes out: the lawsuit for a court
// decision, the law for an amnesty, neither for S-1.2's kind 6.
TEST_F(EsocialctlReintegracao, ReintegracaoPorTipo) {
  const struct {
    const char* tipo;
    const char* filhos;
  } casos[] = {
      {"1", "tpReint nrProcJud dtEfetRetorno dtEfeito"},
      {"2", "tpReint nrLeiAnistia dtEfetRetorno dtEfeito"},
      {"6", "tpReint dtEfetRetorno dtEfeito"},
  };
  int n = 0;
  for (const auto& caso : casos) {
    const QString xml = CarregaTexto(ReintegracaoINI(IdDeTeste(++n), caso.tipo, kNumeros), "evtReintegr", "S-2298");
    EXPECT_EQ(Filhos(xml, u"infoReintegr"), caso.filhos);
    EXPECT_EQ(Filhos(xml, u"ideVinculo"), "cpfTrab matricula");
  }

  // The program does not read this event back: --refazer keeps the saved
  // document as it is, signature and all.
  const QByteArray antes =
      LeArquivoDeTeste(Carrega(ReintegracaoINI(IdDeTeste(4), "1", kNumeros), "evtReintegr", "S-2298"));
  EXPECT_EQ(Refaz(antes), antes);
}

// An amnesty without its law takes the 2.x default, which S-1.2 refuses: the
// validation names the element; a kind outside the table stops the reading.
TEST_F(EsocialctlReintegracao, ReintegracaoRecusada) {
  const QByteArray semLei = ReintegracaoINI(IdDeTeste(10), "2");
  const QString erros = Recusa({Grava("semlei.ini", semLei)});
  EXPECT_TRUE(erros.contains("Falha na validação dos dados do evento: evtReintegr-v_S_01_02_00"))
      << erros.toStdString();
  EXPECT_TRUE(erros.contains("nrLeiAnistia")) << erros.toStdString();

  const TSaidaDoComando s = Esocialctl({"carrega", "--sem-assinatura", Grava("semlei.ini", semLei)});
  ASSERT_EQ(s.status, 0) << s.erros.toStdString();
  EXPECT_TRUE(LeArquivoDeTeste(Linhas(s.saida).value(0).section('\t', 2, 2))
                  .contains("<nrLeiAnistia>LEI6683_1979</nrLeiAnistia>"));

  EXPECT_EQ(Recusa({Grava("tipo7.ini", ReintegracaoINI(IdDeTeste(11), "7"))}),
            "esocialctl: INI: valor inválido em [infoReintegr] tpReint=7\n");
}

// A notice, its cancellation, or both, the notice first; a notice without
// its expected end goes out with the element empty and an alert.
TEST_F(EsocialctlReintegracao, AvisoPrevioEm25) {
  const QByteArray aviso = "[detAvPrevio]\ndtAvPrv=01/07/2024\ndtPrevDeslig=31/07/2024\nobservacao=AVISO TRABALHADO\n";
  const QString so = Carrega25(AvisoINI(IdDeTeste(20), aviso));
  EXPECT_TRUE(so.contains("xmlns=\"http://www.esocial.gov.br/schema/evt/evtAvPrevio/v02_05_00\""));
  EXPECT_EQ(Filhos(so, u"ideVinculo"), "cpfTrab nisTrab matricula");
  EXPECT_EQ(Filhos(so, u"infoAvPrevio"), "detAvPrevio");
  EXPECT_EQ(Filhos(so, u"detAvPrevio"), "dtAvPrv dtPrevDeslig observacao");

  const QString ambos = Carrega25(AvisoINI(IdDeTeste(21), "[cancAvPrevio]\ndtCancAvPrv=10/07/2024\n" + aviso));
  EXPECT_EQ(Filhos(ambos, u"infoAvPrevio"), "detAvPrevio cancAvPrevio");

  const QString semFim = Carrega25(AvisoINI(IdDeTeste(22), "[detAvPrevio]\ndtAvPrv=01/07/2024\n"));
  EXPECT_TRUE(semFim.contains("<dtPrevDeslig></dtPrevDeslig>") || semFim.contains("<dtPrevDeslig/>"))
      << semFim.toStdString();
  EXPECT_TRUE(m_erros.contains(QRegularExpression("ALERTA: .*dtPrevDeslig"))) << m_erros.toStdString();

  // S-1.2 has no such event; signed under 2.5 the missing schema is named.
  const QString arquivo = Grava("aviso.ini", AvisoINI(IdDeTeste(23), aviso));
  EXPECT_EQ(Recusa({arquivo}), "esocialctl: Nenhum evento reconhecido no arquivo " + arquivo + ".\n");
  EXPECT_TRUE(Recusa({arquivo}, "2").contains("evtAvPrevio-v02_05_00"));
}

TEST_F(EsocialctlReintegracao, ConvocacaoIntermitenteEm25) {
  const QString completa = Carrega25(
      ConvocacaoINI(IdDeTeste(30), "[jornada]\ncodHorContrat=H01\ndscJornada=08H AS 17H\n[localTrab]\nindLocal=1\n"
                                   "[localTrabInterm]\ntpLograd=R\ndscLograd=RUA DAS FLORES\nnrLograd=100\n"
                                   "complem=SALA 2\nbairro=CENTRO\ncep=01001000\ncodMunic=3550308\n"));
  EXPECT_EQ(Filhos(completa, u"infoConvInterm"), "codConv dtInicio dtFim dtPrevPgto jornada localTrab");
  EXPECT_EQ(Filhos(completa, u"localTrabInterm"), "tpLograd dscLograd nrLograd complem bairro cep codMunic uf");
  EXPECT_TRUE(completa.contains("<uf>SP</uf>"));

  const QString minima = Carrega25(ConvocacaoINI(IdDeTeste(31), "[localTrab]\nindLocal=2\n"));
  EXPECT_EQ(Filhos(minima, u"jornada"), "");
  EXPECT_EQ(Filhos(minima, u"localTrab"), "indLocal");

  EXPECT_TRUE(Recusa({Grava("conv.ini", ConvocacaoINI(IdDeTeste(32), ""))}, "2").contains("evtConvInterm-v02_05_00"));
}
