#include "payroll/EntradasDoMovimento.h"

#include "payroll/uDMMovimento.h"

TOutrasEmpresasDoMes TEntradasDoMovimento::OutrasEmpresas(qint32 idFuncionario, const QString& competencia) const {
  return m_movimento.Cabecalho().OutrasEmpresasDoMes(idFuncionario, competencia);
}

std::vector<TFeriasCalculada> TEntradasDoMovimento::FeriasCalculadasQueTocam(qint32 idFuncionario,
                                                                            const TPeriodo& periodo) const {
  static const QString kFerias = QStringLiteral("F");
  std::vector<TFeriasCalculada> calculadas;
  for (auto& [competencia, ferias] : m_movimento.FeriasAfastamentos().FeriasQueTocam(idFuncionario, periodo)) {
    // A vacation is calculated once its movement has entries.
    auto lidos = m_movimento.Lancamentos().LeLancamentosDoMes(idFuncionario, competencia);
    const auto f = lidos.find(kFerias);
    if (f == lidos.end() || f->second.empty()) continue;
    calculadas.push_back({competencia, ferias, std::move(f->second)});
  }
  return calculadas;
}

TValoresDaFolha& TEntradasDoMovimento::Valores() const { return m_movimento.ValoresDaFolha(); }

const TClssCadPerfilEmpresa& TEntradasDoMovimento::Perfil() const { return m_movimento.PerfilDaEmpresa(); }
