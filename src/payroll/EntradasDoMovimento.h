#pragma once

#include "payroll/EntradasDoMes.h"

class TDMMovimento;

// The month's inputs read from the company's movement tables, with the
// profile the module was given for its company.
class TEntradasDoMovimento : public TEntradasDoMes {
 public:
  explicit TEntradasDoMovimento(TDMMovimento& movimento) : m_movimento(movimento) {}
  TOutrasEmpresasDoMes OutrasEmpresas(qint32 idFuncionario, const QString& competencia) const override;
  std::vector<TFeriasCalculada> FeriasCalculadasQueTocam(qint32 idFuncionario, const TPeriodo& periodo) const override;
  TValoresDaFolha& Valores() const override;
  const TClssCadPerfilEmpresa& Perfil() const override;

 private:
  TDMMovimento& m_movimento;
};
