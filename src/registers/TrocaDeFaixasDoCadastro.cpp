#include "registers/TrocaDeFaixasDoCadastro.h"

#include <QDate>
#include <QDateTime>

#include "foundation/Dialogos.h"
#include "foundation/Mensagens.h"
#include "registers/FaixasDeImposto.h"

bool ExportaFaixasDoCadastro(const QVariant& dataDaFaixaAtual) {
  if (Pergunta(QStringLiteral("Exportar todas as datas?"), QStringLiteral("N")) == QLatin1String("S"))
    return ExportaTabela1XML(QStringLiteral("TODAS"));
  const QDate data = dataDaFaixaAtual.typeId() == QMetaType::QDateTime ? dataDaFaixaAtual.toDateTime().date()
                                                                       : dataDaFaixaAtual.toDate();
  return ExportaTabela1XML(data.toString(QStringLiteral("dd/MM/yyyy")));
}

bool ImportaFaixasDoCadastro() {
  const QString arquivo =
      Dialogos().EscolheArquivo(TEscolhaDeArquivo::Abrir, QStringLiteral("Tabela1*.XML"), QStringLiteral("*.xml"));
  if (arquivo.isEmpty()) return false;
  return ImportaTabela1XML(arquivo);
}
