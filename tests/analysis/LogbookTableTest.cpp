#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/LogbookColumns.h"
#include "analysis/LogbookCsv.h"
#include "analysis/ShownRowStats.h"
#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

constexpr CorrectionStandard kSae = CorrectionStandard::kSaeJ1349;
constexpr CorrectionStandard kStd = CorrectionStandard::kStdJ607;

RunSummary TimedRun(const char* sixty, const char* quarter, const char* mph,
                    std::optional<double> knock = std::nullopt) {
  RunSummary run;
  run.isRunLog = true;
  run.sixtyFoot = sixty;
  run.quarter = quarter;
  run.quarterMph = mph;
  run.peaks.knockRetard = knock;
  return run;
}

TEST(LogbookTableTest, MeanAndBestOfTheShownRows) {
  RunSummary greyed = TimedRun("1.10", "9.00", "200");  // no run log: takes no part
  greyed.isRunLog = false;
  const RunSummary a = TimedRun("1.84", "13.04", "104.8", 3.0);
  const RunSummary b = TimedRun("1.90", "12.90", "106.2", 0.0);
  const RunSummary c = TimedRun("", "13.30", "n/a");  // blanks and words are not numbers
  const auto stats = ShownRowStats({&a, &greyed, &b, &c}, kSae);

  EXPECT_DOUBLE_EQ(*stats[kLog60ft].mean, (1.84 + 1.90) / 2);
  EXPECT_EQ(stats[kLog60ft].best, 1.84);  // lower is better
  EXPECT_EQ(stats[kLog60ft].counted, 2);
  EXPECT_DOUBLE_EQ(*stats[kLogQuarter].mean, (13.04 + 12.90 + 13.30) / 3);
  EXPECT_EQ(stats[kLogQuarter].best, 12.90);
  EXPECT_EQ(stats[kLog60ft].bestRun, &a);  // the footer shows the best run's own text
  EXPECT_EQ(stats[kLogQuarter].bestRun, &b);
  EXPECT_EQ(stats[kLogQuarterMph].best, 106.2);  // higher is better
  EXPECT_EQ(stats[kLogKnockRetard].best, 0.0);
  EXPECT_EQ(stats[kLogPeakBoost].mean, std::nullopt);  // no row has a number there
  EXPECT_EQ(stats[kLogCar].mean, std::nullopt);        // texts are not summed
  EXPECT_EQ(stats[kLogDate].mean, std::nullopt);
  EXPECT_EQ(ShownRowStats({}, kSae)[kLog60ft].mean, std::nullopt);
}

TEST(LogbookTableTest, CellsShowNotesAsWrittenAndPeaksAsExactNumbers) {
  RunSummary run = TimedRun("1.840", "13.04", "104.8");
  run.date = "06-12-2004";
  run.time = "19:45:10";
  run.fileName = "run.csv";
  run.peaks = {22.5, 6099, 0, 50.3, 0.07, 0.91};
  const struct {
    int column;
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {kLog60ft, "1.840", 1.84},
      {kLogPeakBoost, "22.5", 22.5},
      {kLogPeakRpm, "6099", 6099},
      {kLogKnockRetard, "0", 0},
      {kLogO2Low, "0.07", 0.07},
      {kLogTime, "19:45:10", 19 * 3600 + 45 * 60 + 10},
      {kLogDate, "06-12-2004", 12581 + (19 * 3600 + 45 * 60 + 10) / 86400.0},
      {kLogFile, "run.csv", std::nullopt},
      {kLogTargetBoost, "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogbookText(run, c.column, kSae), c.text) << c.column;
    EXPECT_EQ(LogbookValue(run, c.column, kSae), c.value) << c.column;
  }
}

// The Checks cell: how many findings and the worst one's text; sorted by the count, so a run
// that broke nothing (0, empty) comes before one that did. A file that is no run log has none.
TEST(LogbookTableTest, ChecksCellCountsTheFindingsAndNamesTheWorst) {
  const auto checked = [](int count, const char* texts, bool runLog = true) {
    RunSummary run = TimedRun("", "", "");
    run.isRunLog = runLog;
    run.checkCount = count;
    run.checkTexts = texts;
    return run;
  };
  const struct {
    RunSummary run;
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {checked(0, ""), "", 0},
      {checked(1, "KNK#1 2.5\xB0 retard at frame 1: knock on cylinder 1"),
       "1: KNK#1 2.5\xB0 retard at frame 1: knock on cylinder 1", 1},
      {checked(2,
               "INJ DC 92 % at frame 18 (frames 16\x96"
               "19): injectors near their limit\n"
               "COOLANT 231 \xB0"
               "F at frame 30: engine hot"),
       "2: INJ DC 92 % at frame 18 (frames 16\x96"
       "19): injectors near their limit",
       2},
      {checked(0, "", false), "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogbookText(c.run, kLogChecks, kSae), c.text) << c.text;
    EXPECT_EQ(LogbookValue(c.run, kLogChecks, kStd), c.value) << c.text;
  }
  EXPECT_STREQ(LogbookColumns()[kLogChecks].heading, "Checks");
  EXPECT_EQ(kLogChecks + 1, kLogFile);  // the file name stays last
}

TEST(LogbookTableTest, ExportQuotesWhatHoldsCommasOrQuotes) {
  RunSummary run = TimedRun("1.84", "13.04", "104.8");
  run.car = "red \"87\" coupe";
  run.calibration = "race 2, rich";
  run.fileName = "run.csv";
  const std::string csv = LogbookCsv({&run}, kSae);
  EXPECT_EQ(csv,
            "Date,Time,Car,Calibration,Target Boost,R/T,60',330',1/8,1/8 MPH,1000',1/4,1/4 MPH,"
            "DA (ft),CF,1/4 corr,1/4 MPH corr,1/8 corr,"
            "Peak BOOST,Peak RPM,Max KNK#,Peak INJ DC,Min O2,Max O2,Checks,File\r\n"
            ",,\"red \"\"87\"\" coupe\",\"race 2, rich\",,,1.84,,,,,13.04,104.8,,,,,,"
            ",,,,,,,run.csv\r\n");
  EXPECT_EQ(LogbookCsv({}, kSae).find("\r\n"), csv.find("\r\n"));  // the headings alone
}

// The air as the summary worked it out, shown by the standard chosen: 85 °F, a station
// barometer of 29.00 inHg and 50 % humidity, 11.500 s @ 118.00 mph on the slip.
TEST(LogbookTableTest, AirAndCorrectedFiguresFollowTheStandard) {
  RunSummary run = TimedRun("1.60", "11.500", "118.00");
  run.eighth = "7.300";
  run.densityAltitudeFt = 2996.4;
  run.correctionFactors = {1.04391, 1.07880};
  const struct {
    int column;
    CorrectionStandard standard;
    const char* text;
  } cases[] = {
      {kLogDensityAltitude, kSae, "2996"},    {kLogDensityAltitude, kStd, "2996"},
      {kLogCorrectionFactor, kSae, "1.0439"}, {kLogCorrectionFactor, kStd, "1.0788"},
      {kLogQuarterCorrected, kSae, "11.336"}, {kLogQuarterMphCorrected, kSae, "119.70"},
      {kLog8thCorrected, kSae, "7.196"},      {kLogQuarterCorrected, kStd, "11.213"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogbookText(run, c.column, c.standard), c.text) << c.column;
    EXPECT_EQ(LogbookValue(run, c.column, c.standard).has_value(), true) << c.column;
  }
  EXPECT_TRUE(ByStandard(kLogCorrectionFactor));
  EXPECT_FALSE(ByStandard(kLogDensityAltitude));

  // No air, or no figure to correct: empty cells, no value.
  run.quarterMph = "n/a";
  EXPECT_EQ(LogbookText(run, kLogQuarterMphCorrected, kSae), "");
  run.correctionFactors = {};
  run.densityAltitudeFt.reset();
  for (int column : {kLogDensityAltitude, kLogCorrectionFactor, kLogQuarterCorrected}) {
    EXPECT_EQ(LogbookText(run, column, kSae), "");
    EXPECT_EQ(LogbookValue(run, column, kSae), std::nullopt);
  }
}

}  // namespace
}  // namespace quillon
