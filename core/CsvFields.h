#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Reads one run log line field by field, so a reader can stop at the fields it keeps and a
// hostile line of millions of commas never becomes millions of strings. A field that starts
// with a double quote runs to its closing quote ("" inside stands for one "), so it may hold
// commas. A line that ends with a comma has an empty last field; an empty line has no fields.
// Cheap to copy: a copy reads on from the same place.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view line) : line_(line), done_(line.empty()) {}

  // The next field into field; false when the line has no more.
  bool Next(std::string& field);

 private:
  std::string_view line_;
  size_t start_ = 0;
  bool done_;
};

// Every field of one run log line, as FieldCursor reads them.
std::vector<std::string> SplitFields(std::string_view line);

// Appends text as one field of a comma-separated export: in double quotes, inner quotes doubled,
// when it holds a comma or a double quote; every other text exactly as it stands.
void AppendField(std::string& line, std::string_view text);

// Appends text as one run log field, quoted as AppendField does only where SplitFields would
// otherwise not give it back whole (a comma, or a double quote at its start); every other text
// stands exactly as it is, so a heading "FRAME\"X" still starts its line with FRAME.
void AppendRunLogField(std::string& line, std::string_view text);

// Both write a CR or LF as a blank: a line end inside a field would cut the line in two.

}  // namespace quillon
