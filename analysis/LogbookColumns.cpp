/*
 * Describes the logbook's columns and turns a RunSummary into each column's cell text and sort
 * value. Each column is served by one source: a note held as text, a measured peak, or a figure
 * worked out from the run's air with the chosen correction standard. The Checks column and several
 * Date, Time and text columns are handled separately. LogbookText and LogbookValue look in those
 * sources in the same order, so the shown text and the sort number come from the same data.
 */
#include "analysis/LogbookColumns.h"

#include <charconv>

#include "analysis/CellValue.h"
#include "analysis/FigureText.h"
#include "analysis/RunDate.h"
#include "analysis/SummariseRun.h"

namespace quillon {

// The entries follow the LogbookColumn enum one for one, so a column's enum value indexes its
// definition. The static is built once, on first call.
const std::array<LogbookColumnDef, kLogColumnCount>& LogbookColumns() {
  static const std::array<LogbookColumnDef, kLogColumnCount> columns{{
      {"Date", false, Better::kNeither},
      {"Time", false, Better::kNeither},
      {"Car", false, Better::kNeither},
      {"Calibration", false, Better::kNeither},
      {"Target Boost", true, Better::kNeither},
      {"R/T", true, Better::kLower},
      {"60'", true, Better::kLower},
      {"330'", true, Better::kLower},
      {"1/8", true, Better::kLower},
      {"1/8 MPH", true, Better::kHigher},
      {"1000'", true, Better::kLower},
      {"1/4", true, Better::kLower},
      {"1/4 MPH", true, Better::kHigher},
      {"DA (ft)", true, Better::kNeither},
      {"CF", true, Better::kNeither},
      {"1/4 corr", true, Better::kLower},
      {"1/4 MPH corr", true, Better::kHigher},
      {"1/8 corr", true, Better::kLower},
      {"Peak BOOST", true, Better::kNeither},
      {"Peak RPM", true, Better::kNeither},
      {"Max KNK#", true, Better::kLower},
      {"Peak INJ DC", true, Better::kNeither},
      {"Min O2", true, Better::kNeither},
      {"Max O2", true, Better::kNeither},
      {"Checks", false, Better::kNeither},
      {"File", false, Better::kNeither},
  }};
  return columns;
}

namespace {

// Returns a pointer into run, valid only while run lives; nullptr marks a column that is not a
// text note.
const std::string* NoteOf(const RunSummary& run, int column) {
  switch (column) {
    case kLogDate:
      return &run.date;
    case kLogTime:
      return &run.time;
    case kLogCar:
      return &run.car;
    case kLogCalibration:
      return &run.calibration;
    case kLogTargetBoost:
      return &run.targetBoost;
    case kLogReactionTime:
      return &run.reactionTime;
    case kLog60ft:
      return &run.sixtyFoot;
    case kLog330ft:
      return &run.threeThirty;
    case kLog8th:
      return &run.eighth;
    case kLog8thMph:
      return &run.eighthMph;
    case kLog1000ft:
      return &run.thousand;
    case kLogQuarter:
      return &run.quarter;
    case kLogQuarterMph:
      return &run.quarterMph;
    case kLogFile:
      return &run.fileName;
    default:
      return nullptr;
  }
}

// Gives none both for columns that are not peaks and for a peak the run did not record, so callers
// fall through to WorkedOut in either case.
std::optional<double> PeakOf(const RunSummary& run, int column) {
  switch (column) {
    case kLogPeakBoost:
      return run.peaks.boost;
    case kLogPeakRpm:
      return run.peaks.rpm;
    case kLogKnockRetard:
      return run.peaks.knockRetard;
    case kLogDutyCycle:
      return run.peaks.dutyCycle;
    case kLogO2Low:
      return run.peaks.o2Low;
    case kLogO2High:
      return run.peaks.o2High;
    default:
      return std::nullopt;
  }
}

// A time slip figure moved to the standard's air; none without the figure or the air.
std::optional<double> Corrected(const std::string& figure, bool speed,
                                std::optional<double> correctionFactor) {
  if (!correctionFactor) return std::nullopt;
  const std::optional<double> value = CellValue(figure);
  // A figure that is missing, not a number, zero or negative gives none instead of a corrected
  // value.
  if (!value || *value <= 0) return std::nullopt;
  return speed ? CorrectedMph(*value, *correctionFactor) : CorrectedEt(*value, *correctionFactor);
}

std::optional<double> WorkedOut(const RunSummary& run, int column, CorrectionStandard standard) {
  // The factor is worked out before the switch, even for columns that do not use it.
  const std::optional<double> factor = run.CorrectionFactorFor(standard);
  switch (column) {
    case kLogDensityAltitude:
      return run.densityAltitudeFt;
    case kLogCorrectionFactor:
      return factor;
    case kLogQuarterCorrected:
      return Corrected(run.quarter, false, factor);
    case kLogQuarterMphCorrected:
      return Corrected(run.quarterMph, true, factor);
    case kLog8thCorrected:
      return Corrected(run.eighth, false, factor);
    default:
      return std::nullopt;
  }
}

// Places shown for worked-out figures: feet as whole numbers, the factor to 4 places, corrected
// MPH to 2 and corrected ETs to 3.
int DecimalsOf(int column) {
  switch (column) {
    case kLogDensityAltitude:
      return 0;
    case kLogCorrectionFactor:
      return 4;
    case kLogQuarterMphCorrected:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

bool ByStandard(int column) {
  return column == kLogCorrectionFactor || column == kLogQuarterCorrected ||
         column == kLogQuarterMphCorrected || column == kLog8thCorrected;
}

std::string LogbookText(const RunSummary& run, int column, CorrectionStandard standard) {
  if (column == kLogChecks) {
    // Shows the count, then the first line of checkTexts; when there is no line feed, find gives
    // npos and substr keeps the whole text.
    if (run.checkCount == 0) return {};
    return std::to_string(run.checkCount) + ": " +
           run.checkTexts.substr(0, run.checkTexts.find('\n'));
  }
  // A column's source is tried in order: note, then peak, then worked-out figure; the first one
  // that gives a value decides the text.
  if (const std::string* note = NoteOf(run, column)) return *note;
  if (const std::optional<double> peak = PeakOf(run, column)) return NumberText(*peak);
  const std::optional<double> figure = WorkedOut(run, column, standard);
  return figure ? FixedText(*figure, DecimalsOf(column)) : std::string();
}

std::optional<double> LogbookValue(const RunSummary& run, int column, CorrectionStandard standard) {
  switch (column) {
    case kLogDate:
      return RunMoment(run.date, run.time);
    case kLogTime: {
      const std::optional<NoteTime> time = ParseNoteTime(run.time);
      if (!time) return std::nullopt;
      // For example, 14:05:30 gives 14·3600 + 5·60 + 30 = 50730 seconds.
      return time->hour * 3600.0 + time->minute * 60.0 + time->second;
    }
    case kLogCar:
    case kLogCalibration:
    case kLogFile:
      return std::nullopt;
    case kLogChecks:
      // A file that is not a run log gets no count, so it sorts apart from runs with zero checks.
      if (!run.isRunLog) return std::nullopt;
      return run.checkCount;
    default:
      break;
  }
  // Notes such as ET or MPH are read as numbers the same way CellValue reads a table cell.
  if (const std::string* note = NoteOf(run, column)) return CellValue(*note);
  if (const std::optional<double> peak = PeakOf(run, column)) return peak;
  return WorkedOut(run, column, standard);
}

std::string NumberText(double value) {
  char buffer[32];
  // std::to_chars with no format or precision writes the shortest text that reads back as exactly
  // the same double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace quillon
