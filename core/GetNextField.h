#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

struct NextField {
  std::string value;  // the field after the key; empty when the key is missing or stands last
  size_t resumeAt;    // where the search for the line's next key starts
};

// Finds key as a whole field among fields, searching from index from on, and returns the field
// right after it. A note text that happens to equal another key ("Time:", "|") sits in a value
// position, which the search for the next key has already passed, so it cannot shift that note.
NextField GetNextField(const std::vector<std::string>& fields, std::string_view key, size_t from);

}  // namespace quillon
