#pragma once

#include <vector>

#include "analysis/CheckLimits.h"
#include "platform/GridView.h"

namespace quillon {

class RunTable;
struct RunNotes;
struct CheckReport;

// A flag for every cell a finding names (its column, each of its rows), with the finding's text;
// worst first, as the report has them.
std::vector<CellFlag> CellFlagsOf(const CheckReport& report);

// Checks the run against limits and hands the grid the cells that broke them.
void FlagChecks(const RunTable& table, const RunNotes& notes, const CheckLimits& limits,
                GridView& grid);

}  // namespace quillon
