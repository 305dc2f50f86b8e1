#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Letter case folded away so that a search finds a word however it was written: the folding
// Qt's QString::toCaseFolded does, code point by code point ("É" and "é" to "é", "Σ" to "σ",
// "µ" to "μ"; "ß" stays). The logbook's filter searched QStrings folded so before it searched
// these.
char32_t FoldedCodePoint(char32_t codePoint);

// Both give UTF-8. Windows-1252: each byte one character of the notes' code page, as the notes
// are shown. UTF-8: a byte that is no part of a code point reads as U+FFFD, as Qt reads such a
// file name.
std::string FoldWindows1252(std::string_view notes);
std::string FoldUtf8(std::string_view utf8);
void AppendFoldedWindows1252(std::string& folded, std::string_view notes);
void AppendFoldedUtf8(std::string& folded, std::string_view utf8);

}  // namespace quillon
