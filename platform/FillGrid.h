#pragma once

#include <string>

namespace quillon {

class GridView;
class Reporter;
class RunTable;

// Each column's Header followed by " | ", the last one included: "FRAME | RPM | ... | VAC | ".
// A bar inside a heading is doubled, so it stays inside its own column.
std::string GridHeaderText(const RunTable& table);

// Shows the run table in the grid: headings for entries 1 to ColumnCount, then the cells of
// rows 1 to RowCount, columns 1 to DataColumnCount. A table left past its bounds by a failed
// read or capture is shown up to its last real row (100) and column (80). Guarded under
// "FillGrid"; drawing resumes also after a failure.
void FillGrid(const RunTable& table, GridView& grid, Reporter& reporter);

}  // namespace quillon
