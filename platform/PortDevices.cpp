/*
 * Maps port numbers 1 to 16 to device names, preferring a device stored in the settings' Ports
 * section over a platform default, and checks whether a device is present.
 */
#include "platform/PortDevices.h"

#include <filesystem>
#include <system_error>

#include "platform/settings/PortsSection.h"

#ifdef _WIN32
#include <QSerialPortInfo>
#endif

namespace quillon {

std::string PortName(int16_t number) { return "Com" + std::to_string(number); }

std::string DefaultPortDevice(int16_t number) {
  if (number < kFirstPortNumber || number > kLastPortNumber) return {};
#ifdef _WIN32
  return "COM" + std::to_string(number);
#else
  // Example: Com6 is index 5, which gives /dev/ttyACM1, and Com12 is index 11, which gives
  // /dev/ttyS3.
  const int index = number - 1;
  if (index < 4) return "/dev/ttyUSB" + std::to_string(index);
  if (index < 8) return "/dev/ttyACM" + std::to_string(index - 4);
  return "/dev/ttyS" + std::to_string(index - 8);
#endif
}

std::string PortDevice(SettingsStore& store, int16_t number) {
  std::string device = PortsSection(store).Device(number);
  // An empty stored value falls back to the default, which is also empty outside 1 to 16.
  return device.empty() ? DefaultPortDevice(number) : device;
}

void SetPortDevice(SettingsStore& store, int16_t number, const std::string& device) {
  PortsSection(store).SetDevice(number, device);
}

bool IsPortDevicePresent(const std::string& device) {
  if (device.empty()) return false;
#ifdef _WIN32
  // On Windows the name must match an enumerated port, ignoring case. Elsewhere the path must
  // exist, and an error counts as absent.
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    if (info.portName().compare(QString::fromStdString(device), Qt::CaseInsensitive) == 0)
      return true;
  return false;
#else
  std::error_code error;
  return std::filesystem::exists(device, error);
#endif
}

}  // namespace quillon
