#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/RestrictFalseAlarm.h"
#include "tests/core/TempFolder.h"

namespace quillon {

// The real quillon-logbook (QUILLON_LOGBOOK) run through the shell, as a user or a script would.
struct LogbookRun {
  int status;
  std::string out, err;
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline LogbookRun RunLogbook(const std::vector<std::string>& args) {
  const TempFolder output;  // apart from the runs, which the logbook would list
  std::string command = "exec " + ShellQuoted(QUILLON_LOGBOOK);
  QUILLON_RESTRICT_FALSE_ALARM_BEGIN
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  QUILLON_RESTRICT_FALSE_ALARM_END
  command += " >" + ShellQuoted(output / "out") + " 2>" + ShellQuoted(output / "err");
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(output / "out"),
          ReadBytes(output / "err")};
}

}  // namespace quillon
