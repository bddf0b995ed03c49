#include "registers/FuncionarioParaOESocial.h"

#include <QStringList>
#include <memory>
#include <utility>

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "database/LinhasAvulsas.h"
#include "datamodules/uDMEmpresa.h"
#include "registers/CadDependente.h"
#include "registers/CadFuncionarios.h"
#include "registers/ValoresDaLinha.h"
#include "registers/eSocialTrabalhador.h"

namespace {

// `marcas` places for the keys: one statement text (prepared once) for every
// block, the last one filled up with its last key again.
QString Marcas() {
  QStringList marcas;
  for (int i = 0; i < TFuncionariosParaOESocial::kPorBloco; ++i) marcas << QStringLiteral("?");
  return marcas.join(QLatin1Char(','));
}

const QString& ConsultaDosFuncionarios() {
  static const QString sql = [] {
    QStringList colunas{QStringLiteral("IDFUNCIONARIO"), QStringLiteral("CODIGO"), QStringLiteral("NOME")};
    for (const QString& c : ColunasDoESocialDoFuncionario())
      if (!colunas.contains(c)) colunas << c;
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM TRABALHADOR WHERE IDFUNCIONARIO IN (") + Marcas() + QLatin1Char(')');
  }();
  return sql;
}

// In the order the dependants register gives them for each worker: the same
// table, each worker's rows in the order the file gives them.
const QString& ConsultaDosDependentes() {
  static const QString sql =
      QStringLiteral("SELECT IDFILHO, IDFUNCIONARIO, TPDEP, NMDEP, DTNASCTO, CPFDEP, DEPIRRF, DEPSF, INCTRAB "
                     "FROM FILHOS WHERE FILHOS.IDFUNCIONARIO IN (") +
      Marcas() + QLatin1Char(')');
  return sql;
}

}  // namespace

TFuncionariosParaOESocial::TFuncionariosParaOESocial(QList<int> ids) : m_ids(std::move(ids)) {
  for (qsizetype i = 0; i < m_ids.size(); ++i) m_lugarNaLista.insert(m_ids.at(i), i);
}

TFuncionariosParaOESocial::~TFuncionariosParaOESocial() = default;

void TFuncionariosParaOESocial::LeOBlocoDe(int idFuncionario) {
  m_linhas.reset();
  m_linhaDoId.clear();
  m_dependentes.clear();
  const qsizetype inicio = m_lugarNaLista.value(idFuncionario, -1);
  QVariantList chaves;
  if (inicio < 0) {
    chaves << idFuncionario;
  } else {
    for (qsizetype i = inicio; i < m_ids.size() && chaves.size() < kPorBloco; ++i) chaves << m_ids.at(i);
  }
  while (chaves.size() < kPorBloco) chaves << chaves.last();
  TConexaoDireta& direta = DMDaEmpresa().ConnectionDaEmpresa().ConexaoDireta();
  TConexaoDireta::TLinhas lidas = direta.Consulta(ConsultaDosFuncionarios(), chaves);
  TConexaoDireta::TLinhas filhos = direta.Consulta(ConsultaDosDependentes(), chaves);
  const int colunaDoId = lidas.Coluna(QStringLiteral("IDFUNCIONARIO"));
  for (size_t i = 0; i < lidas.Valores.size(); ++i)
    m_linhaDoId.insert(lidas.Valores[i].at(colunaDoId).toInt(), static_cast<int>(i));
  m_linhas = std::make_unique<TLinhasAvulsas>(lidas.Colunas, std::move(lidas.Valores));
  m_colunasDosDependentes = filhos.Colunas;
  const int donoDoFilho = filhos.Coluna(QStringLiteral("IDFUNCIONARIO"));
  for (QVariantList& filho : filhos.Valores) {
    const int dono = filho.at(donoDoFilho).toInt();
    m_dependentes[dono].push_back(std::move(filho));
  }
  // A key the block did not bring is no worker's: known, not read again.
  for (const QVariant& chave : chaves)
    if (!m_linhaDoId.contains(chave.toInt())) m_linhaDoId.insert(chave.toInt(), -1);
}

bool TFuncionariosParaOESocial::Le(TClssCadFuncionarios& f, int idFuncionario) {
  f.Limpa();
  if (!m_linhaDoId.contains(idFuncionario)) LeOBlocoDe(idFuncionario);
  const int linha = m_linhaDoId.value(idFuncionario, -1);
  if (linha < 0) return false;
  TLinhasAvulsas& lida = *m_linhas;
  lida.MoveParaLinha(linha);
  f.Id = InteiroDaLinha(lida, "IDFUNCIONARIO");
  f.Codigo = TextoDaLinha(lida, "CODIGO");
  f.Nome = TextoDaLinha(lida, "NOME");
  const auto seus = m_dependentes.find(idFuncionario);
  if (seus != m_dependentes.end() && !seus->empty()) {
    TLinhasAvulsas dependentes(m_colunasDosDependentes, std::move(*seus));
    m_dependentes.erase(seus);
    for (dependentes.Primeiro(); !dependentes.Fim(); dependentes.Proximo()) {
      auto dependente = std::make_unique<TClssCadDependente>();
      ClssCadDependenteLeRegistro(*dependente, dependentes);
      f.Dependentes.push_back(std::move(dependente));
    }
  }
  f.Encontrado = true;
  LeESocialDoFuncionario(f, lida);
  return true;
}

bool LeFuncionarioParaOESocial(TClssCadFuncionarios& f, int idFuncionario) {
  return TFuncionariosParaOESocial({idFuncionario}).Le(f, idFuncionario);
}
