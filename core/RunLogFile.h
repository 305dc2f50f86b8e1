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

enum class ReadResult {
  kRead,       // the whole file was read
  kTruncated,  // read as far as the table holds; the rest was dropped and a box said so
  kNotRead,    // the file could not be opened or read; a box said so
};

// ReadFile, telling the caller how the read went (the converter's exit status depends on it).
ReadResult ReadRunLog(const std::string& path, RunNotes& notes, RunTable& table,
                      Reporter& reporter);

}  // namespace quillon
