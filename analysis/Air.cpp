/*
 * Turns a weather reading into the station and vapour pressures that density altitude needs, using
 * standard-atmosphere and NWS formulas. StationHpa gives the track pressure in hPa and
 * DensityAltitudeFt takes it together with VapourPressureHpa's result. A sea-level-corrected
 * barometer needs the elevation before any of this can run.
 */
#include "analysis/Air.h"

#include <cmath>

namespace quillon {

double VapourPressureHpa(double temperatureC, double humidityPercent) {
  const double saturation = 6.11 * std::pow(10.0, 7.5 * temperatureC / (237.7 + temperatureC));
  return humidityPercent / 100 * saturation;
}

double StationPressure(double corrected, double elevationMetres) {
  return corrected * std::pow((288 - 0.0065 * elevationMetres) / 288, 5.2561);
}

double DensityAltitudeFt(double temperatureC, double stationHpa, double vapourHpa) {
  const double virtualKelvin = (temperatureC + 273.15) / (1 - 0.378 * vapourHpa / stationHpa);
  const double virtualRankine = 1.8 * (virtualKelvin - 273.15) + 491.69;
  const double stationInHg = stationHpa / kHpaPerInHg;
  return 145366 * (1 - std::pow(17.326 * stationInHg / virtualRankine, 0.235));
}

std::optional<double> StationHpa(const Weather& weather) {
  // A station barometer is already the pressure at the track, so only the unit changes: 29.92 inHg
  // × 33.8639 ≈ 1013.2 hPa.
  if (!weather.baroCorrected) return weather.baroInHg * kHpaPerInHg;
  if (!weather.elevationFt) return std::nullopt;
  // The elevation is turned into metres for StationPressure, which answers in the barometer's own
  // unit (inHg). The hPa conversion therefore comes after it.
  return StationPressure(weather.baroInHg, *weather.elevationFt * kMetresPerFoot) * kHpaPerInHg;
}

}  // namespace quillon
