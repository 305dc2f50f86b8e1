// The air of a pass: vapour pressure, station pressure, density altitude, the correction
// factors of both standards and the corrected time slip.
#include "analysis/Air.h"

#include <gtest/gtest.h>

#include "analysis/CorrectionFactor.h"

namespace quillon {
namespace {

// 85 °F, 29.00 inHg at the track, 50 % humidity: a summer evening a little above sea level.
const Weather kSummerEvening{85, 50, 29.00, false, std::nullopt};

TEST(Air, TheWorkedSummerEvening) {
  const auto sae = ReadAir(kSummerEvening, CorrectionStandard::kSaeJ1349);
  const auto std = ReadAir(kSummerEvening, CorrectionStandard::kStdJ607);
  ASSERT_TRUE(sae && std);
  EXPECT_NEAR(sae->densityAltitudeFt, 2996, 5);
  EXPECT_EQ(std->densityAltitudeFt, sae->densityAltitudeFt) << "the air is the same";
  EXPECT_NEAR(sae->correctionFactor, 1.0439, 0.0005);
  EXPECT_NEAR(std->correctionFactor, 1.0788, 0.0005);
  EXPECT_NEAR(CorrectedEt(11.500, sae->correctionFactor), 11.336, 0.0005);
  EXPECT_NEAR(CorrectedMph(118.00, sae->correctionFactor), 119.70, 0.005);
}

// Each standard's own air corrects to exactly 1; standard sea-level air is at about 0 ft.
TEST(Air, EachStandardsOwnAirNeedsNoCorrection) {
  const struct {
    const char* what;
    CorrectionStandard standard;
    Weather weather;
  } cases[] = {
      {"SAE: 77 °F, 990 hPa dry",
       CorrectionStandard::kSaeJ1349,
       {77, 0, 990 / kHpaPerInHg, false, std::nullopt}},
      {"STD: 60 °F, 29.92 inHg dry",
       CorrectionStandard::kStdJ607,
       {60, 0, 29.92, false, std::nullopt}},
  };
  for (const auto& c : cases) {
    const auto air = ReadAir(c.weather, c.standard);
    ASSERT_TRUE(air) << c.what;
    EXPECT_NEAR(air->correctionFactor, 1.0, 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(CorrectedEt(10.0, air->correctionFactor), 10.0) << c.what;
  }
  const auto seaLevel = ReadAir({59, 0, 29.92, false, std::nullopt}, CorrectionStandard::kSaeJ1349);
  ASSERT_TRUE(seaLevel);
  EXPECT_NEAR(seaLevel->densityAltitudeFt, 0, 30);
}

TEST(Air, VapourAndStationPressure) {
  EXPECT_DOUBLE_EQ(VapourPressureHpa(20, 0), 0);
  EXPECT_NEAR(VapourPressureHpa(20, 100), 23.34, 0.01);
  EXPECT_NEAR(VapourPressureHpa(20, 50), 11.67, 0.01);

  EXPECT_DOUBLE_EQ(StationPressure(29.92, 0), 29.92);
  EXPECT_NEAR(StationPressure(29.92, 600 * kMetresPerFoot), 29.277, 0.001);
  // A corrected barometer is taken back to the track; without an elevation it cannot be.
  Weather corrected{85, 50, 29.92, true, 600.0};
  ASSERT_TRUE(StationHpa(corrected));
  EXPECT_NEAR(*StationHpa(corrected) / kHpaPerInHg, 29.277, 0.001);
  corrected.elevationFt.reset();
  EXPECT_FALSE(StationHpa(corrected));
  EXPECT_FALSE(ReadAir(corrected, CorrectionStandard::kSaeJ1349));
}

TEST(Air, WorseAirMakesTheCorrectedPassQuicker) {
  const auto sea = ReadAir({60, 0, 29.92, false, std::nullopt}, CorrectionStandard::kSaeJ1349);
  const auto high = ReadAir({95, 60, 24.90, false, std::nullopt}, CorrectionStandard::kSaeJ1349);
  ASSERT_TRUE(sea && high);
  EXPECT_GT(high->densityAltitudeFt, sea->densityAltitudeFt + 5000);
  EXPECT_GT(high->correctionFactor, sea->correctionFactor);
  EXPECT_LT(CorrectedEt(11.5, high->correctionFactor), CorrectedEt(11.5, sea->correctionFactor));
  EXPECT_GT(CorrectedMph(118, high->correctionFactor), CorrectedMph(118, sea->correctionFactor));
}

}  // namespace
}  // namespace quillon
