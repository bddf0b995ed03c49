// The annual income statement's rows: one per worker with entries, its
// monthly bases, social security, income tax and dependants deductions
// summed from the year's entries in memory (money to four decimals), with
// the blocks of the official statement: the year's taxable income and its
// deductions, the exempt income of a termination, and the 13th salary taxed
// on its own with its social security and income tax.
#include <QDate>
#include <QRegularExpression>

#include "database/Conexao.h"
#include "database/EventosDoSistema.h"
#include "datamodules/uDMEmpresa.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Moeda.h"
#include "foundation/Valores.h"
#include "payroll/RescisoesDoMes.h"
#include "registers/TipoMovimento.h"
#include "reports/uDMRelatorios.h"

namespace {

const char* const kMeses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Besides the calculation's taxes, the vacation payments the statement sums
// by their event: their ids are looked up once per statement.
const int kPagamentosDeFerias[] = {EventoDoSistema::kPagamentoDeFerias, EventoDoSistema::kINSSDasFeriasParaOIRRF,
                                   EventoDoSistema::kPagamentoDoTercoDeFerias};

Moeda MoedaDe(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Moeda>()) return v.value<Moeda>();
  return ValorEmMoeda(v);
}

}  // namespace

qint32 TDMRelatorios::IdDoEvento(const QString& codigo) {
  bool ok = false;
  const int numero = (codigo.trimmed().isEmpty() ? QStringLiteral("0") : codigo.trimmed()).toInt(&ok);
  if (!ok) return -1;
  const QVariant id = DMDaEmpresa().ConnectionDaEmpresa().Valor(
      QStringLiteral("SELECT IDEVENTO FROM EVENTOS WHERE CODIGO = ?"), {numero});
  return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

void TDMRelatorios::ListaInformeRendimentos(const QString& evento1, const QString& evento2, const QDate& dataInicial,
                                            const QDate& dataFinal, const QString& evento3,
                                            const QString& evento4) {
  m_faltas = {IdDoEvento(evento1), IdDoEvento(evento2), IdDoEvento(evento3), IdDoEvento(evento4)};
  m_idsDosEventos.clear();
  for (const int codigo : EventoDoSistema::kTributosDoCalculo) m_idsDosEventos[codigo] = IdDoEvento(QString::number(codigo));
  for (const int codigo : kPagamentosDeFerias) m_idsDosEventos[codigo] = IdDoEvento(QString::number(codigo));

  QStringList colunas;
  const auto zeros = [&colunas](const QString& prefixo) {
    for (const char* mes : kMeses)
      colunas << QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS \"%1%2\"").arg(prefixo, QLatin1String(mes));
  };
  zeros(QStringLiteral("mBCalc"));
  colunas << QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS \"mBCalcTotal\"");
  zeros(QStringLiteral("mINSS"));
  zeros(QStringLiteral("mValDep"));
  zeros(QStringLiteral("m"));
  for (const char* mes : kMeses) colunas << QStringLiteral("'x' AS \"mCalcul%1\"").arg(QLatin1String(mes));
  for (const char* nome : {"mBCalc13Sal", "mINSS13S", "mValDep13S", "mIRRF13Salario", "mINSSTotal", "mValDepTotal",
                           "mIRRFTotal", "mIsentoRescisao", "m13Liquido"})
    colunas << QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS \"%1\"").arg(QLatin1String(nome));
  const QString ativo = QStringLiteral(
      "(F.DESLIGAMENTODTDESLIG IS NULL OR EXTRACT(YEAR FROM F.DESLIGAMENTODTDESLIG) < 1900 "
      "OR F.DESLIGAMENTODTDESLIG >= ?) AND F.ADMISSAO <= ?");
  ClientDataSet1.Abre(DMDaEmpresa().ConnectionDaEmpresa(),
                      QStringLiteral("SELECT F.IDFUNCIONARIO, F.CODIGO, F.NOME, F.CATNOFGTS, F.CPFTRAB, MAX(M.IDEVENTO), ") +
                          colunas.join(QStringLiteral(", ")) +
                          QStringLiteral(" FROM TRABALHADOR F JOIN MOVTO1 M ON M.IDFUNCIONARIO = F.IDFUNCIONARIO WHERE ") +
                          ativo + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY F.NOME, F.CODIGO"),
                      {dataInicial, dataFinal});
  // A worker paid by his termination has its month once: a normal month an older base holds beside it is left out.
  QStringList deixados;
  for (QDate mes(dataInicial.year(), dataInicial.month(), 1); mes <= dataFinal; mes = mes.addMonths(1))
    deixados << MesesNormaisDeixadosDeFora(DMDaEmpresa().ConnectionDaEmpresa(), mes.toString(QStringLiteral("yyyyMM")));
  if (!deixados.isEmpty()) AvisoAoUsuario(deixados.join(QLatin1Char('\n')));
  AbreLancamentosDoPeriodo(dataInicial, dataFinal);
  DistribuiLancamentos();
  ClientDataSet1.Primeiro();
}

void TDMRelatorios::AbreLancamentosDoPeriodo(const QDate& dataInicial, const QDate& dataFinal) {
  QVariantList parametros{dataInicial, dataFinal, dataInicial, dataFinal};
  const QString sql = QStringLiteral("SELECT M.*, F.CODIGO, E.CODIGO AS \"Evento\" FROM MOVTO1 M "
                                     "JOIN TRABALHADOR F ON F.IDFUNCIONARIO = M.IDFUNCIONARIO "
                                     "LEFT OUTER JOIN EVENTOS E ON E.IDEVENTO = M.IDEVENTO "
                                     "WHERE M.DATA BETWEEN ? AND ? AND (F.DESLIGAMENTODTDESLIG IS NULL OR "
                                     "EXTRACT(YEAR FROM F.DESLIGAMENTODTDESLIG) < 1900 OR F.DESLIGAMENTODTDESLIG >= ?) "
                                     "AND F.ADMISSAO <= ? AND ") +
                          ForaDoMesNormalDoDesligado(QStringLiteral("M"), parametros) +
                          QStringLiteral(" ORDER BY M.IDFUNCIONARIO, M.TIPOMOVTO, M.DATA");
  ClientDataSet2.Abre(DMDaEmpresa().ConnectionDaEmpresa(), sql, parametros);
}

void TDMRelatorios::DistribuiLancamentos() {
  TConjuntoDoRelatorio& lancamentos = ClientDataSet2;
  for (ClientDataSet1.Primeiro(); !ClientDataSet1.Fim(); ClientDataSet1.Proximo()) {
    const QVariant funcionario = ClientDataSet1.Valor(QStringLiteral("IDFUNCIONARIO"));
    if (!lancamentos.Localiza({QStringLiteral("IDFUNCIONARIO")}, {funcionario})) continue;
    while (!lancamentos.Fim() && ValoresIguais(lancamentos.Valor(QStringLiteral("IDFUNCIONARIO")), funcionario)) {
      SomaLancamentoNoInforme();
      lancamentos.Proximo();
    }
    // The year's totals are what the months print, each income in the month
    // it was paid; the 13th is taxed on its own and stays out of them, its
    // net income (less its social security and dependants) on its own line.
    const auto soma = [this](const QString& prefixo) {
      Moeda total;
      for (const char* mes : kMeses) total += MoedaDe(ClientDataSet1.Valor(prefixo + QLatin1String(mes)));
      return QVariant::fromValue(total);
    };
    ClientDataSet1.DefineValor(QStringLiteral("mBCalcTotal"), soma(QStringLiteral("mBCalc")));
    ClientDataSet1.DefineValor(QStringLiteral("mINSSTotal"), soma(QStringLiteral("mINSS")));
    ClientDataSet1.DefineValor(QStringLiteral("mValDepTotal"), soma(QStringLiteral("mValDep")));
    ClientDataSet1.DefineValor(QStringLiteral("mIRRFTotal"), soma(QStringLiteral("m")));
    const auto valor = [this](const char* coluna) { return MoedaDe(ClientDataSet1.Valor(QLatin1String(coluna))); };
    ClientDataSet1.DefineValor(QStringLiteral("m13Liquido"),
                               QVariant::fromValue(valor("mBCalc13Sal") - valor("mINSS13S") - valor("mValDep13S")));
  }
}

void TDMRelatorios::SomaLancamentoNoInforme() {
  TConjuntoDoRelatorio& l = ClientDataSet2;
  TConjuntoDoRelatorio& informe = ClientDataSet1;
  const Moeda v = MoedaDe(l.Valor(QStringLiteral("VALOR")));
  const QString k = l.Valor(QStringLiteral("TIPO")).toString().trimmed();
  const QString t = l.Valor(QStringLiteral("TIPOMOVTO")).toString().trimmed();
  const QVariant idEvento = l.Valor(QStringLiteral("IDEVENTO"));
  const qint32 evento = idEvento.isNull() ? -2 : idEvento.toInt();
  const bool falta = std::find(m_faltas.begin(), m_faltas.end(), evento) != m_faltas.end();
  const bool irrf = EhSim(l.Valor(QStringLiteral("IRRF")));
  const QString subTipo = l.Valor(QStringLiteral("SUBTIPOMOVTO")).toString().trimmed();
  // A termination's 13th part (its entries, and the social security and
  // income tax the calculation worked out on it) is taxed with the 13th.
  const bool decimoNaRescisao =
      EhSim(l.Valor(QStringLiteral("E13NARESCI"))) || (t == TTipoMovimento::Rescisao && subTipo == QLatin1String("D"));
  const auto eh = [&](std::initializer_list<int> codigos) {
    for (int c : codigos)
      if (m_idsDosEventos.count(c) && m_idsDosEventos.at(c) >= 0 && m_idsDosEventos.at(c) == evento) return true;
    return false;
  };
  const auto soma = [&](const QString& coluna, const Moeda& valor) {
    informe.DefineValor(coluna, QVariant::fromValue(MoedaDe(informe.Valor(coluna)) + valor));
  };

  if (t == TTipoMovimento::DecimoTerceiro || (t == TTipoMovimento::Rescisao && decimoNaRescisao)) {
    if (k != QLatin1String("D") && irrf) soma(QStringLiteral("mBCalc13Sal"), v);
    if (k == QLatin1String("D") && falta) soma(QStringLiteral("mBCalc13Sal"), -v);
    if (eh({EventoDoSistema::kINSSPrestadores, EventoDoSistema::kINSS, EventoDoSistema::kINSSContribuinteIndividual,
            EventoDoSistema::kINSS13Salario}))
      soma(QStringLiteral("mINSS13S"), v);
    if (eh({EventoDoSistema::kIRRF, EventoDoSistema::kIRRFContribuinteIndividual, EventoDoSistema::kIRRFFerias,
            EventoDoSistema::kIRRF13Salario}) ||
        l.Valor(QStringLiteral("DESCRICAO")).toString() == QStringLiteral("-Impost.Renda/IRRF 13ºSAL")) {
      soma(QStringLiteral("mIRRF13Salario"), v);
      soma(QStringLiteral("mValDep13S"), DeducaoDependentes());
    }
  } else {
    const QDate data = l.Valor(QStringLiteral("DATA")).toDate();
    const QString mes = data.isValid() ? QLatin1String(kMeses[data.month() - 1]) : QString();
    if (!mes.isEmpty()) {
      if (!decimoNaRescisao) {
        if (k != QLatin1String("D") && irrf && t != TTipoMovimento::Ferias &&
            (t != TTipoMovimento::Normal || subTipo != QLatin1String("F")) &&
            (t != TTipoMovimento::PgtoFerias ||
             eh({EventoDoSistema::kPagamentoDeFerias, EventoDoSistema::kPagamentoDoTercoDeFerias})))
          soma(QStringLiteral("mBCalc") + mes, v);
        if (k == QLatin1String("D") && falta) soma(QStringLiteral("mBCalc") + mes, -v);
        // What a termination pays without income tax (the indemnified
        // notice, the indemnified vacation and its third, the FGTS fine when
        // it is paid through the payroll) is exempt income of its own block;
        // the family allowance is no income at all.
        if (t == TTipoMovimento::Rescisao && k != QLatin1String("D") && !irrf && !eh({EventoDoSistema::kSalarioFamilia}))
          soma(QStringLiteral("mIsentoRescisao"), v);
      }
      // A vacation's social security is withheld when it is paid, with its
      // income and income tax: its payment (971) in that month, never the
      // shares each month of the enjoyment worked out (926), which it sums.
      if (eh({EventoDoSistema::kINSSPrestadores, EventoDoSistema::kINSS, EventoDoSistema::kINSSContribuinteIndividual,
              EventoDoSistema::kINSS13Salario, EventoDoSistema::kINSSDasFeriasParaOIRRF}))
        soma(QStringLiteral("mINSS") + mes, v);
      if (eh({EventoDoSistema::kIRRF, EventoDoSistema::kIRRFContribuinteIndividual, EventoDoSistema::kIRRFFerias})) {
        soma(QStringLiteral("m") + mes, v);
        soma(QStringLiteral("mValDep") + mes, DeducaoDependentes());
      }
    }
  }
}

Moeda TDMRelatorios::DeducaoDependentes() {
  TConjuntoDoRelatorio& l = ClientDataSet2;
  static const QRegularExpression kFimDeLinha(QStringLiteral("\r\n|\r|\n"));
  const QStringList linhas = l.Valor(QStringLiteral("COMOCALCULOU")).toString().split(kFimDeLinha);
  if (linhas.size() < 3 || (linhas.size() == 3 && linhas.at(2).isEmpty())) {
    AvisoAoUsuario(QStringLiteral("Erro lendo dados do funcionario: ") + l.Valor(QStringLiteral("CODIGO")).toString() +
                   QStringLiteral(" evento:") + l.Valor(QStringLiteral("Evento")).toString() + QStringLiteral(" em:") +
                   TextoDoValor(l.Valor(QStringLiteral("DATA"))));
    return Moeda();
  }
  const QString linha = linhas.at(2);
  const int menos = linha.indexOf(QLatin1Char('-'));
  const int igual = linha.indexOf(QLatin1Char('='));
  if (menos < 0 || igual < 0) return Moeda();
  // "5.000,00 - 518,81 - 379,18 = 4.102,01": the base less what the line
  // leaves after its "=" is the deduction the line took.
  const auto numero = [](QString texto) {
    texto.remove(QLatin1Char('.'));
    const int fim = texto.indexOf(QLatin1Char(' '), 0);
    return ValorEmMoeda(QVariant(fim > 0 ? texto.left(fim) : texto.trimmed()));
  };
  const Moeda base = numero(linha.left(menos).trimmed());
  const Moeda resto = numero(linha.mid(igual + 2).trimmed());
  return base - resto;
}
