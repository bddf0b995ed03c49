#include "foundation/Datas.h"

#include <QRegularExpression>
#include <array>

#include "foundation/DataZero.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Mensagens.h"

namespace {

// Brazilian names as the program has always printed them, whatever the machine.
constexpr std::array<const char*, 12> kMesesCurtos = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                      "jul", "ago", "set", "out", "nov", "dez"};
constexpr std::array<const char*, 12> kMesesLongos = {
    "janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
    "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
// Sunday first.
constexpr std::array<const char*, 7> kDiasCurtos = {"dom", "seg", "ter", "qua",
                                                    "qui", "sex", "sáb"};
constexpr std::array<const char*, 7> kDiasLongos = {
    "domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira",
    "sábado"};

const QString kFormatoDataCurta = QStringLiteral("dd/mm/yyyy");
const QString kFormatoDataLonga = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kFormatoHoraCurta = QStringLiteral("hh:mm");
const QString kFormatoHoraLonga = QStringLiteral("hh:mm:ss");

enum class Rota { PorMensagem, PorMostraMensagem };

QString Numero(int valor, int digitos) {
  return QString::number(valor).rightJustified(digitos, QLatin1Char('0'));
}

struct Lida {
  int dia = 0;
  int mes = 0;
  int ano = 0;
  QTime hora;
};

Lida LeDataEHora(const QString& texto) {
  static const QRegularExpression formato(QStringLiteral(
      R"(^\s*([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})(?:\s+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]{1,3}))?)?)?\s*$)"));
  const QRegularExpressionMatch m = formato.match(texto);
  const auto erro = [&texto]() {
    return EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é uma data válida"));
  };
  if (!m.hasMatch()) throw erro();
  Lida lida;
  lida.dia = m.captured(1).toInt();
  lida.mes = m.captured(2).toInt();
  lida.ano = m.captured(3).toInt();
  if (lida.dia < 1 || lida.mes < 1 || lida.mes > 12 || lida.ano < 1) throw erro();
  lida.hora = QTime(0, 0);
  if (m.hasCaptured(4)) {
    const int ms = m.hasCaptured(7) ? m.captured(7).leftJustified(3, QLatin1Char('0')).toInt() : 0;
    lida.hora = QTime(m.captured(4).toInt(), m.captured(5).toInt(),
                      m.hasCaptured(6) ? m.captured(6).toInt() : 0, ms);
    if (!lida.hora.isValid()) throw erro();
  }
  return lida;
}

QDateTime Converte(const QString& texto, Rota rota) {
  const Lida lida = LeDataEHora(texto);
  const QDate primeiro(lida.ano, lida.mes, 1);
  const int ultimoDia = primeiro.daysInMonth();
  if (lida.dia > ultimoDia) {
    const QDate ajustada(lida.ano, lida.mes, ultimoDia);
    const QString mensagem = QStringLiteral("Erro: data ajustada de ") + texto +
                             QStringLiteral(" para ") + DataDDMMAAAA(ajustada);
    if (rota == Rota::PorMensagem)
      Mensagem(mensagem);
    else
      MostraMensagem(mensagem);
    return QDateTime(ajustada, QTime(0, 0), Qt::UTC);
  }
  return QDateTime(QDate(lida.ano, lida.mes, lida.dia), lida.hora, Qt::UTC);
}

// Delphi's FormatDateTime, which the stored report templates were written for.
class Formatador {
 public:
  Formatador(QDate data, QTime hora) : m_data(data), m_hora(hora) {}

  QString Formata(const QString& formato) {
    m_saida.clear();
    Acrescenta(formato);
    return m_saida;
  }

 private:
  static bool ComecaCom(const QString& texto, qsizetype pos, const char* trecho) {
    return texto.mid(pos, qsizetype(qstrlen(trecho))).compare(QLatin1String(trecho),
                                                               Qt::CaseInsensitive) == 0;
  }

  // Whether the hour at `pos` belongs to a 12-hour clock: an am/pm code comes
  // before the next hour code.
  static bool HoraDe12(const QString& f, qsizetype pos) {
    bool entreAspas = false;
    for (qsizetype p = pos; p < f.size(); ++p) {
      const QChar c = f[p];
      if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        entreAspas = !entreAspas;
      } else if (!entreAspas && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
        return ComecaCom(f, p, "am/pm") || ComecaCom(f, p, "a/p") || ComecaCom(f, p, "ampm");
      } else if (!entreAspas && (c == QLatin1Char('h') || c == QLatin1Char('H'))) {
        return false;
      }
    }
    return false;
  }

  void Acrescenta(const QString& f) {
    if (m_nivel >= 2) return;
    ++m_nivel;
    bool horaDe12 = false;
    QChar ultimo = QLatin1Char(' ');
    qsizetype i = 0;
    while (i < f.size()) {
      const QChar inicial = f[i];
      const qsizetype inicio = i;
      ++i;
      QChar codigo = inicial.toUpper();
      if (codigo >= QLatin1Char('A') && codigo <= QLatin1Char('Z')) {
        if (codigo == QLatin1Char('M') && ultimo == QLatin1Char('H')) codigo = QLatin1Char('N');
        ultimo = codigo;
      }
      // Repeats of exactly the same character make one code.
      const auto conta = [&]() {
        while (i < f.size() && f[i] == inicial) ++i;
        return int(i - inicio);
      };
      switch (codigo.unicode()) {
        case 'Y': {
          const int n = conta();
          m_saida += n <= 2 ? Numero(m_data.year() % 100, 2) : Numero(m_data.year(), 4);
          break;
        }
        case 'M': {
          const int n = conta();
          if (n <= 2)
            m_saida += Numero(m_data.month(), n);
          else
            m_saida += QString::fromUtf8((n == 3 ? kMesesCurtos : kMesesLongos)[m_data.month() - 1]);
          break;
        }
        case 'D': {
          const int n = conta();
          const int semana = m_data.dayOfWeek() % 7;  // Sunday 0
          if (n <= 2)
            m_saida += Numero(m_data.day(), n);
          else if (n == 3)
            m_saida += QString::fromUtf8(kDiasCurtos[semana]);
          else if (n == 4)
            m_saida += QString::fromUtf8(kDiasLongos[semana]);
          else
            Acrescenta(n == 5 ? kFormatoDataCurta : kFormatoDataLonga);
          break;
        }
        case 'H': {
          const int n = conta();
          if (HoraDe12(f, i)) horaDe12 = true;
          int hora = m_hora.hour();
          if (horaDe12) hora = hora == 0 ? 12 : (hora > 12 ? hora - 12 : hora);
          m_saida += Numero(hora, qMin(n, 2));
          break;
        }
        case 'N':
          m_saida += Numero(m_hora.minute(), qMin(conta(), 2));
          break;
        case 'S':
          m_saida += Numero(m_hora.second(), qMin(conta(), 2));
          break;
        case 'Z':
          m_saida += Numero(m_hora.msec(), qMin(conta(), 3));
          break;
        case 'T':
          Acrescenta(conta() == 1 ? kFormatoHoraCurta : kFormatoHoraLonga);
          break;
        case 'C':
          conta();
          Acrescenta(kFormatoDataCurta);
          if (m_hora != QTime(0, 0)) {
            m_saida += QLatin1Char(' ');
            Acrescenta(kFormatoHoraLonga);
          }
          break;
        case 'A': {
          const bool tarde = m_hora.hour() >= 12;
          if (ComecaCom(f, inicio, "am/pm")) {
            m_saida += f.mid(inicio + (tarde ? 3 : 0), 2);
            i = inicio + 5;
            horaDe12 = true;
          } else if (ComecaCom(f, inicio, "a/p")) {
            m_saida += f.mid(inicio + (tarde ? 2 : 0), 1);
            i = inicio + 3;
            horaDe12 = true;
          } else if (ComecaCom(f, inicio, "ampm")) {
            m_saida += tarde ? QStringLiteral("PM") : QStringLiteral("AM");
            i = inicio + 4;
            horaDe12 = true;
          } else if (ComecaCom(f, inicio, "aaaa")) {
            m_saida += QString::fromUtf8(kDiasLongos[m_data.dayOfWeek() % 7]);
            i = inicio + 4;
          } else if (ComecaCom(f, inicio, "aaa")) {
            m_saida += QString::fromUtf8(kDiasCurtos[m_data.dayOfWeek() % 7]);
            i = inicio + 3;
          } else {
            m_saida += inicial;
          }
          break;
        }
        case '\'':
        case '"': {
          const qsizetype fim = f.indexOf(inicial, i);
          m_saida += f.mid(i, fim < 0 ? -1 : fim - i);
          i = fim < 0 ? f.size() : fim + 1;
          break;
        }
        default:
          m_saida += inicial;  // "/" and ":" are already the program's separators
      }
    }
    --m_nivel;
  }

  QDate m_data;
  QTime m_hora;
  QString m_saida;
  int m_nivel = 0;
};

}  // namespace

QDateTime TextoParaDataHora(const QString& texto) { return Converte(texto, Rota::PorMensagem); }

QDate TextoParaData(const QString& texto) { return TextoParaDataHora(texto).date(); }

QDate ConverteTextoEmData(const QString& texto) {
  return Converte(texto, Rota::PorMostraMensagem).date();
}

QString DataAAAAMMDD(const QDate& data) {
  const QDate d = SemDataNula(data);
  return Numero(d.year(), 4) + Numero(d.month(), 2) + Numero(d.day(), 2);
}

QString DataDDMMAAAA(const QDate& data) {
  return DiaTexto(data) + QLatin1Char('/') + MesAnoTexto(data);
}

QString MyFormatDateTime(const QString& formato, const QDate& data) {
  return MyFormatDateTime(formato, QDateTime(SemDataNula(data), QTime(0, 0), Qt::UTC));
}

QString MyFormatDateTime(const QString& formato, const QDateTime& dataHora) {
  const QDate data = dataHora.isValid() ? dataHora.date() : DataZero();
  const QTime hora = dataHora.isValid() ? dataHora.time() : QTime(0, 0);
  QString f = formato;
  if (EhDataZero(data)) {
    const QString brancos(2, QLatin1Char(' '));
    f.replace(QStringLiteral("yy"), brancos);
    f.replace(QStringLiteral("mm"), brancos);
    f.replace(QStringLiteral("dd"), brancos);
  }
  return Formatador(data, hora).Formata(f);
}

int Dia(const QDate& data) { return SemDataNula(data).day(); }
int Mes(const QDate& data) { return SemDataNula(data).month(); }
int Ano(const QDate& data) { return SemDataNula(data).year(); }
QString DiaTexto(const QDate& data) { return Numero(Dia(data), 2); }
QString MesTexto(const QDate& data) { return Numero(Mes(data), 2); }
QString AnoTexto(const QDate& data) { return Numero(Ano(data), 4); }
QString MesAnoTexto(const QDate& data) {
  return MesTexto(data) + QLatin1Char('/') + AnoTexto(data);
}

bool AnoBissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

QDate PrimeiroDiaDoMes(const QDate& data) {
  const QDate d = SemDataNula(data);
  return QDate(d.year(), d.month(), 1);
}

QDate UltimoDiaDoMes(const QDate& data) {
  const QDate d = SemDataNula(data);
  return QDate(d.year(), d.month(), d.daysInMonth());
}

QDate PrimeiroDiaDoProximoMes(const QDate& data) { return UltimoDiaDoMes(data).addDays(1); }

QDate DataNoMes(const QString& opcao, const QDate& origemDoDia, const QDate& origemDoMes) {
  Q_UNUSED(opcao);
  const QDate mes = SemDataNula(origemDoMes);
  return QDate(mes.year(), mes.month(), qMin(Dia(origemDoDia), mes.daysInMonth()));
}

int NumeroDeMeses(const QString& modo, const QDate& inicio, const QDate& fim) {
  QString m = modo;
  if (m.startsWith(QLatin1String("MSG"))) m.remove(0, 3);
  const bool testaQuinzena = m == QLatin1String("TESTAQUINZENA");
  QDate s = SemDataNula(inicio);
  QDate e = SemDataNula(fim);
  const auto dias = [](const QDate& de, const QDate& ate) { return de.daysTo(ate) + 1; };
  if (testaQuinzena) {
    const QDate x = qMin(UltimoDiaDoMes(s), e);
    if (dias(s, x) <= 14) s = qMin(PrimeiroDiaDoProximoMes(s), e);
    const QDate y = qMax(s, PrimeiroDiaDoMes(e));
    const QDate z = qMin(UltimoDiaDoMes(e), e);
    if (dias(y, z) <= 14) e = qMax(y.addDays(-1), s);
  }
  int meses = (e.year() - s.year()) * 12 + e.month() - s.month() + 1;
  if (testaQuinzena && s.year() == e.year() && s.month() == e.month() && dias(s, e) < 15)
    --meses;
  return meses;
}
