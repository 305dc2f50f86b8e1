#pragma once

#include <ostream>
#include <string>

#include "core/Reporter.h"

namespace quillon {

// Shows each box as one line, "title: text", for programs without windows.
class StreamReporter : public Reporter {
 public:
  explicit StreamReporter(std::ostream& out) : out_(out) {}
  void Show(const std::string& title, const std::string& text) override {
    out_ << title << ": " << text << '\n' << std::flush;
  }

 private:
  std::ostream& out_;
};

}  // namespace quillon
