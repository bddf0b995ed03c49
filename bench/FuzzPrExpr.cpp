// Feeds the formula evaluator texts no user would type, and some they would:
// formulas built from the grammar and byte mutations of known formulas. Each
// one is compiled and read every way; any outcome other than a value or an
// EExpression is a failure (sanitizer builds also catch memory and undefined
// behaviour). Run by hand:
//   ./build/bench/fuzz_prexpr [N] [SEMENTE]
#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define FUZZ_COM_SANITIZADOR 1
#endif

#include "payroll/prExpr.h"

namespace {

class TObjetoDoFuzz : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Numero MEMBER m_numero)
  Q_PROPERTY(bool Ativo MEMBER m_ativo)
  Q_PROPERTY(double Valor MEMBER m_valor)
  Q_PROPERTY(QString Nome MEMBER m_nome)
  Q_PROPERTY(Situacao Estado MEMBER m_estado)
  Q_PROPERTY(QObject* Filho MEMBER m_filho)
  Q_PROPERTY(qint64 Grande MEMBER m_grande)

 public:
  enum class Situacao { Ativa, Suspensa, Encerrada };
  Q_ENUM(Situacao)

  int m_numero = -7;
  bool m_ativo = true;
  double m_valor = 2.5;
  QString m_nome = QStringLiteral("Ana");
  Situacao m_estado = Situacao::Encerrada;
  QObject* m_filho = nullptr;
  qint64 m_grande = 1;
};

// What a host's hook gives: a name whose value is an object.
class TObjetoNomeado : public TFunction {
 public:
  TObjetoNomeado(QObject* objeto, std::unique_ptr<TParameterList> parametros)
      : TFunction(std::move(parametros)), m_objeto(objeto) {}
  bool ParametersValid() const override { return ParameterCount() == 0; }
  QObject* ReadObject() const override { return m_objeto; }
  TValueKind ValueKind() const override { return TValueKind::Object; }
  const char* ClassName() const override { return "TObjetoNomeado"; }

 private:
  QObject* m_objeto;
};

const char* const kExemplos[] = {
    "1 + 2 * 3", "2 ^ 3 ^ 2", "-2 ^ 2", "10 - 4 - 3", "7 / 2", "7 DIV 2", "-7 DIV 2", "-7 MOD 2", "NOT 5",
    "1 SHL 33", "ROUND(2.5)", "ROUND(3.5)", "ROUND(-2.5)", "TRUNC(-2.7)", "INT(-2.7)", "FRAC(-2.5)",
    "TRUNC(2.7) + 0.5", "SQR(-3)", "SQRT(TRUE)", "PI(7)", "PI", "abs(-1)", "$FF", "1E3", "'10' < 9", "'10' < '9'",
    "TRUE = 1", "1 = 1.0", "'a' = 'A'", "'A' + 1", "1 + 'A'", "'A' + 1.5", "IF(1 > 0, 1, 1 DIV 0)",
    "FALSE AND (1 DIV 0 = 1)", "TRUE OR (1 DIV 0 = 1)", "FLOAT('1.5')", "INTEGER(2.9)", "BOOLEAN('true')",
    "POS('C', 'ABC')", "LENGTH(123)", "LENGTH(COPY('ABCDEF', 2, 3))", "COPY('ABC', 0, 2)", "MAX(2, 3.5)",
    "MIN(2, 3.5)", "POWER(2, 0.5)", "IF(1 > 0, 1, 2.5)", "IF(1, 2, 3)", "IF(1 > 0, 1)", "1 2", "(1))", "(1 + 2",
    "'abc", "1..2", "1E+2", ".5", "* 2", "", "ABS()", "ABS(1, 2)", "FOO(1)", "ANDX", "ORDEM", "TRUE < FALSE",
    "'a' - 'b'", "'A'", "FLOAT('1,5')", "BOOLEAN('sim')", "ENUMERATED(1)", "OBJECT(1)", "STRING",
    "COPY('ABC', 1.0, 2)", "$", "1 DIV 0", "1 / 0", "LN(0)", "0 ^ 2", "SQRT(-1)", "EXP(1000)",
    "UPPER('abc') + LOWER('ABC')", "STRING(1.5) + 'x'", "INTEGER('$7FFFFFFF') + 1", "DATE(1)", "NUMMESES('a', 1, 2)",
    "(-2147483647 - 1) DIV -1", "(-2147483647 - 1) MOD -1", "TRUNC(1E300)", "ROUND(-1E19)", "1 XOR 3 SHR 1",
    "NOT TRUE AND FALSE OR TRUE XOR FALSE", "1 <> 2", "1 <= 2", "1 >= 2", "OBJ.Numero * 2", "OBJ.Estado + 1",
    "STRING(OBJ.Estado)", "OBJ.Filho.Nome", "OBJ.Nome + OBJ.Valor", "OBJ.Ativo AND TRUE", "OBJ.Grande", "OBJ.",
    "OBJ.Nada", "STRING(OBJ)", "OBJ = OBJ", "OBJ + 1", "IF(OBJ.Ativo, OBJ, OBJ)",
};

class TGerador {
 public:
  explicit TGerador(quint64 semente) : m_aleatorio(semente) {}

  QString Proxima() {
    const int modo = Ate(10);
    if (modo < 4) return Expressao(0);
    if (modo < 9) return Mutacao();
    return Extremo();
  }

 private:
  int Ate(int n) { return static_cast<int>(m_aleatorio() % static_cast<quint64>(n)); }
  bool Chance(int emCem) { return Ate(100) < emCem; }

  QString Brancos() {
    if (!Chance(30)) return QStringLiteral(" ");
    static const char* const brancos[] = {"", "  ", "\t", "\n", "\r\n", "\x01"};
    return QLatin1String(brancos[Ate(6)]);
  }

  QString Caixa(QString palavra) {
    for (QChar& c : palavra)
      if (Chance(30)) c = c.isUpper() ? c.toLower() : c.toUpper();
    return palavra;
  }

  QString Literal() {
    switch (Ate(9)) {
      case 0: return QString::number(Ate(1000));
      case 1: {
        static const char* const extremos[] = {"0", "2147483647", "2147483648", "4294967296", "65536", "1", "31", "32"};
        return QLatin1String(extremos[Ate(8)]);
      }
      case 2: return QString::number(Ate(100000) / 100.0, 'g', 10);
      case 3: {
        static const char* const floats[] = {"1E308", "1E-308", "1E309", "1.7976931348623157E308", "4.9E-324",
                                             "0.5", "2.5", "1E-5", "123456789012345678", "0.000001"};
        return QLatin1String(floats[Ate(10)]);
      }
      case 4: return QStringLiteral("$") + QString::number(m_aleatorio() % 0x1FFFFFFFFull, 16);
      case 5: {
        QString texto = QStringLiteral("'");
        const int tamanho = Chance(10) ? 250 + Ate(10) : Ate(8);
        for (int i = 0; i < tamanho; ++i) texto += Chance(5) ? QStringLiteral("''") : QString(QChar('a' + Ate(26)));
        return texto + QLatin1Char('\'');
      }
      case 6: return Caixa(Chance(50) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
      case 7: return QStringLiteral("OBJ.") + QLatin1String(
                  std::array{"Numero", "Ativo", "Valor", "Nome", "Estado", "Filho", "Grande", "X"}[Ate(8)]);
      default: return Caixa(QLatin1String(std::array{"PI", "IF", "STRING", "NOME", "_X", "OBJ", "DI", "MO"}[Ate(8)]));
    }
  }

  QString Expressao(int profundidade) {
    if (profundidade > 6 || Chance(25)) return Literal();
    static const char* const operadores[] = {"^", "*", "/", "DIV", "MOD", "AND", "SHL", "SHR", "+", "-",
                                             "OR", "XOR", "=", "<>", "<", ">", "<=", ">="};
    static const char* const funcoes[] = {"TRUNC", "ROUND", "ABS", "ARCTAN", "COS", "EXP", "FRAC", "INT", "LN", "PI",
                                          "SIN", "SQR", "SQRT", "POWER", "MAX", "MIN", "NUMMESES", "UPPER", "LOWER",
                                          "COPY", "POS", "LENGTH", "IF", "OBJECT", "STRING", "FLOAT", "INTEGER",
                                          "ENUMERATED", "BOOLEAN", "DATE"};
    switch (Ate(5)) {
      case 0:
      case 1:
        return Expressao(profundidade + 1) + Brancos() + Caixa(QLatin1String(operadores[Ate(18)])) + Brancos() +
               Expressao(profundidade + 1);
      case 2: return Caixa(QLatin1String(std::array{"-", "+", "NOT "}[Ate(3)])) + Expressao(profundidade + 1);
      case 3: return QStringLiteral("(") + Expressao(profundidade + 1) + QStringLiteral(")");
      default: {
        QString chamada = Caixa(QLatin1String(funcoes[Ate(30)]));
        if (Chance(10)) return chamada;
        chamada += QLatin1Char('(');
        const int quantos = Ate(4);
        for (int i = 0; i < quantos; ++i) chamada += (i ? QStringLiteral(", ") : QString()) + Expressao(profundidade + 1);
        return chamada + QLatin1Char(')');
      }
    }
  }

  QChar Caractere() {
    switch (Ate(4)) {
      case 0: return QChar(static_cast<char16_t>(Ate(256)));  // any byte, NUL and controls included
      case 1: return QLatin1Char("()',.$eE+-*/^<>=_ 09aZ"[Ate(22)]);
      case 2: return QChar(static_cast<char16_t>(0xC0 + Ate(64)));  // accented letters
      default: return QChar(static_cast<char16_t>(Ate(0x10000)));
    }
  }

  QString Mutacao() {
    QString texto = QLatin1String(kExemplos[Ate(std::size(kExemplos))]);
    const int quantas = 1 + Ate(8);
    for (int i = 0; i < quantas; ++i) {
      const qsizetype posicao = texto.isEmpty() ? 0 : Ate(static_cast<int>(texto.size()) + 1);
      switch (Ate(5)) {
        case 0: texto.insert(posicao, Caractere()); break;
        case 1: if (posicao < texto.size()) texto.remove(posicao, 1 + Ate(3)); break;
        case 2: if (posicao < texto.size()) texto[posicao] = Caractere(); break;
        case 3: texto.insert(posicao, QLatin1String(kExemplos[Ate(std::size(kExemplos))])); break;
        default: texto.insert(posicao, Literal()); break;
      }
    }
    return texto;
  }

  // Long and deep texts: nesting past the limit, chains, 10^5 characters.
  QString Extremo() {
    const int n = Chance(50) ? 250 + Ate(12) : Ate(100000);
    switch (Ate(7)) {
      case 0: return QString(n, QLatin1Char('(')) + QStringLiteral("1") + QString(n, QLatin1Char(')'));
      case 1: return QString(n, QLatin1Char('-')) + QStringLiteral("1");
      case 2: return QStringLiteral("1") + QStringLiteral("+1").repeated(n);
      case 3: return QStringLiteral("NOT ").repeated(n) + QStringLiteral("1");
      case 4: return QStringLiteral("ABS(").repeated(n) + QStringLiteral("1") + QString(n, QLatin1Char(')'));
      case 5: return QStringLiteral("'") + QString(n, QLatin1Char('x')) + QStringLiteral("'");
      default: {
        QString lixo;
        for (int i = 0; i < n; ++i) lixo += Caractere();
        return lixo;
      }
    }
  }

  std::mt19937_64 m_aleatorio;
};

QByteArray Escapado(const QString& texto) {
  QByteArray saida;
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if (u >= 32 && u < 127 && u != '\\') saida += static_cast<char>(u);
    else saida += QByteArray("\\u") + QByteArray::number(u, 16).rightJustified(4, '0');
  }
  return saida;
}

// The input being read, shown when the process dies on it (a crash, or a
// sanitizer's report) instead of returning a failure.
QByteArray g_entradaAtual;

void MostraEntradaAtual() {
  static const char cabecalho[] = "fuzz_prexpr: a entrada que derrubou o processo:\n  ";
  [[maybe_unused]] auto r = write(STDOUT_FILENO, cabecalho, sizeof cabecalho - 1);
  r = write(STDOUT_FILENO, g_entradaAtual.constData(), static_cast<size_t>(g_entradaAtual.size()));
  r = write(STDOUT_FILENO, "\n", 1);
}

extern "C" void AoMorrer(int sinal) {
  MostraEntradaAtual();
  std::signal(sinal, SIG_DFL);
  std::raise(sinal);
}

template <class Leitura>
void Le(Leitura leitura) {
  try {
    leitura();
  } catch (const EExpression&) {
  }
}

// Compiles and reads every way; reading twice must give the same value, and
// a Float that reads is a number.
void Avalia(const QString& texto, const IdentifierHook& hook) {
  TRef<IValue> raiz;
  try {
    raiz = BuildExpression(texto, hook);
  } catch (const EExpression&) {
    return;
  }
  Le([&] { raiz->ParametersValid(); });
  Le([&] { raiz->ValueKind(); });
  for (int k = 0; k < 7; ++k) Le([&] { raiz->ReadableAs(static_cast<TValueKind>(k)); });
  Le([&] { raiz->TypeDescriptorName(); });
  Le([&] {
    if (raiz->ReadString() != raiz->ReadString()) throw std::logic_error("ReadString muda entre leituras");
  });
  Le([&] {
    const double a = raiz->ReadFloat();
    if (!std::isfinite(a)) throw std::logic_error("ReadFloat deu um valor que não é número");
    const double b = raiz->ReadFloat();
    if (std::memcmp(&a, &b, sizeof a) != 0)
      throw std::logic_error("ReadFloat muda entre leituras");
  });
  Le([&] {
    if (raiz->ReadInteger() != raiz->ReadInteger()) throw std::logic_error("ReadInteger muda entre leituras");
  });
  Le([&] {
    if (raiz->ReadBoolean() != raiz->ReadBoolean()) throw std::logic_error("ReadBoolean muda entre leituras");
  });
  Le([&] { raiz->ReadObject(); });
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  const long long total = argc > 1 ? std::atoll(argv[1]) : 100000;
  const quint64 semente = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;

  TObjetoDoFuzz objeto, filho;
  filho.m_nome = QStringLiteral("Filho");
  objeto.m_filho = &filho;
  const IdentifierHook hook = [&objeto](const QString& nome, std::unique_ptr<TParameterList>& parametros,
                                        TRef<IValue>& resultado) {
    if (nome == QLatin1String("OBJ")) resultado = new TObjetoNomeado(&objeto, std::move(parametros));
  };

  for (int sinal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sinal, AoMorrer);
#ifdef FUZZ_COM_SANITIZADOR
  __sanitizer_set_death_callback(MostraEntradaAtual);
#endif

  TGerador gerador(semente);
  for (long long i = 0; i < total; ++i) {
    const QString texto = gerador.Proxima();
    g_entradaAtual = Escapado(texto);
    const auto inicio = std::chrono::steady_clock::now();
    try {
      Avalia(texto, i % 2 ? hook : IdentifierHook());
    } catch (const std::exception& erro) {
      std::printf("fuzz_prexpr: falha na entrada %lld: %s\n  %s\n", i + 1, erro.what(), g_entradaAtual.constData());
      return 1;
    }
    const auto segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (segundos > 2.0) {
      std::printf("fuzz_prexpr: entrada %lld levou %.1f s\n  %s\n", i + 1, segundos, g_entradaAtual.constData());
      return 1;
    }
  }
  std::printf("fuzz_prexpr: %lld entradas, 0 falhas\n", total);
  return 0;
}

#include "FuzzPrExpr.moc"
