#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class MessageBoxes;
class PortConnection;
class SettingsStore;
struct Module1;

// What the user chose in the port settings dialog.
struct PortChoice {
  int16_t portNumber = 1;    // position of the chosen port entry + 1 (0 with none chosen)
  std::string settingsText;  // e.g. "9600,N,8,1"
  int16_t handshaking = 0;   // the chosen flow option
  bool echo = false;         // "On" chosen
};

// OK of the settings dialog, in order: echo; the port number (closing and reopening the port
// directly); the settings text; the reconnect through the toggle when the port is open; the
// handshaking; the stored settings. A failing step is noted and the next one runs, except where
// a check of the noted failures ends the routine with the warning box. Returns true when the
// dialog may close; false leaves it open with what was applied so far in force.
bool ApplyPortChoice(const PortChoice& choice, PortConnection& connection, Module1& module1,
                     SettingsStore& store, MessageBoxes& boxes);

}  // namespace quillon
