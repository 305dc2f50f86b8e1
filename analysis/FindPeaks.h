#pragma once

#include <optional>

namespace quillon {

class RunTable;

// The figures a racer looks at first in a run's engine data. None where the run has no such
// column or no value in it.
struct RunPeaks {
  std::optional<double> boost;        // highest BOOST
  std::optional<double> rpm;          // highest RPM
  std::optional<double> knockRetard;  // highest knock retard of any cylinder (KNK#1, KNK#2, ...)
  std::optional<double> dutyCycle;    // highest INJ DC
  std::optional<double> o2Low;        // lowest O2
  std::optional<double> o2High;       // highest O2

  bool operator==(const RunPeaks&) const = default;
};

// Looks the columns up by the headings the table uses and reads the cells the grid shows
// (rows 1 to RowCount, columns up to both ColumnCount and DataColumnCount).
RunPeaks FindPeaks(const RunTable& table);

}  // namespace quillon
