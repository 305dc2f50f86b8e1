#pragma once

#include <cstddef>
#include <vector>

#include "analysis/ChartPanes.h"
#include "platform/settings/ChartSection.h"

namespace quillon {

class SettingsStore;

// The columns ticked on the Chart page as the settings keep them: the one place that turns the
// stored text into a choice and back.
class StoredColumnChoice {
 public:
  explicit StoredColumnChoice(SettingsStore& store) : section_(store) {}

  ColumnChoice Read() const;
  // Ticks (shown) or unticks columns[index] in the stored choice; returns the choice now stored.
  ColumnChoice Tick(const std::vector<ChartColumn>& columns, size_t index, bool shown);

 private:
  ChartSection section_;
};

}  // namespace quillon
