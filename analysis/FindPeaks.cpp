/*
 * Scans the engine-data columns of a run table, chosen by heading, and keeps the highest value of
 * each, and the lowest of O2, over the rows and columns the grid shows. Every KNK# column feeds
 * the same knock peak, so it ends as the highest across all cylinders.
 */
#include "analysis/FindPeaks.h"

#include <algorithm>
#include <string_view>

#include "analysis/CellValue.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

void Widen(std::optional<double>& low, std::optional<double>& high, double value) {
  low = low ? std::min(*low, value) : value;
  high = high ? std::max(*high, value) : value;
}

}  // namespace

RunPeaks FindPeaks(const RunTable& table) {
  RunPeaks peaks;
  // Columns other than O2 point their low at this sink, whose minimum is never read.
  std::optional<double> unused;
  const int lastColumn = std::min(table.ColumnCount, table.DataColumnCount);
  const int lastRow = std::min<int>(table.RowCount, RunTable::kMaxRow);
  for (int c = 1; c <= std::min(lastColumn, RunTable::kMaxColumn); ++c) {
    const std::string_view header = table.Columns(c).Header;
    std::optional<double>* low = &unused;
    std::optional<double>* high = nullptr;
    if (header == "BOOST") {
      high = &peaks.boost;
    } else if (header == "RPM") {
      high = &peaks.rpm;
    } else if (header.starts_with("KNK#")) {
      high = &peaks.knockRetard;
    } else if (header == "INJ DC") {
      high = &peaks.dutyCycle;
    } else if (header == "O2") {
      low = &peaks.o2Low;
      high = &peaks.o2High;
    } else {
      continue;
    }
    for (int r = 1; r <= lastRow; ++r) {
      // Cells that CellValue gives no number for leave the peaks untouched, so a column without
      // any value keeps its peak empty.
      if (const std::optional<double> value = CellValue(table.Cells(c, r)))
        Widen(*low, *high, *value);
    }
  }
  return peaks;
}

}  // namespace quillon
