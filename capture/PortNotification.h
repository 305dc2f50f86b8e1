#pragma once

#include <cstdint>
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

// What the capture window says when the port's device went away while open (an adapter
// unplugged), e.g. "The scanner's port Com1 (/dev/ttyUSB0) went away — is the cable unplugged?".
std::string PortWentAwayText(int16_t portNumber, const std::string& device);

}  // namespace quillon
