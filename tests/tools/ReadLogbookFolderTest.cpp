#include "tools/ReadLogbookFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/LogbookRuns.h"

namespace quillon {
namespace {

std::vector<std::string> Summary(const LogbookFolder& folder) {
  std::vector<std::string> rows;
  for (const RunSummary& run : folder.runs)
    rows.push_back(run.fileName + " " + (run.isRunLog ? run.car + " " + run.quarter : run.reason));
  return rows;
}

// However many threads read, each file is read once into its own row, in path order.
TEST(ReadLogbookFolder, GivesTheSameRowsOnOneThreadAndOnMoreThanThereAreFiles) {
  const LogbookRuns runs;
  const std::vector<std::string> expected = {"a.csv red coupe 11.500", "b.csv CAF\xC9 wagon 12.93",
                                             "c.csv red coupe 13.48", "d.csv blue 12.50",
                                             "broken.csv Not a run log: no FRAME heading line"};
  for (const unsigned threads : {0u, 1u, 2u, 16u}) {
    const LogbookFolder folder = ReadLogbookFolder(runs.Path(), threads, CheckLimits{});
    EXPECT_EQ(Summary(folder), expected) << threads;
    EXPECT_EQ(folder.skipped, 1) << threads;  // the broken link
  }
}

}  // namespace
}  // namespace quillon
