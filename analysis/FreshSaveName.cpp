#include "analysis/FreshSaveName.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "core/RunNotes.h"

namespace quillon {
namespace {

// Note texts are 8-bit text (Latin-1 here, as the run log holds them); file names are UTF-8.
std::string Utf8FromLatin1(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xc0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return utf8;
}

// Characters no file name may hold on Windows or Linux, and control characters, become "-";
// blanks at either end go (the no-break space and next-line character count as blanks).
std::string FileNameSafe(std::string_view latin1) {
  std::string text(latin1);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      c = '-';
  }
  auto blank = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == 0x20 || byte == 0x85 || byte == 0xa0;
  };
  size_t first = 0;
  size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return Utf8FromLatin1(std::string_view(text).substr(first, last - first));
}

std::string Stem(const RunNotes& notes, NoteDate today, NoteTime now) {
  const NoteDate date = ParseNoteDate(notes.Date).value_or(today);
  const NoteTime time = ParseNoteTime(notes.Time).value_or(now);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d%02d", date.year, date.month, date.day,
                time.hour, time.minute);
  return text;
}

}  // namespace

std::string FreshSaveName(const std::string& folder, const RunNotes& notes, NoteDate today,
                          NoteTime now, const std::function<bool(const std::string&)>& exists) {
  std::string stem = Stem(notes, today, now);
  const std::string car = FileNameSafe(notes.Car);
  if (!car.empty()) stem += ' ' + car;
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
  std::string path = prefix + stem + ".csv";
  for (int n = 2; exists(path); ++n) path = prefix + stem + ' ' + std::to_string(n) + ".csv";
  return path;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace quillon
