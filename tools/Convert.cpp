/*
 * Runs the quillon-convert command line. RunConvert first looks for --help or --version, then
 * sorts the other arguments into options and paths, rejects combinations that do not go together,
 * and passes the work to CheckRunFile, ConvertRunLog or ConvertPrintout. A printout is parsed line
 * by line into a reset RunTable through ProcessDataLine, then CalculateColumns fills the derived
 * columns. Notes can come from a separate run log, which is read into a scratch table. Both
 * conversions end in SaveFile, whose result becomes kConverted or kNotConverted. The tool's own
 * messages go to err, while the core's boxes go through the reporter.
 */
#include "tools/Convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "analysis/CheckLimits.h"
#include "core/CalculateColumns.h"
#include "core/LineReader.h"
#include "core/ProcessDataLine.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "core/Version.h"
#include "tools/ConvertCheck.h"

namespace quillon {
namespace {

// Printed for --help, and after most usage errors.
constexpr const char* kUsage =
    "usage: quillon-convert [--notes RUNLOG] PRINTOUT OUTPUT\n"
    "       quillon-convert --runlog RUNLOG OUTPUT\n"
    "       quillon-convert [--notes RUNLOG] --check FILE\n"
    "       quillon-convert --help | --version\n"
    "Converts a scanner printout (or re-saves a run log) into the run log OUTPUT.\n"
    "--check checks the pass in FILE (a run log if its name ends in .csv, else a printout)\n"
    "against the default limits and prints a line per limit broken, worst first, then what\n"
    "could not be checked; exit status 3 when a limit was broken. Limits kept in the\n"
    "program's settings are not read: it keeps them through Qt, which this tool does without.\n";

// Lets unique_ptr close the file on every return path.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Feeds every line of the printout to the parser; false when the file cannot be read.
bool ParsePrintout(const std::string& path, RunTable& table, Reporter& reporter,
                   std::ostream& err) {
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (file) {
    LineReader lines(file.get());
    std::string line;
    while (lines.Next(line)) ProcessDataLine(table, reporter, line);
    // A read error partway through still fails the parse, even though the lines already fed stay
    // in table.
    if (!lines.Failed()) return true;
  }
  // Reached both when fopen fails and when reading fails, with errno naming the cause.
  err << "quillon-convert: cannot read " << path << ": " << std::strerror(errno) << '\n';
  return false;
}

int Save(const std::string& output, const RunNotes& notes, const RunTable& table,
         Reporter& reporter) {
  return SaveFile(output, notes, table, reporter) ? kConverted : kNotConverted;
}

}  // namespace

bool ReadPrintout(const std::string& printout, const std::optional<std::string>& notesRunLog,
                  RunNotes& notes, RunTable& table, Reporter& reporter, std::ostream& err) {
  // The table is cleared first, so no rows from an earlier run remain.
  ClearArrays(table, reporter);
  if (!ParsePrintout(printout, table, reporter, err)) return false;
  // The derived columns are worked out only after every line has been parsed.
  CalculateColumns(table, reporter);
  if (!notesRunLog) return true;
  // The notes run log also carries rows, so they go into a scratch table and the printout's table
  // is kept; only its notes are used.
  RunTable scratch;
  ClearArrays(scratch, reporter);
  // Any result except kNotRead counts as success, so a run log that was only partly read still
  // gives its notes.
  return ReadRunLog(*notesRunLog, notes, scratch, reporter) != ReadResult::kNotRead;
}

int ConvertPrintout(const std::string& printout, const std::optional<std::string>& notesRunLog,
                    const std::string& output, Reporter& reporter, std::ostream& err) {
  RunTable table;
  RunNotes notes;
  if (!ReadPrintout(printout, notesRunLog, notes, table, reporter, err)) return kNotConverted;
  return Save(output, notes, table, reporter);
}

int ConvertRunLog(const std::string& runLog, const std::string& output, Reporter& reporter) {
  RunTable table;
  RunNotes notes;
  ClearArrays(table, reporter);
  if (ReadRunLog(runLog, notes, table, reporter) == ReadResult::kNotRead) return kNotConverted;
  return Save(output, notes, table, reporter);
}

int RunConvert(const std::vector<std::string>& args, Reporter& reporter, std::ostream& out,
               std::ostream& err) {
  // In this first pass, --help or --version anywhere wins over everything else, even bad
  // arguments: "--bogus --help" prints the usage and returns kConverted.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return kConverted;
    }
    if (arg == "--version") {
      out << "quillon-convert " << kVersionText << '\n';
      return kConverted;
    }
  }
  std::optional<std::string> notes, runLog, check;
  std::vector<std::string> paths;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Points at the slot an option fills, or null when the argument is not one of the three
    // options.
    std::optional<std::string>* value = arg == "--notes"    ? &notes
                                        : arg == "--runlog" ? &runLog
                                        : arg == "--check"  ? &check
                                                            : nullptr;
    // The next argument becomes the option's file only if one remains and the option was not
    // already set, so "--notes a --notes b" or a trailing "--notes" is an error.
    if (value && i + 1 < args.size() && !*value) {
      *value = args[++i];
    } else if (value) {
      err << "quillon-convert: " << arg << " given twice or without a file\n" << kUsage;
      return kUsageError;
    } else if (arg.starts_with("-") && arg != "-") {
      err << "quillon-convert: unknown option " << arg << " (see quillon-convert --help)\n";
      return kUsageError;
    } else {
      paths.push_back(arg);
    }
  }
  // --runlog does not combine with --notes or --check, and --check takes no other paths.
  if ((runLog && (notes || check)) || (check && !paths.empty())) {
    err << "quillon-convert: these options and files do not go together\n" << kUsage;
    return kUsageError;
  }
  if (check) {
    // Notes only apply to a printout, and a name ending in .csv is read as a run log.
    if (notes && IsRunLogName(*check)) {
      err << "quillon-convert: --notes is for a printout; the run log " << *check
          << " has notes of its own\n";
      return kUsageError;
    }
    // Only the default CheckLimits are used, never the stored settings.
    return CheckRunFile(*check, notes, CheckLimits{}, reporter, out, err);
  }
  // --runlog needs only OUTPUT; a printout needs PRINTOUT then OUTPUT.
  const size_t wanted = runLog ? 1 : 2;
  if (paths.size() != wanted) {
    err << kUsage;
    return kUsageError;
  }
  if (runLog) return ConvertRunLog(*runLog, paths[0], reporter);
  return ConvertPrintout(paths[0], notes, paths[1], reporter, err);
}

}  // namespace quillon
