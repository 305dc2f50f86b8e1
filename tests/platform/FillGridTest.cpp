/*
 * Tests FillGrid, which copies a RunTable into a grid view. It resets the grid, defines its size
 * and headings, turns drawing off, sets every cell row by row, and turns drawing back on.
 * FakeGridView records each call as a string, so most tests compare the exact sequence of calls. A
 * failing subclass checks how errors are reported, and a real Qt view checks how headings appear.
 */
#include <gtest/gtest.h>

#include "core/Failure.h"
#include "core/RunTable.h"
#include "platform/FillGrid.h"
#include "platform/fake/FakeGridView.h"
#include "platform/qt/QtGridView.h"
#include "tests/GridHeadingsShown.h"
#include "tests/RecordingReporter.h"
#include "tests/RestrictFalseAlarm.h"

namespace quillon {
namespace {

const std::string kStandardHeader =
    "FRAME | RPM | SPEED | MAP | BOOST | KNK? | KNK#1 | KNK#2 | KNK#3 | KNK#4 | O2 | ADV | "
    "INJ PW | INJ DC | CHG TMP | COOLANT | TPS V | MAP | VAC | ";

class FillGridTest : public ::testing::Test {
 protected:
  // ClearArrays leaves the table with no rows, so Define gets 0 rows unless a test sets RowCount.
  FillGridTest() { ClearArrays(table, reporter); }

  RunTable table;
  RecordingReporter reporter;
  FakeGridView grid;
};

TEST_F(FillGridTest, DefinesTheHeadingsThenSetsEachCellRowByRowWithoutDrawing) {
  table.RowCount = 2;
  // Cells takes the column first and the row second: Cells(1, 2) shows up below as "SetCellText 2
  // 1".
  table.Cells(1, 1) = "-30";
  table.Cells(2, 1) = "2400";
  table.Cells(1, 2) = "-29";
  table.Cells(19, 2) = "0.0";

  FillGrid(table, grid, reporter);

  // Four fixed calls (Reset, Define and the two SetRedraw calls) plus one SetCellText per cell: 2
  // rows times 19 columns makes 38, so 42 in all.
  ASSERT_EQ(grid.calls.size(), 4u + 2 * 19);
  EXPECT_EQ(grid.calls[0], "Reset");
  EXPECT_EQ(grid.calls[1], "Define 2 19 1 1 " + kStandardHeader);
  EXPECT_EQ(grid.calls[2], "SetRedraw 0");
  EXPECT_EQ(grid.calls[3], "SetCellText 1 1 -30");
  EXPECT_EQ(grid.calls[4], "SetCellText 1 2 2400");
  // Cells never set are still sent, as empty text.
  EXPECT_EQ(grid.calls[5], "SetCellText 1 3 ");
  // Index 22 comes after 3 opening calls and the 19 cells of row 1, so it is the first cell of row
  // 2.
  EXPECT_EQ(grid.calls[22], "SetCellText 2 1 -29");
  EXPECT_EQ(grid.calls[40], "SetCellText 2 19 0.0");
  EXPECT_EQ(grid.calls.back(), "SetRedraw 1");
  EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(FillGridTest, TableWithoutRowsShowsOnlyTheHeadings) {
  FillGrid(table, grid, reporter);

  EXPECT_EQ(grid.calls, (std::vector<std::string>{"Reset", "Define 0 19 1 1 " + kStandardHeader,
                                                  "SetRedraw 0", "SetRedraw 1"}));
}

// A read or capture that ran past the table leaves RowCount at 101 and ColumnCount at 81.
TEST_F(FillGridTest, TableLeftPastItsBoundsShowsEveryRealRowAndColumn) {
  table.RowCount = 101;
  table.ColumnCount = 81;
  table.DataColumnCount = 80;
  table.Cells(80, 100) = "last";

  FillGrid(table, grid, reporter);

  EXPECT_TRUE(reporter.boxes.empty());
  // RowCount 101 and ColumnCount 81 must give only 100 rows by 80 columns, that is 8000
  // SetCellText calls.
  ASSERT_EQ(grid.calls.size(), 4u + 100 * 80);
  EXPECT_EQ(grid.calls[1].substr(0, 16), "Define 100 80 1 ");
  // The last real cell, row 100 column 80, is the call just before SetRedraw 1.
  EXPECT_EQ(grid.calls[grid.calls.size() - 2], "SetCellText 100 80 last");
  EXPECT_EQ(grid.calls.back(), "SetRedraw 1");
}

// A grid that fails when the given cell is set, as a component refusing a value would.
class FailingGridView : public FakeGridView {
 public:
  void SetCellText(int32_t row, int32_t column, const std::string& text) override {
    // Throwing only at row 2, column 1 lets all of row 1 succeed first.
    if (row == 2 && column == 1) throw Failure::OutOfRange();
    FakeGridView::SetCellText(row, column, text);
  }
};

TEST_F(FillGridTest, FailureKeepsTheCellsSetSoFarAndResumesDrawing) {
  table.RowCount = 2;
  table.Cells(1, 1) = "-30";
  FailingGridView failing;

  FillGrid(table, failing, reporter);

  ASSERT_EQ(reporter.boxes.size(), 1u);
  EXPECT_EQ(reporter.boxes[0].title, "QuillonError");
  EXPECT_EQ(reporter.boxes[0].text, "FillGrid, error: 9 Occurred.  Subscript out of range");
  // There are 3 opening calls, the 19 cells of row 1 and SetRedraw 1. The throwing cell is not
  // recorded and no later cell is set, yet drawing is still turned back on after the failure is
  // reported.
  ASSERT_EQ(failing.calls.size(), 3u + 19 + 1);
  EXPECT_EQ(failing.calls[3], "SetCellText 1 1 -30");
  EXPECT_EQ(failing.calls[21], "SetCellText 1 19 ");
  EXPECT_EQ(failing.calls.back(), "SetRedraw 1");
}

// A heading holding a bar, from a run log written elsewhere, shifted every later heading.
TEST_F(FillGridTest, AHeadingHoldingABarKeepsItsOwnColumn) {
  table.ColumnCount = 5;
  QUILLON_RESTRICT_FALSE_ALARM_BEGIN
  table.Columns(2).Header = "|";
  table.Columns(3).Header = "A|B";
  table.Columns(4).Header = "C|";
  table.Columns(5).Header = "|D";
  QUILLON_RESTRICT_FALSE_ALARM_END
  QtGridView shown;

  FillGrid(table, shown, reporter);

  // Each heading, bars included, stays in its own column, and column 1 keeps the standard FRAME
  // heading.
  EXPECT_EQ(GridHeadingsShown(shown), (QStringList{"FRAME", "|", "A|B", "C|", "|D"}));
  EXPECT_TRUE(reporter.boxes.empty());
}

}  // namespace
}  // namespace quillon
