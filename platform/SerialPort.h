#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quillon {

// The serial port the scanner prints to. Every operation that fails throws quillon::Failure with
// a number and a description a user understands. A new port is closed, on port 1, at
// 9600,n,8,1 with no handshaking.
class SerialPort {
 public:
  enum EventCode : int {
    kSend = 1,
    kReceive = 2,
    kCtsChange = 3,
    kDsrChange = 4,
    kCdChange = 5,
    kRing = 6,
    kEndOfFile = 7,
    kOverrun = 1006,
    kReceiveOverflow = 1008,
    kParityError = 1009,
    kTransmitFull = 1010,
  };

  virtual ~SerialPort() = default;

  virtual void SetPortNumber(int16_t number) = 0;  // only while closed
  virtual int16_t GetPortNumber() const = 0;
  // "19200,n,8,1": speed, parity letter, data bits, stop bits ("1", "1.5" or "2").
  virtual void SetSettingsText(const std::string& settings) = 0;
  // Reads back with the parity letter in lower case.
  virtual std::string GetSettingsText() const = 0;
  // 0 none, 1 Xon/Xoff, 2 RTS, 3 Xon/RTS.
  virtual void SetHandshaking(int32_t code) = 0;
  virtual int32_t GetHandshaking() const = 0;
  virtual void SetOpen(bool open) = 0;
  virtual bool IsOpen() const = 0;
  // Every byte received since the previous call (Latin-1 bytes).
  virtual std::string ReadInput() = 0;
  virtual void SendText(char character) = 0;
  // The code of the notification being delivered right now.
  virtual int GetEventCode() const = 0;
  // The device behind the port number, as the last opening found it (e.g. "/dev/ttyUSB0").
  virtual std::string GetDevice() const = 0;

  // PortEvent: called once per port event on the user-interface thread.
  void SetPortEventHandler(std::function<void()> handler) { portEvent_ = std::move(handler); }

 protected:
  void PortEvent() {
    if (portEvent_) portEvent_();
  }

 private:
  std::function<void()> portEvent_;
};

}  // namespace quillon
