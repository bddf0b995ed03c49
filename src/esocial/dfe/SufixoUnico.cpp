#include "esocial/dfe/SufixoUnico.h"

#include <QCoreApplication>
#include <atomic>

namespace dfe {

QString SufixoUnico() {
  static std::atomic<int> contador{0};
  return QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
         QString::number(++contador).rightJustified(3, QLatin1Char('0'));
}

}  // namespace dfe
