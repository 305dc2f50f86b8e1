/*
 * Builds the lines that describe a pass's air from a WeatherCheck. With an AirReading it gives
 * density altitude and the correction factor. Where the time slip holds an ET or MPH, it also
 * gives their corrected figures. Without an AirReading it asks for the empty notes. WeatherMessage
 * is the companion sentence for bad notes, which is why AirReadout returns nothing when a note has
 * a problem.
 */
#include "analysis/AirReadout.h"

#include <optional>

#include "analysis/FigureText.h"
#include "core/Failure.h"
#include "core/RunNotes.h"
#include "core/TextNumber.h"

namespace quillon {
namespace {

// A time slip figure to correct; none unless the note reads as a number above zero.
std::optional<double> SlipFigure(const std::string& note) {
  // ToNumber throws Failure on text that is not a number. That case, like zero or a negative
  // figure, leaves the slip figure out, so no corrected line is made from it.
  try {
    const double value = ToNumber(note);
    if (value > 0) return value;
  } catch (const Failure&) {
  }
  return std::nullopt;
}

// Any field other than the three compared falls through to "elevation".
const char* NameOf(std::string RunNotes::*field) {
  if (field == &RunNotes::AirTemp) return "air temperature";
  if (field == &RunNotes::Humidity) return "humidity";
  if (field == &RunNotes::Baro) return "barometer";
  return "elevation";
}

// "Type the air temperature, humidity and barometer to work out the air."
std::string WhatToType(const std::vector<std::string RunNotes::*>& missing) {
  std::string line = "Type the";
  for (size_t i = 0; i < missing.size(); ++i) {
    // Commas go between the names and " and" before the last one. One name reads "Type the
    // barometer …", and three read "Type the air temperature, humidity and barometer …".
    if (i > 0) line += i + 1 == missing.size() ? " and" : ",";
    line += std::string(" ") + NameOf(missing[i]);
  }
  return line + " to work out the air.";
}

}  // namespace

std::vector<std::string> AirReadout(const RunNotes& notes, const WeatherCheck& check,
                                    CorrectionStandard standard) {
  const std::optional<AirReading> air =
      check.weather ? ReadAir(*check.weather, standard) : std::nullopt;
  if (!air) {
    // A bad note is explained by WeatherMessage instead. With nothing missing there is also
    // nothing to ask for, so either way there are no lines.
    if (!check.problems.empty() || check.missing.empty()) return {};
    return {WhatToType(check.missing)};
  }
  // The method label is built once and shared by the CF line and the corrected line, so both name
  // the same standard.
  const std::string method = std::string(" (") + StandardName(standard) + "): ";
  std::vector<std::string> lines = {
      "Density altitude (NWS): " + FeetText(air->densityAltitudeFt) + " ft",
      "CF" + method + FixedText(air->correctionFactor, 4),
  };
  const std::optional<double> et = SlipFigure(notes.QtrTime);
  const std::optional<double> mph = SlipFigure(notes.QtrMPH);
  // A single corrected line joins whichever of ET and MPH are present, with " @ " between them
  // only when both are.
  if (et || mph) {
    std::string line = "1/4 corrected" + method;
    if (et) line += FixedText(CorrectedEt(*et, air->correctionFactor), 3) + " s";
    if (et && mph) line += " @ ";
    if (mph) line += FixedText(CorrectedMph(*mph, air->correctionFactor), 2) + " mph";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string WeatherMessage(const WeatherCheck& check) {
  if (check.problems.empty()) return {};
  std::string line = check.problems.front().why;
  // more counts the problems after the first. A value of 1 adds "1 more box is marked.", 3 adds "3
  // more boxes are marked.", and 0 adds nothing.
  const size_t more = check.problems.size() - 1;
  if (more == 1) line += " 1 more box is marked.";
  if (more > 1) line.append(" ").append(std::to_string(more)).append(" more boxes are marked.");
  return line;
}

}  // namespace quillon
