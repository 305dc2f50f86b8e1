#pragma once

#include <string>

namespace quillon {

// What the capture window says about one port notification: an event text for the status
// panel, or an error text that also beeps and asks whether to go on. Both are empty for the
// codes that need no words (bytes sent, bytes received).
struct NotificationTexts {
  std::string eventText;
  std::string errorText;
};

NotificationTexts TextsForEvent(int code);

}  // namespace quillon
