#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/SerialDevices.h"

namespace quillon {

// The ports Qt finds now, each under its /dev/serial/by-id link when it has one.
class QtSerialDevices : public SerialDevices {
 public:
  explicit QtSerialDevices(std::string byIdDirectory = "/dev/serial/by-id")
      : byIdDirectory_(std::move(byIdDirectory)) {}
  std::vector<SerialDevice> Present() override;

 private:
  std::string byIdDirectory_;
};

// The links of a directory by the device each resolves to; dangling links are left out, and of
// two links to one device the first by name is kept.
std::map<std::string, std::string> LinksByTarget(const std::string& directory);

}  // namespace quillon
