#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "database/ConexaoDireta.h"

class TDMMovimento;

// The months of one competence a run is about to read for the eSocial
// events (TLeituraDoMes::ParaOsEventos), announced with the workers' keys.
// Each read of an announced worker finds his header, his vacation or leave
// rows, whether a vacation of his touches the month and his entries in the
// block of workers read with him (the announced ones whose keys are next to
// his): one statement of each kind for a block, where each worker's month
// was four statements of its own, most of which found nothing. It reads in
// the run's read transaction, whose snapshot both ways see; the screens, a
// calculation and its save never read through it. Announced on the module
// while it lives.
class TMesesAnunciados {
 public:
  TMesesAnunciados(TDMMovimento& movimento, const QString& competencia, const QList<qint32>& idsFuncionarios);
  ~TMesesAnunciados();
  TMesesAnunciados(const TMesesAnunciados&) = delete;
  TMesesAnunciados& operator=(const TMesesAnunciados&) = delete;

  // What the month read takes of one worker's month.
  struct TMesLido {
    TConexaoDireta::TLinhas Cabecalho;           // his header (no row without one)
    TConexaoDireta::TLinhas FeriasAfastamentos;  // his MOVTO3 rows of the month's last day, by key
    bool TemFeriasQueTocam = false;              // a vacation row of his touches the month
    std::vector<QVariantList> Lancamentos;       // his entries as the read without memory takes them
  };
  // The worker's month of the competence ending `dataFinal`, valid until the
  // next call; nullptr when it was not announced (another worker,
  // competence or end): his own statements then read it.
  const TMesLido* Mes(qint32 idFuncionario, const QString& competencia, const QDate& dataFinal);

  // At most this many workers in a block, their keys in a range at most
  // kAmplitudeDoBloco wide: the statements read the range, with the rows of
  // the keys in it nobody announced.
  static constexpr int kTrabalhadoresPorBloco = 64;
  static constexpr qint32 kAmplitudeDoBloco = 4 * kTrabalhadoresPorBloco;
  // Blocks kept read, each with the months it has not handed over yet: a
  // run in the order of the workers' codes as text (1, 10, 100, 11...)
  // comes back to a block it left.
  static constexpr std::size_t kBlocosGuardados = 16;
  // The statements the blocks took so far.
  int BlocosLidos() const { return m_blocosLidos; }

 private:
  using TBloco = std::map<qint32, TMesLido>;
  void LeOBloco(std::size_t bloco, TBloco& lidos);

  TDMMovimento& m_movimento;
  QString m_competencia;
  QDate m_inicio, m_fim;
  std::vector<qint32> m_ids;                          // announced, ascending
  std::vector<std::pair<std::size_t, std::size_t>> m_blocos;  // each block's places in m_ids
  QHash<qint32, std::size_t> m_blocoDe;               // each worker's block
  std::list<std::pair<std::size_t, TBloco>> m_guardados;  // the blocks read, the latest used first
  TMesLido m_entregue;                                     // the month last handed over
  int m_blocosLidos = 0;
};
