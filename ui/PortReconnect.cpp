/*
 * Each tick of the 500 ms timer calls Try. Try stops the watch if the port is already open.
 * Otherwise it tries to open the port, treats a Failure as not back yet, and on success stops the
 * timer before calling reconnected.
 */
#include "PortReconnect.h"

#include "Failure.h"
#include "SerialPort.h"

namespace quillon {

PortReconnect::PortReconnect(SerialPort& port, std::function<void()> reconnected)
    : port_(port), reconnected_(std::move(reconnected)) {
  timer_.setInterval(500);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Try(); });
}

void PortReconnect::Try() {
  if (port_.IsOpen()) {
    Stop();
    return;
  }
  try {
    port_.SetOpen(true);
  } catch (const Failure&) {
    return;  // not back yet: the next tick tries again
  }
  Stop();
  reconnected_();
}

}  // namespace quillon
