#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

enum class RuleSide { kAbove, kBelow };

// A limit of the racer's own: COLUMN above|below LIMIT, and optionally only in the frames where
// WHILE-COLUMN is above WHILE-ABOVE. The figures are kept as typed, so a rule that does not read
// is shown back as it was written; the checks leave it out and say why.
struct UserRule {
  std::string column;  // a heading of the run table, such as "RPM"
  RuleSide side = RuleSide::kAbove;
  std::string limit;
  std::string whileColumn;  // empty: the rule holds in every frame
  std::string whileAbove;

  bool operator==(const UserRule&) const = default;
};

// "above" or "below", the words a rule is written and stored with.
const char* SideName(RuleSide side);
std::optional<RuleSide> SideFromName(std::string_view name);

// The rule in words: "RPM above 7200", "FUEL PSI below 40 while BOOST above 10".
std::string RuleText(const UserRule& rule);

}  // namespace quillon
