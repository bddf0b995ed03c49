// zevfolha resumo: the home screen's month summary from the shell.
#include "zevfolha/Resumo.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>

#include "datamodules/uDMEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/DialogosDaFerramenta.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"

namespace {

constexpr int kUsoErrado = 2, kNadaAMostrar = 3;

struct TOpcoesDoResumo {
  QString Pasta;
  QDate Data;
  QString Empresa = QStringLiteral("001");
};

[[noreturn]] void UsoErrado(const QString& texto) { throw EFalhaDoCalculo(texto, kUsoErrado); }

TOpcoesDoResumo LeOpcoes(const QStringList& argumentos) {
  TOpcoesDoResumo o;
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos, {QStringLiteral("--data"), QStringLiteral("--empresa")}, {}, 1,
      [&o](const QString& nome, const QString& valor) {
        if (nome == QLatin1String("--data")) {
          o.Data = DataDigitada(valor);
          if (!o.Data.isValid()) UsoErrado(QStringLiteral("%1: \"%2\" não é uma data DD/MM/AAAA").arg(nome, valor));
        } else {
          if (valor.isEmpty()) UsoErrado(nome + QStringLiteral(": código vazio"));
          o.Empresa = valor;
        }
      });
  o.Pasta = lidas.Posicionais.value(0);
  if (o.Pasta.isEmpty()) UsoErrado(QStringLiteral("falta a PASTA"));
  if (!o.Data.isValid()) UsoErrado(QStringLiteral("falta a data (--data DD/MM/AAAA)"));
  return o;
}

QString SemBrancosNoFim(const QString& texto) {
  static const QRegularExpression kFim(QStringLiteral("\\s+$"));
  return QString(texto).remove(kFim);
}

int Resumo(const TOpcoesDoResumo& o) {
  TSessaoDaFolha sessao(o.Pasta, o.Empresa);
  DataAtual = o.Data;
  CriaDMMovimento();
  if (!DMMovimento().AbreTabelas()) Falha(QStringLiteral("as tabelas do movimento não abriram"));
  QString erro;
  const QList<TLinhaDoResumo> linhas = DMMovimento().Resumo().MostraResumoMovimentacoes(DataAtual, erro);
  if (!erro.isEmpty()) Mensagem(erro);
  for (const TLinhaDoResumo& l : linhas) {
    const QString linha = QStringList{SemBrancosNoFim(l.Tipo), SemBrancosNoFim(l.Codigo), SemBrancosNoFim(l.Nome),
                                      SemBrancosNoFim(l.Movimentacao)}
                              .join(QLatin1Char(';'));
    std::printf("%s\n", linha.toUtf8().constData());
  }
  return linhas.isEmpty() ? kNadaAMostrar : 0;
}

}  // namespace

int ComandoResumo(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("resumo"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Resumo(LeOpcoes(argumentos)); }, 1);
}
