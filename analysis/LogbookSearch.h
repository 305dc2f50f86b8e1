#pragma once

#include <string>
#include <string_view>

namespace quillon {

struct RunSummary;

// What the logbook's filter looks through in a row: the car, the calibration, the file name, the
// nine free-text lines and the texts of the findings of its checks, a line each, folded to one
// letter case (UTF-8). The notes read in their code page (Windows-1252), a byte a character, as the
// logbook shows them; the file name as UTF-8. Kept per row, so that filtering thousands of rows
// folds nothing again.
std::string LogbookHaystack(const RunSummary& run);

// What the filter looks for when text (UTF-8) is typed: the text without the white space around
// it, folded as the haystack is. Empty for nothing to look for.
std::string LogbookNeedle(std::string_view typed);

// Whether a row is shown for the needle: every row for an empty one.
inline bool LogbookMatches(std::string_view haystack, std::string_view needle) {
  return needle.empty() || haystack.find(needle) != std::string_view::npos;
}

}  // namespace quillon
