#include <gtest/gtest.h>

#include <QHeaderView>

#include "GridHeadings.h"
#include "GridHeadingsShown.h"
#include "QtFileDialogs.h"
#include "QtGridView.h"

namespace quillon {
namespace {

TEST(SplitHeaderTextTest, SplitsAtBarsTrimsBlanksAndDropsTheEmptyTail) {
  const struct {
    const char* text;
    std::vector<std::string> headings;
  } cases[] = {
      {"FRAME | RPM | ", {"FRAME", "RPM"}},
      {"FRAME | RPM", {"FRAME", "RPM"}},
      {"", {}},
      {" | ", {""}},
      {"INJ PW | | CHG TMP | ", {"INJ PW", "", "CHG TMP"}},
      {"\tA | ", {"\tA"}},  // only blanks are trimmed
  };
  for (const auto& c : cases) EXPECT_EQ(SplitHeaderText(c.text), c.headings) << c.text;
}

TEST(QtGridViewTest, StartsInItsDesignShape) {
  const QtGridView grid;
  EXPECT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(GridHeadingsShown(grid), QStringList(5, QString()));
  EXPECT_TRUE(grid.horizontalHeader()->font().bold());
  EXPECT_FALSE(grid.font().bold());
  EXPECT_TRUE(grid.showGrid());
}

TEST(QtGridViewTest, ShowsDefinedHeadingsAndIgnoresCellsOutsideTheGrid) {
  QtGridView grid;
  grid.Reset();
  EXPECT_EQ(grid.rowCount(), 0);
  EXPECT_EQ(grid.columnCount(), 0);

  grid.Define(2, 3, true, true, "FRAME | RPM | ");
  grid.SetRedraw(false);
  grid.SetCellText(1, 1, "-30");
  grid.SetCellText(2, 3,
                   "\xb0"
                   "F");             // Latin-1 degree sign
  grid.SetCellText(1, 4, "beyond");  // more data columns than headings
  grid.SetCellText(3, 1, "beyond");
  grid.SetCellText(0, 1, "beyond");
  grid.SetRedraw(true);

  EXPECT_EQ(GridHeadingsShown(grid), (QStringList{"FRAME", "RPM", ""}));
  EXPECT_FALSE(grid.horizontalHeader()->isHidden());
  ASSERT_EQ(grid.rowCount(), 2);
  ASSERT_EQ(grid.columnCount(), 3);
  EXPECT_EQ(grid.item(0, 0)->text(), "-30");
  EXPECT_EQ(grid.item(1, 2)->text(), QString::fromUtf8("\xc2\xb0"
                                                       "F"));
  EXPECT_TRUE(grid.updatesEnabled());

  // A header text longer than the columns is cut, and the rows it defines are empty.
  grid.Define(1, 1, true, true, "FRAME | RPM | ");
  EXPECT_EQ(GridHeadingsShown(grid), QStringList{"FRAME"});
  EXPECT_EQ(grid.item(0, 0), nullptr);
}

TEST(QtNameFiltersTest, TurnsDescriptionAndPatternPairsIntoQtFilters) {
  EXPECT_EQ(QtNameFilters("Text Files (*.csv)|*.csv|All Files (*.*)|*.*"),
            (QStringList{"Text Files (*.csv)", "All Files (*)"}));  // every file, dot or not
  EXPECT_EQ(QtNameFilters("Run logs|*.csv;*.txt"), QStringList{"Run logs (*.csv *.txt)"});
}

}  // namespace
}  // namespace quillon
