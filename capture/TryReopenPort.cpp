/*
 * Tries once to open the serial port; an already open port counts as success, and a Failure from
 * opening gives false.
 */
#include "capture/TryReopenPort.h"

#include "core/Failure.h"
#include "platform/SerialPort.h"

namespace quillon {

bool TryReopenPort(SerialPort& port) {
  if (port.IsOpen()) return true;
  try {
    port.SetOpen(true);
  } catch (const Failure&) {
    return false;  // not back yet
  }
  return true;
}

}  // namespace quillon
