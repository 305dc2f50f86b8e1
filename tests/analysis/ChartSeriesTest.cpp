/*
 * Tests how a run table becomes chart data. ChartColumns picks the columns that hold a number and
 * gives each a unique label, PlaceRows gives each row a place on the frame axis, and BuildSeries
 * uses those places to turn one column into segments of points. Labels and Points flatten the
 * results to text so cases compare as strings. Other cases check that counts set past the stored
 * cells stay within bounds.
 */
#include "analysis/ChartSeries.h"

#include <gtest/gtest.h>

#include <optional>

#include "analysis/ChartColumns.h"
#include "core/RunTable.h"
#include "tests/RestrictFalseAlarm.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

std::vector<std::string> Labels(const std::vector<ChartColumn>& columns) {
  std::vector<std::string> labels;
  for (const ChartColumn& column : columns) labels.push_back(column.label);
  return labels;
}

// (frame, value, row) of every point, segments separated by a "|" entry.
std::string Points(const ChartSeries& series) {
  std::string text;
  for (const auto& segment : series.segments) {
    // The separator goes only between segments, so one unbroken series has none and an empty
    // series gives "".
    if (!text.empty()) text += " | ";
    for (const ChartPoint& point : segment) {
      QUILLON_RESTRICT_FALSE_ALARM_BEGIN
      text += "(" + std::to_string(static_cast<int>(point.frame)) + "," +
              std::to_string(point.value).substr(0, 4) + ",r" + std::to_string(point.row) + ")";
      QUILLON_RESTRICT_FALSE_ALARM_END
    }
  }
  return text;
}

TEST(ChartColumnsTest, OffersColumnsHoldingANumberWithUniqueLabels) {
  // The two MAP columns in IHG get "MAP (IHG)" and "MAP (IHG) #2". MAP in V differs by its unit
  // and needs no suffix. KNK? is offered because it reads YES and NO as numbers.
  const RunTable table = SmallTable({"FRAME", "RPM", "MAP", "KNK?", "NOTE", "MAP", "INJ DC", "MAP"},
                                    {"", "", "V", "", "", "IHG", "%", "IHG"},
                                    {{"1", "2400", "1.5", "NO", "x", "30", "N/A", ""},
                                     {"2", "", "", "YES", "", "31", "N/A", "7"}});
  // FRAME is the axis; NOTE and INJ DC hold no number; KNK? does (YES and NO).
  EXPECT_EQ(Labels(ChartColumns(table)),
            (std::vector<std::string>{"RPM", "MAP (V)", "KNK?", "MAP (IHG)", "MAP (IHG) #2"}));
}

TEST(ChartColumnsTest, StaysWithinTheTableAndTheShorterCount) {
  RunTable headed = SmallTable({"FRAME", "RPM", "O2"}, {}, {{"1", "2400", "0.5"}});
  headed.DataColumnCount = 2;  // a first data line shorter than the header line
  EXPECT_EQ(Labels(ChartColumns(headed)), std::vector<std::string>{"RPM"});

  // Counts left past the bounds by a capture that overflowed.
  RunTable overfull = SmallTable({"FRAME", "RPM"}, {}, {{"1", "2400"}});
  // RowCount and ColumnCount are set past what the table holds. Only RPM is still offered, and
  // PlaceRows yields 100 frames, not 101.
  overfull.RowCount = 101;
  overfull.ColumnCount = 81;
  overfull.DataColumnCount = 81;
  EXPECT_EQ(Labels(ChartColumns(overfull)), std::vector<std::string>{"RPM"});
  EXPECT_EQ(PlaceRows(overfull).frames.size(), 100u);

  // A default RunTable gives no columns and no frames.
  EXPECT_TRUE(ChartColumns(RunTable{}).empty());
  EXPECT_TRUE(PlaceRows(RunTable{}).frames.empty());
}

TEST(PlaceRowsTest, FramesByValueTextHasNoPlaceAndNoFrameAtAllFallsBackToRows) {
  const struct {
    std::vector<std::string> frames;
    std::vector<std::optional<double>> places;
    bool byRow;
  } cases[] = {
      {{"-30", "-29", " 5 "}, {-30, -29, 5}, false},
      {{"3", "X", "", "1"}, {3, std::nullopt, std::nullopt, 1}, false},
      {{"YES", "7"}, {std::nullopt, 7}, false},  // a knock flag is no frame number
      {{"A", "B", ""}, {1, 2, 3}, true},
      {{}, {}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& frame : c.frames) rows.push_back({frame, "1"});
    // A padded " 5 " reads as 5, while empty text, letters and a YES flag have no place. Only when
    // no frame is a number at all are rows placed as 1, 2, 3 and byRowNumber set. An empty table
    // is not by row number.
    const RowPlaces places = PlaceRows(SmallTable({"FRAME", "RPM"}, {}, rows));
    EXPECT_EQ(places.frames, c.places) << testing::PrintToString(c.frames);
    EXPECT_EQ(places.byRowNumber, c.byRow) << testing::PrintToString(c.frames);
  }
}

TEST(BuildSeriesTest, PointsInFrameOrderCutAtCellsWithoutAValue) {
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> rows;  // frame, value
    std::string points;
  } cases[] = {
      {"one piece", {{"1", "10"}, {"2", "20"}}, "(1,10.0,r1)(2,20.0,r2)"},
      {"empty, text and N/A are gaps, never zero",
       {{"1", "10"}, {"2", ""}, {"3", "30"}, {"4", "N/A"}, {"5", "50"}, {"6", "x"}},
       "(1,10.0,r1) | (3,30.0,r3) | (5,50.0,r5)"},
      {"knock flags", {{"1", "NO"}, {"2", "YES"}}, "(1,0.00,r1)(2,1.00,r2)"},
      {"unordered frames are placed by value",
       {{"3", "30"}, {"1", "10"}, {"2", "20"}},
       "(1,10.0,r2)(2,20.0,r3)(3,30.0,r1)"},
      {"repeated frames keep table order",
       {{"1", "10"}, {"1", "11"}, {"0", "5"}},
       "(0,5.00,r3)(1,10.0,r1)(1,11.0,r2)"},
      {"a row without a frame is left out, not a gap",
       {{"1", "10"}, {"?", "99"}, {"2", "20"}},
       "(1,10.0,r1)(2,20.0,r3)"},
      {"no numbers at all", {{"1", ""}, {"2", "N/A"}}, ""},
  };
  for (const auto& c : cases) {
    const RunTable table = SmallTable({"FRAME", "RPM"}, {}, c.rows);
    // Column 2 holds the values. A cell without a number ends a segment, while a row without a
    // frame is dropped and causes no cut. Rows are numbered from 1, and equal frames keep table
    // order.
    EXPECT_EQ(Points(BuildSeries(table, PlaceRows(table), 2)), c.points) << c.name;
  }
}

}  // namespace
}  // namespace quillon
