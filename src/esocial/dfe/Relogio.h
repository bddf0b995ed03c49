#pragma once

#include <QDateTime>

namespace dfe {

// The platform's clock: certificate validity and signature checks read it in
// UTC, event identifiers in local time, so a test can stand at any moment of
// a certificate's life or of an employer's day.
QDateTime AgoraUTC();
// The same moment on the machine's local clock.
QDateTime AgoraLocal();
// Fixes both; an invalid value gives the real clock back.
void FixaRelogio(const QDateTime& momento);

}  // namespace dfe
