#include "analysis/PredictDialIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

RunSummary Pass(const char* date, std::optional<double> air, const char* quarter,
                const char* mph = "") {
  RunSummary run;
  run.isRunLog = true;
  run.date = date;
  run.densityAltitudeFt = air;
  run.quarter = quarter;
  run.quarterMph = mph;
  return run;
}

// The air now: a station reading that comes to about 2,600 ft.
Weather AirNow() { return Weather{79.4, 50, 29.00, false, std::nullopt}; }

TEST(PredictDialIn, FitsTheShownRunsAgainstTheAirNow) {
  const std::vector<RunSummary> runs = {
      Pass("06-01-2004", 1000, "11.40"),         Pass("06-02-2004", 2000, "11.52"),
      Pass("06-03-2004", 3000, "11.63"),         Pass("06-04-2004", 1500, "11.47"),
      Pass("06-05-2004", std::nullopt, "10.00"),  // no weather: takes no part
  };
  std::vector<const RunSummary*> shown;
  for (const RunSummary& run : runs) shown.push_back(&run);
  const auto prediction = PredictDialIn(shown, AirNow());
  ASSERT_TRUE(prediction && prediction->quarter);
  const double air = prediction->densityAltitudeFt;
  EXPECT_NEAR(air, 2600, 50);
  EXPECT_TRUE(prediction->quarter->fitted);
  EXPECT_EQ(prediction->quarter->runs, 4);
  EXPECT_NEAR(prediction->quarter->slopePerThousandFt, 0.113, 5e-4);
  EXPECT_NEAR(prediction->quarter->et, 11.576 + 0.113 * (air - 2500) / 1000, 1e-3);
  EXPECT_FALSE(prediction->eighth);  // no run has a 1/8
  EXPECT_EQ(NewestRunWithAir(shown), &runs[3]);
}

// Too few runs: the newest by date, not the last in the list, is moved by 1 % per 1,000 ft, a
// time up and a speed down as the air thins.
TEST(PredictDialIn, FallsBackOnTheNewestRunByDate) {
  const RunSummary newer = Pass("07-04-2004", 2000, "12.00", "110.00");
  const RunSummary undated = Pass("", 500, "10.00", "120.00");
  const auto prediction = PredictDialIn({&newer, &undated}, AirNow());
  ASSERT_TRUE(prediction && prediction->quarter && prediction->quarterMph);
  const double thousands = (prediction->densityAltitudeFt - 2000) / 1000;
  EXPECT_FALSE(prediction->quarter->fitted);
  EXPECT_NEAR(prediction->quarter->et, 12.00 * (1 + 0.01 * thousands), 1e-9);
  EXPECT_NEAR(prediction->quarterMph->et, 110.00 * (1 - 0.01 * thousands), 1e-9);

  const std::vector<std::string> lines = PredictionLines(*prediction);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("Air now: 2,")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" ft density altitude (NWS).")) << lines[0];
  EXPECT_NE(lines[1].find("2 runs, too few or all in the same air to fit: the newest run moved "
                          "by 1 % per 1,000 ft"),
            std::string::npos)
      << lines[1];
  EXPECT_EQ(lines[2], "1/8: no run with this figure and its weather.");

  // A corrected barometer without the elevation gives no air to predict for.
  EXPECT_FALSE(PredictDialIn({&newer}, Weather{85, 50, 29.92, true, std::nullopt}));
  EXPECT_EQ(NewestRunWithAir({}), nullptr);
}

}  // namespace
}  // namespace quillon
