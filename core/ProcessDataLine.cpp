/*
 * Turns one scanner printout line into run table changes. ProcessDataLine drops empty lines and
 * those that start with '-' or "CHRYSLER". It then asks GetLineType, which runs ClassifyLine under
 * its own guard, for the line's kind and its name, value and unit text. A frame line appends a
 * row; a parameter line writes its value into the last row, in the column FindColumn gives or in a
 * new one. A line that ClassifyLine rejects shows two boxes: GetLineType's error, then the "Error
 * returned" box.
 */
#include "core/ProcessDataLine.h"

#include "core/AppTitle.h"
#include "core/Failure.h"
#include "core/Guard.h"
#include "core/RunTable.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

constexpr std::string_view kFrame = "FRAME";
constexpr std::string_view kPrompt = "PRESS F6 TO";
constexpr std::string_view kFaultCodes = "FAULT CODES:";
// Parameter names fill the first 22 characters; the value starts after the blanks that follow.
constexpr size_t kNameWidth = 22;
// Positions are held as 16-bit numbers; the scanner never prints lines that long.
constexpr size_t kLargestPosition = 32767;

int16_t ClassifyLine(std::string_view line, std::string& name, std::string& value,
                     std::string& units) {
  if (const size_t frame = line.find(kFrame); frame != std::string_view::npos) {
    const size_t numberStart = frame + 6;  // "FRAME" and the character after it
    if (numberStart + 1 > kLargestPosition) throw Failure::Overflow();
    name = kFrame;
    // For "FRAME 012" the number starts at position 6 and value is "012"; a line that ends right
    // after FRAME gives an empty value.
    value = numberStart < line.size() ? line.substr(numberStart, 3) : std::string_view{};
    units.clear();
    return kFrameLine;
  }
  if (line.find(kPrompt) != std::string_view::npos) return kPromptLine;
  if (line.starts_with(kFaultCodes)) {
    // The code starts at character 15; the line's last character belongs to it.
    name = kFaultCodes;
    value = line.size() > 14 ? TrimRight(line.substr(14)) : std::string_view{};
    units.clear();
    return kParameterLine;
  }
  // A shorter line has no room for a name and fails with Failure 5.
  if (line.size() < kNameWidth) throw Failure::InvalidArgument();
  name = TrimRight(line.substr(0, kNameWidth));
  const std::string_view rest = TrimLeft(line.substr(kNameWidth));
  // A value with no blank after it has no units; otherwise everything after the first blank is the
  // unit text.
  const size_t blank = rest.find(' ');
  if (blank == std::string_view::npos) {
    value = rest;
    units.clear();
  } else {
    if (blank + 1 > kLargestPosition) throw Failure::Overflow();
    value = rest.substr(0, blank);
    units = rest.substr(blank + 1);
  }
  return kParameterLine;
}

}  // namespace

int16_t GetLineType(Reporter& reporter, std::string_view line, std::string& name,
                    std::string& value, std::string& units) {
  int16_t type = kFailedLine;
  Guard(reporter, "GetLineType(frmTerminal)",
        [&] { type = ClassifyLine(line, name, value, units); });
  return type;
}

void ProcessDataLine(RunTable& table, Reporter& reporter, std::string_view line) {
  Guard(reporter, "ProcessDataLine(frmTerminal)", [&] {
    if (line.empty()) return;
    if (line.front() == '-' || line.starts_with("CHRYSLER")) return;
    std::string name, value, units;
    switch (GetLineType(reporter, line, name, value, units)) {
      case kPromptLine:
        return;
      case kFrameLine:
        table.AppendRow(value);
        return;
      case kParameterLine:
        if (const int16_t column = FindColumn(table, name); column > 0)
          table.Cells(column, table.RowCount) = value;
        else
          table.AppendColumn(name, units, value);
        return;
      default:
        reporter.Show(ApplicationTitle(), "ReadFile:  Error returned from GetLineType");
        return;
    }
  });
}

}  // namespace quillon
