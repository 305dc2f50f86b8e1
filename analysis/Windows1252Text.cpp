#include "analysis/Windows1252Text.h"

#include "analysis/Utf8.h"
#include "core/Windows1252.h"

namespace quillon {
namespace {

char ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (unsigned byte = 0x80; byte <= 0x9F; ++byte) {
    // The undefined bytes stand for their own control characters, which no text here means.
    if (Windows1252Character(static_cast<unsigned char>(byte)) == c && c > 0xFF)
      return static_cast<char>(byte);
  }
  return '?';
}

}  // namespace

std::string Windows1252FromUtf8(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) bytes.push_back(ByteOf(NextCodePoint(text, at)));
  return bytes;
}

}  // namespace quillon
