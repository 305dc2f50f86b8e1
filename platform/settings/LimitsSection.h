#pragma once

#include <string>
#include <vector>

#include "analysis/CheckLimits.h"

namespace quillon {

class SettingsStore;

// The limits as stored, and a sentence for each stored value that could not be used.
struct StoredLimits {
  CheckLimits limits;
  std::vector<std::string> problems;
};

// Section "Limits" of the per-user settings: the thresholds of the checks of a pass, each under
// its own key as a number with a point, and the racer's own rules: "RuleCount", then for rule n
// (from 1) "Rule<n>Column", "Rule<n>Side" (above or below), "Rule<n>Limit", "Rule<n>WhileColumn"
// and "Rule<n>WhileAbove", the figures as typed.
class LimitsSection {
 public:
  explicit LimitsSection(SettingsStore& store) : store_(store) {}

  // Defaults where nothing is stored. A stored threshold that is not a number gives way to its
  // default; a rule whose side is neither above nor below is left out, as are all rules when
  // RuleCount is not a count. Each such value gets a problem; it stays stored until the limits
  // are next written, so nothing is lost by reading.
  StoredLimits Limits() const;

  // Writes every threshold and every rule. Keys of rules past the new count stay but are no
  // longer read.
  void SetLimits(const CheckLimits& limits);

  // The day the racer last changed the limits (as the Notes page writes a date, mm-dd-yyyy),
  // which a run sheet names for the limits it was checked with; empty while they are the
  // defaults nobody changed.
  std::string ChangedOn() const;
  void SetChangedOn(const std::string& date);

 private:
  SettingsStore& store_;
};

}  // namespace quillon
