#pragma once

#include <string>

#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {

// A second run laid over the current one on the chart page. Read with the same reader as Open
// into its own table and notes, so the current run is never touched. No path: nothing compared.
struct CompareRun {
  RunTable table;
  RunNotes notes;
  std::string path;

  bool Shown() const { return !path.empty(); }
};

}  // namespace quillon
