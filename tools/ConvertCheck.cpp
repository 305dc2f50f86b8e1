/*
 * Checks one pass for quillon-convert --check. The file name decides whether the pass is read as a
 * run log or as a printout, using the same readers the conversion uses. CheckRun then judges the
 * pass against the given limits. Findings are printed first, then the sentences about what could
 * not be checked, and only the findings decide the exit status.
 */
#include "tools/ConvertCheck.h"

#include <algorithm>
#include <cctype>

#include "analysis/Checks.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tools/Convert.h"

namespace quillon {

bool IsRunLogName(std::string_view path) {
  constexpr std::string_view kExtension = ".csv";
  if (path.size() < kExtension.size()) return false;
  const std::string_view end = path.substr(path.size() - kExtension.size());
  // kExtension is already lower case, so only the path's characters are folded: "RUN.CSV" and
  // ".csv" match, while "csv" is too short.
  return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

int CheckRunFile(const std::string& path, const std::optional<std::string>& notesRunLog,
                 const CheckLimits& limits, Reporter& reporter, std::ostream& out,
                 std::ostream& err) {
  RunTable table;
  RunNotes notes;
  if (IsRunLogName(path)) {
    // The table is cleared before reading, as for a conversion.
    ClearArrays(table, reporter);
    if (ReadRunLog(path, notes, table, reporter) == ReadResult::kNotRead) return kNotConverted;
  } else if (!ReadPrintout(path, notesRunLog, notes, table, reporter, err)) {
    return kNotConverted;
  }
  const CheckReport report = CheckRun(table, notes, limits);
  for (const Finding& finding : report.findings) out << finding.text << '\n';
  for (const std::string& sentence : report.skipped) out << sentence << '\n';
  out.flush();
  // Skipped checks alone still return kConverted.
  return report.findings.empty() ? kConverted : kLimitsBroken;
}

}  // namespace quillon
