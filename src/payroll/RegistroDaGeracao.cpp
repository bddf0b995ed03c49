#include "payroll/RegistroDaGeracao.h"

#include <QSysInfo>
#include <functional>
#include <optional>
#include <vector>

#include "database/Conexao.h"
#include "database/ConexaoDireta.h"
#include "foundation/Globais.h"
#include "payroll/CategoriasDaFolha.h"
#include "payroll/MovtoFuncionarioCtrl.h"
#include "payroll/TrabalhadoresDaCompetencia.h"
#include "payroll/TransacaoDoMes.h"
#include "payroll/uDMMovimento.h"

namespace {

// The workers named in the refusal; the rest are counted.
constexpr int kFaltasNomeadas = 10;

QString AnoMes(const QDate& mes) { return mes.toString(QStringLiteral("yyyyMM")); }
QDate Inicio(const QDate& mes) { return QDate(mes.year(), mes.month(), 1); }
QDate Fim(const QDate& mes) { return Inicio(mes).addMonths(1).addDays(-1); }

// Rows of a select, whichever connection runs it.
using TLeitura = std::function<std::vector<QVariantList>(const QString& sql, const QVariantList& parametros)>;

TLeitura LeituraDe(TConexao& conexao) {
  return [&conexao](const QString& sql, const QVariantList& parametros) {
    std::vector<QVariantList> linhas;
    TConsulta q = conexao.Executa(sql, parametros);
    const int colunas = q.record().count();
    while (q.next()) {
      QVariantList linha;
      for (int c = 0; c < colunas; ++c) linha << q.value(c);
      linhas.push_back(linha);
    }
    return linhas;
  };
}

TLeitura LeituraDe(TConexaoDireta& direta) {
  return [&direta](const QString& sql, const QVariantList& parametros) { return direta.Consulta(sql, parametros).Valores; };
}

// The month's employee list against the workers' records: how many it needs,
// and how many of those have their record.
struct TSituacaoDoMes {
  bool TemLinha = false;  // a whole run was started
  int Total = 0;
  int Feitos = 0;
};

const QString kRegistrado = QStringLiteral(
    "EXISTS (SELECT 1 FROM GERACAODOTRABALHADOR G WHERE G.COMPETENCIA = ? AND G.EXECUCAO = ? AND "
    "G.IDFUNCIONARIO = T.IDFUNCIONARIO)");

QString Letra(char execucao) { return QString(QLatin1Char(execucao)); }

TSituacaoDoMes SituacaoDoMes(const TLeitura& le, const QDate& mes, char execucao) {
  TSituacaoDoMes s;
  s.TemLinha = !le(QStringLiteral("SELECT 1 FROM GERACAODAFOLHA WHERE COMPETENCIA = ? AND EXECUCAO = ?"),
                   {AnoMes(mes), Letra(execucao)})
                    .empty();
  if (!s.TemLinha) return s;
  const std::vector<QVariantList> contagem =
      le(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CASE WHEN ") + kRegistrado +
             QStringLiteral(" THEN 1 ELSE 0 END), 0) FROM TRABALHADOR T WHERE ") +
             CondicaoDosTrabalhadoresDoMes(QStringLiteral("?"), QStringLiteral("?")),
         {AnoMes(mes), Letra(execucao), Fim(mes), Inicio(mes)});
  if (!contagem.empty()) {
    s.Total = contagem.front().value(0).toInt();
    s.Feitos = contagem.front().value(1).toInt();
  }
  return s;
}

// `corpo` in a transaction of its own, committed at once; inside the
// caller's when one is open.
void NaTransacao(TConexaoDireta& direta, const std::function<void()>& corpo) {
  TTransacaoDoMes transacao(direta);
  corpo();
  transacao.Confirma();
}

}  // namespace

namespace RegistroDaGeracao {

void IniciaExecucaoInteira(TConexaoDireta& direta, const QDate& mes, char execucao, int total) {
  NaTransacao(direta, [&] {
    direta.Executa(QStringLiteral("DELETE FROM GERACAODOTRABALHADOR WHERE COMPETENCIA = ? AND EXECUCAO = ?"),
                   {AnoMes(mes), Letra(execucao)});
    direta.Executa(QStringLiteral("UPDATE OR INSERT INTO GERACAODAFOLHA (COMPETENCIA, EXECUCAO, INICIO, FIM, FEITOS, "
                                  "TOTAL, SITUACAO, ESTACAO, USUARIO) VALUES (?, ?, CURRENT_TIMESTAMP, NULL, 0, ?, ?, "
                                  "?, ?) MATCHING (COMPETENCIA, EXECUCAO)"),
                   {AnoMes(mes), Letra(execucao), total, Letra(kIncompleta), QSysInfo::machineHostName().left(60),
                    UsuarioAtual.left(10)});
  });
}

void RegistraTrabalhador(TConexaoDireta& direta, const QDate& mes, char execucao, qint32 idFuncionario,
                         char situacao, const QString& motivo) {
  direta.Executa(QStringLiteral("UPDATE OR INSERT INTO GERACAODOTRABALHADOR (COMPETENCIA, EXECUCAO, IDFUNCIONARIO, "
                                "SITUACAO, MOTIVO, DATA) VALUES (?, ?, ?, ?, ?, CURRENT_TIMESTAMP) "
                                "MATCHING (COMPETENCIA, EXECUCAO, IDFUNCIONARIO)"),
                 {AnoMes(mes), Letra(execucao), idFuncionario, Letra(situacao), motivo.left(200)});
}

namespace {

void AtualizaOMes(TConexaoDireta& direta, const QDate& mes, char execucao, bool execucaoInteira) {
  const TSituacaoDoMes s = SituacaoDoMes(LeituraDe(direta), mes, execucao);
  if (!s.TemLinha) return;
  const QString situacao = Letra(s.Feitos >= s.Total ? kConcluida : kIncompleta);
  direta.Executa(execucaoInteira ? QStringLiteral("UPDATE GERACAODAFOLHA SET FIM = CURRENT_TIMESTAMP, FEITOS = ?, "
                                                  "TOTAL = ?, SITUACAO = ? WHERE COMPETENCIA = ? AND EXECUCAO = ?")
                                 : QStringLiteral("UPDATE GERACAODAFOLHA SET FEITOS = ?, TOTAL = ?, SITUACAO = ? "
                                                  "WHERE COMPETENCIA = ? AND EXECUCAO = ?"),
                 {s.Feitos, s.Total, situacao, AnoMes(mes), Letra(execucao)});
}

// The kind of run a single save of this type counts for; none for a type
// no whole run writes.
std::optional<char> ExecucaoDoTipoGravado(const TClssMovtoFuncionarioCtrl& ctrl) {
  const TTipoMovimento tipo = ctrl.Modelo->Competencia.TipoAtual();
  if (tipo == TTipoMovimento::Rescisao || tipo == TipoDaCategoria(ctrl.Modelo->Funcionario.CatNoFGTS, false, false))
    return kNormal;
  if (tipo == TTipoMovimento::Adiantamento) return kAdiantamento;
  if (tipo == TTipoMovimento::DecimoTerceiro) return k13Salario;
  return std::nullopt;
}

}  // namespace

void ConcluiExecucao(TConexaoDireta& direta, const QDate& mes, char execucao, bool execucaoInteira) {
  NaTransacao(direta, [&] { AtualizaOMes(direta, mes, execucao, execucaoInteira); });
}

void RegistraGravacao(TClssMovtoFuncionarioCtrl& ctrl) {
  const std::optional<char> execucao = ExecucaoDoTipoGravado(ctrl);
  if (!execucao) return;
  TConexaoDireta& direta = ctrl.Movimento->Conexao().ConexaoDireta();
  const QDate fim = ctrl.Competencia().DataFinal;
  RegistraTrabalhador(direta, fim, *execucao, ctrl.IdFuncionario(), kGerado);
  AtualizaOMes(direta, fim, *execucao, false);
}

}  // namespace RegistroDaGeracao

namespace {

QString NomeDaGeracao(char execucao) {
  switch (execucao) {
    case RegistroDaGeracao::kAdiantamento: return QStringLiteral("A geração do adiantamento");
    case RegistroDaGeracao::k13Salario: return QStringLiteral("A geração do 13º salário");
    case RegistroDaGeracao::kEventos: return QStringLiteral("A geração dos eventos selecionados");
    case RegistroDaGeracao::kRepeticao: return QStringLiteral("A repetição da folha");
    default: return QStringLiteral("A geração");
  }
}

}  // namespace

QString MotivoDaGeracaoIncompleta(TConexao& conexao, const QDate& mes, char execucao) {
  const TLeitura le = LeituraDe(conexao);
  const TSituacaoDoMes s = SituacaoDoMes(le, mes, execucao);
  if (!s.TemLinha || s.Feitos >= s.Total) return {};
  QStringList faltam;
  for (const QVariantList& linha :
       le(QStringLiteral("SELECT FIRST %1 TRIM(T.CODIGO) FROM TRABALHADOR T WHERE ").arg(kFaltasNomeadas) +
              CondicaoDosTrabalhadoresDoMes(QStringLiteral("?"), QStringLiteral("?")) + QStringLiteral(" AND NOT ") +
              kRegistrado + QStringLiteral(" ORDER BY T.CODIGO"),
          {Fim(mes), Inicio(mes), AnoMes(mes), Letra(execucao)}))
    faltam << linha.value(0).toString();
  const int outros = s.Total - s.Feitos - static_cast<int>(faltam.size());
  return QStringLiteral("%1 de %2 não terminou (%3 de %4 trabalhadores); gere de novo. Faltam: %5%6.")
      .arg(NomeDaGeracao(execucao), mes.toString(QStringLiteral("MM/yyyy")))
      .arg(s.Feitos)
      .arg(s.Total)
      .arg(faltam.join(QStringLiteral(", ")),
           outros > 0 ? QStringLiteral(" e mais %1").arg(outros) : QString());
}

QString MotivoDaGeracaoIncompletaAte(TConexao& conexao, const QDate& depoisDe, const QDate& ate) {
  const TLeitura le = LeituraDe(conexao);
  for (const QVariantList& linha :
       le(QStringLiteral("SELECT COMPETENCIA FROM GERACAODAFOLHA WHERE EXECUCAO = ? ORDER BY COMPETENCIA"),
          {Letra(RegistroDaGeracao::kNormal)})) {
    const QDate mes = QDate::fromString(linha.value(0).toString().trimmed() + QStringLiteral("01"),
                                        QStringLiteral("yyyyMMdd"));
    if (!mes.isValid() || Fim(mes) > ate || (depoisDe.isValid() && Fim(mes) <= depoisDe)) continue;
    if (QString motivo = MotivoDaGeracaoIncompleta(conexao, mes); !motivo.isEmpty()) return motivo;
  }
  return {};
}
