#pragma once

#include <optional>
#include <string>

namespace quillon {

class RunTable;

// The heading of the column in which the scanner prints the car's barometer (inHg) with every
// frame.
inline constexpr const char* kBaroReadHeading = "BARO READ";

// The car's barometer as the scanner printed it at the start of the run: the text, blanks
// trimmed, of the first frame whose BARO READ cell reads as a number. The car stands still
// then, so it is the barometer at the track. None without the column or a number in it.
std::optional<std::string> BaroRead(const RunTable& table);

}  // namespace quillon
