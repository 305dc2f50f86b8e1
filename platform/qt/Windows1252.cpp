#include "platform/qt/Windows1252.h"

#include <array>

namespace quillon {
namespace {

constexpr char16_t kFirstOwn = 0x80;  // bytes below and from 0xA0 on are Latin-1
constexpr char16_t kLastOwn = 0x9F;

// Bytes 0x80 to 0x9F; an undefined byte stands for the control character of its own number.
constexpr std::array<char16_t, 32> kOwnCharacters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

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
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const bool own = byte >= kFirstOwn && byte <= kLastOwn;
    text[static_cast<qsizetype>(i)] = QChar(own ? kOwnCharacters[byte - kFirstOwn] : byte);
  }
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
