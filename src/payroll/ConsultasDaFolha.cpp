#include "payroll/ConsultasDaFolha.h"

#include "database/Conexao.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/Numeros.h"

namespace {

const QString kModoValor = QStringLiteral("1");
const QString kModoQuantidade = QStringLiteral("2");
const QString kModoUltimoValor = QStringLiteral("3");

TNumeroDecimal Exato(const QVariant& valor) {
  if (valor.isNull()) return TNumeroDecimal();
  return TNumeroDecimal::DeTexto(valor.toString().trimmed()).value_or(TNumeroDecimal());
}

Moeda EmMoeda(const QVariant& valor) {
  if (valor.isNull()) return Moeda();
  return Moeda::DeTexto(valor.toString()).value_or(Moeda());
}

// The column that marks an event for the 13th salary or for the vacation:
// one of two fixed names, never text from outside.
QString ColunaDaMedia(TTipoMovimento tipoMovto) {
  return tipoMovto == TTipoMovimento::DecimoTerceiro ? QStringLiteral("MEDIA13SAL") : QStringLiteral("MEDIAFERIA");
}

}  // namespace

const QString TConsultasDaFolha::kMesesDaMediaInvalidos =
    QStringLiteral("Erro: o número de meses da média deve ser maior que zero!");

QStringList TConsultasDaFolha::ListaMedias(qint32 idFuncionario, TTipoMovimento tipoMovto, const Moeda& salario,
                                           int diasNoMes, int horasNoMes, int numeroDeMeses, const QDate& dataFinal,
                                           const QDate& dataInicial) const {
  return MemoriaDasMedias(TabelaDeMedias(idFuncionario, tipoMovto, salario, diasNoMes, horasNoMes, numeroDeMeses,
                                         dataFinal, dataInicial));
}

QStringList TConsultasDaFolha::MemoriaDasMedias(const std::vector<TLinhaDeMedia>& tabela) {
  QStringList linhas;
  Moeda total;
  for (const TLinhaDeMedia& linha : tabela) {
    total += linha.Media;
    linhas << QStringLiteral("Media ") + linha.Descricao + QLatin1Char(' ') +
                  FormataNumero(QVariant::fromValue(linha.Media), 15, 2);
  }
  linhas << QStringLiteral("Total Da Media:") + FormataNumero(QVariant::fromValue(total), 16, 2);
  return linhas;
}

std::optional<Moeda> TConsultasDaFolha::SalarioDoMes(qint32 idFuncionario, const QString& competencia) const {
  TConsulta q = m_conexao.Executa(
      // "+ 0": the month's index, not a walk of the primary key's up to the row.
      QStringLiteral("SELECT SALARIO FROM MOVTO2 WHERE IDFUNCIONARIO = ? AND COMPETENCIA = ? "
                     "ORDER BY IDMOVTO2 + 0 ROWS 1"),
      {idFuncionario, competencia});
  if (!q.next() || q.value(0).isNull()) return std::nullopt;
  return EmMoeda(q.value(0));
}

std::vector<TLinhaDeMedia> TConsultasDaFolha::TabelaDeMedias(qint32 idFuncionario, TTipoMovimento tipoMovto,
                                                             const Moeda& salario, int diasNoMes, int horasNoMes,
                                                             int numeroDeMeses, const QDate& dataFinal,
                                                             const QDate& dataInicial) const {
  if (numeroDeMeses <= 0) throw EConsultaDaFolhaRecusada(kMesesDaMediaInvalidos);
  const QString coluna = QStringLiteral("Eventos.") + ColunaDaMedia(tipoMovto);
  const QString sql =
      QStringLiteral("select M.IDEVENTO, Eventos.CODIGO As Evento, Eventos.DESCRICAO As Descricao, "
                     "Eventos.MEDIAFERIA, Eventos.MEDIA13SAL, Eventos.QUANTIDADE As mEventoTaxa, "
                     "Eventos.COEFICIENTE, "
                     "Cast(sum(M.QUANTIDADE) As Float) As QuantidadeTotal, "
                     "Cast(sum(M.VALOR) As Numeric(18,2)) As ValorTotal, ") +
      QStringLiteral("IIF(%1=:mModoValor, sum(M.VALOR), 0.00) As mMValor, "
                     "IIF(%1=:mModoUltimoValor, max(M.VALOR), 0.00) As mUltimoValor, "
                     "IIF(%1=:mModoQuantidade, sum(M.QUANTIDADE), 0.00) As mQuantidade "
                     "FROM Movto1 M "
                     "JOIN Eventos ON M.IDEVENTO=Eventos.IDEVENTO "
                     "WHERE (M.DATA Between :mDataInicial And :mDataFinal) "
                     "And (M.IDFUNCIONARIO=:mFuncionarioInicial) "
                     "And (%1 IN (:mModo1, :mModo2, :mModo3)) "
                     "And (M.TipoMovto=:mTipoMovto) "
                     "Group by 1,2,3,4,5,6,7 Order By 1")
          .arg(coluna);
  // In the order the placeholders appear.
  TConsulta consulta = m_conexao.Executa(
      sql, {kModoValor, kModoUltimoValor, kModoQuantidade, dataInicial, dataFinal, idFuncionario, kModoValor,
            kModoQuantidade, kModoUltimoValor, TextoDoTipo(TTipoMovimento::Normal)});

  const TNumeroDecimal meses = TNumeroDecimal::DeInteiro(numeroDeMeses);
  const QString colunaDoModo = ColunaDaMedia(tipoMovto);
  std::vector<TLinhaDeMedia> tabela;
  while (consulta.next()) {
    const QString modo = consulta.value(colunaDoModo).toString().trimmed();
    TLinhaDeMedia linha;
    linha.Evento = consulta.value(QStringLiteral("EVENTO")).toString().trimmed();
    linha.Descricao = consulta.value(QStringLiteral("DESCRICAO")).toString();
    linha.Modo = modo;
    linha.ModoFerias = consulta.value(QStringLiteral("MEDIAFERIA")).toString().trimmed();
    linha.Modo13Salario = consulta.value(QStringLiteral("MEDIA13SAL")).toString().trimmed();
    linha.QuantidadeTotal = Exato(consulta.value(QStringLiteral("QUANTIDADETOTAL")));
    linha.ValorTotal = EmMoeda(consulta.value(QStringLiteral("VALORTOTAL")));
    linha.MValor = EmMoeda(consulta.value(QStringLiteral("MMVALOR")));
    linha.UltimoValor = EmMoeda(consulta.value(QStringLiteral("MULTIMOVALOR")));
    linha.Quantidade = Exato(consulta.value(QStringLiteral("MQUANTIDADE")));
    Moeda media;
    if (modo == kModoValor) {
      media = Moeda::DeDecimalMetadeParaPar(Exato(consulta.value(QStringLiteral("MMVALOR"))).DivididoMetadeParaPar(meses, 4));
    } else if (modo == kModoQuantidade) {
      // Today's unit value: the salary per hour or per day. An event that is
      // neither has no unit value, so its quantities are worth nothing here.
      const QString coeficiente = consulta.value(QStringLiteral("COEFICIENTE")).toString().trimmed();
      TNumeroDecimal unitario;
      if (coeficiente == QLatin1String("H"))
        unitario = salario.Decimal().DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(horasNoMes), 6);
      else if (coeficiente == QLatin1String("D"))
        unitario = salario.Decimal().DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(diasNoMes), 6);
      const TNumeroDecimal taxa = Exato(consulta.value(QStringLiteral("MEVENTOTAXA")));
      if (!taxa.EhZero())
        unitario = (taxa * unitario).DivididoMetadeLongeDoZero(TNumeroDecimal::DeInteiro(100), 6);
      // The unit times the average quantity, rounded once to the cent.
      const TNumeroDecimal quantidade = Exato(consulta.value(QStringLiteral("MQUANTIDADE")));
      media = Moeda::DeDecimalMetadeLongeDoZero((unitario * quantidade).DivididoMetadeLongeDoZero(meses, 2), 2);
    } else if (modo == kModoUltimoValor) {
      media = EmMoeda(consulta.value(QStringLiteral("MULTIMOVALOR")));
    }
    linha.Media = media;
    tabela.push_back(std::move(linha));
  }
  return tabela;
}
