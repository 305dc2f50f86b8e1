#include "platform/qt/Windows1252.h"

#include "core/Windows1252.h"

namespace quillon {
namespace {

constexpr char16_t kFirstOwn = 0x80;  // bytes below and from 0xA0 on are Latin-1
constexpr char16_t kLastOwn = 0x9F;
constexpr const auto& kOwnCharacters = kWindows1252Characters;

// The byte for a character, or -1.
int ByteFor(char16_t character) {
  if (character < kFirstOwn || (character > kLastOwn && character <= 0xFF)) return character;
  for (size_t i = 0; i < kOwnCharacters.size(); ++i)
    if (kOwnCharacters[i] == character) return static_cast<int>(kFirstOwn + i);
  return -1;
}

}  // namespace

QString FromWindows1252(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (size_t i = 0; i < bytes.size(); ++i)
    text[static_cast<qsizetype>(i)] =
        QChar(Windows1252Character(static_cast<unsigned char>(bytes[i])));
  return text;
}

bool Windows1252Holds(QChar character) { return ByteFor(character.unicode()) >= 0; }

std::string ToWindows1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (const QChar character : text) {
    const int byte = ByteFor(character.unicode());
    bytes.push_back(byte >= 0 ? static_cast<char>(byte) : '?');
  }
  return bytes;
}

}  // namespace quillon
