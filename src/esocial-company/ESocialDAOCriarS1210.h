#pragma once

// The creator of the S-1210 rows: the payments of a period gathered per
// beneficiary (by the report data module), one event each, stored as an
// S1210_1 header with its payments and health plans, status "2". The MOVTO4
// rows an event was made of are marked "2" together with its header, so a
// payment goes into one event only.
#include <QDate>
#include <QString>
#include <QStringList>

#include "reports/PagamentosDoS1210.h"

class TClssESocialDAOS1210_1;
class TEvtPgtos;
class TS1210CollectionItem;

class TClssESocialDAOCriarS1210 {
 public:
  TClssOpcoesCriarS1210ESocial Opcoes;
  QStringList Log;
  // What the last creation wrote, a line per event:
  // "S-1210;IDS1210_1=n;linhas=k" (k: the header and its detail rows).
  QStringList LinhasGravadas;

  void Limpa();
  // The payments read, the log written.
  void PreparaPagamentos();
  void LePagamentos();
  // Logs/GeracaoS1210<código>.txt, written anew.
  void GravaLog() const;
  // The beneficiary's event: identification, CPF, a payment per payment
  // item, the health plans.
  void PreencheEvento(const TeSocialS1210BenefPgto& beneficiario, const QString& perApur,
                      TS1210CollectionItem& item) const;
  // The event as the beneficiary's header of the period, with its tree: the
  // rewrite of the one still waiting ("1" or "2"), or a new one; and the
  // beneficiary's MOVTO4 rows marked "2", all or nothing. False when a row
  // was refused or a payment was taken meanwhile by another creation (told);
  // throws on a database failure, with nothing kept.
  bool GravaEvento(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item,
                   const TeSocialS1210BenefPgto& beneficiario);

 private:
  void CopiaPlanosDeSaude(const TeSocialS1210BenefPgto& beneficiario, TS1210CollectionItem& item) const;
  static void CopiaPagamentosParaRegistro(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item);
  static void CopiaPlanosParaRegistro(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item);
  // The MOVTO4 rows of the beneficiary from "1" to "2", in the company's
  // transaction open; false when one of them is no longer "1".
  static bool MarcaPagamentos(const TeSocialS1210BenefPgto& beneficiario);
  // The key of the beneficiary's header of the period still waiting; -1 when none.
  static qint32 CabecalhoEsperando(const TEvtPgtos& evento);
  // The payments of header `id` whose statement (period and demonstrative)
  // is not among the header's new ones, added after them.
  static void MantemPagamentosDoCabecalho(qint32 id, TClssESocialDAOS1210_1& cabecalho);
};
