/*
 * Decides which rows the checks see and in what frame order, and reports each departure as a
 * sentence in skipped. It finds the FRAME column by heading, reads frames with CellValue and
 * leaves out rows without one. It sorts the rows when they are out of order and keeps only the
 * first row of each repeated frame. Without a usable FRAME it numbers the rows as frames 1 to n.
 */
#include "analysis/CheckedRows.h"

#include <algorithm>
#include <optional>

#include "analysis/CellValue.h"
#include "analysis/ChartColumns.h"
#include "analysis/CheckText.h"
#include "core/RunTable.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

constexpr const char* kFrameHeading = "FRAME";

// Returns the first column headed FRAME, or 0 when there is none, which RowsToCheck treats as
// having no frame column.
int FrameColumn(const RunTable& table) {
  for (int column = 1; column <= ColumnsInUse(table); ++column)
    if (table.Columns(column).Header == kFrameHeading) return column;
  return 0;
}

std::string RowsSentence(const std::vector<int>& rows, const std::string& one,
                         const std::string& several) {
  std::vector<std::string> numbers;
  for (const int row : rows) numbers.push_back(std::to_string(row));
  return (rows.size() == 1 ? "Row " : "Rows ") + ListText(numbers) +
         (rows.size() == 1 ? one : several);
}

void NumberRowsAsFrames(int rowCount, CheckedRows& checked) {
  for (int row = 1; row <= rowCount; ++row)
    checked.rows.push_back({row, static_cast<double>(row), std::to_string(row)});
  checked.skipped.push_back(
      "The run has no FRAME column with numbers; its rows are checked as "
      "frames 1 to " +
      std::to_string(rowCount) + ".");
}

}  // namespace

CheckedRows RowsToCheck(const RunTable& table) {
  CheckedRows checked;
  const int rowCount = RowsInUse(table);
  // An empty table gives no rows and no sentence; CheckRun adds its own sentence then.
  if (rowCount == 0) return checked;
  const int frameColumn = FrameColumn(table);
  if (frameColumn == 0) {
    NumberRowsAsFrames(rowCount, checked);
    return checked;
  }

  std::vector<int> noFrame;
  std::optional<size_t> outOfOrder;  // the first row whose frame comes before the one above it
  for (int row = 1; row <= rowCount; ++row) {
    const std::string& cell = table.Cells(frameColumn, row);
    // CellValue reads YES as 1 and NO as 0, so such a cell counts as a frame here.
    const std::optional<double> frame = CellValue(cell);
    if (!frame) {
      noFrame.push_back(row);
      continue;
    }
    // Only the first descent is noted, and it is measured against the previous row that had a
    // frame. Frames 1, 3, 2 in rows 1 to 3 report frame 2 in row 3 following frame 3 in row 2.
    if (!outOfOrder && !checked.rows.empty() && *frame < checked.rows.back().frame)
      outOfOrder = checked.rows.size();
    checked.rows.push_back({row, *frame, std::string(Trim(cell))});
  }
  // When no FRAME cell is readable, the rows fall back to row numbers as if the column were
  // absent. The no-frame sentence is then not added.
  if (checked.rows.empty()) {
    NumberRowsAsFrames(rowCount, checked);
    return checked;
  }
  if (!noFrame.empty())
    checked.skipped.push_back(
        RowsSentence(noFrame, " is not checked: its FRAME is empty or not a number.",
                     " are not checked: their FRAME is empty or not a number."));
  if (outOfOrder) {
    const CheckedRow& later = checked.rows[*outOfOrder];
    const CheckedRow& earlier = checked.rows[*outOfOrder - 1];
    checked.skipped.push_back("The frames are out of order (frame " + later.frameText + " in row " +
                              std::to_string(later.row) + " follows frame " + earlier.frameText +
                              " in row " + std::to_string(earlier.row) +
                              "); they are checked in frame order.");
    // stable_sort keeps rows of equal frame in table order, so the first one printed leads its
    // group for the compaction below.
    std::stable_sort(checked.rows.begin(), checked.rows.end(),
                     [](const CheckedRow& a, const CheckedRow& b) { return a.frame < b.frame; });
  }

  // Of rows with the same frame, the first printed stays.
  std::vector<int> repeats;
  std::string repeated;
  size_t kept = 0;
  // Compacts the rows in place, with kept as the index of the last row kept. A row with the same
  // frame as that row is dropped and its number noted, and the specific sentence names only the
  // first repeat. Frames 5, 5, 6, 6 in rows 1 to 4 keep rows 1 and 3 and list rows 2 and 4.
  for (size_t i = 1; i < checked.rows.size(); ++i) {
    if (checked.rows[i].frame == checked.rows[kept].frame) {
      if (repeats.empty())
        repeated = " is not checked: it repeats frame " + checked.rows[kept].frameText +
                   " of row " + std::to_string(checked.rows[kept].row) + ".";
      repeats.push_back(checked.rows[i].row);
    } else if (++kept != i) {
      checked.rows[kept] = std::move(checked.rows[i]);
    }
  }
  // rows is non-empty here, so kept + 1 is at least 1.
  checked.rows.resize(kept + 1);
  if (!repeats.empty()) {
    // Repeat row numbers are sorted because sorting by frame may have gathered them out of table
    // order.
    std::sort(repeats.begin(), repeats.end());
    checked.skipped.push_back(RowsSentence(
        repeats, repeated, " are not checked: each repeats the frame of an earlier row."));
  }
  return checked;
}

}  // namespace quillon
