/*
 * Tick reads the stored choice afresh, toggles one column and writes the result back, so each tick
 * builds on what is stored.
 */
#include "ui/chart/StoredColumnChoice.h"

namespace quillon {

ColumnChoice StoredColumnChoice::Read() const { return ChoiceFromText(section_.Columns()); }

ColumnChoice StoredColumnChoice::Tick(const std::vector<ChartColumn>& columns, size_t index,
                                      bool shown) {
  const ColumnChoice after = Toggle(columns, index, shown, Read());
  section_.SetColumns(ChoiceText(after));
  return after;
}

}  // namespace quillon
