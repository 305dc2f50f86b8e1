/*
 * Checks CheckWeather, which turns a run's text notes (air temperature, humidity, barometer,
 * barometer kind, elevation) into a weather value or says why it cannot. A result holds an
 * optional weather, a list of problems that each name the RunNotes field at fault by pointer to
 * member with a reason, and a list of needed fields left empty. Problems in notes the weather does
 * not use are reported without stopping it.
 */
#include "analysis/WeatherNotes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/RunNotes.h"

namespace quillon {
namespace {

// Sets only the weather notes; elevation defaults to empty, which a station barometer does not
// need.
RunNotes Notes(const char* temp, const char* humidity, const char* baro, const char* baroIs,
               const char* elevation = "") {
  RunNotes notes;
  notes.AirTemp = temp;
  notes.Humidity = humidity;
  notes.Baro = baro;
  notes.BaroIs = baroIs;
  notes.Elevation = elevation;
  return notes;
}

TEST(CheckWeather, UsableNotesGiveTheWeather) {
  // Spaces around a number are accepted, and "station" gives an uncorrected barometer.
  const WeatherCheck station = CheckWeather(Notes(" 85 ", "50", "29.00", "station"));
  ASSERT_TRUE(station.weather);
  EXPECT_EQ(station.weather->temperatureF, 85);
  EXPECT_EQ(station.weather->humidityPercent, 50);
  EXPECT_EQ(station.weather->baroInHg, 29.0);
  EXPECT_FALSE(station.weather->baroCorrected);
  EXPECT_TRUE(station.problems.empty());
  EXPECT_TRUE(station.missing.empty());

  // No word on the barometer: a reading at the track.
  EXPECT_TRUE(CheckWeather(Notes("85", "50", "29.00", "")).weather);

  // -40, 0 and 32 sit at the ends of the temperature, humidity and barometer ranges, and the cases
  // below reject values just past 140, 100 and 20, so the bounds are inclusive.
  const WeatherCheck corrected = CheckWeather(Notes("-40", "0", "32", "corrected", "600"));
  ASSERT_TRUE(corrected.weather);
  EXPECT_TRUE(corrected.weather->baroCorrected);
  EXPECT_EQ(corrected.weather->elevationFt, 600);
}

// Each bad note says why in its own box, and nothing is worked out from the notes.
TEST(CheckWeather, BadNotesSayWhyAndGiveNoWeather) {
  const struct {
    RunNotes notes;
    std::string RunNotes::*field;
    const char* why;
  } cases[] = {
      {Notes("140.1", "50", "29", ""), &RunNotes::AirTemp,
       "The air temperature must be between −40 and 140 °F."},
      {Notes("hot", "50", "29", ""), &RunNotes::AirTemp, "The air temperature is a number in °F."},
      {Notes("85", "101", "29", ""), &RunNotes::Humidity,
       "The humidity must be between 0 and 100 %."},
      {Notes("85", "50", "19.99", ""), &RunNotes::Baro,
       "The barometer must be between 20 and 32 inHg."},
      {Notes("85", "50", "29,92", ""), &RunNotes::Baro, "The barometer is a number in inHg."},
      {Notes("85", "50", "29", "sea level"), &RunNotes::BaroIs,
       "Say whether the barometer is a station or a corrected reading."},
      {Notes("85", "50", "29", "corrected"), &RunNotes::Elevation,
       "A corrected barometer needs the track's elevation to give the air at the track."},
      {Notes("85", "50", "29", "corrected", "600 ft"), &RunNotes::Elevation,
       "The elevation is a number in ft."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const WeatherCheck check = CheckWeather(c.notes);
    EXPECT_FALSE(check.weather);
    ASSERT_EQ(check.problems.size(), 1u);
    // Each case yields exactly one problem, pinned to the one note at fault.
    EXPECT_TRUE(check.problems[0].field == c.field);
    EXPECT_EQ(check.problems[0].why, c.why);
  }
}

// Notes the air does not need are checked but never stop it; empty notes it needs are listed.
TEST(CheckWeather, OtherNotesAndGaps) {
  // Elevation "high" is no number, but a station barometer does not use it, so it counts as a
  // problem without stopping the weather.
  RunNotes notes = Notes("85", "", "29", "station", "high");
  notes.Lane = "middle";
  notes.TrackTemp = "250";
  const WeatherCheck check = CheckWeather(notes);
  EXPECT_FALSE(check.weather);
  ASSERT_EQ(check.missing.size(), 1u);
  EXPECT_TRUE(check.missing[0] == &RunNotes::Humidity);
  EXPECT_EQ(check.problems.size(), 3u);  // elevation, lane and track temperature

  notes.Humidity = "50";
  EXPECT_TRUE(CheckWeather(notes).weather);
  // Empty notes lack the three values always needed: temperature, humidity and barometer.
  EXPECT_EQ(CheckWeather(RunNotes{}).missing.size(), 3u);
}

}  // namespace
}  // namespace quillon
