#pragma once

#include <array>
#include <cstddef>

namespace quillon {

// The characters of the code page the run logs' notes are written in: bytes below 0x80 and from
// 0xA0 on stand for the character of their own number (as in Latin-1), 0x80 to 0x9F for the
// ones below; an undefined byte stands for the control character of its own number.
inline constexpr std::array<char16_t, 32> kWindows1252Characters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char16_t Windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kWindows1252Characters[byte - 0x80] : byte;
}

// The byte that stands for a character, or -1 for a character the code page lacks. Every byte
// comes back from its own character, so text read in the code page is written back unchanged.
constexpr int Windows1252Byte(char32_t character) {
  if (character < 0x80 || (character > 0x9F && character <= 0xFF))
    return static_cast<int>(character);
  for (size_t i = 0; i < kWindows1252Characters.size(); ++i)
    if (kWindows1252Characters[i] == character) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace quillon
