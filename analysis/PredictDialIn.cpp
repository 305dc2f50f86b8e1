/*
 * Predicts 1/4 ET, 1/8 ET and 1/4 MPH for the air now from earlier runs. For each figure, Predict
 * gathers the (density altitude, value) passes of the runs that have both, and PredictEt either
 * fits them or falls back. When no fit is possible, the newest dated run's pass is swapped to the
 * end, where the fallback takes it. PredictionLines turns each result into a sentence saying how
 * it was found.
 */
#include "analysis/PredictDialIn.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "analysis/CellValue.h"
#include "analysis/CorrectionFactor.h"
#include "analysis/FigureText.h"
#include "analysis/RunDate.h"
#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

// When a run ran, for finding the newest; runs without a date count as older than the rest.
double MomentOf(const RunSummary& run) {
  // Minus infinity rather than none lets undated runs compare below every dated one with a plain
  // >=.
  return RunMoment(run.date, run.time).value_or(-std::numeric_limits<double>::infinity());
}

bool WithAir(const RunSummary& run) { return run.isRunLog && run.densityAltitudeFt.has_value(); }

std::optional<EtPrediction> Predict(const std::vector<const RunSummary*>& runs,
                                    std::string RunSummary::*figure, double densityAltitudeFt,
                                    double fallbackFraction) {
  std::vector<PassInAir> passes;
  // from stays index-aligned with passes: from[i] is the run passes[i] came from, which the
  // newest-run search below relies on.
  std::vector<const RunSummary*> from;
  passes.reserve(runs.size());
  from.reserve(runs.size());
  for (const RunSummary* run : runs) {
    if (!WithAir(*run)) continue;
    const std::optional<double> value = CellValue(run->*figure);
    // Figures that CellValue cannot read, and zero or negative ones, are left out, as are runs
    // without a density altitude.
    if (!value || *value <= 0) continue;
    passes.push_back({*run->densityAltitudeFt, *value});
    from.push_back(run);
  }
  // The fallback moves the pass PredictEt takes as the newest, the last: put the newest by date
  // there (of equals, the later in the list). A fit needs no dates, so none are read for it.
  if (!passes.empty() && !Fittable(passes)) {
    size_t newest = 0;
    for (size_t i = 1; i < from.size(); ++i)
      if (MomentOf(*from[i]) >= MomentOf(*from[newest])) newest = i;
    std::swap(passes[newest], passes.back());
  }
  return PredictEt(passes, densityAltitudeFt, fallbackFraction);
}

std::string Line(const char* name, const std::optional<EtPrediction>& figure, const char* unit,
                 int decimals) {
  std::string line = std::string(name) + ": ";
  if (!figure) return line + "no run with this figure and its weather.";
  line += FixedText(figure->et, decimals) + " " + unit;
  if (figure->fitted) {
    line += " (fitted over " + std::to_string(figure->runs) +
            " runs: " + SignedFixedText(figure->slopePerThousandFt, 3) + " " + unit +
            " per 1,000 ft, spread " + FixedText(figure->spread.value_or(0), decimals) + " " +
            unit + ")";
  } else {
    // One run is written "1 run", any other count "N runs".
    line += " (" + std::to_string(figure->runs) + (figure->runs == 1 ? " run" : " runs") +
            ", too few or all in the same air to fit: the newest run moved by 1 % per 1,000 ft)";
  }
  return line + ".";
}

}  // namespace

std::optional<DialInPrediction> PredictDialIn(const std::vector<const RunSummary*>& runs,
                                              const Weather& now) {
  const std::optional<AirReading> air = ReadAir(now, CorrectionStandard::kSaeJ1349);
  if (!air) return std::nullopt;
  DialInPrediction prediction;
  prediction.densityAltitudeFt = air->densityAltitudeFt;
  prediction.quarter =
      Predict(runs, &RunSummary::quarter, air->densityAltitudeFt, kFallbackFractionPerThousandFt);
  prediction.eighth =
      Predict(runs, &RunSummary::eighth, air->densityAltitudeFt, kFallbackFractionPerThousandFt);
  prediction.quarterMph = Predict(runs, &RunSummary::quarterMph, air->densityAltitudeFt,
                                  -kFallbackFractionPerThousandFt);
  return prediction;
}

const RunSummary* NewestRunWithAir(const std::vector<const RunSummary*>& runs) {
  const RunSummary* newest = nullptr;
  // This starting 0 is never compared: newest == nullptr makes the first run with air win whatever
  // its moment.
  double newestMoment = 0;
  for (const RunSummary* run : runs) {
    if (!WithAir(*run)) continue;
    const double moment = MomentOf(*run);
    if (newest == nullptr || moment >= newestMoment) {
      newest = run;
      newestMoment = moment;
    }
  }
  return newest;
}

std::vector<std::string> PredictionLines(const DialInPrediction& prediction) {
  return {
      "Air now: " + FeetText(prediction.densityAltitudeFt) + " ft density altitude (NWS).",
      Line("1/4", prediction.quarter, "s", 3),
      Line("1/8", prediction.eighth, "s", 3),
      Line("1/4 MPH", prediction.quarterMph, "mph", 2),
  };
}

}  // namespace quillon
