/*
 * Folds letter case one code point at a time. ASCII uses a direct range test; every other code
 * point uses a binary search of the run table kFoldRuns. The append functions decode their input
 * (each Windows-1252 byte, or UTF-8 through NextCodePoint) and encode each folded point back as
 * UTF-8. The Fold wrappers only reserve space and call them.
 */
#include "analysis/CaseFold.h"

#include "core/Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "analysis/Utf8.h"

namespace quillon {
namespace {

// Code points first, first + stride, ... up to last fold to themselves plus delta.
struct FoldRun {
  char32_t first, last;
  std::uint8_t stride;
  std::int32_t delta;
};

constexpr FoldRun kFoldRuns[] = {
#include "analysis/CaseFoldTable.inc"
};

}  // namespace

char32_t FoldedCodePoint(char32_t codePoint) {
  // ASCII folds only A to Z, by adding 32 ('A' 0x41 becomes 'a' 0x61), with no table lookup.
  if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 32 : codePoint;
  // upper_bound finds the first run that starts after the point, so the run before it is the only
  // one that can hold the point. This relies on kFoldRuns being sorted by first.
  const FoldRun* run =
      std::upper_bound(std::begin(kFoldRuns), std::end(kFoldRuns), codePoint,
                       [](char32_t point, const FoldRun& r) { return point < r.first; });
  if (run == std::begin(kFoldRuns)) return codePoint;
  --run;
  // A point past the run's last, or inside its range but off its stride, is left unchanged. A run
  // with first 0x100 and stride 2 folds 0x102 but not 0x101.
  if (codePoint > run->last || (codePoint - run->first) % run->stride != 0) return codePoint;
  return static_cast<char32_t>(static_cast<std::int32_t>(codePoint) + run->delta);
}

void AppendFoldedWindows1252(std::string& folded, std::string_view notes) {
  for (const char byte : notes)
    AppendUtf8(folded, FoldedCodePoint(Windows1252Character(static_cast<unsigned char>(byte))));
}

void AppendFoldedUtf8(std::string& folded, std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();)
    AppendUtf8(folded, FoldedCodePoint(NextCodePoint(utf8, at)));
}

std::string FoldWindows1252(std::string_view notes) {
  std::string folded;
  folded.reserve(notes.size());
  AppendFoldedWindows1252(folded, notes);
  return folded;
}

std::string FoldUtf8(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  AppendFoldedUtf8(folded, utf8);
  return folded;
}

}  // namespace quillon
