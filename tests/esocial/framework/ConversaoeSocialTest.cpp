/*
 * Checks the conversions between eSocial codes and enumerations in both directions. Most decoders
 * return a value and report through an ok flag passed by reference, while a few take the text
 * alone and throw when it is no code. Encoders go by position in a table and give empty text for a
 * position outside it. The cases are tables of input and expected result, run by one loop each, so
 * adding a code means adding a row.
 */
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "esocial/dfe/DFeException.h"
#include "esocial/framework/esConversaoeSocial.h"

namespace {

// What a decoder gives for a text, with ok as the caller had it before.
struct TDecodificacao {
  const char* caso;
  // Returns the enumeration as an int, so decoders of different types fit in a single table.
  std::function<int(bool&)> decodifica;
  // Usually the opposite of what is expected afterwards, so a decoder that forgets to write the
  // flag is caught. Where a blank text must leave the flag alone, false goes in and false must
  // come out.
  bool okAntes;
  int valor;
  bool okDepois;
};

// The value is the position of the code in its table and not the code itself: TpInsc 6 is at
// position 5. An unknown code also gives 0, the position of TpInsc 1, so only ok tells the two
// apart.
TEST(ConversaoeSocial, DecodificaPelaPrimeiraIgualdadeSemConsiderarCaixaNemAparar) {
  // Case is ignored, but spaces and leading zeros count: ab is found, while " 1" is not, nor is 5
  // the same as 05. Positions need not follow the numeric order, as CodIncIRRF has 9831 at 60 and
  // 9041 at 64. Empty text is a valid entry in some tables, such as TpDep at 11. Under the special
  // rules empty and blank differ: SimNao gives 1 for both, but sets ok only for the empty one.
  const TDecodificacao casos[] = {
      {"TpInsc 1", [](bool& ok) { return static_cast<int>(StrToTpInsc(ok, "1")); }, true, 0, true},
      {"TpInsc 6", [](bool& ok) { return static_cast<int>(StrToTpInsc(ok, "6")); }, false, 5, true},
      {"TpInsc 7 desconhecido", [](bool& ok) { return static_cast<int>(StrToTpInsc(ok, "7")); }, true, 0, false},
      {"TpInsc com espaço", [](bool& ok) { return static_cast<int>(StrToTpInsc(ok, " 1")); }, true, 0, false},
      {"ModoLancamento Exclusao", [](bool& ok) { return static_cast<int>(StrToModoLancamento(ok, "Exclusao")); }, true, 2, true},
      {"ModoLancamento INCLUSAO", [](bool& ok) { return static_cast<int>(StrToModoLancamento(ok, "INCLUSAO")); }, false, 0, true},
      {"CategoriaCnh ab", [](bool& ok) { return static_cast<int>(StrToCategoriaCnh(ok, "ab")); }, true, 5, true},
      {"NatEstagio o", [](bool& ok) { return static_cast<int>(StrToNatEstagio(ok, "o")); }, true, 0, true},
      {"TpDep vazio é o último", [](bool& ok) { return static_cast<int>(StrToTpDep(ok, "")); }, false, 11, true},
      {"TpDep 05 não existe", [](bool& ok) { return static_cast<int>(StrToTpDep(ok, "05")); }, true, 0, false},
      {"TpDep 5 não é 05", [](bool& ok) { return static_cast<int>(StrToTpDep(ok, "5")); }, true, 0, false},
      {"IndApurIR vazio", [](bool& ok) { return static_cast<int>(StrToIndApurIR(ok, "")); }, false, 0, true},
      {"IndApurIR 0", [](bool& ok) { return static_cast<int>(StrToIndApurIR(ok, "0")); }, true, 1, true},
      {"SimNaoFacultativo n", [](bool& ok) { return static_cast<int>(StrToSimNaoFacultativo(ok, "n")); }, true, 2, true},
      {"CodIncIRRF 9831 fica após 9034", [](bool& ok) { return static_cast<int>(StrToCodIncIRRF(ok, "9831")); }, true, 60, true},
      {"CodIncIRRF 9041", [](bool& ok) { return static_cast<int>(StrToCodIncIRRF(ok, "9041")); }, true, 64, true},
      {"IndSusp 92 é o último", [](bool& ok) { return static_cast<int>(StrToIndSusp(ok, "92")); }, true, 13, true},
      {"PercTransf 5", [](bool& ok) { return static_cast<int>(StrToPercTransf(ok, "5")); }, true, 4, true},
      {"TmpParc vazio", [](bool& ok) { return static_cast<int>(StrToTmpParc(ok, "")); }, false, 4, true},
      {"TpJornada vazio não é 1", [](bool& ok) { return static_cast<int>(StrToTpJornada(ok, "")); }, false, 8, true},
      {"TpJornada 9", [](bool& ok) { return static_cast<int>(StrToTpJornada(ok, "9")); }, false, 7, true},
      {"TpJornada 8 não existe", [](bool& ok) { return static_cast<int>(StrToTpJornada(ok, "8")); }, true, 0, false},
      {"TipoAmbiente 2", [](bool& ok) { return static_cast<int>(StrToTipoAmbiente(ok, "2")); }, false, 1, true},
      {"TipoAmbiente 3", [](bool& ok) { return static_cast<int>(StrToTipoAmbiente(ok, "3")); }, true, 0, false},
      {"ClassTrib 99", [](bool& ok) { return static_cast<int>(StrToClassTrib(ok, "99")); }, false, 19, true},
      {"ClassTrib 05 não existe", [](bool& ok) { return static_cast<int>(StrToClassTrib(ok, "05")); }, true, 0, false},
      {"MtvSuspensao 99", [](bool& ok) { return static_cast<int>(StrToMtvSuspensao(ok, "99")); }, false, 2, true},
      // The special rules.
      {"SimNao vazio é N", [](bool& ok) { return static_cast<int>(StrToSimNao(ok, "")); }, true, 1, true},
      {"SimNao branco deixa ok", [](bool& ok) { return static_cast<int>(StrToSimNao(ok, "  ")); }, false, 1, false},
      {"SimNao n", [](bool& ok) { return static_cast<int>(StrToSimNao(ok, "n")); }, false, 1, true},
      {"SimNao X", [](bool& ok) { return static_cast<int>(StrToSimNao(ok, "X")); }, true, 0, false},
      {"IndOpcCP branco", [](bool& ok) { return static_cast<int>(StrToIndOpcCP(ok, "  ")); }, false, 2, false},
      {"IndOpcCP 2", [](bool& ok) { return static_cast<int>(StrToIndOpcCP(ok, "2")); }, false, 1, true},
      {"IndOpcCP 3", [](bool& ok) { return static_cast<int>(StrToIndOpcCP(ok, "3")); }, true, 0, false},
      {"IndSubstPatrObra vazio firma ok", [](bool& ok) { return static_cast<int>(StrToIndSubstPatrObra(ok, "")); }, false, 0, true},
      {"IndSubstPatrObra 0", [](bool& ok) { return static_cast<int>(StrToIndSubstPatrObra(ok, "0")); }, false, 0, true},
      {"IndSubstPatrObra 2", [](bool& ok) { return static_cast<int>(StrToIndSubstPatrObra(ok, "2")); }, false, 2, true},
      {"TpCaepf branco deixa ok", [](bool& ok) { return static_cast<int>(StrToTpCaepf(ok, " ")); }, false, 0, false},
      {"TpCaepf 0", [](bool& ok) { return static_cast<int>(StrToTpCaepf(ok, "0")); }, false, 0, true},
      {"TpCaepf 3", [](bool& ok) { return static_cast<int>(StrToTpCaepf(ok, "3")); }, false, 3, true},
      {"TpCaepf 4", [](bool& ok) { return static_cast<int>(StrToTpCaepf(ok, "4")); }, true, 0, false},
  };
  for (const TDecodificacao& c : casos) {
    // A fresh copy for each row, because the decoder writes to it.
    bool ok = c.okAntes;
    // The case name goes into the message, since the loop would otherwise hide which row failed.
    EXPECT_EQ(c.decodifica(ok), c.valor) << c.caso;
    EXPECT_EQ(ok, c.okDepois) << c.caso;
  }
}

TEST(ConversaoeSocial, CodificaPelaPosicaoNaTabela) {
  // All conversions run while the array is built, so the loop only compares text. Casts reach
  // positions that have no name here: CodIncIRRF 64 gives 9041, agreeing with the decoder, while
  // TpInsc 6 is one past the last entry and gives empty text. The last rows do not mirror
  // decoding: TpCaepf reads 0 as v0, but v0 is written as empty text.
  const std::pair<QString, QString> casos[] = {
      {TpInscToStr(tpTpInsc::v1), "1"},
      {TpInscToStr(static_cast<tpTpInsc>(6)), ""},
      {TpDepToStr(tpTpDep::vNaoInformado), ""},
      {TpDepToStr(tpTpDep::v99), "99"},
      {ModoLancamentoToStr(tpModoLancamento::valteracao), "alteracao"},
      {CodIncIRRFToStr(tpCodIncIRRF::v9834), "9834"},
      {CodIncIRRFToStr(static_cast<tpCodIncIRRF>(64)), "9041"},
      {RelDepToStr(tpRelDep::v99), "99"},
      {SimFacultativoToStr(tpSimFacultativo::vNaoInformado), ""},
      {IndRepercToStr(tpIndReperc::v3), "3"},
      {ProcEmiToStr(tpProcEmi::v22), "22"},
      {TipoAmbienteToStr(TTipoAmbiente::taHomologacao), "2"},
      {TipoEmissaoToStr(TTipoEmissao::teOffLine), "9"},
      {TipoEmissaoToStr(static_cast<TTipoEmissao>(9)), ""},
      {ClassTribToStr(static_cast<tpClassTrib>(20)), ""},
      {TmpParcToStr(tpTmpParc::vNaoInformado), ""},
      {TpJornadaToStr(tpTpJornada::vNaoInformado), ""},
      // Values that mean "not informed" are never written as a code.
      {IndOpcCPToStr(tpIndOpcCP::vNaoInformado), ""},
      {IndSubstPatrObraToStr(tpIndSubstPatrObra::v0), ""},
      {IndSubstPatrObraToStr(tpIndSubstPatrObra::v1), "1"},
      {TpCaepfToStr(tpTpCaepf::v0), ""},
      {TpCaepfToStr(tpTpCaepf::v2), "2"},
  };
  for (const auto& [obtido, esperado] : casos) EXPECT_EQ(obtido, esperado);
}

// These decoders have no flag, so the exception is the only sign of a bad code and the caller
// cannot overlook it.
TEST(ConversaoeSocial, DecodificadoresExatosRecusamOQueNaoEhCodigo) {
  // Empty text is accepted as not informed in three of these types. tpIdeOC has no such value, so
  // it refuses empty text in the table below.
  EXPECT_EQ(StrToMotCessBenef(""), tpMotCessBenef::vNaoInformado);
  EXPECT_EQ(StrToMotCessBenef("11"), tpMotCessBenef::v11);
  EXPECT_EQ(StrToTpPenMorte(""), tpTpPenMorte::vNaoInformado);
  EXPECT_EQ(StrToTpPenMorte("2"), tpTpPenMorte::v2);
  EXPECT_EQ(StrToPensaoAlim(""), tpPensaoAlim::vNaoInformado);
  EXPECT_EQ(StrToPensaoAlim("3"), tpPensaoAlim::v3);
  EXPECT_EQ(StrToIdeOC("9"), tpIdeOC::v9);

  // The message repeats the text exactly as received, which is why the row for " 1" has two spaces
  // after the colon. The row with %1 makes sure that text resembling a QString::arg placeholder
  // comes out unchanged.
  const std::pair<std::function<void()>, QString> falhas[] = {
      {[] { StrToIdeOC("5"); }, "Valor string inválido para tpIdeOC: 5"},
      {[] { StrToIdeOC(""); }, "Valor string inválido para tpIdeOC: "},
      {[] { StrToMotCessBenef("1"); }, "Valor string inválido para tpMotCessBenef: 1"},
      {[] { StrToTpPenMorte(" 1"); }, "Valor string inválido para tpTpPenMorte:  1"},
      {[] { StrToPensaoAlim("4"); }, "Valor string inválido para tpPensaoAlim: 4"},
      {[] { StrToPensaoAlim("%1"); }, "Valor string inválido para tpPensaoAlim: %1"},
  };
  for (const auto& [chamada, mensagem] : falhas) {
    try {
      chamada();
      // Without this a call that returned normally would pass unnoticed. It records the failure
      // and lets the remaining rows run.
      ADD_FAILURE() << "sem exceção: " << mensagem.toStdString();
    } catch (const dfe::EDFeException& e) {
      // Other exception types are not caught above, so they end the test as a failure.
      EXPECT_EQ(e.Texto(), mensagem);
    }
  }
}

}  // namespace
