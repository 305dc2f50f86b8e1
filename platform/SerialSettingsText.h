#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// The port's framing as the settings text "19200,n,8,1": speed, parity letter, data bits and
// stop bits joined by commas.
struct SerialSettings {
  int32_t speed = 9600;
  char parity = 'n';           // e, o, n, m or s
  int dataBits = 8;            // 5 to 8
  std::string stopBits = "1";  // "1", "1.5" or "2"
};

// Reads a settings text; the parity letter may be in either case. Throws Failure 8007 (the
// port cannot use it) naming what is wrong.
SerialSettings ParseSettingsText(std::string_view text);

// The settings text with the parity letter in lower case.
std::string SettingsText(const SerialSettings& settings);

}  // namespace quillon
