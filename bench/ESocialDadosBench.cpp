// The company's eSocial file under a year of remuneration events: N trees of
// S-1200 (a header, two statements, an establishment and a registration under
// each, three rubrics under each registration: 13 rows). The first trees are
// written through the eSocial data module, one transaction each, as the
// payroll writes them; the rest go in by the file's own statements. Then the
// module's tables are opened as the first form of a company opens them, and
// again as every later form does.
//   ./build/bench/bench_esocial_dados [N] [PELO_MODULO]
// Its last line: "abre: A ms | reabre: B ms | árvores/s: C".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "InstalacaoDoBench.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "esocial-company/uDMeSocial.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"

namespace {

// Inserts a row into one level of the module, under `pai` when it is a detail.
QVariant Insere(TTabela& tabela, const char* colunaDoPai, const QVariant& pai,
                std::initializer_list<std::pair<const char*, QVariant>> valores) {
  tabela.Insere();
  if (colunaDoPai) tabela.DefineValor(QLatin1String(colunaDoPai), pai);
  for (const auto& [coluna, valor] : valores) tabela.DefineValor(QLatin1String(coluna), valor);
  const QVariant chave = tabela.Valor(tabela.NomeDaChave());
  if (!tabela.Grava()) Falha("uma linha foi recusada");
  return chave;
}

void EscreveArvore(TDMeSocial& modulo, int trabalhador) {
  TGravacaoESocial gravacao(modulo);
  const QVariant cabecalho =
      Insere(modulo.TabelaS1200_1(), nullptr, QVariant(),
             {{"OPERACAO", QStringLiteral("I")}, {"INDRETIF", QStringLiteral("1")}, {"INDAPURACAO", QStringLiteral("1")},
              {"PERAPUR", QStringLiteral("2024-03")}, {"TPAMB", kTpAmbDasLinhas},
              {"CPFTRAB", QStringLiteral("%1").arg(trabalhador, 11, 10, QLatin1Char('0'))},
              {"ESOCIALSTATUS", QStringLiteral("2")}, {"ESOCIALDATASTATUS", QDate(2024, 4, 5)}});
  for (int d = 1; d <= 2; ++d) {
    const QVariant demonstrativo = Insere(modulo.TabelaS1200_2(), "IDS1200_1", cabecalho,
                                          {{"DMDEV_IDEDMDEV", QStringLiteral("N%1").arg(d)},
                                           {"DMDEV_CODCATEG", QStringLiteral("101")}});
    const QVariant estabelecimento =
        Insere(modulo.TabelaS1200_3(), "IDS1200_2", demonstrativo,
               {{"IDEESTLOT_TPINSC", QStringLiteral("1")}, {"IDEESTLOT_NRINSC", QStringLiteral("11222333000181")},
                {"IDEESTLOT_CODLOTACAO", QStringLiteral("001")}});
    const QVariant matricula = Insere(modulo.TabelaS1200_3B(), "IDS1200_3", estabelecimento,
                                      {{"REMPERAPUR_MATRICULA", QStringLiteral("001.%1").arg(trabalhador)}});
    for (int r = 1; r <= 3; ++r)
      Insere(modulo.TabelaS1200_4(), "IDS1200_3B", matricula,
             {{"ITENSREMUN_CODRUBR", QString::number(r)}, {"ITENSREMUN_IDETABRUBR", QStringLiteral("T1")},
              {"ITENSREMUN_VRRUBR", QStringLiteral("1500.55")}, {"ITENSREMUN_INDAPURIR", QStringLiteral("0")}});
  }
  if (!gravacao.Confirma()) Falha("uma árvore foi recusada");
}

// The remaining trees, keyed above what is there, by the file's own statements.
void EscreveArvoresDireto(TConexao& conexao, int primeiro, int ultimo) {
  conexao.Executa(QStringLiteral(
                      "EXECUTE BLOCK (P INTEGER = ?, U INTEGER = ?) AS "
                      "DECLARE I INTEGER; DECLARE D INTEGER; DECLARE R INTEGER; "
                      "DECLARE C1 INTEGER; DECLARE C2 INTEGER; DECLARE C3 INTEGER; DECLARE C3B INTEGER; "
                      "DECLARE C4 INTEGER; "
                      "BEGIN "
                      "  SELECT COALESCE(MAX(IDS1200_1), 0) FROM S1200_1 INTO :C1; "
                      "  SELECT COALESCE(MAX(IDS1200_2), 0) FROM S1200_2 INTO :C2; "
                      "  SELECT COALESCE(MAX(IDS1200_3), 0) FROM S1200_3 INTO :C3; "
                      "  SELECT COALESCE(MAX(IDS1200_3B), 0) FROM S1200_3B INTO :C3B; "
                      "  SELECT COALESCE(MAX(IDS1200_4), 0) FROM S1200_4 INTO :C4; "
                      "  I = P; "
                      "  WHILE (I <= U) DO BEGIN "
                      "    C1 = C1 + 1; "
                      "    INSERT INTO S1200_1 (IDS1200_1, OPERACAO, INDRETIF, INDAPURACAO, PERAPUR, TPAMB, CPFTRAB, "
                      "      ESOCIALSTATUS, ESOCIALDATASTATUS, DIGITADOR, DIGITACAO) "
                      "      VALUES (:C1, 'I', '1', '1', '2024-03', '1', LPAD(:I, 11, '0'), '2', '2024-04-05', "
                      "      'BENCH', CURRENT_TIMESTAMP); "
                      "    D = 1; "
                      "    WHILE (D <= 2) DO BEGIN "
                      "      C2 = C2 + 1; C3 = C3 + 1; C3B = C3B + 1; "
                      "      INSERT INTO S1200_2 (IDS1200_2, IDS1200_1, DMDEV_IDEDMDEV, DMDEV_CODCATEG) "
                      "        VALUES (:C2, :C1, 'N' || :D, '101'); "
                      "      INSERT INTO S1200_3 (IDS1200_3, IDS1200_2, IDEESTLOT_TPINSC, IDEESTLOT_NRINSC, "
                      "        IDEESTLOT_CODLOTACAO) VALUES (:C3, :C2, '1', '11222333000181', '001'); "
                      "      INSERT INTO S1200_3B (IDS1200_3B, IDS1200_3, REMPERAPUR_MATRICULA) "
                      "        VALUES (:C3B, :C3, '001.' || :I); "
                      "      R = 1; "
                      "      WHILE (R <= 3) DO BEGIN "
                      "        C4 = C4 + 1; "
                      "        INSERT INTO S1200_4 (IDS1200_4, IDS1200_3B, ITENSREMUN_CODRUBR, ITENSREMUN_IDETABRUBR, "
                      "          ITENSREMUN_VRRUBR, ITENSREMUN_INDAPURIR) VALUES (:C4, :C3B, :R, 'T1', 1500.55, '0'); "
                      "        R = R + 1; "
                      "      END "
                      "      D = D + 1; "
                      "    END "
                      "    I = I + 1; "
                      "  END "
                      "END"),
                  {primeiro, ultimo});
}

double Milissegundos(const QElapsedTimer& relogio) { return static_cast<double>(relogio.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  DefineNomeDoBench("bench_esocial_dados");
  const int arvores = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int peloModulo = argc > 2 ? std::atoi(argv[2]) : 300;
  if (arvores < 1 || peloModulo < 1 || peloModulo > arvores) Falha("uso: bench_esocial_dados [N] [PELO_MODULO]");
  RegistraCamadaDeRegistros();
  RegistraGeracaoESocial();
  QTemporaryDir pasta;
  const QString base = pasta.path();

  CriaInstalacao(base, QString());

  std::optional<TSessaoSemJanela> sessao(std::in_place, base);
  CriaDMeSocial();
  UsuarioAtual = QStringLiteral("BENCH     ");
  if (!DMPrincipal().AbreTabelas()) Falha("os registros principais não abriram");
  TClssCadEmpresa& empresa = CadastraEmpresaDoBench();
  if (!AbreEmpresaEscolhida(empresa)) Falha("a empresa não abriu");
  TDMeSocial& modulo = DMeSocial();
  if (!modulo.AbreTabelas()) Falha("as tabelas do eSocial não abriram");

  QElapsedTimer relogio;
  relogio.start();
  for (int i = 1; i <= peloModulo; ++i) EscreveArvore(modulo, i);
  const double arvoresPorSegundo = peloModulo / (Milissegundos(relogio) / 1000.0);
  if (peloModulo < arvores) EscreveArvoresDireto(modulo.ConnectionESocial(), peloModulo + 1, arvores);

  // The company opened again: its first form opens the tables, every later one reads them again.
  if (!empresa.BDDaEmpresa.Desconecta() || !AbreEmpresaEscolhida(empresa)) Falha("a empresa não abriu de novo");
  relogio.restart();
  if (!modulo.AbreTabelas()) Falha("as tabelas do eSocial não abriram");
  const double abre = Milissegundos(relogio);
  relogio.restart();
  if (!modulo.AbreTabelas()) Falha("as tabelas do eSocial não abriram de novo");
  const double reabre = Milissegundos(relogio);
  const int cabecalhos = modulo.TabelaS1200_1().Quantidade();
  const int detalhes = modulo.TabelaS1200_2().Quantidade();
  const int linhas = modulo.ConnectionESocial()
                         .Valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM S1200_1) + (SELECT COUNT(*) FROM S1200_2) "
                                               "+ (SELECT COUNT(*) FROM S1200_3) + (SELECT COUNT(*) FROM S1200_3B) "
                                               "+ (SELECT COUNT(*) FROM S1200_4) FROM RDB$DATABASE"))
                         .toInt();

  DestroiDMeSocial();
  sessao.reset();
  std::printf("  árvores no arquivo     %d (%d linhas), %d pelo módulo\n", arvores, linhas, peloModulo);
  std::printf("  lidos ao abrir         %d cabeçalhos, %d demonstrativos do cabeçalho atual\n", cabecalhos, detalhes);
  std::printf("abre: %.0f ms | reabre: %.0f ms | árvores/s: %.0f\n", abre, reabre, arvoresPorSegundo);
  return 0;
}
