#pragma once

#include <utility>

#include "core/Failure.h"
#include "platform/MessageBoxes.h"

namespace quillon {

// Port operations report a failure in the warning box (exclamation icon, OK, the application
// title) with the failure's description as its only text. Runs body; returns false after such
// a failure. The caller goes on either way.
template <typename Body>
bool WarnOnFailure(MessageBoxes& boxes, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const Failure& failure) {
    boxes.Warning(failure.Description());
    return false;
  }
}

}  // namespace quillon
