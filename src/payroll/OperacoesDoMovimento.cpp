// The operations of the movement data module over its datasets: the browses
// of a period. The worker's month itself is read and written by its parts
// (CabecalhoDoMes.cpp, LancamentosDoMes.cpp, FeriasEAfastamentosDoMes.cpp).
#include <QDateTime>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Datas.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"
#include "payroll/TrabalhadoresDaCompetencia.h"
#include "payroll/ValoresDoMovimento.h"
#include "payroll/uDMMovimento.h"

namespace {

using namespace ValoresDoMovimento;


}  // namespace

// ---------------------------------------------------------------------------
// Monthly header

bool TDMMovimento::AbreInformacoesMensaisBrowse(const QString& competencia) {
  m_tabelas.TabelaInformacoesMensaisBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  return ReabreBrowse(m_tabelas.TabelaInformacoesMensaisBrowse(), &m_tabelas.TabelaPesquisaInformacoesMensaisBrowse(), true);
}

// ---------------------------------------------------------------------------
// Health plans and vouchers

bool TDMMovimento::AbrePlanoSaudeBrowse(qint32 idFuncionario, const QString& competencia) {
  m_tabelas.TabelaMovto5PlanSaudeBrowse().DefineParametro(QStringLiteral("mIDFuncionario"), idFuncionario);
  m_tabelas.TabelaMovto5PlanSaudeBrowse().DefineParametro(QStringLiteral("mCompetencia"), competencia);
  return ReabreBrowse(m_tabelas.TabelaMovto5PlanSaudeBrowse(), &m_tabelas.TabelaPesquisaMovto5PlanSaudeBrowse(), true);
}

bool TDMMovimento::AbreValeTransporteBrowse(const QString& competencia, const TPeriodo& periodo) {
  m_tabelas.TabelaValeTransporteBrowse().DefineParametro(QStringLiteral("Competencia"), competencia);
  m_tabelas.TabelaValeTransporteBrowse().DefineParametro(QStringLiteral("DataInicial"), periodo.DataInicial);
  m_tabelas.TabelaValeTransporteBrowse().DefineParametro(QStringLiteral("DataFinal"), periodo.DataFinal);
  return ReabreBrowse(m_tabelas.TabelaValeTransporteBrowse(), &m_tabelas.TabelaPesquisaValeTransporteBrowse(), false);
}

