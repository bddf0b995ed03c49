// zevfolha meses and media: the two calculators of the movement from the shell.
#include "zevfolha/Calculadoras.h"

#include <QDir>
#include <cstdio>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/DialogosDaFerramenta.h"
#include "foundation/ErroDeConversao.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/CalculoDaMedia.h"
#include "payroll/CalculoDeMeses.h"
#include "payroll/Competencia.h"
#include "payroll/ConsultasDaFolha.h"
#include "payroll/DadosDoMovimento.h"
#include "payroll/MediaDo13Salario.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadFuncionarios.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"

namespace {

constexpr int kUsoErrado = 2;

[[noreturn]] void UsoErrado(const QString& texto) { throw EFalhaDoCalculo(texto, kUsoErrado); }

void Imprime(const QString& linha) { std::printf("%s\n", linha.toUtf8().constData()); }

QDate DataDoArgumento(const QString& texto) {
  const QDate data = DataDigitada(texto);
  if (!data.isValid()) Falha(QStringLiteral("\"%1\" não é uma data DD/MM/AAAA").arg(texto));
  return data;
}

int Meses(const QStringList& argumentos) {
  const TOpcoesDoVerbo o = LeOpcoesDoVerbo(argumentos, {}, {QStringLiteral("--quinzena")});
  if (o.Posicionais.size() != 2) UsoErrado(QStringLiteral("meses pede INICIO e FIM (DD/MM/AAAA)"));
  const QDate inicio = DataDoArgumento(o.Posicionais.at(0)), fim = DataDoArgumento(o.Posicionais.at(1));
  try {
    for (const QString& linha : LinhasDoCalculoDeMeses(inicio, fim, o.Marcas.contains(QStringLiteral("--quinzena"))))
      Imprime(linha);
  } catch (const std::runtime_error& erro) {
    Falha(QString::fromUtf8(erro.what()));
  }
  return 0;
}

struct TOpcoesDaMedia {
  QString Pasta, Competencia, Codigo, Empresa = QStringLiteral("001"), Tipo = QStringLiteral("N");
  QString Meses;  // as typed; the union's when not given
  Moeda Adicionais;
};

TOpcoesDaMedia LeOpcoesDaMedia(const QStringList& argumentos) {
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos, {QStringLiteral("--competencia"), QStringLiteral("--codigo"), QStringLiteral("--empresa"),
                   QStringLiteral("--tipo"), QStringLiteral("--meses"), QStringLiteral("--adicionais")});
  TOpcoesDaMedia o;
  if (lidas.Posicionais.size() != 1) UsoErrado(QStringLiteral("media pede a PASTA"));
  o.Pasta = lidas.Posicionais.at(0);
  if (!lidas.Tem(QStringLiteral("--competencia"))) UsoErrado(QStringLiteral("falta a competência (--competencia AAAAMM)"));
  o.Competencia = MesDaOpcao(QStringLiteral("--competencia"), lidas.Valores.value(QStringLiteral("--competencia")), 2)
                      .toString(QStringLiteral("yyyyMM"));
  o.Codigo = lidas.Valores.value(QStringLiteral("--codigo"));
  if (o.Codigo.isEmpty()) UsoErrado(QStringLiteral("falta o trabalhador (--codigo C)"));
  if (lidas.Tem(QStringLiteral("--empresa"))) o.Empresa = lidas.Valores.value(QStringLiteral("--empresa"));
  if (lidas.Tem(QStringLiteral("--tipo"))) {
    o.Tipo = lidas.Valores.value(QStringLiteral("--tipo")).toUpper();
    if (o.Tipo != QLatin1String("N") && o.Tipo != QLatin1String("D")) UsoErrado(QStringLiteral("--tipo: N ou D"));
  }
  o.Meses = lidas.Valores.value(QStringLiteral("--meses"));
  if (lidas.Tem(QStringLiteral("--adicionais"))) {
    const auto valor = Moeda::DeTexto(lidas.Valores.value(QStringLiteral("--adicionais")));
    if (!valor) Falha(QStringLiteral("--adicionais: \"%1\" não é um valor").arg(lidas.Valores.value(QStringLiteral("--adicionais"))));
    if (valor->EhNegativo())
      Falha(QStringLiteral("--adicionais: \"%1\" é negativo").arg(lidas.Valores.value(QStringLiteral("--adicionais"))));
    o.Adicionais = *valor;
  }
  return o;
}

int Media(const TOpcoesDaMedia& o) {
  TSessaoDaFolha sessao(o.Pasta, o.Empresa);
  const qint32 id = IdDoTrabalhadorPeloCodigo(o.Codigo);
  TClssMovtoFuncionarioCtrl ctrl;
  TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
  if (!funcionario.Localiza(QStringLiteral("IDFUNCIONARIO"), id)) Falha(QStringLiteral("o trabalhador %1 não foi lido").arg(o.Codigo));
  funcionario.LeRegistro();
  // The entry screen's type: "D" for the 13th salary, the vacation's otherwise.
  ctrl.DefineCompetencia(o.Competencia, o.Tipo == QLatin1String("D") ? 3 : 1, 0);
  AbreOMovimento(ctrl.Competencia());
  LigaAoMovimento(ctrl, DMMovimento());
  if (!TArmazemDoMes(ctrl).LeMovimentoDoMes()) Falha(QStringLiteral("o mês do trabalhador não foi lido"));

  const TClssCompetencia& competencia = ctrl.Competencia();
  const TClssDadosFuncionarioNoMes& dados = competencia.DadosDoMes;
  TPedidoDaMedia pedido;
  // The 13th salary's months are the law's, as every road of the 13th takes
  // them; --meses asks for the months before the competence instead.
  if (o.Tipo == QLatin1String("D") && o.Meses.isEmpty()) {
    pedido = PedidoDaMediaDo13(ctrl, ParcelaDaCompetencia(competencia.DataInicial));
  } else {
    QString meses = o.Meses;
    if (meses.isEmpty()) meses = QString::number(MesesPropostosDaMedia(funcionario));
    try {
      pedido.Meses = MesesDaMedia(meses);
    } catch (const EErroDeConversao& erro) {
      Falha(erro.Texto());
    }
    pedido.IdFuncionario = id;
    pedido.TipoMovto = ctrl.Competencia().TipoAtual();
    pedido.Fim = FimDaMedia(competencia.DataInicial);
    pedido.Inicio = InicioDaMedia(pedido.Fim, pedido.Meses);
    pedido.Horas = dados.CARGAHORA;
    pedido.Dias = dados.CARGADIA;
    pedido.SalarioBase = dados.SALARIO;
    pedido.ValorDaQuantidade = ValorPeloMes(ctrl);
  }
  pedido.Adicionais = o.Adicionais;
  TConsultasDaFolha consultas(DMDaEmpresa().ConnectionDaEmpresa());
  TMediaCalculada media;
  try {
    media = CalculaMediaSalarial(consultas, pedido);
  } catch (const std::exception& erro) {
    Falha(QString::fromUtf8(erro.what()));
  }
  Imprime(QStringLiteral("PERIODO;%1;%2;%3").arg(DataDDMMAAAA(pedido.Inicio), DataDDMMAAAA(pedido.Fim)).arg(pedido.Meses));
  for (const QString& linha : media.Memoria) Imprime(linha);
  Imprime(QStringLiteral("SALARIOMEDIO;") + media.Media.Texto(2, QLatin1Char('.')));
  return 0;
}

}  // namespace

int ComandoMeses(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("meses"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Meses(argumentos); }, 1);
}

int ComandoMedia(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("media"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Media(LeOpcoesDaMedia(argumentos)); }, 1);
}
