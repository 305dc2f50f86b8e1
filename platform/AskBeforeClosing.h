#pragma once

#include <functional>

namespace quillon {

class MessageBoxes;

// Whether a window holding unsaved work may close. Without such work it may at once; with it
// the user is asked "Save the run before closing?": Save closes only when save() reports the
// file written (a cancelled or failed save keeps the window and the run), Discard closes,
// Cancel keeps the window open.
bool AskBeforeClosing(MessageBoxes& boxes, bool unsaved, const std::function<bool()>& save);

}  // namespace quillon
