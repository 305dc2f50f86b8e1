/*
 * Formats a present serial device for the settings list, and matches a stored device name against
 * it by path, by system location or by a link that resolves to it.
 */
#include "platform/SerialDevices.h"

#include <filesystem>
#include <system_error>

namespace quillon {

std::string SerialDeviceEntry(const SerialDevice& device) {
  // A path that differs from the system location is a link, so only its file name is shown, with
  // the target added in brackets.
  const bool linked = device.path != device.systemLocation;
  std::string entry = linked ? std::filesystem::path(device.path).filename().string() : device.path;
  std::string details = device.manufacturer.empty() ? device.description : device.manufacturer;
  if (!device.serialNumber.empty()) details += (details.empty() ? "" : ", ") + device.serialNumber;
  if (!details.empty()) entry += " \u2014 " + details;
  if (linked) entry += " (" + device.systemLocation + ")";
  return entry;
}

bool IsSameDevice(const SerialDevice& present, const std::string& device) {
  if (device.empty()) return false;
  if (device == present.path || device == present.systemLocation) return true;
  std::error_code error;
  // A device that cannot be resolved counts as no match.
  const std::filesystem::path target = std::filesystem::canonical(device, error);
  return !error && target == std::filesystem::path(present.systemLocation);
}

}  // namespace quillon
