#pragma once

#include <string>

#include "platform/MessageBoxes.h"

namespace quillon {

// Message boxes as QMessageBox, modal over whichever window is active.
class QtMessageBoxes : public MessageBoxes {
 public:
  // The title of the warning box, which names none of its own.
  explicit QtMessageBoxes(std::string applicationTitle);

  void Show(const std::string& title, const std::string& text) override;
  void Warning(const std::string& text) override;
  bool AskOkCancel(const std::string& title, const std::string& text) override;
  SaveAnswer AskSaveDiscardCancel(const std::string& title, const std::string& text) override;
  void Beep() override;

 private:
  std::string applicationTitle_;
};

}  // namespace quillon
