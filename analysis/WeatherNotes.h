#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/Air.h"

namespace quillon {

struct RunNotes;

// The limits a weather note must keep to be worked with.
inline constexpr double kLowestAirTempF = -40, kHighestAirTempF = 140;
inline constexpr double kLowestBaroInHg = 20, kHighestBaroInHg = 32;
inline constexpr double kLowestElevationFt = -1500, kHighestElevationFt = 15000;
inline constexpr double kLowestTrackTempF = -40, kHighestTrackTempF = 200;

// Why a weather note cannot be worked with, in a sentence for the racer (UTF-8).
struct WeatherProblem {
  std::string RunNotes::*field = nullptr;
  std::string why;
};

// The weather notes of a run, read and checked. The air is worked out only from notes that all
// read: temperature, humidity and barometer, and the elevation for a corrected barometer. An
// empty BaroIs counts as a station reading, which is what a barometer at the track gives.
struct WeatherCheck {
  std::optional<Weather> weather;        // none while a note the air needs is missing or bad
  std::vector<WeatherProblem> problems;  // one per note that holds something unusable
  std::vector<std::string RunNotes::*> missing;  // notes the air needs that are empty
};
WeatherCheck CheckWeather(const RunNotes& notes);

// The words of the BaroIs note.
inline constexpr const char* kBaroStation = "station";
inline constexpr const char* kBaroCorrected = "corrected";

}  // namespace quillon
