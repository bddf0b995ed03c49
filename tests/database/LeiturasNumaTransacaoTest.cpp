#include <gtest/gtest.h>

#include <QUuid>

#include "BaseTemporaria.h"
#include "database/AnexoDoBanco.h"
#include "database/Conexao.h"
#include "database/ConexaoDireta.h"

namespace {

class LeiturasNumaTransacao : public ::testing::Test {
 protected:
  std::unique_ptr<TConexao> Conexao() {
    auto c = std::make_unique<TConexao>("leituras-" + QUuid::createUuid().toString());
    c->DefineBanco(m_base.ArquivoPrincipal());
    c->Conecta();
    return c;
  }
  static qint64 Transacao(const TConexao& c) {
    return c.Valor("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE").toLongLong();
  }
  static int Estados(const TConexao& c) { return c.Valor("SELECT COUNT(*) FROM ESTADOS").toInt(); }

  TBaseTemporaria m_base{false};
};

// Each select outside a transaction used to begin and commit one of its
// own; inside the scope the selects of every connection to the file, direct
// ones included, share one, which ends with the outermost scope.
TEST_F(LeiturasNumaTransacao, SelectsDoArquivoDividemUmaTransacaoAteOFimDoEscopoDeFora) {
  const auto a = Conexao();
  const auto b = Conexao();
  EXPECT_NE(Transacao(*a), Transacao(*a));
  TConexaoDireta direta(m_base.ArquivoPrincipal(), "SYSDBA", QString());
  const auto daDireta = [&direta] {
    return direta.Consulta("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE").Valores.at(0).at(0).toLongLong();
  };
  qint64 daLeitura = 0;
  {
    const TLeiturasNumaTransacao leituras;
    daLeitura = Transacao(*a);
    EXPECT_EQ(daDireta(), daLeitura);
    {
      const TLeiturasNumaTransacao dentro;
      EXPECT_EQ(Transacao(*b), daLeitura);
    }
    EXPECT_EQ(Transacao(*a), daLeitura);
    EXPECT_EQ(Transacao(*b), daLeitura);
  }
  const qint64 depois = Transacao(*a);
  EXPECT_GT(depois, daLeitura);
  EXPECT_NE(Transacao(*a), depois);
  EXPECT_NE(daDireta(), daDireta());
}

// What is written inside the scope is committed at once in a transaction of
// its own, as outside it: another transaction sees it, and so do the reads
// that follow. A connection's own transaction, and a select that locks its
// rows, are not the read-only one.
TEST_F(LeiturasNumaTransacao, EscritasSeConfirmamNaHoraETransacoesDaConexaoValem) {
  const auto a = Conexao();
  TConexaoDireta outra(m_base.ArquivoPrincipal(), "SYSDBA", QString());
  const auto estados = [&outra] { return outra.Consulta("SELECT COUNT(*) FROM ESTADOS").Valores.at(0).at(0).toInt(); };
  a->Executa("DELETE FROM ESTADOS");
  const TLeiturasNumaTransacao leituras;
  const qint64 daLeitura = Transacao(*a);
  EXPECT_EQ(Estados(*a), 0);

  a->Executa("INSERT INTO ESTADOS (IDESTADO, UF, NOME) VALUES (9, 'MG', 'Minas')");
  EXPECT_EQ(estados(), 1);
  EXPECT_EQ(Estados(*a), 1);
  EXPECT_EQ(Transacao(*a), daLeitura);

  // A lock needs a transaction that may write: the read-only one would refuse it.
  EXPECT_EQ(a->Valor("SELECT NOME FROM ESTADOS WHERE IDESTADO = 9 WITH LOCK").toString(), "Minas");

  {
    TTransacao transacao(*a);
    EXPECT_NE(Transacao(*a), daLeitura);
    a->Executa("INSERT INTO ESTADOS (IDESTADO, UF) VALUES (1, 'SP')");
    EXPECT_EQ(Estados(*a), 2);
    const auto b = Conexao();
    EXPECT_EQ(Estados(*b), 1);
  }
  EXPECT_EQ(Estados(*a), 1);
  EXPECT_EQ(Transacao(*a), daLeitura);
}

}  // namespace
