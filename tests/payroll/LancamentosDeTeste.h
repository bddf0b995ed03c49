#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "CadastroPrincipalAberto.h"
#include "DialogosRoteirizados.h"
#include "EntradasEmMemoria.h"
#include "payroll/MovtoFuncionarioCtrl.h"

// A controller on competence 01/2024, type N, over the main register with
// the events a test writes; entries are prepared as the screens prepare
// them, from their event.
class TComLancamentos : public TComCadastroPrincipal {
 protected:
  TComLancamentos() {
    ctrl.DefineCompetencia(QStringLiteral("202401"), 0, 0);
    ctrl.Entradas = std::make_shared<TEntradasEmMemoria>();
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
    base.Consulta(QStringLiteral("DELETE FROM EVENTOS WHERE CODIGO = ?"), {e.codigo});
    base.Consulta(QStringLiteral("INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE, "
                                 "VALORCOEFI, FORMULA, FORMULAINICIAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {8000 + e.codigo, e.codigo, e.descricao, e.tipo, e.coeficiente, e.taxa, e.valorCoeficiente,
                   e.formula, e.formulaInicial});
  }
  std::unique_ptr<TClssLancamento> Prepara(int codigo) {
    auto lancamento = std::make_unique<TClssLancamento>();
    lancamento->Evento.SetCodigo(codigo);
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
  TClssMovtoFuncionarioCtrl ctrl;
};
