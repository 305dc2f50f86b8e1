#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillon {

struct RunLogListing {
  std::vector<std::string> files;  // every ".csv" file (any letter case), each once, sorted
  int skipped = 0;  // folders and entries that could not be looked at, and ".csv" that are no file
};

// Every ".csv" file in folder and its subfolders, following symbolic links but visiting each
// folder and file once, so a link loop ends. A folder that cannot be read or vanishes while it
// is walked is counted as skipped. Paths keep the file system's bytes, whatever their encoding.
// Looks only: nothing is opened for writing. stop, when given, is asked before each folder.
RunLogListing ListRunLogs(const std::string& folder, const std::function<bool()>& stop = {});

}  // namespace quillon
