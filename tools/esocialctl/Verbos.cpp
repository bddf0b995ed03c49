#include "Verbos.h"

#include <QRegularExpression>
#include <cstdio>
#include <exception>

#include "esocial/dfe/DFeException.h"

int FalhaEmUmaLinha(const QString& texto) {
  QStringList partes;
  for (const QString& parte : texto.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts))
    if (!parte.trimmed().isEmpty()) partes << parte.trimmed();
  std::fprintf(stderr, "esocialctl: %s\n", partes.join(QLatin1Char(' ')).toUtf8().constData());
  return 1;
}

std::optional<int> ExecutaVerbo(const QStringList& argumentos, std::initializer_list<TVerboNomeado> verbos,
                                int (*uso)()) {
  if (argumentos.isEmpty()) return std::nullopt;
  for (const TVerboNomeado& verbo : verbos) {
    if (argumentos.first() != QLatin1String(verbo.nome)) continue;
    try {
      return verbo.executa(argumentos.mid(1));
    } catch (const EUsoDoVerbo&) {
      return uso();
    } catch (const dfe::EDFeException& erro) {
      return FalhaEmUmaLinha(erro.Texto());
    } catch (const std::exception& erro) {
      return FalhaEmUmaLinha(QString::fromUtf8(erro.what()));
    }
  }
  return std::nullopt;
}
