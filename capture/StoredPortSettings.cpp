/*
 * Moves the port's settings text, number and handshaking between the stored properties section and
 * the serial port, converting stored text to integers. ApplyStoredPortSettings skips any empty
 * stored value and leaves that property of the port as it was. StorePortSettings writes all three
 * plus the echo choice.
 */
#include "capture/StoredPortSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Failure.h"
#include "core/TextNumber.h"
#include "platform/SerialPort.h"
#include "platform/settings/PropertiesSection.h"

namespace quillon {
namespace {

// A stored number as an integer of the given type: rounded half to even, like any whole-number
// conversion of the program.
template <typename Integer>
Integer ToInteger(const std::string& text) {
  // std::nearbyint under the default rounding mode rounds halves to even: "2.5" gives 2, "3.5"
  // gives 4.
  const double rounded = std::nearbyint(ToNumber(text));
  // A value outside the target type's range throws Overflow instead of wrapping, e.g. 40000 for
  // int16_t.
  if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Integer>::max()))
    throw Failure::Overflow();
  return static_cast<Integer>(rounded);
}

}  // namespace

void ApplyStoredPortSettings(SettingsStore& store, SerialPort& port) {
  const PropertiesSection stored(store);
  const std::string settings = stored.Settings();
  if (!settings.empty()) port.SetSettingsText(settings);
  const std::string number = stored.CommPort();
  if (!number.empty()) port.SetPortNumber(ToInteger<int16_t>(number));
  const std::string handshaking = stored.Handshaking();
  if (!handshaking.empty()) port.SetHandshaking(ToInteger<int32_t>(handshaking));
}

void StorePortSettings(SettingsStore& store, const SerialPort& port, bool echoOn) {
  PropertiesSection stored(store);
  stored.SetSettings(port.GetSettingsText());
  stored.SetCommPort(std::to_string(port.GetPortNumber()));
  stored.SetHandshaking(std::to_string(port.GetHandshaking()));
  stored.SetEcho(echoOn);
}

}  // namespace quillon
