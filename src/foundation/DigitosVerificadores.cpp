#include "foundation/DigitosVerificadores.h"

#include <initializer_list>

#include "foundation/Mensagens.h"
#include "foundation/Valores.h"

namespace {

int ValorDoDigito(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

QString SemPontuacao(const QString& numero) {
  QString limpo = numero;
  limpo.remove(QLatin1Char('/')).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
  return limpo;
}

int Digito(int soma) {
  const int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

// Both digits (as d1 * 10 + d2) from the first `pesos1.size()` characters;
// the second weighs the first digit by 2.
int DigitosDe(const QString& numero, std::initializer_list<int> pesos1, std::initializer_list<int> pesos2) {
  int s1 = 0;
  int s2 = 0;
  qsizetype i = 0;
  for (int p : pesos1) s1 += p * ValorDoDigito(numero[i++]);
  i = 0;
  for (int p : pesos2) s2 += p * ValorDoDigito(numero[i++]);
  const int d1 = Digito(s1);
  const int d2 = Digito(s2 + 2 * d1);
  return d1 * 10 + d2;
}

bool DigitosConferem(const QString& numero, std::initializer_list<int> pesos1,
                     std::initializer_list<int> pesos2) {
  const qsizetype n = qsizetype(pesos1.size());
  return DigitosDe(numero, pesos1, pesos2) == ValorInteiro(numero.mid(n, 2));
}

const std::initializer_list<int> kPesos1DoCNPJ = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
const std::initializer_list<int> kPesos2DoCNPJ = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};

}  // namespace

QString DigitoModulo11(const QString& digitos) {
  int soma = 0;
  int peso = int(digitos.size()) + 1;
  for (const QChar c : digitos) soma += peso-- * ValorDoDigito(c);
  const int r = soma % 11;
  return QString::number(r < 2 ? 0 : 11 - r);
}

bool ValidaCPF(const QString& numero) {
  const QString limpo = SemPontuacao(numero);
  // Read from the trimmed number: blanks around a stored value do not shift
  // the digits, and a longer number is no CPF.
  const QString cpf = limpo.trimmed();
  if (cpf.size() < 11) {
    Aviso(QStringLiteral("CPF incompleto ") + limpo);
    return false;
  }
  if (cpf.size() > 11) return false;
  return DigitosConferem(cpf, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3});
}

bool ValidaCNPJ(const QString& numero, bool mostraMensagem) {
  const QString limpo = SemPontuacao(numero);
  const QString cnpj = limpo.trimmed();
  if (cnpj.size() < 14) {
    if (mostraMensagem) Aviso(QStringLiteral("CNPJ incompleto ") + limpo);
    return false;
  }
  if (cnpj.size() > 14) return false;
  return DigitosConferem(cnpj, kPesos1DoCNPJ, kPesos2DoCNPJ);
}

QString DigitosVerificadoresDoCNPJ(const QString& doze) {
  return QStringLiteral("%1").arg(DigitosDe(doze.leftJustified(12, QLatin1Char('0'), true), kPesos1DoCNPJ,
                                            kPesos2DoCNPJ),
                                  2, 10, QLatin1Char('0'));
}

bool ValidaPIS(const QString& numero) {
  const QString pis = SemPontuacao(numero).trimmed();
  if (pis.size() != 11) return false;
  for (const QChar c : pis)
    if (!c.isDigit()) return false;
  static const int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += kPesos[i] * ValorDoDigito(pis[i]);
  return Digito(soma) == ValorDoDigito(pis[10]);
}
