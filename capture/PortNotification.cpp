/*
 * Maps a port event code to the capture window's status or error wording, and words the message
 * for a port whose device disappeared.
 */
#include "capture/PortNotification.h"

#include "platform/PortDevices.h"
#include "platform/SerialPort.h"

namespace quillon {

NotificationTexts TextsForEvent(int code) {
  switch (code) {
    case SerialPort::kSend:
    case SerialPort::kReceive:
      // Send and receive leave both texts empty, so the window says nothing for them.
      return {};
    case SerialPort::kCtsChange:
      return {"Change in CTS Detected", ""};
    case SerialPort::kDsrChange:
      return {"Change in DSR Detected", ""};
    case SerialPort::kCdChange:
      return {"Change in CD Detected", ""};
    case SerialPort::kRing:
      return {"The Phone is Ringing", ""};
    case SerialPort::kEndOfFile:
      return {"End of File Detected", ""};
    case SerialPort::kOverrun:
      // Line errors fill only the error text; the event text stays empty.
      return {"", "Overrun Error"};
    case SerialPort::kReceiveOverflow:
      return {"", "Receive Buffer Overflow"};
    case SerialPort::kParityError:
      return {"", "Parity Error"};
    case SerialPort::kTransmitFull:
      return {"", "Transmit Buffer Full"};
    default:
      // Any other code is treated as an error rather than ignored.
      return {"", "Unknown error or event"};
  }
}

std::string PortWentAwayText(int16_t portNumber, const std::string& device) {
  // The dash is UTF-8, as the boxes read their texts.
  return "The scanner's port " + PortName(portNumber) + " (" + device +
         ") went away \u2014 is the cable unplugged?";
}

}  // namespace quillon
