#pragma once

#include <string>
#include <vector>

namespace quillon {

struct RunSummary;

// The rows as a CSV text: a line of column headings, then one line per row with the texts the
// logbook shows; a field with a comma or a quote is quoted. Lines end with CR LF.
std::string LogbookCsv(const std::vector<const RunSummary*>& rows);

}  // namespace quillon
