#pragma once

#include <initializer_list>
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

struct NoteLine {
  std::vector<NotePiece> pieces;
  // A line added after the first run logs (the weather): written as an empty line while every
  // note on it is empty, so that a run without them saves as it did before; read with its
  // keys in any order, as a hand or another program may have left them.
  bool added = false;

  NoteLine() = default;
  NoteLine(std::initializer_list<NotePiece> list, bool isAdded = false)
      : pieces(list), added(isAdded) {}
};

// Lines 1 to 25 of a run log, the notes part, field by field; the weather stands in lines 24 and
// 25, which readers that know no weather skip like any line without a known key. The writer writes
// them in order; the reader knows a note line by its first text (the line key) and finds each note
// as the field after the text that stands before it in the layout ("Date:" -> Date, "|" -> Line1).
const std::vector<NoteLine>& NoteLayout();

}  // namespace quillon
