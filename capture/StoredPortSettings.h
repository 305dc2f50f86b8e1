#pragma once

namespace quillon {

class SerialPort;
class SettingsStore;

// The port settings kept per user, in the settings' "Properties" section.

// Applies the stored "Settings", "CommPort" and "Handshaking", in that order, each only when
// something is stored. A stored number that is not a number throws Failure 13, one too large
// for the port's integer Failure 6; the port's own failures pass through. What was applied
// before a failure stays applied.
void ApplyStoredPortSettings(SettingsStore& store, SerialPort& port);

// Writes what the port now holds ("Settings", "CommPort", "Handshaking") and the echo choice
// ("Echo", "True" or "False"). Failing writes are ignored by the store.
void StorePortSettings(SettingsStore& store, const SerialPort& port, bool echoOn);

}  // namespace quillon
