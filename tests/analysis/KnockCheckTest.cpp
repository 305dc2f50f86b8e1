/*
 * Tests KnockCheck through RunCheck. It makes one finding per KNK# cylinder column whose retard
 * goes above the limit. A finding is heavy when the cylinder knocks in three frames or with
 * another cylinder in the same frame. A note is made for a cell with no number in a frame where
 * another cylinder knocks. Knock builds tables with frames from 1, KNK? always YES, and three
 * cylinder columns.
 */
#include <gtest/gtest.h>

#include "tests/analysis/ChecksTestHelp.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Frames 1, 2, ... with the knock retard of each cylinder; KNK? as the scanner prints it.
RunTable Knock(const std::vector<std::vector<std::string>>& retards) {
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < retards.size(); ++i) {
    // Every row says YES, yet the zero-retard case gives no finding, so the flag column is not
    // read as a cylinder.
    rows.push_back({std::to_string(i + 1), "YES"});
    rows.back().insert(rows.back().end(), retards[i].begin(), retards[i].end());
  }
  return SmallTable({"FRAME", "KNK?", "KNK#1", "KNK#2", "KNK#3"}, {"", "", "DEG", "DEG", "DEG"},
                    rows);
}

TEST(KnockCheck, OneFindingPerCylinderHeavierWhenRepeatedOrTogether) {
  const struct {
    const char* name;
    RunTable table;
    std::vector<std::string> texts;
    std::vector<bool> heavy;
  } cases[] = {
      {"none", Knock({{"0.0", "0", "0"}, {"0", "0", "0.0"}}), {}, {}},
      {"one frame",
       Knock({{"0", "0", "0"}, {"1.5", "0", "0"}}),
       {"KNK#1 1.5° retard at frame 2: knock on cylinder 1"},
       {false}},
      {"two frames",
       Knock({{"0.5", "0", "0"}, {"1.0", "0", "0"}}),
       {"KNK#1 1.0° retard at frame 2 (frames 1–2): knock on cylinder 1"},
       {false}},
      {"three frames, apart",
       Knock({{"0.5", "0", "0"}, {"0", "0", "0"}, {"2", "0", "0"}, {"0.5", "0", "0"}}),
       {"KNK#1 2° retard at frame 3 (3 frames in 2 stretches from 1 to 4): heavy knock on "
        "cylinder 1, in 3 frames"},
       {true}},
      {"two cylinders, other frames",
       Knock({{"1", "0", "0"}, {"0", "2", "0"}}),
       {"KNK#1 1° retard at frame 1: knock on cylinder 1",
        "KNK#2 2° retard at frame 2: knock on cylinder 2"},
       {false, false}},
      {"two cylinders at once",
       Knock({{"0", "0", "0"}, {"1", "0", "3"}}),
       {"KNK#1 1° retard at frame 2: heavy knock on cylinder 1, with cylinder 3 at once",
        "KNK#3 3° retard at frame 2: heavy knock on cylinder 3, with cylinder 1 at once"},
       {true, true}},
      {"repeated and together",
       Knock({{"1", "0", "0"}, {"1", "0", "0"}, {"1", "1", "1"}}),
       {"KNK#1 1° retard at frame 1 (frames 1–3): heavy knock on cylinder 1, in 3 frames, with "
        "cylinders 2 and 3 at once",
        "KNK#2 1° retard at frame 3: heavy knock on cylinder 2, with cylinders 1 and 3 at once",
        "KNK#3 1° retard at frame 3: heavy knock on cylinder 3, with cylinders 1 and 2 at once"},
       {true, true, true}},
  };
  for (const auto& c : cases) {
    // The text gives the worst retard and its frame. It shows "(frames 1–2)" for one stretch and
    // "(3 frames in 2 stretches from 1 to 4)" when broken, and names the cylinders that knocked at
    // once.
    const CheckReport report = RunCheck(KnockCheck, c.table);
    EXPECT_EQ(Texts(report), c.texts) << c.name;
    std::vector<bool> heavy;
    for (const Finding& finding : report.findings) {
      heavy.push_back(finding.heavy);
      EXPECT_EQ(finding.check, CheckKind::kKnock) << c.name;
    }
    EXPECT_EQ(heavy, c.heavy) << c.name;
    EXPECT_TRUE(report.skipped.empty()) << c.name;
  }
}

// A cylinder whose cell in the shared frame has no number cannot be said to knock with the rest.
TEST(KnockCheck, AGapIsNoKnockAndIsSaid) {
  const CheckReport report = RunCheck(KnockCheck, Knock({{"2", "", "0"}}));
  EXPECT_EQ(Texts(report),
            std::vector<std::string>{"KNK#1 2° retard at frame 1: knock on cylinder 1"});
  // KNK#2 holds no number anywhere: it is as good as absent.
  EXPECT_TRUE(report.skipped.empty());

  const CheckReport gap = RunCheck(KnockCheck, Knock({{"2", "", "0"}, {"0", "1", "0"}}));
  EXPECT_EQ(gap.findings.size(), 2u);
  // KNK#1 knocks at frame 1 while KNK#2 has no number there, so it is not heavy.
  EXPECT_FALSE(gap.findings[0].heavy);
  EXPECT_EQ(gap.skipped, std::vector<std::string>{"KNK#2 holds no number at frame 1; that frame "
                                                  "is not checked for it."});
}

TEST(KnockCheck, AnotherLimitAndOtherHeadings) {
  CheckLimits limits;
  // With the limit at 1, KNK#1 at exactly 1 gives no finding and KNK#2 at 1.5 does, so the retard
  // must be above the limit.
  limits.knockRetardDegrees = 1;
  EXPECT_EQ(Texts(RunCheck(KnockCheck, Knock({{"1", "1.5", "0"}}), limits)),
            std::vector<std::string>{"KNK#2 1.5° retard at frame 1: knock on cylinder 2"});
  // Any KNK# heading is a cylinder; KNK? (the knock flag) is none.
  const RunTable six = SmallTable({"FRAME", "KNK?", "KNK#6"}, {}, {{"1", "YES", "0.5"}});
  EXPECT_EQ(Texts(RunCheck(KnockCheck, six)),
            std::vector<std::string>{"KNK#6 0.5° retard at frame 1: knock on cylinder 6"});
}

}  // namespace
}  // namespace quillon
