#include "analysis/SummariseRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "analysis/Checks.h"
#include "analysis/WeatherNotes.h"
#include "analysis/Windows1252Text.h"
#include "core/Reporter.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"

namespace quillon {
namespace {

// Keeps what the reader would have shown in boxes, with the system's word on a failed open.
class ReasonReporter : public Reporter {
 public:
  void Show(const std::string&, const std::string& text) override {
    const int error = errno;
    if (!reason.empty()) reason += ' ';
    reason += text;
    if (error != 0 && systemError.empty()) systemError = std::strerror(error);
  }
  std::string reason;
  std::string systemError;
};

void TakeAir(const RunNotes& notes, RunSummary& summary) {
  const std::optional<Weather> weather = CheckWeather(notes).weather;
  if (!weather) return;
  for (const CorrectionStandard standard :
       {CorrectionStandard::kSaeJ1349, CorrectionStandard::kStdJ607}) {
    const std::optional<AirReading> air = ReadAir(*weather, standard);
    if (!air) return;
    summary.densityAltitudeFt = air->densityAltitudeFt;
    summary.correctionFactors[static_cast<size_t>(standard)] = air->correctionFactor;
  }
}

void TakeNotes(RunNotes& notes, RunSummary& summary) {
  TakeAir(notes, summary);
  summary.date = std::move(notes.Date);
  summary.time = std::move(notes.Time);
  summary.car = std::move(notes.Car);
  summary.calibration = std::move(notes.Calibration);
  summary.targetBoost = std::move(notes.TargetBoost);
  summary.reactionTime = std::move(notes.QtrReactionTime);
  summary.sixtyFoot = std::move(notes.Qtr60ft);
  summary.threeThirty = std::move(notes.Qtr330ft);
  summary.eighth = std::move(notes.Qtr8th);
  summary.eighthMph = std::move(notes.Qtr8thMPH);
  summary.thousand = std::move(notes.Qtr1000ft);
  summary.quarter = std::move(notes.QtrTime);
  summary.quarterMph = std::move(notes.QtrMPH);
  summary.freeText = notes.Line1;
  for (const std::string* line : {&notes.Line2, &notes.Line3, &notes.Line4, &notes.Line5,
                                  &notes.Line6, &notes.Line7, &notes.Line8, &notes.Line9})
    (summary.freeText += '\n') += *line;
  summary.dial = std::move(notes.QtrDial);
  summary.airTemp = std::move(notes.AirTemp);
  summary.humidity = std::move(notes.Humidity);
  summary.baro = std::move(notes.Baro);
  summary.baroIs = std::move(notes.BaroIs);
  summary.track = std::move(notes.Track);
  summary.elevation = std::move(notes.Elevation);
  summary.lane = std::move(notes.Lane);
  summary.trackTemp = std::move(notes.TrackTemp);
}

// What a finding means without its figures: "heavy knock on cylinder 1" of "KNK#1 1.5° retard at
// frame -1 (frames -1 to 1): heavy knock on cylinder 1, in 3 frames, ...".
std::string_view Meaning(std::string_view text) {
  const size_t start = text.find(": ");
  if (start != std::string_view::npos) text.remove_prefix(start + 2);
  return text.substr(0, text.find(", "));
}

// The worst finding whole, and what the others mean on a second line: a season of rows is held
// at once, and a racer looks for a run by what went wrong, not by its figures.
void TakeChecks(const CheckReport& report, RunSummary& summary) {
  summary.checkCount = static_cast<int>(report.findings.size());
  if (report.findings.empty()) return;
  std::string texts = report.findings.front().text;
  for (size_t i = 1; i < report.findings.size(); ++i)
    ((texts += i == 1 ? "\nAlso: " : "; ") += Meaning(report.findings[i].text));
  summary.checkTexts = Windows1252FromUtf8(texts);
}

// Empties what the file before filled: its rows, up to its widest row or the computed columns.
void EmptyRows(RunTable& table) {
  const int rows = std::min<int>(table.RowCount, RunTable::kMaxRow);
  const int columns =
      std::clamp<int>(table.DataColumnCount, RunTable::kDutyCycleColumn, RunTable::kMaxColumn);
  for (int column = 1; column <= columns; ++column)
    for (int row = 1; row <= rows; ++row) table.Cells(column, row).clear();
  table.RowCount = 0;
}

// Whether the file can be handed to the reader; the reason when not.
bool Readable(const std::filesystem::path& file, RunSummary& summary) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    summary.gone = true;
    summary.reason = "The file is not there any more";
    return false;
  }
  // A pipe or a device would block the reader or never end.
  if (!error && !std::filesystem::is_regular_file(status)) {
    summary.reason = "Not a plain file";
    return false;
  }
  const auto size = std::filesystem::file_size(file, error);
  if (error) return true;  // the reader says why
  if (size == 0) {
    summary.reason = "Empty file";
    return false;
  }
  if (size > kLargestRunLog) {
    summary.reason = "Too large for a run log (" + std::to_string(size) + " bytes)";
    return false;
  }
  return true;
}

}  // namespace

RunSummary SummariseRun(const std::string& path, const CheckLimits& limits) {
  RunSummary summary;
  summary.path = path;
  const std::filesystem::path file(path);
  summary.fileName = file.filename().native();
  if (!Readable(file, summary)) return summary;

  // One table per thread: a fresh one costs more than the read. After the first reset only
  // the rows the file before filled need emptying: the reader writes every heading this file
  // has, and the peaks read none past its ColumnCount.
  thread_local RunTable table;
  thread_local bool reset = false;
  RunNotes notes;
  ReasonReporter reporter;
  if (!reset) {
    ClearArrays(table, reporter);
    reset = true;
  } else {
    EmptyRows(table);
  }
  // The reader sets ColumnCount only from a heading line, so 0 afterwards means there was none.
  table.ColumnCount = 0;
  errno = 0;
  const ReadResult result = ReadRunLog(path, notes, table, reporter);
  if (result == ReadResult::kNotRead) {
    summary.reason = reporter.reason;
    if (!reporter.systemError.empty()) summary.reason += " (" + reporter.systemError + ")";
    return summary;
  }
  if (table.ColumnCount == 0) {
    summary.reason = "Not a run log: no FRAME heading line";
    return summary;
  }
  summary.isRunLog = true;
  summary.reason = reporter.reason;
  TakeChecks(CheckRun(table, notes, limits), summary);  // ahead of TakeNotes, which moves them
  TakeNotes(notes, summary);
  summary.peaks = FindPeaks(table);
  return summary;
}

}  // namespace quillon
