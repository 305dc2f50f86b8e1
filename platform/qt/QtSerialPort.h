#pragma once

#include <memory>

#include <QSerialPort>
#include <QTimer>

#include "platform/SerialPort.h"
#include "platform/SerialSettingsText.h"

namespace quillon {

class SettingsStore;

// SerialPort over QSerialPort. Port numbers stand for devices as PortDevice() says
// (platform/PortDevices.h); the device is looked up each time the port opens.
//
// Failures carry 8000 plus QSerialPort's error number (platform/SerialFailures.h) and a
// description naming the port and its device, e.g. "The port Com3 (/dev/ttyUSB2) is missing.".
//
// Handshaking: 0 none, 1 Xon/Xoff (software flow control), 2 RTS (RTS/CTS hardware flow
// control), 3 Xon/RTS: QSerialPort cannot do both at once, so 3 uses hardware flow control, the
// one that holds the sender back on the line itself; GetHandshaking still reads 3.
//
// Events: 2 when bytes are waiting, 1 when bytes were sent, 3 to 6 for changes of CTS, DSR, CD
// and a ring (the modem lines are polled every 200 ms while open; a device without them, such
// as a pseudo-terminal, reports none), and kDeviceFailedEvent (1011) once when the device fails
// or vanishes: the port closes itself first, because Qt would otherwise repeat the read error
// in a busy loop; bytes received before and not yet read get a receive notification (2) ahead
// of it and stay readable on the closed port. Bytes left unread after a receive notification
// get another one 20 ms later, so nothing waits for the next byte to arrive.
class QtSerialPort : public SerialPort {
 public:
  explicit QtSerialPort(SettingsStore& settings);
  ~QtSerialPort() override;
  QtSerialPort(const QtSerialPort&) = delete;
  QtSerialPort& operator=(const QtSerialPort&) = delete;

  void SetPortNumber(int16_t number) override;
  int16_t GetPortNumber() const override { return portNumber_; }
  void SetSettingsText(const std::string& settings) override;
  std::string GetSettingsText() const override { return SettingsText(settings_); }
  void SetHandshaking(int32_t code) override;
  int32_t GetHandshaking() const override { return handshaking_; }
  void SetOpen(bool open) override;
  bool IsOpen() const override { return port_.isOpen(); }
  std::string ReadInput() override;
  void SendText(char character) override;
  int GetEventCode() const override { return eventCode_; }
  std::string GetDevice() const override { return device_; }

 private:
  class OwnCall;

  void ApplySettings(const SerialSettings& settings);
  void ApplyHandshaking(int32_t code);
  void Deliver(int code);
  void OnError(QSerialPort::SerialPortError error);
  void DeviceFailed();
  void PollModemLines();
  void Shut();
  std::string PortText() const;
  [[noreturn]] void ThrowPortFailure(const std::string& what);

  SettingsStore& store_;
  int16_t portNumber_ = 1;
  SerialSettings settings_;
  int32_t handshaking_ = 0;
  std::string device_;
  int eventCode_ = 0;
  int ownCalls_ = 0;             // errors raised inside our own calls are thrown, not events
  std::string unreadAtFailure_;  // received before the device failed, not yet read
  QSerialPort::PinoutSignals lines_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  QSerialPort port_;
  QTimer modemPoll_;
  QTimer leftover_;
};

}  // namespace quillon
