#pragma once

#include <string>
#include <vector>

#include "analysis/SummariseRun.h"

namespace quillon {

struct LogbookFolder {
  std::vector<RunSummary> runs;  // sorted by path; files gone before they were read left out
  int skipped = 0;               // entries not looked at, and files gone meanwhile
};

// Reads a folder as the logbook window's scan does: the walk (ListRunLogs), then each file
// (SummariseRun, checking each pass against limits) on up to threads threads at once, this one
// among them.
LogbookFolder ReadLogbookFolder(const std::string& folder, unsigned threads,
                                const CheckLimits& limits);

}  // namespace quillon
