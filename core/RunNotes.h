#pragma once

#include <array>
#include <string>

namespace quillon {

// The notes of a run: set-up, time slip, nine lines of free text and the weather of the pass.
struct RunNotes {
  std::string Date, Time, DynoFile;
  std::string Car, Engine, Head, Transmission, Turbo, Intercooler, Tires;
  std::string BaseTiming, BaseFuelPressure, CamTiming, Calibration, PlugsAndGap, TargetBoost;
  std::string EGT;
  std::string QtrDial, QtrReactionTime, Qtr60ft, Qtr330ft, Qtr8th, Qtr8thMPH, Qtr1000ft, QtrTime,
      QtrMPH;
  std::string Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9;
  // The weather as typed, in fixed units: air and track temperature °F, relative humidity %,
  // the barometer inHg, BaroIs "station" or "corrected", the elevation in feet, Lane "left" or
  // "right". Kept as text so that the file keeps what was typed, valid or not.
  std::string AirTemp, Humidity, Baro, BaroIs;
  std::string Track, Elevation, Lane, TrackTemp;

  // The 35 fields in their fixed order, for routines that handle them one after another.
  static constexpr std::array<std::string RunNotes::*, 35> kFields{
      &RunNotes::Date,
      &RunNotes::Time,
      &RunNotes::DynoFile,
      &RunNotes::Car,
      &RunNotes::Engine,
      &RunNotes::Head,
      &RunNotes::Transmission,
      &RunNotes::Turbo,
      &RunNotes::Intercooler,
      &RunNotes::Tires,
      &RunNotes::BaseTiming,
      &RunNotes::BaseFuelPressure,
      &RunNotes::CamTiming,
      &RunNotes::Calibration,
      &RunNotes::PlugsAndGap,
      &RunNotes::TargetBoost,
      &RunNotes::EGT,
      &RunNotes::QtrDial,
      &RunNotes::QtrReactionTime,
      &RunNotes::Qtr60ft,
      &RunNotes::Qtr330ft,
      &RunNotes::Qtr8th,
      &RunNotes::Qtr8thMPH,
      &RunNotes::Qtr1000ft,
      &RunNotes::QtrTime,
      &RunNotes::QtrMPH,
      &RunNotes::Line1,
      &RunNotes::Line2,
      &RunNotes::Line3,
      &RunNotes::Line4,
      &RunNotes::Line5,
      &RunNotes::Line6,
      &RunNotes::Line7,
      &RunNotes::Line8,
      &RunNotes::Line9,
  };

  // The weather fields, in the order of their lines in a run log.
  static constexpr std::array<std::string RunNotes::*, 8> kWeatherFields{
      &RunNotes::AirTemp, &RunNotes::Humidity,  &RunNotes::Baro, &RunNotes::BaroIs,
      &RunNotes::Track,   &RunNotes::Elevation, &RunNotes::Lane, &RunNotes::TrackTemp,
  };

  bool operator==(const RunNotes&) const = default;
};

}  // namespace quillon
