/*
 * Converts UTF-8 text to Windows-1252 bytes one code point at a time, writing '?' wherever
 * Windows1252Byte gives a negative value.
 */
#include "analysis/Windows1252Text.h"

#include "analysis/Utf8.h"
#include "core/Windows1252.h"

namespace quillon {

std::string Windows1252FromUtf8(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const int byte = Windows1252Byte(NextCodePoint(text, at));
    bytes.push_back(byte >= 0 ? static_cast<char>(byte) : '?');
  }
  return bytes;
}

}  // namespace quillon
