#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/Failure.h"
#include "core/Reporter.h"

namespace quillon {

inline constexpr const char* kErrorTitle = "QuillonError";

// "label, error: N Occurred.  description"
std::string ErrorBoxText(std::string_view label, const Failure& failure);

// Shows the error box for a failure that ended the routine named by label.
void ReportFailure(Reporter& reporter, std::string_view label, const Failure& failure);

// Runs body; a Failure ends it and is reported under label. Returns false when it failed.
// Whatever body wrote before the failure stays written.
template <typename Body>
bool Guard(Reporter& reporter, std::string_view label, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const Failure& failure) {
    ReportFailure(reporter, label, failure);
    return false;
  }
}

}  // namespace quillon
