#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class SettingsStore;

// The port numbers the program offers ("Com1" to "Com16") and the devices they stand for.
inline constexpr int16_t kFirstPortNumber = 1;
inline constexpr int16_t kLastPortNumber = 16;

// "Com" and the number, e.g. "Com3".
std::string PortName(int16_t number);

// On Windows "COM" and the number. Elsewhere Com1..Com4 are /dev/ttyUSB0..3 (USB adapters),
// Com5..Com8 /dev/ttyACM0..3 (USB modems) and Com9..Com16 /dev/ttyS0..7 (built-in ports).
// Empty outside 1 to 16.
std::string DefaultPortDevice(int16_t number);

// The device stored for the number in the settings' "Ports" section, or the default one when
// nothing is stored.
std::string PortDevice(SettingsStore& store, int16_t number);

// Stores the device for the port number; the next opening of that port uses it.
void SetPortDevice(SettingsStore& store, int16_t number, const std::string& device);

// Whether the device is there now (a dangling link is not).
bool IsPortDevicePresent(const std::string& device);

}  // namespace quillon
