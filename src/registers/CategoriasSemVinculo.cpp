#include "registers/CategoriasSemVinculo.h"

#include "datamodules/ArqMenus.h"

const QStringList& CategoriasSemVinculo() {
  static const QStringList categorias{"201", "202", "304", "401", "410", "701", "721", "722", "723",
                                      "731", "734", "738", "761", "771", "901", "902"};
  return categorias;
}

QString CategoriasDoEvento(bool semVinculo) {
  static const QStringList admissao{"101", "102", "103", "104", "105", "106", "111",
                                    "301", "302", "303", "306", "307", "309"};
  const QStringList& categorias = semVinculo ? CategoriasSemVinculo() : admissao;
  return QLatin1Char('|') + categorias.join(QLatin1Char('|')) + QLatin1Char('|');
}

bool CategoriaSemVinculo(const QVariant& categoria) {
  return !categoria.isNull() && CategoriasSemVinculo().contains(categoria.toString());
}

void CriaAdmissaoESocial(bool semVinculo, const std::function<bool(const QString&)>& confirma) {
  const QString evento = semVinculo ? QStringLiteral("S-2300") : QStringLiteral("S-2200");
  if (!confirma(QStringLiteral("Cria os registros ") + evento +
                QStringLiteral(" para o eSocial no módulo Tovan eSocial?")))
    return;
  AbreESocial(semVinculo ? 2300 : 2200);
}
