// Cost of the writes of a register (an edited row posted, a row inserted, a
// row deleted) in registers of 100, 10 000 and 100 000 rows, each in a main
// database of its own with the handlers every register carries; beside them
// the whole re-read a write no longer pays, and the search on the rows.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "datamodules/ManipuladoresDeRegistro.h"
#include "database/Conexao.h"
#include "database/ConstrutorDeBancos.h"
#include "database/FirebirdEmbutido.h"
#include "database/Tabela.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"

namespace {

using Registros::TModulo;

const QString kConsulta = QStringLiteral("SELECT CIDADES.* FROM CIDADES ORDER BY NOME");

struct TCenario {
  QTemporaryDir pasta;
  std::unique_ptr<TConexao> conexao;
  std::unique_ptr<TTabela> cidades;
  std::unique_ptr<TTabelaDePesquisa> pesquisa;
  int novas = 0;

  explicit TCenario(int linhas) {
    CriaBasePrincipal(pasta.path());
    DefineInstalacao(pasta.path() + QLatin1Char('/'));
    conexao = std::make_unique<TConexao>(QStringLiteral("bench-%1").arg(linhas));
    conexao->DefineBanco(ArquivoPrincipalDe(pasta.path()));
    conexao->Conecta();
    conexao->Executa(QStringLiteral(
                         "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN "
                         "WHILE (I <= N) DO BEGIN "
                         "INSERT INTO CIDADES (IDCIDADE, CODCIDADE, NOME, UF, DIGITADOR, DIGITACAO) "
                         "VALUES (:I, 3500000 + :I, 'CIDADE ' || LPAD(:I, 6, '0'), 'SP', 'FENARA', CURRENT_TIMESTAMP); "
                         "I = I + 1; END END"),
                     {linhas});
    cidades = std::make_unique<TTabela>(*conexao, QStringLiteral("TabelaCadCidades"), kConsulta,
                                        QStringLiteral("CIDADES"), QStringLiteral("IDCIDADE"));
    pesquisa = std::make_unique<TTabelaDePesquisa>(*cidades, QStringLiteral("TabelaPesquisaCadCidades"));
    TConexao* c = conexao.get();
    cidades->AfterInsert = [c](TTabela& t) {
      Registros::TabelaGeralAfterInsert(TModulo::Principal, *c, t, QStringLiteral("CIDADES"),
                                        QStringLiteral("IDCIDADE"));
    };
    cidades->AfterPost = cidades->AfterDelete = [](TTabela& t) { Registros::TabelaGeralAfterPost(t); };
    // The delete question is the user's time, not the program's.
    cidades->BeforeDelete = [](TTabela&) { return true; };
    cidades->BeforeUpdateRecord = Registros::VerificacaoDeGravacao(
        {4, Registros::kErroNaValidacao, {{QStringLiteral("UF"), QStringLiteral("UF"), {}},
                                          {QStringLiteral("NOME"), QStringLiteral("Nome"), {}}}});
    AbreRegistro(*cidades, *pesquisa);
  }

  // A row of its own, posted and left current; its name sorts in the middle.
  void InsereUma() {
    TTabela& t = *cidades;
    t.Insere();
    t.DefineValor(QStringLiteral("NOME"),
                  QStringLiteral("CIDADE %1X%2").arg(t.Quantidade() / 2, 6, 10, QLatin1Char('0')).arg(++novas));
    t.DefineValor(QStringLiteral("UF"), QStringLiteral("MG"));
    t.Grava();
  }
};

std::map<int, std::unique_ptr<TCenario>>& Cenarios() {
  static std::map<int, std::unique_ptr<TCenario>> cenarios;
  return cenarios;
}

TCenario& Cenario(int linhas) {
  auto& cenario = Cenarios()[linhas];
  if (!cenario) cenario = std::make_unique<TCenario>(linhas);
  return *cenario;
}

void GravaUmaLinhaEditada(benchmark::State& estado) {
  TCenario& cenario = Cenario(static_cast<int>(estado.range(0)));
  TTabela& t = *cenario.cidades;
  int n = 0;
  for (auto _ : estado) {
    t.MoveParaLinha(t.Quantidade() / 2);
    t.Edita();
    t.DefineValor(QStringLiteral("CODCIDADE"), QString::number(4000000 + ++n));
    if (!Registros::GravaNoRegistro(TModulo::Principal, t)) estado.SkipWithError("gravação recusada");
  }
  estado.counters["linhas"] = t.Quantidade();
}

void InsereUmaLinha(benchmark::State& estado) {
  TCenario& cenario = Cenario(static_cast<int>(estado.range(0)));
  TTabela& t = *cenario.cidades;
  for (auto _ : estado) {
    cenario.InsereUma();
    estado.PauseTiming();
    t.Elimina();  // the register keeps its size
    estado.ResumeTiming();
  }
  estado.counters["linhas"] = t.Quantidade();
}

void EliminaUmaLinha(benchmark::State& estado) {
  TCenario& cenario = Cenario(static_cast<int>(estado.range(0)));
  TTabela& t = *cenario.cidades;
  for (auto _ : estado) {
    estado.PauseTiming();
    cenario.InsereUma();
    estado.ResumeTiming();
    if (!t.Elimina()) estado.SkipWithError("eliminação recusada");
  }
  estado.counters["linhas"] = t.Quantidade();
}

// What every write cost before: the whole register read again.
void ReleOsRegistros(benchmark::State& estado) {
  TTabela& t = *Cenario(static_cast<int>(estado.range(0))).cidades;
  for (auto _ : estado) t.Reler();
  estado.counters["linhas"] = t.Quantidade();
}

// The same rows read straight through the driver: the floor of a re-read.
void LeituraPeloDriver(benchmark::State& estado) {
  TConexao& c = *Cenario(static_cast<int>(estado.range(0))).conexao;
  for (auto _ : estado) {
    QSqlQuery q = c.NovaConsulta();
    q.setForwardOnly(true);
    q.exec(kConsulta);
    const int colunas = q.record().count();
    while (q.next())
      for (int i = 0; i < colunas; ++i) benchmark::DoNotOptimize(q.value(i));
  }
}

void LocalizaNaPesquisa(benchmark::State& estado) {
  TTabelaDePesquisa& p = *Cenario(static_cast<int>(estado.range(0))).pesquisa;
  const QString ultima = QStringLiteral("cidade %1").arg(estado.range(0), 6, 10, QLatin1Char('0'));
  for (auto _ : estado) {
    if (!p.Localiza({QStringLiteral("NOME")}, {ultima}, TCursorDeDados::SemCaixa)) estado.SkipWithError("não achou");
  }
}

}  // namespace

BENCHMARK(GravaUmaLinhaEditada)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(InsereUmaLinha)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(EliminaUmaLinha)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReleOsRegistros)->Arg(100)->Arg(10000)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LeituraPeloDriver)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LocalizaNaPesquisa)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  PreparaFirebirdEmbutido();
  InicializaPrograma();
  InicializaGlobais();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Cenarios().clear();
  return 0;
}
