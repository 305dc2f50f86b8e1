#pragma once

#include <QWidget>

#include "ui/notes/NoteBoxes.h"

class QDateTime;

namespace quillon {

class MessageBoxes;
class RunTable;
class WeatherGroup;
struct RunNotes;

// picNotes: the 35 note boxes with their labels, the two headings, the Weather group and Clear
// All. The boxes are the user's working copy of the run notes; they meet the record only
// through the calls below.
class NotesPage : public QWidget {
  Q_OBJECT

 public:
  NotesPage(MessageBoxes& boxes, QWidget* parent);

  // True when a note changed.
  bool StoreNotes(RunNotes& notes) const;
  void FillNotes(const RunNotes& notes, const QDateTime& now);
  void ShowNotes(const RunNotes& notes);
  // The run shown changed: its BARO READ is offered for the Baro box.
  void RunChanged(const RunTable& table);
  void cmdClearNotes_Click();

 private:
  // Marks the weather notes that cannot be worked with, else shows the air they give.
  void ShowWeatherCheck();

  MessageBoxes& messageBoxes_;
  NoteBoxes boxes_{};
  WeatherGroup* weather_ = nullptr;
};

}  // namespace quillon
