// zevfolha grrf and seguro-desemprego: the two files of a dismissed worker
// from the shell, as their forms write them: the period and the worker
// chosen, "&Ok".
#include "zevfolha/Grrf.h"

#include <cstdio>

#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/DialogosDaFerramenta.h"
#include "reports/uDMRelatorios.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"
#include "zevfolha/Sefip.h"

namespace {

[[noreturn]] void Uso(const QString& texto) { throw EFalhaDoCalculo(texto, 2); }

struct TOpcoesDaGRRF {
  QString Pasta, Competencia, Trabalhador, Empresa = QStringLiteral("001");
  bool Tomador = false;
  QDate DataFGTS;
};

TOpcoesDaGRRF LeOpcoes(const QStringList& argumentos, bool grrf) {
  TOpcoesDaGRRF o;
  QStringList comValor{QStringLiteral("--competencia"), QStringLiteral("--trabalhador"), QStringLiteral("--empresa")};
  if (grrf) comValor << QStringLiteral("--data-fgts");
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos, comValor, grrf ? QStringList{QStringLiteral("--tomador")} : QStringList{}, 1,
      [&o](const QString& a, const QString& v) {
        if (a == QLatin1String("--competencia")) o.Competencia = v;
        else if (a == QLatin1String("--trabalhador")) o.Trabalhador = v;
        else if (a == QLatin1String("--empresa")) o.Empresa = v;
        else {
          o.DataFGTS = DataDigitada(v);
          if (!o.DataFGTS.isValid()) Uso(QStringLiteral("--data-fgts: \"%1\" não é uma data dd/mm/aaaa").arg(v));
        }
      });
  o.Pasta = lidas.Posicionais.value(0);
  o.Tomador = lidas.Marcas.contains(QStringLiteral("--tomador"));
  if (o.Pasta.isEmpty()) Uso(QStringLiteral("falta a PASTA"));
  const int mes = o.Competencia.mid(4).toInt();
  if (o.Competencia.size() != 6 || o.Competencia.left(4).toInt() < 1901 || mes < 1 || mes > 12)
    Uso(QStringLiteral("--competencia: \"%1\" não é AAAAMM").arg(o.Competencia));
  if (o.Trabalhador.isEmpty()) Uso(QStringLiteral("falta --trabalhador"));
  return o;
}

int Termina(TResultadoDoArquivoLegal resultado, const QString& arquivo, int linhas) {
  switch (resultado) {
    case TResultadoDoArquivoLegal::Gravado:
      std::printf("ARQUIVO;%s;%d\n", arquivo.toUtf8().constData(), linhas);
      return 0;
    case TResultadoDoArquivoLegal::Vazio:
      return 3;
    default:
      return 1;
  }
}

int Grrf(const TOpcoesDaGRRF& o) {
  const QDate inicio(o.Competencia.left(4).toInt(), o.Competencia.mid(4).toInt(), 1);
  const QDate fim = UltimoDiaDoMes(inicio);
  return RodaNaEmpresa(o.Pasta, o.Empresa, fim, [&] {
    TDMRelatorios& dm = DMRelatorios();
    TDadosDaGRRF dados;
    dados.Periodo = fim.toString(QStringLiteral("MM/yyyy"));
    dados.DataInicial = inicio;
    dados.DataFinal = fim;
    dados.DataRecolhimentoFGTS = o.DataFGTS;
    dados.Tomador = o.Tomador;
    const QString codigo = CodigoDoCadastro(o.Trabalhador);
    dados.AvisoPrevio = dm.AvisoPrevioGRRF(codigo, codigo, inicio, fim);
    dm.AbreFuncionariosGRRF(o.Competencia, codigo, inicio, fim, codigo);
    const TResultadoDoArquivoLegal resultado = dm.GeraArquivoGRRF(dados);
    return Termina(resultado, dm.ArquivoGRRF, dm.LinhasDaGRRF);
  });
}

int SeguroDesemprego(const TOpcoesDaGRRF& o) {
  const QDate inicio(o.Competencia.left(4).toInt(), o.Competencia.mid(4).toInt(), 1);
  const QDate fim = UltimoDiaDoMes(inicio);
  return RodaNaEmpresa(o.Pasta, o.Empresa, fim, [&] {
    TDMRelatorios& dm = DMRelatorios();
    const QString codigo = CodigoDoCadastro(o.Trabalhador);
    dm.SelecionaDadosSeguroDesemprego(o.Competencia, codigo, inicio, fim, codigo);
    const TResultadoDoArquivoLegal resultado = dm.GeraArquivoSeguroDesemprego();
    return Termina(resultado, dm.ArquivoSeguroDesemprego, dm.LinhasDoSeguroDesemprego);
  });
}

}  // namespace

int ComandoSeguroDesemprego(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("seguro-desemprego"));
  return RodaVerboDaFolha(
      [&](TDialogosDaFerramenta&) { return SeguroDesemprego(LeOpcoes(argumentos, false)); }, 1);
}

int ComandoGrrf(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("grrf"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Grrf(LeOpcoes(argumentos, true)); }, 1);
}
