/*
 * Checks conversion between Windows-1252 bytes and QString. Each of the 256 byte values becomes
 * one character and comes back unchanged. Positions the code page leaves undefined keep their own
 * code point. A character with no byte is reported as not held by Windows1252Holds and is written
 * as a question mark.
 */
#include "platform/qt/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

TEST(Windows1252Test, EveryByteComesBackUnchanged) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  const QString text = FromWindows1252(everyByte);
  // Exactly one character per byte, so the round trip below can compare position by position.
  ASSERT_EQ(text.size(), 256);
  for (const QChar character : text)
    EXPECT_TRUE(Windows1252Holds(character)) << int(character.unicode());
  EXPECT_EQ(ToWindows1252(text), everyByte);
}

TEST(Windows1252Test, BytesStandForTheCodePagesCharacters) {
  const std::pair<std::string, const char*> cases[] = {
      {"\x80", "\u20ac"},            // €
      {"\x96\x97", "\u2013\u2014"},  // – —
      {"\x93quoted\x94", "\u201cquoted\u201d"},
      {"\x8a\x9f\x99", "\u0160\u0178\u2122"},
      {"caf\xe9 \xb0"
       "F",
       "caf\u00e9 \u00b0F"},                                       // Latin-1 as it stands
      {"\x81\x8d\x8f\x90\x9d", "\u0081\u008d\u008f\u0090\u009d"},  // undefined: kept as they are
  };
  for (const auto& [bytes, characters] : cases) {
    EXPECT_EQ(FromWindows1252(bytes), QString::fromUtf8(characters)) << bytes;
    EXPECT_EQ(ToWindows1252(QString::fromUtf8(characters)), bytes) << bytes;
  }
}

TEST(Windows1252Test, ACharacterWithoutAByteIsNotHeldAndSavedAsAQuestionMark) {
  // U+0080 and U+0085 have no byte even though undefined bytes keep nearby code points: their
  // positions are taken by code-page characters, as 0x80 reading as U+20AC shows above.
  for (const char16_t character :
       {u'\u0080', u'\u0085', u'\u0100', u'\u2192', u'\u20ad', u'\u2028'})
    EXPECT_FALSE(Windows1252Holds(QChar(character))) << int(character);
  // The emoji lies outside the Basic Multilingual Plane, so it is two UTF-16 surrogates, and each
  // becomes its own question mark.
  const QString emoji = QString::fromUtf8("\xf0\x9f\x8f\x81");  // two surrogates
  EXPECT_FALSE(Windows1252Holds(emoji[0]));
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("a\u2192b") + emoji), "a?b??");
}

}  // namespace
}  // namespace quillon
