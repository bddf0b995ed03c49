#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Globais.h"
#include "registers/FaixasDeImposto.h"
#include "registers/StatusDosEventos.h"

namespace {

// The registers refuse through the notice channel the screens and the tools
// listen to, never through a window of their own: with the channel caught
// here, the scripted dialogs must see nothing.
class AvisosDosCadastros : public ::testing::Test {
 protected:
  AvisosDosCadastros() {
    UsuarioAtual = "FULANO    ";
    NivelDoUsuario = 0;
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
    m_anterior = InstalaAvisoAoUsuario([this](const QString& texto) { avisos << texto; });
  }
  ~AvisosDosCadastros() override { InstalaAvisoAoUsuario(m_anterior); }

  TBaseTemporaria base;
  QStringList avisos;

 private:
  TAvisoAoUsuario m_anterior;
};

TEST_F(AvisosDosCadastros, RecusaVaiPeloAvisoENaoAbreJanela) {
  struct Caso {
    const char* nome;
    std::function<bool()> recusado;
    QString aviso;
  };
  const QList<Caso> casos{
      {"repete de uma data sem tabela", [] { return RepeteTabelas(QDate(2031, 1, 31), QDate(1990, 1, 31)); },
       "Erro: não ha tabela em 31/01/1990 a repetir!"},
      {"repete para uma data que já tem", [] { return RepeteTabelas(QDate(2023, 5, 31), QDate(2023, 5, 31)); },
       "Erro: Ja existem tabelas em 31/05/2023!"},
      {"status fora de 0 a 4",
       [] { return MudaStatusDosEventos(DMPrincipal().TabelaCadEventos(), QStringLiteral("5")); },
       "Erro: Status invalido!"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    avisos.clear();
    base.Dialogos.Limpa();
    EXPECT_FALSE(caso.recusado());
    EXPECT_EQ(avisos, QStringList{caso.aviso});
    EXPECT_TRUE(base.Dialogos.Mensagens.isEmpty()) << base.Dialogos.Mensagens.join(" / ").toStdString();
    EXPECT_TRUE(base.Dialogos.Perguntas.isEmpty());
  }
}

}  // namespace
