#pragma once

#include <QDateTime>

#include "platform/Clock.h"

namespace quillon {

// A clock that shows whatever the test sets.
class FakeClock : public Clock {
 public:
  QDateTime Now() const override { return now; }

  QDateTime now{QDate(2004, 5, 16), QTime(14, 2, 33)};
};

}  // namespace quillon
