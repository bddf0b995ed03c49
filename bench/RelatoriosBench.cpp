// The analytic payroll of a large company from the stored month to the PDF,
// as the printouts form runs it on "&Ok": the query builder, both passes of
// "Folha Analitica - Normal" and the PDF export. The installation, the company
// and N workers with a six-entry type-N month are written first and not timed.
//   ./build/bench/bench_relatorios [N]     (10 000 workers by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "datamodules/Inicializacao.h"
#include "InstalacaoDoBench.h"
#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "foundation/BDPrincipal.h"
#include "foundation/FacesDoPrograma.h"
#include "foundation/Globais.h"
#include "registers/CadEmpresa.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"
#include "reports/FiltrosDeExportacao.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/uDMRelatorios.h"

namespace {

double Segundos(QElapsedTimer& relogio) {
  const double s = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
  relogio.restart();
  return s;
}

// The catalogue, the workers and their February 2024: salary, an extra, an
// overtime, income tax, social security and family allowance, in one block.
void EscreveOMes(const TConexao& empresa, int trabalhadores) {
  empresa.Executa(QStringLiteral(
      "EXECUTE BLOCK AS BEGIN "
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90001, 1, 'SALARIO', 'S'); "
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90002, 2, 'ADICIONAL', 'P'); "
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90003, 3, 'HORAS EXTRAS', 'P'); "
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90921, 921, 'IRRF', 'D'); "
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90922, 922, 'INSS', 'D'); "
      "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO) VALUES (90924, 924, 'SALARIO FAMILIA', 'P'); "
      "END"));
  empresa.Executa(
      QStringLiteral(
          "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; DECLARE S NUMERIC(18,2); BEGIN "
          "WHILE (I <= N) DO BEGIN "
          "S = 2000 + MOD(I, 6000); "
          "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO, CATNOFGTS, CARGAHORA, CARGADIA) "
          "VALUES (:I, LPAD(:I, 5) || '-0', 'TRABALHADOR ' || :I, '2020-01-01', '01', 220, 30); "
          "INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, DATA, SALARIO, FGTSNORBAS, FGTSNORTAX, FGTSNORVLR) "
          "VALUES (:I, :I, '202402', '2024-02-29', :S, :S, 8, :S * 0.08); "
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR, TIPO) "
          "VALUES (:I * 10 + 1, :I, '202402', 'N', '2024-02-29', 90001, 30, :S, 'S'); "
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR, TIPO) "
          "VALUES (:I * 10 + 2, :I, '202402', 'N', '2024-02-29', 90002, 10, :S * 0.10, 'P'); "
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR, TIPO) "
          "VALUES (:I * 10 + 3, :I, '202402', 'N', '2024-02-29', 90003, 5, 123.45, 'P'); "
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR, TIPO) "
          "VALUES (:I * 10 + 4, :I, '202402', 'N', '2024-02-29', 90921, 0, :S * 0.05, 'D'); "
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR, TIPO) "
          "VALUES (:I * 10 + 5, :I, '202402', 'N', '2024-02-29', 90922, 0, :S * 0.09, 'D'); "
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, QUANTIDADE, VALOR, TIPO) "
          "VALUES (:I * 10 + 6, :I, '202402', 'N', '2024-02-29', 90924, 1, 62.04, 'P'); "
          "I = I + 1; END END"),
      {trabalhadores});
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ReservaAsFamiliasDoPrograma();
  QApplication aplicacao(argc, argv);
  CarregaAsFacesDoPrograma();
  DefineNomeDoBench("bench_relatorios");
  const int trabalhadores = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (trabalhadores < 1) Falha("uso: bench_relatorios [N]");
  RegistraCamadaDeRegistros();
  RegistraDMRelatorios();
  QTemporaryDir pasta;
  const QString base = pasta.path();

  CriaInstalacao(base, QString());

  std::optional<TSessaoSemJanela> sessao(std::in_place, base);
  PreparaPastaBase(BDPrincipal().PastaBase);
  UsuarioAtual = QStringLiteral("BENCH     ");
  NivelDoUsuario = 0;
  if (!DMPrincipal().AbreTabelas()) Falha("os registros principais não abriram");
  TClssCadEmpresa& empresa = CadastraEmpresaDoBench();
  if (!AbreEmpresaEscolhida(empresa)) Falha("a empresa não abriu");
  EscreveOMes(DMDaEmpresa().ConnectionDaEmpresa(), trabalhadores);
  DataAtual = QDate(2024, 2, 29);
  CriaDMRelatorios();
  TDMRelatorios& dm = DMRelatorios();
  const QString modelo = QStringLiteral("Folha Analitica - Normal");
  const QString pdf = pasta.filePath(QStringLiteral("folha.pdf"));

  QElapsedTimer relogio;
  relogio.start();
  QElapsedTimer total;
  total.start();
  // Codes as the register keeps them: right-aligned in five, "-" and a digit.
  const QString ultimo = QString::number(trabalhadores).rightJustified(5) + QStringLiteral("-0");
  dm.ListaFolhaAnalitica(QStringLiteral("    1-0"), ultimo, QDate(2024, 2, 1), QDate(2024, 2, 29),
                         QStringLiteral("N"), QString(), {}, modelo);
  const double consulta = Segundos(relogio);
  TRelatorio& relatorio = dm.CarregaModelo(modelo);
  dm.DefineVariavelRelatorio(QStringLiteral("mMsgCabecalho"), QStringLiteral("Folha Analítica - De 01/02/2024 A 29/02/2024"));
  dm.DefineVariaveisEmpresa();
  if (!relatorio.PrepareReport()) Falha("o modelo não preparou");
  const double preparacao = Segundos(relogio);
  TRelPDFExport exportacao(QStringLiteral("relPDFExport1"));
  if (exportacao.Exporta(relatorio.PreparedPages(), pdf, 0, TModoDeImpressao::pmDefault, {}).isEmpty())
    Falha("o PDF não foi gravado");
  const double escrita = Segundos(relogio);
  const double segundos = static_cast<double>(total.nsecsElapsed()) / 1e9;
  const int paginas = relatorio.PreparedPages().Quantidade();

  dm.LimpaDataSets();
  DestroiDMRelatorios();
  sessao.reset();
  std::printf("bench_relatorios: %d trabalhadores, %d páginas em %.2f s (consulta %.2f s, preparação %.2f s, PDF %.2f s)\n",
              trabalhadores, paginas, segundos, consulta, preparacao, escrita);
  return 0;
}
