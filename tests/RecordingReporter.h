#pragma once

#include <string>
#include <vector>

#include "core/Reporter.h"

namespace quillon {

// Records every box a routine shows, so a test can assert exactly which boxes appeared.
class RecordingReporter : public Reporter {
 public:
  struct Box {
    std::string title;
    std::string text;
    bool operator==(const Box&) const = default;
  };

  void Show(const std::string& title, const std::string& text) override {
    boxes.push_back({title, text});
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Box& box : boxes) texts.push_back(box.text);
    return texts;
  }

  std::vector<Box> boxes;
};

}  // namespace quillon
