/*
 * Builds the single note layout that the run log writer and reader both walk. Each line is a list
 * of fixed texts (T) and note slots (N). An empty braced entry is written as an empty line. The
 * layout is a function-local static, built on the first call and returned by reference after that,
 * so every caller sees the same lines in the same order.
 */
#include "core/RunLogLayout.h"

namespace quillon {
namespace {

NotePiece T(std::string_view text) { return {text, nullptr}; }
NotePiece N(std::string RunNotes::*note) { return {{}, note}; }

// The time slip figures beside the free text lines, under "TIMESLIP:" and "Notes:".
NoteLine TimeSlipLine(std::string_view key, std::string RunNotes::*figure,
                      std::string RunNotes::*line) {
  // The two empty texts give two empty fields between the figure and "|", so the free text note is
  // the sixth field. The reader finds it as the field after "|".
  return {T(key), N(figure), T(""), T(""), T("|"), N(line)};
}

NoteLine SetupLine(std::string_view key, std::string RunNotes::*note, std::string_view secondKey,
                   std::string RunNotes::*second) {
  // Same shape as a time slip line: key, note, two empty fields, then the second key and its note.
  // For example, "Car:" gives Car as field 2 and BaseTiming as field 6, after "BaseTiming:".
  return {T(key), N(note), T(""), T(""), T(secondKey), N(second)};
}

}  // namespace

const std::vector<NoteLine>& NoteLayout() {
  using R = RunNotes;
  // The entries' order is the order of the lines in the file. The trailing true on the two weather
  // lines sets NoteLine's added flag.
  static const std::vector<NoteLine> layout{
      {T("Date:"), N(&R::Date), T(""), T("Time:"), N(&R::Time), T(""), T("DynoFile:"),
       N(&R::DynoFile)},
      {},
      SetupLine("Car:", &R::Car, "BaseTiming:", &R::BaseTiming),
      SetupLine("Engine:", &R::Engine, "BaseFP:", &R::BaseFuelPressure),
      SetupLine("Head:", &R::Head, "CamTiming:", &R::CamTiming),
      SetupLine("Transmission:", &R::Transmission, "Calibration:", &R::Calibration),
      SetupLine("Turbo:", &R::Turbo, "PlugsAndGap:", &R::PlugsAndGap),
      SetupLine("Intercooler:", &R::Intercooler, "TargetBoost:", &R::TargetBoost),
      {T("Tires:"), N(&R::Tires)},
      {},
      {T("EGT:"), N(&R::EGT)},
      {},
      {T("TIMESLIP:"), T(""), T(""), T(""), T("Notes:")},
      {},
      TimeSlipLine("Dial:", &R::QtrDial, &R::Line1),
      TimeSlipLine("R/T:", &R::QtrReactionTime, &R::Line2),
      TimeSlipLine("60':", &R::Qtr60ft, &R::Line3),
      TimeSlipLine("330':", &R::Qtr330ft, &R::Line4),
      TimeSlipLine("1/8:", &R::Qtr8th, &R::Line5),
      TimeSlipLine("1/8MPH:", &R::Qtr8thMPH, &R::Line6),
      TimeSlipLine("1000':", &R::Qtr1000ft, &R::Line7),
      TimeSlipLine("1/4:", &R::QtrTime, &R::Line8),
      TimeSlipLine("1/4MPH:", &R::QtrMPH, &R::Line9),
      {{T("Weather:"), N(&R::AirTemp), T(""), T("Humidity:"), N(&R::Humidity), T(""), T("Baro:"),
        N(&R::Baro), T(""), T("BaroIs:"), N(&R::BaroIs)},
       true},
      {{T("Track:"), N(&R::Track), T(""), T("Elevation:"), N(&R::Elevation), T(""), T("Lane:"),
        N(&R::Lane), T(""), T("TrackTemp:"), N(&R::TrackTemp)},
       true},
  };
  return layout;
}

}  // namespace quillon
