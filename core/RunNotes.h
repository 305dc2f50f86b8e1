#pragma once

#include <array>
#include <string>

namespace quillon {

// The notes of a run: set-up, time slip and nine lines of free text.
struct RunNotes {
  std::string Date, Time, DynoFile;
  std::string Car, Engine, Head, Transmission, Turbo, Intercooler, Tires;
  std::string BaseTiming, BaseFuelPressure, CamTiming, Calibration, PlugsAndGap, TargetBoost;
  std::string EGT;
  std::string QtrDial, QtrReactionTime, Qtr60ft, Qtr330ft, Qtr8th, Qtr8thMPH, Qtr1000ft, QtrTime,
      QtrMPH;
  std::string Line1, Line2, Line3, Line4, Line5, Line6, Line7, Line8, Line9;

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

  bool operator==(const RunNotes&) const = default;
};

}  // namespace quillon
