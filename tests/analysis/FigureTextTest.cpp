#include "analysis/FigureText.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

// Written with a point and rounded half away as the decimal value is, whatever the C locale.
TEST(FigureText, FixedAndSignedFigures) {
  const struct {
    double value;
    int decimals;
    const char* fixed;
    const char* sign;
  } cases[] = {
      {11.33572, 3, "11.336", "+11.336"}, {119.7, 2, "119.70", "+119.70"},
      {0.1134, 3, "0.113", "+0.113"},     {-0.0124, 3, "-0.012", "-0.012"},
      {1.04391, 4, "1.0439", "+1.0439"},  {0, 3, "0.000", "+0.000"},
      {-0.0002, 3, "0.000", "+0.000"},    {-0.0, 1, "0.0", "+0.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.value, c.decimals), c.fixed) << c.value;
    EXPECT_EQ(SignedFixedText(c.value, c.decimals), c.sign) << c.value;
  }
}

// Stored settings and sentences write a limit as typed, without trailing zeros or rounding.
TEST(FigureText, ShortestTextReadsBackTheSameValue) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{85, "85"}, {0.8, "0.8"}, {-1.5, "-1.5"}, {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace quillon
