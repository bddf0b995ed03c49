#pragma once

#include <QString>

// The kinds of number a register field may hold: each is typed with or
// without its punctuation ("12.345.678/0001-95", "12345678000195").
enum class TNumeroDeDocumento {
  Nenhum,
  CPF,
  CNPJ,
  CPFouCNPJ,              // told apart by the count of digits
  InscricaoDoEmpregador,  // a CNPJ, its 8-digit root or a CPF
  CEI,
  PIS,
  CEP,
};

// The most digits the number has, and the most characters it takes written
// with its punctuation.
int DigitosDoDocumento(TNumeroDeDocumento tipo);
int TamanhoDoDocumentoPontuado(TNumeroDeDocumento tipo);
// The text's digits alone: "11.222.333/0001-81" is "11222333000181".
QString SoDigitos(const QString& texto);

// A pattern of what may be typed: digits (at most `digitos` of them) among
// ".", "/", "-" and blanks.
QString PadraoDoDocumento(int digitos);

// What a column of `largura` characters keeps of a typed number: the trimmed
// text as typed when it fits, otherwise its digits alone (punctuation goes
// before any digit would). A width of 0 is no limit.
QString DocumentoParaColuna(const QString& digitado, int largura);

// Checks the digits of a CPF or CNPJ through ValidaCPF and ValidaCNPJ and
// tells the user when they are wrong ("Erro: CPF Inválido!", "Erro: CNPJ
// Inválido!"; an incomplete number as those routines tell it). A number of
// one digit repeated is no one's, whatever its arithmetic. Kinds without
// check digits here, and an empty number, pass. False when told.
bool ConfereDigitosDoDocumento(TNumeroDeDocumento tipo, const QString& numero);
// The same judgement without a word to the user.
bool DocumentoAceitavel(TNumeroDeDocumento tipo, const QString& numero);
