/*
 * Turns a run's weather notes into the sheet's label-and-text rows, plus the air readout lines
 * when any row exists. Each table entry picks a RunNotes field by member pointer. Numeric notes
 * get their unit, and the barometer word joins the Baro row.
 */
#include "ui/runsheet/SheetWeather.h"

#include <QStringList>
#include <string>

#include "analysis/AirReadout.h"
#include "analysis/WeatherNotes.h"
#include "core/Failure.h"
#include "core/RunNotes.h"
#include "core/TextNumber.h"
#include "platform/qt/Windows1252.h"

namespace quillon {
namespace {

struct SheetNote {
  std::string RunNotes::*field;
  const char* label;
  const char* unit;  // none for a word
};

// The barometer's word goes with its reading.
constexpr SheetNote kSheetNotes[] = {
    {&RunNotes::AirTemp, "Air temp", "°F"},     {&RunNotes::Humidity, "Humidity", "%"},
    {&RunNotes::Baro, "Baro", "inHg"},          {&RunNotes::Track, "Track", nullptr},
    {&RunNotes::Elevation, "Elevation", "ft"},  {&RunNotes::Lane, "Lane", nullptr},
    {&RunNotes::TrackTemp, "Track temp", "°F"},
};

// Only spaces count as blank; tabs or other whitespace make a note show.
bool Blank(const std::string& note) { return note.find_first_not_of(' ') == std::string::npos; }

// ToNumber reports an unreadable note by throwing Failure, so catching it decides.
bool ReadsAsNumber(const std::string& note) {
  try {
    ToNumber(note);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

QString Shown(const std::string& note, const char* unit) {
  QString text = FromWindows1252(note);
  if (unit != nullptr && ReadsAsNumber(note)) text += u' ' + QString::fromUtf8(unit);
  return text;
}

}  // namespace

SheetWeather SheetWeatherOf(const RunNotes& notes) {
  SheetWeather weather;
  for (const SheetNote& note : kSheetNotes) {
    QStringList shown;
    if (!Blank(notes.*note.field)) shown << Shown(notes.*note.field, note.unit);
    // The reading comes first, then BaroIs, as in "29.00 inHg, station"; a BaroIs alone still
    // yields a Baro row.
    if (note.field == &RunNotes::Baro && !Blank(notes.BaroIs))
      shown << FromWindows1252(notes.BaroIs);
    if (!shown.isEmpty())
      weather.notes.emplace_back(QString::fromLatin1(note.label), shown.join(QStringLiteral(", ")));
  }
  if (weather.notes.empty()) return weather;
  const WeatherCheck check = CheckWeather(notes);
  if (check.weather) {
    for (const std::string& line : AirReadout(notes, check, CorrectionStandard::kSaeJ1349))
      weather.air.push_back(QString::fromStdString(line));
  } else {
    for (const WeatherProblem& problem : check.problems)
      weather.air.push_back(QString::fromStdString(problem.why));
  }
  return weather;
}

}  // namespace quillon
