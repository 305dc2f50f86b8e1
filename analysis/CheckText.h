#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The pieces the checks' sentences are made of.

// "3", "3 and 7", "3, 7 and 9"; past `shown` items, "3, 7, 9, 12, 15 and 4 more".
std::string ListText(const std::vector<std::string>& items, size_t shown = 5);

// A note of the run (its code page, Windows-1252) in quotes, as UTF-8.
std::string QuotedNote(std::string_view note);

// A span of frames: "16–19", or "-30 to -22" where a minus sign would stand beside the dash.
std::string FrameSpanText(std::string_view first, std::string_view last);

}  // namespace quillon
