/*
 * Turns each grid call into one line appended to calls, with numbers in decimal and each flag on
 * its own line after a count line.
 */
#include "platform/fake/FakeGridView.h"

namespace quillon {

void FakeGridView::Reset() { calls.push_back("Reset"); }

void FakeGridView::Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
                          const std::string& headerText) {
  // Booleans print as 1 or 0, so Define(2, 19, true, true, "H") records "Define 2 19 1 1 H".
  calls.push_back("Define " + std::to_string(rows) + ' ' + std::to_string(columns) + ' ' +
                  std::to_string(showHeadings) + ' ' + std::to_string(fitColumns) + ' ' +
                  headerText);
}

void FakeGridView::SetRedraw(bool redraw) {
  calls.push_back("SetRedraw " + std::to_string(redraw));
}

void FakeGridView::SetCellText(int32_t row, int32_t column, const std::string& text) {
  calls.push_back("SetCellText " + std::to_string(row) + ' ' + std::to_string(column) + ' ' + text);
}

void FakeGridView::SetCellFlags(std::vector<CellFlag> flags) {
  // The count line comes first, so a test sees an empty flag list as "SetCellFlags 0" alone.
  calls.push_back("SetCellFlags " + std::to_string(flags.size()));
  for (const CellFlag& flag : flags) {
    calls.push_back("SetCellFlag " + std::to_string(flag.row) + ' ' + std::to_string(flag.column) +
                    ' ' + flag.text);
  }
}

}  // namespace quillon
