#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillon {

// Exit statuses of quillon-logbook.
inline constexpr int kLogbookDone = 0;
inline constexpr int kLogbookNotRead = 1;  // FOLDER could not be read, or the output not written
inline constexpr int kLogbookUsageError = 2;

// quillon-logbook's command line (arguments after the program name): the logbook of a folder
// as CSV, or the dial-in predicted from it, on out; a failure in one line on err.
int RunLogbook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillon
