#include "platform/FillGrid.h"

#include <algorithm>
#include <cstdint>

#include "core/Guard.h"
#include "core/RunTable.h"
#include "platform/GridHeadings.h"
#include "platform/GridView.h"

namespace quillon {
namespace {

// A failed read or capture can leave RowCount at 101 or ColumnCount at 81; there is nothing
// behind those, so the grid stops at the table's real bounds.
int16_t Shown(int16_t count, int last) {
  return static_cast<int16_t>(std::clamp<int>(count, 0, last));
}

}  // namespace

std::string GridHeaderText(const RunTable& table) {
  std::string header;
  for (int c = 1; c <= Shown(table.ColumnCount, RunTable::kMaxColumn); ++c) {
    header += HeaderTextOf(table.Columns(c).Header);
    header += " | ";
  }
  return header;
}

void FillGrid(const RunTable& table, GridView& grid, Reporter& reporter) {
  const bool filled = Guard(reporter, "FillGrid", [&] {
    const int16_t rows = Shown(table.RowCount, RunTable::kMaxRow);
    const int16_t columns = Shown(table.ColumnCount, RunTable::kMaxColumn);
    const int16_t dataColumns = Shown(table.DataColumnCount, RunTable::kMaxColumn);
    const std::string header = GridHeaderText(table);
    grid.Reset();
    grid.Define(rows, columns, true, true, header);
    grid.SetRedraw(false);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= dataColumns; ++c) grid.SetCellText(r, c, table.Cells(c, r));
    }
    grid.SetRedraw(true);
  });
  if (!filled) grid.SetRedraw(true);
}

}  // namespace quillon
