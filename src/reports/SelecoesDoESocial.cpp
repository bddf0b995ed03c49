// The report data module's eSocial selections: which register rows the eSocial
// form turns into table events.
#include <QSet>
#include <QStringList>

#include "datamodules/uDMEmpresa.h"
#include "datamodules/uDMPrincipal.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/AvisoEmLista.h"
#include "payroll/TrabalhadoresDaCompetencia.h"
#include "foundation/Textos.h"
#include "registers/CadEventos.h"
#include "registers/CadFuncionarios.h"
#include "registers/FuncionarioParaOESocial.h"
#include "registers/RegistrosDaEmpresa.h"
#include "registers/RotinasDosCadastros.h"
#include "reports/uDMRelatorios.h"

namespace {

bool Vazia(const QVariant& valor) { return valor.isNull() || valor.toString().trimmed().isEmpty(); }

// A date that stands for one: the zero date and the years up to 1900 do not.
bool TemData(const QDate& data) { return data.isValid() && data.year() > 1900; }

QDate DataDaColuna(const QVariant& valor) {
  const QDate data = valor.isNull() ? QDate() : valor.toDate();
  return TemData(data) ? data : QDate();
}

// "12|20|" as the codes it names; a number is taken as a number, so "012"
// names 12, and code 2 is never taken for the "2" of "12".
QSet<QString> CodigosDaLista(const QString& lista) {
  QSet<QString> codigos;
  for (const QString& parte : lista.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    bool numero = false;
    const qlonglong valor = parte.trimmed().toLongLong(&numero);
    codigos.insert(numero ? QString::number(valor) : parte.trimmed());
  }
  return codigos;
}

QString CodigoNormalizado(const QVariant& valor) {
  bool numero = false;
  const qlonglong codigo = valor.toString().trimmed().toLongLong(&numero);
  return numero ? QString::number(codigo) : valor.toString().trimmed();
}

// A marked row ("1") of a register whose validity covers the period's start.
bool CandidataNoPeriodo(const TTabelaDePesquisa& pesquisa, const TDadosParaRelatorio& dados) {
  if (pesquisa.Valor(QStringLiteral("ESOCIALSTATUS")).toString().trimmed() != QLatin1String("1")) return false;
  const QDate inicio = DataDaColuna(pesquisa.Valor(QStringLiteral("INIVALIDADE")));
  const QDate fim = DataDaColuna(pesquisa.Valor(QStringLiteral("FIMVALIDADE")));
  if (inicio.isValid() && inicio > dados.DataInicial) return false;
  return !(fim.isValid() && fim < dados.DataInicial);
}

// The company registers' selection (allocations, jobs, schedules): the
// marked rows valid over the whole period that have code, description and
// start, read by the register's own reader.
template <typename TRegistro>
void ListaDoCadastro(TTabelaDePesquisa& (TDMDaEmpresa::*tabela)(), const TDadosParaRelatorio& dados,
                     std::vector<std::unique_ptr<TRegistro>>& lista, void (*leRegistro)(TRegistro&)) {
  // That register alone: the workers and the eSocial tables are not read
  // for a list of allocations, jobs or schedules.
  TTabelaDePesquisa& pesquisa = (DMDaEmpresa().*tabela)();
  DMDaEmpresa().AbreRegistros({&pesquisa.Origem()});
  for (pesquisa.Primeiro(); !pesquisa.Fim() && pesquisa.Linha() >= 0; pesquisa.Proximo()) {
    if (!CandidataNoPeriodo(pesquisa, dados)) continue;
    auto registro = std::make_unique<TRegistro>();
    leRegistro(*registro);
    if (registro->Descricao.trimmed().isEmpty() || registro->Codigo.trimmed().isEmpty() ||
        !TemData(registro->IniValidade) || (TemData(registro->FimValidade) && dados.DataFinal > registro->FimValidade))
      continue;
    lista.push_back(std::move(registro));
  }
}

}  // namespace

void TDMRelatorios::ListaLotacoesESocial(const TDadosParaRelatorio& dados,
                                         std::vector<std::unique_ptr<TClssCadLotacaoTribut>>& lista) {
  ListaDoCadastro(&TDMDaEmpresa::TabelaPesquisaCadLotacaoTribut, dados, lista, ClssCadLotacaoTributLeRegistro);
}

void TDMRelatorios::ListaCargosESocial(const TDadosParaRelatorio& dados,
                                       std::vector<std::unique_ptr<TClssCadCargos>>& lista) {
  ListaDoCadastro(&TDMDaEmpresa::TabelaPesquisaCadCargos, dados, lista, ClssCadCargosLeRegistro);
}

void TDMRelatorios::ListaHorariosESocial(const TDadosParaRelatorio& dados,
                                         std::vector<std::unique_ptr<TClssCadHorarios>>& lista) {
  ListaDoCadastro(&TDMDaEmpresa::TabelaPesquisaCadHorarios, dados, lista, ClssCadHorariosLeRegistro);
}

void TDMRelatorios::ListaRubricasESocial(const TDadosParaRelatorio& dados,
                                         std::vector<std::unique_ptr<TClssCadEventos>>& lista) {
  const QSet<QString> codigos = CodigosDaLista(dados.Codigos);
  QStringList problemas;
  TTabelaDePesquisa& pesquisa = DMPrincipal().TabelaPesquisaCadEventos();
  for (pesquisa.Primeiro(); !pesquisa.Fim() && pesquisa.Linha() >= 0; pesquisa.Proximo()) {
    if (!codigos.isEmpty() && !codigos.contains(CodigoNormalizado(pesquisa.Valor(QStringLiteral("CODIGO"))))) continue;
    if (!CandidataNoPeriodo(pesquisa, dados)) continue;
    // A rubric without a table, a description or a kind is not meant for
    // eSocial; one that lacks only what eSocial needs is named below.
    if (Vazia(pesquisa.Valor(QStringLiteral("TABELADERUBRICAS"))) || Vazia(pesquisa.Valor(QStringLiteral("DESCRICAO"))) ||
        Vazia(pesquisa.Valor(QStringLiteral("TIPO"))))
      continue;
    // Read from the row the walk stands on: the record's own reader looks
    // its code up again, reading the whole catalogue once per rubric.
    auto rubrica = std::make_unique<TClssCadEventos>();
    rubrica->LeDaLinha([&pesquisa](const QString& coluna) { return pesquisa.Valor(coluna); });
    if (!TemData(rubrica->IniValidade) || rubrica->TipoDeRubrica.trimmed().isEmpty() ||
        rubrica->ClasseESocial.trimmed().isEmpty() || rubrica->CodIncidPrev.trimmed().isEmpty() ||
        rubrica->CodIncidIRRF.trimmed().isEmpty() || rubrica->CodIncidFGTS.trimmed().isEmpty()) {
      problemas << QStringLiteral("Rubrica %1 %2 tem problemas no cadastro e não será gerada!")
                       .arg(rubrica->Codigo())
                       .arg(rubrica->Descricao.trimmed());
      continue;
    }
    if (TemData(rubrica->FimValidade) && dados.DataFinal > rubrica->FimValidade) continue;
    lista.push_back(std::move(rubrica));
  }
  if (!problemas.isEmpty()) AvisoEmLista(QStringLiteral("Atenção:"), problemas);
}

int TDMRelatorios::ListaFuncionariosESocial(const TDadosParaRelatorio& dados, const QString& evento,
                                            const std::function<void(TClssCadFuncionarios&)>& trabalho,
                                            const std::function<bool(const QString& pergunta)>& geraDeNovo) {
  const bool admissao = evento == QLatin1String("S-2200");
  // The registers a worker's read looks into (his job's name and CBO, a
  // trainee's school and agent); the eSocial tables are the creation's to
  // open (its own two), not every one of them. The other registers hold
  // nothing his event is made of.
  DMDaEmpresa().AbreRegistros({&DMDaEmpresa().TabelaCadCargos(), &DMDaEmpresa().TabelaCadParticipantes()});
  // The waiting workers, three columns each, in the register's order: the
  // register itself may hold only the worker sought (read by search).
  QList<int> ids;
  TConsulta linhas = DMDaEmpresa().ConnectionDaEmpresa().ExecutaLeitura(
      QStringLiteral("SELECT IDFUNCIONARIO, ICONTRCODCATEG, ESOCIALSTATUS FROM TRABALHADOR ORDER BY CODIGO"));
  while (linhas.next()) {
    const QString categoria = linhas.value(1).toString().trimmed();
    if (!dados.Categorias.isEmpty() && !dados.Categorias.contains(QLatin1Char('|') + categoria + QLatin1Char('|')))
      continue;
    if (linhas.value(2).toString().trimmed() != QLatin1String("1")) continue;
    ids << linhas.value(0).toInt();
  }
  // Read after the walk: a question asked on the way must not move it. Each
  // worker by his key, only what his event is made of, the next ones of the
  // list read with him.
  int entregues = 0;
  TFuncionariosParaOESocial leitura(ids);
  for (const int id : ids) {
    auto funcionario = std::make_unique<TClssCadFuncionarios>();
    if (!leitura.Le(*funcionario, id)) continue;
    const QString nome = funcionario->ESocial.trabalhador.nmTrab.trimmed();
    const QString valor = admissao ? funcionario->ESocial.vinculo.matricula.trimmed()
                                   : RemovePontuacao(funcionario->ESocial.trabalhador.cpfTrab);
    if (admissao && valor.isEmpty()) {
      AvisoAoUsuario(QStringLiteral("Atenção: Trabalhador ") + nome +
                     QStringLiteral(" sem matícula e não vai ser incluído!"));
      continue;
    }
    if (HaLinhaDoESocial && HaLinhaDoESocial(evento, valor) &&
        !geraDeNovo(QStringLiteral("Funcionario ") + valor + QLatin1Char(' ') + nome +
                    QStringLiteral(" ja existe! Gera as informacoes?")))
      continue;
    ++entregues;
    trabalho(*funcionario);
  }
  return entregues;
}

void TDMRelatorios::ListaTrabalhadoresDaCompetencia(TDadosParaRelatorio& dados) {
  if (!dados.Funcionarios) return;
  // The payroll's list already has each worker once and has named the
  // headers whose worker is gone.
  for (const TTrabalhadorDaCompetencia& trabalhador :
       ::ListaTrabalhadoresDaCompetencia(DMDaEmpresa().ConnectionDaEmpresa(), dados.Competencia,
                                         [](const QString& aviso) { AvisoAoUsuario(aviso); })) {
    auto funcionario = std::make_unique<TClssCadFuncionarios>();
    if (!funcionario->Localiza(QStringLiteral("IDFUNCIONARIO"), trabalhador.IDFUNCIONARIO)) continue;
    funcionario->LeRegistro();
    dados.Funcionarios->push_back(std::move(funcionario));
  }
}
