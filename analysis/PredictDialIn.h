#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Air.h"
#include "analysis/DialInPrediction.h"

namespace quillon {

struct RunSummary;

// What the car should run in the air now, from the runs shown.
struct DialInPrediction {
  double densityAltitudeFt = 0;                             // of the air now (NWS)
  std::optional<EtPrediction> quarter, eighth, quarterMph;  // none without a run to go on
};

// Fits 1/4 ET, 1/8 ET and 1/4 MPH against density altitude over the runs that have both the air
// and the figure; the newest by date and time is the one the fallback moves (runs without a
// date count as older than the rest). None when the weather now gives no station pressure.
std::optional<DialInPrediction> PredictDialIn(const std::vector<const RunSummary*>& runs,
                                              const Weather& now);

// The newest of the runs whose weather notes give the air; none without one.
const RunSummary* NewestRunWithAir(const std::vector<const RunSummary*>& runs);

// The prediction as the logbook's panel and the command line show it, one line per figure,
// each saying how it was found (UTF-8).
std::vector<std::string> PredictionLines(const DialInPrediction& prediction);

}  // namespace quillon
