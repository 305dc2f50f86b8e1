#pragma once

#include <string>

#include "analysis/ColumnChoice.h"
#include "analysis/CorrectionFactor.h"

namespace quillon {

class SettingsStore;

// Section "Logbook" of the per-user settings: the folder the logbook read last, the standard its
// corrected figures are worked to and the racer's choice of columns.
class LogbookSection {
 public:
  explicit LogbookSection(SettingsStore& store) : store_(store) {}

  std::string Folder() const;  // empty when nothing is stored
  void SetFolder(const std::string& folder);

  // Stored by its name; SAE J1349 when nothing or no known name is stored.
  CorrectionStandard Standard() const;
  void SetStandard(CorrectionStandard standard);

  // The columns shown or hidden against their defaults, by heading.
  ColumnChoice Columns() const;
  void SetColumns(const ColumnChoice& choice);

 private:
  SettingsStore& store_;
};

}  // namespace quillon
