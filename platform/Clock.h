#pragma once

#include <QDateTime>
#include <chrono>
#include <cstdint>

namespace quillon {

// Today's date and the current time; tests set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime Now() const = 0;
  // Milliseconds on a clock that is never set back or forward, for how long something lasts.
  virtual int64_t ElapsedMs() const { return Now().toMSecsSinceEpoch(); }
};

class SystemClock : public Clock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
  int64_t ElapsedMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace quillon
