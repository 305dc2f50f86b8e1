/*
 * Tests RowsToCheck, which picks the rows the checks read. It keeps one row per frame number,
 * sorted by frame, and adds a sentence to skipped for each kind of row it leaves out or reorders.
 * Order renders the picked rows as "row:frameText", and Frames builds a FRAME/RPM table from frame
 * texts.
 */
#include "analysis/CheckedRows.h"

#include <gtest/gtest.h>

#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// The rows checked, as "row:frame" in the order they are checked.
std::vector<std::string> Order(const CheckedRows& checked) {
  std::vector<std::string> order;
  for (const CheckedRow& row : checked.rows)
    order.push_back(std::to_string(row.row) + ":" + row.frameText);
  return order;
}

RunTable Frames(const std::vector<std::string>& frames) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& frame : frames) rows.push_back({frame, "1"});
  return SmallTable({"FRAME", "RPM"}, {}, rows);
}

TEST(RowsToCheck, EachFrameOnceInFrameOrderWithWhatWasLeftOut) {
  const struct {
    const char* name;
    RunTable table;
    std::vector<std::string> order;
    std::vector<std::string> skipped;
  } cases[] = {
      {"in order, blanks trimmed", Frames({"-1", " 0 ", "1"}), {"1:-1", "2:0", "3:1"}, {}},
      {"out of order",
       Frames({"1", "2", "10", "4", "5"}),
       {"1:1", "2:2", "4:4", "5:5", "3:10"},
       {"The frames are out of order (frame 4 in row 4 follows frame 10 in row 3); they are "
        "checked in frame order."}},
      {"repeated once",
       Frames({"1", "2", "2", "3"}),
       {"1:1", "2:2", "4:3"},
       {"Row 3 is not checked: it repeats frame 2 of row 2."}},
      {"repeated twice",
       Frames({"1", "1", "1", "2"}),
       {"1:1", "4:2"},
       {"Rows 2 and 3 are not checked: each repeats the frame of an earlier row."}},
      // The first row printed keeps the frame, even where it sorts after the repeat's neighbour.
      {"out of order and repeated",
       Frames({"5", "1", "5"}),
       {"2:1", "1:5"},
       {"The frames are out of order (frame 1 in row 2 follows frame 5 in row 1); they are "
        "checked in frame order.",
        "Row 3 is not checked: it repeats frame 5 of row 1."}},
      {"empty and text frames",
       Frames({"1", "", "x7", "4"}),
       {"1:1", "4:4"},
       {"Rows 2 and 3 are not checked: their FRAME is empty or not a number."}},
      {"no FRAME column",
       SmallTable({"RPM"}, {}, {{"1"}, {"2"}, {"3"}}),
       {"1:1", "2:2", "3:3"},
       {"The run has no FRAME column with numbers; its rows are checked as frames 1 to 3."}},
      {"no number under FRAME",
       Frames({"a", ""}),
       {"1:1", "2:2"},
       {"The run has no FRAME column with numbers; its rows are checked as frames 1 to 2."}},
      {"no rows", Frames({}), {}, {}},
  };
  for (const auto& c : cases) {
    // Out-of-order frames are reported once, naming the first drop (frame 4 after 10). When a
    // frame repeats, the earlier table row keeps it.
    const CheckedRows checked = RowsToCheck(c.table);
    EXPECT_EQ(Order(checked), c.order) << c.name;
    EXPECT_EQ(checked.skipped, c.skipped) << c.name;
  }
}

TEST(RowsToCheck, ManyRowsLeftOutAreCountedPastTheFirstFive) {
  // Rows 2 to 8, seven in all, repeat frame 1. The sentence names the first five and counts the
  // other 2.
  const CheckedRows checked = RowsToCheck(Frames({"1", "1", "1", "1", "1", "1", "1", "1"}));
  EXPECT_EQ(checked.skipped, std::vector<std::string>{"Rows 2, 3, 4, 5, 6 and 2 more are not "
                                                      "checked: each repeats the frame of an "
                                                      "earlier row."});
}

}  // namespace
}  // namespace quillon
