#include "payroll/CalculoTabelaAutomatica.h"

void TClssCalculoTabelaAutomatica::Limpa() {
  BaseCreditos = Moeda();
  BaseDebitos = Moeda();
  BaseLiquida = Moeda();
  BaseCalculo = Moeda();
  // A blank, not empty: the band column of an automatic entry is never empty.
  Faixa = QStringLiteral(" ");
  Percentual = TNumeroDecimal();
  ValorCalculado = Moeda();
  DeducaoINSS = Moeda();
  Proporcional = false;
}

TRcdAuxCalculo TClssCalculoTabelaAutomatica::Auxiliar() const {
  return {BaseCreditos, BaseDebitos, BaseLiquida, BaseCalculo, Faixa, Percentual, ValorCalculado};
}

void TClssCalculoTabelaAutomatica::DefineDoAuxiliar(const TRcdAuxCalculo& auxiliar) {
  BaseCreditos = auxiliar.BaseCreditos;
  BaseDebitos = auxiliar.BaseDebitos;
  BaseLiquida = auxiliar.BaseLiquida;
  BaseCalculo = auxiliar.BaseCalculo;
  Faixa = auxiliar.Faixa;
  Percentual = auxiliar.Percentual;
  ValorCalculado = auxiliar.ValorCalculado;
}
