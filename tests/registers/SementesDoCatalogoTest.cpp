#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "esocial/dfe/EsquemasInstalados.h"
#include "esocial/framework/esConversaoeSocial.h"
#include "registers/SementesDoCatalogo.h"

namespace {

// The values an element of the rubric table's schema admits.
QSet<QString> Enumeracao(const QString& elemento) {
  QFile arquivo(dfe::PastaDosEsquemasInstalados() + "/v_S_01_02_00/evtTabRubrica-v_S_01_02_00.xsd");
  EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
  const QString texto = QString::fromUtf8(arquivo.readAll());
  const qsizetype inicio = texto.indexOf("name=\"" + elemento + "\"");
  EXPECT_GE(inicio, 0) << elemento.toStdString();
  const QString trecho = texto.mid(inicio, texto.indexOf("</xs:element>", inicio) - inicio);
  QSet<QString> valores;
  static const QRegularExpression kValor("enumeration value=\"([^\"]+)\"");
  for (auto m = kValor.globalMatch(trecho); m.hasNext();) valores.insert(m.next().captured(1));
  return valores;
}

struct TConexaoDeTeste {
  explicit TConexaoDeTeste(const TBaseTemporaria& base) : conexao(QUuid::createUuid().toString()) {
    conexao.DefineBanco(base.ArquivoPrincipal());
    conexao.Conecta();
  }
  TConexao conexao;
};

QStringList Colunas(const TBaseTemporaria& base, int codigo) {
  return base.Consulta(
      "SELECT TRIM(DESCRICAO) || '|' || TIPO || '|' || COEFICIENTE || '|' || COALESCE(FORMULA, '') || '|' || "
      "TRIM(CLASSESOCIAL) || '|' || TRIM(CODINCIDPREV) || '/' || TRIM(CODINCIDIRRF) || '/' || TRIM(CODINCIDFGTS) || "
      "'|' || INSS || IRRF || FGTS || SALFAMILIA || RAIS FROM EVENTOS WHERE CODIGO = ?",
      {codigo});
}

TEST(SementesDoCatalogo, BancoNovoTrazOCatalogoComCodigosValidosNoESocial) {
  TBaseTemporaria base(false);
  const QSet<QString> cp = Enumeracao("codIncCP"), fgts = Enumeracao("codIncFGTS"), tipos = Enumeracao("tpRubr");
  ASSERT_FALSE(cp.isEmpty());
  ASSERT_FALSE(fgts.isEmpty());
  for (const TEventoDoCatalogo& e : EventosDoCatalogo()) {
    SCOPED_TRACE(e.Codigo);
    EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM EVENTOS WHERE CODIGO = ?", {e.Codigo}), QStringList{"1"});
    EXPECT_TRUE(cp.contains(QString::fromLatin1(e.IncidPrev)));
    EXPECT_TRUE(fgts.contains(QString::fromLatin1(e.IncidFGTS)));
    EXPECT_TRUE(tipos.contains(QString::fromLatin1(e.TipoDeRubrica)));
    bool irrf = false;
    StrToCodIncIRRF(irrf, QString::fromLatin1(e.IncidIRRF));
    EXPECT_TRUE(irrf) << e.IncidIRRF;
    EXPECT_TRUE(QRegularExpression("^\\d{4}$").match(QString::fromLatin1(e.Natureza)).hasMatch());
  }
  // As the calculation and the receipts read them.
  EXPECT_EQ(Colunas(base, 1), QStringList{"Salário|S|V|_sal_mensal/30*_quantidade|1000|11/11/11|SSSSS"});
  EXPECT_EQ(Colunas(base, 922), QStringList{"-Previdencia Social/INSS|D|V||9201|31/41/00|NNNNN"});
  EXPECT_EQ(Colunas(base, 924), QStringList{"Salário Família|P|V||1409|51/00/00|NNNNN"});
  EXPECT_EQ(base.Consulta("SELECT FORMULAINICIAL || '|' || QUANTIDADE || '|' || PEDEQUANTI FROM EVENTOS "
                          "WHERE CODIGO IN (1, 2) ORDER BY CODIGO"),
            QStringList({"_quantidade:=_diastrabalhados|0.0000|N", "|150.0000|S"}));
}

TEST(SementesDoCatalogo, AtualizacaoCompletaOCatalogoSemTocarOQueOEscritorioFez) {
  TBaseTemporaria base;
  TConexao& c = DMPrincipal().ConnectionPrincipal();
  // A database of the last version before the catalogue, whose office changed
  // its salary event and never had 922 nor 956.
  c.Executa("UPDATE VERSAODOBANCODADOS SET VERSAOBD = '800A', DATA = '2024-02-12'");
  c.Executa("UPDATE EVENTOS SET DESCRICAO = 'SALARIO DO ESCRITORIO', FORMULA = '_sal_mensal', INSS = 'N' "
            "WHERE CODIGO = 1");
  c.Executa("DELETE FROM EVENTOS WHERE CODIGO IN (922, 956)");
  const QStringList doEscritorio = Colunas(base, 1);
  const QStringList outros = base.Consulta("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO NOT IN (922, 956) ORDER BY 1");
  base.Dialogos.Limpa();
  ASSERT_TRUE(DMPrincipal().AtualizaBancoDeDados());
  EXPECT_EQ(base.Dialogos.Mensagens, QStringList({"Atualização 10/11/2026!", "Atenção: Atualizando as Tabelas para Jan/2025",
                                                  "Atenção: Atualizando as Tabelas para Mai/2025", "Arquivo Atualizado!"}));
  EXPECT_EQ(Colunas(base, 1), doEscritorio);
  EXPECT_EQ(Colunas(base, 922), QStringList{"-Previdencia Social/INSS|D|V||9201|31/41/00|NNNNN"});
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM EVENTOS WHERE CODIGO = 956"), QStringList{"1"});
  EXPECT_EQ(base.Consulta("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO NOT IN (922, 956) ORDER BY 1"), outros);

  // Outside its step the seed writes nothing.
  c.Executa("DELETE FROM EVENTOS WHERE CODIGO = 922");
  {
    TConexaoDeTeste outra(base);
    EXPECT_TRUE(AtualizaCatalogoDaFolha(outra.conexao, QDate(2024, 2, 12)));
  }
  EXPECT_TRUE(base.Consulta("SELECT 1 FROM EVENTOS WHERE CODIGO = 922").isEmpty());
}

}  // namespace
