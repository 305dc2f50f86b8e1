#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quillon {

class Reporter;
class RunTable;
struct RunNotes;

// Exit statuses of quillon-convert.
inline constexpr int kConverted = 0;  // OUTPUT was written; with --check, the pass broke no limit
inline constexpr int kNotConverted = 1;  // an input could not be read, or OUTPUT was not written
inline constexpr int kUsageError = 2;
inline constexpr int kLimitsBroken = 3;  // --check: the pass broke a limit

// Parses a scanner printout into table (reset first) and computes the derived columns; takes the
// notes of notesRunLog when given. False when an input could not be read, which err or a box
// has said.
bool ReadPrintout(const std::string& printout, const std::optional<std::string>& notesRunLog,
                  RunNotes& notes, RunTable& table, Reporter& reporter, std::ostream& err);

// Parses a scanner printout into a reset run table, computes the derived columns, takes the
// notes of notesRunLog when given and saves the run log to output.
int ConvertPrintout(const std::string& printout, const std::optional<std::string>& notesRunLog,
                    const std::string& output, Reporter& reporter, std::ostream& err);

// Opens a run log as the Open command does and saves it again to output.
int ConvertRunLog(const std::string& runLog, const std::string& output, Reporter& reporter);

// quillon-convert's command line (arguments after the program name). Boxes go to reporter;
// usage and the converter's own messages go to err.
int RunConvert(const std::vector<std::string>& args, Reporter& reporter, std::ostream& out,
               std::ostream& err);

}  // namespace quillon
