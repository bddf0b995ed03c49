#pragma once

// The creator of the S-1210 rows: the payments of a period gathered per
// beneficiary (by the report data module), one event each, stored as an
// S1210_1 header with its payments and health plans, status "2". The MOVTO4
// rows an event was made of are marked "2" together with its header, so a
// payment goes into one event only.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <limits>

#include "reports/PagamentosDoS1210.h"

class TClssESocialDAOS1210_1;
class TEvtPgtos;
class TLoteDeArvoresESocial;
class TMarcasDosPagamentos;
class TS1210Collection;
class TS1210CollectionItem;

class TClssESocialDAOCriarS1210 {
 public:
  TClssOpcoesCriarS1210ESocial Opcoes;
  QStringList Log;
  // What the last creation wrote, a line per event:
  // "S-1210;IDS1210_1=n;linhas=k" (k: the header and its detail rows).
  QStringList LinhasGravadas;

  void Limpa();
  // The payments read, the log written; given a window, `aCadaJanela` takes
  // the beneficiaries `janela` at a time (TDMRelatorios::LePagamentosS1210)
  // and the last ones stay in Opcoes.
  void PreparaPagamentos(std::size_t janela = std::numeric_limits<std::size_t>::max(),
                         const std::function<void()>& aCadaJanela = {});
  void LePagamentos();
  // Logs/GeracaoS1210<código>.txt, written anew.
  void GravaLog() const;
  // The beneficiary's event: identification, CPF, a payment per payment
  // item, the health plans.
  void PreencheEvento(const TeSocialS1210BenefPgto& beneficiario, const QString& perApur,
                      TS1210CollectionItem& item) const;
  // The events of Opcoes.Beneficiarios (items `primeiro` on of `lista`, in
  // the same order), each as the beneficiary's header of the period with its
  // tree: the rewrite of the one still waiting ("1" or "2"), or a new one;
  // and the beneficiary's MOVTO4 rows marked "2", all or nothing per
  // beneficiary. The run prepares its statements once and commits the trees
  // together, at least twice a second (TLoteDeArvoresESocial), each tree's
  // marks with it. False when a row was refused or a payment was taken
  // meanwhile by another creation (told): the others are kept. Throws on a
  // database failure: the trees before it are kept, nothing of its own; a
  // refused commit throws naming the beneficiaries whose trees it lost.
  // LinhasGravadas gets a line per tree kept.
  // The run's lot (TLoteDeArvoresESocial, the company's file its other file)
  // and marks are given by the caller, who read the beneficiaries inside it.
  // Without `confirma` the last trees wait in the lot for the time's commit
  // or the caller's ConfirmaOLote, a window's end being no reason to commit.
  bool GravaEventos(TClssESocialDAOS1210_1& cabecalho, TS1210Collection& lista, qsizetype primeiro,
                    TLoteDeArvoresESocial& lote, TMarcasDosPagamentos& marcas, bool confirma = true);
  // Commits the trees still waiting in the lot; false, or a throw naming
  // the beneficiaries lost, as GravaEventos's own commit.
  bool ConfirmaOLote(TLoteDeArvoresESocial& lote);

 private:
  void CopiaPlanosDeSaude(const TeSocialS1210BenefPgto& beneficiario, TS1210CollectionItem& item) const;
  static void CopiaPagamentosParaRegistro(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item);
  static void CopiaPlanosParaRegistro(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item);
  // One beneficiary's tree and marks, in the run's lot; false when refused
  // (the caller undoes what it wrote).
  bool GravaEvento(TClssESocialDAOS1210_1& cabecalho, TS1210CollectionItem& item,
                   const TeSocialS1210BenefPgto& beneficiario, TMarcasDosPagamentos& marcas);
  // The MOVTO4 rows of the beneficiary from "1" to "2", among the run's
  // marks; false when one of them is no longer "1".
  static bool MarcaPagamentos(const TeSocialS1210BenefPgto& beneficiario, TMarcasDosPagamentos& marcas);
  // The key of the beneficiary's header of the period still waiting, the
  // run's own rows included; -1 when none.
  static qint32 CabecalhoEsperando(const TEvtPgtos& evento);
  // The payments of header `id` whose statement (period and demonstrative)
  // is not among the header's new ones, added after them.
  static void MantemPagamentosDoCabecalho(qint32 id, TClssESocialDAOS1210_1& cabecalho);

  // The trees written since the lot's last commit (their lines and CPFs),
  // and what a failed commit told; emptied by Limpa.
  QStringList m_aConfirmar;
  QStringList m_cpfsAConfirmar;
  QString m_falhaDasMarcas;
  QString m_falhaDoLote;
};
