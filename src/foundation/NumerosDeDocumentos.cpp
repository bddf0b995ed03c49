/*
 * Strips, measures and checks the numbers of Brazilian documents, with the kind of document
 * choosing the rule. Both checking functions reduce the text to its digits first, so punctuation
 * never affects the verdict. ConfereDigitosDoDocumento may show a message through the helpers,
 * while DocumentoAceitavel decides silently with its own length tests.
 */
#include "foundation/NumerosDeDocumentos.h"

#include "foundation/DigitosVerificadores.h"
#include "foundation/Mensagens.h"

QString SoDigitos(const QString& texto) {
  QString digitos;
  for (const QChar c : texto)
    if (c.isDigit()) digitos += c;
  return digitos;
}

namespace {

// 111.111.111-11 and its like pass the check digits' arithmetic; no one has them.
bool TodosIguais(const QString& digitos) {
  // The emptiness test must come first, because front() needs at least one character.
  return !digitos.isEmpty() && digitos.count(digitos.front()) == digitos.size();
}

// The digits alone: blanks typed between the groups do not shift them.
bool ConfereCPF(const QString& digitos) {
  // An incomplete number is told by the routine itself.
  if (ValidaCPF(digitos) && !TodosIguais(digitos)) return true;
  if (digitos.size() >= 11) Mensagem(QStringLiteral("Erro: CPF Inválido!"));
  return false;
}

bool ConfereCNPJ(const QString& digitos) {
  if (ValidaCNPJ(digitos, true) && !TodosIguais(digitos)) return true;
  if (digitos.size() >= 14) Mensagem(QStringLiteral("Erro: CNPJ Inválido!"));
  return false;
}

}  // namespace

int DigitosDoDocumento(TNumeroDeDocumento tipo) {
  switch (tipo) {
    case TNumeroDeDocumento::CPF:
    case TNumeroDeDocumento::PIS:
      return 11;
    case TNumeroDeDocumento::CNPJ:
    // A field that takes either number must have room for the longer one, the CNPJ.
    case TNumeroDeDocumento::CPFouCNPJ:
    case TNumeroDeDocumento::InscricaoDoEmpregador:
      return 14;
    case TNumeroDeDocumento::CEI:
      return 12;
    case TNumeroDeDocumento::CEP:
      return 8;
    case TNumeroDeDocumento::Nenhum:
      break;
  }
  return 0;
}

int TamanhoDoDocumentoPontuado(TNumeroDeDocumento tipo) {
  switch (tipo) {
    case TNumeroDeDocumento::CPF:  // 111.222.333-44
    case TNumeroDeDocumento::PIS:  // 123.45678.90-1
      return 14;
    case TNumeroDeDocumento::CNPJ:  // 11.222.333/0001-81
    case TNumeroDeDocumento::CPFouCNPJ:
    case TNumeroDeDocumento::InscricaoDoEmpregador:
      return 18;
    case TNumeroDeDocumento::CEI:  // 12.345.12345/67
      return 15;
    case TNumeroDeDocumento::CEP:  // 01310-100
      return 9;
    case TNumeroDeDocumento::Nenhum:
      break;
  }
  return 0;
}

QString PadraoDoDocumento(int digitos) {
  // Each counted group is one digit plus the punctuation after it, so only digits use up the
  // limit: with 8, "01310-100" matches. The count starts at 0, so empty or half-typed text matches
  // too.
  return QStringLiteral("^[./ -]*(?:[0-9][./ -]*){0,%1}$").arg(digitos);
}

QString DocumentoParaColuna(const QString& digitado, int largura) {
  const QString numero = digitado.trimmed();
  if (largura <= 0 || numero.size() <= largura) return numero;
  // The digits are returned whole even if they still exceed `largura`. "11.222.333/0001-81" has 18
  // characters, so for a column of 14 it becomes "11222333000181".
  return SoDigitos(numero);
}

bool ConfereDigitosDoDocumento(TNumeroDeDocumento tipo, const QString& numero) {
  const QString digitos = SoDigitos(numero);
  // Also passes text that holds only punctuation or letters, since no digits are left to check.
  if (digitos.isEmpty()) return true;
  switch (tipo) {
    case TNumeroDeDocumento::CPF:
      return ConfereCPF(digitos);
    case TNumeroDeDocumento::CNPJ:
      return ConfereCNPJ(digitos);
    case TNumeroDeDocumento::InscricaoDoEmpregador:
      // The root of a CNPJ is what the employer's number holds once adjusted.
      if (digitos.size() == 8) return true;
      [[fallthrough]];
    case TNumeroDeDocumento::CPFouCNPJ:
      // Up to 11 digits is judged as a CPF and anything longer as a CNPJ, so an incomplete number
      // is reported as the kind its length suggests.
      return digitos.size() <= 11 ? ConfereCPF(digitos) : ConfereCNPJ(digitos);
    default:
      return true;
  }
}

bool DocumentoAceitavel(TNumeroDeDocumento tipo, const QString& numero) {
  const QString digitos = SoDigitos(numero);
  if (digitos.isEmpty()) return true;
  // The exact length is required here because no message will tell of an incomplete number. Twelve
  // digits in a field for either kind go to `cnpj` and are refused for not being 14.
  const auto cpf = [&] { return digitos.size() == 11 && ValidaCPF(digitos) && !TodosIguais(digitos); };
  const auto cnpj = [&] { return digitos.size() == 14 && ValidaCNPJ(digitos, false) && !TodosIguais(digitos); };
  switch (tipo) {
    case TNumeroDeDocumento::CPF:
      return cpf();
    case TNumeroDeDocumento::CNPJ:
      return cnpj();
    case TNumeroDeDocumento::InscricaoDoEmpregador:
      if (digitos.size() == 8) return true;
      [[fallthrough]];
    case TNumeroDeDocumento::CPFouCNPJ:
      return digitos.size() <= 11 ? cpf() : cnpj();
    // CEI, PIS, CEP and Nenhum pass with any digits, as they do in ConfereDigitosDoDocumento; the
    // two switches must change together to keep the same verdicts.
    default:
      return true;
  }
}
