#pragma once

#include <cstddef>
#include <vector>

#include "analysis/ChartPanes.h"

namespace quillon {

class SettingsStore;

// Section "Chart" of the per-user settings: the columns ticked or unticked on the Chart page.
// The one place that turns the stored text into a column choice and back.
class ChartSection {
 public:
  explicit ChartSection(SettingsStore& store) : store_(store) {}

  ColumnChoice Columns() const;
  void SetColumns(const ColumnChoice& choice);
  // Ticks (shown) or unticks columns[index] in the stored choice; returns the choice now stored.
  ColumnChoice Tick(const std::vector<ChartColumn>& columns, size_t index, bool shown);

 private:
  SettingsStore& store_;
};

}  // namespace quillon
