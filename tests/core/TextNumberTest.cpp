/*
 * Tests ToNumber, which turns text into a double or throws a Failure numbered kTypeMismatch for
 * anything that is not a number and kOverflow for a magnitude too large. It also tests
 * RoundedText, which rounds a double to fifteen significant digits, then to tenths with halves
 * going to even, and prints no decimal point for whole results.
 */
#include "core/TextNumber.h"

#include <gtest/gtest.h>

#include "core/Failure.h"

namespace quillon {
namespace {

TEST(ToNumberTest, AcceptsBlanksSignPointAndExponent) {
  const std::pair<const char*, double> cases[] = {
      {"4800", 4800},   {" 40.2 ", 40.2}, {"-30", -30}, {"+1.5", 1.5}, {"1e3", 1000},
      {"2.5E-1", 0.25}, {".5", 0.5},      {"0.0", 0},   {"1e-400", 0},  // too small for a double is
                                                                        // 0, not an overflow
  };
  // EXPECT_DOUBLE_EQ allows for a few units of rounding, so 40.2 and 0.25 compare as expected.
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(ToNumber(text), expected) << text;
}

TEST(ToNumberTest, RefusesEmptyAndNonNumbers) {
  // Leading and trailing spaces are accepted above, but a leading tab is not. "1e400x" is a type
  // mismatch rather than an overflow, because the trailing text already makes it no number.
  for (const char* text :
       {"", "   ", "N/A", "12abc", "1,5", "inf", "nan", "+-1", "--1", "1e", "\t5", ".", "1e400x"}) {
    try {
      ToNumber(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), Failure::kTypeMismatch) << text;
    }
  }
}

TEST(ToNumberTest, TooLargeIsOverflow) {
  try {
    // Unlike "1e-400", which gives 0, an exponent too large for a double is refused.
    ToNumber("1e400");
    ADD_FAILURE();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), Failure::kOverflow);
  }
}

// As an example, (1.5 * 100) / (120000 / 1000.0) is 150 / 120 = 1.25, exactly halfway, so the even
// tenths digit gives "1.2". Likewise 0.35 rounds up to "0.4" and -2.25 rounds to "-2.2".
TEST(RoundedTextTest, FifteenDigitsThenHalfToEvenTenths) {
  const std::pair<double, const char*> cases[] = {
      {40.2 * 0.491157, "19.7"},
      {30.5 * 0.491157, "15"},  // had decimals, rounds to whole: no decimal point
      {1 * 0.491157, "0.5"},
      {(6.0 * 100) / (120000 / 4800.0), "24"},
      {(1.5 * 100) / (120000 / 1000.0), "1.2"},  // exactly halfway: even tenths digit
      {(0.3 * 100) / (120000 / 600.0), "0.2"},   // just below 0.15, made 0.15 by 15 digits
      {0.25, "0.2"},
      {0.35, "0.4"},
      {-2.25, "-2.2"},
      {-0.04, "0"},  // no minus sign on zero
      {0, "0"},
      {0.05, "0"},
      {0.0500001, "0.1"},
      {123456789.96, "123456790"},
      {12345678901234.5, "12345678901234.5"},  // the 15th digit is the tenths
      {123456789012345.0, "123456789012345"},  // 15 digits, all whole
      {-1.5e14, "-150000000000000"},
      {1e20, "100000000000000000000"},
      {1e-30, "0"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundedText(value), expected) << value;
}

TEST(RoundedTextTest, TooLargeForDecimalFormIsOverflow) {
  // 1e20 still prints in full above, but 1e29 and infinity (1.0 / 0.0) are too large and must
  // throw.
  for (double value : {1e29, -1e29, 1.0 / 0.0}) {
    try {
      RoundedText(value);
      ADD_FAILURE() << value;
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), Failure::kOverflow);
    }
  }
}

}  // namespace
}  // namespace quillon
