#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// A cell that broke a limit, row and column from 1 as in SetCellText, and what it broke, in a
// sentence for the racer (UTF-8).
struct CellFlag {
  int32_t row = 0;
  int32_t column = 0;
  std::string text;

  bool operator==(const CellFlag&) const = default;
};

// The grid that shows the run table. The program asks no more of it than these operations.
class GridView {
 public:
  virtual ~GridView() = default;

  // Empties the grid.
  virtual void Reset() = 0;
  // A heading row taken in order from the header text ("FRAME | RPM | ... | VAC | ") above the
  // given number of empty data rows. showHeadings shows that row; fitColumns sizes the columns
  // to their contents whenever drawing resumes. The program always passes true for both.
  virtual void Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
                      const std::string& headerText) = 0;
  // false: changes are not drawn; true: drawing resumes with the current content.
  virtual void SetRedraw(bool redraw) = 0;
  // Row and column count from 1. Cells outside the defined rows and columns are ignored.
  virtual void SetCellText(int32_t row, int32_t column, const std::string& text) = 0;
  // Marks the cells that broke a limit, replacing the marks before; Reset and Define clear them.
  // Cells outside the defined rows and columns are ignored.
  virtual void SetCellFlags(std::vector<CellFlag> flags) = 0;
};

}  // namespace quillon
