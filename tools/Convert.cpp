#include "tools/Convert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/CalculateColumns.h"
#include "core/LineReader.h"
#include "core/ProcessDataLine.h"
#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "core/Version.h"

namespace quillon {
namespace {

constexpr const char* kUsage =
    "usage: quillon-convert [--notes RUNLOG] PRINTOUT OUTPUT\n"
    "       quillon-convert --runlog RUNLOG OUTPUT\n"
    "       quillon-convert --help | --version\n"
    "Converts a scanner printout (or re-saves a run log) into the run log OUTPUT.\n";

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
    if (!lines.Failed()) return true;
  }
  err << "quillon-convert: cannot read " << path << ": " << std::strerror(errno) << '\n';
  return false;
}

int Save(const std::string& output, const RunNotes& notes, const RunTable& table,
         Reporter& reporter) {
  return SaveFile(output, notes, table, reporter) ? kConverted : kNotConverted;
}

}  // namespace

int ConvertPrintout(const std::string& printout, const std::optional<std::string>& notesRunLog,
                    const std::string& output, Reporter& reporter, std::ostream& err) {
  RunTable table;
  ClearArrays(table, reporter);
  if (!ParsePrintout(printout, table, reporter, err)) return kNotConverted;
  CalculateColumns(table, reporter);

  RunNotes notes;
  if (notesRunLog) {
    RunTable scratch;
    ClearArrays(scratch, reporter);
    if (ReadRunLog(*notesRunLog, notes, scratch, reporter) == ReadResult::kNotRead)
      return kNotConverted;
  }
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
  std::optional<std::string> notes, runLog;
  std::vector<std::string> paths;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--notes" || arg == "--runlog";
    if (takesValue && i + 1 < args.size() && !notes && !runLog) {
      (arg == "--notes" ? notes : runLog) = args[++i];
    } else if (takesValue) {
      err << "quillon-convert: " << arg << " given twice or without a file\n" << kUsage;
      return kUsageError;
    } else if (arg.starts_with("-") && arg != "-") {
      err << "quillon-convert: unknown option " << arg << " (see quillon-convert --help)\n";
      return kUsageError;
    } else {
      paths.push_back(arg);
    }
  }
  const size_t wanted = runLog ? 1 : 2;
  if (paths.size() != wanted) {
    err << kUsage;
    return kUsageError;
  }
  if (runLog) return ConvertRunLog(*runLog, paths[0], reporter);
  return ConvertPrintout(paths[0], notes, paths[1], reporter, err);
}

}  // namespace quillon
