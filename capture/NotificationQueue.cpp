/*
 * Serializes port notifications through one handler and merges back-to-back receives.
 */
#include "capture/NotificationQueue.h"

#include "platform/SerialPort.h"

namespace quillon {

void NotificationQueue::Deliver(int code) {
  // A receive queued right behind another waiting receive is dropped, since one read serves both.
  const bool receiveAlreadyWaiting =
      code == SerialPort::kReceive && !waiting_.empty() && waiting_.back() == SerialPort::kReceive;
  if (!receiveAlreadyWaiting) waiting_.push_back(code);
  if (busy_) return;

  busy_ = true;
  struct Done {
    bool& busy;
    ~Done() { busy = false; }
  } done{busy_};
  while (!waiting_.empty()) {
    const int next = waiting_.front();
    waiting_.pop_front();
    handler_(next);
  }
}

}  // namespace quillon
