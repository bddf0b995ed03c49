/*
 * Computes years of service, ages, months and Sundays from dates, and formats or splits codes,
 * document numbers and addresses. The routines work from their arguments, apart from the working
 * date DataAtual, which AnosCompletos and IdadeEmAnos use for an empty reference. ContaMesesAvos
 * and ValidaMascaraCpfCnpj may also show messages. The one state kept here is the history filter:
 * RegistraFiltroDoHistorico stores it and FiltraHistFuncionario calls it, so the registration has
 * to come first for the filter to act.
 */
#include "datamodules/UtilitariosDaEmpresa.h"

#include <algorithm>

#include "foundation/DataZero.h"
#include "foundation/Datas.h"
#include "foundation/DigitosVerificadores.h"
#include "foundation/Globais.h"
#include "foundation/MascaraDeEdicao.h"
#include "foundation/Mensagens.h"
#include "foundation/Textos.h"

namespace {

// The anniversary `anos` years after `comeco`; 29/02 falls on 01/03 in a
// common year.
QDate Aniversario(const QDate& comeco, int anos) {
  const int ano = comeco.year() + anos;
  if (comeco.month() == 2 && comeco.day() == 29 && !QDate::isLeapYear(ano)) return QDate(ano, 3, 1);
  return QDate(ano, comeco.month(), comeco.day());
}

// It is the day after the reference that must reach the anniversary. From 15/06/2020, reference
// 14/06/2021 gives 15/06/2021 and one year; 13/06/2021 gives 14/06/2021, short of the anniversary,
// so the loop takes the year back to 0.
int AnosAteAVesperaDoAniversario(const QDate& comeco, const QDate& ref) {
  const QDate diaSeguinte = ref.addDays(1);
  int anos = diaSeguinte.year() - comeco.year();
  while (anos > 0 && Aniversario(comeco, anos) > diaSeguinte) --anos;
  return anos;
}

}  // namespace

int AnosCompletos(const QDate& inicio, const QDate& referencia, TRegraDeAnosCompletos regra) {
  const QDate comeco = SemDataNula(inicio);
  QDate ref = SemDataNula(referencia);
  if (EhDataZero(ref)) ref = DataAtual;
  if (ref < comeco) ref = comeco;
  if (regra == TRegraDeAnosCompletos::VesperaDoAniversario) return AnosAteAVesperaDoAniversario(comeco, ref);
  int anos = ref.year() - comeco.year();
  const auto mmdd = [](const QDate& d) { return d.month() * 100 + d.day(); };
  if (mmdd(ref) < mmdd(comeco)) {
    // On the eve of the anniversary the year is not taken back: from 15/06/2020, 14/06/2021 gives
    // 1 and 13/06/2021 gives 0. A start on 29/02 needs its own test, because in a common year the
    // day after 28/02 is 01/03 and does not match it.
    const bool bissextoNoDiaAnterior =
        comeco.month() == 2 && comeco.day() == 29 && ref.month() == 2 && ref.day() == 28;
    const QDate amanha = ref.addDays(1);
    const bool vesperaDoAniversario = amanha.day() == comeco.day() && amanha.month() == comeco.month();
    if (!bissextoNoDiaAnterior && !vesperaDoAniversario) --anos;
  }
  if (ref.year() == comeco.year() && ref.month() == 12 && ref.day() == 31) ++anos;
  return anos;
}

int IdadeEmAnos(const QDate& referencia, const QDate& nascimento) {
  QDate ref = SemDataNula(referencia);
  if (EhDataZero(ref)) ref = DataAtual;
  const auto mmdd = [](const QDate& d) { return d.month() * 100 + d.day(); };
  // The result is not held at 0: a reference before the birth gives a negative age.
  return ref.year() - nascimento.year() - (mmdd(ref) < mmdd(nascimento) ? 1 : 0);
}

QString FormataCodigoComDigito(const QString& codigo) {
  QString texto = AllTrim(codigo);
  // A code that already has its "-" before the last character stays as it is, and a single
  // character gets none.
  if (texto.size() > 1 && texto.at(texto.size() - 2) != QLatin1Char('-'))
    texto.insert(texto.size() - 1, QLatin1Char('-'));
  return LPad(texto, 7);
}

int ContaMesesAvos(const QString& modoPedido, const QDate& inicio, const QDate& fim) {
  QString modo = modoPedido.isEmpty() ? QStringLiteral("NAO TESTAQUINZENA") : modoPedido;
  const bool comMensagens = modo.startsWith(QLatin1String("MSG"));
  if (comMensagens) modo.remove(0, 3);
  if (modo != QLatin1String("13SALARIO") && modo != QLatin1String("TESTAQUINZENA"))
    return NumeroDeMeses(modo, inicio, fim);

  const QDate s = SemDataNula(inicio);
  const QDate e = SemDataNula(fim);
  // The period is cut in three: the first month's days, the whole months from `o` to `t`, and the
  // last month's days. From 20/01 to 16/02 the first part has 12 days, `o` and `t` are both 01/02,
  // so no whole month is counted, and the last part has 16 days: one avo.
  const QDate fimDoPrimeiro = std::min(e, UltimoDiaDoMes(s));
  const qint64 diasPrimeiroMes = s.daysTo(fimDoPrimeiro) + 1;
  const QDate o = fimDoPrimeiro.addDays(1);
  const QDate t = e <= o ? e : std::max(o, PrimeiroDiaDoMes(e).addDays(-1));
  const bool mesesDiferentes = s.year() != e.year() || s.month() != e.month();
  // Within one month the days already belong to the first part; counting them again would give
  // 10/05 to 28/05 two avos instead of one.
  qint64 diasUltimoMes = mesesDiferentes ? e.day() : 0;
  int meses = 0;
  if (t > o) {
    diasUltimoMes = e.day();
    meses = NumeroDeMeses(modo, o, t);
  }

  const QString de = DataDDMMAAAA(s), ate = DataDDMMAAAA(e);
  const QString periodo = QStringLiteral("Data inicio e fim ") + de + QStringLiteral(" a ") + ate;
  const QString auxiliar =
      QStringLiteral(": Datas inicio e fim aux ") + DataDDMMAAAA(o) + QStringLiteral(" a ") + DataDDMMAAAA(t);
  const qint64 diasTotal = std::max<qint64>(s.daysTo(e) + 1, 0);
  const auto resumo = [&](const QString& passo, int mesesContados, qint64 diasUltimo) {
    return QStringLiteral("Teste:") + passo + QStringLiteral("- Dias Total ") + QString::number(diasTotal) +
           QStringLiteral(": Dias primeiro mes ") + QString::number(diasPrimeiroMes) +
           QStringLiteral(": Meses entre as datas ") + QString::number(mesesContados) +
           QStringLiteral(": Dias calc ultm mes ") + QString::number(diasUltimo) + QLatin1Char(':');
  };
  if (comMensagens) {
    Mensagem(QStringLiteral("Teste:2.0-") + periodo + QStringLiteral(": Meses entre as datas ") +
             QString::number(NumeroDeMeses(modo, s, e)));
    if (t > o) {
      Mensagem(QStringLiteral("Teste:2.1-") + periodo + auxiliar + QStringLiteral(": Meses entre as datas ") +
               QString::number(meses));
      Mensagem(QStringLiteral("Teste:2.2-") + periodo + QStringLiteral(": Dias primeiro mes ") +
               QString::number(diasPrimeiroMes) + auxiliar);
    }
    Mensagem(resumo(QStringLiteral("2.3"), meses, diasUltimoMes));
  }

  // Fifteen days or more of a partial month make one avo.
  if (diasPrimeiroMes > 14) ++meses;
  const bool ultimoConta = diasUltimoMes > 14;
  if (ultimoConta) ++meses;
  if (comMensagens) Mensagem(resumo(QStringLiteral("2.4"), meses, ultimoConta ? 30 : diasUltimoMes));
  return std::max(meses, 0);
}

int ContaDomingos(const QDate& primeiro, const QDate& ultimo) {
  const QDate inicio = SemDataNula(primeiro);
  // The span is the day number of `ultimo`, not the distance between the dates: 10/03 with 31/03
  // looks at 31 days, up to 09/04.
  const int dias = SemDataNula(ultimo).day();
  int domingos = 0;
  for (int i = 0; i < dias; ++i)
    if (inicio.addDays(i).dayOfWeek() == Qt::Sunday) ++domingos;
  return domingos;
}

QDate CalcProxAquisitivoFerias(const QDate& data) {
  const QDate d = SemDataNula(data);
  const QDate fimDeFevereiro(d.year(), 2, 28);
  const bool ateFevereiro = d <= fimDeFevereiro;
  // A 29/02 inside the coming year takes 366 days: 15/01/2020 goes to 15/01/2021 and 01/03/2019 to
  // 01/03/2020. After February the leap year that matters is the one 365 days on.
  const bool atravessa29 = (AnoBissexto(d.year()) && ateFevereiro) ||
                           (AnoBissexto(d.addDays(365).year()) && !ateFevereiro);
  return d.addDays(atravessa29 ? 366 : 365);
}

QDate AjustaDiaDePagamento(const QString& /*modo*/, const QDate& data) { return data; }

QString TraduzCodigo(const QString& chave, const QStringList& chaves, const QStringList& valores) {
  const qsizetype n = std::min(chaves.size(), valores.size());
  for (qsizetype i = 0; i < n; ++i)
    if (chaves.at(i) == chave) return valores.at(i);
  return QString();
}

QString PrimeiraParteDoTexto(const QString& texto) {
  if (texto.isEmpty()) return QString();
  const qsizetype n = AllTrim(texto).size();
  qsizetype a = texto.indexOf(QLatin1Char('.')) + 1;
  // Positions count from 1, so 0 means not found. Without a separator `a` stays at the trimmed
  // length, and the final left(a - 1) takes one character off.
  if (a == 0 || a >= n) a = n;
  for (const QChar separador : {QLatin1Char(' '), QLatin1Char(','), QLatin1Char('/'), QLatin1Char('-')}) {
    const qsizetype p = texto.indexOf(separador) + 1;
    if (p > 0 && p < a) a = p;
  }
  return a > 1 ? texto.left(a - 1) : QString();
}

QString ValidaMascaraCpfCnpj(const QString& texto) {
  if (texto.isEmpty()) return QString();
  const QString numero = AllTrim(texto);
  // The length alone picks the mask, so the text must be bare digits: a CPF with its punctuation
  // also has 14 characters and would be taken for a CNPJ.
  if (numero.size() == 14) {
    const QString mascarado = AllTrim(FormataMascara(numero, QStringLiteral("##\\.###\\.###\\/####\\-##;0;_")));
    if (!ValidaCNPJ(mascarado, true)) Mensagem(QStringLiteral("Erro: CNPJ Inválido!"));
    return mascarado;
  }
  const QString mascarado = AllTrim(FormataMascara(numero, QStringLiteral("###\\.###\\.###\\-##;0;_")));
  if (!ValidaCPF(mascarado)) Mensagem(QStringLiteral("Erro: CPF Inválido!"));
  return mascarado;
}

namespace {

TFiltroDoHistorico& FiltroDoHistorico() {
  static TFiltroDoHistorico filtro;
  return filtro;
}

}  // namespace

// The function is kept until the next registration, so what it captures must live that long; an
// empty one turns the filter off.
void RegistraFiltroDoHistorico(TFiltroDoHistorico filtro) { FiltroDoHistorico() = std::move(filtro); }

int FiltraHistFuncionario(int ocorrencia) {
  if (FiltroDoHistorico())
    FiltroDoHistorico()(ocorrencia == 2 ? 2 : 1, QStringLiteral("OCORRENCIA=") + QString::number(ocorrencia));
  return ocorrencia;
}
