#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillon {

// Why a serial device that is there cannot be opened, in words a racer can act on.

// Who may use the device: its group (as the system names it; "dialout" on Debian for USB
// adapters), and whether this account is listed in that group although the running session
// does not have it yet (joined, but not logged in again since).
struct DeviceGroup {
  std::string name;       // empty when the group has no name
  bool rootOnly = false;  // the device belongs to root's group: no group to join
  bool joinedNotActive = false;
};
DeviceGroup GroupOfDevice(const std::string& device);

// The text after "The port Com1 (/dev/ttyUSB0)" for a device this account may not open.
std::string NotAllowedText(const DeviceGroup& group);

// A lock file that marks a device as in use (the UUCP convention: "LCK.." and the device's
// name, holding the owner's process number), and whether that process still runs.
struct PortLock {
  std::string path;
  long pid = 0;  // 0 when the file names none that can be read
  bool running = false;
  std::string program;  // the running owner's name, when the system tells it
};

// The names a lock of device may have: the device's path without "/dev/" (the whole path
// elsewhere) with "/" as "_", for the path as given and for the device it leads to.
std::vector<std::string> LockFileNames(const std::string& device);

// The first lock file of device found in dirs, read.
std::optional<PortLock> FindPortLock(const std::string& device,
                                     const std::vector<std::string>& dirs);

// The text after "The port Com1 (/dev/ttyUSB0)" for a device that is locked.
std::string LockedText(const PortLock& lock);

}  // namespace quillon
