// The home screen's month summary, read from the registers and the movement.
#include <QStringList>

#include "datamodules/UtilitariosDaEmpresa.h"
#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "payroll/DadosDoMovimento.h"
#include "payroll/ResumoMovimentacoes.h"
#include "database/Tabela.h"

namespace {

constexpr int kLarguraDoTipo = 27, kLarguraDoCodigo = 7, kLarguraDoNome = 35, kLarguraDaMovimentacao = 100;

const QString kAdmitidos = QStringLiteral("Admitidos");
const QString kDemitidos = QStringLiteral("Demitidos");
const QString kAniversariantes = QStringLiteral("Aniversariantes");
const QString kFerias = QStringLiteral("Ferias");
const QString kFeriasVencidas = QStringLiteral("Ferias Vencidas ou Vencendo");
const QString kAfastamentos = QStringLiteral("Afastamentos");
const QString kFilhos = QStringLiteral("Filho maior 14 anos");

// Employed in the month: admitted by its last day and not dismissed before its
// first (a NULL or zero dismissal date is none).
const QString kEmpregadoNoMes = QStringLiteral(
    "T.ADMISSAO <= :DataFinal AND (T.DESLIGAMENTODTDESLIG IS NULL OR T.DESLIGAMENTODTDESLIG <= '1900-01-01' "
    "OR T.DESLIGAMENTODTDESLIG >= :DataInicial)");

QString Rotulo(const QString& texto) { return QStringLiteral("CAST('%1' AS VARCHAR(27)) AS MMOVIMENTACAO").arg(texto); }

QString D(const QVariant& valor) { return DataDDMMAAAA(SemDataNula(valor.toDate())); }

bool DataVazia(const QDate& data) { return !data.isValid() || data.year() <= 1900; }

}  // namespace

TResumoMovimentacoes::TResumoMovimentacoes(TTabela& trabalho) : m_trabalho(trabalho) {}

QList<TLinhaDoResumo> TResumoMovimentacoes::MostraResumoMovimentacoes(const QDate& dia, QString& erro) {
  erro.clear();
  QList<TLinhaDoResumo> resumo;
  const QDate primeiro = PrimeiroDiaDoMes(dia), ultimo = UltimoDiaDoMes(dia);
  // The previous calendar month: 31 days back from 1 March reach January.
  const QDate mesAnterior = primeiro.addMonths(-1);
  const QDate mesSeguinte = UltimoDiaDoMes(ultimo.addDays(1));
  const QDate limiteDoAquisitivo = UltimoDiaDoMes(primeiro.addMonths(3)).addDays(-730);
  TTabela& t = m_trabalho;
  const auto roda = [&](const QString& consulta, const QDate& datInicial, const QDate& datFinal) {
    t.DefineConsulta(consulta);
    for (const QString& nome : t.NomesDosParametros()) {
      const QString n = nome.toUpper();
      if (n == QLatin1String("DATAINICIAL")) t.DefineParametro(nome, primeiro);
      if (n == QLatin1String("DATAFINAL")) t.DefineParametro(nome, ultimo);
      if (n == QLatin1String("DATINICIAL")) t.DefineParametro(nome, datInicial);
      if (n == QLatin1String("DATFINAL")) t.DefineParametro(nome, datFinal);
      if (n == QLatin1String("MES")) t.DefineParametro(nome, primeiro.month());
    }
    t.Abre();
    IncluiResumo(primeiro, resumo);
    t.Fecha();
  };
  try {
    roda(QStringLiteral("SELECT %1, T.CODIGO, T.NOME, T.ADMISSAO AS DATA FROM TRABALHADOR T "
                        "WHERE T.ADMISSAO BETWEEN :DataInicial AND :DataFinal UNION ALL "
                        "SELECT %2, T.CODIGO, T.NOME, T.DESLIGAMENTODTDESLIG FROM TRABALHADOR T "
                        "WHERE T.DESLIGAMENTODTDESLIG BETWEEN :DatInicial AND :DatFinal ORDER BY 3, 2")
             .arg(Rotulo(kAdmitidos), Rotulo(kDemitidos)),
         primeiro, ultimo);
    roda(QStringLiteral("SELECT %1, T.CODIGO, T.NOME, T.NASCIMENTO_DTNASCTO AS DATA FROM TRABALHADOR T "
                        "WHERE EXTRACT(MONTH FROM T.NASCIMENTO_DTNASCTO) = :Mes AND %2 ORDER BY T.NOME, T.CODIGO")
             .arg(Rotulo(kAniversariantes), kEmpregadoNoMes),
         primeiro, ultimo);
    const QString afastados = QStringLiteral(
        "SELECT %1, T.CODIGO, T.NOME, M.AFASTAMENTO_INI, M.AFASTAMENTO_FIM FROM MOVTO3 M "
        "JOIN TRABALHADOR T ON T.IDFUNCIONARIO = M.IDFUNCIONARIO WHERE M.TIPOMOVTO = '%2' "
        "AND M.AFASTAMENTO_INI >= :DatInicial AND M.AFASTAMENTO_FIM <= :DatFinal AND %3 ORDER BY T.CODIGO");
    roda(afastados.arg(Rotulo(kFerias), TextoDoTipo(TTipoMovimento::Ferias), kEmpregadoNoMes), mesAnterior, mesSeguinte);
    roda(QStringLiteral("SELECT %1, T.CODIGO, T.NOME, T.AQUISITIVOFERIAS AS DATA FROM TRABALHADOR T "
                        "WHERE T.AQUISITIVOFERIAS > '1900-01-01' AND T.AQUISITIVOFERIAS <= :DatInicial "
                        "AND T.AQUISITIVOFERIAS <= :DatFinal AND %2 AND (T.ICONTRCODCATEG IS NULL OR "
                        "TRIM(T.ICONTRCODCATEG) NOT IN ('701', '711', '712', '721', '722', '723', '731', '734', "
                        "'738', '741', '751', '761', '771', '781')) ORDER BY T.CODIGO")
             .arg(Rotulo(kFeriasVencidas), kEmpregadoNoMes),
         limiteDoAquisitivo, mesSeguinte);
    roda(afastados.arg(Rotulo(kAfastamentos), TextoDoTipo(TTipoMovimento::Afastamento), kEmpregadoNoMes), mesAnterior, mesSeguinte);
    // Our dependants keep their worker by id: his code comes from the register.
    roda(QStringLiteral("SELECT %1, T.CODIGO, F.NMDEP AS NOME, F.DTNASCTO AS DATA, F.DEPSF FROM FILHOS F "
                        "LEFT JOIN TRABALHADOR T ON T.IDFUNCIONARIO = F.IDFUNCIONARIO")
             .arg(Rotulo(kFilhos)),
         primeiro, ultimo);
  } catch (const std::exception& falha) {
    // Told once by the caller; the home screen goes on with an empty summary.
    t.Fecha();
    erro = QString::fromUtf8(falha.what());
    return {};
  }
  return resumo;
}

void TResumoMovimentacoes::IncluiResumo(const QDate& primeiroDia, QList<TLinhaDoResumo>& resumo) {
  const TDadosDaTabela& dados = *m_trabalho.Dados();
  const auto coluna = [&dados](const char* nome) { return dados.IndiceDaColuna(QString::fromLatin1(nome)); };
  const int rotulo = coluna("MMOVIMENTACAO"), codigo = coluna("CODIGO"), nome = coluna("NOME"), data = coluna("DATA"),
            inicio = coluna("AFASTAMENTO_INI"), fim = coluna("AFASTAMENTO_FIM");
  for (int i = 0; i < dados.Quantidade(); ++i) {
    const QVariantList& v = dados.Valores(i);
    const QString tipo = v.at(rotulo).toString().trimmed();
    QString movimentacao;
    if (tipo == kAdmitidos) {
      movimentacao = QStringLiteral("Admissao: ") + D(v.at(data));
    } else if (tipo == kDemitidos) {
      movimentacao = QStringLiteral("Demissao: ") + D(v.at(data));
    } else if (tipo == kAniversariantes) {
      movimentacao = QStringLiteral("Aniversario: ") + v.at(data).toDate().toString(QStringLiteral("dd/MM"));
    } else if (tipo == kFerias) {
      movimentacao = QStringLiteral("Ferias: de ") + D(v.at(inicio)) + QStringLiteral(" a ") + D(v.at(fim));
    } else if (tipo == kAfastamentos) {
      movimentacao = QStringLiteral("Afastamento: de ") + D(v.at(inicio)) + QStringLiteral(" a ") + D(v.at(fim));
    } else if (tipo == kFeriasVencidas) {
      const QDate aquisitivo = v.at(data).toDate();
      movimentacao = QStringLiteral("Aquisitvo Ferias ") + DataDDMMAAAA(aquisitivo) + QStringLiteral(" Limite ") +
                     DataDDMMAAAA(aquisitivo.addDays(699)) + QStringLiteral(" Vence ") +
                     DataDDMMAAAA(aquisitivo.addDays(729));
    } else if (tipo == kFilhos) {
      int anos = 0;
      if (!FilhoParaResumo(primeiroDia, i, anos)) continue;
      const QDate nascimento = v.at(data).isNull() ? DataZero() : v.at(data).toDate();
      movimentacao = QStringLiteral("Filho com ") + QString::number(anos) + QStringLiteral(" anos - Nascimento ") +
                     DataDDMMAAAA(DataVazia(nascimento) ? DataZero() : nascimento);
    } else {
      continue;
    }
    resumo << TLinhaDoResumo{tipo.leftJustified(kLarguraDoTipo, QLatin1Char(' '), true),
                             v.at(codigo).toString().left(kLarguraDoCodigo),
                             v.at(nome).toString().trimmed().left(kLarguraDoNome),
                             movimentacao.left(kLarguraDaMovimentacao)};
  }
}

bool TResumoMovimentacoes::FilhoParaResumo(const QDate& primeiroDia, int linha, int& anos) const {
  const TDadosDaTabela& dados = *m_trabalho.Dados();
  const QVariantList& v = dados.Valores(linha);
  if (v.at(dados.IndiceDaColuna(QStringLiteral("DEPSF"))).toString().trimmed() != QLatin1String("S")) return false;
  const QVariant valor = v.at(dados.IndiceDaColuna(QStringLiteral("DATA")));
  const QDate nascimento = valor.isNull() || DataVazia(valor.toDate()) ? DataZero() : valor.toDate();
  // The family allowance counts a child up to the month of his 14th
  // birthday: that month lists him, whatever day he was born on.
  const QDate quatorzeAnos = nascimento.addYears(14);
  if (quatorzeAnos.year() == primeiroDia.year() && quatorzeAnos.month() == primeiroDia.month()) {
    anos = 14;
    return true;
  }
  anos = AnosCompletos(nascimento, primeiroDia);
  return anos > 80;
}
