/*
 * Reads and checks the weather notes of a run, turning each number note into a value within its
 * limits and collecting, in words for the racer, which needed notes are empty and why others
 * cannot be used. Each note is described by a Limits entry that reaches its RunNotes field through
 * a member pointer, so one Read serves all five. CheckWeather also checks the BaroIs and Lane
 * words, and fills in the Weather only when every value the air needs has read.
 */
#include "analysis/WeatherNotes.h"

#include "core/Failure.h"
#include "core/RunNotes.h"
#include "core/TextNumber.h"

namespace quillon {
namespace {

struct Limits {
  // Member pointer to the note's text; it also ties a problem or a missing entry to that note.
  std::string RunNotes::*field;
  const char* what;  // as it starts a sentence
  const char* unit;
  double lowest, highest;
};

constexpr Limits kAirTemp{&RunNotes::AirTemp, "The air temperature", "°F", kLowestAirTempF,
                          kHighestAirTempF};
constexpr Limits kHumidity{&RunNotes::Humidity, "The humidity", "%", 0, 100};
constexpr Limits kBaro{&RunNotes::Baro, "The barometer", "inHg", kLowestBaroInHg, kHighestBaroInHg};
constexpr Limits kElevation{&RunNotes::Elevation, "The elevation", "ft", kLowestElevationFt,
                            kHighestElevationFt};
constexpr Limits kTrackTemp{&RunNotes::TrackTemp, "The track temperature", "°F", kLowestTrackTempF,
                            kHighestTrackTempF};

// Whole numbers only, truncated toward zero, which suits the integral limits; a leading hyphen
// becomes the U+2212 minus sign, so -40 is shown with a typographic minus.
std::string Number(double value) {
  std::string text = std::to_string(static_cast<long long>(value));
  if (text.front() == '-') text.replace(0, 1, "−");
  return text;
}

// The value of a number note within its limits; none when empty (then, if the air needs it,
// missing says so) or unusable (then a problem says why).
std::optional<double> Read(const RunNotes& notes, const Limits& limits, bool needed,
                           WeatherCheck& check) {
  const std::string& text = notes.*limits.field;
  // A note of only blanks and tabs counts as empty.
  if (text.find_first_not_of(" \t") == std::string::npos) {
    if (needed) check.missing.push_back(limits.field);
    return std::nullopt;
  }
  double value = 0;
  try {
    value = ToNumber(text);
  } catch (const Failure&) {
    check.problems.push_back(
        {limits.field, std::string(limits.what) + " is a number in " + limits.unit + "."});
    return std::nullopt;
  }
  if (value < limits.lowest || value > limits.highest) {
    check.problems.push_back({limits.field, std::string(limits.what) + " must be between " +
                                                Number(limits.lowest) + " and " +
                                                Number(limits.highest) + " " + limits.unit + "."});
    return std::nullopt;
  }
  return value;
}

}  // namespace

WeatherCheck CheckWeather(const RunNotes& notes) {
  WeatherCheck check;
  // An empty word counts as station; any word other than the two makes both flags false and is
  // reported below.
  const bool station = notes.BaroIs.empty() || notes.BaroIs == kBaroStation;
  const bool corrected = notes.BaroIs == kBaroCorrected;
  const std::optional<double> temperature = Read(notes, kAirTemp, true, check);
  const std::optional<double> humidity = Read(notes, kHumidity, true, check);
  const std::optional<double> baro = Read(notes, kBaro, true, check);
  if (!station && !corrected)
    check.problems.push_back(
        {&RunNotes::BaroIs, "Say whether the barometer is a station or a corrected reading."});
  const std::optional<double> elevation = Read(notes, kElevation, false, check);
  // Elevation is read as not needed, so an empty one adds nothing to missing; for a corrected
  // barometer its absence is reported here as a problem instead.
  if (corrected && notes.Elevation.find_first_not_of(" \t") == std::string::npos)
    check.problems.push_back(
        {&RunNotes::Elevation,
         "A corrected barometer needs the track's elevation to give the air at the track."});
  if (!notes.Lane.empty() && notes.Lane != "left" && notes.Lane != "right")
    check.problems.push_back({&RunNotes::Lane, "The lane is left, right or empty."});
  // Track temperature is read only so that a bad value is reported; it takes no part in the air.
  Read(notes, kTrackTemp, false, check);

  // With a station reading the elevation may be absent; when it did read it is still passed on.
  if (temperature && humidity && baro && (station || (corrected && elevation)))
    check.weather = Weather{*temperature, *humidity, *baro, corrected, elevation};
  return check;
}

}  // namespace quillon
