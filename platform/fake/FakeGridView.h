#pragma once

#include <string>
#include <vector>

#include "platform/GridView.h"

namespace quillon {

// Records every grid operation as one line of text, e.g. "Define 2 19 1 1 FRAME | ... | ",
// "SetCellText 1 2 2400", "SetCellFlags 1", "SetCellFlag 1 2 <text>", so a test can compare the
// whole sequence.
class FakeGridView : public GridView {
 public:
  void Reset() override;
  void Define(int16_t rows, int16_t columns, bool showHeadings, bool fitColumns,
              const std::string& headerText) override;
  void SetRedraw(bool redraw) override;
  void SetCellText(int32_t row, int32_t column, const std::string& text) override;
  // One line per flag: "SetCellFlag 18 5 INJ DC ...".
  void SetCellFlags(std::vector<CellFlag> flags) override;

  std::vector<std::string> calls;
};

}  // namespace quillon
