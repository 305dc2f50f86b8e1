#pragma once

namespace quillon {

class SerialPort;

// One try to open again a port whose device went away, with the settings the port keeps.
// True once the port is open (whoever opened it): the watch for the device can stop. A port
// that still fails to open gives false, and the next try may succeed.
bool TryReopenPort(SerialPort& port);

}  // namespace quillon
