/*
 * Ties a 500 ms timer to Try, which hands the opening to TryReopenPort and stops the watch once
 * that call reports success. The reconnected callback runs only if the port was closed before that
 * try.
 */
#include "ui/capture/PortReconnect.h"

#include "capture/TryReopenPort.h"
#include "platform/SerialPort.h"

namespace quillon {

PortReconnect::PortReconnect(SerialPort& port, std::function<void()> reconnected)
    : port_(port), reconnected_(std::move(reconnected)) {
  timer_.setInterval(500);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Try(); });
}

void PortReconnect::Try() {
  const bool wasOpen = port_.IsOpen();
  if (!TryReopenPort(port_)) return;  // the next tick tries again
  Stop();
  if (!wasOpen) reconnected_();
}

}  // namespace quillon
