#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillon {

class RunTable;

// A run table column that can be drawn: it holds at least one number.
struct ChartColumn {
  int column = 0;       // run table column number, from 1
  std::string heading;  // Header of the entry
  std::string units;    // Units of the entry
  std::string label;  // "MAP (IHG)", unique within the run; names the column in lists and settings
};

// The columns that hold at least one number, in table order, FRAME left out. Duplicate
// heading and unit pairs get " #2", " #3" ... so each label names one column.
std::vector<ChartColumn> ChartColumns(const RunTable& table);

// Where each row lies on the frame axis, index 0 for row 1. A row whose FRAME is no number
// has no place. When no row has a numeric FRAME at all, rows are placed by their number so the
// run can still be drawn.
struct RowPlaces {
  std::vector<std::optional<double>> frames;
  bool byRowNumber = false;
};
RowPlaces PlaceRows(const RunTable& table);

// Rows, headings and data columns in use, within the table's bounds (counts may run past them
// after a failed capture, or differ after a read).
int RowsInUse(const RunTable& table);
int ColumnsInUse(const RunTable& table);

}  // namespace quillon
