#pragma once

#include <QVariant>
#include <memory>

#include "database/Tabela.h"
#include "payroll/EventosDasTabelasDoMovimento.h"

class TConexao;
class TBloqueioDoMovimento;

// The datasets of the movement tables the screens, the browses and the
// searches show, each with its select, parameters and handlers; opened and
// reread by the movement data module.
class TTabelasDoMovimento {
 public:
  // On the company's connection; `principal` is the main database's.
  TTabelasDoMovimento(TConexao& conexao, const TBloqueioDoMovimento& bloqueio, TConexao& principal);
  ~TTabelasDoMovimento();
  TTabelasDoMovimento(const TTabelasDoMovimento&) = delete;
  TTabelasDoMovimento& operator=(const TTabelasDoMovimento&) = delete;

  TTabela& TabelaMovto1() { return *m_movto1; }
  TTabela& TabelaMovto2() { return *m_movto2; }
  TTabela& TabelaMovto3() { return *m_movto3; }
  TTabela& TabelaMovto4() { return *m_movto4; }
  TTabela& TabelaMovtoGPS() { return *m_movtoGPS; }
  TTabela& TabelaMovtoSEFIP() { return *m_movtoSEFIP; }
  TTabela& CDSTemp1() { return *m_temp1; }
  TTabela& TabelaMovBrowse() { return *m_movBrowse; }
  TTabela& TabelaFuncionariosBrowse() { return *m_funcionariosBrowse; }
  TTabela& TabelaValeTransporteBrowse() { return *m_valeTransporteBrowse; }
  TTabela& TabelaInformacoesMensaisBrowse() { return *m_informacoesMensaisBrowse; }
  TTabela& TabelaMovto4Browse() { return *m_movto4Browse; }
  TTabela& TabelaMovto5PlanSaudeBrowse() { return *m_movto5PlanSaudeBrowse; }
  TTabelaDePesquisa& TabelaPesquisaMovto1() { return *m_pesquisaMovto1; }
  TTabelaDePesquisa& TabelaPesquisaMovto2() { return *m_pesquisaMovto2; }
  TTabelaDePesquisa& TabelaPesquisaMovto3() { return *m_pesquisaMovto3; }
  TTabelaDePesquisa& TabelaPesquisaMovto4() { return *m_pesquisaMovto4; }
  TTabelaDePesquisa& TabelaPesquisaMovtoGPS() { return *m_pesquisaMovtoGPS; }
  TTabelaDePesquisa& TabelaPesquisaMovtoSEFIP() { return *m_pesquisaMovtoSEFIP; }
  TTabelaDePesquisa& TabelaPesquisaValeTransporteBrowse() { return *m_pesquisaValeTransporteBrowse; }
  TTabelaDePesquisa& TabelaPesquisaInformacoesMensaisBrowse() { return *m_pesquisaInformacoesMensaisBrowse; }
  TTabelaDePesquisa& TabelaPesquisaMovto4Browse() { return *m_pesquisaMovto4Browse; }
  TTabelaDePesquisa& TabelaPesquisaMovto5PlanSaudeBrowse() { return *m_pesquisaMovto5PlanSaudeBrowse; }

  // After a rolled-back save: what the datasets show is read again.
  void RelerAposDesfazer();

 private:
  TEventosDasTabelasDoMovimento m_eventos;
  std::unique_ptr<TTabela> m_movto1, m_movto2, m_movto3, m_movto4, m_movtoGPS, m_movtoSEFIP, m_temp1;
  std::unique_ptr<TTabela> m_movBrowse, m_funcionariosBrowse, m_valeTransporteBrowse, m_informacoesMensaisBrowse,
      m_movto4Browse, m_movto5PlanSaudeBrowse;
  std::unique_ptr<TTabelaDePesquisa> m_pesquisaMovto1, m_pesquisaMovto2, m_pesquisaMovto3, m_pesquisaMovto4,
      m_pesquisaMovtoGPS, m_pesquisaMovtoSEFIP, m_pesquisaValeTransporteBrowse, m_pesquisaInformacoesMensaisBrowse,
      m_pesquisaMovto4Browse, m_pesquisaMovto5PlanSaudeBrowse;
};

// Reopens a one-row dataset on `id` and clones its search dataset again.
bool ReabreNoId(TTabela& tabela, TTabelaDePesquisa* pesquisa, const QVariant& id);
// Reopens a browse, back on the row it stood on when there are still that many.
bool ReabreBrowse(TTabela& browse, TTabelaDePesquisa* pesquisa, bool voltaAoRegistro);
void PoeEmEdicao(TTabela& tabela);
