// Compiles formula text into the tree of value nodes: a recursive descent over
// four levels of left-associative operators, factors and names.
#include <charconv>
#include <optional>
#include <string>

#include "payroll/AritmeticaDaExpressao.h"
#include "payroll/prExpr.h"

namespace {

// Compiles a formula in a single left-to-right pass, with no separate token list: the parsing
// methods share m_pos, start reading there and leave it just after what they consumed. Control
// goes down from Nivel(4) to Nivel(1), then Posfixo and Fator, and comes back to Nivel(4) for
// parentheses and parameters. Nodes are built from the leaves up, and names go first to the
// built-in functions and then to the host's hook. A failure throws EExpression out of the whole
// descent, and the references held on the way release the nodes already built.
[[noreturn]] void Erro(const QString& mensagem) { throw EExpression(mensagem); }

bool EhLetra(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}
bool EhDigito(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
bool EhDeNome(QChar c) { return EhLetra(c) || EhDigito(c) || c == QLatin1Char('_'); }

// Only ASCII letters: names and operator words are ASCII.
QString Maiusculas(QString texto) {
  for (QChar& c : texto)
    if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
  return texto;
}

// The ranges lean on the declaration order of TOperator, so a new operator must be placed inside
// the group it binds with. AND sits among the multiplying operators and OR among the adding ones:
// 1 + 2 AND 3 groups as 1 + (2 AND 3).
int NivelDoOperador(TOperator operador) {
  if (operador == TOperator::opExp) return 1;
  if (operador >= TOperator::opMult && operador <= TOperator::opShr) return 2;
  if (operador >= TOperator::opPlus && operador <= TOperator::opXor) return 3;
  if (operador >= TOperator::opEq) return 4;
  return 0;  // NOT belongs to no level
}

// A node and the depth of the tree under it, counted while building so that
// no text can make a tree too deep to read or free.
struct TNo {
  TRef<IValue> valor;
  // A leaf counts 1 and an operator one more than its deeper operand.
  int profundidade;
};

class TCompilador {
 public:
  TCompilador(const QString& texto, const IdentifierHook& hook) : m_hook(hook) {
    // Character 0 ends the text.
    const qsizetype fim = texto.indexOf(QChar(0));
    m_texto = fim < 0 ? texto : texto.left(fim);
  }

  TRef<IValue> Compila() {
    TNo raiz = Nivel(4);
    PulaBrancos();
    // Nivel stops quietly at whatever it cannot continue with, so leftovers are caught here: "1 2"
    // fails with "2 not appropriate", and so does a stray ")".
    if (!NoFim()) Erro(QStringLiteral("%1 not appropriate").arg(Atual()));
    return raiz.valor;
  }

 private:
  bool NoFim() const { return m_pos >= m_texto.size(); }
  // Past the end this answers character 0. The constructor cut the text at the first such
  // character, so it can't be mistaken for one that belongs to the formula.
  QChar Atual() const { return NoFim() ? QChar() : m_texto.at(m_pos); }
  QChar Em(qsizetype pos) const { return pos < m_texto.size() ? m_texto.at(pos) : QChar(); }
  void PulaBrancos() {
    while (!NoFim() && Atual().unicode() >= 1 && Atual().unicode() <= 32) ++m_pos;
  }

  // Takes the depth of the deepest child and gives that of its parent. This limit catches what the
  // nesting counter can't: 1+1+1... is parsed in a loop, yet each "+" puts the earlier ones a
  // level deeper, so 256 operands pass and 257 are refused.
  static int Profundidade(int filhos) {
    if (filhos + 1 > kProfundidadeMaximaDaExpressao) Erro(QStringLiteral("Expression too deeply nested"));
    return filhos + 1;
  }

  // Parentheses, unary operators and parameter lists nest the parser itself.
  class TAninhamento {
   public:
    explicit TAninhamento(int& nivel) : m_nivel(nivel) {
      if (++m_nivel > kProfundidadeMaximaDaExpressao) {
        // A constructor that throws gets no destructor call, so the increment has to be undone
        // here.
        --m_nivel;
        Erro(QStringLiteral("Expression too deeply nested"));
      }
    }
    ~TAninhamento() { --m_nivel; }
    TAninhamento(const TAninhamento&) = delete;
    TAninhamento& operator=(const TAninhamento&) = delete;

   private:
    int& m_nivel;
  };

  // The operator standing at the current position, and its length, without
  // consuming it. A word is an operator only when the whole run of letters,
  // digits and "_" is that word: ANDX, ORDEM and the two-letter DI, MO, AN,
  // NO, SH, XO are names.
  std::optional<std::pair<TOperator, int>> OperadorAqui() const {
    using O = TOperator;
    // At the end of the text this is character 0, which matches no case and leaves through the
    // null test below.
    const QChar c = Atual();
    switch (c.unicode()) {
      case '^': return std::pair{O::opExp, 1};
      case '*': return std::pair{O::opMult, 1};
      case '/': return std::pair{O::opDivide, 1};
      case '+': return std::pair{O::opPlus, 1};
      case '-': return std::pair{O::opMinus, 1};
      case '=': return std::pair{O::opEq, 1};
      case '<':
        if (Em(m_pos + 1) == QLatin1Char('=')) return std::pair{O::opLTE, 2};
        if (Em(m_pos + 1) == QLatin1Char('>')) return std::pair{O::opNEq, 2};
        return std::pair{O::opLT, 1};
      case '>':
        if (Em(m_pos + 1) == QLatin1Char('=')) return std::pair{O::opGTE, 2};
        return std::pair{O::opGT, 1};
      default: break;
    }
    if (!QStringLiteral("ADMNOSXadmnosx").contains(c) || c.isNull()) return std::nullopt;
    // The run is measured up to four characters only, enough to tell a longer name from an
    // operator: ANDX measures 4 and is rejected, while "AND(" measures 3 and goes on to the table.
    qsizetype fim = m_pos;
    while (fim < m_texto.size() && fim - m_pos < 4 && EhDeNome(m_texto.at(fim))) ++fim;
    const qsizetype tamanho = fim - m_pos;
    if (tamanho < 2 || tamanho > 3) return std::nullopt;
    static const std::pair<const char*, O> palavras[] = {
        {"NOT", O::opNot}, {"DIV", O::opDiv}, {"MOD", O::opMod}, {"AND", O::opAnd},
        {"SHL", O::opShl}, {"SHR", O::opShr}, {"OR", O::opOr},   {"XOR", O::opXor}};
    const QString palavra = Maiusculas(m_texto.mid(m_pos, tamanho));
    for (const auto& [texto, operador] : palavras)
      if (palavra == QLatin1String(texto)) return std::pair{operador, static_cast<int>(tamanho)};
    return std::nullopt;
  }

  // Operands come from the next tighter level, which is what gives precedence: in 2 + 3 * 4, level
  // 3 reads 2 and "+", then asks level 2, which takes 3 * 4 whole. The loop makes every level
  // group to the left: 10 - 4 - 3 is 3, and 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, or 64.
  TNo Nivel(int nivel) {
    TNo esquerda = nivel == 1 ? Posfixo() : Nivel(nivel - 1);
    for (;;) {
      PulaBrancos();
      if (NoFim() || Atual() == QLatin1Char(')') || Atual() == QLatin1Char(',')) break;
      const auto operador = OperadorAqui();
      // An operator of another level is left unconsumed for an outer call to take. NOT has level
      // 0, so it never joins two operands.
      if (!operador || NivelDoOperador(operador->first) != nivel) break;
      m_pos += operador->second;
      TNo direita = nivel == 1 ? Posfixo() : Nivel(nivel - 1);
      // Checked before the node is created, so a tree over the limit is never built.
      const int profundidade = Profundidade(std::max(esquerda.profundidade, direita.profundidade));
      if (nivel == 4)
        esquerda.valor = new TRelationalOp(operador->first, std::move(esquerda.valor), std::move(direita.valor));
      else
        esquerda.valor = new TBinaryOp(operador->first, std::move(esquerda.valor), std::move(direita.valor));
      esquerda.profundidade = profundidade;
    }
    return esquerda;
  }

  // After an Object value, "." and a name read one of its properties.
  TNo Posfixo() {
    TNo no = Fator();
    for (;;) {
      PulaBrancos();
      // A dot after a value of another kind isn't consumed here and ends up refused by a caller as
      // leftover text.
      if (Atual() != QLatin1Char('.') || no.valor->ValueKind() != TValueKind::Object) return no;
      ++m_pos;
      // The object is read now, during compilation, and the property is bound to that instance;
      // later readings of the formula don't evaluate the expression before the dot again.
      QObject* objeto = no.valor->ReadObject();
      if (!(EhLetra(Atual()) || Atual() == QLatin1Char('_'))) {
        const QString classe = objeto ? QLatin1String(objeto->metaObject()->className()) : QStringLiteral("nil");
        Erro(QStringLiteral("Invalid property of object %1").arg(classe));
      }
      const qsizetype inicio = m_pos;
      while (!NoFim() && EhDeNome(Atual())) ++m_pos;
      no.valor = new TObjectProperty(objeto, m_texto.mid(inicio, m_pos - inicio));
      // The property node replaces the object's node instead of standing above it, so a chain such
      // as A.B.C stays at depth 1.
      no.profundidade = 1;
    }
  }

  TNo Fator() {
    PulaBrancos();
    // Operators are tried before names because NOT, DIV and the others would also pass as names.
    if (const auto operador = OperadorAqui()) {
      const TOperator op = operador->first;
      if (op != TOperator::opNot && op != TOperator::opPlus && op != TOperator::opMinus)
        Erro(QStringLiteral("%1 not allowed here").arg(NomeDoOperador(op)));
      m_pos += operador->second;
      TAninhamento aninhamento(m_aninhamento);
      // The operand is a single factor, so a sign binds tighter than any binary operator: -2 ^ 2
      // is (-2) ^ 2, or 4. It also lets signs repeat and follow an operator, as in 2 ^ -1.
      TNo operando = Fator();
      const int profundidade = Profundidade(operando.profundidade);
      return {new TUnaryOp(op, std::move(operando.valor)), profundidade};
    }
    const QChar c = Atual();
    if (c == QLatin1Char('$')) return {new TIntegerLiteral(Hexadecimal()), 1};
    if (c == QLatin1Char('\'')) return {new TStringLiteral(Texto()), 1};
    if (c == QLatin1Char('(')) {
      ++m_pos;
      // Parentheses add no node, so the tree's depth wouldn't reveal a long run of "(("; only this
      // counter stops it.
      TAninhamento aninhamento(m_aninhamento);
      TNo dentro = Nivel(4);
      PulaBrancos();
      if (Atual() != QLatin1Char(')')) Erro(QStringLiteral(" ) expected"));
      ++m_pos;
      if (!dentro.valor) Erro(QStringLiteral("invalid sub-expression"));
      return dentro;
    }
    if (EhDigito(c)) return {Numero(), 1};
    if (EhLetra(c) || c == QLatin1Char('_')) return Nome();
    if (NoFim() || c == QLatin1Char(')') || c == QLatin1Char(','))
      Erro(QStringLiteral("Unexpected end of factor"));
    Erro(QStringLiteral("Syntax error"));
  }

  qint32 Hexadecimal() {
    ++m_pos;
    const qsizetype inicio = m_pos;
    while (!NoFim() && Atual().unicode() < 128 && std::isxdigit(Atual().unicode())) ++m_pos;
    const QString digitos = m_texto.mid(inicio, m_pos - inicio);
    if (digitos.size() >= 256) Erro(QStringLiteral("Hex string too long"));
    // Leading zeros don't count towards the eight digits: $0000000001 is 1, and $0000 leaves no
    // significant digit and gives 0.
    qsizetype zeros = 0;
    while (zeros < digitos.size() && digitos.at(zeros) == QLatin1Char('0')) ++zeros;
    const QString significativos = digitos.mid(zeros);
    // Eight digits are a 32-bit pattern: $FFFFFFFF is -1.
    if (digitos.isEmpty() || significativos.size() > 8) Erro(QStringLiteral("Invalid char in hex number"));
    return static_cast<qint32>(significativos.isEmpty() ? 0u : significativos.toUInt(nullptr, 16));
  }

  QString Texto() {
    ++m_pos;
    QString texto;
    for (;;) {
      if (NoFim()) Erro(QStringLiteral("Unterminated string"));
      const QChar c = Atual();
      ++m_pos;
      if (c == QLatin1Char('\'')) {
        // A doubled quote stands for one quote inside the text: 'D''A' gives D'A. Otherwise the
        // quote closed the literal and m_pos is already past it.
        if (Atual() != QLatin1Char('\'')) return texto;
        ++m_pos;
      }
      // Tested before appending, so 256 characters fit and the next one fails; a doubled quote
      // counts as one.
      if (texto.size() == 256) Erro(QStringLiteral("String too long"));
      texto += c;
    }
  }

  TRef<IValue> Numero() {
    const qsizetype inicio = m_pos;
    bool temPonto = false;
    bool temExpoente = false;
    const auto formatoInvalido = [] { Erro(QStringLiteral("Bad numeric format")); };
    for (;;) {
      const QChar c = Atual();
      if (EhDigito(c)) {
        ++m_pos;
      } else if (c == QLatin1Char('.')) {
        if (temPonto || temExpoente) formatoInvalido();
        temPonto = true;
        ++m_pos;
      } else if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
        if (temExpoente) formatoInvalido();
        temExpoente = true;
        ++m_pos;
        // Only "-" may precede the exponent's digits in a literal: 1E-5 is read, while 1E+5 is a
        // bad format.
        if (Atual() == QLatin1Char('-')) ++m_pos;
        if (!EhDigito(Atual())) formatoInvalido();
      } else {
        break;
      }
      // A literal may have 28 characters, counting the point, the exponent letter and its sign.
      if (m_pos - inicio > 28) formatoInvalido();
    }
    const QString texto = m_texto.mid(inicio, m_pos - inicio);
    const std::string ascii = texto.toStdString();
    // Without a point or exponent the literal is an Integer and must fit 32 bits: 2147483648 is an
    // error, not a Float. The same goes for -2147483648, because the sign is a separate operator
    // applied afterwards.
    if (!temPonto && !temExpoente) {
      qint32 valor = 0;
      const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
      if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
        Erro(QStringLiteral("'%1' is not a valid integer value").arg(texto));
      return new TIntegerLiteral(valor);
    }
    const std::optional<double> valor = aritmetica::LeDecimal(ascii);
    if (!valor) Erro(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return new TFloatLiteral(*valor);
  }

  TNo Nome() {
    const qsizetype inicio = m_pos;
    while (!NoFim() && EhDeNome(Atual())) ++m_pos;
    const QString nome = Maiusculas(m_texto.mid(inicio, m_pos - inicio));
    // The dotted name goes first, ahead even of TRUE, FALSE and the built-in functions. It returns
    // at once, so a "(" after it isn't read as a parameter list.
    if (TRef<IValue> qualificado = NomeQualificado(nome)) return {std::move(qualificado), 1};
    if (nome == QLatin1String("TRUE")) return {new TBooleanLiteral(true), 1};
    if (nome == QLatin1String("FALSE")) return {new TBooleanLiteral(false), 1};

    // Stays null when there are no parentheses. Empty parentheses aren't a shorter way to say
    // that: in "PI()" the parameter is parsed at ")" and fails as an unexpected end of factor.
    std::unique_ptr<TParameterList> parametros;
    int profundidade = 0;
    PulaBrancos();
    if (Atual() == QLatin1Char('(')) {
      ++m_pos;
      TAninhamento aninhamento(m_aninhamento);
      parametros = std::make_unique<TParameterList>();
      for (;;) {
        TNo parametro = Nivel(4);
        profundidade = std::max(profundidade, parametro.profundidade);
        parametros->Add(std::move(parametro.valor));
        PulaBrancos();
        if (Atual() == QLatin1Char(',')) {
          ++m_pos;
          continue;
        }
        if (Atual() != QLatin1Char(')')) Erro(QStringLiteral("Incorrectly formed parameters"));
        ++m_pos;
        break;
      }
    }
    profundidade = Profundidade(profundidade);

    // Built-in names win over the host's. Embutida moves the parameters out only when it
    // recognises the name, so the hook still receives them intact.
    TRef<IValue> no = Embutida(nome, parametros);
    if (!no && m_hook) m_hook(nome, parametros, no);
    if (!no) Erro(QStringLiteral("Unknown Identifier %1").arg(nome));
    // Host nodes pass through this check as well, before anything can read them.
    if (!no->ParametersValid()) Erro(QStringLiteral("Invalid parameters to %1").arg(nome));
    return {std::move(no), profundidade};
  }

  // "CONJUNTO.COLUNA": a host may know a name with a dot as one name (the
  // columns of a report's datasets). It is offered whole first; when the host
  // has nothing for it, the dot reads an object's property as always.
  TRef<IValue> NomeQualificado(const QString& primeiro) {
    if (!m_hook || Atual() != QLatin1Char('.') || !(EhLetra(Em(m_pos + 1)) || Em(m_pos + 1) == QLatin1Char('_')))
      return {};
    qsizetype fim = m_pos + 1;
    while (fim < m_texto.size() && EhDeNome(m_texto.at(fim))) ++fim;
    const QString nome = primeiro + QLatin1Char('.') + Maiusculas(m_texto.mid(m_pos + 1, fim - m_pos - 1));
    std::unique_ptr<TParameterList> nenhum;
    TRef<IValue> no;
    m_hook(nome, nenhum, no);
    // The position advances only when the host accepted the name; otherwise Nome goes on from the
    // dot as if nothing had been tried.
    if (no) m_pos = fim;
    return no;
  }

  static TRef<IValue> Embutida(const QString& nome, std::unique_ptr<TParameterList>& parametros) {
    if (nome == QLatin1String("IF")) return new TConditional(std::move(parametros));
    static const char* const conversoes[] = {"OBJECT", "STRING", "FLOAT", "INTEGER", "ENUMERATED", "BOOLEAN", "DATE"};
    // The index becomes the TValueKind ordinal, so this table must follow the order of that
    // enumeration.
    for (int i = 0; i < 7; ++i)
      if (nome == QLatin1String(conversoes[i])) return new TTypeCast(static_cast<TValueKind>(i), std::move(parametros));
    static const char* const matematicas[TMathExpression::kQuantidade] = {
        "TRUNC", "ROUND", "ABS", "ARCTAN", "COS", "EXP", "FRAC", "INT", "LN",
        "PI", "SIN", "SQR", "SQRT", "POWER", "MAX", "MIN", "NUMMESES"};
    // The index is what TMathExpression switches on; the table must match FuncaoMatematica in
    // prExprFuncoes.cpp entry by entry, and deTexto below must match FuncaoDeTexto.
    for (int i = 0; i < TMathExpression::kQuantidade; ++i)
      if (nome == QLatin1String(matematicas[i])) return new TMathExpression(i, std::move(parametros));
    static const char* const deTexto[TStringExpression::kQuantidade] = {"UPPER", "LOWER", "COPY", "POS", "LENGTH"};
    for (int i = 0; i < TStringExpression::kQuantidade; ++i)
      if (nome == QLatin1String(deTexto[i])) return new TStringExpression(i, std::move(parametros));
    return {};
  }

  QString m_texto;
  qsizetype m_pos = 0;
  int m_aninhamento = 0;
  // Only a reference: the compiler must not outlive the BuildExpression call that received the
  // hook.
  const IdentifierHook& m_hook;
};

}  // namespace

TRef<IValue> BuildExpression(const QString& texto, const IdentifierHook& hook) {
  return TCompilador(texto, hook).Compila();
}
