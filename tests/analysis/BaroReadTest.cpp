#include "analysis/BaroRead.h"

#include <gtest/gtest.h>

#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

TEST(BaroRead, TheFirstFrameWithANumberGivesTheReadingAsPrinted) {
  const struct {
    RunTable table;
    std::optional<std::string> reading;
  } cases[] = {
      {SmallTable({"FRAME", "RPM", "BARO READ"}, {"", "", "IHG"},
                  {{"-30", "2371", " 29.02 "}, {"-29", "2510", "29.40"}}),
       "29.02"},
      // Frames before the first number: an empty cell, the knock flag's words, a dash.
      {SmallTable({"FRAME", "BARO READ"}, {},
                  {{"-30", ""}, {"-29", "NO"}, {"-28", "-"}, {"-27", "29.1"}}),
       "29.1"},
      {SmallTable({"FRAME", "BARO READ"}, {}, {{"-30", ""}, {"-29", "n/a"}}), std::nullopt},
      {SmallTable({"FRAME", "BARO"}, {}, {{"-30", "29.02"}}), std::nullopt},
      {SmallTable({"FRAME", "BARO READ"}, {}, {}), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(BaroRead(c.table), c.reading);
}

// A file whose rows are shorter than its heading: cells past the last data column belong to no
// column and are never read.
TEST(BaroRead, ReadsOnlyTheColumnsThatHoldData) {
  RunTable table = SmallTable({"FRAME", "RPM", "BARO READ"}, {}, {{"-30", "2371", "29.02"}});
  table.DataColumnCount = 2;
  EXPECT_EQ(BaroRead(table), std::nullopt);
}

}  // namespace
}  // namespace quillon
