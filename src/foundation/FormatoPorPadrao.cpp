#include "foundation/FormatoPorPadrao.h"

#include <QList>
#include <algorithm>

namespace {

bool EhDoNumero(QChar c) {
  return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

}  // namespace

QString FormataPorPadrao(const TNumeroDecimal& valor, QStringView padrao, QChar separadorDeMilhar,
                         QChar separadorDecimal) {
  qsizetype inicio = 0;
  while (inicio < padrao.size() && !EhDoNumero(padrao.at(inicio))) ++inicio;
  qsizetype fim = padrao.size();
  while (fim > inicio && !EhDoNumero(padrao.at(fim - 1))) --fim;
  const QStringView prefixo = padrao.left(inicio);
  const QStringView secao = padrao.mid(inicio, fim - inicio);
  const QStringView sufixo = padrao.mid(fim);

  const qsizetype ponto = secao.indexOf(QLatin1Char('.'));
  const QStringView parteInteira = ponto < 0 ? secao : secao.left(ponto);
  const QStringView parteDecimal = ponto < 0 ? QStringView() : secao.mid(ponto + 1);
  const auto minimoInteiro = parteInteira.count(QLatin1Char('0'));
  const bool agrupa = parteInteira.contains(QLatin1Char(','));
  const auto minimoDecimal = parteDecimal.count(QLatin1Char('0'));
  const auto maximoDecimal = minimoDecimal + parteDecimal.count(QLatin1Char('#'));

  // One pass over the fixed text, into a string of the final size: the
  // calculation's memory writes several numbers for every entry.
  const QString texto = valor.TextoFixo(static_cast<int>(maximoDecimal), QLatin1Char('.'));
  QStringView numero(texto);
  const bool negativo = numero.startsWith(QLatin1Char('-'));
  if (negativo) numero = numero.mid(1);
  const qsizetype pontoDoTexto = numero.indexOf(QLatin1Char('.'));
  QStringView inteiros = pontoDoTexto < 0 ? numero : numero.left(pontoDoTexto);
  QStringView decimais = pontoDoTexto < 0 ? QStringView() : numero.mid(pontoDoTexto + 1);
  // A value that rounds to zero shows no sign.
  const bool temDigito = std::any_of(numero.cbegin(), numero.cend(),
                                     [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });

  while (decimais.size() > minimoDecimal && decimais.endsWith(QLatin1Char('0'))) decimais.chop(1);
  while (inteiros.startsWith(QLatin1Char('0'))) inteiros = inteiros.mid(1);
  const qsizetype zeros = std::max<qsizetype>(0, minimoInteiro - inteiros.size());
  const qsizetype digitosInteiros = zeros + inteiros.size();

  QString resultado;
  resultado.reserve(1 + prefixo.size() + digitosInteiros + digitosInteiros / 3 + 1 + decimais.size() + sufixo.size());
  if (negativo && temDigito) resultado += QLatin1Char('-');
  resultado += prefixo;
  for (qsizetype i = 0; i < digitosInteiros; ++i) {
    if (agrupa && i > 0 && (digitosInteiros - i) % 3 == 0) resultado += separadorDeMilhar;
    resultado += i < zeros ? QChar(QLatin1Char('0')) : inteiros.at(i - zeros);
  }
  if (!decimais.isEmpty()) {
    resultado += separadorDecimal;
    resultado += decimais;
  }
  resultado += sufixo;
  return resultado;
}

QString FormataPorSecoes(const TNumeroDecimal& valor, QStringView formato, QChar separadorDeMilhar,
                         QChar separadorDecimal) {
  const QList<QStringView> secoes = formato.split(QLatin1Char(';'));
  const QStringView positiva = secoes.at(0);
  const auto casas = [](QStringView secao) {
    const qsizetype ponto = secao.indexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : static_cast<int>(secao.mid(ponto + 1).count(QLatin1Char('0')) +
                                            secao.mid(ponto + 1).count(QLatin1Char('#')));
  };
  if (secoes.size() >= 3 && !secoes.at(2).isEmpty() && valor.ArredondadoMetadeLongeDoZero(casas(positiva)).EhZero())
    return secoes.at(2).toString();
  if (secoes.size() >= 2 && !secoes.at(1).isEmpty() && valor.EhNegativo())
    return FormataPorPadrao(valor.Absoluto(), secoes.at(1), separadorDeMilhar, separadorDecimal);
  return FormataPorPadrao(valor, positiva, separadorDeMilhar, separadorDecimal);
}
