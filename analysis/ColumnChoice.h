#pragma once

#include <set>
#include <string>

namespace quillon {

// The racer's changes to the columns shown by default, by column label: columns ticked beyond
// the defaults and default columns unticked. Kept as changes, so a default column that a run
// lacks comes back with the next run that has it, and a column added later comes in as its
// default says. The Chart page's panes and the logbook's columns are chosen so.
struct ColumnChoice {
  std::set<std::string> shown;
  std::set<std::string> hidden;
  bool operator==(const ColumnChoice&) const = default;
};

// A choice as one settings text and back: labels joined by a tab, "+" before a shown label and
// "-" before a hidden one. Unknown pieces are skipped.
std::string ChoiceText(const ColumnChoice& choice);
ColumnChoice ChoiceFromText(const std::string& text);

}  // namespace quillon
