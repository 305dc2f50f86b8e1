#pragma once

#include <set>
#include <string>
#include <vector>

#include "analysis/ChartColumns.h"

namespace quillon {

// The racer's changes to the default panes, by column label: columns ticked beyond the
// defaults and default columns unticked. Kept as changes, so a default column that a run
// lacks comes back with the next run that has it.
struct ColumnChoice {
  std::set<std::string> shown;
  std::set<std::string> hidden;
  bool operator==(const ColumnChoice&) const = default;
};

// The panes to draw, each a list of indexes into columns: the default panes (RPM; BOOST with
// MAP; INJ DC with INJ PW; KNK#1 to KNK#4 with ADV; O2; SPEED) with the columns the run has
// and the choice keeps, then a pane of its own for each further ticked column, in table order.
std::vector<std::vector<size_t>> ChoosePanes(const std::vector<ChartColumn>& columns,
                                             const ColumnChoice& choice);

// Whether the column at index is drawn under the choice.
bool IsShown(const std::vector<ChartColumn>& columns, size_t index, const ColumnChoice& choice);

// The choice after the racer ticks (shown = true) or unticks the column at index.
ColumnChoice Toggle(const std::vector<ChartColumn>& columns, size_t index, bool shown,
                    ColumnChoice choice);

// A choice as one settings text and back: labels joined by a tab, "+" before a shown label and
// "-" before a hidden one. Unknown pieces are skipped.
std::string ChoiceText(const ColumnChoice& choice);
ColumnChoice ChoiceFromText(const std::string& text);

}  // namespace quillon
