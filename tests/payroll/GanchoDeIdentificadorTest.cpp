#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <memory>

#include "payroll/prExpr.h"

// A host object as a hook would give it: one property of each kind.
class TObjetoDeTeste : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Numero MEMBER m_numero)
  Q_PROPERTY(QChar Letra MEMBER m_letra)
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
  QChar m_letra = QLatin1Char('A');
  bool m_ativo = true;
  double m_valor = 2.5;
  QString m_nome = QStringLiteral("Ana");
  Situacao m_estado = Situacao::Encerrada;
  QObject* m_filho = nullptr;
  qint64 m_grande = 1;
};

namespace {

// The node a host gives for a name whose value is one of its objects.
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

// A node that counts the living ones, to show what the tree frees.
class TContado : public TFunction {
 public:
  static inline int vivos = 0;
  explicit TContado(std::unique_ptr<TParameterList> parametros) : TFunction(std::move(parametros)) { ++vivos; }
  ~TContado() override { --vivos; }
  qint32 ReadInteger() const override {
    qint32 soma = 1;
    for (int i = 0; i < ParameterCount(); ++i) soma += Param(i).ReadInteger();
    return soma;
  }
  TValueKind ValueKind() const override { return TValueKind::Integer; }
  const char* ClassName() const override { return "TContado"; }
};

class GanchoDeIdentificador : public ::testing::Test {
 protected:
  GanchoDeIdentificador() {
    m_objeto.m_filho = &m_filho;
    m_filho.m_nome = QStringLiteral("Bia");
    m_gancho = [this](const QString& nome, std::unique_ptr<TParameterList>& parametros, TRef<IValue>& resultado) {
      m_chamadas << nome + (parametros ? QStringLiteral("/%1").arg(parametros->Count()) : QString());
      if (nome == QLatin1String("OBJ")) resultado = new TObjetoNomeado(&m_objeto, std::move(parametros));
      if (nome == QLatin1String("CONTA")) resultado = new TContado(std::move(parametros));
    };
  }

  QString Texto(const QString& formula) {
    try {
      return BuildExpression(formula, m_gancho)->ReadString();
    } catch (const EExpression& erro) {
      return QStringLiteral("ERRO: ") + erro.Mensagem();
    }
  }

  TObjetoDeTeste m_objeto, m_filho;
  IdentifierHook m_gancho;
  QStringList m_chamadas;
};

// The hook sees only names that are not built in, in upper case, with their
// parameters; what it gives is tested like a built-in function.
TEST_F(GanchoDeIdentificador, RecebeOsNomesQueALinguagemNaoConhece) {
  EXPECT_EQ(Texto("conta(1, 2) + ABS(TRUE) + Conta + x"), "ERRO: Unknown Identifier X");
  EXPECT_EQ(m_chamadas, QStringList({"CONTA/2", "CONTA", "X"}));
  EXPECT_EQ(Texto("CONTA(1, 2) + CONTA"), "5");
  EXPECT_EQ(Texto("OBJ(1)"), "ERRO: Invalid parameters to OBJ");
  try {
    BuildExpression("CONTA");
    FAIL() << "a name offered to no hook is unknown";
  } catch (const EExpression& erro) {
    EXPECT_EQ(erro.Mensagem(), "Unknown Identifier CONTA");
  }
}

// Each Q_PROPERTY reads as the kind its type gives; names keep their case.
TEST_F(GanchoDeIdentificador, PropriedadesDoObjetoPorTipo) {
  const std::pair<const char*, const char*> casos[] = {
      {"OBJ.Numero * 2", "-14"},
      {"OBJ.Letra + 0", "65"},
      {"OBJ.Ativo AND TRUE", "TRUE"},
      {"OBJ.Valor / 2", "1,25"},
      {"OBJ.Nome + '!'", "Ana!"},
      {"OBJ.Estado", "Encerrada"},
      {"STRING(OBJ.Estado)", "Encerrada"},
      {"OBJ.Filho.Nome", "Bia"},
      {"OBJ .Filho .Nome", "Bia"},
      {"OBJ. Nome", "ERRO: Invalid property of object TObjetoDeTeste"},
      {"OBJECT(OBJ).Nome", "Ana"},
      {"STRING(OBJ)", "TObjetoDeTeste"},
      {"OBJ = OBJ", "FALSE"},
      {"OBJ.nome", "ERRO: nome is not published property of TObjetoDeTeste"},
      {"OBJ.Grande", "ERRO: Property Grande unsupported type"},
      {"OBJ.1", "ERRO: Invalid property of object TObjetoDeTeste"},
      {"OBJ.Filho.Filho.Nome", "ERRO: Nome is not published property of nil"},
      {"OBJ + 1", "ERRO: Type Object is incompatible with type Integer"},
      {"FLOAT(OBJ)", "ERRO: Type Float is incompatible with type Object"},
      {"OBJ.Estado + 1", "3"},
      {"OBJ.Estado + OBJ.Estado", "ERRO: Operator opPlus incompatible with Enumerated"},
  };
  for (const auto& [formula, esperado] : casos) EXPECT_EQ(Texto(formula), esperado) << formula;
  EXPECT_EQ(BuildExpression("OBJ.Estado", m_gancho)->ReadInteger(), 2);
  EXPECT_EQ(BuildExpression("OBJ.Estado", m_gancho)->ValueKind(), TValueKind::Enumerated);
  EXPECT_EQ(BuildExpression("OBJ.Valor", m_gancho)->TypeDescriptorName(), "double");
}

// A compiled tree reads the property's current value, and an object destroyed
// after compilation is refused instead of read.
TEST_F(GanchoDeIdentificador, LeOValorAtualDoObjeto) {
  auto filho = std::make_unique<TObjetoDeTeste>();
  m_objeto.m_filho = filho.get();
  const TRef<IValue> numero = BuildExpression("OBJ.Numero + 1", m_gancho);
  const TRef<IValue> nomeDoFilho = BuildExpression("OBJ.Filho.Nome", m_gancho);
  EXPECT_EQ(numero->ReadInteger(), -6);
  m_objeto.m_numero = 41;
  EXPECT_EQ(numero->ReadInteger(), 42);
  EXPECT_EQ(nomeDoFilho->ReadString(), "Ana");
  filho.reset();
  m_objeto.m_filho = nullptr;
  try {
    nomeDoFilho->ReadString();
    FAIL() << "a destroyed object was read";
  } catch (const EExpression& erro) {
    EXPECT_EQ(erro.Mensagem(), "Invalid property of object TObjetoDeTeste");
  }
}

// The caller's reference keeps the tree; releasing it frees every node, and a
// compilation that fails frees what it had built.
TEST_F(GanchoDeIdentificador, ArvoreLiberadaInteira) {
  {
    const TRef<IValue> raiz = BuildExpression("CONTA(CONTA, CONTA(1)) + IF(TRUE, CONTA, 0)", m_gancho);
    EXPECT_EQ(TContado::vivos, 4);
    EXPECT_EQ(raiz->ReadInteger(), 5);
    EXPECT_EQ(raiz->RefCount(), 1);
  }
  EXPECT_EQ(TContado::vivos, 0);
  for (const char* falha : {"CONTA(CONTA) + CONTA 2", "CONTA(CONTA, CONTA(", "IF(TRUE, CONTA, 0.5)", "OBJ.Nada + CONTA"})
    EXPECT_EQ(Texto(falha).left(5), "ERRO:") << falha;
  EXPECT_EQ(TContado::vivos, 0);
}

}  // namespace

#include "GanchoDeIdentificadorTest.moc"

// A host that knows "NAME.NAME" as one name (a report's dataset and column)
// gets it whole; the dot reads a property only when the host declines it.
TEST(GanchoDeIdentificadorQualificado, NomeComPontoOferecidoInteiroAntes) {
  QStringList oferecidos;
  const IdentifierHook gancho = [&](const QString& nome, std::unique_ptr<TParameterList>&, TRef<IValue>& resultado) {
    oferecidos << nome;
    if (nome == QLatin1String("DADOS.VALOR")) resultado = new TIntegerLiteral(7);
  };
  EXPECT_EQ(BuildExpression("Dados.Valor * 2 + dados.valor", gancho)->ReadInteger(), 21);
  EXPECT_EQ(oferecidos, QStringList({"DADOS.VALOR", "DADOS.VALOR"}));
  oferecidos.clear();
  EXPECT_THROW(BuildExpression("Outro.Campo", gancho), EExpression);
  EXPECT_EQ(oferecidos, QStringList({"OUTRO.CAMPO", "OUTRO"}));
  // Numbers keep their decimal point; without a hook nothing changes.
  EXPECT_DOUBLE_EQ(BuildExpression("1.5 + 2", gancho)->ReadFloat(), 3.5);
}
