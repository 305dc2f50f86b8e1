/*
 * Reads and writes the serial port's settings in the application title's Properties section.
 * ApplyStoredPortSettings changes only what is stored: a missing or empty entry leaves that port
 * setting as it is. StorePortSettings writes all four entries, Echo as True or False, and Apply
 * does not read Echo back.
 */
#include "StoredPortSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "AppTitle.h"
#include "Failure.h"
#include "SerialPort.h"
#include "SettingsStore.h"
#include "TextNumber.h"

namespace quillon {
namespace {

constexpr const char* kSection = "Properties";

// A stored number as an integer of the given type: rounded half to even, like any whole-number
// conversion of the program.
template <typename Integer>
Integer ToInteger(const std::string& text) {
  // With the default rounding mode, "2.5" gives 2 and "3.5" gives 4. A value outside the type,
  // such as 40000 for int16_t, throws Failure::Overflow instead of wrapping.
  const double rounded = std::nearbyint(ToNumber(text));
  if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Integer>::max()))
    throw Failure::Overflow();
  return static_cast<Integer>(rounded);
}

}  // namespace

void ApplyStoredPortSettings(SettingsStore& store, SerialPort& port) {
  const std::string app = ApplicationTitle();
  const std::string settings = store.GetSetting(app, kSection, "Settings", "");
  if (!settings.empty()) port.SetSettingsText(settings);
  const std::string number = store.GetSetting(app, kSection, "CommPort", "");
  // The port number is narrowed to 16 bits, and handshaking on the next line to 32.
  if (!number.empty()) port.SetPortNumber(ToInteger<int16_t>(number));
  const std::string handshaking = store.GetSetting(app, kSection, "Handshaking", "");
  if (!handshaking.empty()) port.SetHandshaking(ToInteger<int32_t>(handshaking));
}

void StorePortSettings(SettingsStore& store, const SerialPort& port, bool echoOn) {
  const std::string app = ApplicationTitle();
  store.SaveSetting(app, kSection, "Settings", port.GetSettingsText());
  store.SaveSetting(app, kSection, "CommPort", std::to_string(port.GetPortNumber()));
  store.SaveSetting(app, kSection, "Handshaking", std::to_string(port.GetHandshaking()));
  store.SaveSetting(app, kSection, "Echo", echoOn ? "True" : "False");
}

}  // namespace quillon
