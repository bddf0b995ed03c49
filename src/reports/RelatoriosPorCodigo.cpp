#include "reports/RelatoriosPorCodigo.h"

#include <vector>

namespace {

std::vector<TRelatorioPorCodigo> Monta() {
  std::vector<TRelatorioPorCodigo> lista;
  static const QStringList kFormularios{QStringLiteral("TListagemDaFolhaAnalitica"), QStringLiteral("TPreparaGuiaINSS"),
                                        QStringLiteral("TPreparaInformeRendimentos"), QStringLiteral("TPreparaRelacaoFGTS")};
  for (int codigo :
       {101, 102, 103, 104, 105, 106, 107, 112, 302, 303, 304, 305, 306, 309, 310, 311, 312, 314, 315, 201, 202, 9}) {
    const TAjustesDoFormulario* ajustes = AjustesDoFormulario(TDespachante::AbreRelatorio, codigo);
    if (!ajustes || !kFormularios.contains(ajustes->Formulario)) continue;
    lista.push_back({QString::number(codigo), ajustes, std::nullopt, TDespachante::AbreRelatorio, codigo});
  }
  const auto listagem = [&lista](const char* nome, TListagem tipo, TDespachante despachante, int codigo) {
    lista.push_back({QString::fromLatin1(nome), AjustesDoFormulario(despachante, codigo), tipo, despachante, codigo});
  };
  listagem("eventos", TListagem::Eventos, TDespachante::AbreEventos, 2);
  listagem("departamentos", TListagem::Departamentos, TDespachante::AbreDepartamentos, 2);
  listagem("funcionarios", TListagem::Funcionarios, TDespachante::AbreFuncionarios, 2);
  listagem("documentacao", TListagem::Funcionarios, TDespachante::AbreFuncionarios, 3);
  lista.push_back({QStringLiteral("filhos"), &AjustesDaListagemDosFilhos(), TListagem::Funcionarios,
                   TDespachante::AbreFuncionarios, -1});
  return lista;
}

}  // namespace

const std::vector<TRelatorioPorCodigo>& RelatoriosPorCodigo() {
  static const std::vector<TRelatorioPorCodigo> lista = Monta();
  return lista;
}

const TRelatorioPorCodigo* RelatorioPorCodigo(const QString& nome) {
  for (const TRelatorioPorCodigo& r : RelatoriosPorCodigo())
    if (r.Nome == nome.trimmed()) return &r;
  return nullptr;
}

QStringList CodigosDaFolha() {
  QStringList codigos;
  for (const TRelatorioPorCodigo& r : RelatoriosPorCodigo())
    if (!r.Listagem) codigos << r.Nome;
  return codigos;
}

QStringList NomesDasListagens() {
  QStringList nomes;
  for (const TRelatorioPorCodigo& r : RelatoriosPorCodigo())
    if (r.Listagem) nomes << r.Nome;
  return nomes;
}
