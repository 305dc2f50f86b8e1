#pragma once

#include <array>
#include <optional>
#include <string>

#include "analysis/CorrectionFactor.h"

namespace quillon {

struct RunSummary;

// The logbook's columns, in the order they are shown and exported.
enum LogbookColumn {
  kLogDate,
  kLogTime,
  kLogCar,
  kLogCalibration,
  kLogTargetBoost,
  kLogReactionTime,
  kLog60ft,
  kLog330ft,
  kLog8th,
  kLog8thMph,
  kLog1000ft,
  kLogQuarter,
  kLogQuarterMph,
  kLogDensityAltitude,
  kLogCorrectionFactor,
  kLogQuarterCorrected,
  kLogQuarterMphCorrected,
  kLog8thCorrected,
  kLogPeakBoost,
  kLogPeakRpm,
  kLogKnockRetard,
  kLogDutyCycle,
  kLogO2Low,
  kLogO2High,
  kLogChecks,
  kLogFile,
  kLogColumnCount
};

enum class Better { kNeither, kLower, kHigher };

struct LogbookColumnDef {
  const char* heading;
  bool summed;    // a mean of the shown rows means something
  Better better;  // which end of the shown rows is the best, if any
};

const std::array<LogbookColumnDef, kLogColumnCount>& LogbookColumns();

// Whether a column's figures depend on the correction standard chosen.
bool ByStandard(int column);

// The text a cell shows: the note as written, a peak as its shortest exact number, the air and
// corrected figures rounded as a time slip shows them (2996 ft, CF 1.0439, 11.336 s, 119.70 mph),
// the checks as their count and the worst finding ("2: KNK#1 ...", empty when none).
std::string LogbookText(const RunSummary& run, int column, CorrectionStandard standard);

// The number a cell stands for, for sorting and sums: note texts read as CellValue does, the
// date as the moment of the run (date and time), the time as seconds since midnight, peaks and
// worked-out figures as they are, the checks as their count. None for texts (car, calibration,
// file) and for a cell without a number.
std::optional<double> LogbookValue(const RunSummary& run, int column, CorrectionStandard standard);

// The shortest text that reads back as exactly value, with a point ("13.04", "6120", "-0.5").
std::string NumberText(double value);

}  // namespace quillon
