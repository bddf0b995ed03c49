// zevfolha vales: the month's transport vouchers from the shell.
#include "zevfolha/Vales.h"

#include <QDir>
#include <cstdio>
#include <optional>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/DialogosDaFerramenta.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/Competencia.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/ValesTransporte.h"
#include "payroll/uDMMovimento.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"
#include "payroll/ArmazemDoMes.h"

namespace {

constexpr int kUsoErrado = 2, kNadaAFazer = 3;

struct TOpcoesDosVales {
  QString Pasta, Competencia, Empresa = QStringLiteral("001");
  std::optional<int> Quantidade;
};

TOpcoesDosVales LeOpcoesDosVales(const QStringList& argumentos) {
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos, {QStringLiteral("--competencia"), QStringLiteral("--empresa"), QStringLiteral("--quantidade")});
  TOpcoesDosVales o;
  if (lidas.Posicionais.size() != 1) throw EFalhaDoCalculo(QStringLiteral("vales pede a PASTA"), kUsoErrado);
  o.Pasta = lidas.Posicionais.at(0);
  if (!lidas.Tem(QStringLiteral("--competencia")))
    throw EFalhaDoCalculo(QStringLiteral("falta a competência (--competencia AAAAMM)"), kUsoErrado);
  o.Competencia = MesDaOpcao(QStringLiteral("--competencia"), lidas.Valores.value(QStringLiteral("--competencia")),
                             kUsoErrado)
                      .toString(QStringLiteral("yyyyMM"));
  if (lidas.Tem(QStringLiteral("--empresa"))) o.Empresa = lidas.Valores.value(QStringLiteral("--empresa"));
  if (lidas.Tem(QStringLiteral("--quantidade"))) {
    const QString texto = lidas.Valores.value(QStringLiteral("--quantidade"));
    bool ok = false;
    const int quantidade = texto.toInt(&ok);
    if (!ok || quantidade < 0) Falha(QStringLiteral("--quantidade: \"%1\" não é um número inteiro").arg(texto));
    o.Quantidade = quantidade;
  }
  return o;
}

int Vales(const TOpcoesDosVales& o) {
  TSessaoDaFolha sessao(o.Pasta, o.Empresa);
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.DefineCompetencia(o.Competencia, 0, 0);
  // The browses open on the competence and its month, as the screen opened
  // from the entry screen shows them.
  AbreOMovimento(ctrl.Competencia());
  LigaAoMovimento(ctrl, DMMovimento());
  if (o.Quantidade && !GeraMesmaQuantidadeDeVales(DMMovimento(), *o.Quantidade))
    Falha(QStringLiteral("as quantidades não foram gravadas"));
  const QStringList linhas = LinhasDosVales(DMMovimento(), DMPrincipal().ConnectionPrincipal());
  for (const QString& linha : linhas) std::printf("%s\n", linha.toUtf8().constData());
  std::printf("TOTAL;%d\n", static_cast<int>(linhas.size()));
  return linhas.isEmpty() ? kNadaAFazer : 0;
}

}  // namespace

int ComandoVales(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("vales"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Vales(LeOpcoesDosVales(argumentos)); }, 1);
}
