#include "analysis/DialInPrediction.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(PredictEt, FitsTheCarsOwnPassesAgainstTheAir) {
  const std::vector<PassInAir> passes{{1000, 11.40}, {2000, 11.52}, {3000, 11.63}, {1500, 11.47}};
  const auto prediction = PredictEt(passes, 2500);
  ASSERT_TRUE(prediction);
  EXPECT_TRUE(prediction->fitted);
  EXPECT_NEAR(prediction->slopePerThousandFt, 0.113, 0.0005);
  EXPECT_NEAR(prediction->et, 11.576, 0.0005);
  EXPECT_EQ(prediction->runs, 4);
  ASSERT_TRUE(prediction->spread);
  EXPECT_GT(*prediction->spread, 0);
  EXPECT_LT(*prediction->spread, 0.01);

  // Passes exactly on a line leave no spread, and the line is read anywhere along it.
  const auto line = PredictEt({{0, 11.0}, {1000, 11.1}, {2000, 11.2}}, 3000);
  ASSERT_TRUE(line && line->spread);
  EXPECT_NEAR(line->et, 11.3, 1e-12);
  EXPECT_NEAR(*line->spread, 0, 1e-12);
}

// Too few passes, or all in the same air: the newest pass moved by 1 % of its time per 1,000 ft.
TEST(PredictEt, FallsBackOnTheNewestPassWithoutAFit) {
  const struct {
    const char* what;
    std::vector<PassInAir> passes;
    double now;
    double et;
  } cases[] = {
      {"one pass", {{2000, 11.50}}, 3000, 11.615},
      {"two passes: the newest counts", {{0, 12.00}, {2000, 11.50}}, 1000, 11.385},
      {"three in the same air", {{1500, 11.4}, {1500, 11.6}, {1500, 11.5}}, 1500, 11.5},
  };
  for (const auto& c : cases) {
    const auto prediction = PredictEt(c.passes, c.now);
    ASSERT_TRUE(prediction) << c.what;
    EXPECT_FALSE(prediction->fitted) << c.what;
    EXPECT_FALSE(prediction->spread) << c.what;
    EXPECT_NEAR(prediction->et, c.et, 1e-9) << c.what;
    EXPECT_EQ(prediction->runs, static_cast<int>(c.passes.size())) << c.what;
  }
  EXPECT_FALSE(PredictEt({}, 1000));
}

}  // namespace
}  // namespace quillon
