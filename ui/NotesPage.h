#pragma once

#include <QWidget>

#include "NoteBoxes.h"

class QDateTime;

namespace quillon {

class Reporter;
struct RunNotes;

// picNotes: the 35 note boxes with their labels, the two headings and Clear All. The boxes are
// the user's working copy of the run notes; they meet the record only through the calls below.
class NotesPage : public QWidget {
  Q_OBJECT

 public:
  NotesPage(Reporter& reporter, QWidget* parent);

  void StoreNotes(RunNotes& notes) const;
  void FillNotes(const RunNotes& notes, const QDateTime& now);
  void ShowNotes(const RunNotes& notes);
  void cmdClearNotes_Click();

 private:
  Reporter& reporter_;
  NoteBoxes boxes_{};
};

}  // namespace quillon
