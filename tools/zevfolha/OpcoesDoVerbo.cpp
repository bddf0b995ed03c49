#include "zevfolha/OpcoesDoVerbo.h"

#include "zevfolha/Calcula.h"

namespace {

constexpr int kUsoErrado = 2;

}  // namespace

TOpcoesDoVerbo LeOpcoesDoVerbo(const QStringList& argumentos, const QStringList& comValor, const QStringList& marcas,
                               int maximoDePosicionais, const TConfereOpcao& confere) {
  TOpcoesDoVerbo o;
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos.at(i);
    if (!argumento.startsWith(QLatin1String("--"))) {
      if (maximoDePosicionais >= 0 && o.Posicionais.size() >= maximoDePosicionais)
        throw EFalhaDoCalculo(QStringLiteral("argumento a mais: \"%1\"").arg(argumento), kUsoErrado);
      o.Posicionais << argumento;
      continue;
    }
    const int igual = argumento.indexOf(QLatin1Char('='));
    const QString nome = igual < 0 ? argumento : argumento.left(igual);
    if (marcas.contains(nome) && igual < 0) {
      o.Marcas << nome;
      continue;
    }
    if (!comValor.contains(nome)) throw EFalhaDoCalculo(QStringLiteral("opção desconhecida: %1").arg(nome), kUsoErrado);
    if (igual >= 0) {
      o.Valores[nome] = argumento.mid(igual + 1).trimmed();
    } else {
      if (i + 1 >= argumentos.size()) throw EFalhaDoCalculo(QStringLiteral("%1 pede um valor").arg(nome), kUsoErrado);
      o.Valores[nome] = argumentos.at(++i).trimmed();
    }
    if (confere) confere(nome, o.Valores.value(nome));
  }
  return o;
}
