#include "analysis/ShownRowStats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

constexpr CorrectionStandard kSae = CorrectionStandard::kSaeJ1349;

RunSummary Slip(const char* dial, const char* quarter, const char* mph = "") {
  RunSummary run;
  run.isRunLog = true;
  run.dial = dial;
  run.quarter = quarter;
  run.quarterMph = mph;
  return run;
}

std::vector<const RunSummary*> All(const std::vector<RunSummary>& runs) {
  std::vector<const RunSummary*> shown;
  for (const RunSummary& run : runs) shown.push_back(&run);
  return shown;
}

TEST(ShownRowStatsTest, SpreadOfTheTimeSlipFigures) {
  std::vector<RunSummary> runs = {
      Slip("", "11.40", "118.2"), Slip("", "11.43", "118.0"), Slip("", "11.38", "118.6"),
      Slip("", "11.45", "117.9"), Slip("", "11.41", "118.3"),
  };
  runs[0].peaks.rpm = 6100;
  runs[1].peaks.rpm = 6300;
  RunSummary greyed = Slip("", "9.00", "140");  // no run log: takes no part
  greyed.isRunLog = false;
  runs.push_back(greyed);
  const auto stats = ShownRowStats(All(runs), kSae);
  EXPECT_NEAR(*stats[kLogQuarter].mean, 11.414, 1e-9);
  ASSERT_TRUE(stats[kLogQuarter].stdDev);
  EXPECT_NEAR(*stats[kLogQuarter].stdDev, 0.027, 0.0005);
  EXPECT_NEAR(*stats[kLogQuarterMph].stdDev, 0.274, 0.0005);
  // Figures that are no time slip have a mean but no spread; a column with fewer than two
  // numbers has none either.
  EXPECT_TRUE(stats[kLogPeakRpm].mean && !stats[kLogPeakRpm].stdDev);
  EXPECT_FALSE(stats[kLog60ft].stdDev);
  EXPECT_FALSE(ShownRowStats(All({runs[0]}), kSae)[kLogQuarter].stdDev);

  const struct {
    int column;
    bool spread;
  } columns[] = {
      {kLogReactionTime, true},
      {kLog60ft, true},
      {kLog8th, true},
      {kLog8thMph, true},
      {kLogQuarter, true},
      {kLogQuarterMph, true},
      {kLog8thCorrected, true},
      {kLogQuarterCorrected, true},
      {kLogQuarterMphCorrected, true},
      {kLogDate, false},
      {kLogTargetBoost, false},
      {kLogDensityAltitude, false},
      {kLogCorrectionFactor, false},
      {kLogPeakRpm, false},
      {kLogFile, false},
  };
  for (const auto& c : columns) EXPECT_EQ(Spread(c.column), c.spread) << c.column;
}

// The corrected times spread as the air spread them, not as the slips did.
TEST(ShownRowStatsTest, CorrectedTimesSpreadByTheirOwnFigures) {
  std::vector<RunSummary> runs = {Slip("", "11.40"), Slip("", "11.40"), Slip("", "11.40")};
  runs[0].correctionFactors = {1.00, 1.00};
  runs[1].correctionFactors = {1.03, 1.05};
  const auto stats = ShownRowStats(All(runs), kSae);
  EXPECT_DOUBLE_EQ(*stats[kLogQuarter].stdDev, 0);
  ASSERT_TRUE(stats[kLogQuarterCorrected].stdDev);  // two runs with air
  EXPECT_GT(*stats[kLogQuarterCorrected].stdDev, 0.05);
  EXPECT_EQ(stats[kLogQuarterCorrected].counted, 2);
}

TEST(ShownRowStatsTest, BreakoutsAndDialErrorOfTheShownRows) {
  const struct {
    std::vector<RunSummary> runs;
    int counted, breakouts;
    std::optional<double> error;
    const char* text;
  } cases[] = {
      // Dialed 11.40: one breakout, one on the number, one slow; a run without a dial-in, one
      // without a 1/4 and one whose dial is no number take no part.
      {{Slip("11.40", "11.43"), Slip("11.40", "11.38"), Slip("11.40", "11.40"), Slip("", "11.20"),
        Slip("11.40", ""), Slip("n/a", "11.30")},
       3,
       1,
       (0.03 - 0.02 + 0) / 3,
       "Breakouts: 1 of 3 (1/4 under the dial-in)  ·  Dial error: +0.003 s mean (1/4 minus "
       "dial-in)"},
      {{Slip("11.50", "11.45"), Slip("11.50", "11.47")},
       2,
       2,
       -0.04,
       "Breakouts: 2 of 2 (1/4 under the dial-in)  ·  Dial error: -0.040 s mean (1/4 minus "
       "dial-in)"},
      {{Slip("", "11.45")},
       0,
       0,
       std::nullopt,
       "Breakouts and dial error: no run shown has both a dial-in and a 1/4 time."},
  };
  for (const auto& c : cases) {
    const ShownDialRecord record = DialRecordOfShownRows(All(c.runs));
    EXPECT_EQ(record.runs, c.counted) << c.text;
    EXPECT_EQ(record.breakouts, c.breakouts) << c.text;
    ASSERT_EQ(record.meanDialError.has_value(), c.error.has_value()) << c.text;
    if (c.error) {
      EXPECT_NEAR(*record.meanDialError, *c.error, 1e-9) << c.text;
    }
    EXPECT_EQ(DialRecordText(record), c.text);
  }
  // A file that is no run log counts for nothing, whatever its notes.
  RunSummary greyed = Slip("11.40", "11.00");
  greyed.isRunLog = false;
  EXPECT_EQ(DialRecordOfShownRows({&greyed}).runs, 0);
}

}  // namespace
}  // namespace quillon
