#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/Module1.h"

namespace quillon {

// Text that never brings a line end (noise, a wrong speed) is ended as a line at this length.
inline constexpr size_t kLongestLine = 4096;

// Cuts one block of received text (backspaces already applied) into lines. A line ends at a
// CR, an LF or a CR LF; each complete line, without its line end, goes to onLine in order and
// the text after the last line end stays in pending. Returns the block as the box shows it:
// each line end as CR LF, other characters as received.
std::string SplitLines(std::string_view text, std::string& pending, LineEndState& state,
                       const std::function<void(const std::string&)>& onLine);

}  // namespace quillon
