/*
 * Checks CursorReadout, which names the frame or row under the cursor in a heading label and lists
 * that row's values in a table, one table row per charted column. Without a position it shows a
 * hint and an empty table. With a compared run it fills two more table columns, the compared value
 * and the difference, which ShowCompareColumns shows or hides.
 */
#include "ui/chart/CursorReadout.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTableWidget>

#include "analysis/ChartModel.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

QString Cell(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

TEST(CursorReadoutTest, NamesTheFrameOrRowUnderTheCursorAndEmptiesWithoutOne) {
  QWidget parent;
  CursorReadout readout(parent);
  // No FRAME holds a number: the run is placed by row number.
  const RunTable byRow = SmallTable({"FRAME", "RPM", "BOOST"}, {"", "", "PSI"},
                                    {{"A", "3000", "5"}, {"B", "3100", "6"}});
  const ChartModel rows = BuildChart(byRow, nullptr, {});
  // Position 2 on a run placed by row picks the second row: RPM 3100 and BOOST 6 fill the table's
  // two rows, with the value in column 1.
  readout.Show(rows, byRow, nullptr, 2);
  EXPECT_EQ(readout.Heading().text(), "Row 2");
  ASSERT_EQ(readout.Table().rowCount(), 2);
  EXPECT_EQ(Cell(readout.Table(), 0, 1), "3100");
  EXPECT_EQ(Cell(readout.Table(), 1, 1), "6");

  // Without a position the heading turns into a hint and the table is emptied.
  readout.Show(rows, byRow, nullptr, std::nullopt);
  EXPECT_EQ(readout.Heading().text(), "Row: move the mouse over the panes");
  EXPECT_EQ(readout.Table().rowCount(), 0);

  const RunTable byFrame = SmallTable({"FRAME", "RPM"}, {}, {{"-0.5", "3000"}});
  const RunTable compare = SmallTable({"FRAME", "RPM"}, {}, {{"-0.5", "2950"}});
  readout.ShowCompareColumns(true);
  // The fractional frame -0.5 is matched exactly, and the heading shows it as written.
  readout.Show(BuildChart(byFrame, &compare, {}), byFrame, &compare, -0.5);
  EXPECT_EQ(readout.Heading().text(), "Frame -0.5");
  ASSERT_EQ(readout.Table().rowCount(), 1);
  EXPECT_EQ(Cell(readout.Table(), 0, 2), "2950");
  // The difference column holds the compared value minus the current one: 2950 - 3000 = -50.
  EXPECT_EQ(Cell(readout.Table(), 0, 3), "-50");
  EXPECT_FALSE(readout.Table().isColumnHidden(3));
  // Hiding the compare columns hides both the compared value and the difference.
  readout.ShowCompareColumns(false);
  EXPECT_TRUE(readout.Table().isColumnHidden(2));
  EXPECT_TRUE(readout.Table().isColumnHidden(3));
}

}  // namespace
}  // namespace quillon
