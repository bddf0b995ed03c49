#include <gtest/gtest.h>

#include <QDate>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/RespostaDoUsuario.h"
#include "registers/TrocaDeFaixasDoCadastro.h"

namespace {

// The screen's file choice, answered by the scripted dialogs.
QString EscolheComoATela(const QString& proposto, const QString& filtro) {
  return Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, proposto, filtro);
}

class TrocaDeFaixasDoCadastro : public ::testing::Test {
 protected:
  TrocaDeFaixasDoCadastro() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
  }
  QString Arquivo() const { return base.Pasta() + "Exporta/Tabela1.XML"; }
  // Empties the bands, imports what was exported and tells which dates came back.
  QStringList DatasReimportadas() {
    base.Consulta("DELETE FROM TABELA1");
    DMPrincipal().TabelaCadTabela1().Reler();
    base.Dialogos.RespondeArquivo(Arquivo());
    EXPECT_TRUE(ImportaFaixasDoCadastro(EscolheComoATela));
    return base.Consulta("SELECT DISTINCT CAST(DATA AS VARCHAR(10)) FROM TABELA1 ORDER BY 1");
  }

  TBaseTemporaria base;
};

TEST_F(TrocaDeFaixasDoCadastro, ExportaSoADataDaFaixaAtualSalvoComSim) {
  for (const QString& resposta : {QString("N"), QString("x"), QString()}) {
    SCOPED_TRACE(resposta.toStdString());
    base.Dialogos.Responde(resposta);
    ASSERT_TRUE(ExportaFaixasDoCadastro(QDate(2023, 5, 31), RespostaDoUsuario("N")));
    EXPECT_EQ(base.Dialogos.Perguntas.last(), "Exportar todas as datas?");
    EXPECT_EQ(DatasReimportadas(), QStringList{"2023-05-31"});
  }
}

TEST_F(TrocaDeFaixasDoCadastro, TodasAsDatasComSim) {
  const QStringList datas = base.Consulta("SELECT DISTINCT CAST(DATA AS VARCHAR(10)) FROM TABELA1 ORDER BY 1");
  ASSERT_GT(datas.size(), 1);
  base.Dialogos.Responde("S");
  ASSERT_TRUE(ExportaFaixasDoCadastro(QDate(2023, 5, 31), RespostaDoUsuario("N")));
  EXPECT_EQ(DatasReimportadas(), datas);
}

TEST_F(TrocaDeFaixasDoCadastro, ImportacaoCanceladaNaoImportaNada) {
  const QStringList antes = base.Consulta("SELECT COUNT(*) FROM TABELA1");
  base.Dialogos.RespondeArquivo(QString());
  EXPECT_FALSE(ImportaFaixasDoCadastro(EscolheComoATela));
  EXPECT_EQ(base.Dialogos.ArquivosPropostos, (QStringList{"Tabela1*.XML", "*.xml"}));
  EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty());
  EXPECT_EQ(base.Consulta("SELECT COUNT(*) FROM TABELA1"), antes);
}

}  // namespace
