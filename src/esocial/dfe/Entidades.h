#pragma once

#include <QString>

namespace dfe {

// Text read out of an answer or an event, as an XML parser reads it: CDATA
// sections are taken as they stand; outside them &amp; &lt; &gt; &quot; &apos;
// and every numeric character reference (&#39;, &#x20AC;, &#8364;) become
// their characters, in one pass from left to right, so "&amp;lt;" is the text
// "&lt;". A reference whose digits are no character is replaced by its digits.
// The result is trimmed.
QString DecodificaEntidades(const QString& texto);

}  // namespace dfe
