#pragma once

#include <string>
#include <vector>

#include "analysis/Air.h"
#include "analysis/CorrectionFactor.h"

namespace quillon {

// What quillon-logbook's command line asks for.
struct LogbookCommand {
  enum class Action { kCsv, kPredict, kHelp, kVersion, kUsageError };
  Action action = Action::kCsv;
  std::string folder;  // kCsv and kPredict: as given (bytes)
  CorrectionStandard standard = CorrectionStandard::kSaeJ1349;
  std::string filter;  // as typed (UTF-8); empty: every row
  Weather weatherNow;  // kPredict: read and checked as the weather notes are
  std::string text;  // kHelp: the usage; kVersion: "quillon-logbook 2.0.11"; kUsageError: one line
};

// args are the program's arguments after its name, as bytes. Options and FOLDER come in any
// order; "--" ends the options. --help and --version answer as soon as they are reached.
LogbookCommand ParseLogbookCommandLine(const std::vector<std::string>& args);

}  // namespace quillon
