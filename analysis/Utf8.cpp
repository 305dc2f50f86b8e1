/*
 * Decodes UTF-8 one code point at a time, reading any byte that starts no valid sequence as U+FFFD
 * and moving past that byte alone, and encodes a code point as one to four bytes.
 */
#include "analysis/Utf8.h"

namespace quillon {

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 1;
  char32_t codePoint = lead;
  char32_t least = 0;
  // C0 and C1 are left out because they could only start an overlong form of an ASCII character;
  // they fall through to the replacement below.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07u, least = 0x10000;
  } else if (lead >= 0x80) {
    ++at;  // a continuation byte alone, or a lead byte no code point has
    return kReplacementCharacter;
  }
  // The precondition at < text.size() keeps this subtraction from wrapping.
  if (length > text.size() - at) {
    ++at;
    return kReplacementCharacter;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0u) != 0x80u) {
      ++at;
      return kReplacementCharacter;
    }
    // For E2 82 AC: 2, then (2 << 6) | 2 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  // least rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 a three-byte form needs.
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    ++at;
    return kReplacementCharacter;
  }
  at += length;
  return codePoint;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  const auto put = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace quillon
