/*
 * Lists the serial ports Qt finds, sorted by the path each is named by. That path is a link in the
 * by-id directory that resolves to the same device when there is one, else the port's system
 * location. LinksByTarget reads the directory, resolves each link and maps its target to the link.
 */
#include "platform/qt/QtSerialDevices.h"

#include <QSerialPortInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/qt/QtText.h"

namespace quillon {

std::map<std::string, std::string> LinksByTarget(const std::string& directory) {
  namespace fs = std::filesystem;
  std::vector<fs::path> links;
  std::error_code error;
  // Iteration stops at the first error, so a missing directory gives an empty map instead of
  // throwing.
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
    links.push_back(it->path());
  // Sorted first because emplace keeps the first entry for a target: if links a and b resolve to
  // one device, a is kept.
  std::sort(links.begin(), links.end());
  std::map<std::string, std::string> byTarget;
  for (const fs::path& link : links) {
    std::error_code resolveError;
    // The error_code overload skips a dangling link instead of throwing.
    const fs::path target = fs::canonical(link, resolveError);
    if (!resolveError) byTarget.emplace(target.string(), link.string());
  }
  return byTarget;
}

std::vector<SerialDevice> QtSerialDevices::Present() {
  const std::map<std::string, std::string> links = LinksByTarget(byIdDirectory_);
  std::vector<SerialDevice> devices;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    SerialDevice device;
    device.systemLocation = ToPath(info.systemLocation());
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(device.systemLocation, error);
    // The port's location is resolved as well, since link targets are canonical; when it will not
    // resolve, it is looked up as written.
    const auto link = links.find(error ? device.systemLocation : target.string());
    device.path = link != links.end() ? link->second : device.systemLocation;
    device.description = info.description().toStdString();
    device.manufacturer = info.manufacturer().toStdString();
    device.serialNumber = info.serialNumber().toStdString();
    devices.push_back(std::move(device));
  }
  std::sort(devices.begin(), devices.end(),
            [](const SerialDevice& a, const SerialDevice& b) { return a.path < b.path; });
  return devices;
}

}  // namespace quillon
