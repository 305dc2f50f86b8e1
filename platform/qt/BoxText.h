#pragma once

#include <QString>
#include <string>

namespace quillon {

// The text a message box shows for a box text. Box texts name paths and carry the system's
// messages, which are UTF-8 here, beside 8-bit run log text: valid UTF-8 is read as UTF-8,
// anything else byte for byte as Latin-1.
QString BoxText(const std::string& text);

}  // namespace quillon
