/*
 * Checks which logbook columns show under a stored ColumnChoice and the tip each heading carries.
 * ShowLogbookColumn takes a column, whether to show it and the current choice, and returns the new
 * choice, which LogbookColumnShown then reads. The choice keeps headings, not column numbers, and
 * holds only departures from the default.
 */
#include "analysis/LogbookColumnChoice.h"

#include <gtest/gtest.h>

#include "analysis/LogbookColumns.h"
#include "analysis/LogbookHeadingTip.h"

namespace quillon {
namespace {

// Walks every column index in order, so each expected list is in ascending column order.
std::vector<int> Hidden(const ColumnChoice& choice) {
  std::vector<int> hidden;
  for (int column = 0; column < kLogColumnCount; ++column)
    if (!LogbookColumnShown(column, choice)) hidden.push_back(column);
  return hidden;
}

TEST(LogbookColumnChoiceTest, ShowsAllButTwoCorrectedColumnsUntilTheRacerChooses) {
  EXPECT_EQ(Hidden({}), (std::vector<int>{kLogQuarterMphCorrected, kLog8thCorrected}));

  ColumnChoice choice = ShowLogbookColumn(kLogCorrectionFactor, false, {});
  choice = ShowLogbookColumn(kLog8thCorrected, true, choice);
  // The first list holds headings shown against their default, the second those hidden against it.
  EXPECT_EQ(choice, (ColumnChoice{{"1/8 corr"}, {"CF"}}));  // kept by heading
  EXPECT_EQ(Hidden(choice), (std::vector<int>{kLogCorrectionFactor, kLogQuarterMphCorrected}));
  // Back to the default: nothing of the column is kept.
  choice = ShowLogbookColumn(kLogCorrectionFactor, true, choice);
  choice = ShowLogbookColumn(kLog8thCorrected, false, choice);
  // CF is shown and 1/8 corr hidden by default, so both steps drop their headings from the choice
  // again.
  EXPECT_EQ(choice, ColumnChoice{});
  // The Date column cannot be hidden, not even by a hand-edited setting.
  EXPECT_EQ(ShowLogbookColumn(kLogDate, false, {}), ColumnChoice{});
  EXPECT_TRUE(LogbookColumnShown(kLogDate, ColumnChoice{{}, {"Date"}}));
  // A stored heading no column has any more changes nothing.
  EXPECT_EQ(Hidden(ColumnChoice{{"Old column"}, {"Gone"}}), Hidden({}));
}

TEST(LogbookColumnChoiceTest, HeadingTipsNameTheMethod) {
  constexpr auto kSae = CorrectionStandard::kSaeJ1349;
  constexpr auto kStd = CorrectionStandard::kStdJ607;
  const struct {
    int column;
    CorrectionStandard standard;
    const char* tip;
  } cases[] = {
      {kLogDensityAltitude, kStd, "Density altitude, NWS method"},
      {kLogCorrectionFactor, kSae, "Correction factor, SAE J1349"},
      {kLogCorrectionFactor, kStd, "Correction factor, STD (J607)"},
      {kLogQuarterCorrected, kStd, "1/4 ET corrected to STD (J607)"},
      {kLogQuarterMphCorrected, kSae, "1/4 MPH corrected to SAE J1349"},
      {kLog8thCorrected, kSae, "1/8 ET corrected to SAE J1349"},
      {kLogQuarter, kSae, ""},
  };
  // Streams the column index so a failing case names it; the plain 1/4 column is expected to have
  // no tip.
  for (const auto& c : cases) EXPECT_EQ(LogbookHeadingTip(c.column, c.standard), c.tip) << c.column;
}

}  // namespace
}  // namespace quillon
