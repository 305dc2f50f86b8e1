/*
 * Tests building a chart from a current run and an optional compared run. The frames of both runs
 * are merged and sorted, panes follow the current run's columns, and compared columns are found by
 * label. The readout at a frame gives the current, compared and difference texts. Also covers
 * snapping to the nearest frame and the formatting of differences.
 */
#include "analysis/ChartModel.h"

#include <gtest/gtest.h>

#include "analysis/FrameReadout.h"
#include "core/RunTable.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Flattens the readout lines to "label=current|compare|difference;" so a whole readout compares as
// one string. An empty part shows as nothing between the bars.
std::string Readout(const std::vector<ReadoutLine>& lines) {
  std::string text;
  for (const ReadoutLine& line : lines)
    text += line.label + "=" + line.current + "|" + line.compare + "|" + line.difference + ";";
  return text;
}

TEST(ChartModelTest, TwoRunsMeetOnFrameValuesAndMatchColumnsByLabel) {
  const RunTable current = SmallTable(
      {"FRAME", "RPM", "BOOST", "O2"}, {"", "", "PSI", "V"},
      {{"-1", "3000", "10.5", "0.8"}, {"0", "3500", "12.25", "0.9"}, {"1", "4000", "", "0.7"}});
  // Other frames, another column order, a column the current run lacks and none of O2.
  const RunTable compare = SmallTable(
      {"FRAME", "BOOST", "RPM", "EGT"}, {"", "PSI", "", "F"},
      {{"1", "13.0", "4100", "1400"}, {"2", "14", "4300", "1450"}, {"0", "11.5", "3400", "1380"}});
  const ChartModel model = BuildChart(current, &compare, {});
  EXPECT_EQ(model.frames, (std::vector<double>{-1, 0, 1, 2}));
  ASSERT_EQ(model.panes.size(), 3u);  // RPM; BOOST; O2
  const ChartCurve& boost = model.panes[1].curves[0];
  // compareColumn counts from 1, so FRAME is 1 and BOOST is 2 in the compared table. 0 marks a
  // label the compared run lacks, as O2 shows below.
  EXPECT_EQ(boost.compareColumn, 2);
  ASSERT_EQ(boost.compare.segments.size(), 1u);
  EXPECT_EQ(boost.compare.segments[0].front().frame, 0);  // placed by value, not by row
  EXPECT_EQ(model.panes[2].curves[0].compareColumn, 0);
  EXPECT_TRUE(model.panes[2].curves[0].compare.Empty());

  // At frame 1 the current BOOST cell is empty, so no difference is given. Frame 2 exists only in
  // the compared run and frame -1 only in the current one. At frame 0 the difference is compare
  // minus current: 3400 − 3500 = -100.
  const struct {
    double frame;
    std::string readout;
  } cases[] = {
      {0, "RPM=3500|3400|-100;BOOST (PSI)=12.25|11.5|-0.75;O2 (V)=0.9||;"},
      {1, "RPM=4000|4100|+100;BOOST (PSI)=|13.0|;O2 (V)=0.7||;"},
      {2, "RPM=|4300|;BOOST (PSI)=|14|;O2 (V)=||;"},
      {-1, "RPM=3000||;BOOST (PSI)=10.5||;O2 (V)=0.8||;"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Readout(ReadoutAt(model, current, &compare, c.frame)), c.readout) << c.frame;

  // Without a compared run the readout holds the current values only.
  const ChartModel alone = BuildChart(current, nullptr, {});
  EXPECT_EQ(alone.frames, (std::vector<double>{-1, 0, 1}));
  EXPECT_EQ(Readout(ReadoutAt(alone, current, nullptr, 0)),
            "RPM=3500||;BOOST (PSI)=12.25||;O2 (V)=0.9||;");
}

// Both rows have frame 5. The model keeps that frame once, and RowAtFrame gives 1, the first row,
// whose RPM 100 the readout shows. It gives 0 for frame 6, which the run lacks.
TEST(ChartModelTest, RepeatedFramesReadTheFirstRowAndAnEmptyRunHasNoFrames) {
  const RunTable current = SmallTable({"FRAME", "RPM"}, {}, {{"5", "100"}, {"5", "200"}});
  const ChartModel model = BuildChart(current, &current, {});
  EXPECT_EQ(model.frames, std::vector<double>{5});
  EXPECT_EQ(RowAtFrame(model.currentPlaces, 5), 1);
  EXPECT_EQ(RowAtFrame(model.currentPlaces, 6), 0);
  EXPECT_EQ(Readout(ReadoutAt(model, current, &current, 5)), "RPM=100|100|0;");

  RunTable empty = SmallTable({"FRAME", "RPM"}, {}, {});
  const ChartModel none = BuildChart(empty, nullptr, {});
  EXPECT_TRUE(none.Empty());
  EXPECT_TRUE(none.panes.empty());
}

TEST(NearestFrameTest, SnapsToTheClosestFrameOfEitherRun) {
  ChartModel model;
  model.frames = {-30, -29, 0, 10};
  const std::pair<double, double> cases[] = {
      {-100, -30}, {-29.4, -29}, {-29.6, -30}, {-29.5, -30},  // a tie goes to the lower
      {4, 0},      {6, 10},      {10, 10},     {1e9, 10},
  };
  for (const auto& [x, frame] : cases) EXPECT_EQ(NearestFrame(model, x), frame) << x;
  // With no frames there is nothing to snap to, so x comes back unchanged.
  EXPECT_EQ(NearestFrame(ChartModel{}, 3.5), 3.5);
}

TEST(DifferenceTextTest, CompareMinusCurrentAtTheFinerPrecision) {
  const struct {
    const char* current;
    const char* compare;
    const char* difference;
  } cases[] = {
      {"13.04", "12.91", "-0.13"}, {"4800", "4850", "+50"}, {"2.5", "2.50", "0.00"},
      {"7", "7.25", "+0.25"},      {"NO", "YES", "+1"},     {"", "3", ""},
      {"N/A", "21.1", ""},         {"0.1", "0.3", "+0.2"},  {"-5", "-5", "0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DifferenceText(c.current, c.compare), c.difference)
        << c.current << " / " << c.compare;
}

}  // namespace
}  // namespace quillon
