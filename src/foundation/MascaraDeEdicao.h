#pragma once

#include <QString>
#include <QVariant>

// The value's text laid into an edit mask, as the entry fields use them:
// "##\.###\.###\/####\-##;0;_" turns 12345678000195 into 12.345.678/0001-95.
// Mask characters L l A a C c 0 9 # take the next character of the value (no
// check of its kind); "\" makes the next character a literal; ! fills from the
// right; > < are ignored. With ";0" the value has no literals and the mask adds
// them; otherwise the value's own literals are kept in place. Missing characters
// become blanks; extra ones are kept at the end.
QString FormataMascara(const QVariant& valor, const QString& mascara);
