#pragma once

#include <string>
#include <vector>

namespace quillon {

class RunTable;

struct CheckedRow {
  int row = 0;
  double frame = 0;
  std::string frameText;  // as the grid shows it, blanks trimmed
};

// The rows of a pass the checks look at, in frame order, and the sentences that say which rows
// were left out. A row whose FRAME is no number is left out, as is a row that repeats an earlier
// row's frame (the earlier row is kept); rows out of order are checked in frame order. A run
// without a FRAME column, or with no number in it, counts its rows as frames 1, 2, ...
struct CheckedRows {
  std::vector<CheckedRow> rows;
  std::vector<std::string> skipped;
};

CheckedRows RowsToCheck(const RunTable& table);

}  // namespace quillon
