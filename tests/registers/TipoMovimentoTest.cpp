#include <gtest/gtest.h>

#include <QString>

#include "registers/TipoMovimento.h"

namespace {

// The tables keep the letters they always had, and the entry screen's choice
// lists the types in its old order.
TEST(TipoMovimento, LetrasGuardadasENaOrdemDaEscolha) {
  QString porIndice;
  for (int indice = 0; indice < 9; ++indice) {
    const std::optional<TTipoMovimento> tipo = TipoDoIndice(indice);
    ASSERT_TRUE(tipo.has_value()) << indice;
    EXPECT_EQ(IndiceDoTipo(*tipo), indice);
    const QString letra = TextoDoTipo(*tipo);
    EXPECT_EQ(TipoDoTexto(letra), tipo) << letra.toStdString();
    porIndice += letra;
  }
  EXPECT_EQ(porIndice, "NFGDRPATM");
  EXPECT_EQ(TextoDoTipo(TTipoMovimento::Rescisao), "R");
  EXPECT_EQ(TextoDoTipo(TTipoMovimento::DecimoTerceiro), "D");
  EXPECT_FALSE(TipoDoIndice(-1).has_value());
  EXPECT_FALSE(TipoDoIndice(9).has_value());
}

// A text that is not exactly one known letter is refused, never read as the
// normal month.
TEST(TipoMovimento, TextoDesconhecidoNaoViraTipo) {
  for (const char* texto : {"", " ", "n", "X", "NF", "N ", " N", "Normal", "0"}) {
    EXPECT_FALSE(TipoDoTexto(QString::fromLatin1(texto)).has_value()) << '"' << texto << '"';
    for (TTipoMovimento tipo : kTiposNaEscolha) EXPECT_FALSE(QString::fromLatin1(texto) == tipo) << texto;
  }
  EXPECT_TRUE(QStringLiteral("F") == TTipoMovimento::Ferias);
  EXPECT_TRUE(TTipoMovimento::Ferias == QStringLiteral("F"));
  EXPECT_TRUE(QStringLiteral("F") != TTipoMovimento::Afastamento);
}

}  // namespace
