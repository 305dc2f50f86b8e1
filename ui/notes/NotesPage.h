#pragma once

#include <QWidget>

#include "ui/notes/NoteBoxes.h"

class QDateTime;

namespace quillon {

class MessageBoxes;
struct RunNotes;

// picNotes: the 35 note boxes with their labels, the two headings and Clear All. The boxes are
// the user's working copy of the run notes; they meet the record only through the calls below.
class NotesPage : public QWidget {
  Q_OBJECT

 public:
  NotesPage(MessageBoxes& boxes, QWidget* parent);

  // True when a note changed.
  bool StoreNotes(RunNotes& notes) const;
  void FillNotes(const RunNotes& notes, const QDateTime& now);
  void ShowNotes(const RunNotes& notes);
  void cmdClearNotes_Click();

 private:
  MessageBoxes& messageBoxes_;
  NoteBoxes boxes_{};
};

}  // namespace quillon
