/*
 * Resets the thresholds by assigning a default CheckLimits, holding the user rules aside
 * meanwhile.
 */
#include "analysis/CheckLimits.h"

#include <utility>

namespace quillon {

void CheckLimits::RestoreDefaults() {
  std::vector<UserRule> kept = std::move(userRules);
  *this = CheckLimits{};
  userRules = std::move(kept);
}

}  // namespace quillon
