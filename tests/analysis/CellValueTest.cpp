/*
 * Tests how CellValue reads a cell: trimmed numbers, upper-case YES and NO as 1 and 0, and no
 * value for other text or a number beyond double range.
 */
#include "analysis/CellValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillon {
namespace {

TEST(CellValueTest, NumbersAndKnockFlagsHaveValuesOtherTextIsAGap) {
  const std::pair<std::string, std::optional<double>> cases[] = {
      {"4800", 4800},
      {" -5.0 ", -5.0},
      {"YES", 1},
      {"NO", 0},
      {"", std::nullopt},
      {"yes", std::nullopt},
      {"N/A", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CellValue(text), expected) << text;
}

}  // namespace
}  // namespace quillon
