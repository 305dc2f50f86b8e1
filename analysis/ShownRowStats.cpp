#include "ShownRowStats.h"

#include <algorithm>

#include "SummariseRun.h"

namespace quillon {

std::array<ColumnStats, kLogColumnCount> ShownRowStats(const std::vector<const RunSummary*>& rows) {
  std::array<ColumnStats, kLogColumnCount> stats{};
  for (int column = 0; column < kLogColumnCount; ++column) {
    const LogbookColumnDef& def = LogbookColumns()[static_cast<size_t>(column)];
    if (!def.summed) continue;
    ColumnStats& out = stats[static_cast<size_t>(column)];
    double sum = 0;
    for (const RunSummary* run : rows) {
      if (!run->isRunLog) continue;
      const std::optional<double> value = LogbookValue(*run, column);
      if (!value) continue;
      sum += *value;
      ++out.counted;
      if (def.better == Better::kLower) out.best = out.best ? std::min(*out.best, *value) : *value;
      if (def.better == Better::kHigher) out.best = out.best ? std::max(*out.best, *value) : *value;
    }
    if (out.counted > 0) out.mean = sum / out.counted;
  }
  return stats;
}

}  // namespace quillon
