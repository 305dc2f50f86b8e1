#include "analysis/AirReadout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RunNotes.h"

namespace quillon {
namespace {

using Lines = std::vector<std::string>;

RunNotes Notes(const char* temp, const char* humidity, const char* baro, const char* et = "",
               const char* mph = "") {
  RunNotes notes;
  notes.AirTemp = temp;
  notes.Humidity = humidity;
  notes.Baro = baro;
  notes.QtrTime = et;
  notes.QtrMPH = mph;
  return notes;
}

Lines Readout(const RunNotes& notes, CorrectionStandard standard = CorrectionStandard::kSaeJ1349) {
  return AirReadout(notes, CheckWeather(notes), standard);
}

// The worked case: 85 °F, 50 %, station 29.00 inHg; 11.500 s @ 118.00 mph.
TEST(AirReadout, NamesEachFigureWithItsMethod) {
  const struct {
    RunNotes notes;
    CorrectionStandard standard;
    Lines lines;
  } cases[] = {
      {Notes("85", "50", "29.00", "11.500", "118.00"),
       CorrectionStandard::kSaeJ1349,
       {"Density altitude (NWS): 2,996 ft", "CF (SAE J1349): 1.0439",
        "1/4 corrected (SAE J1349): 11.336 s @ 119.70 mph"}},
      {Notes("85", "50", "29.00", "11.500", "118.00"),
       CorrectionStandard::kStdJ607,
       {"Density altitude (NWS): 2,996 ft", "CF (STD (J607)): 1.0788",
        "1/4 corrected (STD (J607)): 11.213 s @ 121.02 mph"}},
      // Half a time slip is corrected as far as it goes; none, or no number, gives no line.
      {Notes("85", "50", "29.00", "11.500", ""),
       CorrectionStandard::kSaeJ1349,
       {"Density altitude (NWS): 2,996 ft", "CF (SAE J1349): 1.0439",
        "1/4 corrected (SAE J1349): 11.336 s"}},
      {Notes("85", "50", "29.00", "", "118.00"),
       CorrectionStandard::kSaeJ1349,
       {"Density altitude (NWS): 2,996 ft", "CF (SAE J1349): 1.0439",
        "1/4 corrected (SAE J1349): 119.70 mph"}},
      {Notes("85", "50", "29.00", "DNF", "0"),
       CorrectionStandard::kSaeJ1349,
       {"Density altitude (NWS): 2,996 ft", "CF (SAE J1349): 1.0439"}},
      // Cold, heavy air lies below sea level.
      {Notes("40", "30", "30.50"),
       CorrectionStandard::kSaeJ1349,
       {"Density altitude (NWS): −1,892 ft", "CF (SAE J1349): 0.9140"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Readout(c.notes, c.standard), c.lines) << c.notes.Baro;
}

TEST(AirReadout, WithoutTheAirSaysWhatToTypeUnlessANoteIsBad) {
  const struct {
    RunNotes notes;
    Lines lines;
  } cases[] = {
      {Notes("", "", ""),
       {"Type the air temperature, humidity and barometer to work out the air."}},
      {Notes("85", "", "29.00", "11.5"), {"Type the humidity to work out the air."}},
      {Notes("", "50", " "), {"Type the air temperature and barometer to work out the air."}},
      // The bad note's own sentence says what to do; a second line would only compete with it.
      {Notes("", "101", ""), {}},
      {Notes("85", "50", "29.00 in"), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Readout(c.notes), c.lines) << c.notes.Humidity;

  // A bad note the air does not need leaves the air worked out.
  RunNotes badLane = Notes("85", "50", "29.00");
  badLane.Lane = "centre";
  EXPECT_EQ(Readout(badLane).size(), 2u);
  EXPECT_EQ(WeatherMessage(CheckWeather(badLane)), "The lane is left, right or empty.");

  // A corrected barometer without the elevation is a bad note, not a missing one.
  RunNotes corrected = Notes("85", "50", "29.92");
  corrected.BaroIs = "corrected";
  EXPECT_EQ(Readout(corrected), Lines{});
  corrected.Elevation = "600";
  EXPECT_EQ(Readout(corrected).size(), 2u);
}

TEST(AirReadout, TheMessageGivesTheFirstReasonAndCountsTheOtherMarkedBoxes) {
  EXPECT_EQ(WeatherMessage(CheckWeather(Notes("85", "50", "29.00"))), "");
  EXPECT_EQ(WeatherMessage(CheckWeather(Notes("85", "101", "29.00"))),
            "The humidity must be between 0 and 100 %.");
  EXPECT_EQ(WeatherMessage(CheckWeather(Notes("85", "101", "35"))),
            "The humidity must be between 0 and 100 %. 1 more box is marked.");
  EXPECT_EQ(WeatherMessage(CheckWeather(Notes("hot", "101", "35"))),
            "The air temperature is a number in °F. 2 more boxes are marked.");
}

}  // namespace
}  // namespace quillon
