#pragma once

#include <optional>

#include "analysis/Air.h"

namespace quillon {

// The standard air a time is corrected to.
enum class CorrectionStandard {
  kSaeJ1349 = 0,  // "SAE J1349", the default
  kStdJ607 = 1,   // "STD (J607)"
};

const char* StandardName(CorrectionStandard standard);

// How much more power the engine makes in this air than in the standard's (above 1: worse air
// than standard), from the temperature (°C), the station pressure and the vapour pressure (hPa):
//   SAE J1349: 1.180·(990/Pd · √((T_C + 273)/298)) − 0.18, with the dry pressure Pd = P − e
//   STD (J607): (29.92/Pd_inHg) · √((T_F + 459.7)/519.7)
double CorrectionFactor(CorrectionStandard standard, double temperatureC, double stationHpa,
                        double vapourHpa);

// The air of a pass worked out from its weather; none of it without a station pressure.
struct AirReading {
  double densityAltitudeFt = 0;
  double correctionFactor = 1;
};
std::optional<AirReading> ReadAir(const Weather& weather, CorrectionStandard standard);

// A time slip figure as it would have been in the standard's air: an elapsed time shrinks by
// CF^(1/3) where the air was worse, a speed grows by it.
double CorrectedEt(double et, double correctionFactor);
double CorrectedMph(double mph, double correctionFactor);

}  // namespace quillon
