#pragma once

#include <string>
#include <string_view>

namespace quillon {

class Reporter;
class RunTable;
struct RunNotes;

// Writes the notes and the run table to path as a run log. The file is written beside the
// target and moved into its place only when complete, so a failed save leaves the previous
// file untouched. Reports a failure under "SaveFile" and returns false.
bool SaveFile(const std::string& path, const RunNotes& notes, const RunTable& table,
              Reporter& reporter);

// Reads a run log into the notes and the table (which the caller has reset with ClearArrays),
// then computes the derived columns. Reports its own failures.
void ReadFile(const std::string& path, RunNotes& notes, RunTable& table, Reporter& reporter);

}  // namespace quillon
