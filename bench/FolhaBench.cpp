// Type-N months calculated and saved one after another, as the batch
// generation does them: a salary event with a formula, an extra of 10 % by
// rate, the automatic events (social security, income tax, family allowance,
// FGTS), the month's header and entries written under a savepoint of a batch
// committed every few hundred months. The installation, the company, the
// events and the workers are made first and not timed.
//   ./build/bench/bench_folha [N] [--nucleos K] [--servidor]     (10 000 months by default)
// With --nucleos the same months are calculated again in a second company by
// K processes at once, each over its share of the workers and a connection
// of its own; their rows must be the same, keys apart. With --servidor every
// database is opened through a Firebird server of the bench's own on
// 127.0.0.1 instead of the embedded engine.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/RegistrosPrincipais.h"
#include "app/uDMEmpresa.h"
#include "app/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "foundation/BDPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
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

// One month of one worker, from the reading to the saved rows.
void CalculaMes(qint32 idFuncionario, TFases& fases) {
  fases.relogio.restart();
  TClssMovtoFuncionarioCtrl ctrl;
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
  if (!ctrl.LeMovimentoDoMes()) Falha("o mês não foi lido");
  fases.Marca(0);
  TClssDadosFuncionarioNoMes& dados = ctrl.Competencia().DadosDoMes;
  dados.FILHOS = idFuncionario % 3;
  TGravacaoDoMes gravacao(DMMovimento());
  if (!ctrl.PreparaCabecalhoDoMes() || !dados.GravaNoCabecalho()) Falha("cabeçalho recusado");
  fases.Marca(1);
  TClssTipoMovto& tipo = *ctrl.TipoMovtoAtual();
  for (const auto& [evento, quantidade] : {std::pair{1, 0}, std::pair{2, 0}}) {
    auto lancamento = std::make_unique<TClssLancamento>();
    lancamento->DATA = ctrl.Competencia().DataFinal;
    lancamento->SUBTIPOMOVTO = tipo.SubTipo;
    if (!ctrl.CarregaEvento(*lancamento, evento)) Falha("evento não encontrado");
    if (quantidade) lancamento->QUANTIDADE = TNumeroDecimal::DeInteiro(quantidade);
    ctrl.AtualizaAcumuladores();
    ctrl.CalculaFormulasIniciais(*lancamento);
    if (!ctrl.CalculaLancamento(*lancamento)) Falha("lançamento não calculado");
    if (!lancamento->VALOR.ArredondadoMetadeLongeDoZero(2).EhZero()) tipo.AdicionaLancamento(std::move(lancamento));
  }
  fases.Marca(2);
  if (!ctrl.CalculosAutomaticos(QString())) Falha("o mês não tem suas tabelas de impostos");
  fases.Marca(3);
  if (!dados.GravaNoCabecalho() || !ctrl.GravaLancamentos() || !gravacao.Confirma()) Falha("mês recusado");
  fases.Marca(4);
}

// The months of the workers `de` to `ate` as one run: the catalogue and the
// bands read once, the rows saved in one batch. The seconds it took.
double CalculaMeses(qint32 de, qint32 ate, TFases& fases) {
  QElapsedTimer relogio;
  relogio.start();
  {
    TExecucaoDaFolha execucao;
    TGravacaoEmLote lote(DMMovimento());
    for (qint32 i = de; i <= ate; ++i) CalculaMes(i, fases);
    if (!lote.Conclui()) Falha("o lote não foi gravado");
    fases.Marca(4);
  }
  return static_cast<double>(relogio.nsecsElapsed()) / 1e9;
}

// A digest of what the months wrote, the clock's stamps left out: a change
// made for speed must leave it as it was. Without keys the rows go in the
// order of worker and type, so months written by several processes at once
// compare with those of one.
QByteArray ResumoDoGravado(const TConexao& conexao, bool comChaves) {
  QCryptographicHash resumo(QCryptographicHash::Sha1);
  const QStringList comandos =
      comChaves ? QStringList{"SELECT * FROM MOVTO1 ORDER BY IDMOVTO1", "SELECT * FROM MOVTO2 ORDER BY IDMOVTO2",
                              "SELECT * FROM MOVTO3 ORDER BY IDMOVTO3",
                              "SELECT TABELA, CAMPO, ID FROM GERAID ORDER BY IDGERAID"}
                : QStringList{"SELECT * FROM MOVTO1 ORDER BY IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, IDMOVTO1",
                              "SELECT * FROM MOVTO2 ORDER BY IDFUNCIONARIO, COMPETENCIA, IDMOVTO2",
                              "SELECT * FROM MOVTO3 ORDER BY IDFUNCIONARIO, DATA, TIPOMOVTO, IDMOVTO3"};
  const QStringList chaves{"IDMOVTO1", "IDMOVTO2", "IDMOVTO3"};
  for (const QString& sql : comandos) {
    TConsulta linhas = conexao.Executa(sql);
    const QSqlRecord colunas = linhas.record();
    while (linhas.next())
      for (int i = 0; i < colunas.count(); ++i) {
        const QString nome = colunas.fieldName(i);
        if (nome == QLatin1String("DIGITACAO") || nome == QLatin1String("ALTERACAO")) continue;
        if (!comChaves && chaves.contains(nome)) continue;
        resumo.addData((nome + QLatin1Char('=') + linhas.value(i).toString() + QLatin1Char(';')).toUtf8());
      }
  }
  return resumo.result().toHex().left(16);
}

// The peak of the process's resident memory, in MiB.
double MemoriaMaxima() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linha : estado.readAll().split('\n'))
    if (linha.startsWith("VmHWM:")) return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// One of the processes of --nucleos: the workers `de` to `ate` of the
// company, in a session of its own; prints the seconds its months took.
// A failure ends the part through its destructors: its transaction is
// undone and its connections closed, so no other part waits on its rows.
int Parte(const QString& base, const QString& servidor, const QString& empresa, qint32 de, qint32 ate) {
  RegistraCamadaDeRegistros();
  InicializaPrograma();
  std::optional<TSessaoSemJanela> sessao;
  try {
    QElapsedTimer abertura;
    abertura.start();
    Sessao(sessao, base, servidor);
    AbreEmpresa(empresa, QString(), false);
    AbreMovimento();
    const double aberta = static_cast<double>(abertura.nsecsElapsed()) / 1e9;
    TFases fases;
    const double segundos = CalculaMeses(de, ate, fases);
    DestroiDMMovimento();
    sessao.reset();
    std::printf("%.3f %.3f\n", aberta, segundos);
    return 0;
  } catch (const EErroDeBanco& erro) {
    std::fprintf(stderr, "bench_folha: parte %d-%d: %s\n", de, ate, qPrintable(erro.Texto()));
  } catch (const std::exception& erro) {
    std::fprintf(stderr, "bench_folha: parte %d-%d: %s\n", de, ate, erro.what());
  }
  DestroiDMMovimento();
  sessao.reset();
  return 1;
}

// Waits for every part, each one reaped as it ends: a process that ended but
// was not reaped still counts as alive for the engine's lock table, and what
// it held would stay held. A failed part stops the others.
bool EsperaAsPartes(std::vector<std::unique_ptr<QProcess>>& partes) {
  std::vector<QProcess*> abertas;
  for (auto& parte : partes) abertas.push_back(parte.get());
  bool todas = true;
  while (!abertas.empty()) {
    for (auto p = abertas.begin(); p != abertas.end();) {
      QProcess* parte = *p;
      if (parte->state() != QProcess::NotRunning && !parte->waitForFinished(20)) {
        ++p;
        continue;
      }
      if (parte->exitStatus() != QProcess::NormalExit || parte->exitCode() != 0) {
        if (todas)
          for (QProcess* outra : abertas)
            if (outra != parte) outra->kill();
        todas = false;
      }
      p = abertas.erase(p);
    }
  }
  return todas;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  DefineNomeDoBench("bench_folha");
  const QStringList argumentos = aplicacao.arguments().mid(1);
  if (argumentos.value(0) == QLatin1String("--parte") && argumentos.size() == 6)
    return Parte(argumentos.at(1), argumentos.at(2), argumentos.at(3), argumentos.at(4).toInt(),
                 argumentos.at(5).toInt());
  int meses = 10000;
  int nucleos = 1;
  bool comServidor = false;
  for (int i = 0; i < argumentos.size(); ++i) {
    if (argumentos.at(i) == QLatin1String("--nucleos") && i + 1 < argumentos.size())
      nucleos = argumentos.at(++i).toInt();
    else if (argumentos.at(i) == QLatin1String("--servidor"))
      comServidor = true;
    else
      meses = argumentos.at(i).toInt();
  }
  if (meses < 1 || nucleos < 1) Falha("uso: bench_folha [N] [--nucleos K] [--servidor]");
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
  Evento(1, "SALARIO", "S", "V", 0, "_sal_mensal/30*_diastrabalhados", true);
  Evento(2, "ADICIONAL", "P", "T", 10, "", true);
  Evento(921, "IRRF", "D", "V", 0, "", false);
  Evento(922, "INSS", "D", "V", 0, "", false);
  Evento(924, "SALARIO FAMILIA", "P", "V", 0, "", false);

  AbreEmpresa(QStringLiteral("001"), QStringLiteral("EMPRESA DO BENCH"), true);
  CriaTrabalhadores(meses);
  AbreMovimento();

  TFases fases;
  const double segundos = CalculaMeses(1, meses, fases);
  const QByteArray resumo = ResumoDoGravado(DMDaEmpresa().ConnectionDaEmpresa(), true);
  const QByteArray resumoSemChaves = ResumoDoGravado(DMDaEmpresa().ConnectionDaEmpresa(), false);
  DestroiDMMovimento();

  std::optional<double> emParalelo;
  double aberturaDasPartes = 0;  // the slowest part's opening of the company
  double mesesDasPartes = 0;     // and its months
  bool mesmasLinhas = true;
  if (nucleos > 1) {
    AbreEmpresa(QStringLiteral("002"), QStringLiteral("EMPRESA DO BENCH EM PARALELO"), true);
    CriaTrabalhadores(meses);
    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::unique_ptr<QProcess>> partes;
    for (int n = 0; n < nucleos; ++n) {
      const qint32 de = static_cast<qint32>(static_cast<qint64>(meses) * n / nucleos) + 1;
      const qint32 ate = static_cast<qint32>(static_cast<qint64>(meses) * (n + 1) / nucleos);
      auto parte = std::make_unique<QProcess>();
      parte->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      parte->start(aplicacao.applicationFilePath(), {QStringLiteral("--parte"), base, servidor, QStringLiteral("002"),
                                                     QString::number(de), QString::number(ate)});
      partes.push_back(std::move(parte));
    }
    if (!EsperaAsPartes(partes)) Falha("uma das partes falhou");
    for (auto& parte : partes) {
      const QList<QByteArray> tempos = parte->readAllStandardOutput().trimmed().split(' ');
      aberturaDasPartes = std::max(aberturaDasPartes, tempos.value(0).toDouble());
      mesesDasPartes = std::max(mesesDasPartes, tempos.value(1).toDouble());
    }
    emParalelo = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    mesmasLinhas = ResumoDoGravado(DMDaEmpresa().ConnectionDaEmpresa(), false) == resumoSemChaves;
  }
  sessao.reset();

  const char* nomes[] = {"leitura do mês", "cabeçalho", "lançamentos", "eventos automáticos", "gravação"};
  for (int fase = 0; fase < TFases::kQuantas; ++fase)
    std::printf("  %-20s %8.2f s\n", nomes[fase], fases.segundos[fase]);
  std::printf("  por mês              %8.3f ms\n", segundos * 1000.0 / meses);
  std::printf("  memória máxima       %8.1f MiB\n", MemoriaMaxima());
  if (servidorFirebird) std::printf("  banco                %s\n", qPrintable(servidor));
  std::printf("  conteúdo gravado     %s\n", resumo.constData());
  if (emParalelo)
    std::printf("  %d núcleos           %8.2f s (%s)\n", nucleos, *emParalelo,
                mesmasLinhas ? "as mesmas linhas" : "LINHAS DIFERENTES");
  if (emParalelo)
    std::printf("    parte mais lenta   %8.2f s abrindo a empresa, %.2f s nos meses\n", aberturaDasPartes,
                mesesDasPartes);
  std::printf("bench_folha: %d meses em %.2f s\n", meses, segundos);
  return mesmasLinhas ? 0 : 1;
}
