// The payments of the movement: the one-row dataset of MOVTO4 and its browse.
#include "payroll/PagamentosDoMovimento.h"

#include <QDateTime>

#include "database/ErroDeBanco.h"
#include "foundation/AvisoAoUsuario.h"
#include "payroll/TabelasDoMovimento.h"
#include "payroll/ValoresDoMovimento.h"

using namespace ValoresDoMovimento;

TPagamentosDoMovimento::TPagamentosDoMovimento(TTabelasDoMovimento& tabelas,
                                               std::function<bool(const std::function<bool()>&)> naGravacao)
    : m_tabelas(tabelas), m_naGravacao(std::move(naGravacao)) {}

bool TPagamentosDoMovimento::NovoPagamento(TPagamentoDoMovimento& pagamento) {
  try {
    if (!m_tabelas.TabelaMovto4().Ativa()) ReabreNoId(m_tabelas.TabelaMovto4(), &m_tabelas.TabelaPesquisaMovto4(), -1);
    m_tabelas.TabelaMovto4().Insere();
    pagamento.IDMOVTO4 = m_tabelas.TabelaMovto4().Valor(QStringLiteral("IDMOVTO4")).toInt();
    return true;
  } catch (const EErroDeBanco& e) {
    AvisoAoUsuario(e.Texto());
    return false;
  }
}

bool TPagamentosDoMovimento::AbrePagamento(qint32 idMovto4) {
  return ReabreNoId(m_tabelas.TabelaMovto4(), &m_tabelas.TabelaPesquisaMovto4(), idMovto4) && !m_tabelas.TabelaMovto4().Vazia();
}

bool TPagamentosDoMovimento::GravaPagamento(const TPagamentoDoMovimento& p) {
  return m_naGravacao([&] {
    TTabela& t = m_tabelas.TabelaMovto4();
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("IDMOVTO4"), p.IDMOVTO4);
    t.DefineValor(QStringLiteral("IDMOVTO2"), p.IDMOVTO2 > 0 ? QVariant(p.IDMOVTO2) : QVariant());
    t.DefineValor(QStringLiteral("IDFUNCIONARIO"), p.IDFUNCIONARIO > 0 ? QVariant(p.IDFUNCIONARIO) : QVariant());
    t.DefineValor(QStringLiteral("CPFBENEF"), p.CPFBENEF);
    t.DefineValor(QStringLiteral("INFOPGTO_DTPGTO"), DataOuNulo(p.INFOPGTO_DTPGTO));
    t.DefineValor(QStringLiteral("INFOPGTO_TPPGTO"), p.INFOPGTO_TPPGTO);
    t.DefineValor(QStringLiteral("DETPGTOFL_PERREF"), p.DETPGTOFL_PERREF);
    t.DefineValor(QStringLiteral("DETPGTOFL_IDEDMDEV"), p.DETPGTOFL_IDEDMDEV);
    t.DefineValor(QStringLiteral("DETPGTOFL_VRLIQ"), Dinheiro(p.DETPGTOFL_VRLIQ));
    return GravaStatusPagamento(p);
  });
}

bool TPagamentosDoMovimento::GravaStatusPagamento(const TPagamentoDoMovimento& p) {
  return m_naGravacao([&] {
    TTabela& t = m_tabelas.TabelaMovto4();
    PoeEmEdicao(t);
    t.DefineValor(QStringLiteral("ESOCIALSTATUS"), p.ESOCIALSTATUS);
    t.DefineValor(QStringLiteral("ESOCIALDATASTATUS"),
                  p.ESOCIALDATASTATUS.isValid() ? QVariant(p.ESOCIALDATASTATUS.date()) : QVariant());
    t.DefineValor(t.EmInsercao() ? QStringLiteral("DIGITACAO") : QStringLiteral("ALTERACAO"),
                  QDateTime::currentDateTime());
    return t.Grava();
  });
}

bool TPagamentosDoMovimento::AbrePagamentosBrowse(const TPeriodo& periodo) {
  m_tabelas.TabelaMovto4Browse().DefineParametro(QStringLiteral("mDataInicial"), periodo.DataInicial);
  m_tabelas.TabelaMovto4Browse().DefineParametro(QStringLiteral("mDataFinal"), periodo.DataFinal);
  return ReabreBrowse(m_tabelas.TabelaMovto4Browse(), &m_tabelas.TabelaPesquisaMovto4Browse(), true);
}

