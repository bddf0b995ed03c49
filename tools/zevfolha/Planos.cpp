// zevfolha planos: a worker's health-plan payments of a month from the shell.
#include "zevfolha/Planos.h"

#include <QDir>
#include <cstdio>
#include <optional>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "foundation/DialogosDaFerramenta.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/Competencia.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/PlanosDeSaude.h"
#include "payroll/uDMMovimento.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"
#include "payroll/ArmazemDoMes.h"

namespace {

constexpr int kUsoErrado = 2, kNadaAFazer = 3;

struct TOpcoesDosPlanos {
  QString Pasta, Competencia, Codigo, Empresa = QStringLiteral("001");
  std::optional<TPagamentoAoPlano> Pagamento;
};

// A payment to the plan is never below zero.
Moeda ValorDaOpcao(const QString& nome, const QString& texto) {
  const std::optional<Moeda> valor = Moeda::DeTexto(texto);
  if (!valor) Falha(QStringLiteral("%1: \"%2\" não é um valor").arg(nome, texto));
  if (valor->EhNegativo()) Falha(QStringLiteral("%1: \"%2\" é negativo").arg(nome, texto));
  return *valor;
}

TOpcoesDosPlanos LeOpcoesDosPlanos(const QStringList& argumentos) {
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos, {QStringLiteral("--competencia"), QStringLiteral("--codigo"), QStringLiteral("--empresa"),
                   QStringLiteral("--operadora"), QStringLiteral("--titular"), QStringLiteral("--dependente"),
                   QStringLiteral("--valor-dependente")});
  const auto uso = [](const QString& texto) { throw EFalhaDoCalculo(texto, kUsoErrado); };
  TOpcoesDosPlanos o;
  if (lidas.Posicionais.size() != 1) uso(QStringLiteral("planos pede a PASTA"));
  o.Pasta = lidas.Posicionais.at(0);
  if (!lidas.Tem(QStringLiteral("--competencia"))) uso(QStringLiteral("falta a competência (--competencia AAAAMM)"));
  o.Competencia = MesDaOpcao(QStringLiteral("--competencia"), lidas.Valores.value(QStringLiteral("--competencia")),
                             kUsoErrado)
                      .toString(QStringLiteral("yyyyMM"));
  o.Codigo = lidas.Valores.value(QStringLiteral("--codigo"));
  if (o.Codigo.isEmpty()) uso(QStringLiteral("falta o trabalhador (--codigo C)"));
  if (lidas.Tem(QStringLiteral("--empresa"))) o.Empresa = lidas.Valores.value(QStringLiteral("--empresa"));
  const bool operadora = lidas.Tem(QStringLiteral("--operadora"));
  if (!operadora && (lidas.Tem(QStringLiteral("--titular")) || lidas.Tem(QStringLiteral("--dependente"))))
    uso(QStringLiteral("--titular e --dependente vão com --operadora"));
  if (!lidas.Tem(QStringLiteral("--dependente")) && lidas.Tem(QStringLiteral("--valor-dependente")))
    uso(QStringLiteral("--valor-dependente vai com --dependente"));
  if (operadora) {
    if (!lidas.Tem(QStringLiteral("--titular"))) uso(QStringLiteral("--operadora pede --titular VALOR"));
    TPagamentoAoPlano p;
    p.CNPJDaOperadora = lidas.Valores.value(QStringLiteral("--operadora"));
    p.Titular = ValorDaOpcao(QStringLiteral("--titular"), lidas.Valores.value(QStringLiteral("--titular")));
    p.CPFDoDependente = lidas.Valores.value(QStringLiteral("--dependente"));
    if (lidas.Tem(QStringLiteral("--valor-dependente")))
      p.Dependente = ValorDaOpcao(QStringLiteral("--valor-dependente"),
                                  lidas.Valores.value(QStringLiteral("--valor-dependente")));
    o.Pagamento = p;
  }
  return o;
}

int Planos(const TOpcoesDosPlanos& o) {
  TSessaoDaFolha sessao(o.Pasta, o.Empresa);
  const qint32 id = IdDoTrabalhadorPeloCodigo(o.Codigo);
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.DefineCompetencia(o.Competencia, 0, 0);
  AbreOMovimento(ctrl.Competencia());
  LigaAoMovimento(ctrl, DMMovimento());
  TDMMovimento& movimento = DMMovimento();
  // An empty month opens too: its first payment is typed there.
  movimento.AbrePlanoSaudeBrowse(id, o.Competencia);
  if (!movimento.Tabelas().TabelaMovto5PlanSaudeBrowse().Ativa()) Falha(QStringLiteral("os planos de saúde do mês não abriram"));
  if (o.Pagamento) {
    QString erro;
    if (!LancaPagamentoAoPlano(movimento, id, *o.Pagamento, erro)) Falha(erro);
  }
  const QStringList linhas = LinhasDosPlanos(movimento);
  for (const QString& linha : linhas) std::printf("%s\n", linha.toUtf8().constData());
  return linhas.isEmpty() ? kNadaAFazer : 0;
}

}  // namespace

int ComandoPlanos(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("planos"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Planos(LeOpcoesDosPlanos(argumentos)); }, 1);
}
