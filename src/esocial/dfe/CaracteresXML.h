#pragma once

#include <QString>

namespace dfe {

// Element text: "&" first, then "<", ">", the double quote and the apostrophe.
// Text that already holds entities is escaped again: it is text, not markup.
QString EscapaTextoXML(const QString& texto);
// An attribute value between double quotes: the same five, and TAB, LF and CR
// as character references, which a parser would otherwise turn into blanks.
QString EscapaAtributoXML(const QString& texto);
// What XML 1.0 does not allow in a document (control characters but TAB, LF
// and CR; U+FFFE and U+FFFF; a surrogate without its pair) becomes a blank, so
// the document stays well formed for the signature and for the receiver.
QString TiraCaracteresProibidosXML(const QString& texto);

}  // namespace dfe
