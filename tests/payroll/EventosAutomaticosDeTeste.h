#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/Moeda.h"
#include "payroll/MovtoFuncionarioCtrl.h"

// The events the automatic-events tests give the catalogue in place of the
// shipped ones of the same codes: a salary, a 13th salary and a vacation
// event that count for every tax, and the automatic events themselves.
struct TEventoAutomaticoDeTeste {
  int codigo;
  const char* descricao;
  const char* tipo;
  const char* flags;  // INSS IRRF FGTS SALFAMILIA E13NARESCI
};
inline constexpr TEventoAutomaticoDeTeste kEventosAutomaticosDeTeste[] = {
    {1, "SALARIO", "S", "SSSSN"},        {913, "13 SALARIO", "P", "SSSNS"},    {946, "FERIAS VENCIDAS", "P", "SSNNN"},
    {921, "IRRF", "D", "NNNNN"},         {922, "INSS", "D", "NNNNN"},          {924, "SALARIO FAMILIA", "P", "NNNNN"},
    {925, "INSS AUTONOMO", "D", "NNNNN"}, {927, "INSS 13", "D", "NNNNN"},      {928, "IRRF AUTONOMO", "D", "NNNNN"},
    {930, "IRRF 13", "D", "NNNNN"}};

// The tests' worker, Ana, admitted on 01/01/2020, of that key, FGTS category
// and special-retirement exposure.
inline void PoeTrabalhadoraDeTeste(TClssCadFuncionarios& f, qint32 id, const QString& categoria,
                                   const QString& exposicao) {
  f.Id = id;
  f.Codigo = QStringLiteral("    7-0");
  f.Nome = QStringLiteral("ANA");
  f.Admissao = QDate(2020, 1, 1);
  f.CatNoFGTS = categoria;
  f.SefipExpostoAgtNocivo = exposicao;
}

inline Moeda MoedaDeTeste(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }

// An entry of the event of `codigo` in the controller's current type.
inline TClssLancamento& AdicionaAoTipo(TClssMovtoFuncionarioCtrl& ctrl, int codigo, const char* subTipo,
                                       const char* valor) {
  auto lancamento = std::make_unique<TClssLancamento>();
  lancamento->Evento.DefineCodigoSemProcurar(codigo);
  EXPECT_TRUE(ctrl.CarregaEvento(*lancamento)) << codigo;
  lancamento->SUBTIPOMOVTO = QString::fromLatin1(subTipo);
  lancamento->VALOR = MoedaDeTeste(valor);
  return ctrl.TipoMovtoAtual()->AdicionaLancamento(std::move(lancamento));
}

// "code|sub-type|amount" of the current type's entries, in order.
inline QStringList EntradasDoTipo(TClssMovtoFuncionarioCtrl& ctrl) {
  QStringList linhas;
  for (const auto& l : ctrl.TipoMovtoAtual()->Lancamentos)
    linhas << QStringLiteral("%1|%2|%3").arg(l->Evento.Codigo()).arg(l->SUBTIPOMOVTO, l->VALOR.Texto(2, '.'));
  return linhas;
}
