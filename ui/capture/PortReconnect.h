#pragma once

#include <QTimer>
#include <functional>

namespace quillon {

class SerialPort;

// After the port's device went away (an adapter unplugged), tries every half second to open the
// port again with the settings it keeps, so a replugged adapter goes on capturing without a
// click. Stops once the port is open, whoever opened it.
class PortReconnect {
 public:
  PortReconnect(SerialPort& port, std::function<void()> reconnected);

  void Watch() { timer_.start(); }
  void Stop() { timer_.stop(); }
  bool Watching() const { return timer_.isActive(); }
  // One try, as each tick of the watch makes it.
  void Try();

 private:
  SerialPort& port_;
  std::function<void()> reconnected_;
  QTimer timer_;
};

}  // namespace quillon
