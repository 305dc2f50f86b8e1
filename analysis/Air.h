#pragma once

#include <optional>

namespace quillon {

inline constexpr double kHpaPerInHg = 33.8639;
inline constexpr double kMetresPerFoot = 0.3048;

inline double CelsiusOf(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

// The air of a pass as the weather notes keep it: °F, relative humidity in %, the barometer in
// inHg as read at the track (station) or as a weather service gives it (corrected to sea
// level), and the track's elevation in feet.
struct Weather {
  double temperatureF = 0;
  double humidityPercent = 0;
  double baroInHg = 0;
  bool baroCorrected = false;
  std::optional<double> elevationFt;
};

// Water vapour pressure in hPa: the saturation pressure es = 6.11·10^(7.5·T/(237.7+T)) at the
// temperature T (°C), times the relative humidity.
double VapourPressureHpa(double temperatureC, double humidityPercent);

// The pressure at a height of elevationMetres under a barometer corrected to sea level
// (standard atmosphere): P = Pc·((288 − 0.0065·h)/288)^5.2561, in the unit of corrected.
double StationPressure(double corrected, double elevationMetres);

// Density altitude in feet by the National Weather Service's method, from the temperature
// (°C), the station pressure and the vapour pressure (both hPa): the virtual temperature
// Tv = T_K / (1 − 0.378·e/P) in °R, then 145366·(1 − (17.326·P_inHg / Tv_R)^0.235).
double DensityAltitudeFt(double temperatureC, double stationHpa, double vapourHpa);

// The station pressure of a weather reading in hPa; none for a corrected barometer without an
// elevation to take it back to the track.
std::optional<double> StationHpa(const Weather& weather);

}  // namespace quillon
