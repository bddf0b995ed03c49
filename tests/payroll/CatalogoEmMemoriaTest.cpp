#include <gtest/gtest.h>

#include <set>

#include "CadastroPrincipalAberto.h"
#include "CatalogoEmMemoria.h"
#include "datamodules/RegistrosPrincipais.h"
#include "registers/SementesDasFaixas.h"

// The calculation tests that run without a database trust the catalogue and
// the bands made in memory to be a new database's: this one builds the
// database and holds them side by side.
namespace {

// What the payroll reads of an event, as one line to compare. The eSocial
// natures and incidence codes are left out: older upgrade steps rewrote some
// of them on the rows and no calculation reads them.
QString DoCalculo(const TClssCadEventos& e) {
  return QStringList({QString::number(e.Codigo()), e.Descricao, e.Tipo, e.Coeficiente, QString::number(e.Quantidade),
                      QString::number(e.Taxa), e.PedeQuantidade ? "S" : "N", QString::number(e.ValorCoeficiente),
                      e.FormulaInicial, e.Formula, e.INSS, e.IRRF, e.FGTS, e.RAIS, e.SalFamilia, e.CodFPAS, e.Ferias,
                      e.E13NaResci, e.MediaFerias, e.Media13Sal, e.ClasseResc, e.Inativo})
      .join(QLatin1Char('|'));
}

QString DaFaixa(const TFaixaDeImposto& f) {
  return QStringList({f.Data.toString(Qt::ISODate), f.Tipo, f.Faixa, f.Teto.Texto(2, '.'), f.Percentual.Texto(2, '.'),
                      f.TetoFinal, f.TetoEfetivo.Texto(2, '.'), f.Dependente.Texto(2, '.'), f.Deducao.Texto(2, '.')})
      .join(QLatin1Char('|'));
}

using CatalogoEmMemoria = TComCadastroPrincipal;

TEST_F(CatalogoEmMemoria, EventosEFaixasDeUmBancoNovo) {
  const TCatalogoEmMemoria memoria;
  TRegistrosPrincipais& registros = DMPrincipal().Registros();

  QStringList doBanco, daMemoria;
  const TEventosDaFolha lidos = LeEventosDaFolha(registros);
  for (const QString& codigo : base.Consulta("SELECT CODIGO FROM EVENTOS ORDER BY CODIGO"))
    doBanco << DoCalculo(*lidos.PorCodigo(codigo.toInt()));
  for (const TClssCadEventos& e : memoria.Eventos()) daMemoria << DoCalculo(e);
  ASSERT_FALSE(doBanco.isEmpty());
  EXPECT_EQ(daMemoria, doBanco);

  std::set<QDate> datas;
  for (const TFaixaSemeada& f : FaixasSemeadas()) datas.insert(f.Data);
  ASSERT_GE(datas.size(), 7u);
  QStringList faixasDoBanco, faixasDaMemoria;
  for (const QDate& data : datas) {
    const TFaixasDoMes lidas = LeFaixasDoMes(registros, data);
    for (const TFaixaDeImposto& f : lidas.Faixas()) faixasDoBanco << DaFaixa(f);
  }
  for (const TFaixaDeImposto& f : memoria.Faixas()) faixasDaMemoria << DaFaixa(f);
  EXPECT_EQ(faixasDaMemoria, faixasDoBanco);
}

}  // namespace
