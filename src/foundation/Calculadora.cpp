#include "foundation/Calculadora.h"

#include <QSettings>

#include "foundation/NumeroDecimal.h"
#include "foundation/Valores.h"
#include "foundation/ValoresLembrados.h"

namespace {

constexpr double kMaiorEntrada = 9999999999.999999;
const QString kSeparador = QStringLiteral("---------------------- =");

bool EhOperador(QChar c) {
  return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/');
}

QString SeisCasas(double valor) {
  const auto numero = TNumeroDecimal::DeDouble(valor);
  return numero ? numero->TextoFixo(6, QLatin1Char(',')) : QStringLiteral("0,000000");
}

}  // namespace

TCalculadora& EstadoDaCalculadora() {
  static TCalculadora calculadora;
  return calculadora;
}

double TCalculadora::Numero(const QString& texto) {
  QString t = texto.trimmed();
  // A number being typed may end in its comma or be a lone minus sign.
  if (t.endsWith(QLatin1Char(','))) t.chop(1);
  if (t.isEmpty() || t == QLatin1String("-")) return 0.0;
  return Valor(t);
}

QString TCalculadora::NaForma(double valor) { return SeisCasas(valor).rightJustified(kLargura, QLatin1Char(' ')); }

void TCalculadora::Reinicia() {
  m_entrada = QString(kLargura, QLatin1Char(' '));
  m_trabalho = m_acumulado = NaForma(0);
  m_operador = m_ultimaTecla = QLatin1Char('+');
  m_mostrador = QStringLiteral(",000000");
}

TCalculadora::TPedido TCalculadora::Tecla(QChar tecla, QString* copia) {
  if (tecla == QLatin1Char(' ')) {
    if (copia) *copia = m_entrada.trimmed();
    return TPedido::CopiaEFecha;
  }
  if (tecla == QLatin1Char('.')) tecla = QLatin1Char(',');
  if (tecla == QLatin1Char('C') || tecla == QLatin1Char('c')) {
    Reinicia();
    m_fita.clear();
    return TPedido::Nada;
  }
  const bool digito = tecla.isDigit() || tecla == QLatin1Char(',');
  const bool operacao = EhOperador(tecla) || tecla == QLatin1Char('=') || tecla == QLatin1Char('%');
  if (!digito && !operacao) return TPedido::Nada;

  // A division by zero never happens: a typed 0 under a pending or pressed
  // "/" stops every key, and so does an operation key with nothing typed
  // while "/" waits for its divisor ("8 / =" would divide by the empty 0).
  const bool divisao = tecla == QLatin1Char('/') || m_operador == QLatin1Char('/');
  if (divisao && TemEntrada() && ValorDaEntrada() == 0.0) return TPedido::Nada;
  if (operacao && !TemEntrada() && m_operador == QLatin1Char('/')) return TPedido::Nada;

  if (tecla == QLatin1Char(',') && m_entrada.contains(QLatin1Char(','))) return TPedido::Nada;
  if (tecla == QLatin1Char('-') && !TemEntrada() && Numero(m_trabalho) == 0.0 && Numero(m_acumulado) == 0.0) {
    m_entrada = QStringLiteral("-").rightJustified(kLargura, QLatin1Char(' '));
    return TPedido::Nada;
  }
  if (ValorDaEntrada() > kMaiorEntrada) m_entrada = m_entrada.right(12).rightJustified(kLargura, QLatin1Char(' '));
  m_trabalho = NaForma(ValorDaEntrada());

  if (digito) {
    if (m_ultimaTecla == QLatin1Char('=')) {
      m_entrada = QString(kLargura, QLatin1Char(' '));
      m_trabalho = m_acumulado = NaForma(0);
      m_operador = QLatin1Char('+');
    }
    m_entrada = m_entrada.right(kLargura - 1) + tecla;
    m_ultimaTecla = QLatin1Char(' ');
    m_mostrador = SeisCasas(ValorDaEntrada());
  } else if (EhOperador(tecla)) {
    Opera(tecla);
  } else {
    Resultado(tecla);
  }
  return TPedido::Nada;
}

namespace {
double Aplica(QChar operador, double a, double b) {
  switch (operador.unicode()) {
    case '-': return a - b;
    case '*': return a * b;
    case '/': return b == 0.0 ? a : a / b;
    default: return a + b;
  }
}
}  // namespace

void TCalculadora::Opera(QChar tecla) {
  const double resultado = Aplica(m_operador, Numero(m_acumulado), Numero(m_trabalho));
  m_trabalho = NaForma(resultado);
  m_fita << m_entrada + QLatin1Char(' ') + tecla;
  m_operador = tecla;
  m_acumulado = NaForma(resultado);
  m_entrada = QString(kLargura, QLatin1Char(' '));
  m_ultimaTecla = QLatin1Char(' ');
  m_mostrador = SeisCasas(resultado);
}

void TCalculadora::Resultado(QChar tecla) {
  const double acumulado = Numero(m_acumulado);
  double x = Numero(m_trabalho);
  const bool porcento = tecla == QLatin1Char('%');
  if (porcento) x = acumulado * x / 100.0;
  double resultado = Aplica(m_operador, acumulado, x);
  if (porcento && (m_operador == QLatin1Char('*') || m_operador == QLatin1Char('/'))) resultado = x;
  if (porcento)
    m_fita << m_entrada + QStringLiteral(" %");
  else if (acumulado != 0.0)
    m_fita << m_entrada + QStringLiteral(" =");
  m_fita << kSeparador << NaForma(resultado) + QStringLiteral(" =") << QString();
  m_mostrador = SeisCasas(resultado);
  m_operador = QLatin1Char('+');
  m_acumulado = NaForma(0);
  const auto geral = TNumeroDecimal::DeDouble(resultado);
  m_entrada = (geral ? geral->TextoGeral(QLatin1Char(',')) : QStringLiteral("0")).rightJustified(kLargura, QLatin1Char(' '));
  m_ultimaTecla = QLatin1Char('=');
}

void TCalculadora::Apaga() {
  m_entrada = m_entrada.left(kLargura - 1).rightJustified(kLargura, QLatin1Char(' '));
  m_mostrador = SeisCasas(ValorDaEntrada());
}

QString TCalculadora::TextoDoMostrador() const {
  // Trailing zero decimals go, and zero shows as nothing.
  QString texto = m_mostrador.trimmed();
  if (texto.contains(QLatin1Char(','))) {
    while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
    if (texto.endsWith(QLatin1Char(','))) texto.chop(1);
  }
  if (texto.isEmpty() || texto == QLatin1String("0") || texto == QLatin1String("-0")) return QString();
  return texto;
}

QString TCalculadora::RotuloOperacao() const { return QStringLiteral("Operacao1: ") + m_operador; }
QString TCalculadora::RotuloTopoDaPilha() const { return QStringLiteral("TopoPilha: ") + m_acumulado + QLatin1Char(':'); }
QString TCalculadora::RotuloFimDaPilha() const { return QStringLiteral("Fim Pilha: ") + m_trabalho + QLatin1Char(':'); }

void TCalculadora::Guarda() const {
  auto registro = ValoresLembrados(kArquivoDoRegistro);
  registro->beginGroup(QStringLiteral("Tovan"));
  registro->beginGroup(QStringLiteral("CalculadoraInterna"));
  registro->setValue(QStringLiteral("mFita"), m_fita.join(QLatin1Char('\n')));
  registro->setValue(QStringLiteral("mMostrador"), m_mostrador);
  registro->setValue(QStringLiteral("mLabelOperacao1"), RotuloOperacao());
  registro->setValue(QStringLiteral("mLabelTopoPilha"), RotuloTopoDaPilha());
  registro->setValue(QStringLiteral("mLabelFimPilha"), RotuloFimDaPilha());
}

void TCalculadora::Restaura() {
  auto registro = ValoresLembrados(kArquivoDoRegistro);
  registro->beginGroup(QStringLiteral("Tovan"));
  registro->beginGroup(QStringLiteral("CalculadoraInterna"));
  const QString fita = registro->value(QStringLiteral("mFita")).toString();
  m_fita = fita.isEmpty() ? QStringList() : fita.split(QLatin1Char('\n'));
  m_mostrador = registro->value(QStringLiteral("mMostrador"), QStringLiteral(",000000")).toString();
}
