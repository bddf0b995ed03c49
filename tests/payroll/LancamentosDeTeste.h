#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include <gtest/gtest.h>

#include "CatalogoEmMemoria.h"
#include "DialogosRoteirizados.h"
#include "payroll/MovtoFuncionarioCtrl.h"

// A controller on competence 01/2024, type N, over the shipped catalogue in
// memory with the events a test writes (no database); entries are prepared
// as the screens prepare them, from their event.
class TComLancamentos : public ::testing::Test {
 protected:
  TComLancamentos() {
    ctrl.DefineCompetencia(QStringLiteral("202401"), 0, 0);
    ctrl.Entradas = catalogo.Entradas();
  }

  struct TEventoDeTeste {
    int codigo;
    QString coeficiente = QStringLiteral("T");
    double taxa = 0;  // the rate ("T", "H", "D") or the quantity ("V")
    double valorCoeficiente = 0;
    QString formula;
    QString formulaInicial;
    QString descricao = QStringLiteral("EVENTO DE TESTE");
    QString tipo = QStringLiteral("P");
  };
  void GravaEvento(const TEventoDeTeste& e) {
    // The shipped event of the code gives way to this one.
    catalogo.Substitui({{"IDEVENTO", 8000 + e.codigo},
                        {"CODIGO", e.codigo},
                        {"DESCRICAO", e.descricao},
                        {"TIPO", e.tipo},
                        {"COEFICIENTE", e.coeficiente},
                        {"QUANTIDADE", e.taxa},
                        {"VALORCOEFI", e.valorCoeficiente},
                        {"FORMULA", e.formula},
                        {"FORMULAINICIAL", e.formulaInicial}});
    ctrl.Entradas = catalogo.Entradas();
  }
  std::unique_ptr<TClssLancamento> Prepara(int codigo) {
    auto lancamento = std::make_unique<TClssLancamento>();
    lancamento->Evento.DefineCodigoSemProcurar(codigo);
    EXPECT_TRUE(ctrl.CarregaEvento(*lancamento)) << codigo;
    return lancamento;
  }
  // An entry of the current type with its amount, as the month was read.
  void Entra(const char* natureza, const Moeda& valor, int codigo = -1) {
    auto lancamento = codigo >= 0 ? Prepara(codigo) : std::make_unique<TClssLancamento>();
    lancamento->TIPO = QString::fromLatin1(natureza);
    lancamento->VALOR = valor;
    ctrl.TipoMovtoAtual()->AdicionaLancamento(std::move(lancamento));
  }

  static Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }
  static TNumeroDecimal N(const char* texto) { return TNumeroDecimal::DeTexto(QString::fromLatin1(texto)).value(); }
  // Memo lines, each ended by a carriage return.
  static QString Memo(const QStringList& linhas) {
    QString memo;
    for (const QString& linha : linhas) memo += linha + QChar(13);
    return memo;
  }

  TDialogosRoteirizados dialogos;
  TCatalogoEmMemoria catalogo;
  TClssMovtoFuncionarioCtrl ctrl;
};
