#pragma once

#include <string>
#include <vector>

#include "analysis/ChartColumns.h"
#include "analysis/ColumnChoice.h"

namespace quillon {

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

}  // namespace quillon
