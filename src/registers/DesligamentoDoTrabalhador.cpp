#include "registers/DesligamentoDoTrabalhador.h"

#include <QDate>
#include <QDateTime>

bool TrabalhadorDesligado(const QVariant& dataDeDesligamento) {
  if (dataDeDesligamento.isNull() || !dataDeDesligamento.isValid()) return false;
  QDate data;
  if (dataDeDesligamento.typeId() == QMetaType::QDateTime)
    data = dataDeDesligamento.toDateTime().date();
  else if (dataDeDesligamento.typeId() == QMetaType::QDate)
    data = dataDeDesligamento.toDate();
  else
    data = QDate::fromString(dataDeDesligamento.toString().trimmed(), QStringLiteral("dd/MM/yyyy"));
  return data.isValid() && data >= QDate(1900, 1, 1);
}
