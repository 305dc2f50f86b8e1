#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Finding.h"
#include "analysis/UserRule.h"

namespace quillon {

class RunTable;
struct CheckedRows;

// The shared work of the checks: finding a column by its heading, the frames where it breaks a
// limit, and the finding that says so.

// The columns in use headed `heading`: how many there are, how many of them hold a number in a
// checked row, and the first of those (0 when none). A column without a single number is as
// good as absent: the scanner left it empty.
struct HeadedColumn {
  int column = 0;
  int headed = 0;
  int withNumbers = 0;
};
HeadedColumn FindHeaded(const RunTable& table, const CheckedRows& rows, std::string_view heading);

// "Only the first of the 2 columns headed MAP is checked." when more than one holds numbers.
std::optional<std::string> DuplicateSentence(const HeadedColumn& found, std::string_view heading);

// "INJ DC holds no number at frames 3 and 7; those frames are not checked for it." for a column
// with empty or text cells in checked rows.
std::optional<std::string> GapSentence(const RunTable& table, const CheckedRows& rows, int column);

// One column held to one side of a limit, in the frames where another column is above a value.
struct ColumnLimit {
  int column = 0;
  RuleSide side = RuleSide::kAbove;
  double limit = 0;
  bool inclusive = false;  // the limit itself breaks it too
  int whileColumn = 0;     // 0: every frame
  double whileAbove = 0;
};

// The checked rows (indexes into CheckedRows::rows) that break the limit, in frame order, and
// the one furthest past it (the first of equals). A row with no number in either column is left
// out. `at` is empty when none breaks it.
struct Breach {
  std::vector<size_t> at;
  size_t worst = 0;
  double worstValue = 0;
};
Breach ScanColumn(const RunTable& table, const CheckedRows& rows, const ColumnLimit& limit);

// The finding of a breach that is not empty. Its text reads "HEADING VALUE<unit> at frame F
// (frames A–B): meaning", VALUE as the cell shows it; unit is written straight after VALUE.
Finding BreachFinding(CheckKind check, const RunTable& table, const CheckedRows& rows,
                      const ColumnLimit& limit, const Breach& breach, std::string_view unit,
                      std::string_view meaning);

}  // namespace quillon
