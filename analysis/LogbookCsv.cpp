/*
 * Writes the rows as CSV: one heading line, then one line per run with each cell's LogbookText
 * under the chosen standard. Every column is written, whether shown in the logbook or not.
 */
#include "analysis/LogbookCsv.h"

#include "analysis/LogbookColumns.h"
#include "analysis/SummariseRun.h"
#include "core/CsvFields.h"

namespace quillon {

std::string LogbookCsv(const std::vector<const RunSummary*>& rows, CorrectionStandard standard) {
  std::string text;
  for (int column = 0; column < kLogColumnCount; ++column) {
    if (column > 0) text.push_back(',');
    AppendField(text, LogbookColumns()[static_cast<size_t>(column)].heading);
  }
  text += "\r\n";
  for (const RunSummary* run : rows) {
    for (int column = 0; column < kLogColumnCount; ++column) {
      if (column > 0) text.push_back(',');
      // Quoting fields with commas or quotes is left to AppendField, so a note holding a comma
      // stays in one field.
      AppendField(text, LogbookText(*run, column, standard));
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace quillon
