/*
 * Gives the decimal places of a field kind through an explicit switch, because the ordinals yield
 * no formula: tcDecimal2 is 5, tcDecimal1 is 22 and tcDecimal9 does not exist.
 */
#include "esocial/framework/TipoCampoXML.h"

int CasasDecimais(TTipoCampoXML tipo) {
  switch (tipo) {
    case TTipoCampoXML::tcDecimal1: return 1;
    case TTipoCampoXML::tcDecimal2: return 2;
    case TTipoCampoXML::tcDecimal3: return 3;
    case TTipoCampoXML::tcDecimal4: return 4;
    case TTipoCampoXML::tcDecimal5: return 5;
    case TTipoCampoXML::tcDecimal6: return 6;
    case TTipoCampoXML::tcDecimal7: return 7;
    case TTipoCampoXML::tcDecimal8: return 8;
    case TTipoCampoXML::tcDecimal10: return 10;
    default: return 0;
  }
}
