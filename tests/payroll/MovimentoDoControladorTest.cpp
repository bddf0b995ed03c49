#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "EmpresaDoMovimento.h"
#include "database/Tabela.h"
#include "datamodules/uDMPrincipal.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/ArmazemDoMes.h"
#include "payroll/MesesAnunciados.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/uDMMovimento.h"

namespace {

Moeda M(const char* texto) { return Moeda::DeTexto(QString::fromLatin1(texto)).value(); }
TNumeroDecimal D(const char* texto) { return TNumeroDecimal::DeTexto(QString::fromLatin1(texto)).value(); }

// A company with worker ANA and her stored March 2024: a header, two normal
// entries, one vacation entry, the normal FGTS, and the events in the main
// catalogue.
class MovimentoDoControlador : public ::testing::Test {
 protected:
  MovimentoDoControlador() {
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
    empresa.Base.Consulta(
        "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE, INSS, FGTS) VALUES "
        "(9101, 101, 'SALARIO', 'S', 'H', 100, 'S', 'S')");
    empresa.Base.Consulta(
        "INSERT INTO EVENTOS (IDEVENTO, CODIGO, DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE, INSS, FGTS) VALUES "
        "(9102, 102, 'HORAS # EXTRAS', 'P', 'H', 150, 'S', 'S')");
    empresa.Executa(
        "INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO, SALMEDIO, CARGAHORA, CARGADIA, "
        "DIASTRABALHADOS, FILHOS, DEPENDENTES, FGTSNORBAS, FGTSNORVLR, FGTSNORTAX) VALUES "
        "(1, ?, '202403', 3000, 2900, 200, 25, 25, 1, 2, 3300, 264, 8)",
        {ana});
    Entrada(1, "N", 9101, "SALARIO", "S", "200", "3000.00");
    Entrada(2, "N", 9102, "HORAS # EXTRAS", "P", "10", "300.10");
    Entrada(3, "F", 9101, "FERIAS", "S", "30", "999.99");
  }

  void Entrada(int id, const char* tipo, int evento, const char* descricao, const char* natureza,
               const char* quantidade, const char* valor) {
    empresa.Executa(
        "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, "
        "DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE, TAXA, VALOR, FAIXA, INSS) "
        "VALUES (?, ?, '202403', ?, ?, '2024-03-31', ?, ?, ?, 'H', ?, 100, ?, ' ', 'S')",
        {id, ana, tipo, tipo, evento, descricao, natureza, quantidade, valor});
  }

  QStringList Guardado() {
    return empresa.Linhas(
               "SELECT TIPOMOVTO, DESCRICAO, QUANTIDADE, VALOR FROM MOVTO1 ORDER BY TIPOMOVTO, IDMOVTO1") +
           empresa.Linhas("SELECT COMPETENCIA, SALARIO, FGTSNORVLR FROM MOVTO2 ORDER BY IDMOVTO2") +
           empresa.Linhas("SELECT TIPOMOVTO, AQUISITIVO_INI FROM MOVTO3 ORDER BY IDMOVTO3");
  }

  TEmpresaDoMovimento empresa;
  qint32 ana = empresa.NovoTrabalhador("1", "ANA", "11111111111", QDate(2020, 1, 1));
};

TEST_F(MovimentoDoControlador, LeOMesInteiroEGravaOTipoAtual) {
  TClssMovtoFuncionarioCtrl ctrl;
  LigaAoMovimento(ctrl, DMMovimento());
  ctrl.Modelo->Funcionario.Id = ana;
  ctrl.DefineCompetencia("202403", 0, 0);
  ctrl.Competencia().MovtoN.Indice = 1;
  ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
  EXPECT_TRUE(ctrl.MovimentoLido());
  EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));

  const TClssCompetencia& c = ctrl.Competencia();
  const TClssDadosFuncionarioNoMes& dados = c.DadosDoMes;
  EXPECT_EQ(dados.SALARIO, M("3000"));
  EXPECT_EQ(dados.SALMEDIO, M("2900"));
  EXPECT_EQ(dados.CARGAHORA, 200);
  EXPECT_EQ(dados.CARGADIA, 25);
  EXPECT_EQ(dados.FILHOS, 1);
  EXPECT_EQ(dados.DEPENDENTES, 2);

  ASSERT_EQ(c.MovtoN.Quantidade(), 2);
  ASSERT_EQ(c.MovtoF.Quantidade(), 1);
  EXPECT_EQ(c.MovtoR.Quantidade(), 0);
  EXPECT_EQ(c.MovtoN.Indice, 1);  // kept across the reading
  const TClssLancamento& extras = *c.MovtoN.Lancamentos[1];
  EXPECT_EQ(extras.IDMOVTO1, 2);
  EXPECT_EQ(extras.Evento.Codigo(), 102);
  EXPECT_EQ(extras.DESCRICAO, "HORAS # EXTRAS");  // as stored, "#" and all
  EXPECT_EQ(extras.QUANTIDADE, D("10"));
  EXPECT_EQ(extras.TAXA, D("100"));  // the row's, not the event's 150
  EXPECT_EQ(extras.VALOR, M("300.10"));
  EXPECT_EQ(extras.DATA, QDate(2024, 3, 31));
  EXPECT_EQ(c.MovtoN.CalculoNormal.Liquido, M("3300.10"));
  EXPECT_EQ(c.MovtoF.CalculoNormal.TotalSalario, M("999.99"));
  EXPECT_EQ(c.MovtoN.CalculoNormal.TabFGTS.BaseCalculo, M("3300"));
  EXPECT_EQ(c.MovtoN.CalculoNormal.TabFGTS.ValorCalculado, M("264"));
  EXPECT_EQ(c.MovtoN.CalculoNormal.TabFGTS.Percentual, D("8"));
  EXPECT_EQ(ctrl.Acumuladores.TotSalario, M("3000"));
  EXPECT_EQ(ctrl.Acumuladores.SalMensal, M("3000"));
  EXPECT_EQ(ctrl.Competencia().TipoAtual(), TTipoMovimento::Normal);

  // The current type goes back whole: one entry changed, one gone, one new,
  // quantities stored to the cent halves away from zero.
  TClssTipoMovto& normal = ctrl.Competencia().MovtoN;
  normal.Lancamento(0).VALOR = M("3100.00");
  normal.EliminaLancamento(1);
  TClssLancamento& novo = normal.AdicionaLancamento();
  novo.Evento.SetCodigo(102);
  ASSERT_TRUE(ctrl.CarregaEvento(novo));
  novo.QUANTIDADE = D("2.125");
  novo.VALOR = M("45.00");
  ASSERT_TRUE(TArmazemDoMes(ctrl).PreparaCabecalhoDoMes());
  ASSERT_TRUE(TArmazemDoMes(ctrl).GravaLancamentos());
  EXPECT_EQ(empresa.Linhas("SELECT TIPOMOVTO, DESCRICAO, QUANTIDADE, VALOR FROM MOVTO1 ORDER BY TIPOMOVTO, VALOR"),
            QStringList({"F|FERIAS|30.00|999.99", "N|HORAS # EXTRAS|2.13|45.00", "N|SALARIO|200.00|3100.00"}));
}

// Each type's entries come in the entries browse's order (date, nature
// descending, id), and the browse is left on the current type's rows.
TEST_F(MovimentoDoControlador, CadaTipoNaOrdemDoBrowseQueFicaNoTipoAtual) {
  empresa.Executa(
      "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, DATA, IDEVENTO, DESCRICAO, TIPO, VALOR) "
      "VALUES (7, ?, '202403', 'N', '2024-03-10', 9101, 'ADIANTAMENTO', 'D', 50)",
      {ana});
  Entrada(8, "N", 9101, "DESCONTO", "D", "1", "10.00");
  TClssMovtoFuncionarioCtrl ctrl;
  LigaAoMovimento(ctrl, DMMovimento());
  ctrl.Modelo->Funcionario.Id = ana;
  ctrl.DefineCompetencia("202403", 1, 0);
  ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
  QList<qint32> normais;
  for (const auto& lancamento : ctrl.Competencia().MovtoN.Lancamentos) normais << lancamento->IDMOVTO1;
  EXPECT_EQ(normais, QList<qint32>({7, 1, 2, 8}));
  EXPECT_EQ(ctrl.Competencia().MovtoF.Quantidade(), 1);
  TTabela& browse = empresa.Modulo().Tabelas().TabelaMovBrowse();
  ASSERT_EQ(browse.Quantidade(), 1);
  EXPECT_EQ(browse.Valor("IDMOVTO1").toInt(), 3);
  EXPECT_EQ(browse.Valor("NUMORDEM").toInt(), 1);
}

// A type read again comes from the stored rows by the worker and the
// competence, whatever the entries browse shows; inside the month's save it
// reads what that save wrote, and after the save went back, what is stored.
TEST_F(MovimentoDoControlador, OTipoLidoDeNovoVemDoMesEDaGravacaoEmCurso) {
  TClssMovtoFuncionarioCtrl ctrl;
  LigaAoMovimento(ctrl, DMMovimento());
  ctrl.Modelo->Funcionario.Id = ana;
  ctrl.DefineCompetencia("202403", 0, 0);
  TArmazemDoMes armazem(ctrl);
  ASSERT_TRUE(armazem.LeMovimentoDoMes());
  TClssTipoMovto& normal = ctrl.Competencia().MovtoN;
  // The browse left on the vacation type of the month.
  ASSERT_TRUE(empresa.Modulo().Lancamentos().AbreLancamentosBrowse(ana, "202403", "F"));
  // The body reads what it wrote, then answers false: the save goes back.
  QList<Moeda> lidos;
  EXPECT_FALSE(GravaOMes(empresa.Modulo(), armazem.MesDoMovimento(), [&] {
    normal.Lancamento(0).VALOR = M("3100.00");
    if (!armazem.PreparaCabecalhoDoMes() || !armazem.GravaLancamentos()) return false;
    normal.Lancamento(0).VALOR = M("1.00");
    if (!armazem.LeLancamentosDoTipo(normal)) return false;
    for (int i = 0; i < normal.Quantidade(); ++i) lidos << normal.Lancamento(i).VALOR;
    return false;
  }));
  EXPECT_EQ(lidos, QList<Moeda>({M("3100.00"), M("300.10")}));
  ASSERT_TRUE(armazem.LeLancamentosDoTipo(normal));
  ASSERT_EQ(normal.Quantidade(), 2);
  EXPECT_EQ(normal.Lancamento(0).VALOR, M("3000.00"));
  // The screens see the type read.
  TTabela& browse = empresa.Modulo().Tabelas().TabelaMovBrowse();
  ASSERT_EQ(browse.Quantidade(), 2);
  EXPECT_EQ(browse.Valor("TIPOMOVTO").toString().trimmed(), "N");
  EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));
}

// The fault this mends: a month whose reading failed was saved anyway and
// its save deleted the stored rows it never loaded. Now the reading says so
// once and answers false, and every save of that month refuses, writing
// nothing.
TEST_F(MovimentoDoControlador, MesQueNaoFoiLidoNaoEGravado) {
  const QStringList antes = Guardado();
  TClssMovtoFuncionarioCtrl ctrl;
  LigaAoMovimento(ctrl, DMMovimento());
  ctrl.Modelo->Funcionario.Id = ana;
  ctrl.DefineCompetencia("202403", 1, 0);
  ctrl.Competencia().MovtoF.SubTipo = "F";
  // The event catalogue cannot be read: the entries fail half-way through.
  DMPrincipal().TabelaPesquisaCadEventos().Fecha();
  EXPECT_FALSE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
  EXPECT_FALSE(ctrl.MovimentoLido());
  ASSERT_EQ(empresa.Base.Dialogos.Mensagens.size(), 1);
  EXPECT_EQ(ctrl.Competencia().TipoAtual(), TTipoMovimento::Ferias);
  EXPECT_EQ(ctrl.TipoMovtoAtual()->SubTipo, "F");
  EXPECT_FALSE(TArmazemDoMes(ctrl).LeLancamentosDoMes());
  EXPECT_FALSE(TArmazemDoMes(ctrl).LeLancamentosDoTipo(ctrl.Competencia().MovtoN));
  EXPECT_EQ(empresa.Base.Dialogos.Mensagens.size(), 3);
  empresa.Base.Dialogos.Mensagens.clear();

  ctrl.Competencia().DadosDoMes.Ferias.AQUISITIVO_INI = QDate(2023, 1, 1);
  ctrl.Competencia().DadosDoMes.Afastamento.AFASTAMENTO_INI = QDate(2024, 3, 1);
  // A calculation's FGTS waiting for the save is not written either.
  ctrl.Competencia().FGTSAGravar.Anota(TTipoMovimento::Normal, QString());
  const std::vector<std::pair<const char*, std::function<bool()>>> gravacoes = {
      {"PreparaCabecalhoDoMes", [&] { return TArmazemDoMes(ctrl).PreparaCabecalhoDoMes(); }},
      {"GravaLancamentos", [&] { return TArmazemDoMes(ctrl).GravaLancamentos(); }},
      {"GravaFGTSDoMes", [&] { return TArmazemDoMes(ctrl).GravaFGTSDoMes(); }},
      {"GravaFerias", [&] { return TArmazemDoMes(ctrl).GravaFerias(); }},
      {"GravaAfastamento", [&] { return TArmazemDoMes(ctrl).GravaAfastamento(); }},
      {"GravaNoCabecalho", [&] { return ctrl.Competencia().DadosDoMes.GravaNoCabecalho(MovimentoDe(ctrl).Cabecalho()); }},
  };
  for (const auto& [nome, grava] : gravacoes) {
    EXPECT_FALSE(grava()) << nome;
    EXPECT_EQ(empresa.Base.Dialogos.Mensagens, QStringList{TClssMovtoFuncionarioCtrl::kMovimentoNaoLido}) << nome;
    empresa.Base.Dialogos.Mensagens.clear();
  }
  EXPECT_EQ(Guardado(), antes);

  // Read again once the catalogue is back: the month may be saved.
  DMPrincipal().TabelaPesquisaCadEventos().Clona();
  ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
  EXPECT_EQ(ctrl.Competencia().MovtoF.Quantidade(), 1);
  EXPECT_TRUE(TArmazemDoMes(ctrl).GravaLancamentos());
  EXPECT_EQ(Guardado(), antes);
  // A new competence is a month not read yet.
  ctrl.DefineCompetencia("202404", 1, 0);
  EXPECT_FALSE(TArmazemDoMes(ctrl).GravaLancamentos());
  EXPECT_EQ(Guardado(), antes);
}

TEST_F(MovimentoDoControlador, MesSemNadaGuardadoLeVazio) {
  TClssMovtoFuncionarioCtrl ctrl;
  LigaAoMovimento(ctrl, DMMovimento());
  ctrl.Modelo->Funcionario.Id = ana;
  ctrl.DefineCompetencia("202405", 0, 0);
  ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
  EXPECT_EQ(ctrl.Competencia().MovtoN.Quantidade(), 0);
  EXPECT_EQ(ctrl.Competencia().MovtoN.CalculoNormal.TabFGTS.ValorCalculado, Moeda());
  EXPECT_TRUE(ctrl.MovimentoLido());
}

// Entry dates of a vacation month stop at the vacation's start day, held to
// the month's end; a leave month reads its leave row.
TEST_F(MovimentoDoControlador, FeriasEAfastamentoDoMes) {
  empresa.Executa(
      "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AQUISITIVO_INI, AQUISITIVO_FIM, "
      "AFASTAMENTO_INI, AFASTAMENTO_FIM, DIASDIREITO) VALUES (1, ?, '2024-02-29', 'F', '2023-01-01', '2023-12-31', "
      "'2024-01-31', '2024-02-29', 30)",
      {ana});
  empresa.Executa(
      "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, AFASTAMENTO_FIM, "
      "SEFIP_CODMOTAFAST) VALUES (2, ?, '2024-02-29', 'A', '2024-02-10', '2024-03-20', 'P1')",
      {ana});
  TClssMovtoFuncionarioCtrl ferias;
  LigaAoMovimento(ferias, DMMovimento());
  ferias.Modelo->Funcionario.Id = ana;
  ferias.DefineCompetencia("202402", 1, 0);
  ASSERT_TRUE(TArmazemDoMes(ferias).LeMovimentoDoMes());
  const TClssDadosFuncionarioNoMes& dados = ferias.Competencia().DadosDoMes;
  EXPECT_TRUE(dados.TemFerias);
  EXPECT_EQ(dados.Ferias.DiasGozo, 30);
  EXPECT_EQ(dados.Ferias.DIASDIREITO, 30);
  EXPECT_EQ(dados.DiasFerias, 29);
  EXPECT_EQ(ferias.Competencia().FimEfetivo, QDate(2024, 2, 29));

  TClssMovtoFuncionarioCtrl afastamento;
  LigaAoMovimento(afastamento, DMMovimento());
  afastamento.Modelo->Funcionario.Id = ana;
  afastamento.DefineCompetencia("202402", 6, 0);
  ASSERT_TRUE(TArmazemDoMes(afastamento).LeMovimentoDoMes());
  const TClssDadosFuncionarioNoMes& doAfastamento = afastamento.Competencia().DadosDoMes;
  EXPECT_EQ(doAfastamento.Afastamento.SEFIP_CODMOTAFAST, "P1");
  EXPECT_EQ(doAfastamento.DiasAfastamento, 20);
  EXPECT_FALSE(doAfastamento.TemFerias);
  EXPECT_EQ(afastamento.Competencia().FimEfetivo, QDate(2024, 2, 29));

  // The leave saved back: nothing to keep once its start is cleared.
  TClssMovtoFuncionarioCtrl& ctrl = afastamento;
  ctrl.Competencia().DadosDoMes.Afastamento.Limpa();
  ASSERT_TRUE(TArmazemDoMes(ctrl).PreparaCabecalhoDoMes());
  EXPECT_TRUE(TArmazemDoMes(ctrl).GravaAfastamento());
  EXPECT_EQ(empresa.Linhas("SELECT TIPOMOVTO FROM MOVTO3 ORDER BY IDMOVTO3"), QStringList{"F"});
}

// Without a usable month header the register gives the month: its salary,
// hours and days; a terminated worker's entries stop at the termination.
TEST_F(MovimentoDoControlador, RegistroDoTrabalhadorSemCabecalhoEDesligamento) {
  struct Caso {
    const char* competencia;
    const char* salarioDoCabecalho;  // nullptr: no header
    QDate desligamento;
    const char* salario;
    int horas;
    QDate fimEfetivo;
  };
  for (const Caso& c : {
           Caso{"202403", "3000", QDate(), "3000", 200, QDate(2024, 3, 31)},
           Caso{"202403", "0", QDate(), "2500.50", 220, QDate(2024, 3, 31)},
           Caso{"202405", nullptr, QDate(), "2500.50", 220, QDate(2024, 5, 31)},
           Caso{"202403", "3000", QDate(2024, 3, 10), "3000", 200, QDate(2024, 3, 10)},
           Caso{"202403", "3000", QDate(2024, 3, 31), "3000", 200, QDate(2024, 3, 31)},
           Caso{"202403", "3000", QDate(2024, 4, 2), "3000", 200, QDate(2024, 3, 31)},
       }) {
    SCOPED_TRACE(std::string(c.competencia) + " " + (c.salarioDoCabecalho ? c.salarioDoCabecalho : "-"));
    empresa.Executa("UPDATE MOVTO2 SET SALARIO = ?", {QString::fromLatin1(c.salarioDoCabecalho ? c.salarioDoCabecalho : "3000")});
    TClssMovtoFuncionarioCtrl ctrl;
    LigaAoMovimento(ctrl, DMMovimento());
    TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
    funcionario.Id = ana;
    funcionario.Admissao = QDate(2020, 1, 1);
    funcionario.SalarioFixo = M("2500.50");
    funcionario.CargaHora = 220;
    funcionario.CargaDia = 30;
    funcionario.Rescisao.DataDesligamento = c.desligamento;
    ctrl.DefineCompetencia(QString::fromLatin1(c.competencia), 0, 0);
    ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
    const TClssDadosFuncionarioNoMes& dados = ctrl.Competencia().DadosDoMes;
    EXPECT_EQ(dados.SALARIO, M(c.salario));
    EXPECT_EQ(dados.CARGAHORA, c.horas);
    EXPECT_EQ(ctrl.Competencia().FimEfetivo, c.fimEfetivo);
    EXPECT_EQ(ctrl.Acumuladores.Admissao, QDate(2020, 1, 1));
  }
}


// Money as the tests write it.
QString T(const Moeda& valor) { return valor.Texto(2, QLatin1Char('.')); }

// A month without its own header counts the worker's dependants. A batch
// that gives the rows his register's read has left counts from them, as
// stored: a dependant without a birth date counts for neither. Rows it does
// not have for him, or a month outside a batch, read his own.
TEST_F(MovimentoDoControlador, DependentesDoMesSemCabecalhoNoLote) {
  const qint32 beto = empresa.NovoTrabalhador("2", "BETO", "22222222222", QDate(2021, 6, 1));
  struct Filho {
    int id;
    qint32 de;
    const char* nascimento;  // nullptr: Null
    const char* sf;
    const char* irrf;
  };
  for (const Filho& f : {Filho{1, ana, "2015-01-01", "S", "N"}, Filho{2, ana, nullptr, "S", "S"},
                         Filho{3, ana, "2000-01-01", "N", "S"}, Filho{4, beto, "2016-01-01", "S", "N"},
                         Filho{5, beto, "2017-01-01", "S", "N"}})
    empresa.Executa("INSERT INTO FILHOS (IDFILHO, IDFUNCIONARIO, DTNASCTO, DEPSF, DEPIRRF) VALUES (?, ?, ?, ?, ?)",
                    {f.id, f.de, f.nascimento ? QVariant(QDate::fromString(f.nascimento, Qt::ISODate)) : QVariant(),
                     f.sf, f.irrf});
  // The register's dependants as a register read leaves them: on one worker.
  TTabela cadastro(empresa.Conexao, "FilhosDoCadastro", "SELECT * FROM FILHOS WHERE IDFUNCIONARIO = ?", "FILHOS",
                   "IDFILHO");
  QList<qint32> pedidos;
  DMMovimento().Funcionarios().DefineDependentesLidos([&](qint32 id) -> TCursorDeDados* {
    pedidos << id;
    return cadastro.Parametros() == QVariantList{id} ? &cadastro : nullptr;
  });
  struct Caso {
    const char* nome;
    bool emLote;
    qint32 cadastroLido;
    qint32 doMes;
    int filhos;
    int dependentes;
    bool pedido;
  };
  for (const Caso& c : {Caso{"fora do lote", false, ana, ana, 1, 1, false},
                        Caso{"lote, cadastro dele", true, ana, ana, 1, 1, true},
                        Caso{"lote, cadastro de outro", true, beto, ana, 1, 1, true},
                        Caso{"lote, outro trabalhador", true, ana, beto, 2, 0, true},
                        Caso{"lote, cadastro do outro", true, beto, beto, 2, 0, true}}) {
    SCOPED_TRACE(c.nome);
    // The rows the register holds differ from the file's: which ones counted shows.
    cadastro.DefineParametros({c.cadastroLido});
    cadastro.Fecha();
    cadastro.Abre();
    std::optional<TGravacaoEmLote> lote;
    if (c.emLote) lote.emplace(DMMovimento());
    pedidos.clear();
    TClssMovtoFuncionarioCtrl ctrl;
    LigaAoMovimento(ctrl, DMMovimento());
    ctrl.Modelo->Funcionario.Id = c.doMes;
    ctrl.DefineCompetencia("202405", 0, 0);
    ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
    EXPECT_EQ(ctrl.Competencia().DadosDoMes.FILHOS, c.filhos);
    EXPECT_EQ(ctrl.Competencia().DadosDoMes.DEPENDENTES, c.dependentes);
    EXPECT_EQ(pedidos, c.pedido ? QList<qint32>{c.doMes} : QList<qint32>());
  }
  // The register's rows are what is counted when it has them.
  cadastro.DefineParametros({ana});
  cadastro.Fecha();
  cadastro.Abre();
  empresa.Executa("DELETE FROM FILHOS WHERE IDFILHO = 1");
  {
    TGravacaoEmLote lote(DMMovimento());
    TClssMovtoFuncionarioCtrl ctrl;
    LigaAoMovimento(ctrl, DMMovimento());
    ctrl.Modelo->Funcionario.Id = ana;
    ctrl.DefineCompetencia("202405", 0, 0);
    ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
    EXPECT_EQ(ctrl.Competencia().DadosDoMes.FILHOS, 1);
  }
  DMMovimento().Funcionarios().DefineDependentesLidos({});
  EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));
}

// Everything a month read leaves in the controller but the entries' memory
// text, one line a thing: what any builder of the month's events can take.
QStringList RetratoDoMes(const TClssMovtoFuncionarioCtrl& ctrl) {
  const TClssCompetencia& c = ctrl.Modelo->Competencia;
  const TClssDadosFuncionarioNoMes& d = c.DadosDoMes;
  QStringList retrato;
  retrato << QStringLiteral("mes %1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(d.CARGAHORA)
                 .arg(d.CARGADIA)
                 .arg(d.DIASTRABALHADOS)
                 .arg(d.FILHOS)
                 .arg(d.DEPENDENTES)
                 .arg(T(d.SALARIO), T(d.SALMEDIO), T(d.VINCULOOUTRAEMPRESA1_VLRREMUNOE),
                      d.INFOAGNOCIVOGRAUEXP)
          << QStringLiteral("afastamentos %1 %2 %3 %4 %5 %6 %7")
                 .arg(d.Afastamento.SEFIP_CODMOTAFAST, d.Afastamento.AFASTAMENTO_INI.toString(Qt::ISODate))
                 .arg(d.DiasAfastamento)
                 .arg(d.DiasFerias)
                 .arg(d.TemFerias ? 1 : 0)
                 .arg(d.Ferias.AFASTAMENTO_INI.toString(Qt::ISODate), c.FimEfetivo.toString(Qt::ISODate));
  const auto& a = ctrl.Acumuladores;
  retrato << QStringList{T(a.TotSalario), T(a.TotProv), T(a.TotDesc), T(a.Liquido),
                         T(a.SalMensal)}
                 .join(' ');
  for (const TClssTipoMovto* tipo : {&c.MovtoN, &c.MovtoF, &c.MovtoD, &c.MovtoR, &c.MovtoA, &c.MovtoP, &c.MovtoT,
                                     &c.MovtoM, &c.MovtoG}) {
    const TClssCalculo& calculo = tipo->CalculoNormal;
    retrato << QStringLiteral("tipo %1 %2 %3 %4 %5 %6")
                   .arg(TextoDoTipo(tipo->Codigo), tipo->SubTipo, T(calculo.TotalSalario), T(calculo.Liquido),
                        T(calculo.TabFGTS.BaseCalculo), T(calculo.TabFGTS.ValorCalculado));
    for (const auto& l : tipo->Lancamentos)
      retrato << QStringList{QString::number(l->IDMOVTO1),
                             l->SUBTIPOMOVTO,
                             l->DATA.toString(Qt::ISODate),
                             QString::number(l->Evento.Codigo()),
                             l->Evento.CodIncidPrev,
                             l->Evento.TabelaDeRubricas,
                             l->DESCRICAO,
                             l->TIPO,
                             l->COEFICIENTE,
                             T(l->VALORCOEFICIENTE),
                             l->QUANTIDADE.TextoGeral(QLatin1Char('.')),
                             l->TAXA.TextoGeral(QLatin1Char('.')),
                             T(l->VALOR),
                             T(l->BASECALC),
                             l->FAIXA,
                             l->IRRF + l->INSS + l->FGTS + l->SALFAMILIA + l->RAIS + l->CODFPAS + l->FERIASTERC +
                                 l->E13NARESCI}
                     .join('|');
  }
  return retrato;
}

// The memory texts of the month's entries, type by type.
QStringList MemoriasDoMes(const TClssMovtoFuncionarioCtrl& ctrl) {
  QStringList memorias;
  const TClssCompetencia& c = ctrl.Modelo->Competencia;
  for (const TClssTipoMovto* tipo : {&c.MovtoN, &c.MovtoF, &c.MovtoD, &c.MovtoR, &c.MovtoA})
    for (const auto& l : tipo->Lancamentos) memorias << l->COMOCALCULOU;
  return memorias;
}

// BETO, dismissed on 20/03/2024, with a March of every kind the remuneration
// and the termination events send: normal, vacation, 13th, leave and the
// three parts of the termination, each entry with its memory text; his leave
// row and a header of his own.
class LeituraParaOsEventos : public MovimentoDoControlador {
 protected:
  LeituraParaOsEventos() {
    empresa.Executa(
        "INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO, SALMEDIO, CARGAHORA, CARGADIA, "
        "DIASTRABALHADOS, VINCULOOUTRAEMPRESA1_VLRREMUNOE, INFOAGNOCIVOGRAUEXP, FGTSNORBAS, FGTSNORVLR, FGTSNORTAX) "
        "VALUES (2, ?, '202403', 4000, 4000, 220, 30, 20, 150.25, '1', 4000, 320, 8)",
        {beto});
    empresa.Executa(
        "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, AFASTAMENTO_FIM, "
        "SEFIP_CODMOTAFAST) VALUES (7, ?, '2024-03-31', 'A', '2024-03-01', '2024-03-05', 'Q1')",
        {beto});
    struct Linha {
      int id;
      const char* tipo;
      const char* subtipo;
      const char* data;
      int evento;
      const char* natureza;
      const char* valor;
      const char* faixa;  // nullptr: Null
    };
    for (const Linha& l : {Linha{20, "N", "N", "2024-03-20", 9101, "S", "2666.67", " "},
                           Linha{21, "N", "N", "2024-03-05", 9102, "P", "120.00", "2"},
                           Linha{22, "F", "F", "2024-03-20", 9101, "S", "1333.33", nullptr},
                           Linha{23, "D", "D", "2024-03-20", 9101, "S", "1000.00", " "},
                           Linha{24, "A", "A", "2024-03-05", 9101, "S", "666.67", " "},
                           Linha{25, "R", "N", "2024-03-20", 9101, "S", "2666.67", " "},
                           Linha{26, "R", "F", "2024-03-20", 9101, "S", "444.44", " "},
                           Linha{27, "R", "D", "2024-03-20", 9102, "P", "333.33", " "},
                           Linha{28, "R", "N", "2024-03-20", 9102, "D", "12.50", " "}})
      empresa.Executa(
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, "
          "DESCRICAO, TIPO, COEFICIENTE, VALORCOEFICIENTE, QUANTIDADE, TAXA, VALOR, BASECALC, FAIXA, IRRF, INSS, "
          "FGTS, COMOCALCULOU) VALUES (?, ?, '202403', ?, ?, ?, ?, 'ENTRADA ' || ?, ?, 'H', 18.18, 20, 100, ?, "
          "4000, ?, 'S', 'S', 'N', 'Calculos para ' || ? || ASCII_CHAR(13) || 'Resultado = ' || ?)",
          {l.id, beto, l.tipo, l.subtipo, l.data, l.evento, l.id, l.natureza, l.valor,
           l.faixa ? QVariant(l.faixa) : QVariant(), l.id, l.valor});
  }

  // BETO's March read on the type of `indice`, as the eSocial's tool reads it.
  void Le(TClssMovtoFuncionarioCtrl& ctrl, int indice, TLeituraDoMes leitura) {
    LigaAoMovimento(ctrl, DMMovimento());
    TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
    funcionario.Id = beto;
    funcionario.Admissao = QDate(2021, 6, 1);
    funcionario.Rescisao.DataDesligamento = QDate(2024, 3, 20);
    ctrl.DefineCompetencia("202403", indice, 0);
    ASSERT_TRUE(TArmazemDoMes(ctrl, leitura).LeMovimentoDoMes());
  }

  qint32 beto = empresa.NovoTrabalhador("2", "BETO", "22222222222", QDate(2021, 6, 1), QDate(2024, 3, 20));
};

// The eSocial's read of a month leaves every figure, flag, date, event and
// total the full read leaves, on each type a month is read on; only the
// entries' memory text is missing.
TEST_F(LeituraParaOsEventos, DaOMesDaLeituraInteiraSemAsMemorias) {
  for (const TTipoMovimento tipo : {TTipoMovimento::Normal, TTipoMovimento::Ferias, TTipoMovimento::DecimoTerceiro,
                                    TTipoMovimento::Rescisao, TTipoMovimento::Afastamento}) {
    SCOPED_TRACE(TextoDoTipo(tipo).toStdString());
    TClssMovtoFuncionarioCtrl inteira, paraOsEventos;
    Le(inteira, IndiceDoTipo(tipo), TLeituraDoMes::Inteira);
    Le(paraOsEventos, IndiceDoTipo(tipo), TLeituraDoMes::ParaOsEventos);
    const QStringList retrato = RetratoDoMes(inteira);
    EXPECT_EQ(RetratoDoMes(paraOsEventos), retrato);
    // The fixture's rows are all there, and read whole.
    EXPECT_EQ(retrato.filter(QStringLiteral("|ENTRADA ")).size(), 9);
    EXPECT_TRUE(retrato.contains(QStringLiteral("22|F|2024-03-20|101|||ENTRADA 22|S|H|18.18|20|100|1333.33|4000.00|1|SSN")))
        << qPrintable(retrato.join('\n'));
    EXPECT_TRUE(paraOsEventos.MovimentoLido());
    EXPECT_EQ(MemoriasDoMes(inteira).size(), 9);
    EXPECT_TRUE(MemoriasDoMes(inteira).filter(QStringLiteral("Calculos para ")).size() == 9);
    EXPECT_EQ(MemoriasDoMes(paraOsEventos), QStringList(9, QString()));
  }
  EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));
}

// A month read without its memory texts is never written back, whatever
// the controller requires: its save would store the texts empty. Read whole
// again, the same controller saves it, texts and all.
TEST_F(LeituraParaOsEventos, MesSemAsMemoriasNaoEGravado) {
  const QString memorias = "SELECT IDMOVTO1, COMOCALCULOU FROM MOVTO1 ORDER BY IDMOVTO1";
  const QStringList antes = Guardado() + empresa.Linhas(memorias);
  for (const bool exigeLeitura : {false, true}) {
    SCOPED_TRACE(exigeLeitura);
    TClssMovtoFuncionarioCtrl ctrl;
    Le(ctrl, IndiceDoTipo(TTipoMovimento::Rescisao), TLeituraDoMes::ParaOsEventos);
    ctrl.Competencia().DadosDoMes.ExigeLeitura = exigeLeitura;
    const std::vector<std::pair<const char*, std::function<bool()>>> gravacoes = {
        {"PreparaCabecalhoDoMes", [&] { return TArmazemDoMes(ctrl).PreparaCabecalhoDoMes(); }},
        {"GravaLancamentos", [&] { return TArmazemDoMes(ctrl).GravaLancamentos(); }},
        {"GravaCabecalhoCalculado", [&] { return TArmazemDoMes(ctrl).GravaCabecalhoCalculado(); }},
        {"GravaAfastamento", [&] { return TArmazemDoMes(ctrl).GravaAfastamento(); }},
    };
    for (const auto& [nome, grava] : gravacoes) {
      EXPECT_FALSE(grava()) << nome;
      EXPECT_EQ(empresa.Base.Dialogos.Mensagens, QStringList{TClssMovtoFuncionarioCtrl::kMovimentoNaoLido}) << nome;
      empresa.Base.Dialogos.Mensagens.clear();
    }
    // One type read again whole leaves the others without their texts.
    ASSERT_TRUE(TArmazemDoMes(ctrl).LeLancamentosDoTipo(ctrl.Competencia().MovtoR));
    EXPECT_FALSE(TArmazemDoMes(ctrl).GravaLancamentos());
    empresa.Base.Dialogos.Mensagens.clear();
    EXPECT_EQ(Guardado() + empresa.Linhas(memorias), antes);

    ASSERT_TRUE(TArmazemDoMes(ctrl).LeMovimentoDoMes());
    EXPECT_TRUE(TArmazemDoMes(ctrl).GravaLancamentos());
    EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));
    EXPECT_EQ(empresa.Linhas(memorias), antes.mid(Guardado().size()));
  }
}


// The eSocial's read puts the entries in order itself: the order the engine
// gives the screens' read, through dates and natures missing, natures of
// every case and the characters whose byte is not their code point.
TEST_F(LeituraParaOsEventos, LancamentosNaOrdemDoBrowse) {
  struct Linha {
    int id;
    const char* data;  // nullptr: Null
    const char* natureza;  // nullptr: Null
  };
  for (const Linha& l : {Linha{40, "2024-04-10", "S"}, Linha{41, nullptr, "P"}, Linha{42, "2024-04-10", "D"},
                         Linha{43, "2024-04-10", nullptr}, Linha{44, "2024-04-01", "p"}, Linha{45, nullptr, nullptr},
                         Linha{46, "2024-04-10", "\xC3\x87"}, Linha{47, "2024-04-10", "\xE2\x82\xAC"},
                         Linha{48, "2024-04-10", "\xE2\x80\xB0"}, Linha{49, "2024-04-10", "S"},
                         Linha{50, "2024-04-10", " "}, Linha{39, "2024-04-10", "S"}, Linha{51, nullptr, "D"}})
    empresa.Executa(
        "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, TIPO, "
        "VALOR) VALUES (?, ?, '202404', 'N', 'N', ?, 9101, ?, 1)",
        {l.id, beto, l.data ? QVariant(QDate::fromString(QString::fromLatin1(l.data), Qt::ISODate)) : QVariant(),
         l.natureza ? QVariant(QString::fromUtf8(l.natureza)) : QVariant()});
  QList<qint32> porLeitura[2];
  for (const TLeituraDoMes leitura : {TLeituraDoMes::Inteira, TLeituraDoMes::ParaOsEventos}) {
    TClssMovtoFuncionarioCtrl ctrl;
    LigaAoMovimento(ctrl, DMMovimento());
    ctrl.Modelo->Funcionario.Id = beto;
    ctrl.DefineCompetencia("202404", 0, 0);
    ASSERT_TRUE(TArmazemDoMes(ctrl, leitura).LeMovimentoDoMes());
    for (const auto& l : ctrl.Competencia().MovtoN.Lancamentos)
      porLeitura[leitura == TLeituraDoMes::Inteira ? 0 : 1] << l->IDMOVTO1;
  }
  EXPECT_EQ(porLeitura[0].size(), 13);
  EXPECT_EQ(porLeitura[1], porLeitura[0]);
}

// Workers next to BETO around March: CARLA with no row at all; DAVI with a
// header, a leave and a vacation row on the month's last day (the leave's
// key first) and one entry; EVA with a header and a vacation calculated in
// February that runs into March; FABIO, whose key lies among theirs, with a
// header and an entry, never announced.
class MesesAnunciadosParaOsEventos : public LeituraParaOsEventos {
 protected:
  MesesAnunciadosParaOsEventos() {
    for (const auto& [id, funcionario, salario] :
         {std::tuple{3, davi, "5000"}, std::tuple{4, eva, "6000"}, std::tuple{5, fabio, "7000"}})
      empresa.Executa(
          "INSERT INTO MOVTO2 (IDMOVTO2, IDFUNCIONARIO, COMPETENCIA, SALARIO, SALMEDIO, CARGAHORA, CARGADIA, "
          "DIASTRABALHADOS, FGTSFERBAS, FGTSFERVLR, FGTSFERTAX) VALUES (?, ?, '202403', ?, ?, 220, 30, 30, 100, 8, 8)",
          {id, funcionario, salario, salario});
    empresa.Executa(
        "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AFASTAMENTO_INI, AFASTAMENTO_FIM, "
        "SEFIP_CODMOTAFAST) VALUES (30, ?, '2024-03-31', 'A', '2024-03-10', '2024-03-12', 'P1')",
        {davi});
    empresa.Executa(
        "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AQUISITIVO_INI, AQUISITIVO_FIM, "
        "AFASTAMENTO_INI, AFASTAMENTO_FIM, RETORNO, DIASDIREITO) "
        "VALUES (31, ?, '2024-03-31', 'F', '2023-01-01', '2023-12-31', '2024-03-18', '2024-03-27', '2024-03-28', 30)",
        {davi});
    empresa.Executa(
        "INSERT INTO MOVTO3 (IDMOVTO3, IDFUNCIONARIO, DATA, TIPOMOVTO, AQUISITIVO_INI, AQUISITIVO_FIM, "
        "AFASTAMENTO_INI, AFASTAMENTO_FIM, RETORNO, DIASDIREITO) "
        "VALUES (32, ?, '2024-02-29', 'F', '2023-01-01', '2023-12-31', '2024-02-20', '2024-03-10', '2024-03-11', 30)",
        {eva});
    for (const auto& [id, funcionario, competencia, tipo] :
         {std::tuple{40, davi, "202403", "N"}, std::tuple{41, eva, "202402", "F"}, std::tuple{42, fabio, "202403", "N"},
          std::tuple{43, eva, "202403", "N"}})
      empresa.Executa(
          "INSERT INTO MOVTO1 (IDMOVTO1, IDFUNCIONARIO, COMPETENCIA, TIPOMOVTO, SUBTIPOMOVTO, DATA, IDEVENTO, "
          "DESCRICAO, TIPO, COEFICIENTE, QUANTIDADE, TAXA, VALOR, FAIXA, INSS) "
          "VALUES (?, ?, ?, ?, ?, '2024-03-15', 9101, 'ENTRADA ' || ?, 'S', 'H', 10, 100, 1000, ' ', 'S')",
          {id, funcionario, competencia, tipo, tipo, id});
  }

  // The worker's month of `competencia` read for the events on the type of `indice`.
  QStringList Retrato(qint32 id, int indice, const QString& competencia = QStringLiteral("202403")) {
    TClssMovtoFuncionarioCtrl ctrl;
    LigaAoMovimento(ctrl, DMMovimento());
    TClssCadFuncionarios& funcionario = ctrl.Modelo->Funcionario;
    funcionario.Id = id;
    funcionario.Admissao = QDate(2021, 6, 1);
    if (id == beto) funcionario.Rescisao.DataDesligamento = QDate(2024, 3, 20);
    ctrl.DefineCompetencia(competencia, indice, 0);
    EXPECT_TRUE(TArmazemDoMes(ctrl, TLeituraDoMes::ParaOsEventos).LeMovimentoDoMes());
    const TClssDadosFuncionarioNoMes& d = ctrl.Competencia().DadosDoMes;
    auto data = [](const QDate& dia) { return dia.toString(Qt::ISODate); };
    return RetratoDoMes(ctrl) << QStringLiteral("outras %1 ferias %2 %3 %4 retorno %5")
                                     .arg(d.DiasFeriasDeOutrasCompetencias)
                                     .arg(data(d.Ferias.AQUISITIVO_INI), data(d.Ferias.AFASTAMENTO_FIM),
                                          data(d.Afastamento.RETORNO), data(d.Ferias.RETORNO));
  }

  qint32 carla = empresa.NovoTrabalhador("3", "CARLA", "33333333333", QDate(2021, 6, 1));
  qint32 davi = empresa.NovoTrabalhador("4", "DAVI", "44444444444", QDate(2021, 6, 1));
  qint32 fabio = empresa.NovoTrabalhador("5", "FABIO", "55555555555", QDate(2021, 6, 1));
  qint32 eva = empresa.NovoTrabalhador("6", "EVA", "66666666666", QDate(2021, 6, 1));
  const std::vector<TTipoMovimento> tipos{TTipoMovimento::Normal, TTipoMovimento::Ferias,
                                          TTipoMovimento::DecimoTerceiro, TTipoMovimento::Rescisao,
                                          TTipoMovimento::Afastamento};
};

// A month announced for the events reads as its own statements read it, on
// every type, for workers with and without each kind of row, in any order;
// a worker, competence or read not announced goes by its own statements.
TEST_F(MesesAnunciadosParaOsEventos, LeOMesQueSeusComandosLeriam) {
  const std::vector<qint32> todos{beto, carla, davi, eva, fabio};
  std::map<std::pair<qint32, int>, QStringList> proprios;
  for (const qint32 id : todos)
    for (const TTipoMovimento tipo : tipos)
      proprios[std::pair(id, IndiceDoTipo(tipo))] = Retrato(id, IndiceDoTipo(tipo));
  const QStringList fevereiro = Retrato(eva, IndiceDoTipo(TTipoMovimento::Normal), "202402");

  // The fixture's rows reach the reads they are meant for.
  const int normal = IndiceDoTipo(TTipoMovimento::Normal);
  const int ferias = IndiceDoTipo(TTipoMovimento::Ferias);
  EXPECT_TRUE(proprios[std::pair(eva, normal)].contains(
      QStringLiteral("outras 10 ferias 1899-12-30 1899-12-30 1899-12-30 retorno 1899-12-30")))
      << qPrintable(proprios[std::pair(eva, normal)].join('\n'));
  EXPECT_TRUE(proprios[std::pair(davi, normal)].filter(QStringLiteral("afastamentos P1 2024-03-10 3 ")).size() == 1)
      << qPrintable(proprios[std::pair(davi, normal)].join('\n'));
  EXPECT_TRUE(proprios[std::pair(davi, ferias)].contains(
      QStringLiteral("outras 0 ferias 2023-01-01 2024-03-27 1899-12-30 retorno 2024-03-28")))
      << qPrintable(proprios[std::pair(davi, ferias)].join('\n'));
  EXPECT_EQ(proprios[std::pair(carla, normal)].filter(QStringLiteral("|ENTRADA ")).size(), 0);
  EXPECT_EQ(proprios[std::pair(davi, normal)].filter(QStringLiteral("|ENTRADA ")).size(), 1);

  for (const TTipoMovimento tipo : tipos) {
    SCOPED_TRACE(TextoDoTipo(tipo).toStdString());
    const int indice = IndiceDoTipo(tipo);
    // Announced out of their keys' order, FABIO left out; read in another order.
    TMesesAnunciados anunciados(DMMovimento(), QStringLiteral("202403"), {eva, beto, davi, carla, beto});
    EXPECT_EQ(DMMovimento().MesesAnunciados(), &anunciados);
    for (const qint32 id : {davi, fabio, carla, eva, beto}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(Retrato(id, indice), proprios[std::pair(id, indice)]);
    }
    // Their keys are next to each other: one block for all of them.
    EXPECT_EQ(anunciados.BlocosLidos(), 1);
    EXPECT_EQ(Retrato(eva, normal, "202402"), fevereiro);
    // The whole read takes nothing from it.
    TClssMovtoFuncionarioCtrl inteira;
    Le(inteira, normal, TLeituraDoMes::Inteira);
    EXPECT_EQ(MemoriasDoMes(inteira).filter(QStringLiteral("Calculos para ")).size(), 9);
    EXPECT_EQ(anunciados.BlocosLidos(), 1);
    // Read again in the run, a month is the same: its block, handed over
    // whole, is read again.
    EXPECT_EQ(Retrato(davi, indice), proprios[std::pair(davi, indice)]);
    EXPECT_EQ(Retrato(davi, indice), proprios[std::pair(davi, indice)]);
    EXPECT_EQ(anunciados.BlocosLidos(), 2);
  }
  EXPECT_EQ(DMMovimento().MesesAnunciados(), nullptr);
  EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));
}

// Blocks are read by the range of the keys: keys far apart make blocks of
// their own. A block with months still to come is let go of when the run
// has gone through more than the kept ones, and read again when one of its
// workers comes, to the same month.
TEST_F(MesesAnunciadosParaOsEventos, BlocoSoltoELidoDeNovo) {
  const int normal = IndiceDoTipo(TTipoMovimento::Normal);
  const QStringList deDavi = Retrato(davi, normal);
  const QStringList deEva = Retrato(eva, normal);
  QList<qint32> ids{davi, eva};
  // Pairs of keys nobody has, each pair a range of its own.
  const auto blocos = static_cast<qint32>(TMesesAnunciados::kBlocosGuardados) + 2;
  for (qint32 i = 1; i <= blocos; ++i)
    ids << davi + i * TMesesAnunciados::kAmplitudeDoBloco << davi + i * TMesesAnunciados::kAmplitudeDoBloco + 1;
  TMesesAnunciados anunciados(DMMovimento(), QStringLiteral("202403"), ids);
  EXPECT_EQ(Retrato(davi, normal), deDavi);
  EXPECT_EQ(Retrato(fabio, normal).filter(QStringLiteral("|ENTRADA ")).size(), 1);
  EXPECT_EQ(anunciados.BlocosLidos(), 1);
  // The first of each pair: every block keeps a month to come.
  for (qint32 i = 1; i <= blocos; ++i) Retrato(davi + i * TMesesAnunciados::kAmplitudeDoBloco, normal);
  EXPECT_EQ(anunciados.BlocosLidos(), 1 + blocos);
  EXPECT_EQ(Retrato(eva, normal), deEva);
  EXPECT_EQ(anunciados.BlocosLidos(), 2 + blocos);
  EXPECT_TRUE(empresa.Base.Dialogos.Mensagens.isEmpty()) << qPrintable(empresa.Base.Dialogos.Mensagens.join('\n'));
}

}  // namespace
