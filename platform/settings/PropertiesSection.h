#pragma once

#include <string>

namespace quillon {

class SettingsStore;

// Section "Properties" of the per-user settings: what the port settings dialog stored last.
// Each text is empty when nothing is stored.
class PropertiesSection {
 public:
  explicit PropertiesSection(SettingsStore& store) : store_(store) {}

  std::string Settings() const;     // e.g. "9600,N,8,1"
  std::string CommPort() const;     // the port number
  std::string Handshaking() const;  // the flow option's number

  void SetSettings(const std::string& text);
  void SetCommPort(const std::string& number);
  void SetHandshaking(const std::string& number);
  void SetEcho(bool on);  // "True" or "False"

 private:
  std::string Get(const char* key) const;
  void Set(const char* key, const std::string& value);

  SettingsStore& store_;
};

}  // namespace quillon
