// The logbook's filter once searched QStrings: the notes read in their code page, the file
// name with QFile::decodeName, everything folded with toCaseFolded, the text typed trimmed and
// folded. LogbookSearch, without Qt, must find exactly what that found.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "analysis/CaseFold.h"
#include "analysis/LogbookSearch.h"
#include "analysis/SummariseRun.h"
#include "analysis/Utf8.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Windows1252.h"

namespace quillon {
namespace {

std::string Utf8Of(char32_t codePoint) {
  std::string text;
  AppendUtf8(text, codePoint);
  return text;
}

// UTF-16 surrogate halves U+D800 to U+DFFF are no characters of their own, so the loops skip them
// rather than encode a lone half on either side.
bool Surrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

// Not through QString::fromUtf8 or fromUcs4, which drop a leading U+FEFF as a byte order mark.
QString QStringOf(char32_t codePoint) {
  QString text;
  // QChar::fromUcs4 gives one UTF-16 unit, or two above U+FFFF (U+1F600 gives D83D DE00), and each
  // unit is appended as it is.
  for (const char16_t unit : QChar::fromUcs4(codePoint)) text.append(QChar(unit));
  return text;
}

// FoldUtf8 is compared with Qt's toCaseFolded for every code point, once on its own and once after
// an "x" read through FromPath, so the code point is not the first character of the name.
TEST(LogbookSearchAsQt, FoldsEveryCodePointAndNoteByteAsQt) {
  int differences = 0;
  // The loop stops after ten differences, so a stale table gives ten failures, each naming the
  // tool that writes the table again, instead of one for nearly every code point.
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF && differences < 10; ++codePoint) {
    if (Surrogate(codePoint)) continue;
    const std::string text = Utf8Of(codePoint);
    const std::string qt = QStringOf(codePoint).toCaseFolded().toStdString();
    if (FoldUtf8(text) != qt ||
        FoldUtf8("x" + text) != FromPath("x" + text).toCaseFolded().toStdString()) {
      ++differences;
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(codePoint)
                    << ": run quillon-case-fold-table > analysis/CaseFoldTable.inc";
    }
  }
  // Each of the 256 note bytes is read as Windows-1252 and folded both ways.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(FoldWindows1252(text), FromWindows1252(text).toCaseFolded().toStdString()) << byte;
  }
}

// Every string of up to four bytes drawn from those that start, continue, cut short or spoil a
// UTF-8 sequence.
TEST(LogbookSearchAsQt, ReadsBytesThatAreNoUtf8AsQFileDecodeName) {
  // These bytes are the edges of UTF-8: ASCII; the continuation range split at 8F/90, 9F/A0 and
  // BF, which bound the second byte after E0, ED, F0 and F4; C0, C1, F5 and FF, which never start
  // a sequence; and lead bytes for two, three and four bytes.
  const unsigned char bytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
  const size_t count = sizeof bytes;
  int differences = 0;
  // The digits work as an odometer of indexes into bytes, lowest digit first, which gives 22 + 484
  // + 10648 + 234256 strings over the four lengths.
  std::vector<size_t> digits;
  for (size_t length = 1; length <= 4; ++length) {
    digits.assign(length, 0);
    for (bool more = true; more && differences < 10;) {
      std::string text;
      for (const size_t digit : digits) text.push_back(static_cast<char>(bytes[digit]));
      if (FoldUtf8(text) != FromPath(text).toCaseFolded().toStdString()) {
        ++differences;
        ADD_FAILURE() << ::testing::PrintToString(text);
      }
      // The first digit steps up; when it reaches count it goes back to 0 and carries to the next,
      // so with length 2, {21, 0} becomes {0, 1}. Once every digit wraps, more stays false and the
      // length is done.
      more = false;
      for (size_t& digit : digits) {
        if (++digit < count) {
          more = true;
          break;
        }
        digit = 0;
      }
    }
  }
}

// The code point comes once before "Red " and twice after it, so it is cut from both ends only
// where Qt counts it as space: U+0020 gives "red", and "A" gives "ared aa".
TEST(LogbookSearchAsQt, TrimsTheTextTypedAsQStringTrimmed) {
  int differences = 0;
  for (char32_t codePoint = 0; codePoint <= 0x10FFFF && differences < 10; ++codePoint) {
    if (Surrogate(codePoint)) continue;
    const QString around = QStringOf(codePoint);
    const QString typed = around + QStringLiteral("Red ") + around + around;
    // LogbookNeedle takes the typed text as UTF-8 bytes.
    if (LogbookNeedle(typed.toStdString()) != typed.trimmed().toCaseFolded().toStdString()) {
      ++differences;
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(codePoint);
    }
  }
}

TEST(LogbookSearchAsQt, TheHaystackIsTheOneTheModelBuiltFromQStrings) {
  RunSummary run;
  // The car holds every byte from 0 to 255, so each Windows-1252 byte passes through the haystack.
  for (int byte = 0; byte < 256; ++byte) run.car.push_back(static_cast<char>(byte));
  run.calibration = "Race 2 \xC9T\xC9";
  // The name mixes a UTF-8 byte order mark, UTF-8 Ö and Σ, and a lone E9 byte, so as a whole it is
  // not UTF-8 and must be read as FromPath reads it.
  run.fileName = "\xEF\xBB\xBF\xC3\x96lwechsel caf\xE9 \xCE\xA3.csv";
  // These are freeText split at each newline, with its empty lines kept, so the haystack has one
  // line for each.
  const std::string lines[] = {"A", "", "B\xB5", "", "", "", "", "", "LAST"};
  run.freeText = "A\n\nB\xB5\n\n\n\n\n\nLAST";
  run.checkTexts =
      "KNK#1 2.5\xB0 retard\nFRAMES 16\x96"
      "19";
  QString haystack = FromWindows1252(run.car) + u'\n' + FromWindows1252(run.calibration) + u'\n' +
                     FromPath(run.fileName);
  for (const std::string& line : lines) haystack += u'\n' + FromWindows1252(line);
  haystack += u'\n' + FromWindows1252(run.checkTexts);
  EXPECT_EQ(LogbookHaystack(run), haystack.toCaseFolded().toStdString());
}

}  // namespace
}  // namespace quillon
