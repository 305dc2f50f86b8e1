#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class SettingsStore;

// Section "Ports" of the per-user settings: the device each port number stands for, under
// "Com" and the number (e.g. "Com1" = "/dev/ttyUSB0").
class PortsSection {
 public:
  explicit PortsSection(SettingsStore& store) : store_(store) {}

  // Empty when nothing is stored for the number.
  std::string Device(int16_t number) const;
  void SetDevice(int16_t number, const std::string& device);

 private:
  SettingsStore& store_;
};

}  // namespace quillon
