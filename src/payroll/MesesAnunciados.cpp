#include "payroll/MesesAnunciados.h"

#include <algorithm>

#include "foundation/Datas.h"
#include "payroll/uDMMovimento.h"

TMesesAnunciados::TMesesAnunciados(TDMMovimento& movimento, const QString& competencia,
                                   const QList<qint32>& idsFuncionarios)
    : m_movimento(movimento), m_competencia(competencia) {
  const QDate primeiro = QDate::fromString(competencia + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
  if (primeiro.isValid()) {
    m_inicio = primeiro;
    m_fim = UltimoDiaDoMes(primeiro);
    for (const qint32 id : idsFuncionarios)
      if (id >= 0) m_ids.push_back(id);
    std::sort(m_ids.begin(), m_ids.end());
    m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
  }
  for (std::size_t inicio = 0; inicio < m_ids.size();) {
    std::size_t fim = inicio + 1;
    while (fim < m_ids.size() && fim - inicio < static_cast<std::size_t>(kTrabalhadoresPorBloco) &&
           m_ids[fim] - m_ids[inicio] < kAmplitudeDoBloco)
      ++fim;
    for (std::size_t i = inicio; i < fim; ++i) m_blocoDe.insert(m_ids[i], m_blocos.size());
    m_blocos.emplace_back(inicio, fim);
    inicio = fim;
  }
  m_movimento.AnunciaMeses(this);
}

TMesesAnunciados::~TMesesAnunciados() {
  if (m_movimento.MesesAnunciados() == this) m_movimento.AnunciaMeses(nullptr);
}

const TMesesAnunciados::TMesLido* TMesesAnunciados::Mes(qint32 idFuncionario, const QString& competencia,
                                                        const QDate& dataFinal) {
  if (competencia != m_competencia || dataFinal != m_fim) return nullptr;
  const auto bloco = m_blocoDe.constFind(idFuncionario);
  if (bloco == m_blocoDe.constEnd()) return nullptr;
  auto guardado = std::find_if(m_guardados.begin(), m_guardados.end(),
                               [&bloco](const auto& g) { return g.first == *bloco; });
  if (guardado != m_guardados.end()) {
    m_guardados.splice(m_guardados.begin(), m_guardados, guardado);
  } else {
    if (m_guardados.size() >= kBlocosGuardados) m_guardados.pop_back();
    m_guardados.emplace_front(*bloco, TBloco());
    LeOBloco(*bloco, m_guardados.front().second);
  }
  // Each month is handed over once: the block keeps only those still to
  // come, and goes when it has none. A worker read again in the run reads
  // his month by his own statements (or by his block, read again).
  TBloco& lidos = m_guardados.front().second;
  const auto lido = lidos.find(idFuncionario);
  if (lido == lidos.end()) return nullptr;
  m_entregue = std::move(lido->second);
  lidos.erase(lido);
  if (lidos.empty()) m_guardados.pop_front();
  return &m_entregue;
}

void TMesesAnunciados::LeOBloco(std::size_t bloco, TBloco& lidos) {
  ++m_blocosLidos;
  const std::vector<qint32> ids(m_ids.begin() + static_cast<std::ptrdiff_t>(m_blocos[bloco].first),
                                m_ids.begin() + static_cast<std::ptrdiff_t>(m_blocos[bloco].second));
  std::map<qint32, TConexaoDireta::TLinhas> cabecalhos =
      m_movimento.Cabecalho().CabecalhosDosTrabalhadores(m_competencia, ids);
  std::map<qint32, TConexaoDireta::TLinhas> ferias =
      m_movimento.FeriasAfastamentos().LinhasDosTrabalhadores(m_fim, ids);
  const QSet<qint32> comFerias = m_movimento.FeriasAfastamentos().ComFeriasQueTocam({m_inicio, m_fim}, ids);
  std::map<qint32, std::vector<QVariantList>> lancamentos =
      m_movimento.Lancamentos().LinhasSemMemoriaDosTrabalhadores(m_competencia, ids);
  for (const qint32 id : ids) {
    TMesLido& mes = lidos[id];
    mes.Cabecalho = std::move(cabecalhos[id]);
    mes.FeriasAfastamentos = std::move(ferias[id]);
    mes.TemFeriasQueTocam = comFerias.contains(id);
    mes.Lancamentos = std::move(lancamentos[id]);
  }
}
