/*
 * Tests the line that compares the density altitude of two runs' weather notes, and the feet
 * formatting it uses. Equal air gives no line, and unusable or incomplete notes read as "no
 * weather".
 */
#include "analysis/AirDifference.h"

#include <gtest/gtest.h>

#include "analysis/FigureText.h"
#include "core/RunNotes.h"

namespace quillon {
namespace {

// Sets only the air fields. BaroIs defaults to "station", so no elevation is needed to take the
// barometer back to the track.
RunNotes Air(const char* temperature, const char* humidity, const char* baro,
             const char* baroIs = "station") {
  RunNotes notes;
  notes.AirTemp = temperature;
  notes.Humidity = humidity;
  notes.Baro = baro;
  notes.BaroIs = baroIs;
  return notes;
}

TEST(AirDifferenceTest, DensityAltitudeOfTwoComparedRuns) {
  const RunNotes hot = Air("85", "50", "29.00");      // 2,996 ft
  const RunNotes mild = Air("70", "40", "29.30");     // 1,573 ft
  const RunNotes hotAgain = Air("85", "50", "29.0");  // typed differently, the same air
  const RunNotes none;
  const RunNotes unusable = Air("85", "150", "29.00");  // humidity over 100 %
  const RunNotes noElevation = Air("85", "50", "29.92", "corrected");
  // line is empty when both runs give the same figure or neither has usable air. "hot" and
  // "hotAgain" differ only in how the barometer is typed, so the comparison is on the worked
  // figure, not the text.
  const struct {
    const RunNotes& current;
    const RunNotes& compare;
    std::optional<std::string> line;
  } cases[] = {
      {hot, mild, "Density altitude (NWS): 2,996 ft vs 1,573 ft (+1,423 ft)"},
      {mild, hot, "Density altitude (NWS): 1,573 ft vs 2,996 ft (−1,423 ft)"},
      {hot, none, "Density altitude (NWS): 2,996 ft vs no weather"},
      {unusable, mild, "Density altitude (NWS): no weather vs 1,573 ft"},
      {noElevation, mild, "Density altitude (NWS): no weather vs 1,573 ft"},
      {hot, hotAgain, std::nullopt},
      {none, unusable, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DensityAltitudeDifference(c.current, c.compare), c.line)
        << c.current.AirTemp << " / " << c.compare.AirTemp;
}

// Rounding comes before grouping: 999.5 becomes "1,000" and 0.4 becomes "0". Below zero the sign
// is a minus sign, not a hyphen.
TEST(AirDifferenceTest, FeetAreRoundedAndGroupedByThousands) {
  const struct {
    double feet;
    const char* text;
  } cases[] = {
      {2996.46, "2,996"}, {999.5, "1,000"},       {0.4, "0"}, {-450, "−450"}, {-1500.2, "−1,500"},
      {999, "999"},       {1234567, "1,234,567"},
  };
  for (const auto& c : cases) EXPECT_EQ(FeetText(c.feet), c.text) << c.feet;
}

}  // namespace
}  // namespace quillon
