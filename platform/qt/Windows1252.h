#pragma once

#include <QChar>
#include <QString>
#include <string>
#include <string_view>

namespace quillon {

// Text of the Windows-1252 code page, the usual 8-bit code page of Western desktop files: the
// Latin-1 letters plus € – “ ” and the rest of bytes 0x80 to 0x9F. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the
// same number, so every byte read from a file comes back unchanged.

// The characters that bytes stand for.
QString FromWindows1252(std::string_view bytes);

// Whether the code page has a byte for the character.
bool Windows1252Holds(QChar character);

// The bytes for text; a character without one becomes "?".
std::string ToWindows1252(const QString& text);

}  // namespace quillon
