#include "esocial/dfe/Relogio.h"

#include <mutex>

namespace dfe {

namespace {
std::mutex g_trava;
QDateTime g_fixo;
}  // namespace

QDateTime AgoraUTC() {
  std::lock_guard trava(g_trava);
  return g_fixo.isValid() ? g_fixo : QDateTime::currentDateTimeUtc();
}

QDateTime AgoraLocal() {
  std::lock_guard trava(g_trava);
  return g_fixo.isValid() ? g_fixo.toLocalTime() : QDateTime::currentDateTime();
}

void FixaRelogio(const QDateTime& momento) {
  std::lock_guard trava(g_trava);
  g_fixo = momento.isValid() ? momento.toUTC() : QDateTime();
}

}  // namespace dfe
