// zevfolha repete-tabelas: the tax tables of one month copied to another, as
// the "Repete as Tabelas" form copies them.
#include "zevfolha/RepeteTabelas.h"

#include <QDir>
#include <cstdio>

#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/DialogosDaFerramenta.h"
#include "foundation/Globais.h"
#include "registers/FaixasDeImposto.h"
#include "registers/SessaoSemJanela.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"

namespace {

[[noreturn]] void UsoErrado(const QString& texto) { UsoErradoDoVerbo(texto); }

// The last day of the month "AAAAMM": tax tables are dated so.
QDate FimDoMes(const QString& opcao, const QString& valor) {
  return MesDaOpcao(opcao, valor, 2).addMonths(1).addDays(-1);
}

int Repete(const QStringList& argumentos) {
  QDate de, para;
  const QString pasta = LeArgumentosDoVerbo(argumentos, {QStringLiteral("--de"), QStringLiteral("--para")}, {},
                                            [&](const QString& nome, const QString& valor) {
                                              (nome == QLatin1String("--de") ? de : para) = FimDoMes(nome, valor);
                                            });
  if (!de.isValid() || !para.isValid()) UsoErrado(QStringLiteral("faltam os meses (--de AAAAMM --para AAAAMM)"));
  const QString base = QDir(pasta).absolutePath();
  ExigeABase(base);
  TSessaoSemJanela sessao(base);
  UsuarioAtual = QStringLiteral("ZEVFOLHA  ");
  NivelDoUsuario = 0;
  if (!DMPrincipal().AbreTabelas()) Falha(QStringLiteral("os registros principais não abriram"));
  // The routine tells its own refusals ("Erro: não ha tabela em ...", "Erro: Ja existem tabelas em ...").
  if (!RepeteTabelas(para, de)) return 1;
  const QVariant linhas =
      DMPrincipal().ConnectionPrincipal().Valor(QStringLiteral("SELECT COUNT(*) FROM TABELA1 WHERE DATA = ?"), {para});
  std::printf("TABELAS;%s;%s\n", qPrintable(para.toString(QStringLiteral("dd/MM/yyyy"))),
              qPrintable(linhas.toString()));
  return 0;
}

}  // namespace

int ComandoRepeteTabelas(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("repete-tabelas"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta&) { return Repete(argumentos); }, 1);
}
