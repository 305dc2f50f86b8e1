/*
 * Maps the limits onto flat settings keys: seven numeric thresholds, each under its own key, then
 * a rule count and five keys per rule. Two tables of member pointers pair each field with its key,
 * so reading and writing walk the same lists and use the same names. Unusable stored values become
 * problem sentences rather than failures, and the defaults or remaining rules are used instead.
 */
#include "platform/settings/LimitsSection.h"

#include <optional>

#include "analysis/FigureText.h"
#include "core/AppTitle.h"
#include "core/Failure.h"
#include "core/TextNumber.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {

constexpr const char* kSection = "Limits";
constexpr const char* kRuleCount = "RuleCount";
// More rules than anyone types; a count beyond it is a damaged file, not a list to read.
constexpr int kMostRules = 200;

// Pairs a double member of CheckLimits with its key, so one loop can read or write every
// threshold.
struct ThresholdKey {
  double CheckLimits::*field;
  const char* key;
};
constexpr ThresholdKey kThresholds[] = {
    {&CheckLimits::dutyCyclePercent, "DutyCycle"},
    {&CheckLimits::knockRetardDegrees, "KnockRetard"},
    {&CheckLimits::overBoostPsi, "OverBoost"},
    {&CheckLimits::leanO2Volts, "LeanO2"},
    {&CheckLimits::leanBoostPsi, "LeanBoost"},
    {&CheckLimits::chargeTempF, "ChargeTemp"},
    {&CheckLimits::coolantF, "Coolant"},
};

struct RuleKey {
  std::string UserRule::*field;
  const char* key;
};
// The four text fields of a rule are kept as typed; the side is stored apart because it goes
// through SideName and SideFromName.
constexpr RuleKey kRuleTexts[] = {
    {&UserRule::column, "Column"},
    {&UserRule::limit, "Limit"},
    {&UserRule::whileColumn, "WhileColumn"},
    {&UserRule::whileAbove, "WhileAbove"},
};
constexpr const char* kRuleSide = "Side";

// Keys count rules from 1: index 0 with "Limit" gives "Rule1Limit".
std::string RuleKeyName(size_t index, const char* key) {
  return "Rule" + std::to_string(index + 1) + key;
}

// Turns a ToNumber failure into no value, so one bad setting adds a problem instead of ending the
// read.
std::optional<double> StoredNumber(const std::string& text) {
  try {
    return ToNumber(text);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

StoredLimits LimitsSection::Limits() const {
  StoredLimits stored;
  const std::string app = ApplicationTitle();
  for (const ThresholdKey& threshold : kThresholds) {
    const std::string text = store_.GetSetting(app, kSection, threshold.key, "");
    // An empty text counts as nothing stored: the default already in stored.limits stays, with no
    // problem.
    if (text.empty()) continue;
    if (const std::optional<double> value = StoredNumber(text)) {
      stored.limits.*threshold.field = *value;
    } else {
      // The message reads the field for the default, which it still holds because the assignment
      // above was skipped.
      stored.problems.push_back("The setting " + std::string(threshold.key) + " " + Quoted(text) +
                                " in the Limits section is not a number; the default " +
                                ShortestText(stored.limits.*threshold.field) + " is used.");
    }
  }

  const std::string countText = store_.GetSetting(app, kSection, kRuleCount, "");
  // No stored count means no rules of the racer's own, and no problem.
  if (countText.empty()) return stored;
  const std::optional<double> count = StoredNumber(countText);
  // The count must be a whole number from 0 to 200: 2.5 fails the last test because
  // static_cast<int>(2.5) is 2. The range tests come first, so the cast only sees values within
  // range.
  if (!count || *count < 0 || *count > kMostRules || *count != static_cast<int>(*count)) {
    stored.problems.push_back("The setting RuleCount " + Quoted(countText) +
                              " in the Limits section is not a count of rules up to " +
                              std::to_string(kMostRules) + "; no rules of your own are read.");
    return stored;
  }
  // A missing text key reads as an empty string; only the side decides whether the rule is kept.
  for (size_t i = 0; i < static_cast<size_t>(*count); ++i) {
    UserRule rule;
    for (const RuleKey& text : kRuleTexts)
      rule.*text.field = store_.GetSetting(app, kSection, RuleKeyName(i, text.key), "");
    const std::string side = store_.GetSetting(app, kSection, RuleKeyName(i, kRuleSide), "");
    // Kept rules are appended in order, so a dropped rule moves the later ones up by one, while
    // the message names the stored number i + 1.
    if (const std::optional<RuleSide> read = SideFromName(side)) {
      rule.side = *read;
      stored.limits.userRules.push_back(std::move(rule));
    } else {
      stored.problems.push_back("Rule " + std::to_string(i + 1) +
                                " in the Limits section is left out: its side " + Quoted(side) +
                                " is neither above nor below.");
    }
  }
  return stored;
}

void LimitsSection::SetLimits(const CheckLimits& limits) {
  const std::string app = ApplicationTitle();
  // Thresholds are written through ShortestText, the same formatting used to name a default in a
  // problem.
  for (const ThresholdKey& threshold : kThresholds)
    store_.SaveSetting(app, kSection, threshold.key, ShortestText(limits.*threshold.field));
  // The count is written from the rules' size, so reading back visits exactly the rules written
  // below it.
  store_.SaveSetting(app, kSection, kRuleCount, std::to_string(limits.userRules.size()));
  for (size_t i = 0; i < limits.userRules.size(); ++i) {
    const UserRule& rule = limits.userRules[i];
    for (const RuleKey& text : kRuleTexts)
      store_.SaveSetting(app, kSection, RuleKeyName(i, text.key), rule.*text.field);
    store_.SaveSetting(app, kSection, RuleKeyName(i, kRuleSide), SideName(rule.side));
  }
}

// Returned exactly as stored; nothing here checks the form of the date.
std::string LimitsSection::ChangedOn() const {
  return store_.GetSetting(ApplicationTitle(), kSection, "ChangedOn", "");
}

void LimitsSection::SetChangedOn(const std::string& date) {
  store_.SaveSetting(ApplicationTitle(), kSection, "ChangedOn", date);
}

}  // namespace quillon
