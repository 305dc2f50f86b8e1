#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

class Reporter;
class RunTable;

enum LineType : int16_t {
  kFailedLine = -1,
  kFrameLine = 1,
  kPromptLine = 2,
  kParameterLine = 3,
};

// Adds one printout line to the run table: a frame line opens a row, a parameter line fills a
// cell (appending a column for a name no alias knows). Guarded under
// "ProcessDataLine(frmTerminal)".
void ProcessDataLine(RunTable& table, Reporter& reporter, std::string_view line);

// Classifies a line and splits it into name, value and unit text. Guarded under
// "GetLineType(frmTerminal)"; returns kFailedLine after a failure.
int16_t GetLineType(Reporter& reporter, std::string_view line, std::string& name,
                    std::string& value, std::string& units);

}  // namespace quillon
