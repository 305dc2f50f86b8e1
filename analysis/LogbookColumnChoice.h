#pragma once

#include "analysis/ColumnChoice.h"

namespace quillon {

// Which of the logbook's columns are shown, by heading: every column but the corrected 1/4 MPH
// and 1/8, unless the racer's choice says otherwise.
bool ShownByDefault(int column);
bool LogbookColumnShown(int column, const ColumnChoice& choice);

// The Date column stays: it holds the footer's row names and the reason written across the row
// of a file that is no run log.
bool Hideable(int column);

// The choice after the racer shows or hides column; a column that is not hideable is left as it
// is.
ColumnChoice ShowLogbookColumn(int column, bool shown, ColumnChoice choice);

}  // namespace quillon
