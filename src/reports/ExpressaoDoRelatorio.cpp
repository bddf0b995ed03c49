#include "reports/ExpressaoDoRelatorio.h"

#include <QDate>
#include <QDateTime>

#include "database/DadosDaTabela.h"
#include "foundation/DataZero.h"
#include "foundation/Moeda.h"
#include "foundation/NumeroDecimal.h"
#include "reports/FormatosDoRelatorio.h"
#include "reports/myfunctions.h"

namespace {

[[noreturn]] void Erro(const QString& texto) { throw EExpression(texto); }

double NumeroDoVariant(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return 0;
  if (v.userType() == qMetaTypeId<Moeda>()) return v.value<Moeda>().ParaDouble();
  if (v.userType() == qMetaTypeId<TNumeroDecimal>()) return v.value<TNumeroDecimal>().ParaDouble();
  if (v.typeId() == QMetaType::QDate) return static_cast<double>(DataParaSerial(v.toDate()));
  if (v.typeId() == QMetaType::QDateTime) {
    const QDateTime dh = v.toDateTime();
    return static_cast<double>(DataParaSerial(dh.date())) + dh.time().msecsSinceStartOfDay() / 86400000.0;
  }
  if (v.typeId() == QMetaType::QString) {
    const std::optional<TNumeroDecimal> d = TNumeroDecimal::DeTexto(v.toString().trimmed());
    if (!d) Erro(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
    return d->ParaDouble();
  }
  return v.toDouble();
}

// A column of a dataset, read from the row its cursor stands on when asked.
class TColunaDoConjunto final : public TValorDoRelatorio {
 public:
  TColunaDoConjunto(const TCursorDeDados& conjunto, int coluna, const TColuna& descricao)
      : TValorDoRelatorio(TipoDaColuna(descricao)), m_conjunto(conjunto), m_coluna(coluna),
        m_escala(descricao.Escala) {}
  QVariant Le() const override {
    if (m_conjunto.Linha() < 0) return QVariant();
    QVariant valor = m_conjunto.Valor(m_coluna);
    // A register read straight from the database keeps NUMERIC as text.
    if (m_escala > 0 && m_escala <= Moeda::kCasas && valor.typeId() == QMetaType::QString && !valor.isNull())
      if (const auto m = Moeda::DeTexto(valor.toString())) valor = QVariant::fromValue(*m);
    return valor;
  }

 private:
  static TValueKind TipoDaColuna(const TColuna& c) {
    if (c.Escala > 0) return TValueKind::Float;
    return TipoDoValor(c.Tipo);
  }
  const TCursorDeDados& m_conjunto;
  int m_coluna;
  int m_escala;
};

class TValorDeVariavel final : public TValorDoRelatorio {
 public:
  TValorDeVariavel(std::shared_ptr<QVariant> valor, TValueKind tipo) : TValorDoRelatorio(tipo), m_valor(std::move(valor)) {}
  QVariant Le() const override { return *m_valor; }

 private:
  std::shared_ptr<QVariant> m_valor;
};

class TValorCalculado final : public TValorDoRelatorio {
 public:
  TValorCalculado(TValueKind tipo, std::function<QVariant()> calcula) : TValorDoRelatorio(tipo), m_calcula(std::move(calcula)) {}
  QVariant Le() const override { return m_calcula(); }

 private:
  std::function<QVariant()> m_calcula;
};

class TChamadaDeFuncao final : public TValorDoRelatorio {
 public:
  TChamadaDeFuncao(IModuloDeScript& modulo, const TFuncaoDoScript& funcao, std::unique_ptr<TParameterList> parametros)
      : TValorDoRelatorio(funcao.Resultado), m_modulo(modulo), m_nome(funcao.Nome.toUpper()),
        m_parametros(std::move(parametros)), m_quantos(funcao.Parametros) {}
  bool ParametersValid() const override {
    return (m_parametros ? m_parametros->Count() : 0) == m_quantos;
  }
  QVariant Le() const override {
    QVariantList argumentos;
    for (int i = 0; m_parametros && i < m_parametros->Count(); ++i) argumentos << ValorDoNo(m_parametros->Param(i));
    return m_modulo.CallMethod(m_nome, argumentos);
  }

 private:
  IModuloDeScript& m_modulo;
  QString m_nome;
  std::unique_ptr<TParameterList> m_parametros;
  int m_quantos;
};

TValueKind TipoDoVariantDaVariavel(const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    // A Null keeps the kind it was declared with, when it has one.
    return v.isValid() ? TipoDoValor(v.typeId()) : TValueKind::String;
  }
  if (v.userType() == qMetaTypeId<Moeda>() || v.userType() == qMetaTypeId<TNumeroDecimal>()) return TValueKind::Float;
  return TipoDoValor(v.typeId());
}

}  // namespace

// ---------------------------------------------------------------- values

TValueKind TipoDoValor(int metaTipo) {
  switch (metaTipo) {
    case QMetaType::Bool: return TValueKind::Boolean;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt: return TValueKind::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QDate:
    case QMetaType::QDateTime: return TValueKind::Float;
    default:
      if (metaTipo == qMetaTypeId<Moeda>() || metaTipo == qMetaTypeId<TNumeroDecimal>()) return TValueKind::Float;
      return TValueKind::String;
  }
}

QString TValorDoRelatorio::ReadString() const { return TextoSimplesDoValor(Le()); }

double TValorDoRelatorio::ReadFloat() const { return NumeroDoVariant(Le()); }

qint32 TValorDoRelatorio::ReadInteger() const {
  const QVariant v = Le();
  if (v.typeId() == QMetaType::QString) {
    bool ok = false;
    const qint32 n = v.toString().trimmed().toInt(&ok);
    if (!ok && !v.toString().trimmed().isEmpty()) Erro(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
    return n;
  }
  if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
  return static_cast<qint32>(NumeroDoVariant(v));
}

bool TValorDoRelatorio::ReadBoolean() const {
  const QVariant v = Le();
  if (v.typeId() == QMetaType::QString) {
    const QString t = v.toString().trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("S");
  }
  if (v.isNull()) return false;
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  return NumeroDoVariant(v) != 0;
}

QVariant ValorDoNo(const IValue& no) {
  if (const auto* valor = dynamic_cast<const TValorDoRelatorio*>(&no)) return valor->Le();
  switch (no.ValueKind()) {
    case TValueKind::Float: return no.ReadFloat();
    case TValueKind::Integer:
    case TValueKind::Enumerated: return no.ReadInteger();
    case TValueKind::Boolean: return no.ReadBoolean();
    default: return no.ReadString();
  }
}

// ---------------------------------------------------------------- aggregates

void TAgregado::Zera() {
  m_soma = Moeda();
  m_somaInteira = true;
  m_inteiros = 0;
  m_contagem = 0;
}

void TAgregado::Acumula() {
  ++m_contagem;
  if (m_tipo != TTipo::Soma || !m_argumento) return;
  const QVariant v = ValorDoNo(*m_argumento);
  if (v.isNull() || !v.isValid()) return;
  if (v.userType() == qMetaTypeId<Moeda>()) {
    m_soma += v.value<Moeda>();
    m_somaInteira = false;
  } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
    m_inteiros += v.toLongLong();
  } else {
    // A value computed in floating point joins the sum at the digits it shows.
    m_soma += Moeda::DeDouble(NumeroDoVariant(v));
    m_somaInteira = false;
  }
}

QVariant TAgregado::Valor() const {
  if (m_tipo == TTipo::Contagem) return static_cast<qint32>(m_contagem);
  if (m_somaInteira) return static_cast<double>(m_inteiros);
  return QVariant::fromValue(m_soma + Moeda::DeInteiro(m_inteiros));
}

// ---------------------------------------------------------------- the hook

IdentifierHook GanchoDoRelatorio(IAmbienteDaExpressao& ambiente) {
  return [&ambiente](const QString& nome, std::unique_ptr<TParameterList>& parametros, TRef<IValue>& resultado) {
    const auto semParametros = [&] {
      if (parametros) Erro(QStringLiteral("Invalid parameters to %1").arg(nome));
    };
    const auto coluna = [&](const TCursorDeDados& conjunto, const QString& nomeDaColuna) -> bool {
      if (!conjunto.Dados()) return false;
      const int i = conjunto.Dados()->IndiceDaColuna(nomeDaColuna);
      if (i < 0) return false;
      semParametros();
      resultado = new TColunaDoConjunto(conjunto, i, conjunto.Colunas()[size_t(i)]);
      return true;
    };

    const int ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto > 0) {
      const QString conjunto = nome.left(ponto);
      const QString nomeDaColuna = nome.mid(ponto + 1);
      TCursorDeDados* dados = ambiente.Conjunto(conjunto);
      if (!dados) Erro(QStringLiteral("Conjunto de dados desconhecido: %1").arg(conjunto));
      if (!coluna(*dados, nomeDaColuna)) Erro(QStringLiteral("Campo desconhecido: %1.%2").arg(conjunto, nomeDaColuna));
      return;
    }
    if (TCursorDeDados* daBanda = ambiente.ConjuntoDaBanda(); daBanda && coluna(*daBanda, nome)) return;
    if (std::shared_ptr<QVariant> variavel = ambiente.Variavel(nome)) {
      semParametros();
      resultado = new TValorDeVariavel(variavel, TipoDoVariantDaVariavel(*variavel));
      return;
    }
    if (nome == QLatin1String("PAGE") || nome == QLatin1String("TOTALPAGES") || nome == QLatin1String("LINE")) {
      semParametros();
      IAmbienteDaExpressao* a = &ambiente;
      std::function<QVariant()> calcula;
      if (nome == QLatin1String("PAGE")) calcula = [a] { return QVariant(a->Pagina()); };
      else if (nome == QLatin1String("TOTALPAGES")) calcula = [a] { return QVariant(a->TotalDePaginas()); };
      else calcula = [a] { return QVariant(a->LinhaDaBanda()); };
      resultado = new TValorCalculado(TValueKind::Integer, std::move(calcula));
      return;
    }
    if (nome == QLatin1String("SUM") || nome == QLatin1String("COUNT")) {
      const bool soma = nome == QLatin1String("SUM");
      const int n = parametros ? parametros->Count() : 0;
      if (soma ? n != 1 : n > 1) Erro(QStringLiteral("Invalid parameters to %1").arg(nome));
      TRef<IValue> argumento;
      if (n == 1) {
        argumento = &parametros->Param(0);
        if (soma && argumento->ValueKind() != TValueKind::Float && argumento->ValueKind() != TValueKind::Integer)
          Erro(QStringLiteral("SUM de um valor que não é número"));
      }
      auto agregado = std::make_shared<TAgregado>(soma ? TAgregado::TTipo::Soma : TAgregado::TTipo::Contagem, argumento);
      ambiente.NovoAgregado(agregado);
      resultado = new TValorCalculado(soma ? TValueKind::Float : TValueKind::Integer,
                                      [agregado] { return agregado->Valor(); });
      return;
    }
    int indice = -1;
    if (IModuloDeScript* modulo = ambiente.ModuloDaFuncao(nome, &indice)) {
      const TFuncaoDoScript& funcao = modulo->Funcoes()[size_t(indice)];
      resultado = new TChamadaDeFuncao(*modulo, funcao, std::move(parametros));
    }
  };
}

// ---------------------------------------------------------------- text and expressions

bool SeparaExpressoes(const QString& texto, std::vector<TTrechoDoTexto>& trechos, QString* erro) {
  trechos.clear();
  QString literal;
  const auto fechaLiteral = [&] {
    if (!literal.isEmpty()) trechos.push_back({false, literal, {}});
    literal.clear();
  };
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('[') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('[')) {
      literal += c;
      ++i;
      continue;
    }
    if (c != QLatin1Char('[')) {
      literal += c;
      continue;
    }
    // An expression up to its "]", nested brackets and quoted texts included.
    // Brackets inside it ("[SUM([VALOR])]") only group: they become parentheses.
    int profundidade = 1;
    bool aspas = false;
    int j = i + 1;
    QString expressao;
    for (; j < texto.size(); ++j) {
      QChar d = texto.at(j);
      if (d == QLatin1Char('\'')) {
        aspas = !aspas;
      } else if (!aspas && d == QLatin1Char('[')) {
        ++profundidade;
        d = QLatin1Char('(');
      } else if (!aspas && d == QLatin1Char(']')) {
        if (--profundidade == 0) break;
        d = QLatin1Char(')');
      }
      expressao += d;
    }
    if (profundidade > 0) {
      if (erro) *erro = QStringLiteral("expressão sem \"]\": %1").arg(texto.mid(i));
      return false;
    }
    fechaLiteral();
    trechos.push_back({true, expressao, {}});
    i = j;
  }
  fechaLiteral();
  return true;
}
