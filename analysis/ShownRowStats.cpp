/*
 * Gathers the logbook footer's figures over the rows shown. For each summed column these are the
 * mean, the best value and, for time-slip columns, the sample spread; there is also the dial-in
 * record of breakouts and mean dial error. Only run-log rows count, and a row adds to a column
 * only where LogbookValue gives it a number.
 */
#include "analysis/ShownRowStats.h"

#include "analysis/FigureText.h"

#include "analysis/CellValue.h"
#include "analysis/Consistency.h"
#include "analysis/SummariseRun.h"

namespace quillon {

bool Spread(int column) {
  switch (column) {
    case kLogReactionTime:
    case kLog60ft:
    case kLog330ft:
    case kLog8th:
    case kLog8thMph:
    case kLog1000ft:
    case kLogQuarter:
    case kLogQuarterMph:
    case kLogQuarterCorrected:
    case kLogQuarterMphCorrected:
    case kLog8thCorrected:
      return true;
    default:
      return false;
  }
}

std::array<ColumnStats, kLogColumnCount> ShownRowStats(const std::vector<const RunSummary*>& rows,
                                                       CorrectionStandard standard) {
  // Value-initialised, so columns that are not summed keep counted at 0 and their mean, best and
  // spread empty.
  std::array<ColumnStats, kLogColumnCount> stats{};
  std::vector<double> values;
  for (int column = 0; column < kLogColumnCount; ++column) {
    const LogbookColumnDef& def = LogbookColumns()[static_cast<size_t>(column)];
    if (!def.summed) continue;
    ColumnStats& out = stats[static_cast<size_t>(column)];
    const bool spread = Spread(column);
    // One buffer is reused across columns, so it must be cleared before each column's values go
    // in.
    values.clear();
    double sum = 0;
    for (const RunSummary* run : rows) {
      if (!run->isRunLog) continue;
      const std::optional<double> value = LogbookValue(*run, column, standard);
      if (!value) continue;
      sum += *value;
      ++out.counted;
      if (spread) values.push_back(*value);
      // The first value always becomes best; later ones replace it only when strictly better, so a
      // tie keeps the earlier row. Columns marked kNeither get a count and a mean but no best.
      const bool better = !out.best || (def.better == Better::kLower && *value < *out.best) ||
                          (def.better == Better::kHigher && *value > *out.best);
      if (def.better != Better::kNeither && better) {
        out.best = value;
        out.bestRun = run;
      }
    }
    if (out.counted > 0) out.mean = sum / out.counted;
    if (spread) out.stdDev = SampleStdDev(values);
  }
  return stats;
}

ShownDialRecord DialRecordOfShownRows(const std::vector<const RunSummary*>& rows) {
  std::vector<DialedPass> passes;
  for (const RunSummary* run : rows) {
    if (!run->isRunLog) continue;
    const std::optional<double> dial = CellValue(run->dial);
    const std::optional<double> quarter = CellValue(run->quarter);
    // Only runs with both a dial-in and a 1/4 time above zero count. The record's runs field is
    // therefore the number of such passes, not the number of rows shown.
    if (dial && quarter && *dial > 0 && *quarter > 0) passes.push_back({*dial, *quarter});
  }
  const DialRecord record = DialRecordOf(passes);
  return {static_cast<int>(passes.size()), record.breakouts, record.meanDialError};
}

std::string DialRecordText(const ShownDialRecord& record) {
  if (!record.meanDialError)
    return "Breakouts and dial error: no run shown has both a dial-in and a 1/4 time.";
  const std::string error = SignedFixedText(*record.meanDialError, 3);
  return "Breakouts: " + std::to_string(record.breakouts) + " of " + std::to_string(record.runs) +
         " (1/4 under the dial-in)  ·  Dial error: " + error + " s mean (1/4 minus dial-in)";
}

}  // namespace quillon
