/*
 * Turns the save prompt's three answers into a yes or no on closing, and asks nothing when no work
 * is unsaved.
 */
#include "platform/AskBeforeClosing.h"

#include "core/AppTitle.h"
#include "platform/MessageBoxes.h"

namespace quillon {

bool AskBeforeClosing(MessageBoxes& boxes, bool unsaved, const std::function<bool()>& save) {
  if (!unsaved) return true;
  switch (boxes.AskSaveDiscardCancel(ApplicationTitle(), "Save the run before closing?")) {
    case MessageBoxes::SaveAnswer::kSave:
      return save();
    case MessageBoxes::SaveAnswer::kDiscard:
      return true;
    case MessageBoxes::SaveAnswer::kCancel:
      // Cancel leaves the switch and reaches the final false, which keeps the window open.
      break;
  }
  return false;
}

}  // namespace quillon
