#pragma once

#include <deque>
#include <functional>

namespace quillon {

// Hands port notifications to the handler one at a time. A notification that arrives while the
// handler is still busy with an earlier one (a message box of its keeps the event loop running)
// waits and is handled after it, in order, so received lines never interleave. The bytes stay
// in the port meanwhile; several waiting receive notifications are read by one ReadInput, so
// they are handled once.
class NotificationQueue {
 public:
  explicit NotificationQueue(std::function<void(int)> handler) : handler_(std::move(handler)) {}

  void Deliver(int code);
  bool Busy() const { return busy_; }

 private:
  std::function<void(int)> handler_;
  std::deque<int> waiting_;
  bool busy_ = false;
};

}  // namespace quillon
