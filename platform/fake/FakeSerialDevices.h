#pragma once

#include "platform/SerialDevices.h"

namespace quillon {

// The devices a test says are present.
class FakeSerialDevices : public SerialDevices {
 public:
  std::vector<SerialDevice> Present() override { return devices; }
  std::vector<SerialDevice> devices;
};

}  // namespace quillon
