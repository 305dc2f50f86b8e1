#include "platform/qt/QtSerialPort.h"

#include <unistd.h>

#include <utility>
#include <vector>

#include <QDir>

#include "core/Failure.h"
#include "platform/PortAccess.h"
#include "platform/PortDevices.h"
#include "platform/SerialFailures.h"

namespace quillon {
namespace {

constexpr int kModemPollMs = 200;
constexpr int kLeftoverMs = 20;

QSerialPort::Parity ToParity(char letter) {
  switch (letter) {
    case 'e':
      return QSerialPort::EvenParity;
    case 'o':
      return QSerialPort::OddParity;
    case 'm':
      return QSerialPort::MarkParity;
    case 's':
      return QSerialPort::SpaceParity;
    default:
      return QSerialPort::NoParity;
  }
}

QSerialPort::StopBits ToStopBits(const std::string& stop) {
  if (stop == "1.5") return QSerialPort::OneAndHalfStop;
  return stop == "2" ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

QSerialPort::FlowControl ToFlowControl(int32_t code) {
  switch (code) {
    case 1:
      return QSerialPort::SoftwareControl;
    case 2:
    case 3:
      return QSerialPort::HardwareControl;
    default:
      return QSerialPort::NoFlowControl;
  }
}

// Where QSerialPort, like other serial programs, keeps its lock files.
std::vector<std::string> LockFolders() {
  return {"/var/lock",        "/run/lock",       "/etc/locks",
          "/var/spool/locks", "/var/spool/uucp", QDir::tempPath().toStdString()};
}

}  // namespace

// Errors the port raises while we call it are thrown by that call; only the others are events.
class QtSerialPort::OwnCall {
 public:
  explicit OwnCall(QtSerialPort& port) : port_(port) { ++port_.ownCalls_; }
  ~OwnCall() { --port_.ownCalls_; }
  OwnCall(const OwnCall&) = delete;
  OwnCall& operator=(const OwnCall&) = delete;

 private:
  QtSerialPort& port_;
};

QtSerialPort::QtSerialPort(SettingsStore& settings) : store_(settings) {
  modemPoll_.setInterval(kModemPollMs);
  leftover_.setInterval(kLeftoverMs);
  leftover_.setSingleShot(true);
  QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] { Deliver(kReceive); });
  QObject::connect(&port_, &QSerialPort::bytesWritten, &port_, [this] { Deliver(kSend); });
  QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                   [this](QSerialPort::SerialPortError error) { OnError(error); });
  QObject::connect(&modemPoll_, &QTimer::timeout, &port_, [this] { PollModemLines(); });
  QObject::connect(&leftover_, &QTimer::timeout, &port_, [this] {
    if (port_.isOpen() && port_.bytesAvailable() > 0) Deliver(kReceive);
  });
}

QtSerialPort::~QtSerialPort() {
  QObject::disconnect(&port_, nullptr, nullptr, nullptr);
  Shut();
}

std::string QtSerialPort::PortText() const {
  return "The port " + PortName(portNumber_) + " (" + device_ + ")";
}

void QtSerialPort::ThrowPortFailure(const std::string& what) {
  const QSerialPort::SerialPortError error = port_.error();
  // Like the device path beside it, the system's wording stays UTF-8; the boxes read it as such.
  const std::string reason = port_.errorString().toStdString();
  port_.clearError();
  throw Failure(8000 + static_cast<int>(error), PortText() + " " + what + ": " + reason + ".");
}

void QtSerialPort::SetPortNumber(int16_t number) {
  if (port_.isOpen())
    throw Failure(kSerialAlreadyOpen, "The port number cannot change while the port is open.");
  if (number < kFirstPortNumber || number > kLastPortNumber)
    throw Failure(kSerialUnsupported, "There is no port number " + std::to_string(number) +
                                          ": ports are Com1 to Com16.");
  portNumber_ = number;
}

void QtSerialPort::SetSettingsText(const std::string& settings) {
  const SerialSettings parsed = ParseSettingsText(settings);
  try {
    ApplySettings(parsed);
  } catch (const Failure&) {
    // Leave an open port as it was, not half changed.
    try {
      ApplySettings(settings_);
    } catch (const Failure&) {
    }
    throw;
  }
  settings_ = parsed;
}

// A closed QSerialPort keeps the values and applies them when it opens.
void QtSerialPort::ApplySettings(const SerialSettings& settings) {
  const OwnCall call(*this);
  if (!port_.setBaudRate(settings.speed) || !port_.setParity(ToParity(settings.parity)) ||
      !port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits)) ||
      !port_.setStopBits(ToStopBits(settings.stopBits)))
    ThrowPortFailure("cannot use the settings " + SettingsText(settings));
}

void QtSerialPort::SetHandshaking(int32_t code) {
  if (code < 0 || code > 3)
    throw Failure(kSerialUnsupported,
                  "There is no handshaking " + std::to_string(code) +
                      ": it is 0 (none), 1 (Xon/Xoff), 2 (RTS) or 3 (Xon/RTS).");
  ApplyHandshaking(code);
  handshaking_ = code;
}

void QtSerialPort::ApplyHandshaking(int32_t code) {
  const OwnCall call(*this);
  if (!port_.setFlowControl(ToFlowControl(code)))
    ThrowPortFailure("cannot use the handshaking " + std::to_string(code));
}

void QtSerialPort::SetOpen(bool open) {
  if (open == port_.isOpen()) return;
  if (!open) {
    Shut();
    return;
  }
  const OwnCall call(*this);
  device_ = PortDevice(store_, portNumber_);
  port_.setPortName(QString::fromStdString(device_));
  ApplySettings(settings_);
  ApplyHandshaking(handshaking_);
  if (!port_.open(QIODevice::ReadWrite)) {
    const QSerialPort::SerialPortError error = port_.error();
    const std::string reason = port_.errorString().toStdString();
    port_.clearError();
    const int number = 8000 + static_cast<int>(error);
    switch (error) {
      case QSerialPort::DeviceNotFoundError:
        throw Failure(number, PortText() + " is missing.");
      case QSerialPort::PermissionError:
        // QSerialPort says "permission" for a device this account may not open, for one
        // another program locked (or left a lock file behind for) and for one held exclusively.
        if (::access(device_.c_str(), R_OK | W_OK) != 0)
          throw Failure(number, PortText() + NotAllowedText(GroupOfDevice(device_)));
        if (const auto lock = FindPortLock(device_, LockFolders()))
          throw Failure(number, PortText() + LockedText(*lock));
        throw Failure(number, PortText() + " is in use by another program.");
      case QSerialPort::UnsupportedOperationError:
        throw Failure(number, PortText() + " cannot use the settings " + GetSettingsText() +
                                  " with handshaking " + std::to_string(handshaking_) + ": " +
                                  reason + ".");
      default:
        throw Failure(number, PortText() + " cannot be opened: " + reason + ".");
    }
  }
  // QSerialPort opens without checking that the device took the framing; the setters check.
  try {
    ApplySettings(settings_);
    ApplyHandshaking(handshaking_);
  } catch (const Failure&) {
    Shut();
    throw;
  }
  // A terminal raises DTR; a pseudo-terminal has no such line, which is no reason to fail.
  port_.setDataTerminalReady(true);
  port_.clearError();
  lines_ = port_.pinoutSignals();
  if (port_.error() == QSerialPort::NoError) modemPoll_.start();
  port_.clearError();
}

void QtSerialPort::Shut() {
  modemPoll_.stop();
  leftover_.stop();
  if (port_.isOpen()) {
    const OwnCall call(*this);
    port_.close();
    port_.clearError();
  }
}

std::string QtSerialPort::ReadInput() {
  std::string bytes = std::exchange(unreadAtFailure_, {});
  if (port_.isOpen()) {
    const QByteArray waiting = port_.readAll();
    bytes.append(waiting.constData(), static_cast<size_t>(waiting.size()));
  }
  return bytes;
}

void QtSerialPort::SendText(char character) {
  if (!port_.isOpen())
    throw Failure(kSerialNotOpen, "The port " + PortName(portNumber_) + " is not open.");
  const OwnCall call(*this);
  if (port_.write(&character, 1) != 1) ThrowPortFailure("cannot send");
}

void QtSerialPort::Deliver(int code) {
  // A box shown by the handler runs a nested event loop; an event delivered meanwhile must not
  // change the code this one reads afterwards.
  const int outer = eventCode_;
  const std::weak_ptr<int> alive = life_;
  eventCode_ = code;
  PortEvent();
  if (alive.expired()) return;  // the handler closed the window that owned this port
  eventCode_ = outer;
  if (code == kReceive && port_.isOpen() && port_.bytesAvailable() > 0) leftover_.start();
}

void QtSerialPort::OnError(QSerialPort::SerialPortError error) {
  if (error == QSerialPort::NoError || ownCalls_ > 0 || !port_.isOpen()) return;
  port_.clearError();
  if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError ||
      error == QSerialPort::WriteError) {
    DeviceFailed();
    return;
  }
  QTimer::singleShot(0, &port_, [this] { Deliver(kDeviceFailedEvent); });
}

void QtSerialPort::DeviceFailed() {
  // Closing drops what the program has not read yet (it may be holding notifications back
  // while a box is open): keep it, and notify it before the failure.
  const QByteArray waiting = port_.readAll();
  unreadAtFailure_.append(waiting.constData(), static_cast<size_t>(waiting.size()));
  Shut();
  // Reported from the event loop, not from inside QSerialPort's own notification.
  QTimer::singleShot(0, &port_, [this] {
    const std::weak_ptr<int> alive = life_;
    if (!unreadAtFailure_.empty()) Deliver(kReceive);
    if (!alive.expired()) Deliver(kDeviceFailedEvent);
  });
}

void QtSerialPort::PollModemLines() {
  QSerialPort::PinoutSignals now;
  QSerialPort::SerialPortError error = QSerialPort::NoError;
  {
    const OwnCall call(*this);
    now = port_.pinoutSignals();
    error = port_.error();
    port_.clearError();
  }
  if (error == QSerialPort::ResourceError) {
    DeviceFailed();
    return;
  }
  if (error != QSerialPort::NoError) {
    modemPoll_.stop();  // the device has no modem lines to watch
    return;
  }
  const QSerialPort::PinoutSignals before = lines_;
  lines_ = now;
  const auto changed = [&](QSerialPort::PinoutSignal line) {
    return before.testFlag(line) != now.testFlag(line);
  };
  if (changed(QSerialPort::ClearToSendSignal)) Deliver(kCtsChange);
  if (changed(QSerialPort::DataSetReadySignal)) Deliver(kDsrChange);
  if (changed(QSerialPort::DataCarrierDetectSignal)) Deliver(kCdChange);
  if (!before.testFlag(QSerialPort::RingIndicatorSignal) &&
      now.testFlag(QSerialPort::RingIndicatorSignal))
    Deliver(kRing);
}

}  // namespace quillon
