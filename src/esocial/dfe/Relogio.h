#pragma once

#include <QDateTime>

namespace dfe {

// The platform's clock, in UTC: certificate validity and signature checks read
// it, so a test can stand at any moment of a certificate's life.
QDateTime AgoraUTC();
// An invalid value gives the real clock back.
void FixaRelogio(const QDateTime& momento);

}  // namespace dfe
