#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quillon {

class Reporter;
struct CheckLimits;

// A name ending in .csv (in any letter case) is read as a run log, anything else as a printout.
bool IsRunLogName(std::string_view path);

// quillon-convert --check: reads the run log or printout at path (a printout with the notes of
// notesRunLog when given), checks the pass against limits and writes to out the text of each
// finding, worst first, then each sentence about what was left out, a line each. Returns
// kConverted when no limit was broken, kLimitsBroken when one was, kNotConverted when the file
// could not be read.
int CheckRunFile(const std::string& path, const std::optional<std::string>& notesRunLog,
                 const CheckLimits& limits, Reporter& reporter, std::ostream& out,
                 std::ostream& err);

}  // namespace quillon
