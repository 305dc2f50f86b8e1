#pragma once

#include <string>

#include "core/Reporter.h"

namespace quillon {

// Every kind of box the windows show. The program implements it with QMessageBox; tests
// script the answers and record what was shown.
class MessageBoxes : public Reporter {
 public:
  // Show(title, text), inherited: an OK box.
  // Warning box: exclamation icon, OK button, the application title.
  virtual void Warning(const std::string& text) = 0;
  // OK and Cancel; true when the answer is OK.
  virtual bool AskOkCancel(const std::string& title, const std::string& text) = 0;
  // Save, Discard and Cancel, Save the default and Escape cancelling; the answer given.
  enum class SaveAnswer { kSave, kDiscard, kCancel };
  virtual SaveAnswer AskSaveDiscardCancel(const std::string& title, const std::string& text) = 0;
  virtual void Beep() = 0;
};

}  // namespace quillon
