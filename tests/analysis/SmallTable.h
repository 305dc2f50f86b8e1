#pragma once

#include <string>
#include <vector>

#include "core/RunTable.h"

namespace quillon {

// A run table as a run log reader leaves it: headings, units and rows of cell texts, the first
// column being FRAME.
inline RunTable SmallTable(const std::vector<std::string>& headings,
                           const std::vector<std::string>& units,
                           const std::vector<std::vector<std::string>>& rows) {
  RunTable table;
  for (size_t k = 0; k < headings.size(); ++k) {
    table.Columns(static_cast<int>(k) + 1).Header = headings[k];
    table.Columns(static_cast<int>(k) + 1).Units = k < units.size() ? units[k] : "";
  }
  table.ColumnCount = static_cast<int16_t>(headings.size());
  table.DataColumnCount = static_cast<int16_t>(headings.size());
  for (const auto& cells : rows) {
    const int row = ++table.RowCount;
    for (size_t k = 0; k < cells.size(); ++k) table.Cells(static_cast<int>(k) + 1, row) = cells[k];
  }
  return table;
}

}  // namespace quillon
