// Type-N months calculated and saved one after another, as the batch
// generation does them: a salary event with a formula, an extra of 10 % by
// rate, the automatic events (social security, income tax, family allowance,
// FGTS), the month's header and entries written under a savepoint of a batch
// committed every few hundred months. The installation, the company, the
// events and the workers are made first and not timed.
//   ./build/bench/bench_folha [N] [--servidor]     (10 000 months by default)
// With --servidor every database is opened through a Firebird server of the
// bench's own on 127.0.0.1 instead of the embedded engine. On the embedded
// engine the months are set beside their floor (PisoDoBench): the rows they
// wrote, written again into a copy of the files as the months found them, in
// one transaction per file. A month is not
// divided among several processes: measured, 8 of them took 6.5 times as
// long as one (see the README's performance section).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "datamodules/RegistrosPrincipais.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/BDPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/FormulasDoLancamento.h"
#include "payroll/ExecucaoDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/CadEventos.h"
#include "registers/CadFuncionarios.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/RotinasPrincipais.h"
#include "registers/SementesPrincipais.h"
#include "registers/SessaoSemJanela.h"
#include "BaseDoBench.h"
#include "PisoDoBench.h"
#include "ResumoDasLinhas.h"
#include "ServidorFirebird.h"

namespace {

// Where the time goes: the month's reading, the header, the two entries, the
// automatic events and the save, added over the months.
struct TFases {
  static constexpr int kQuantas = 5;
  double segundos[kQuantas] = {};
  QElapsedTimer relogio;
  void Marca(int fase) {
    segundos[fase] += static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    relogio.restart();
  }
};

bool EscreveMes(TClssMovtoFuncionarioCtrl& ctrl, TArmazemDoMes& armazem, TFases& fases);

// One month of one worker, from the reading to the saved rows.
void CalculaMes(qint32 idFuncionario, TFases& fases) {
  fases.relogio.restart();
  TClssMovtoFuncionarioCtrl ctrl;
  LigaAoMovimento(ctrl, DMMovimento());
  ctrl.DefineColetorDeAvisos([](const QString&) {});
  TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
  const QString codigo = QString::number(idFuncionario);
  funcionario.Id = idFuncionario;
  funcionario.Codigo = codigo;
  funcionario.Nome = QStringLiteral("TRABALHADOR ") + codigo;
  funcionario.Admissao = QDate(2020, 1, 1);
  funcionario.CatNoFGTS = QStringLiteral("01");
  funcionario.CargaHora = 220;
  funcionario.CargaDia = 30;
  funcionario.SalarioFixo = Moeda::DeInteiro(2000 + idFuncionario % 6000);
  ctrl.DefineCompetencia(QStringLiteral("202402"), 0, 0);
  TArmazemDoMes armazem(ctrl);
  if (!armazem.LeMovimentoDoMes()) Falha("o mês não foi lido");
  fases.Marca(0);
  ctrl.Competencia().DadosDoMes.FILHOS = idFuncionario % 3;
  if (!GravaOMes(DMMovimento(), armazem.MesDoMovimento(), [&] { return EscreveMes(ctrl, armazem, fases); }))
    Falha("mês recusado");
  fases.Marca(4);
}

// What the month's save writes: its header, its entries calculated, and both again.
bool EscreveMes(TClssMovtoFuncionarioCtrl& ctrl, TArmazemDoMes& armazem, TFases& fases) {
  TClssDadosFuncionarioNoMes& dados = ctrl.Competencia().DadosDoMes;
  if (!armazem.PreparaCabecalhoDoMes() || !dados.GravaNoCabecalho(MovimentoDe(ctrl).Cabecalho())) Falha("cabeçalho recusado");
  fases.Marca(1);
  TClssTipoMovto& tipo = *ctrl.TipoMovtoAtual();
  for (const auto& [evento, quantidade] : {std::pair{1, 0}, std::pair{2, 0}}) {
    auto lancamento = std::make_unique<TClssLancamento>();
    lancamento->DATA = ctrl.Competencia().DataFinal;
    lancamento->SUBTIPOMOVTO = tipo.SubTipo;
    if (!ctrl.CarregaEvento(*lancamento, evento)) Falha("evento não encontrado");
    if (quantidade) lancamento->QUANTIDADE = TNumeroDecimal::DeInteiro(quantidade);
    ctrl.AtualizaAcumuladores();
    TFormulasDoLancamento(ctrl).CalculaFormulasIniciais(*lancamento);
    if (!ctrl.CalculaLancamento(*lancamento)) Falha("lançamento não calculado");
    if (!lancamento->VALOR.ArredondadoMetadeLongeDoZero(2).EhZero()) tipo.AdicionaLancamento(std::move(lancamento));
  }
  fases.Marca(2);
  if (!ctrl.CalculosAutomaticos(QString())) Falha("o mês não tem suas tabelas de impostos");
  fases.Marca(3);
  return dados.GravaNoCabecalho(MovimentoDe(ctrl).Cabecalho()) && armazem.GravaLancamentos();
}

// The months of the workers `de` to `ate` as one run: the catalogue and the
// bands read once, the rows saved in one batch. The seconds it took.
double CalculaMeses(qint32 de, qint32 ate, TFases& fases) {
  QElapsedTimer relogio;
  relogio.start();
  {
    TExecucaoDaFolha execucao(DMMovimento().ValoresDaFolha());
    TGravacaoEmLote lote(DMMovimento());
    for (qint32 i = de; i <= ate; ++i) CalculaMes(i, fases);
    if (!lote.Conclui()) Falha("o lote não foi gravado");
    fases.Marca(4);
  }
  return static_cast<double>(relogio.nsecsElapsed()) / 1e9;
}

// A digest of what the months wrote, the clock's stamps left out: a change
// made for speed must leave it as it was.
QByteArray ResumoDoGravado(const TConexao& conexao) {
  const QStringList comandos{"SELECT * FROM MOVTO1 ORDER BY IDMOVTO1", "SELECT * FROM MOVTO2 ORDER BY IDMOVTO2",
                             "SELECT * FROM MOVTO3 ORDER BY IDMOVTO3",
                             "SELECT TABELA, CAMPO, ID FROM GERAID ORDER BY IDGERAID"};
  return ResumoDasLinhas(conexao, comandos, [](const QString& nome) {
    return nome == QLatin1String("DIGITACAO") || nome == QLatin1String("ALTERACAO");
  });
}

// The peak of the process's resident memory, in MiB.
double MemoriaMaxima() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linha : estado.readAll().split('\n'))
    if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// The engine's page reads and writes, as it counts them, for this process's
// attachments to the main file and the open company's file.
struct TPaginas {
  qint64 Lidas = 0;
  qint64 Escritas = 0;
  TPaginas operator-(const TPaginas& o) const { return {Lidas - o.Lidas, Escritas - o.Escritas}; }
};

TPaginas PaginasDoProcesso() {
  TPaginas p;
  for (const TConexao* conexao : {&DMPrincipal().ConnectionPrincipal(), &DMDaEmpresa().ConnectionDaEmpresa()}) {
    TConsulta c = conexao->Executa(
        QStringLiteral("SELECT SUM(s.MON$PAGE_READS), SUM(s.MON$PAGE_WRITES) FROM MON$ATTACHMENTS a "
                       "JOIN MON$IO_STATS s ON s.MON$STAT_ID = a.MON$STAT_ID WHERE a.MON$SERVER_PID = ?"),
        {QCoreApplication::applicationPid()});
    if (c.next()) {
      p.Lidas += c.value(0).toLongLong();
      p.Escritas += c.value(1).toLongLong();
    }
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  DefineNomeDoBench("bench_folha");
  const QStringList argumentos = aplicacao.arguments().mid(1);
  int meses = 10000;
  bool comServidor = false;
  for (int i = 0; i < argumentos.size(); ++i) {
    if (argumentos.at(i) == QLatin1String("--servidor"))
      comServidor = true;
    else
      meses = argumentos.at(i).toInt();
  }
  if (meses < 1) Falha("uso: bench_folha [N] [--servidor]");
  RegistraCamadaDeRegistros();
  // The server, when asked for, is one of the bench's own on 127.0.0.1, as
  // the tests start it: what an office pays for the network is its figure
  // against the embedded one's.
  std::optional<TServidorFirebird> servidorFirebird;
  if (comServidor) {
    servidorFirebird.emplace();
    if (!servidorFirebird->Pronto()) Falha("o servidor Firebird não atendeu");
  }
  const QString servidor = servidorFirebird ? servidorFirebird->Parametro() : QString();
  QTemporaryDir pasta;
  const QString base = pasta.path();
  if (servidorFirebird) TConfiguracaoDaInstalacao(base).DefineSenhaDoBanco(TServidorFirebird::kSenha);

  CriaInstalacao(base, servidor);

  std::optional<TSessaoSemJanela> sessao;
  Sessao(sessao, base, servidor);
  CriaEmpresaDoBench(meses);
  // The files as the months find them, for their floor (PisoDoBench): on the
  // embedded engine, whose files the bench can copy, with the session closed.
  const bool comPiso = !servidorFirebird;
  const QString antes = QDir(base).filePath(QStringLiteral("antes-dos-meses"));
  if (comPiso) {
    sessao.reset();
    CopiaOsBancos(base, antes);
    Sessao(sessao, base, servidor);
    AbreEmpresa(QStringLiteral("001"), QString(), false);
  }
  AbreMovimento();

  TFases fases;
  const TPaginas paginasAntes = PaginasDoProcesso();
  const double segundos = CalculaMeses(1, meses, fases);
  const TPaginas paginasDosMeses = PaginasDoProcesso() - paginasAntes;
  const QByteArray resumo = ResumoDoGravado(DMDaEmpresa().ConnectionDaEmpresa());
  DestroiDMMovimento();
  sessao.reset();

  const char* nomes[] = {"leitura do mês", "cabeçalho", "lançamentos", "eventos automáticos", "gravação"};
  for (int fase = 0; fase < TFases::kQuantas; ++fase)
    std::printf("  %-20s %8.2f s\n", nomes[fase], fases.segundos[fase]);
  std::printf("  por mês              %8.3f ms\n", segundos * 1000.0 / meses);
  std::printf("  memória máxima       %8.1f MiB\n", MemoriaMaxima());
  if (servidorFirebird) std::printf("  banco                %s\n", qPrintable(servidor));
  std::printf("  conteúdo gravado     %s\n", resumo.constData());
  std::printf("  páginas              %lld escritas, %lld lidas (contadas pelo motor nos arquivos da instalação)\n",
              static_cast<long long>(paginasDosMeses.Escritas), static_cast<long long>(paginasDosMeses.Lidas));
  if (comPiso) {
    // The same rows in one transaction per file, attached before, timed as
    // the months are (PisoDoBench).
    const TPiso piso = PisoEntre(antes, base);
    const TRepeticaoDoPiso r = RepeteOPiso(piso, antes, true);
    std::printf("  piso                 %8.2f s  %.2f × piso  (%s numa transação por arquivo; páginas %lld escritas, "
                "%lld lidas)\n",
                r.Segundos, r.Segundos > 0 ? segundos / r.Segundos : 0.0, qPrintable(piso.Descricao()),
                static_cast<long long>(r.PaginasEscritas), static_cast<long long>(r.PaginasLidas));
  }
  std::printf("bench_folha: %d meses em %.2f s\n", meses, segundos);
  return 0;
}
