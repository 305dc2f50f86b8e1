#pragma once

#include <string>
#include <vector>

namespace quillon {

// A serial device present now.
struct SerialDevice {
  // The /dev/serial/by-id link pointing at the device when there is one (it keeps its name from
  // one plug-in to the next), else the system location.
  std::string path;
  std::string systemLocation;  // e.g. /dev/ttyUSB0
  std::string description;
  std::string manufacturer;
  std::string serialNumber;
};

// The serial devices present now, as the settings dialog offers them.
class SerialDevices {
 public:
  virtual ~SerialDevices() = default;
  virtual std::vector<SerialDevice> Present() = 0;
};

// One line of the dialog's list: the link's name, maker (or description) and serial number, and
// where the link points, e.g. "usb-FTDI_X-port0 — FTDI, A12345 (/dev/ttyUSB0)".
std::string SerialDeviceEntry(const SerialDevice& device);

// Whether the stored device names this one: its link, its system location, or a link that
// resolves to it.
bool IsSameDevice(const SerialDevice& present, const std::string& device);

}  // namespace quillon
