/*
 * Predicts the elapsed time in the present air from earlier passes, by a least-squares line of
 * elapsed time over density altitude, or by the rule of thumb when the passes cannot be fitted.
 * MeanAir and AirSpread are shared by Fittable and PredictEt, so both apply the same test for
 * whether a fit is possible.
 */
#include "analysis/DialInPrediction.h"

#include <cmath>

namespace quillon {

namespace {

double MeanAir(const std::vector<PassInAir>& passes) {
  double mean = 0;
  for (const PassInAir& pass : passes)
    mean += pass.densityAltitudeFt / static_cast<double>(passes.size());
  return mean;
}

// The spread of the air over the passes, as the sum of squared distances from their mean.
double AirSpread(const std::vector<PassInAir>& passes, double meanAir) {
  double spread = 0;
  for (const PassInAir& pass : passes)
    spread += (pass.densityAltitudeFt - meanAir) * (pass.densityAltitudeFt - meanAir);
  return spread;
}

// A thousandth of a foot squared over every pass: no spread in the air to fit against.
constexpr double kNoAirSpread = 1e-3;

}  // namespace

bool Fittable(const std::vector<PassInAir>& passes) {
  return passes.size() >= 3 && AirSpread(passes, MeanAir(passes)) >= kNoAirSpread;
}

std::optional<EtPrediction> PredictEt(const std::vector<PassInAir>& passes,
                                      double densityAltitudeFt, double fallbackFraction) {
  if (passes.empty()) return std::nullopt;
  const double n = static_cast<double>(passes.size());
  const double meanAir = MeanAir(passes);
  double meanEt = 0;
  for (const PassInAir& pass : passes) meanEt += pass.et / n;
  const double airSpread = AirSpread(passes, meanAir);
  double together = 0;
  for (const PassInAir& pass : passes)
    together += (pass.densityAltitudeFt - meanAir) * (pass.et - meanEt);

  EtPrediction prediction;
  prediction.runs = static_cast<int>(passes.size());
  // This is the same test as Fittable; needing 3 passes also keeps n − 2 in the residual spread
  // below above zero.
  if (passes.size() < 3 || airSpread < kNoAirSpread) {
    const PassInAir& newest = passes.back();
    prediction.slopePerThousandFt = newest.et * fallbackFraction;
    // Moves from the newest pass by a slope scaled to its own figure: newest 10.00 s at 2,000 ft,
    // asked at 3,000 ft with 0.01, gives 10.00 + 0.10·1 = 10.10 s.
    prediction.et = newest.et + prediction.slopePerThousandFt *
                                    (densityAltitudeFt - newest.densityAltitudeFt) / 1000;
    return prediction;
  }
  // Covariance over the air's spread is the least-squares slope; the line passes through the mean
  // air and mean elapsed time.
  const double slope = together / airSpread;  // seconds per foot
  prediction.fitted = true;
  prediction.slopePerThousandFt = slope * 1000;
  prediction.et = meanEt + slope * (densityAltitudeFt - meanAir);
  double squares = 0;
  for (const PassInAir& pass : passes) {
    const double residual = pass.et - (meanEt + slope * (pass.densityAltitudeFt - meanAir));
    squares += residual * residual;
  }
  // With exactly 3 passes this divides by 1.
  prediction.spread = std::sqrt(squares / (n - 2));
  return prediction;
}

}  // namespace quillon
