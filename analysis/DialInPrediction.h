#pragma once

#include <optional>
#include <vector>

namespace quillon {

// One earlier pass: the density altitude it ran in and the elapsed time it ran.
struct PassInAir {
  double densityAltitudeFt = 0;
  double et = 0;
};

// The rule of thumb for too few passes: 1 % of the elapsed time per 1,000 ft.
inline constexpr double kFallbackFractionPerThousandFt = 0.01;

// The elapsed time expected in the air now, from the car's own passes.
struct EtPrediction {
  double et = 0;
  // Seconds per 1,000 ft of density altitude: the fitted slope, or the rule of thumb when the
  // passes could not be fitted (then fitted is false and spread is none).
  double slopePerThousandFt = 0;
  int runs = 0;
  std::optional<double> spread;  // standard deviation of the fit's residuals (n − 2)
  bool fitted = false;
};

// Whether the passes can be fitted: at least 3, and not all in the same air.
bool Fittable(const std::vector<PassInAir>& passes);

// Fits the elapsed time against density altitude over passes by least squares and reads the
// line at densityAltitudeFt. With fewer than 3 passes, or all in the same air, it moves the
// newest pass (the last) by fallbackFraction of its figure per 1,000 ft instead: the rule of
// thumb for a time, its negative for a speed, which falls as the air thins. None without passes.
std::optional<EtPrediction> PredictEt(const std::vector<PassInAir>& passes,
                                      double densityAltitudeFt,
                                      double fallbackFraction = kFallbackFractionPerThousandFt);

}  // namespace quillon
