#pragma once

#include <optional>
#include <string_view>

namespace quillon {

// The number a run table cell stands for when drawn or summed up: a number text reads as its
// value, the knock flags "YES" and "NO" as 1 and 0; empty or any other text has no value, so a
// curve shows a gap there instead of a zero.
std::optional<double> CellValue(std::string_view text);

}  // namespace quillon
