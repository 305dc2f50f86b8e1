#pragma once

#include <string>

#include "core/Reporter.h"

namespace quillon {

// Counts boxes instead of showing them: a benchmark that shows any has measured a failure.
class CountingReporter : public Reporter {
 public:
  void Show(const std::string&, const std::string&) override { ++boxes; }
  int boxes = 0;
};

}  // namespace quillon
