// zevfolha transporta: the stored vacation of a worker's competence carried
// to the monthly receipts and the payment month, as the entry screen's
// "Transporta ao Recibo" does it.
#include "zevfolha/Transporta.h"

#include <QDir>
#include <cstdio>

#include "datamodules/CodigoDoFuncionario.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/Datas.h"
#include "foundation/DialogosDaFerramenta.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/MovimentCamadaDeServicos.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadFuncionarios.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"

namespace {

constexpr int kUsoErrado = 2, kNadaAFazer = 3;

struct TOpcoesDoTransporte {
  QString Pasta;
  QString Competencia;
  QString Empresa = QStringLiteral("001");
  QString Codigo = QStringLiteral("1");
};

[[noreturn]] void UsoErrado(const QString& texto) { throw EFalhaDoCalculo(texto, kUsoErrado); }

TOpcoesDoTransporte LeOpcoes(const QStringList& argumentos) {
  TOpcoesDoTransporte o;
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos, {QStringLiteral("--competencia"), QStringLiteral("--empresa"), QStringLiteral("--codigo")}, {}, 1,
      [&o](const QString& nome, const QString& valor) {
        if (nome == QLatin1String("--competencia")) {
          o.Competencia = MesDaOpcao(nome, valor, kUsoErrado).toString(QStringLiteral("yyyyMM"));
        } else {
          if (valor.isEmpty()) UsoErrado(nome + QStringLiteral(": código vazio"));
          (nome == QLatin1String("--empresa") ? o.Empresa : o.Codigo) = valor;
        }
      });
  o.Pasta = lidas.Posicionais.value(0);
  if (o.Pasta.isEmpty()) UsoErrado(QStringLiteral("falta a PASTA"));
  if (o.Competencia.isEmpty()) UsoErrado(QStringLiteral("falta a competência (--competencia AAAAMM)"));
  return o;
}

// Every stored entry of the worker's month and type, in the browse's order.
void ImprimeOsLancamentos(qint32 idFuncionario, const QString& anoMes, const QString& tipo) {
  TDMMovimento& movimento = DMMovimento();
  movimento.Lancamentos().AbreLancamentosBrowse(idFuncionario, anoMes, tipo);
  const TTabela& browse = movimento.Tabelas().TabelaMovBrowse();
  const TDadosDaTabela& dados = *browse.Dados();
  const auto coluna = [&dados](const char* nome) { return dados.IndiceDaColuna(QString::fromLatin1(nome)); };
  const int evento = coluna("EVENTO"), subTipo = coluna("SUBTIPOMOVTO"), quantidade = coluna("QUANTIDADE"),
            valor = coluna("VALOR"), data = coluna("DATA");
  const auto decimal = [](const QVariant& v) {
    const std::optional<Moeda> m = Moeda::DeTexto(v.toString());
    return (m ? *m : Moeda()).Texto(2, QLatin1Char('.'));
  };
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QVariantList& v = dados.Valores(i);
    const QString linha = QStringList{anoMes, tipo, v.at(evento).toString(), v.at(subTipo).toString().trimmed(),
                                      decimal(v.at(quantidade)), decimal(v.at(valor)),
                                      v.at(data).isNull() ? QString() : DataDDMMAAAA(v.at(data).toDate())}
                              .join(QLatin1Char(';'));
    std::printf("%s\n", linha.toUtf8().constData());
  }
}

int Transporta(const TOpcoesDoTransporte& o, TDialogosDaFerramenta&) {
  TSessaoDaFolha sessao(o.Pasta, o.Empresa);

  TClssMovtoFuncionarioCtrl ctrl;
  TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
  const std::optional<TTrabalhadorDoCodigo> trabalhador =
      TrabalhadorPeloCodigo(DMDaEmpresa().ConnectionDaEmpresa(), o.Codigo);
  if (!trabalhador || !funcionario.Localiza(QStringLiteral("IDFUNCIONARIO"), trabalhador->Id))
    Falha(QStringLiteral("Erro: Codigo do trabalhador não encontrado!"));
  funcionario.LeRegistro();
  ctrl.DefineCompetencia(o.Competencia, 1, 0);
  AbreOMovimento(ctrl.Competencia());
  LigaAoMovimento(ctrl, DMMovimento());
  if (!TArmazemDoMes(ctrl).LeMovimentoDoMes()) Falha(QStringLiteral("o movimento do mês não foi lido"));

  switch (TransportaFeriasAoRecibo(ctrl)) {
    case TResultadoDoTransporte::NadaATransportar:
      return kNadaAFazer;
    case TResultadoDoTransporte::Recusado:
      return 1;
    case TResultadoDoTransporte::Transportado:
      break;
  }
  const TMesesDoTransporte meses = TTransporteDeFerias::Meses(ctrl);
  for (const QString& mes : meses.MesesDoGozo) ImprimeOsLancamentos(funcionario.Id, mes, QStringLiteral("N"));
  ImprimeOsLancamentos(funcionario.Id, meses.Competencia, QStringLiteral("F"));
  ImprimeOsLancamentos(funcionario.Id, meses.MesDoPagamento, QStringLiteral("G"));
  return 0;
}

}  // namespace

int ComandoTransporta(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("transporta"));
  return RodaVerboDaFolha(
      [&](TDialogosDaFerramenta& dialogos) { return Transporta(LeOpcoes(argumentos), dialogos); }, 1);
}
