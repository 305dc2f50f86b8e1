/*
 * Tests SampleStdDev, which gives no value for fewer than two times, and DialRecordOf over (dial,
 * time) pairs: its breakout count and its mean dial error.
 */
#include "analysis/Consistency.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Consistency, SampleStandardDeviation) {
  const auto quarters = SampleStdDev({11.40, 11.43, 11.38, 11.45, 11.41});
  ASSERT_TRUE(quarters);
  EXPECT_NEAR(*quarters, 0.027, 0.0005);
  EXPECT_DOUBLE_EQ(*SampleStdDev({11.4, 11.4}), 0);
  EXPECT_FALSE(SampleStdDev({11.4}));
  EXPECT_FALSE(SampleStdDev({}));
}

TEST(Consistency, BreakoutsAndDialError) {
  // Dialed 11.40: one breakout (11.38), one on the number, two slow.
  const DialRecord record =
      DialRecordOf({{11.40, 11.43}, {11.40, 11.38}, {11.40, 11.40}, {11.40, 11.45}});
  EXPECT_EQ(record.breakouts, 1);
  ASSERT_TRUE(record.meanDialError);
  // The signed errors 0.03, -0.02, 0 and 0.05 sum to 0.06, and 0.06 / 4 = 0.015.
  EXPECT_NEAR(*record.meanDialError, 0.015, 1e-12);
  EXPECT_EQ(DialRecordOf({}).breakouts, 0);
  EXPECT_FALSE(DialRecordOf({}).meanDialError);
}

}  // namespace
}  // namespace quillon
