#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBoxes.h"

namespace quillon {

// Records every box and beep; AskOkCancel answers from a script (OK once the script runs out),
// AskSaveDiscardCancel from its own (Cancel once it runs out, which loses nothing).
class FakeMessageBoxes : public MessageBoxes {
 public:
  enum class Kind { Ok, Warning, OkCancel, SaveDiscardCancel };
  struct Box {
    Kind kind = Kind::Ok;
    std::string title;  // empty for a warning: the program supplies the application title
    std::string text;
    bool operator==(const Box&) const = default;
  };

  void Show(const std::string& title, const std::string& text) override;
  void Warning(const std::string& text) override;
  bool AskOkCancel(const std::string& title, const std::string& text) override;
  SaveAnswer AskSaveDiscardCancel(const std::string& title, const std::string& text) override;
  void Beep() override;

  std::vector<std::string> Texts() const;

  std::vector<Box> boxes;
  std::deque<bool> okAnswers;
  std::deque<SaveAnswer> saveAnswers;
  int beeps = 0;
};

}  // namespace quillon
