#pragma once

#include "platform/SettingsStore.h"

namespace quillon {

// SettingsStore over QSettings in the per-user place: the application name is the
// organisation (so on Linux ~/.config/<application name>.conf, on Windows
// HKEY_CURRENT_USER\Software\<application name>), the section a group, the key a key.
// Texts are UTF-8, as file names on Linux are; the stored port settings are plain ASCII.
class QtSettingsStore : public SettingsStore {
 public:
  std::string GetSetting(const std::string& appName, const std::string& section,
                         const std::string& key, const std::string& defaultValue) override;
  void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                   const std::string& value) override;
};

}  // namespace quillon
