#include "analysis/LogbookColumnChoice.h"

#include "analysis/LogbookColumns.h"

namespace quillon {
namespace {

const char* HeadingOf(int column) { return LogbookColumns()[static_cast<size_t>(column)].heading; }

}  // namespace

bool ShownByDefault(int column) {
  return column != kLogQuarterMphCorrected && column != kLog8thCorrected;
}

bool Hideable(int column) { return column != kLogDate; }

bool LogbookColumnShown(int column, const ColumnChoice& choice) {
  if (!Hideable(column)) return true;
  const char* heading = HeadingOf(column);
  return ShownByDefault(column) ? !choice.hidden.contains(heading) : choice.shown.contains(heading);
}

ColumnChoice ShowLogbookColumn(int column, bool shown, ColumnChoice choice) {
  if (!Hideable(column)) return choice;
  const std::string heading = HeadingOf(column);
  // Only a change from the default is kept, so the stored text names what the racer chose.
  choice.shown.erase(heading);
  choice.hidden.erase(heading);
  if (shown != ShownByDefault(column)) (shown ? choice.shown : choice.hidden).insert(heading);
  return choice;
}

}  // namespace quillon
