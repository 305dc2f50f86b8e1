#include "analysis/DialInPrediction.h"

#include <cmath>

namespace quillon {

std::optional<EtPrediction> PredictEt(const std::vector<PassInAir>& passes,
                                      double densityAltitudeFt, double fallbackFraction) {
  if (passes.empty()) return std::nullopt;
  const double n = static_cast<double>(passes.size());
  double meanAir = 0, meanEt = 0;
  for (const PassInAir& pass : passes) {
    meanAir += pass.densityAltitudeFt / n;
    meanEt += pass.et / n;
  }
  double airSpread = 0, together = 0;
  for (const PassInAir& pass : passes) {
    airSpread += (pass.densityAltitudeFt - meanAir) * (pass.densityAltitudeFt - meanAir);
    together += (pass.densityAltitudeFt - meanAir) * (pass.et - meanEt);
  }

  EtPrediction prediction;
  prediction.runs = static_cast<int>(passes.size());
  // A thousandth of a foot squared over every pass: no spread in the air to fit against.
  if (passes.size() < 3 || airSpread < 1e-3) {
    const PassInAir& newest = passes.back();
    prediction.slopePerThousandFt = newest.et * fallbackFraction;
    prediction.et = newest.et + prediction.slopePerThousandFt *
                                    (densityAltitudeFt - newest.densityAltitudeFt) / 1000;
    return prediction;
  }
  const double slope = together / airSpread;  // seconds per foot
  prediction.fitted = true;
  prediction.slopePerThousandFt = slope * 1000;
  prediction.et = meanEt + slope * (densityAltitudeFt - meanAir);
  double squares = 0;
  for (const PassInAir& pass : passes) {
    const double residual = pass.et - (meanEt + slope * (pass.densityAltitudeFt - meanAir));
    squares += residual * residual;
  }
  prediction.spread = std::sqrt(squares / (n - 2));
  return prediction;
}

}  // namespace quillon
