#pragma once

#include <QString>

namespace dfe {

// The content of `elemento` in a SOAP answer: the name is found without regard
// to case and with any namespace prefix. The government returns its result as
// XML inline, which is given back exactly as it came (an "&amp;" in it stays,
// or the totalizer and download files saved from it would be malformed); only
// a result sent as escaped text or as CDATA is decoded. Empty when the element
// is missing or empty.
QString ExtraiResultado(const QString& resposta, const QString& elemento);

// The text of a SOAP fault (faultstring of SOAP 1.1, Reason/Text of 1.2);
// empty when the answer holds none.
QString TextoDaFalhaSoap(const QString& resposta);

}  // namespace dfe
