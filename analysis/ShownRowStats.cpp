#include "analysis/ShownRowStats.h"

#include "analysis/SummariseRun.h"

namespace quillon {

std::array<ColumnStats, kLogColumnCount> ShownRowStats(const std::vector<const RunSummary*>& rows,
                                                       CorrectionStandard standard) {
  std::array<ColumnStats, kLogColumnCount> stats{};
  for (int column = 0; column < kLogColumnCount; ++column) {
    const LogbookColumnDef& def = LogbookColumns()[static_cast<size_t>(column)];
    if (!def.summed) continue;
    ColumnStats& out = stats[static_cast<size_t>(column)];
    double sum = 0;
    for (const RunSummary* run : rows) {
      if (!run->isRunLog) continue;
      const std::optional<double> value = LogbookValue(*run, column, standard);
      if (!value) continue;
      sum += *value;
      ++out.counted;
      const bool better = !out.best || (def.better == Better::kLower && *value < *out.best) ||
                          (def.better == Better::kHigher && *value > *out.best);
      if (def.better != Better::kNeither && better) {
        out.best = value;
        out.bestRun = run;
      }
    }
    if (out.counted > 0) out.mean = sum / out.counted;
  }
  return stats;
}

}  // namespace quillon
