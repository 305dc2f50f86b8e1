#include "analysis/AirDifference.h"

#include <cmath>

#include "analysis/CorrectionFactor.h"
#include "analysis/FigureText.h"
#include "analysis/WeatherNotes.h"
#include "core/RunNotes.h"

namespace quillon {
namespace {

// Rounded to the foot, so that the difference shown adds up with the two figures beside it.
std::optional<long long> DensityAltitudeOf(const RunNotes& notes) {
  const std::optional<Weather> weather = CheckWeather(notes).weather;
  if (!weather) return std::nullopt;
  // Density altitude does not depend on the standard; either gives it.
  const std::optional<AirReading> air = ReadAir(*weather, CorrectionStandard::kSaeJ1349);
  if (!air) return std::nullopt;
  return std::llround(air->densityAltitudeFt);
}

std::string Shown(const std::optional<long long>& feet) {
  return feet ? FeetText(static_cast<double>(*feet)) + " ft" : "no weather";
}

}  // namespace

std::optional<std::string> DensityAltitudeDifference(const RunNotes& current,
                                                     const RunNotes& compare) {
  const std::optional<long long> a = DensityAltitudeOf(current);
  const std::optional<long long> b = DensityAltitudeOf(compare);
  if (a == b) return std::nullopt;
  std::string line = "Density altitude (NWS): " + Shown(a) + " vs " + Shown(b);
  if (a && b) {
    const long long change = *a - *b;
    line +=
        " (" + std::string(change > 0 ? "+" : "") + FeetText(static_cast<double>(change)) + " ft)";
  }
  return line;
}

}  // namespace quillon
