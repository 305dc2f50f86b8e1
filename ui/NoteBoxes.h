#pragma once

#include <array>

class QDateTime;
class QLineEdit;

namespace quillon {

struct RunNotes;

// The 35 note boxes of the Notes page, box i belonging to RunNotes::kFields[i].
using NoteBoxes = std::array<QLineEdit*, 35>;

// Every field becomes an exact copy of its box; an empty box gives an empty field. The boxes show
// and take the text as Windows-1252, so each byte of a field comes back unchanged. True when a
// field changed.
bool StoreNotes(const NoteBoxes& boxes, RunNotes& notes);

// Fills the empty boxes (length zero; a blank is not empty) from their fields. An empty Date or
// Time box whose field is empty too gets today's date (mm-dd-yyyy) or the time (hh:mm:ss).
void FillNotes(NoteBoxes& boxes, const RunNotes& notes, const QDateTime& now);

// Every box becomes an exact copy of its field, empty fields giving empty boxes.
void ShowNotes(NoteBoxes& boxes, const RunNotes& notes);

// Empties every box; the notes are left alone.
void ClearNoteBoxes(NoteBoxes& boxes);

}  // namespace quillon
