#pragma once

#include <deque>
#include <string>
#include <vector>

#include "MessageBoxes.h"

namespace quillon {

// Records every box and beep; AskOkCancel answers from a script (OK once the script runs out).
class FakeMessageBoxes : public MessageBoxes {
 public:
  enum class Kind { Ok, Warning, OkCancel };
  struct Box {
    Kind kind = Kind::Ok;
    std::string title;  // empty for a warning: the program supplies the application title
    std::string text;
    bool operator==(const Box&) const = default;
  };

  void Show(const std::string& title, const std::string& text) override;
  void Warning(const std::string& text) override;
  bool AskOkCancel(const std::string& title, const std::string& text) override;
  void Beep() override;

  std::vector<std::string> Texts() const;

  std::vector<Box> boxes;
  std::deque<bool> okAnswers;
  int beeps = 0;
};

}  // namespace quillon
