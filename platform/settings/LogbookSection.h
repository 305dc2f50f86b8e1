#pragma once

#include <string>

namespace quillon {

class SettingsStore;

// Section "Logbook" of the per-user settings: the folder the logbook read last.
class LogbookSection {
 public:
  explicit LogbookSection(SettingsStore& store) : store_(store) {}

  std::string Folder() const;  // empty when nothing is stored
  void SetFolder(const std::string& folder);

 private:
  SettingsStore& store_;
};

}  // namespace quillon
