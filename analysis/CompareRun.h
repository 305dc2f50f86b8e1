#pragma once

#include <string>

#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {

class Reporter;

// A second run laid over the current one on the chart page. Read with the same reader as Open
// into its own table and notes, so the current run is never touched. No path: nothing compared.
struct CompareRun {
  RunTable table;
  RunNotes notes;
  std::string path;

  bool Shown() const { return !path.empty(); }
};

// Reads the run log at path into run, with the reader's own boxes. A run log that cannot be
// read leaves run as it was; returns whether it was read.
bool ReadCompareRun(const std::string& path, CompareRun& run, Reporter& reporter);

}  // namespace quillon
