#include "analysis/PredictDialIn.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "analysis/CellValue.h"
#include "analysis/CorrectionFactor.h"
#include "analysis/FigureText.h"
#include "analysis/RunDate.h"
#include "analysis/SummariseRun.h"

namespace quillon {
namespace {

// The runs with air, oldest first, each with when it ran.
std::vector<std::pair<double, const RunSummary*>> RunsWithAir(
    const std::vector<const RunSummary*>& runs) {
  std::vector<std::pair<double, const RunSummary*>> dated;
  dated.reserve(runs.size());
  for (const RunSummary* run : runs) {
    if (!run->isRunLog || !run->densityAltitudeFt) continue;
    dated.emplace_back(
        RunMoment(run->date, run->time).value_or(-std::numeric_limits<double>::infinity()), run);
  }
  std::stable_sort(dated.begin(), dated.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return dated;
}

std::optional<EtPrediction> Predict(const std::vector<std::pair<double, const RunSummary*>>& runs,
                                    std::string RunSummary::*figure, double densityAltitudeFt,
                                    double fallbackFraction) {
  std::vector<PassInAir> passes;
  passes.reserve(runs.size());
  for (const auto& [moment, run] : runs) {
    const std::optional<double> value = CellValue(run->*figure);
    if (value && *value > 0) passes.push_back({*run->densityAltitudeFt, *value});
  }
  return PredictEt(passes, densityAltitudeFt, fallbackFraction);
}

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string Line(const char* name, const std::optional<EtPrediction>& figure, const char* unit,
                 const char* format) {
  std::string line = std::string(name) + ": ";
  if (!figure) return line + "no run with this figure and its weather.";
  line += Format(format, figure->et) + " " + unit;
  if (figure->fitted) {
    line += " (fitted over " + std::to_string(figure->runs) +
            " runs: " + Format("%+.3f", figure->slopePerThousandFt) + " " + unit +
            " per 1,000 ft, spread " + Format(format, figure->spread.value_or(0)) + " " + unit +
            ")";
  } else {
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
  const auto dated = RunsWithAir(runs);
  DialInPrediction prediction;
  prediction.densityAltitudeFt = air->densityAltitudeFt;
  prediction.quarter =
      Predict(dated, &RunSummary::quarter, air->densityAltitudeFt, kFallbackFractionPerThousandFt);
  prediction.eighth =
      Predict(dated, &RunSummary::eighth, air->densityAltitudeFt, kFallbackFractionPerThousandFt);
  prediction.quarterMph = Predict(dated, &RunSummary::quarterMph, air->densityAltitudeFt,
                                  -kFallbackFractionPerThousandFt);
  return prediction;
}

const RunSummary* NewestRunWithAir(const std::vector<const RunSummary*>& runs) {
  const auto dated = RunsWithAir(runs);
  return dated.empty() ? nullptr : dated.back().second;
}

std::vector<std::string> PredictionLines(const DialInPrediction& prediction) {
  return {
      "Air now: " + FeetText(prediction.densityAltitudeFt) + " ft density altitude (NWS).",
      Line("1/4", prediction.quarter, "s", "%.3f"),
      Line("1/8", prediction.eighth, "s", "%.3f"),
      Line("1/4 MPH", prediction.quarterMph, "mph", "%.2f"),
  };
}

}  // namespace quillon
