#pragma once

#include <string>
#include <vector>

#include "core/Reporter.h"

namespace quillon {

// Keeps the boxes a routine shows, so a harness can compare two runs without a screen.
class QuietReporter : public Reporter {
 public:
  void Show(const std::string& title, const std::string& text) override {
    texts.push_back(title + ": " + text);
  }
  std::vector<std::string> texts;
};

}  // namespace quillon
