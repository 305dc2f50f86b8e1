#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/SettingsStore.h"

namespace quillon {

// Settings kept in memory, so a test starts empty and never touches the user's own.
class MemorySettingsStore : public SettingsStore {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;  // application, section, key

  std::string GetSetting(const std::string& appName, const std::string& section,
                         const std::string& key, const std::string& defaultValue) override {
    const auto found = values.find({appName, section, key});
    return found == values.end() ? defaultValue : found->second;
  }
  void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                   const std::string& value) override {
    values[{appName, section, key}] = value;
  }

  std::map<Key, std::string> values;
};

}  // namespace quillon
