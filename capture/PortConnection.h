#pragma once

namespace quillon {

class SerialPort;

// What the port settings dialog asks of the capture window that owns the port.
class PortConnection {
 public:
  virtual ~PortConnection() = default;
  virtual SerialPort& Port() = 0;
  // The port toggle as the settings dialog runs it: a failure to open or close ends the toggle
  // at once and is thrown to the caller, which reports it; the toggle shows no box of its own.
  virtual void TogglePortForDialog() = 0;
  // Brings the lamps, the settings panel and the connect clock in line with the port's real
  // state after the port was opened or closed directly.
  virtual void ShowPortState() = 0;
};

}  // namespace quillon
