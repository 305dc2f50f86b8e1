/*
 * Tests CheckRun over the bundled sample log and over small tables. It checks the findings
 * returned, their order (knock first, then by how far past its limit) and the skipped notes about
 * rows and cells left out. It also tests OrderWorstFirst alone for ties, and CheckLimits'
 * defaults.
 */
#include <gtest/gtest.h>

#include "analysis/Checks.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "tests/RecordingReporter.h"
#include "tests/analysis/ChecksTestHelp.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Read from the file by hand: knock on 1 and 3 at frames -1 to 1 and on 4 at frame 0 (so all
// heavy), O2 under 0.80 V with BOOST above 5 psi from -30 to -22 and from 23 to 25; BOOST peaks
// at 22.5, not more than 1.5 over the target 21; INJ DC, CHG TMP and COOLANT stay under theirs.
TEST(CheckRun, TheSampleRun) {
  RecordingReporter reporter;
  RunTable table;
  RunNotes notes;
  ClearArrays(table, reporter);
  ReadFile(std::string(QUILLON_SAMPLES) + "/run-log.csv", notes, table, reporter);
  ASSERT_TRUE(reporter.boxes.empty());

  // CheckLimits{} holds the default limits, among them 85 % duty cycle and 0.80 V lean O2, as the
  // last test shows.
  const CheckReport report = CheckRun(table, notes, CheckLimits{});
  EXPECT_EQ(Texts(report),
            (std::vector<std::string>{
                "KNK#3 3.0° retard at frame 0 (frames -1 to 1): heavy knock on cylinder 3, in 3 "
                "frames, with cylinders 1 and 4 at once",
                "KNK#1 1.5° retard at frame -1 (frames -1 to 1): heavy knock on cylinder 1, in 3 "
                "frames, with cylinders 3 and 4 at once",
                "KNK#4 1.5° retard at frame 0: heavy knock on cylinder 4, with cylinders 1 and 3 "
                "at once",
                "O2 0.08 V at frame 25 (12 frames in 2 stretches from -30 to 25): lean under "
                "boost (7.4 psi)",
            }));
  EXPECT_TRUE(report.skipped.empty());
  // The lean finding comes last, after the knock findings. Its 12 frames are the two stretches
  // named above: -30 to -22 is 9 frames, and 23 to 25 is 3.
  const Finding& lean = report.findings.back();
  EXPECT_EQ(lean.firstFrame, -30);
  EXPECT_EQ(lean.lastFrame, 25);
  EXPECT_EQ(lean.frameCount, 12);
  EXPECT_EQ(lean.stretches, 2);
  EXPECT_EQ(lean.worstRow, 56);
}

TEST(CheckRun, KnockFirstThenTheFurthestPastItsLimit) {
  const RunTable table = SmallTable(
      {"FRAME", "INJ DC", "CHG TMP", "COOLANT", "KNK#1", "KNK#2"}, {},
      {{"1", "99", "160", "225", "0", "0.5"},  // INJ DC 16 % past, CHG TMP 7 %, COOLANT 2 %
       {"2", "80", "200", "200", "0", "0"},    // CHG TMP 33 % past
       {"3", "80", "100", "200", "5", "0"},    // light knock of 5°
       {"4", "80", "100", "200", "0", "0.5"},
       {"5", "80", "100", "200", "0", "0.5"}});  // KNK#2 in 3 frames: heavy
  std::vector<std::string> headings;
  // KNK#2 reaches only 0.5° but knocks in three frames, so it is heavy and goes before the light
  // KNK#1. The rest follow by how far past: CHG TMP 33 %, INJ DC 16 %, COOLANT 2 %.
  for (const Finding& finding : CheckRun(table, RunNotes{}, CheckLimits{}).findings)
    headings.push_back(finding.heading);
  EXPECT_EQ(headings, (std::vector<std::string>{"KNK#2", "KNK#1", "CHG TMP", "INJ DC", "COOLANT"}));
}

TEST(OrderWorstFirst, EqualSeverityPutsMoreFramesFirstThenKeepsTheOrder) {
  std::vector<Finding> findings(3);
  for (size_t i = 0; i < findings.size(); ++i) {
    findings[i].heading = std::string(1, static_cast<char>('A' + i));
    // A has 1 frame and B and C have 4 each, all at equal severity. B and C go first in their own
    // order, giving "BCA".
    findings[i].frameCount = i == 0 ? 1 : 4;
    findings[i].severity = 0.5;
  }
  OrderWorstFirst(findings);
  EXPECT_EQ(findings[0].heading + findings[1].heading + findings[2].heading, "BCA");
}

TEST(CheckRun, SaysEachThingLeftOutOnceRowsFirst) {
  RunNotes notes;
  notes.TargetBoost = "21";
  // Row 2 repeats frame 1 and is left out, and row 3 has an empty BOOST. The expected list holds
  // each note once, the row note first.
  const RunTable table = SmallTable({"FRAME", "O2", "BOOST"}, {},
                                    {{"1", "0.9", "10"}, {"1", "0.9", "12"}, {"2", "0.9", ""}});
  EXPECT_EQ(CheckRun(table, notes, CheckLimits{}).skipped,
            (std::vector<std::string>{
                "Row 2 is not checked: it repeats frame 1 of row 1.",
                "BOOST holds no number at frame 2; that frame is not checked for it.",
            }));
}

TEST(CheckRun, ARunWithoutFrames) {
  // A table with a header but no rows gives no findings and one skipped note.
  const CheckReport report = CheckRun(SmallTable({"FRAME", "INJ DC"}, {}, {}), {}, {});
  EXPECT_TRUE(report.findings.empty());
  EXPECT_EQ(report.skipped, std::vector<std::string>{"The run has no frames to check."});
}

TEST(CheckLimits, RestoringTheDefaultsKeepsTheRacersOwnRules) {
  CheckLimits limits;
  limits.dutyCyclePercent = 90;
  limits.leanO2Volts = 0.7;
  limits.userRules = {Rule("RPM", RuleSide::kAbove, "7200")};
  // RestoreDefaults puts back the built-in limits but keeps userRules, as the expected value
  // shows.
  limits.RestoreDefaults();
  CheckLimits expected;
  expected.userRules = {Rule("RPM", RuleSide::kAbove, "7200")};
  EXPECT_EQ(limits, expected);
  EXPECT_EQ(expected.dutyCyclePercent, 85);
  EXPECT_EQ(expected.leanO2Volts, 0.80);
}

}  // namespace
}  // namespace quillon
