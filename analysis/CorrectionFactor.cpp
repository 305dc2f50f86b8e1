/*
 * Works out a pass's standard-air correction factor from its weather and applies it to time slip
 * figures. ReadAir derives the vapour pressure once and feeds it, with temperature and station
 * pressure, to both the density altitude and the factor.
 */
#include "analysis/CorrectionFactor.h"

#include <cmath>

namespace quillon {

const char* StandardName(CorrectionStandard standard) {
  return standard == CorrectionStandard::kSaeJ1349 ? "SAE J1349" : "STD (J607)";
}

double CorrectionFactor(CorrectionStandard standard, double temperatureC, double stationHpa,
                        double vapourHpa) {
  // Both standards use the dry-air pressure, the station pressure less the water vapour's share.
  const double dryHpa = stationHpa - vapourHpa;
  if (standard == CorrectionStandard::kSaeJ1349)
    return 1.180 * (990 / dryHpa * std::sqrt((temperatureC + 273) / 298)) - 0.18;
  // J607 works in °F and inHg, so the temperature and the dry pressure are converted first.
  const double temperatureF = temperatureC * 9 / 5 + 32;
  return 29.92 / (dryHpa / kHpaPerInHg) * std::sqrt((temperatureF + 459.7) / 519.7);
}

std::optional<AirReading> ReadAir(const Weather& weather, CorrectionStandard standard) {
  const std::optional<double> station = StationHpa(weather);
  if (!station) return std::nullopt;
  const double celsius = CelsiusOf(weather.temperatureF);
  const double vapour = VapourPressureHpa(celsius, weather.humidityPercent);
  return AirReading{DensityAltitudeFt(celsius, *station, vapour),
                    CorrectionFactor(standard, celsius, *station, vapour)};
}

double CorrectedEt(double et, double correctionFactor) {
  // CF^(−1/3) and cbrt(CF) are inverse factors: with CF 1.03 the time shrinks, and the speed
  // grows, by about 1 %.
  return et * std::pow(correctionFactor, -1.0 / 3);
}

double CorrectedMph(double mph, double correctionFactor) {
  return mph * std::cbrt(correctionFactor);
}

}  // namespace quillon
