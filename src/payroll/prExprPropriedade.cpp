// Object values reach formulas only through an identifier hook: a host gives a
// QObject and formulas read its Q_PROPERTYs by name after a ".".
#include <QMetaProperty>

#include "payroll/prExpr.h"

namespace {

[[noreturn]] void Erro(const QString& mensagem) { throw EExpression(mensagem); }

QString NomeDaClasse(const QObject* objeto) {
  return objeto ? QLatin1String(objeto->metaObject()->className()) : QStringLiteral("nil");
}

// Bool and enumerations are settled before the switch, because an enum has a metatype id of its
// own that no case lists. Kinds with no case, such as QDate or a 64-bit integer, end in the
// exception, so the constructor refuses them before any read.
TValueKind TipoDaPropriedade(const QMetaProperty& propriedade) {
  const int id = propriedade.metaType().id();
  if (id == QMetaType::Bool) return TValueKind::Boolean;
  if (propriedade.isEnumType()) return TValueKind::Enumerated;
  switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QChar:
    case QMetaType::Char16: return TValueKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return TValueKind::Float;
    case QMetaType::QString: return TValueKind::String;
    default: break;
  }
  // Pointers to QObject subclasses each have their own id, so they are told by this flag and not
  // by a case.
  if (propriedade.metaType().flags() & QMetaType::PointerToQObject) return TValueKind::Object;
  Erro(QStringLiteral("Property %1 unsupported type").arg(QLatin1String(propriedade.name())));
}

}  // namespace

TObjectProperty::TObjectProperty(QObject* objeto, const QString& propriedade)
    : m_objeto(objeto), m_nomeDaClasse(NomeDaClasse(objeto)), m_indice(-1), m_tipo(TValueKind::Object) {
  if (objeto) m_indice = objeto->metaObject()->indexOfProperty(propriedade.toUtf8().constData());
  // m_indice starts at -1 and indexOfProperty answers -1 for an unknown name, so a null object and
  // a wrong name both stop here, the former reported as class nil. Past this line objeto is not
  // null.
  if (m_indice < 0) Erro(QStringLiteral("%1 is not published property of %2").arg(propriedade, m_nomeDaClasse));
  m_tipo = TipoDaPropriedade(objeto->metaObject()->property(m_indice));
}

QVariant TObjectProperty::Le() const {
  // The constructor kept the class name, so this message needs no object.
  if (!m_objeto) Erro(QStringLiteral("Invalid property of object %1").arg(m_nomeDaClasse));
  return m_objeto->metaObject()->property(m_indice).read(m_objeto);
}

TTypeDescriptor TObjectProperty::TypeDescriptor() const {
  if (!m_objeto) Erro(QStringLiteral("Invalid property of object %1").arg(m_nomeDaClasse));
  const QMetaProperty propriedade = m_objeto->metaObject()->property(m_indice);
  return {QLatin1String(propriedade.typeName()), propriedade.enumerator()};
}

QString TObjectProperty::ReadString() const {
  // Only the matching kind reads the property here; the TExpression reader answers for the others.
  // The readers below follow the same pattern.
  if (m_tipo == TValueKind::String) return Le().toString();
  return TExpression::ReadString();
}

double TObjectProperty::ReadFloat() const {
  if (m_tipo == TValueKind::Float) return Le().toDouble();
  return TExpression::ReadFloat();
}

qint32 TObjectProperty::ReadInteger() const {
  if (m_tipo == TValueKind::Integer || m_tipo == TValueKind::Enumerated) {
    const QVariant valor = Le();
    // A QChar gives its UTF-16 code: 'A' reads as 65. Below, a UInt of 4294967295 becomes -1, and
    // a Short of -1 stays -1.
    if (valor.typeId() == QMetaType::QChar) return valor.toChar().unicode();
    // Unsigned kinds keep their bit pattern.
    return static_cast<qint32>(static_cast<quint32>(valor.toLongLong()));
  }
  return TExpression::ReadInteger();
}

bool TObjectProperty::ReadBoolean() const {
  if (m_tipo == TValueKind::Boolean) return Le().toBool();
  return TExpression::ReadBoolean();
}

QObject* TObjectProperty::ReadObject() const {
  if (m_tipo == TValueKind::Object) return Le().value<QObject*>();
  return TExpression::ReadObject();
}
