#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "database/Tabela.h"

class TConexao;
class TBloqueioDoMovimento;

// The handlers of the movement datasets the screens edit: what a new row
// starts with, what a post or a delete does, and the write-time check of
// every movement dataset (the user's level, then the lock).
class TEventosDasTabelasDoMovimento {
 public:
  // On the company's connection; the entries browse takes its events' codes
  // from the main database's catalogue over `principal`.
  TEventosDasTabelasDoMovimento(TConexao& conexao, const TBloqueioDoMovimento& bloqueio, TConexao& principal);

  // The general handlers of a dataset of `nomeDaTabela`.
  void PreparaTabela(TTabela& tabela, const QString& nomeDaTabela, const QString& chave, bool perguntaAoEliminar,
                     bool gravaAoEliminar);
  void TabelaGeralAfterInsert(TTabela& tabela, const QString& nomeDaTabela, const QString& chave);
  void TabelaGeralAfterPost(TTabela& tabela);
  bool TabelaGeralBeforeDelete(TTabela& tabela);
  void TabelaGeralReconcileError(TTabela& tabela, const QString& erro, TTipoDeAlteracao tipo);
  void TabelaMovto1AfterInsert(TTabela& tabela);
  void TabelaMovto2AfterInsert(TTabela& tabela);
  void TabelaMovto3AfterInsert(TTabela& tabela);
  void TabelaMovto4AfterInsert(TTabela& tabela);
  void TabelaMovtoGPSAfterInsert(TTabela& tabela);
  void TabelaMovtoSEFIPAfterInsert(TTabela& tabela);
  void TabelaMovto4BrowseAfterInsert(TTabela& tabela);
  void TabelaMovto5PlanSaudeBrowseAfterInsert(TTabela& tabela);
  // Entries, vacations and payments go without a question: the month's save deletes them.
  bool TabelaMovto1BeforeDelete(TTabela&) { return true; }
  bool TabelaMovto3BeforeDelete(TTabela&) { return true; }
  bool TabelaMovto4BeforeDelete(TTabela&) { return true; }
  // NUMORDEM (the row's number from 1) and EVENTO (the event's code in the
  // main catalogue) of the entries browse's rows.
  void TabelaMovBrowseCalcFields(const std::vector<TColuna>& colunas, std::vector<QVariantList>& linhas) const;
  // The write-time check of every movement dataset: level, then lock.
  void VerificaGravacao(const TAlteracao& alteracao, const QString& nomeDaTabela) const;
  void DSProviderMovto1BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO1")); }
  void DSProviderMovto2BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO2")); }
  void DSProviderMovto3BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO3")); }
  void DSProviderMovto4BeforeUpdateRecord(const TAlteracao& a) const { VerificaGravacao(a, QStringLiteral("MOVTO4")); }
  void DSProviderValeTransporteBrowseBeforeUpdateRecord(const TAlteracao& a) const {
    VerificaGravacao(a, QStringLiteral("MOVTO2"));
  }
  void DSProviderMovtoGPSBeforeUpdateRecord(const TAlteracao& a) const {
    VerificaGravacao(a, QStringLiteral("MOVTOGPS"));
  }
  // The payments browse also keeps out a payment without a worker's CPF or a date.
  void DSProviderMovto4BrowseBeforeUpdateRecord(const TAlteracao& a) const;
  // The CPF typed on the payments browse `browse` brings its worker.
  void TabelaMovto4BrowseCPFBENEFValidate(TTabela& browse, const QVariant& valor);
  void TabelaMovto4BrowseINFOPGTO_DTPGTOValidate(const QVariant& valor) const;

 private:
  TConexao& m_conexao;
  TConexao& m_principal;
  const TBloqueioDoMovimento& m_bloqueio;
};
