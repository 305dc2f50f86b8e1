#pragma once

#include <string>
#include <string_view>

#include "core/CsvFields.h"

namespace quillon {

struct NextField {
  std::string value;     // the field after the key; empty when the key is missing or stands last
  FieldCursor resumeAt;  // where the search for the line's next key starts
  bool found = false;
};

// Finds key as a whole field, reading on from where from stands, and returns the field right
// after it. A note text that happens to equal another key ("Time:", "|") sits in a value
// position, which the search for the next key has already passed, so it cannot shift that note.
NextField GetNextField(FieldCursor from, std::string_view key);

}  // namespace quillon
