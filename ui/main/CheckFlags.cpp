/*
 * Turns a check report into grid cell flags and hands them to the grid after checking a run
 * against the limits.
 */
#include "ui/main/CheckFlags.h"

#include "analysis/Checks.h"

namespace quillon {

std::vector<CellFlag> CellFlagsOf(const CheckReport& report) {
  std::vector<CellFlag> flags;
  for (const Finding& finding : report.findings) {
    // A finding that names three rows gives three flags, all with its column and text, in the
    // report's order.
    for (const int row : finding.rows) flags.push_back({row, finding.column, finding.text});
  }
  return flags;
}

void FlagChecks(const RunTable& table, const RunNotes& notes, const CheckLimits& limits,
                GridView& grid) {
  grid.SetCellFlags(CellFlagsOf(CheckRun(table, notes, limits)));
}

}  // namespace quillon
