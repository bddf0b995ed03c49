#pragma once

#include <QDateTime>

#include "esocial/dfe/Relogio.h"

// Stands the platform clock at one moment while it lives, also when the test
// fails half-way.
class TRelogioFixo {
 public:
  explicit TRelogioFixo(const QDateTime& momento) { dfe::FixaRelogio(momento); }
  ~TRelogioFixo() { dfe::FixaRelogio(QDateTime()); }
  TRelogioFixo(const TRelogioFixo&) = delete;
  TRelogioFixo& operator=(const TRelogioFixo&) = delete;
};
