// zevfolha resumo: the home screen's month summary from the shell.
#include "zevfolha/Resumo.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>

#include "app/uDMEmpresa.h"
#include "foundation/DialogosDaFerramenta.h"
#include "foundation/Globais.h"
#include "payroll/uDMMovimento.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"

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
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos.at(i);
    if (!argumento.startsWith(QLatin1String("--"))) {
      if (!o.Pasta.isEmpty()) UsoErrado(QStringLiteral("argumento a mais: \"%1\"").arg(argumento));
      o.Pasta = argumento;
      continue;
    }
    const int igual = argumento.indexOf(QLatin1Char('='));
    const QString nome = igual < 0 ? argumento : argumento.left(igual);
    if (nome != QLatin1String("--data") && nome != QLatin1String("--empresa"))
      UsoErrado(QStringLiteral("opção desconhecida: %1").arg(nome));
    QString valor;
    if (igual >= 0) {
      valor = argumento.mid(igual + 1);
    } else {
      if (i + 1 >= argumentos.size()) UsoErrado(QStringLiteral("%1 pede um valor").arg(nome));
      valor = argumentos.at(++i);
    }
    valor = valor.trimmed();
    if (nome == QLatin1String("--data")) {
      o.Data = QDate::fromString(valor, QStringLiteral("dd/MM/yyyy"));
      if (!o.Data.isValid()) UsoErrado(QStringLiteral("%1: \"%2\" não é uma data DD/MM/AAAA").arg(nome, valor));
    } else {
      if (valor.isEmpty()) UsoErrado(nome + QStringLiteral(": código vazio"));
      o.Empresa = valor;
    }
  }
  if (o.Pasta.isEmpty()) UsoErrado(QStringLiteral("falta a PASTA"));
  if (!o.Data.isValid()) UsoErrado(QStringLiteral("falta a data (--data DD/MM/AAAA)"));
  return o;
}

QString SemBrancosNoFim(const QString& texto) {
  static const QRegularExpression kFim(QStringLiteral("\\s+$"));
  return QString(texto).remove(kFim);
}

int Resumo(const TOpcoesDoResumo& o) {
  const QString base = QDir(o.Pasta).absolutePath();
  CriaABaseQuandoFalta(base);
  TSessaoSemJanela sessao(base);
  TFimDoMovimento fimDoMovimento;
  AbreAEmpresaDaFolha(o.Empresa, QString());
  if (!DMDaEmpresa().AbreTabelas()) Falha(QStringLiteral("as tabelas da empresa não abriram"));
  DataAtual = o.Data;
  CriaDMMovimento();
  if (!DMMovimento().AbreTabelas()) Falha(QStringLiteral("as tabelas do movimento não abriram"));
  const QList<TLinhaDoResumo> linhas = DMMovimento().MostraResumoMovimentacoes(DataAtual);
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
