#pragma once

#include <string>

namespace quillon {

// The name the Save dialog proposes for a run log opened from openedPath: the same path with
// its extension replaced by ".csv", or ".csv" added when the file name has none
// ("/logs/run12.txt" -> "/logs/run12.csv", "/logs/run12" -> "/logs/run12.csv").
std::string ProposedSaveName(const std::string& openedPath);

}  // namespace quillon
