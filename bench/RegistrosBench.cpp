// Cost of one post in a register of 10 000 rows: the write by key plus the
// re-read of the whole register that follows every post.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/FirebirdEmbutido.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "foundation/Globais.h"

namespace {

constexpr int kLinhas = 10000;

struct TCenario {
  QTemporaryDir pasta;
  std::unique_ptr<TTabela> cidades;
  std::unique_ptr<TTabelaDePesquisa> pesquisa;

  TCenario() {
    CriaBasePrincipal(pasta.path());
    InicializaPrograma();
    CriaDMPrincipal();
    DMPrincipal().DefineLinhaDeComando({pasta.path()}, QDir::currentPath());
    BDPrincipal().DefineCaminhos();
    DefineInstalacao(pasta.path() + QLatin1Char('/'));
    InicializaGlobais();
    DMPrincipal().ConectaBancoPrincipal();

    TConexao& c = DMPrincipal().ConnectionPrincipal();
    {
      TTransacao transacao(c);
      for (int i = 1; i <= kLinhas; ++i)
        c.Executa(QStringLiteral("INSERT INTO CIDADES (IDCIDADE, CODCIDADE, NOME, UF, DIGITADOR, DIGITACAO) "
                                 "VALUES (?, ?, ?, 'SP', 'FENARA', CURRENT_TIMESTAMP)"),
                  {i, QString::number(3500000 + i), QStringLiteral("CIDADE %1").arg(i, 5, 10, QLatin1Char('0'))});
      transacao.Confirma();
    }
    cidades = std::make_unique<TTabela>(c, QStringLiteral("TabelaCadCidades"),
                                        QStringLiteral("SELECT CIDADES.* FROM CIDADES ORDER BY NOME"),
                                        QStringLiteral("CIDADES"), QStringLiteral("IDCIDADE"));
    pesquisa = std::make_unique<TTabelaDePesquisa>(*cidades, QStringLiteral("TabelaPesquisaCadCidades"));
    DMPrincipal().PreparaRegistro(
        *cidades, [](TTabela& t) { DMPrincipal().TabelaGeralAfterInsert(t, "CIDADES", "IDCIDADE"); }, true);
    AbreRegistro(*cidades, *pesquisa);
  }
};

TCenario& Cenario() {
  static TCenario cenario;
  return cenario;
}

void GravaUmaLinhaEditada(benchmark::State& estado) {
  TTabela& t = *Cenario().cidades;
  t.MoveParaLinha(kLinhas / 2);
  int n = 0;
  for (auto _ : estado) {
    t.Edita();
    t.DefineValor(QStringLiteral("CODCIDADE"), QString::number(4000000 + ++n));
    if (!DMPrincipal().GravaNoRegistro(t)) estado.SkipWithError("gravação recusada");
  }
  estado.counters["linhas"] = t.Quantidade();
}

void InsereUmaLinha(benchmark::State& estado) {
  TTabela& t = *Cenario().cidades;
  int n = 0;
  for (auto _ : estado) {
    DMPrincipal().InsereNoRegistro(t);
    t.DefineValor(QStringLiteral("NOME"), QStringLiteral("NOVA %1").arg(++n, 5, 10, QLatin1Char('0')));
    t.DefineValor(QStringLiteral("UF"), QStringLiteral("MG"));
    if (!DMPrincipal().GravaNoRegistro(t)) estado.SkipWithError("gravação recusada");
  }
  estado.counters["linhas"] = t.Quantidade();
}

void ReleOsRegistros(benchmark::State& estado) {
  TTabela& t = *Cenario().cidades;
  for (auto _ : estado) t.Reler();
  estado.counters["linhas"] = t.Quantidade();
}

// The same rows read straight through the driver: the floor of a re-read.
void LeituraPeloDriver(benchmark::State& estado) {
  TConexao& c = DMPrincipal().ConnectionPrincipal();
  for (auto _ : estado) {
    QSqlQuery q = c.NovaConsulta();
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT CIDADES.* FROM CIDADES ORDER BY NOME"));
    const int colunas = q.record().count();
    while (q.next())
      for (int i = 0; i < colunas; ++i) benchmark::DoNotOptimize(q.value(i));
  }
}

void LocalizaNaPesquisa(benchmark::State& estado) {
  TTabelaDePesquisa& p = *Cenario().pesquisa;
  for (auto _ : estado) {
    if (!p.Localiza({QStringLiteral("NOME")}, {QStringLiteral("cidade 09999")}, TCursorDeDados::SemCaixa))
      estado.SkipWithError("não achou");
  }
}

}  // namespace

BENCHMARK(GravaUmaLinhaEditada)->Unit(benchmark::kMillisecond);
BENCHMARK(InsereUmaLinha)->Unit(benchmark::kMillisecond);
BENCHMARK(ReleOsRegistros)->Unit(benchmark::kMillisecond);
BENCHMARK(LeituraPeloDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(LocalizaNaPesquisa)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  PreparaFirebirdEmbutido();
  benchmark::Initialize(&argc, argv);
  Cenario();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroiDMPrincipal();
  return 0;
}
