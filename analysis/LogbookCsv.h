#pragma once

#include <string>
#include <vector>

#include "analysis/CorrectionFactor.h"

namespace quillon {

struct RunSummary;

// The rows as a CSV text, corrected to the standard chosen: a line of column headings, then one
// line per row with the texts the logbook shows; a field with a comma or a quote is quoted. Lines
// end with CR LF.
std::string LogbookCsv(const std::vector<const RunSummary*>& rows, CorrectionStandard standard);

}  // namespace quillon
