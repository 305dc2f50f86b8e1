/*
 * Checks the fixed-limit checks (injector duty cycle, charge temperature, coolant, with knock and
 * lean-under-boost in the limit test) run through RunCheck on small tables from the shared
 * helpers. The tests pin each finding's fields and sentence, which side of the limit counts, how
 * frames without a number split stretches and are reported as skipped, and that an empty or absent
 * column gives nothing. They also check that duplicate headings check only the first, and that a
 * non-finite limit drops its check with one sentence.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/analysis/ChecksTestHelp.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

TEST(DutyCycleCheck, NamesTheWorstFrameAndTheFramesAroundIt) {
  // Values run from frame 14, so 85, the third value, is frame 16, and the stretch at or above 85
  // runs through 90 at frame 19, ending before 84.
  const RunTable table = OneColumn("INJ DC", {"80", "84.9", "85", "88", "92", "90", "84"}, 14);
  const CheckReport report = RunCheck(DutyCycleCheck, table);
  ASSERT_EQ(report.findings.size(), 1u);
  const Finding& finding = report.findings[0];
  EXPECT_EQ(finding.text, "INJ DC 92 % at frame 18 (frames 16–19): injectors near their limit");
  EXPECT_EQ(finding.check, CheckKind::kDutyCycle);
  EXPECT_EQ(finding.heading, "INJ DC");
  EXPECT_EQ(finding.column, 2);
  EXPECT_EQ(finding.firstFrame, 16);
  EXPECT_EQ(finding.lastFrame, 19);
  EXPECT_EQ(finding.frameCount, 4);
  EXPECT_EQ(finding.stretches, 1);
  // rows are table row numbers, one per flagged frame, and differ from the frame numbers.
  EXPECT_EQ(finding.rows, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(finding.worstValue, 92);
  EXPECT_EQ(finding.worstFrame, 18);
  EXPECT_EQ(finding.worstRow, 5);
  EXPECT_EQ(finding.limit, 85);
  // Severity is how far the worst value passes the limit, relative to it: (92 - 85) / 85.
  EXPECT_DOUBLE_EQ(finding.severity, 7.0 / 85);
  EXPECT_TRUE(report.skipped.empty());
}

// Boundary and wording cases. Duty cycle flags a value equal to its limit of 85, while charge
// temperature (150) and coolant (220) flag only values above theirs. One flagged frame reads "at
// frame N", one stretch adds "(frames a–b)", and several stretches give a count. In the negative
// case the first of two equal worst values is named.
TEST(ThresholdChecks, EachLimitAndItsWords) {
  const struct {
    const char* name;
    Check check;
    RunTable table;
    std::vector<std::string> texts;
  } cases[] = {
      {"duty cycle at the limit",
       DutyCycleCheck,
       OneColumn("INJ DC", {"70", "85"}),
       {"INJ DC 85 % at frame 2: injectors near their limit"}},
      {"duty cycle under it", DutyCycleCheck, OneColumn("INJ DC", {"84.99"}), {}},
      {"charge temperature at the limit", ChargeTempCheck, OneColumn("CHG TMP", {"150"}), {}},
      {"charge temperature over it",
       ChargeTempCheck,
       OneColumn("CHG TMP", {"150", "151"}),
       {"CHG TMP 151 °F at frame 2: charge air hot"}},
      {"coolant at the limit", CoolantCheck, OneColumn("COOLANT", {"220"}), {}},
      {"coolant over it",
       CoolantCheck,
       OneColumn("COOLANT", {"221", "226", "224"}),
       {"COOLANT 226 °F at frame 2 (frames 1–3): engine running hot"}},
      // The first of equal worst values; frames below zero spelt without a dash beside them.
      {"negative frames",
       DutyCycleCheck,
       OneColumn("INJ DC", {"90", "90", "86"}, -2),
       {"INJ DC 90 % at frame -2 (frames -2 to 0): injectors near their limit"}},
      {"in two stretches",
       DutyCycleCheck,
       OneColumn("INJ DC", {"90", "80", "87", "91"}),
       {"INJ DC 91 % at frame 4 (3 frames in 2 stretches from 1 to 4): injectors near their "
        "limit"}},
      // The value as the grid shows it.
      {"cell text",
       CoolantCheck,
       OneColumn("COOLANT", {" 230.0 "}),
       {"COOLANT 230.0 °F at frame 1: engine running hot"}},
  };
  for (const auto& c : cases) {
    const CheckReport report = RunCheck(c.check, c.table);
    // Texts gathers the findings' sentences, so an empty expectation means no finding; the case
    // name labels any failure.
    EXPECT_EQ(Texts(report), c.texts) << c.name;
    EXPECT_TRUE(report.skipped.empty()) << c.name;
  }
}

TEST(ThresholdChecks, EmptyAndTextCellsAreLeftOutAndSaid) {
  const CheckReport report =
      RunCheck(DutyCycleCheck, OneColumn("INJ DC", {"", "N/A", "90", "", "92"}));
  // The frame without a number ends the stretch: nothing says the limit held through it.
  EXPECT_EQ(Texts(report), std::vector<std::string>{"INJ DC 92 % at frame 5 (2 frames in 2 "
                                                    "stretches from 3 to 5): injectors near "
                                                    "their limit"});
  // All skipped frames go in one sentence, joined with commas and "and"; a single frame takes the
  // singular wording, as the coolant case below shows.
  EXPECT_EQ(report.skipped, std::vector<std::string>{"INJ DC holds no number at frames 1, 2 and "
                                                     "4; those frames are not checked for it."});
  EXPECT_EQ(RunCheck(CoolantCheck, OneColumn("COOLANT", {"190", "hot"})).skipped,
            std::vector<std::string>{
                "COOLANT holds no number at frame 2; that frame is not checked for it."});
}

// The scanner leaves a column empty when the car does not send it: that is no column at all.
TEST(ThresholdChecks, AMissingOrEmptyColumnHasNoCheckAndNoSentence) {
  // An absent heading and a column with no number in any frame behave alike: no finding and no
  // skipped sentence, unlike the partly numeric column above.
  for (const RunTable& table : {OneColumn("RPM", {"7000"}), OneColumn("INJ DC", {"", ""}),
                                OneColumn("INJ DC", {"N/A", "N/A"})}) {
    const CheckReport report = RunCheck(DutyCycleCheck, table);
    EXPECT_TRUE(report.findings.empty());
    EXPECT_TRUE(report.skipped.empty());
  }
}

TEST(ThresholdChecks, OnlyTheFirstOfTwoColumnsWithTheHeadingIsChecked) {
  // Both COOLANT columns are over the limit, but only 230 from the first is reported; the skipped
  // note says the second was not checked.
  const RunTable table = SmallTable({"FRAME", "COOLANT", "COOLANT"}, {}, {{"1", "230", "250"}});
  const CheckReport report = RunCheck(CoolantCheck, table);
  EXPECT_EQ(Texts(report),
            std::vector<std::string>{"COOLANT 230 °F at frame 1: engine running hot"});
  EXPECT_EQ(report.skipped,
            std::vector<std::string>{"Only the first of the 2 columns headed COOLANT is checked."});
}

TEST(ThresholdChecks, ALimitThatIsNoNumberLeavesItsCheckOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    Check check;
    // A pointer to member picks which limit each case spoils, so one loop covers all five checks.
    double CheckLimits::*limit;
    double value;
    RunTable table;
    const char* sentence;
  } cases[] = {
      {DutyCycleCheck, &CheckLimits::dutyCyclePercent, nan, OneColumn("INJ DC", {"99"}),
       "No injector duty cycle check: its limit is not a number."},
      {ChargeTempCheck, &CheckLimits::chargeTempF, inf, OneColumn("CHG TMP", {"200"}),
       "No charge temperature check: its limit is not a number."},
      {CoolantCheck, &CheckLimits::coolantF, -inf, OneColumn("COOLANT", {"250"}),
       "No coolant check: its limit is not a number."},
      {KnockCheck, &CheckLimits::knockRetardDegrees, nan, OneColumn("KNK#1", {"4"}),
       "No knock check: its limit is not a number."},
      {LeanUnderBoostCheck, &CheckLimits::leanBoostPsi, nan,
       SmallTable({"FRAME", "O2", "BOOST"}, {}, {{"1", "0.5", "20"}}),
       "No lean-under-boost check: its limits are not both numbers."},
  };
  for (const auto& c : cases) {
    CheckLimits limits;
    // Only the chosen limit changes and the rest keep the CheckLimits defaults; NaN, +inf and -inf
    // are each treated as not a number.
    limits.*c.limit = c.value;
    const CheckReport report = RunCheck(c.check, c.table, limits);
    EXPECT_TRUE(report.findings.empty()) << c.sentence;
    EXPECT_EQ(report.skipped, std::vector<std::string>{c.sentence});
  }
}

// Raising duty cycle to 95 keeps 94.9 quiet, and lowering coolant to 200 makes 200.5 a finding, so
// the checks read their limits from CheckLimits.
TEST(ThresholdChecks, OtherLimitsAreHeld) {
  CheckLimits limits;
  limits.dutyCyclePercent = 95;
  limits.coolantF = 200;
  EXPECT_TRUE(RunCheck(DutyCycleCheck, OneColumn("INJ DC", {"94.9"}), limits).findings.empty());
  EXPECT_EQ(RunCheck(CoolantCheck, OneColumn("COOLANT", {"200.5"}), limits).findings.size(), 1u);
}

}  // namespace
}  // namespace quillon
