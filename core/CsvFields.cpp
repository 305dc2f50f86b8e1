#include "CsvFields.h"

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

}  // namespace

std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  if (line.empty()) return fields;
  size_t start = 0;
  while (true) {
    std::string field;
    size_t end = std::string_view::npos;
    if (start < line.size() && line[start] == '"') end = ReadQuotedField(line, start, field);
    if (end == std::string_view::npos) {
      field.clear();
      end = line.find(',', start);
      if (end == std::string_view::npos) end = line.size();
      field.assign(line.substr(start, end - start));
    }
    fields.push_back(std::move(field));
    if (end == line.size()) return fields;
    start = end + 1;  // past the comma; a final comma leaves one empty field to read
  }
}

void AppendField(std::string& line, std::string_view text) {
  if (text.find_first_of(",\"") == std::string_view::npos) {
    line.append(text);
    return;
  }
  line.push_back('"');
  for (const char c : text) {
    if (c == '"') line.push_back('"');
    line.push_back(c);
  }
  line.push_back('"');
}

}  // namespace quillon
