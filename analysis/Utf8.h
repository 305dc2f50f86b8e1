#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at text[at], moving at past it. A byte that starts no complete,
// shortest UTF-8 sequence of a code point other than a surrogate reads as U+FFFD on its own, as
// Qt reads a file name that is no UTF-8. at must be before the end of text.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

void AppendUtf8(std::string& text, char32_t codePoint);

}  // namespace quillon
