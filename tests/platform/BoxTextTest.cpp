/*
 * Checks that BoxText turns message bytes into a QString shown in a box: valid UTF-8, such as a
 * path holding "ä", is decoded as UTF-8, while bytes that are not UTF-8 come out as the Latin-1
 * character of the same value.
 */
#include "platform/qt/BoxText.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(BoxTextTest, ReadsUtf8PathsAndMessagesAndEveryOtherByteAsLatin1) {
  const struct {
    std::string bytes;
    QString shown;
  } cases[] = {
      {"ReadFile:  /home/racer/runs/run1.csv not found.",
       "ReadFile:  /home/racer/runs/run1.csv not found."},
      {"ReadFile:  /home/racer/L\xc3\xa4ufe/run1.csv not found.",
       QString::fromUtf8("ReadFile:  /home/racer/L\u00e4ufe/run1.csv not found.")},
      {"Datei zu gro\xdf", QString::fromUtf8("Datei zu gro\u00df")},  // not UTF-8: Latin-1
      {"\xff\xfe", QString::fromUtf8("\u00ff\u00fe")},
  };
  for (const auto& c : cases) EXPECT_EQ(BoxText(c.bytes), c.shown) << c.bytes;
}

}  // namespace
}  // namespace quillon
