/*
 * Converts a rule's side to and from the words it is stored with, and writes a rule as one line of
 * text, adding the while clause only when a condition column is given.
 */
#include "analysis/UserRule.h"

namespace quillon {

const char* SideName(RuleSide side) { return side == RuleSide::kAbove ? "above" : "below"; }

std::optional<RuleSide> SideFromName(std::string_view name) {
  if (name == "above") return RuleSide::kAbove;
  if (name == "below") return RuleSide::kBelow;
  return std::nullopt;
}

std::string RuleText(const UserRule& rule) {
  std::string text = rule.column + " " + SideName(rule.side) + " " + rule.limit;
  if (!rule.whileColumn.empty()) text += " while " + rule.whileColumn + " above " + rule.whileAbove;
  return text;
}

}  // namespace quillon
