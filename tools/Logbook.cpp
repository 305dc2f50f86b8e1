#include "tools/Logbook.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "analysis/LogbookColumns.h"
#include "analysis/LogbookCsv.h"
#include "analysis/LogbookSearch.h"
#include "analysis/PredictDialIn.h"
#include "tools/LogbookCommandLine.h"
#include "tools/ReadLogbookFolder.h"

namespace quillon {
namespace {

// The rows as the logbook window lists them after a scan: sorted by date and time, the oldest
// first; rows without a date (files that are no run log among them) after the rest; path order
// among equals. Only those the filter shows.
std::vector<const RunSummary*> ShownRows(const std::vector<RunSummary>& runs,
                                         const std::string& filter) {
  const std::string needle = LogbookNeedle(filter);
  std::vector<std::pair<std::optional<double>, const RunSummary*>> rows;
  rows.reserve(runs.size());
  for (const RunSummary& run : runs)
    if (LogbookMatches(LogbookHaystack(run), needle))
      rows.emplace_back(LogbookValue(run, kLogDate, CorrectionStandard::kSaeJ1349), &run);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.first && (!b.first || *a.first < *b.first);
  });
  std::vector<const RunSummary*> shown;
  shown.reserve(rows.size());
  for (const auto& row : rows) shown.push_back(row.second);
  return shown;
}

}  // namespace

int RunLogbook(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const LogbookCommand command = ParseLogbookCommandLine(args);
  switch (command.action) {
    case LogbookCommand::Action::kHelp:
      out << command.text;
      return kLogbookDone;
    case LogbookCommand::Action::kVersion:
      out << command.text << '\n';
      return kLogbookDone;
    case LogbookCommand::Action::kUsageError:
      err << command.text << '\n';
      return kLogbookUsageError;
    case LogbookCommand::Action::kCsv:
    case LogbookCommand::Action::kPredict:
      break;
  }

  // The walk counts a folder it cannot open as one skipped entry; the folder asked for is said.
  std::error_code error;
  std::filesystem::directory_iterator probe(command.folder, error);
  if (error) {
    err << "quillon-logbook: cannot read the folder " << '"' << command.folder << '"' << ": "
        << error.message() << ". Check the name and that you may read the folder.\n";
    return kLogbookNotRead;
  }

  // The default limits: the window's own are kept in Qt's settings, which this tool cannot read.
  const LogbookFolder folder = ReadLogbookFolder(
      command.folder, std::max(std::thread::hardware_concurrency(), 1u), CheckLimits{});
  const std::vector<const RunSummary*> shown = ShownRows(folder.runs, command.filter);
  if (command.action == LogbookCommand::Action::kCsv) {
    out << LogbookCsv(shown, command.standard);
  } else if (const std::optional<DialInPrediction> prediction =
                 PredictDialIn(shown, command.weatherNow)) {
    for (const std::string& line : PredictionLines(*prediction)) out << line << '\n';
  } else {
    // CheckWeather let through only weather that gives a station pressure.
    err << "quillon-logbook: the weather of --predict gives no air to predict in.\n";
    return kLogbookUsageError;
  }
  out.flush();
  if (!out) {
    err << "quillon-logbook: the logbook could not be written to standard output. Check where "
           "it goes (a full disk?).\n";
    return kLogbookNotRead;
  }
  if (folder.skipped > 0)
    err << "quillon-logbook: " << folder.skipped << (folder.skipped == 1 ? " entry" : " entries")
        << " under " << '"' << command.folder << '"'
        << " could not be looked at (a folder that cannot be read, a broken link, or a .csv that "
           "is no plain file); the rest is listed.\n";
  return kLogbookDone;
}

}  // namespace quillon
