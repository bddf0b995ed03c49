// Type-N months calculated and saved one after another, as the batch
// generation does them: a salary event with a formula, an extra of 10 % by
// rate, the automatic events (social security, income tax, family allowance,
// FGTS), the month's header and entries written in one transaction. The
// installation, the company, the events and the workers are made first and
// not timed.
//   ./build/bench/bench_folha [N]     (10 000 months by default)
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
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

namespace {

[[noreturn]] void Falha(const char* texto) {
  std::fprintf(stderr, "bench_folha: %s\n", texto);
  std::exit(1);
}

void Evento(int codigo, const char* descricao, const char* tipo, const char* coeficiente, double taxa,
            const char* formula, bool incide) {
  TClssCadEventos e(&DMPrincipal().Registros());
  PreparaEventoPadrao(e);
  e.SetCodigo(codigo);
  e.Descricao = QString::fromLatin1(descricao);
  e.Tipo = QString::fromLatin1(tipo);
  e.Coeficiente = QString::fromLatin1(coeficiente);
  e.Taxa = taxa;
  e.Formula = QString::fromLatin1(formula);
  const QString sim = incide ? QStringLiteral("S") : QStringLiteral("N");
  e.INSS = e.IRRF = e.FGTS = e.SalFamilia = sim;
  if (!GravaEventoPorCodigo(e, &DMPrincipal().Registros())) Falha("evento recusado");
}

// Where the time goes: the month's reading, the header, the two entries, the
// automatic events and the save, added over the months.
struct TFases {
  double segundos[5] = {};
  QElapsedTimer relogio;
  void Marca(int fase) {
    segundos[fase] += static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    relogio.restart();
  }
};

// One month of one worker, from the reading to the saved rows.
void CalculaMes(qint32 idFuncionario, const QString& codigo, TFases& fases) {
  fases.relogio.restart();
  TClssMovtoFuncionarioCtrl ctrl;
  ctrl.DefineColetorDeAvisos([](const QString&) {});
  TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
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
    lancamento->Evento.SetCodigo(evento);
    if (!ctrl.CarregaEvento(*lancamento)) Falha("evento não encontrado");
    if (quantidade) lancamento->QUANTIDADE = TNumeroDecimal::DeInteiro(quantidade);
    ctrl.AtualizaAcumuladores();
    ctrl.CalculaFormulasIniciais(*lancamento);
    if (!ctrl.CalculaLancamento(*lancamento)) Falha("lançamento não calculado");
    if (!lancamento->VALOR.ArredondadoMetadeLongeDoZero(2).EhZero()) tipo.AdicionaLancamento(std::move(lancamento));
  }
  fases.Marca(2);
  ctrl.CalculosAutomaticos(QString());
  fases.Marca(3);
  if (!dados.GravaNoCabecalho() || !ctrl.GravaLancamentos() || !gravacao.Confirma()) Falha("mês recusado");
  fases.Marca(4);
}

// A digest of what the months wrote, the clock's stamps left out: a change
// made for speed must leave it as it was.
QByteArray ResumoDoGravado(const TConexao& conexao) {
  QCryptographicHash resumo(QCryptographicHash::Sha1);
  for (const char* sql : {"SELECT * FROM MOVTO1 ORDER BY IDMOVTO1", "SELECT * FROM MOVTO2 ORDER BY IDMOVTO2",
                          "SELECT * FROM MOVTO3 ORDER BY IDMOVTO3", "SELECT TABELA, CAMPO, ID FROM GERAID ORDER BY IDGERAID"}) {
    TConsulta linhas = conexao.Executa(QString::fromLatin1(sql));
    const QSqlRecord colunas = linhas.record();
    while (linhas.next())
      for (int i = 0; i < colunas.count(); ++i) {
        const QString nome = colunas.fieldName(i);
        if (nome == QLatin1String("DIGITACAO") || nome == QLatin1String("ALTERACAO")) continue;
        resumo.addData((nome + QLatin1Char('=') + linhas.value(i).toString() + QLatin1Char(';')).toUtf8());
      }
  }
  return resumo.result().toHex().left(16);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  const int meses = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (meses < 1) Falha("uso: bench_folha [N]");
  RegistraCamadaDeRegistros();
  QTemporaryDir pasta;
  const QString base = pasta.path();

  InicializaPrograma();
  CriaDMPrincipal();
  DMPrincipal().DefineLinhaDeComando({base}, QDir::currentPath());
  BDPrincipal().DefineCaminhos();
  DefineInstalacao(BDPrincipal().PastaBase);
  if (!CriaBasePrincipal(base)) Falha("a base principal não foi criada");
  DestroiDMPrincipal();

  std::optional<TSessaoSemJanela> sessao(std::in_place, base);
  UsuarioAtual = QStringLiteral("BENCH     ");
  NivelDoUsuario = 0;
  if (!DMPrincipal().AbreTabelas()) Falha("os registros principais não abriram");
  Evento(1, "SALARIO", "S", "V", 0, "_sal_mensal/30*_diastrabalhados", true);
  Evento(2, "ADICIONAL", "P", "T", 10, "", true);
  Evento(921, "IRRF", "D", "V", 0, "", false);
  Evento(922, "INSS", "D", "V", 0, "", false);
  Evento(924, "SALARIO FAMILIA", "P", "V", 0, "", false);

  TClssCadEmpresa& empresa = EmpresaAtual();
  empresa.InsereRegistro();
  empresa.Codigo = QStringLiteral("001");
  empresa.Nome = QStringLiteral("EMPRESA DO BENCH");
  if (!empresa.GravaRegistro() || !empresa.Localiza(QStringLiteral("CODIGO"), QStringLiteral("001")))
    Falha("a empresa não foi cadastrada");
  empresa.LeRegistro();
  if (!AbreEmpresaEscolhida(empresa)) Falha("a empresa não abriu");
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= N) DO BEGIN "
                     "INSERT INTO TRABALHADOR (IDFUNCIONARIO, CODIGO, NOME, ADMISSAO, CATNOFGTS, CARGAHORA, CARGADIA) "
                     "VALUES (:I, :I, 'TRABALHADOR ' || :I, '2020-01-01', '01', 220, 30); I = I + 1; END END"),
      {meses});
  CriaDMMovimento();
  if (!DMMovimento().AbreTabelas() ||
      !DMMovimento().AbreBrowses(QStringLiteral("202402"), {QDate(2024, 2, 1), QDate(2024, 2, 29)}))
    Falha("as tabelas do movimento não abriram");

  QElapsedTimer relogio;
  relogio.start();
  TFases fases;
  for (int i = 1; i <= meses; ++i) CalculaMes(i, QString::number(i), fases);
  const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
  const QByteArray resumo = ResumoDoGravado(DMDaEmpresa().ConnectionDaEmpresa());

  DestroiDMMovimento();
  sessao.reset();
  const char* nomes[] = {"leitura do mês", "cabeçalho", "lançamentos", "eventos automáticos", "gravação"};
  for (int fase = 0; fase < 5; ++fase) std::printf("  %-20s %8.2f s\n", nomes[fase], fases.segundos[fase]);
  std::printf("  conteúdo gravado     %s\n", resumo.constData());
  std::printf("bench_folha: %d meses em %.2f s\n", meses, segundos);
  return 0;
}
