#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/RunNotes.h"

namespace quillon {

// One field of a note line: a fixed text, or the note that stands there.
struct NotePiece {
  std::string_view text;
  std::string RunNotes::*note = nullptr;
};

using NoteLine = std::vector<NotePiece>;

// Lines 1 to 25 of a run log, the notes part, field by field. The writer writes them in order;
// the reader knows a note line by its first text (the line key) and finds each note as the field
// after the text that stands before it in the layout ("Date:" -> Date, "|" -> Line1).
const std::vector<NoteLine>& NoteLayout();

}  // namespace quillon
