#pragma once

#include <string>

class QKeyEvent;

namespace quillon {

// The bytes a key pressed in the capture window sends to the scanner: the typed characters in
// the 8-bit code page (one that has no place there becomes "?"), Enter as carriage return (13),
// Backspace as code 8, Tab 9, Escape 27. Keys that type nothing (arrows, Delete, Shift,
// F-keys) give nothing and are left to the text box.
std::string TypedBytes(const QKeyEvent& event);

}  // namespace quillon
