/*
 * Finds the car's barometer in the run table. Columns are scanned left to right and rows top down,
 * and the first numeric cell under a BARO READ heading is returned as trimmed text. All rows of
 * one such column are searched before the next column is tried.
 */
#include "analysis/BaroRead.h"

#include <algorithm>

#include "core/Failure.h"
#include "core/RunTable.h"
#include "core/TextNumber.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

bool ReadsAsNumber(std::string_view text) {
  try {
    ToNumber(text);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

std::optional<std::string> BaroRead(const RunTable& table) {
  // Columns and rows are capped by both the table's counts and its fixed maximums, since the
  // counts can run past what the table holds.
  const int lastColumn = std::min({static_cast<int>(table.ColumnCount),
                                   static_cast<int>(table.DataColumnCount), RunTable::kMaxColumn});
  const int lastRow = std::min<int>(table.RowCount, RunTable::kMaxRow);
  for (int c = 1; c <= lastColumn; ++c) {
    if (table.Columns(c).Header != kBaroReadHeading) continue;
    for (int r = 1; r <= lastRow; ++r) {
      const std::string_view cell = Trim(table.Cells(c, r));
      if (ReadsAsNumber(cell)) return std::string(cell);
    }
  }
  return std::nullopt;
}

}  // namespace quillon
