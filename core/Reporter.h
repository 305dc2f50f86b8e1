#pragma once

#include <string>

namespace quillon {

// Where routines show their message boxes (OK button only). The program shows a real box,
// the converter prints a line, tests record.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

}  // namespace quillon
