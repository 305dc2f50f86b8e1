#pragma once

namespace quillon {

// Failure numbers of the serial port: 8000 plus the QSerialPort::SerialPortError behind them.
inline constexpr int kSerialMissing = 8001;       // the device is not there
inline constexpr int kSerialInUse = 8002;         // in use by another program, or not allowed
inline constexpr int kSerialAlreadyOpen = 8003;   // open, or a port number set while open
inline constexpr int kSerialWriteFailed = 8004;   // sending failed
inline constexpr int kSerialReadFailed = 8005;    // reading failed
inline constexpr int kSerialDeviceFailed = 8006;  // the device failed or vanished
inline constexpr int kSerialUnsupported = 8007;   // a port number, settings text or
                                                  // handshaking code the port cannot use
inline constexpr int kSerialUnknown = 8008;       // anything else the port reports
inline constexpr int kSerialNotOpen = 8010;       // sending while the port is closed

// Port event of a device that failed or vanished while open; the port has closed itself before
// it is reported, and it is reported once. One of the codes the program does not tell apart.
inline constexpr int kDeviceFailedEvent = 1011;

}  // namespace quillon
