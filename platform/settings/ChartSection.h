#pragma once

#include <string>

namespace quillon {

class SettingsStore;

// Section "Chart" of the per-user settings: the columns the user ticked or unticked on the
// Chart page, as the chart's column choice writes them.
class ChartSection {
 public:
  explicit ChartSection(SettingsStore& store) : store_(store) {}

  std::string Columns() const;  // empty when nothing is stored
  void SetColumns(const std::string& choice);

 private:
  SettingsStore& store_;
};

}  // namespace quillon
