/*
 * Builds the parts of the movement module and opens their tables and browses, turning exceptions
 * into a message and a false answer. The parts are constructed in the order the class declares
 * them, each taking references to earlier ones. The lock comes before the save state it needs, so
 * it gets a lambda that fetches the direct connection when called; that lambda must not run until
 * the save state is constructed.
 */
#include "payroll/uDMMovimento.h"

#include <algorithm>

#include <QDateTime>
#include <exception>

#include "datamodules/ErroNosDados.h"
#include "datamodules/ManipuladoresDeRegistro.h"
#include "database/Conexao.h"
#include "database/ErroDeBanco.h"
#include "foundation/Datas.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"

// Takes 1900 and earlier as not filled in: 1900-12-31 gives false, 1901-01-01 gives true.
bool DataPreenchida(const QDate& data) { return data.isValid() && data.year() > 1900; }

// ---------------------------------------------------------------------------

TDMMovimento::TDMMovimento(TConexao& conexaoDaEmpresa, TRegistrosPrincipais& principal)
    : m_conexao(conexaoDaEmpresa),
      m_bloqueio(conexaoDaEmpresa, [this]() -> TConexaoDireta& { return m_estado.Direta(); }),
      m_tabelas(conexaoDaEmpresa, m_bloqueio, principal.Conexao()),
      m_estado(conexaoDaEmpresa, m_bloqueio, m_tabelas),
      m_pagamentos(m_tabelas, [this](const std::function<bool()>& corpo) { return m_estado.NaGravacao(corpo); }),
      m_funcionarios(m_tabelas.TabelaFuncionariosBrowse()),
      m_resumo(m_tabelas.CDSTemp1()),
      m_feriasAfastamentos(m_estado, m_tabelas),
      m_cabecalho(m_estado, m_tabelas, m_feriasAfastamentos),
      m_lancamentos(m_estado, m_tabelas),
      m_valoresDaFolha(principal) {}

// ---------------------------------------------------------------------------
// Opening

bool TDMMovimento::AbreTabelas() {
  CursorDeEspera espera;
  try {
    TTabelasDoMovimento& t = m_tabelas;
    // Each table is paired with its search table, and the pair is handled in one pass, because the
    // search table is cloned only once its table is open.
    for (const auto& [tabela, pesquisa] :
         {std::pair{&t.TabelaMovto1(), &t.TabelaPesquisaMovto1()}, {&t.TabelaMovto2(), &t.TabelaPesquisaMovto2()},
          {&t.TabelaMovto3(), &t.TabelaPesquisaMovto3()}, {&t.TabelaMovto4(), &t.TabelaPesquisaMovto4()},
          {&t.TabelaMovtoGPS(), &t.TabelaPesquisaMovtoGPS()}, {&t.TabelaMovtoSEFIP(), &t.TabelaPesquisaMovtoSEFIP()}}) {
      if (tabela->Ativa()) {
        // Pending changes are applied before the table is read again. A refusal ends the loop, so
        // the pairs after this one are left as they were.
        if (!tabela->AplicaAlteracoes()) return false;
        tabela->Reler();
      } else {
        tabela->Abre();
      }
      if (!pesquisa->Ativa()) pesquisa->Clona();
    }
    return true;
  } catch (const EErroDeBanco& e) {
    AvisoAoUsuario(e.Texto());
  } catch (const std::exception& e) {
    AvisoAoUsuario(QString::fromUtf8(e.what()));
  }
  return false;
}

bool TDMMovimento::AbreBrowses(const QString& competencia, const TPeriodo& periodo) {
  return AbreBrowses(competencia, periodo, true);
}

bool TDMMovimento::AbreBrowsesDaGeracao(const QString& competencia, const TPeriodo& periodo) {
  return AbreBrowses(competencia, periodo, false);
}

// An exception skips the browses still to come, and those already opened are not closed here.
bool TDMMovimento::AbreBrowses(const QString& competencia, const TPeriodo& periodo, bool grades) {
  CursorDeEspera espera;
  try {
    m_lancamentos.AbreLancamentosBrowse(-1, competencia, TextoDoTipo(TTipoMovimento::Normal));
    m_cabecalho.AbreCabecalho(-1, competencia);
    // The vacation and leave rows are chosen by the last day of the period, while the header and
    // entries go by competencia.
    m_feriasAfastamentos.AbreFeriasAfastamento(-1, TextoDoTipo(TTipoMovimento::Normal), periodo.DataFinal);
    // The last argument is the reverse of grades: true for the generation, false for the screens.
    m_funcionarios.AbreFuncionariosBrowse(QString(), periodo, !grades);
    if (grades) {
      AbreValeTransporteBrowse(competencia, periodo);
      AbreInformacoesMensaisBrowse(competencia);
    }
    m_pagamentos.AbrePagamentosBrowse(periodo);
    AbrePlanoSaudeBrowse(-1, competencia);
    return true;
  } catch (const EErroDeBanco& e) {
    AvisoAoUsuario(e.Texto());
  } catch (const std::exception& e) {
    AvisoAoUsuario(QString::fromUtf8(e.what()));
  }
  return false;
}

