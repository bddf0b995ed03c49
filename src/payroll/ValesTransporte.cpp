#include "payroll/ValesTransporte.h"

#include <utility>

#include "database/Conexao.h"
#include "database/Tabela.h"
#include "foundation/Numeros.h"
#include "payroll/uDMMovimento.h"

namespace {

QString CodigoDoItinerario(TConexao& principal, const QVariant& id) {
  if (id.isNull() || id.toInt() <= 0) return QString();
  TConsulta q = principal.Executa(QStringLiteral("SELECT CODIGO FROM ITINERARIOS WHERE IDITINERARIO = ?"), {id});
  // The register numbers its itineraries; the grid shows them in three digits.
  return q.next() ? StrZero(q.value(0), 3) : QString();
}

}  // namespace

bool GeraMesmaQuantidadeDeVales(TDMMovimento& modulo, int quantidade) {
  TTabela& vales = modulo.Tabelas().TabelaValeTransporteBrowse();
  if (!vales.Ativa() || vales.Vazia()) return true;
  const int linhaAntes = vales.Linha();
  // Every row pending first, then one write: the checks of all run before
  // any row goes to the table.
  auto depoisDeGravar = std::exchange(vales.AfterPost, nullptr);
  bool gravou = false;
  try {
    for (vales.Primeiro(); !vales.Fim(); vales.Proximo()) {
      if (vales.Valor(QStringLiteral("IDITINERARIO1")).toInt() <= 0) continue;
      vales.Edita();
      vales.DefineValor(QStringLiteral("NUMVALETRANSPORTE1"), quantidade);
      if (!vales.Grava()) break;
    }
    gravou = vales.AplicaAlteracoes();
  } catch (...) {
    vales.AfterPost = std::move(depoisDeGravar);
    throw;
  }
  vales.AfterPost = std::move(depoisDeGravar);
  if (linhaAntes >= 0 && linhaAntes < vales.Quantidade()) vales.MoveParaLinha(linhaAntes);
  return gravou;
}

QStringList LinhasDosVales(TDMMovimento& modulo, TConexao& principal) {
  TTabela& vales = modulo.Tabelas().TabelaValeTransporteBrowse();
  QStringList linhas;
  if (!vales.Ativa()) return linhas;
  for (vales.Primeiro(); !vales.Fim(); vales.Proximo())
    linhas << QStringList{vales.Valor(QStringLiteral("CODIGO")).toString().trimmed(),
                          vales.Valor(QStringLiteral("NOME")).toString().trimmed(),
                          CodigoDoItinerario(principal, vales.Valor(QStringLiteral("IDITINERARIO1"))),
                          CodigoDoItinerario(principal, vales.Valor(QStringLiteral("IDITINERARIO2"))),
                          QString::number(vales.Valor(QStringLiteral("NUMVALETRANSPORTE1")).toInt())}
                  .join(QLatin1Char(';'));
  return linhas;
}
