#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace quillon {

struct RunNotes;

// The run sheet's weather: the notes that hold text, each with its unit where it reads as a
// number ("Air temp", "85 °F"; "Baro", "29.00 inHg, station"), and what the air comes to, in the
// Notes page's words (AirReadout). Where a note keeps the air from being worked out, its sentence
// says why instead. Both are empty for a run without weather notes.
struct SheetWeather {
  std::vector<std::pair<QString, QString>> notes;
  std::vector<QString> air;
};
SheetWeather SheetWeatherOf(const RunNotes& notes);

}  // namespace quillon
