#pragma once

#include <vector>

#include "analysis/UserRule.h"

namespace quillon {

// What a pass is checked against: the thresholds of the built-in checks and the racer's own
// rules. A threshold that is not a finite number leaves its check out (the checks say so).
struct CheckLimits {
  double dutyCyclePercent = 85;   // INJ DC at or over this
  double knockRetardDegrees = 0;  // any KNK#n above this
  double overBoostPsi = 1.5;      // BOOST above the TargetBoost note by more than this
  double leanO2Volts = 0.80;      // O2 under this ...
  double leanBoostPsi = 5;        // ... while BOOST is above this
  double chargeTempF = 150;       // CHG TMP over this
  double coolantF = 220;          // COOLANT over this
  std::vector<UserRule> userRules;

  // Puts every threshold back to its default. The racer's own rules stay: they were typed, and
  // removing them is a choice of its own that whoever offers it asks for.
  void RestoreDefaults();

  bool operator==(const CheckLimits&) const = default;
};

}  // namespace quillon
