#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Splits one run log line at its commas. A field that starts with a double quote runs to its
// closing quote ("" inside stands for one "), so it may hold commas. A line that ends with a
// comma has an empty last field; an empty line has no fields.
std::vector<std::string> SplitFields(std::string_view line);

// Appends text as one field: in double quotes, inner quotes doubled, when it holds a comma or a
// double quote, so SplitFields gives it back whole; every other text exactly as it stands.
void AppendField(std::string& line, std::string_view text);

}  // namespace quillon
