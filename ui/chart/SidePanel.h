#pragma once

#include <QWidget>

#include "ui/chart/CursorReadout.h"

class QListWidget;

namespace quillon {

class ColumnList;
struct RunNotes;

// What the Chart page shows beside the panes, at a fixed width: the columns to tick, the cursor
// readout and the notes that differ from the compared run's.
class SidePanel : public QWidget {
  Q_OBJECT

 public:
  explicit SidePanel(QWidget* parent = nullptr);

  ColumnList& Columns() { return *columns_; }
  CursorReadout& Readout() { return readout_; }
  // compare: the compared run's notes, null when no run is compared.
  void ShowNotesDifference(const RunNotes& current, const RunNotes* compare);

 private:
  ColumnList* columns_;
  CursorReadout readout_;
  QListWidget* notesDifference_;
};

}  // namespace quillon
