/*
 * Tests LimitsSection, which reads and writes the check limits and the user's own rules under the
 * Limits section of a settings store, keyed by the application title. Limits() returns a
 * StoredLimits: the limits, plus a problem text for each stored value it could not use. An
 * unusable number falls back to its default, and a bad rule or rule count drops rules. Reading
 * never rewrites what is stored.
 */
#include "platform/settings/LimitsSection.h"

#include <gtest/gtest.h>

#include "core/AppTitle.h"
#include "platform/fake/MemorySettingsStore.h"

namespace quillon {
namespace {

class LimitsSectionTest : public ::testing::Test {
 protected:
  // The keys are spelt here on purpose: a renamed key would lose what racers have stored.
  void Store(const std::string& key, const std::string& value) {
    // Both helpers use the same application title and section as LimitsSection. Stored returns
    // "(none)" for a key never written.
    store.SaveSetting(ApplicationTitle(), "Limits", key, value);
  }
  std::string Stored(const std::string& key) {
    return store.GetSetting(ApplicationTitle(), "Limits", key, "(none)");
  }

  MemorySettingsStore store;
  // The section is declared after the store, so the store is constructed first and already exists
  // when the section gets it.
  LimitsSection section{store};
};

TEST_F(LimitsSectionTest, NothingStoredGivesTheDefaults) {
  const StoredLimits stored = section.Limits();
  EXPECT_EQ(stored.limits, CheckLimits{});
  EXPECT_TRUE(stored.problems.empty());
  EXPECT_EQ(section.ChangedOn(), "");
  section.SetChangedOn("12-13-2026");
  EXPECT_EQ(Stored("ChangedOn"), "12-13-2026");
  // A second LimitsSection on the same store sees the date, so ChangedOn lives in the store and
  // not just in the object.
  EXPECT_EQ(LimitsSection(store).ChangedOn(), "12-13-2026");
}

TEST_F(LimitsSectionTest, EveryLimitAndRuleComesBackAsWritten) {
  CheckLimits limits;
  limits.dutyCyclePercent = 90.5;
  limits.knockRetardDegrees = 0.1;
  limits.overBoostPsi = 2;
  limits.leanO2Volts = 0.78;
  limits.leanBoostPsi = 3.3;
  limits.chargeTempF = 140;
  limits.coolantF = -5e-3;
  limits.userRules = {{"RPM", RuleSide::kAbove, "7200", "", ""},
                      {"FUEL P", RuleSide::kBelow, "40", "BOOST", "10"},
                      // Kept as typed, though the checks will leave it out.
                      {"EGT ", RuleSide::kAbove, "1600 F", "RPM", "lots"}};
  section.SetLimits(limits);
  const StoredLimits stored = section.Limits();
  EXPECT_EQ(stored.limits, limits);
  EXPECT_TRUE(stored.problems.empty());

  // Numbers are stored as short decimal text, 90.5 as "90.5". Rules are numbered from 1, with the
  // side written as "above" or "below".
  EXPECT_EQ(Stored("DutyCycle"), "90.5");
  EXPECT_EQ(Stored("LeanO2"), "0.78");
  EXPECT_EQ(Stored("RuleCount"), "3");
  EXPECT_EQ(Stored("Rule2Column"), "FUEL P");
  EXPECT_EQ(Stored("Rule2Side"), "below");
  EXPECT_EQ(Stored("Rule2Limit"), "40");
  EXPECT_EQ(Stored("Rule2WhileColumn"), "BOOST");
  EXPECT_EQ(Stored("Rule2WhileAbove"), "10");

  // Fewer rules: the count decides which are read.
  limits.userRules.resize(1);
  // With RuleCount now 1, any Rule2 and Rule3 keys left in the store are not read back.
  section.SetLimits(limits);
  EXPECT_EQ(section.Limits().limits, limits);
}

TEST_F(LimitsSectionTest, AStoredValueThatCannotBeUsedGivesWayAndIsSaid) {
  Store("DutyCycle", "eighty");
  // A usable value replaces its default, as 230 does here. "0,8" is refused because a comma is not
  // a decimal point.
  Store("Coolant", "230");
  Store("LeanO2", "0,8");
  Store("RuleCount", "2");
  Store("Rule1Column", "RPM");
  // A side other than above or below drops the whole of rule 1. Rule 2 then becomes the only rule,
  // and its unset while-fields read as empty.
  Store("Rule1Side", "over");
  Store("Rule1Limit", "7000");
  Store("Rule2Column", "BOOST");
  Store("Rule2Side", "above");
  Store("Rule2Limit", "25");
  const StoredLimits stored = section.Limits();

  CheckLimits expected;
  expected.coolantF = 230;
  expected.userRules = {{"BOOST", RuleSide::kAbove, "25", "", ""}};
  // Only the unusable values change: every other limit keeps its default.
  EXPECT_EQ(stored.limits, expected);
  EXPECT_EQ(stored.problems,
            (std::vector<std::string>{
                "The setting DutyCycle \"eighty\" in the Limits section is not a number; the "
                "default 85 is used.",
                "The setting LeanO2 \"0,8\" in the Limits section is not a number; the default "
                "0.8 is used.",
                "Rule 1 in the Limits section is left out: its side \"over\" is neither above nor "
                "below.",
            }));
  // Reading changes nothing stored.
  EXPECT_EQ(Stored("DutyCycle"), "eighty");
}

TEST_F(LimitsSectionTest, ARuleCountThatIsNoCountReadsNoRules) {
  Store("Rule1Column", "RPM");
  Store("Rule1Side", "above");
  Store("Rule1Limit", "7000");
  // Each count fails in a different way: a word, a negative number, a fraction, and a value over
  // the limit of 200. Each one yields no rules at all, even though the Rule1 keys are valid.
  for (const std::string count : {"one", "-1", "1.5", "201"}) {
    Store("RuleCount", count);
    const StoredLimits stored = section.Limits();
    EXPECT_TRUE(stored.limits.userRules.empty()) << count;
    EXPECT_EQ(stored.problems,
              std::vector<std::string>{"The setting RuleCount \"" + count +
                                       "\" in the Limits section is not a count of rules up to "
                                       "200; no rules of your own are read."});
  }
  // The same Rule1 keys are read once the count is valid, so it was the count alone that blocked
  // them.
  Store("RuleCount", "1");
  EXPECT_EQ(section.Limits().limits.userRules.size(), 1u);
}

}  // namespace
}  // namespace quillon
