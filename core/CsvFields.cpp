#include "core/CsvFields.h"

namespace quillon {
namespace {

// Reads the quoted field that starts at line[start] into field and returns the position just
// past its closing quote, or npos when the field is not well formed (no closing quote, or other
// text between the closing quote and the next comma): such a field, from a hand-edited file or
// one written before fields were quoted, is then read as it stands.
size_t ReadQuotedField(std::string_view line, size_t start, std::string& field) {
  size_t position = start + 1;
  while (true) {
    const size_t quote = line.find('"', position);
    if (quote == std::string_view::npos) return std::string_view::npos;
    field.append(line.substr(position, quote - position));
    if (quote + 1 < line.size() && line[quote + 1] == '"') {
      field.push_back('"');
      position = quote + 2;
      continue;
    }
    const size_t end = quote + 1;
    return end == line.size() || line[end] == ',' ? end : std::string_view::npos;
  }
}

void AppendUnbroken(std::string& line, std::string_view text, bool doubleQuotes) {
  for (const char c : text) {
    if (c == '"' && doubleQuotes) line.push_back('"');
    line.push_back(c == '\r' || c == '\n' ? ' ' : c);
  }
}

void AppendQuoted(std::string& line, std::string_view text, bool quoted) {
  if (quoted) line.push_back('"');
  AppendUnbroken(line, text, quoted);
  if (quoted) line.push_back('"');
}

}  // namespace

bool FieldCursor::Next(std::string& field) {
  if (done_) return false;
  field.clear();
  size_t end = std::string_view::npos;
  if (start_ < line_.size() && line_[start_] == '"') end = ReadQuotedField(line_, start_, field);
  if (end == std::string_view::npos) {
    end = line_.find(',', start_);
    if (end == std::string_view::npos) end = line_.size();
    field.assign(line_.substr(start_, end - start_));
  }
  if (end == line_.size()) done_ = true;
  start_ = end + 1;  // past the comma; a final comma leaves one empty field to read
  return true;
}

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  FieldCursor cursor(line);
  for (std::string field; cursor.Next(field);) fields.push_back(std::move(field));
  return fields;
}

void AppendField(std::string& line, std::string_view text) {
  AppendQuoted(line, text, text.find_first_of(",\"") != std::string_view::npos);
}

void AppendRunLogField(std::string& line, std::string_view text) {
  AppendQuoted(line, text, text.find(',') != std::string_view::npos || text.starts_with('"'));
}

}  // namespace quillon
