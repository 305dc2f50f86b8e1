#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/LogbookColumns.h"

namespace quillon {

struct RunSummary;

struct ColumnStats {
  std::optional<double> mean;  // of the rows with a number there; none for columns not summed
  std::optional<double> best;  // lowest or highest, for columns that have a best end
  const RunSummary* bestRun = nullptr;  // the first shown row that holds it
  int counted = 0;                      // rows with a number in this column
};

// Mean and best of each column over the rows shown. Rows that are no run log take no part.
std::array<ColumnStats, kLogColumnCount> ShownRowStats(const std::vector<const RunSummary*>& rows,
                                                       CorrectionStandard standard);

}  // namespace quillon
