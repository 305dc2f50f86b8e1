#include "analysis/LogbookSearch.h"

#include "analysis/CaseFold.h"
#include "analysis/SummariseRun.h"
#include "analysis/Utf8.h"

namespace quillon {
namespace {

// White space as Qt's QChar::isSpace has it, which trimmed the text typed before.
bool IsSpace(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

std::string LogbookHaystack(const RunSummary& run) {
  std::string haystack;
  AppendFoldedWindows1252(haystack, run.car);
  haystack += '\n';
  AppendFoldedWindows1252(haystack, run.calibration);
  haystack += '\n';
  // QFile::decodeName, which read the name before, takes a leading U+FEFF for a byte order mark.
  std::string_view fileName = run.fileName;
  if (fileName.starts_with("\xEF\xBB\xBF")) fileName.remove_prefix(3);
  AppendFoldedUtf8(haystack, fileName);
  haystack += '\n';
  AppendFoldedWindows1252(haystack, run.freeText);  // a line feed folds to itself
  haystack += '\n';
  AppendFoldedWindows1252(haystack, run.checkTexts);
  return haystack;
}

std::string LogbookNeedle(std::string_view typed) {
  std::size_t begin = typed.size(), end = 0;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t start = at;
    if (IsSpace(NextCodePoint(typed, at))) continue;
    if (begin == typed.size()) begin = start;
    end = at;
  }
  return begin < end ? FoldUtf8(typed.substr(begin, end - begin)) : std::string();
}

}  // namespace quillon
