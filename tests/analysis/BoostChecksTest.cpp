/*
 * Tests the over-boost check against the target boost note, and the lean-under-boost check of O2
 * against boost, on small tables. Each case compares the finding texts with the skipped lines,
 * which say why a check or a frame was left out.
 */
#include <gtest/gtest.h>

#include "core/RunNotes.h"
#include "tests/analysis/ChecksTestHelp.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Fills only the target boost note and checks the rows RowsToCheck gives for the table. limits
// defaults to a default-built CheckLimits.
CheckReport OverBoost(const RunTable& table, const std::string& targetBoost,
                      const CheckLimits& limits = {}) {
  RunNotes notes;
  notes.TargetBoost = targetBoost;
  return OverBoostCheck(table, RowsToCheck(table), notes, limits);
}

TEST(OverBoostCheck, OnlyATargetThatIsANumberIsCheckedAgainst) {
  // Against target 21, only 23.5 is more than the default margin over, at 2.5; 22.5 is 1.5 over
  // and 22 is 1 over. Against 20, 22.5, 23.5 and 22 are over by 2.5, 3.5 and 2, so frames 2–4 form
  // the range and the worst is at frame 3. The default margin therefore lies between 1.5 and 2
  // psi.
  const RunTable table = OneColumn("BOOST", {"20.5", "22.5", "23.5", "22"});
  const struct {
    const char* target;
    std::vector<std::string> texts;
    std::vector<std::string> skipped;
  } cases[] = {
      // 22.5 is 1.5 over: not more than the margin.
      {"21", {"BOOST 23.5 psi at frame 3: 2.5 psi over the target of 21 psi"}, {}},
      {" 20 ", {"BOOST 23.5 psi at frame 3 (frames 2–4): 3.5 psi over the target of 20 psi"}, {}},
      {"22", {}, {}},
      {"", {}, {"No over-boost check: the target boost note is empty."}},
      {"  ", {}, {"No over-boost check: the target boost note is empty."}},
      {"21 psi",
       {},
       {"No over-boost check: the target boost note \"21 psi\" is not a number. Write the boost "
        "alone, in psi, such as 21."}},
      {"about 20",
       {},
       {"No over-boost check: the target boost note \"about 20\" is not a number. Write the "
        "boost alone, in psi, such as 21."}},
      // The note is quoted in its own code page's characters.
      {"21\x96"
       "22",
       {},
       {"No over-boost check: the target boost note \"21–22\" is not a number. Write the boost "
        "alone, in psi, such as 21."}},
  };
  for (const auto& c : cases) {
    const CheckReport report = OverBoost(table, c.target);
    EXPECT_EQ(Texts(report), c.texts) << c.target;
    EXPECT_EQ(report.skipped, c.skipped) << c.target;
  }
}

// The finding's limit is the target plus the margin, 21 + 0.5 = 21.5. 21.4 stays under it, and
// 21.6 is reported as 0.6 over the target itself.
TEST(OverBoostCheck, TheFindingHoldsTheLimitWithItsMargin) {
  CheckLimits limits;
  limits.overBoostPsi = 0.5;
  const CheckReport report = OverBoost(OneColumn("BOOST", {"21.4", "21.6"}), "21", limits);
  ASSERT_EQ(report.findings.size(), 1u);
  EXPECT_EQ(report.findings[0].text,
            "BOOST 21.6 psi at frame 2: 0.6 psi over the target of 21 psi");
  EXPECT_EQ(report.findings[0].limit, 21.5);
  EXPECT_EQ(report.findings[0].check, CheckKind::kOverBoost);
}

// The note is judged only when there is a BOOST column to check, so even a note that is not a
// number adds no skipped line here.
TEST(OverBoostCheck, WithoutABoostColumnNothingIsSaidOfTheNote) {
  const CheckReport report = OverBoost(OneColumn("RPM", {"7000"}), "21 psi");
  EXPECT_TRUE(report.findings.empty());
  EXPECT_TRUE(report.skipped.empty());
}

// Numbers the frames from 1 and places each O2 and boost pair in its own row, with units V and
// PSI.
RunTable O2AndBoost(const std::vector<std::pair<std::string, std::string>>& cells) {
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < cells.size(); ++i)
    rows.push_back({std::to_string(i + 1), cells[i].first, cells[i].second});
  return SmallTable({"FRAME", "O2", "BOOST"}, {"", "V", "PSI"}, rows);
}

// These cases pin the default limits. 0.78 V at 9 psi counts as lean and 0.80 V at 20 psi does
// not, so the O2 limit lies between them. 0.75 V at 6 psi is under boost and 0.10 V at 5 psi is
// not, so boost must pass somewhere between 5 and 6 psi.
TEST(LeanUnderBoostCheck, O2UnderItsLimitOnlyWhileBoostIsUp) {
  const struct {
    const char* name;
    RunTable table;
    std::vector<std::string> texts;
  } cases[] = {
      {"lean under boost",
       O2AndBoost({{"0.90", "12"}, {"0.75", "6"}, {"0.62", "14"}}),
       {"O2 0.62 V at frame 3 (frames 2–3): lean under boost (14 psi)"}},
      {"lean off boost", O2AndBoost({{"0.10", "5"}, {"0.45", "-3"}}), {}},
      {"rich enough", O2AndBoost({{"0.80", "20"}, {"0.85", "20"}}), {}},
      // Worst is the leanest among the frames under boost, not the leanest of the run.
      {"leanest off boost",
       O2AndBoost({{"0.05", "2"}, {"0.70", "9"}, {"0.78", "9"}}),
       {"O2 0.70 V at frame 2 (frames 2–3): lean under boost (9 psi)"}},
  };
  for (const auto& c : cases) {
    const CheckReport report = RunCheck(LeanUnderBoostCheck, c.table);
    EXPECT_EQ(Texts(report), c.texts) << c.name;
    EXPECT_TRUE(report.skipped.empty()) << c.name;
  }
}

// A frame with either cell empty is left out and named in skipped, with O2's gaps listed before
// BOOST's. Frame 1, at 0.5 V, would otherwise have been the leanest.
TEST(LeanUnderBoostCheck, AFrameWithoutBoostIsNotChecked) {
  const CheckReport report =
      RunCheck(LeanUnderBoostCheck, O2AndBoost({{"0.5", ""}, {"0.6", "10"}, {"", "10"}}));
  EXPECT_EQ(Texts(report),
            std::vector<std::string>{"O2 0.6 V at frame 2: lean under boost (10 psi)"});
  EXPECT_EQ(report.skipped,
            (std::vector<std::string>{
                "O2 holds no number at frame 3; that frame is not checked for it.",
                "BOOST holds no number at frame 1; that frame is not checked for it."}));
  // Either column missing: no check.
  EXPECT_TRUE(RunCheck(LeanUnderBoostCheck, OneColumn("O2", {"0.1"})).findings.empty());
  EXPECT_TRUE(RunCheck(LeanUnderBoostCheck, OneColumn("BOOST", {"20"})).findings.empty());
}

}  // namespace
}  // namespace quillon
