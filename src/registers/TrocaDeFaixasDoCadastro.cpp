/*
 * Turns the screen's answers into the argument of the tax-band export or import and hands back its
 * result.
 */
#include "registers/TrocaDeFaixasDoCadastro.h"

#include <QDate>
#include <QDateTime>

#include "registers/FaixasDeImposto.h"

bool ExportaFaixasDoCadastro(const QVariant& dataDaFaixaAtual, const std::function<bool(const QString&)>& confirma) {
  if (confirma(QStringLiteral("Exportar todas as datas?"))) return ExportaTabela1XML(QStringLiteral("TODAS"));
  // A date-time is cut to its day, so 1 March 2024 at 10:30 goes out as "01/03/2024"; a null value
  // goes out as an empty text.
  const QDate data = dataDaFaixaAtual.typeId() == QMetaType::QDateTime ? dataDaFaixaAtual.toDateTime().date()
                                                                       : dataDaFaixaAtual.toDate();
  return ExportaTabela1XML(data.toString(QStringLiteral("dd/MM/yyyy")));
}

bool ImportaFaixasDoCadastro(const TEscolheArquivo& escolhe) {
  const QString arquivo = escolhe(QStringLiteral("Tabela1*.XML"), QStringLiteral("*.xml"));
  if (arquivo.isEmpty()) return false;
  return ImportaTabela1XML(arquivo);
}
