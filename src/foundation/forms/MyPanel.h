#pragma once

#include <QFrame>

// The plain panel many forms place: nothing of its own.
class TMyPanel : public QFrame {
  Q_OBJECT

 public:
  using QFrame::QFrame;
};
