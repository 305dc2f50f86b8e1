#pragma once

#include <string>
#include <vector>

namespace quillon {

// What the program's command line asks for. It is read before any window exists, so --help,
// --version and a wrong option need no display.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  std::string runLog;  // kRun: the run log to open as an absolute path (bytes), or empty
  std::string text;    // kHelp: the help; kVersion: "quillon 2.0.11"; kUsageError: one line
};

// args are the program's arguments after its name, as bytes.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Exit status of a usage error, as the command-line tools use it.
inline constexpr int kUsageErrorStatus = 2;

}  // namespace quillon
