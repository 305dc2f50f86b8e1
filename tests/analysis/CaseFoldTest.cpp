#include "analysis/CaseFold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/Utf8.h"

namespace quillon {
namespace {

TEST(FoldedCodePoint, FoldsEveryScriptsCapitalsAndLeavesTheRest) {
  const struct {
    char32_t from, to;
  } cases[] = {
      {U'A', U'a'},       {U'z', U'z'},         {U'@', U'@'}, {U'[', U'['}, {0xC9, 0xE9},  // É
      {0xD7, 0xD7},        // × sits among the capitals and is none
      {0xDE, 0xFE},        // Þ
      {0xDF, 0xDF},        // ß stays one letter
      {0xB5, 0x3BC},       // µ micro sign to Greek mu
      {0x100, 0x101},      // Ā, the first of capitals every second code point
      {0x12E, 0x12F},      // Į, the last of them
      {0x101, 0x101},      // ā between them
      {0x178, 0xFF},       // Ÿ
      {0x3A3, 0x3C3},      // Σ
      {0x3C2, 0x3C3},      // final ς
      {0x414, 0x434},      // Cyrillic Д
      {0x1E9E, 0xDF},      // capital ẞ
      {0x212A, U'k'},      // Kelvin sign
      {0xFF21, 0xFF41},    // full-width Ａ
      {0x10400, 0x10428},  // Deseret, four bytes in UTF-8
      {0xFFFD, 0xFFFD},   {0x10FFFF, 0x10FFFF},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<unsigned>(FoldedCodePoint(c.from)), static_cast<unsigned>(c.to))
        << std::hex << static_cast<unsigned>(c.from);
}

TEST(FoldText, ReadsNotesByteByByteAndUtf8AsQtDoes) {
  EXPECT_EQ(FoldWindows1252("CAF\xC9 GRO\xDF \xB5s"), "caf\xC3\xA9 gro\xC3\x9F \xCE\xBCs");
  // 0x80 to 0x9F are letters and signs of the notes' code page: Š, Ÿ and ’ fold as such, and
  // an undefined byte stays its control character.
  EXPECT_EQ(FoldWindows1252("\x8A\x9F\x92\x81"), "\xC5\xA1\xC3\xBF\xE2\x80\x99\xC2\x81");
  EXPECT_EQ(FoldUtf8("\xC3\x96LWECHSEL \xCE\xA3\xCE\x91\xF0\x90\x90\x80"),
            "\xC3\xB6lwechsel \xCF\x83\xCE\xB1\xF0\x90\x90\xA8");
  EXPECT_EQ(FoldUtf8(std::string("A\0B", 3)), std::string("a\0b", 3));
  EXPECT_EQ(FoldUtf8(""), "");
}

// Each byte that starts no complete UTF-8 sequence is one U+FFFD, and reading goes on with the
// next byte: so QFile::decodeName reads a file name that is no UTF-8.
TEST(NextCodePoint, ReadsEachBadByteAsOneReplacementCharacter) {
  const char32_t bad = kReplacementCharacter;
  const struct {
    std::string bytes;
    std::vector<char32_t> read;
  } cases[] = {
      {"a\xC3\xA9", {U'a', 0xE9}},
      {"caf\xE9 run", {U'c', U'a', U'f', bad, U' ', U'r', U'u', U'n'}},  // Latin-1 é
      {"\xC3(", {bad, U'('}},                                            // cut short
      {"\xE2\x82", {bad, bad}},                                          // at the end
      {"\xE2\x82\xF0\x9F\x98\x80", {bad, bad, 0x1F600}},
      {"\xC0\x80", {bad, bad}},                    // overlong NUL
      {"\xE0\x80\x80", {bad, bad, bad}},           // overlong three bytes
      {"\xED\xA0\x80", {bad, bad, bad}},           // a surrogate
      {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},  // past U+10FFFF
      {"\xF5\xFF\x80", {bad, bad, bad}},
      {"\xEF\xBB\xBFx", {0xFEFF, U'x'}},  // a leading byte order mark is a character
      {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
  };
  for (const auto& c : cases) {
    std::vector<char32_t> read;
    for (size_t at = 0; at < c.bytes.size();) read.push_back(NextCodePoint(c.bytes, at));
    EXPECT_EQ(read, c.read) << ::testing::PrintToString(c.bytes);
  }
}

TEST(AppendUtf8, WritesEachLengthAndReadsBack) {
  for (const char32_t codePoint :
       {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800},
        char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string text;
    AppendUtf8(text, codePoint);
    size_t at = 0;
    EXPECT_EQ(NextCodePoint(text, at), codePoint);
    EXPECT_EQ(at, text.size());
  }
}

}  // namespace
}  // namespace quillon
