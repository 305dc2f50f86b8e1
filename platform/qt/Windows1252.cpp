/*
 * Converts between Windows-1252 bytes and Qt strings, one character per byte, using the core
 * table's lookups in both directions.
 */
#include "platform/qt/Windows1252.h"

#include "core/Windows1252.h"

namespace quillon {

QString FromWindows1252(std::string_view bytes) {
  // The string is sized to the byte count up front, because each byte becomes exactly one QChar.
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (size_t i = 0; i < bytes.size(); ++i)
    text[static_cast<qsizetype>(i)] =
        QChar(Windows1252Character(static_cast<unsigned char>(bytes[i])));
  return text;
}

bool Windows1252Holds(QChar character) { return Windows1252Byte(character.unicode()) >= 0; }

std::string ToWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const QChar character : text) {
    // A negative result means the code page has no byte, so '?' goes in and the output stays one
    // byte per character.
    const int byte = Windows1252Byte(character.unicode());
    bytes.push_back(byte >= 0 ? static_cast<char>(byte) : '?');
  }
  return bytes;
}

}  // namespace quillon
