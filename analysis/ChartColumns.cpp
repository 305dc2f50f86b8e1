/*
 * Works out which run table columns can be drawn and where each row sits on the frame axis. Every
 * function clamps the table's counts through RowsInUse and ColumnsInUse before reading cells.
 * ChartColumns labels columns from their header and units and numbers any repeats. PlaceRows reads
 * FRAME cells as numbers and falls back to row numbers when none is readable.
 */
#include "analysis/ChartColumns.h"

#include <algorithm>
#include <map>

#include "analysis/CellValue.h"
#include "core/Failure.h"
#include "core/RunTable.h"
#include "core/TextNumber.h"

namespace quillon {
namespace {

// Unlike CellValue, this does not count "YES" or "NO"; only a number text places a row on the
// frame axis.
std::optional<double> FrameValue(const std::string& text) {
  try {
    return ToNumber(text);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

bool HoldsANumber(const RunTable& table, int column, int rows) {
  for (int row = 1; row <= rows; ++row)
    if (CellValue(table.Cells(column, row))) return true;
  return false;
}

}  // namespace

int RowsInUse(const RunTable& table) {
  return std::clamp<int>(table.RowCount, 0, RunTable::kMaxRow);
}

int ColumnsInUse(const RunTable& table) {
  return std::clamp<int>(std::min(table.ColumnCount, table.DataColumnCount), 0,
                         RunTable::kMaxColumn);
}

std::vector<ChartColumn> ChartColumns(const RunTable& table) {
  std::vector<ChartColumn> columns;
  std::map<std::string, int> seen;
  const int rows = RowsInUse(table);
  // Columns up to and including kFrameColumn are never offered as curves.
  for (int column = RunTable::kFrameColumn + 1; column <= ColumnsInUse(table); ++column) {
    if (!HoldsANumber(table, column, rows)) continue;
    const ColumnDef& entry = table.Columns(column);
    std::string label =
        entry.Units.empty() ? entry.Header : entry.Header + " (" + entry.Units + ")";
    // seen counts each label. The first "MAP (IHG)" stays bare, the second becomes "MAP (IHG) #2"
    // and the third "MAP (IHG) #3".
    if (const int count = ++seen[label]; count > 1) label += " #" + std::to_string(count);
    columns.push_back({column, entry.Header, entry.Units, std::move(label)});
  }
  return columns;
}

RowPlaces PlaceRows(const RunTable& table) {
  RowPlaces places;
  const int rows = RowsInUse(table);
  bool anyFrame = false;
  for (int row = 1; row <= rows; ++row) {
    std::optional<double> frame;
    // When the FRAME column is not in use, every frame stays empty, which leads to placement by
    // row number below.
    if (ColumnsInUse(table) >= RunTable::kFrameColumn)
      frame = FrameValue(table.Cells(RunTable::kFrameColumn, row));
    anyFrame = anyFrame || frame.has_value();
    places.frames.push_back(frame);
  }
  // A 3-row table with no numeric FRAME gets frames 1, 2 and 3. An empty table keeps byRowNumber
  // false and has no frames.
  if (!anyFrame && rows > 0) {
    places.byRowNumber = true;
    for (int row = 1; row <= rows; ++row) places.frames[static_cast<size_t>(row - 1)] = row;
  }
  return places;
}

}  // namespace quillon
