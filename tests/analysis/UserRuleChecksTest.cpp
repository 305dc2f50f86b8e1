/*
 * Checks UserRuleChecks, which applies each user rule in CheckLimits to the shared table kRun. A
 * rule tests whether a column is above or below a value, optionally only while another column is
 * above its own value. The cases pin the sentence wording, the trimming of spaces in names and
 * values, the skipped sentence for a rule that cannot be applied, and the index of its rule that
 * each finding carries.
 */
#include <gtest/gtest.h>

#include "tests/analysis/ChecksTestHelp.h"
#include "tests/analysis/SmallTable.h"

namespace quillon {
namespace {

// Four frames with a units row; MAP appears twice (V, then IHG), so a rule on MAP reads only the
// first, and EMPTY holds no number at all.
const RunTable kRun = SmallTable({"FRAME", "RPM", "FUEL P", "BOOST", "MAP", "MAP", "EMPTY"},
                                 {"", "", "PSI", "PSI", "V", "IHG", ""},
                                 {{"1", "6900", "43", "4", "1.2", "15", ""},
                                  {"2", "7250", "38", "12", "2.6", "30", ""},
                                  {"3", "7450", "39", "8", "2.8", "32", ""},
                                  {"4", "7100", "37", "15", "2.7", "31", ""}});

// Runs only the given rules, with every other limit at its default.
CheckReport Rules(const std::vector<UserRule>& rules) {
  CheckLimits limits;
  limits.userRules = rules;
  return RunCheck(UserRuleChecks, kRun, limits);
}

// FUEL P is below 40 at frames 2–4, but BOOST is above 10 only at frames 2 and 4, so frame 3
// (BOOST 8) splits the conditional finding into two stretches. Both sides are strict: RPM above
// 7450 finds nothing though 7450 occurs, and BOOST above 15 excludes the 15 at frame 4.
TEST(UserRuleChecks, AboveOrBelowWithOrWithoutACondition) {
  const struct {
    UserRule rule;
    std::vector<std::string> texts;
  } cases[] = {
      {Rule("RPM", RuleSide::kAbove, "7200"),
       {"RPM 7450 at frame 3 (frames 2–3): above your limit of 7200"}},
      {Rule("RPM", RuleSide::kAbove, "7450"), {}},
      {Rule("FUEL P", RuleSide::kBelow, "40"),
       {"FUEL P 37 PSI at frame 4 (frames 2–4): below your limit of 40"}},
      // Only the frames where the other column is above its value.
      {Rule("FUEL P", RuleSide::kBelow, "40", "BOOST", "10"),
       {"FUEL P 37 PSI at frame 4 (2 frames in 2 stretches from 2 to 4): below your limit of 40 "
        "while BOOST is above 10"}},
      {Rule(" RPM ", RuleSide::kAbove, " 7000 ", " BOOST", "14"),
       {"RPM 7100 at frame 4: above your limit of 7000 while BOOST is above 14"}},
      {Rule("RPM", RuleSide::kAbove, "7000", "BOOST", "15"), {}},
  };
  for (const auto& c : cases) {
    const CheckReport report = Rules({c.rule});
    EXPECT_EQ(Texts(report), c.texts) << RuleText(c.rule);
    EXPECT_TRUE(report.skipped.empty()) << RuleText(c.rule);
    for (const Finding& finding : report.findings) {
      EXPECT_EQ(finding.check, CheckKind::kUserRule);
      // userRule is the rule's index in the list given, so a single rule gives 0.
      EXPECT_EQ(finding.userRule, 0);
    }
  }
}

TEST(UserRuleChecks, ARuleThatCannotBeAppliedIsLeftOutAndSaid) {
  const struct {
    UserRule rule;
    const char* sentence;
  } cases[] = {
      {Rule("EGT", RuleSide::kAbove, "1600"),
       "Rule \"EGT above 1600\" is left out: this run has no column headed EGT."},
      {Rule("RPM", RuleSide::kAbove, "7000", "EGT", "1000"),
       "Rule \"RPM above 7000 while EGT above 1000\" is left out: this run has no column headed "
       "EGT."},
      {Rule("EMPTY", RuleSide::kBelow, "1"),
       "Rule \"EMPTY below 1\" is left out: the column EMPTY holds no number in this run."},
      {Rule("RPM", RuleSide::kAbove, "7k"),
       "Rule \"RPM above 7k\" is left out: its limit \"7k\" is not a number."},
      {Rule("RPM", RuleSide::kAbove, ""),
       "Rule \"RPM above \" is left out: its limit \"\" is not a number."},
      {Rule("RPM", RuleSide::kAbove, "7000", "BOOST", "ten"),
       "Rule \"RPM above 7000 while BOOST above ten\" is left out: the value \"ten\" after "
       "\"while BOOST above\" is not a number."},
      {Rule(" ", RuleSide::kAbove, "90"), "Rule \"  above 90\" is left out: it names no column."},
  };
  // A rule that names no column (only spaces), names an absent column or a column without numbers,
  // or has a limit or condition value that is no number, gives one skipped sentence quoting the
  // rule as typed, and no finding.
  for (const auto& c : cases) {
    const CheckReport report = Rules({c.rule});
    EXPECT_TRUE(report.findings.empty()) << c.sentence;
    EXPECT_EQ(report.skipped, std::vector<std::string>{c.sentence});
  }
}

// The skipped EGT rule still takes index 0, so the MAP and RPM findings carry 1 and 2. MAP above
// 2.7 reads the V column (2.8 at frame 3), and the duplicate-heading note follows the rule's own
// skip.
TEST(UserRuleChecks, EachRuleOnItsOwnAndNamedByItsPlace) {
  const CheckReport report =
      Rules({Rule("EGT", RuleSide::kAbove, "1600"), Rule("MAP", RuleSide::kAbove, "2.7"),
             Rule("RPM", RuleSide::kBelow, "7000")});
  ASSERT_EQ(report.findings.size(), 2u);
  EXPECT_EQ(report.findings[0].text, "MAP 2.8 V at frame 3: above your limit of 2.7");
  EXPECT_EQ(report.findings[0].userRule, 1);
  EXPECT_EQ(report.findings[1].text, "RPM 6900 at frame 1: below your limit of 7000");
  EXPECT_EQ(report.findings[1].userRule, 2);
  EXPECT_EQ(report.skipped,
            (std::vector<std::string>{
                "Rule \"EGT above 1600\" is left out: this run has no column headed EGT.",
                "Only the first of the 2 columns headed MAP is checked."}));
}

}  // namespace
}  // namespace quillon
