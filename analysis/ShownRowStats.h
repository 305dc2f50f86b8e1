#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"

namespace quillon {

struct RunSummary;

struct ColumnStats {
  std::optional<double> mean;  // of the rows with a number there; none for columns not summed
  std::optional<double> best;  // lowest or highest, for columns that have a best end
  const RunSummary* bestRun = nullptr;  // the first shown row that holds it
  int counted = 0;                      // rows with a number in this column
  std::optional<double> stdDev;  // sample (n − 1), for the time slip figures; none below 2 rows
};

// Mean, best and spread of each column over the rows shown. Rows that are no run log take no
// part.
std::array<ColumnStats, kLogColumnCount> ShownRowStats(const std::vector<const RunSummary*>& rows,
                                                       CorrectionStandard standard);

// Whether the footer gives a column's spread: the time slip's times and speeds, as slipped and
// corrected, where it says how consistently the car ran.
bool Spread(int column);

// How the car ran its dial-ins over the rows shown: the runs with both a dial-in and a 1/4 time,
// those of them quicker than the dial (breakouts), and the mean of 1/4 minus dial.
struct ShownDialRecord {
  int runs = 0;
  int breakouts = 0;
  std::optional<double> meanDialError;  // seconds; none without such a run
};
ShownDialRecord DialRecordOfShownRows(const std::vector<const RunSummary*>& rows);

// The record as the logbook shows it under the footer (UTF-8): "Breakouts: 1 of 5 · Dial error:
// +0.012 s mean (1/4 minus dial)", or why there is none.
std::string DialRecordText(const ShownDialRecord& record);

}  // namespace quillon
